#pragma once
// The recording login dialog ("Autenticación Corvalenta"): asks a user of the farm's list
// and a password on the program's one shared login object.
#include <QDialog>
#include <memory>

#include "comun/CLoginInterno.h"

class QLineEdit;
class QPushButton;

class frmLoguinInterno : public QDialog {
    Q_OBJECT
public:
    explicit frmLoguinInterno(QWidget* parent = nullptr);

    // The shared login object, kept for the whole run.
    std::shared_ptr<corv::CLoginInterno> LoginInterno() const { return corv::basLoginInterno::LoginCompartido(); }

    // Loads the dialog and shows it modally until it is hidden.
    void mostrarModal();
    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLineEdit* txtUsuario;
    QLineEdit* txtPassword;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Closing by any means but "Aceptar" refuses the login.
    void reject() override;
};

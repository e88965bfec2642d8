#pragma once
// The dialog that sets the password of one user of the farm's list (the users grid opens
// it for its current row). The password is stored as its hash.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmConfirmarPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirmarPassword(QWidget* parent = nullptr);

    // The login name whose password is set.
    QString Usuario;

    void mostrarModal();
    void Form_Load();
    void Form_Activate();
    void cmdAceptar_Click();
    void cmdCacelar_Click();
    // The messages of the boxes' check, each ending in a line break; "" when they pass.
    QString ValidarFormulario() const;
    // Saves the typed password for Usuario; true when it was stored.
    bool AsignarPassword();

    QLabel* lblUsuario;
    QLineEdit* txtContrasena;
    QLineEdit* txtContrasenaConfirmar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCacelar;

protected:
    void showEvent(QShowEvent* e) override;
};

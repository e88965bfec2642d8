#pragma once
// The transfer password dialog. The farm's transfer password (ParametrosVarios
// "ContrasenaTransferencia") is kept as a salted hash; a value still in clear from an
// older file is accepted once and replaced by its hash.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class frmContrasenaTransferencia : public QDialog {
    Q_OBJECT
public:
    explicit frmContrasenaTransferencia(QWidget* parent = nullptr);

    QLineEdit* txtContrasena;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    bool bolAprobado = false;

    // Empty entry: "Ingrese la contraseña" and the dialog stays; otherwise approves only
    // the farm's non-empty transfer password, and closes.
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The entry against the open farm's stored transfer password (false when none is set).
    static bool ContrasenaValida(const QString& entrada);
    // Stores a new transfer password (its hash); an empty one removes it.
    static void GuardarContrasena(const QString& clave);

    // Shows the dialog modally and returns bolAprobado. Tests put their own answer here.
    static std::function<bool()> Preguntar;
};

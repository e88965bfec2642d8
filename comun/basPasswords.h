#pragma once
// The economy and accounting passwords: the dialog that defines one, the dialog that asks
// for it, and the gates the report commands go through. The passwords are farm parameters
// held only as salted hashes; a value still in clear (an older farm file) is accepted once
// and replaced by its hash.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QLabel;

// Defines a password: iTipoPassword 1 the accounting one, any other value the economy one.
class frmCrearClave : public QDialog {
public:
    explicit frmCrearClave(QWidget* parent = nullptr);

    int iTipoPassword = 0;
    bool bAceptar = false;

    // Sets the caption from the kind and clears the result; call before showing.
    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLineEdit* txtPassword;
    QLineEdit* txtConfirmacionPassword;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void reject() override;
};

// Asks a password: iTipoAutenticacion 1 the accounting one, any other value the economy one.
class frmAutenticar : public QDialog {
public:
    explicit frmAutenticar(QWidget* parent = nullptr);

    int iTipoAutenticacion = 0;
    bool bAceptar = false;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLineEdit* txtPassword;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void reject() override;
};

namespace corv::basPasswords {

// The gates of the report commands: true when the user may go on. An empty password is
// defined first (which admits the user at once); otherwise it is asked.
bool validarIngresoEconomia();
bool validarIngresoContabilidad();

// For the commands: asks through the gate only while `bAutenticado` is false, and sets it
// when the gate admits the user. The main window's flags are cleared whenever a farm file
// is opened or closed, so each farm asks once.
bool pedirEconomia(bool& bAutenticado);
bool pedirContabilidad(bool& bAutenticado);

}  // namespace corv::basPasswords

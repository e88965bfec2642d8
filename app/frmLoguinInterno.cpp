#include "app/frmLoguinInterno.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/credenciales.h"

#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"

frmLoguinInterno::frmLoguinInterno(QWidget* parent)
    : QDialog(parent), txtUsuario(new QLineEdit(this)), txtPassword(new QLineEdit(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setObjectName(QStringLiteral("frmLoguinInterno"));
    setWindowTitle(QStringLiteral("Autenticación Corvalenta"));
    corv::ui::armarDialogoCredenciales(this, txtUsuario, txtPassword, cmdAceptar, cmdCancelar, QStringLiteral("Ingrese el usuario y la contraseña para ingresar el dato"));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmLoguinInterno::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLoguinInterno::cmdCancelar_Click);
}

void frmLoguinInterno::Form_Load() {
    corv::basFunciones::CentrarFormulario(this);
    txtUsuario->setText(LoginInterno()->UsuarioUltimo());
    txtPassword->clear();
}

void frmLoguinInterno::mostrarModal() {
    Form_Load();
    exec();
}

void frmLoguinInterno::cmdAceptar_Click() {
    auto login = LoginInterno();
    login->Usuario = txtUsuario->text();
    login->Password = txtPassword->text();
    login->LoguearUsuario();
    // The typed password is not kept past the check.
    login->Password.clear();
    txtPassword->clear();
    hide();
    done(QDialog::Accepted);
}

void frmLoguinInterno::cmdCancelar_Click() { reject(); }

void frmLoguinInterno::reject() {
    LoginInterno()->Aceptar = false;
    txtPassword->clear();
    QDialog::reject();
}

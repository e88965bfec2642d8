#include "app/frmConfirmarPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/CUsuario.h"
#include "comun/ControlErrores.h"
#include "comun/basFunciones_formularios.h"
#include "platform/ui/prompter.h"

frmConfirmarPassword::frmConfirmarPassword(QWidget* parent)
    : QDialog(parent), lblUsuario(new QLabel(this)), txtContrasena(new QLineEdit(this)),
      txtContrasenaConfirmar(new QLineEdit(this)), cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCacelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setObjectName(QStringLiteral("frmConfirmarPassword"));
    setWindowTitle(QStringLiteral("Confirmar contraseña"));
    setModal(true);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    txtContrasena->setObjectName(QStringLiteral("txtContrasena"));
    txtContrasenaConfirmar->setObjectName(QStringLiteral("txtContrasenaConfirmar"));
    txtContrasena->setEchoMode(QLineEdit::Password);
    txtContrasenaConfirmar->setEchoMode(QLineEdit::Password);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCacelar->setObjectName(QStringLiteral("cmdCacelar"));
    cmdAceptar->setDefault(true);

    auto* grid = new QGridLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Contraseñas de usuario"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    grid->addWidget(titulo, 0, 0, 1, 2);
    auto* etiquetaUsuario = new QLabel(QStringLiteral("Usuario"), this);
    etiquetaUsuario->setObjectName(QStringLiteral("lblEtiquetaUsuario"));
    grid->addWidget(etiquetaUsuario, 1, 0);
    grid->addWidget(lblUsuario, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ingrese la contraseña"), this), 2, 0, 1, 2);
    grid->addWidget(txtContrasena, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Confirmar la contraseña"), this), 4, 0, 1, 2);
    grid->addWidget(txtContrasenaConfirmar, 5, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCacelar);
    grid->addLayout(botones, 6, 0, 1, 2);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmConfirmarPassword::cmdAceptar_Click);
    connect(cmdCacelar, &QPushButton::clicked, this, &frmConfirmarPassword::cmdCacelar_Click);
}

void frmConfirmarPassword::Form_Load() { corv::basFunciones::CentrarFormulario(this); }

void frmConfirmarPassword::Form_Activate() { lblUsuario->setText(Usuario); }

void frmConfirmarPassword::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmConfirmarPassword::mostrarModal() {
    Form_Load();
    exec();
}

QString frmConfirmarPassword::ValidarFormulario() const {
    QString mensaje;
    const QString clave = txtContrasena->text();
    const QString confirmacion = txtContrasenaConfirmar->text();
    if (clave.isEmpty()) mensaje += QStringLiteral("Debe ingresar la contraseña.\n");
    if (confirmacion.isEmpty()) mensaje += QStringLiteral("Debe confirmar la contraseña.\n");
    if (!clave.isEmpty() && !confirmacion.isEmpty() && clave != confirmacion)
        mensaje += QStringLiteral(
            "La contraseña ingresada no coincide con la confirmación. Por favor ingréselas de nuevo.\n");
    return mensaje;
}

void frmConfirmarPassword::cmdAceptar_Click() {
    const QString mensaje = ValidarFormulario();
    if (!mensaje.isEmpty()) {
        corv::ui::msgBox(mensaje, corv::ui::vbOKOnly);
        return;
    }
    AsignarPassword();
}

bool frmConfirmarPassword::AsignarPassword() {
    corv::Procedimiento p(QStringLiteral("AsignarPassword"), QStringLiteral("frmConfirmarPassword"));
    corv::CUsuario usuario;
    p.paso = 1;
    if (!p.ejecutar([&] { usuario.ObtenerPorUsuario(Usuario); })) return false;
    // A grid row not stored yet has no user to give the password to: saving would add a
    // user without name or login.
    if (usuario.IDUsuario <= 0 || Usuario.isEmpty()) {
        corv::ui::msgBox(QStringLiteral("Guarde primero el usuario para poder asignarle una contraseña."),
                         corv::ui::vbOKOnly | corv::ui::vbExclamation);
        hide();
        done(QDialog::Rejected);
        return false;
    }
    usuario.Password = txtContrasena->text();
    if (!usuario.Guardar()) {
        corv::ui::msgBox(QStringLiteral("Error asignando la contraseña."), corv::ui::vbOKOnly | corv::ui::vbCritical);
        return false;
    }
    corv::ui::msgBox(QStringLiteral("Contraseña asignada satisfactoriamente para el usuario ") + Usuario,
                     corv::ui::vbOKOnly);
    txtContrasena->clear();
    txtContrasenaConfirmar->clear();
    hide();
    done(QDialog::Accepted);
    return true;
}

void frmConfirmarPassword::cmdCacelar_Click() {
    txtContrasena->clear();
    txtContrasenaConfirmar->clear();
    hide();
    done(QDialog::Rejected);
}

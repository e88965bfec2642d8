#include "app/frmConexionExterna.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/credenciales.h"

#include "app/comun/Globales.h"

namespace {

frmConexionExterna::Validador& validador() {
    static frmConexionExterna::Validador v;
    return v;
}

constexpr int kRolCorporacion = 17;

}  // namespace

frmConexionExterna::frmConexionExterna(QWidget* parent)
    : QDialog(parent), txtUsuario(new QLineEdit(this)), txtPassword(new QLineEdit(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setObjectName(QStringLiteral("frmConexionExterna"));
    setWindowTitle(QStringLiteral("Conexión externa"));
    corv::ui::armarDialogoCredenciales(this, txtUsuario, txtPassword, cmdAceptar, cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmConexionExterna::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConexionExterna::cmdCancelar_Click);
}

void frmConexionExterna::setValidador(Validador v) { validador() = std::move(v); }

void frmConexionExterna::Form_Load() {
    bAutorizado = false;
    bCancelado = false;
}

void frmConexionExterna::mostrarModal() {
    Form_Load();
    exec();
}

bool frmConexionExterna::AutorizadoIngreso() {
    if (corv::g_iRol != kRolCorporacion) return false;
    const Validador& v = validador();
    return v && v(txtUsuario->text(), txtPassword->text());
}

void frmConexionExterna::cmdAceptar_Click() {
    bAutorizado = AutorizadoIngreso();
    hide();
    done(QDialog::Accepted);
}

void frmConexionExterna::cmdCancelar_Click() {
    bCancelado = true;
    hide();
    done(QDialog::Rejected);
}

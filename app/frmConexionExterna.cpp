#include "app/frmConexionExterna.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/credenciales.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basRegistroWindows.h"
#include "comun/basServicioSOAP.h"

namespace {

frmConexionExterna::Validador& validador() {
    static frmConexionExterna::Validador v;
    return v;
}

constexpr int kRolCorporacion = 17;
const QString kObjeto = QStringLiteral("frmConexionExterna");

}  // namespace

frmConexionExterna::frmConexionExterna(QWidget* parent)
    : QDialog(parent), picLogoEmpresa(new QLabel(this)), txtUsuario(new QLineEdit(this)),
      txtPassword(new QLineEdit(this)), cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Conexión externa"));
    corv::ui::armarDialogoCredenciales(this, txtUsuario, txtPassword, cmdAceptar, cmdCancelar);
    picLogoEmpresa->setObjectName(QStringLiteral("picLogoEmpresa"));
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(picLogoEmpresa, 0, 1, grid->rowCount(), 1, Qt::AlignCenter);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmConexionExterna::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConexionExterna::cmdCancelar_Click);
}

void frmConexionExterna::setValidador(Validador v) { validador() = std::move(v); }

void frmConexionExterna::Form_Load() {
    bAutorizado = false;
    bCancelado = false;
    CargarLogo();
}

void frmConexionExterna::mostrarModal() {
    Form_Load();
    exec();
}

void frmConexionExterna::CargarLogo() {
    if (corv::g_iRol != kRolCorporacion) return;
    corv::Procedimiento p(QStringLiteral("AutorizadoIngreso"), kObjeto);
    p.paso = 1;
    // Whatever the handler answers, the dialog opens (without the logo when it is missing).
    p.ejecutar([this] {
        const QString ruta = corv::paths::programFile(QStringLiteral("Imagenes/LogoCampolira.jpeg"));
        QPixmap logo;
        if (!QFileInfo::exists(ruta) || !logo.load(ruta))
            throw corv::Error(corv::nerr::FileNotFound, QStringLiteral("No se encontró el archivo ") + ruta);
        picLogoEmpresa->setPixmap(logo);
    });
}

bool frmConexionExterna::AutorizadoIngreso() {
    if (corv::g_iRol != kRolCorporacion) return false;
    const QString usuario = txtUsuario->text();
    const QString clave = txtPassword->text();
    if (const Validador& v = validador()) return v(usuario, clave);
    return corv::basServicioSOAP::ValidarConexionCampolira(usuario, clave);
}

void frmConexionExterna::cmdAceptar_Click() {
    bAutorizado = AutorizadoIngreso();
    if (bAutorizado) {
        corv::Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
        p.paso = 1;
        p.ejecutar([this] {
            corv::basRegistroWindows::GuardarCredencialesExternas(txtUsuario->text(), txtPassword->text());
        });
    }
    hide();
    done(QDialog::Accepted);
}

void frmConexionExterna::cmdCancelar_Click() {
    bCancelado = true;
    hide();
    done(QDialog::Rejected);
}

#include "sync/frmMultifinca.h"

#include <QVBoxLayout>

#include "comun/basDatos_entrada.h"
#include "comun/basFunciones_formularios.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"

frmMultifinca::frmMultifinca(QWidget* parent) : QWidget(parent), webInforme_(new corv::web::PageView(this)) {
    setObjectName(QStringLiteral("frmMultifinca"));
    setWindowTitle(QStringLiteral("Proceso Multifinca"));
    webInforme_->setObjectName(QStringLiteral("webInforme"));
    // The page follows the window's size.
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(webInforme_);
    resize(800, 600);
    connect(webInforme_, &corv::web::PageView::loadFinished, this, [this](bool ok) {
        if (ok) webInforme_DocumentComplete(webInforme_->url());
    });
}

QString frmMultifinca::DireccionMedianas() {
    const QString host = corv::settings::installation(corv::kServidorMultifinca).trimmed();
    if (host.isEmpty()) return {};
    return QStringLiteral("https://") + host + QStringLiteral("/multifinca/calculo_medianas.php");
}

void frmMultifinca::webInforme_DocumentComplete(const QUrl& direccion) {
    const QString medianas = DireccionMedianas();
    // The whole address (its path letter case included): a query, a fragment, another host,
    // port or scheme is not the answer.
    if (medianas.isEmpty() || direccion != QUrl(medianas, QUrl::StrictMode)) return;
    corv::ui::msgBox(QStringLiteral("Recibido Análisis Multifinca"), corv::ui::vbOKOnly);
}

frmMultifinca* frmMultifinca::Mostrar() {
    auto* f = new frmMultifinca;
    corv::basFunciones::mostrarFormulario(f);
    return f;
}

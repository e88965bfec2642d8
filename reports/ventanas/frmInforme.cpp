#include "reports/ventanas/frmInforme.h"

#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QUrl>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_formularios.h"
#include "platform/web/pageview.h"

namespace corv {
namespace {
const QString kObjeto = QStringLiteral("frmInforme");
}

frmInforme::frmInforme(QWidget* parent) : QWidget(parent), webInforme(new web::PageView(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Informe"));
    webInforme->setObjectName(QStringLiteral("webInforme"));
    resize(800, 600);
    // A loaded page is bound at once; the run that showed it ends there.
    connect(webInforme, &web::PageView::loadFinished, this, [this](bool) {
        Form_Activate();
        turno_.reset();
    });
}

frmInforme* frmInforme::Mostrar(const QString& ruta, basListados::TurnoEjecucion turno) {
    auto* visor = new frmInforme;
    visor->turno_ = std::move(turno);
    basFunciones::mostrarFormulario(visor);
    visor->webInforme->navigate(QUrl::fromLocalFile(ruta));
    return visor;
}

frmInforme* frmInforme::MostrarPrincipal(const QString& ruta, const QString& titulo, basListados::TurnoEjecucion turno) {
    auto* marco = g_frmPrincipal ? g_frmPrincipal->findChild<QMdiSubWindow*>(QStringLiteral("frmInforme")) : nullptr;
    auto* visor = marco ? qobject_cast<frmInforme*>(marco->widget()) : nullptr;
    if (!visor) {
        visor = Mostrar(ruta, std::move(turno));
        visor->setWindowTitle(titulo);
        return visor;
    }
    visor->turno_ = std::move(turno);
    marco->setWindowTitle(titulo);
    marco->show();
    visor->webInforme->navigate(QUrl::fromLocalFile(ruta));
    ventanas::alFrente(visor);
    return visor;
}

void frmInforme::Form_Resize() {
    Procedimiento p(QStringLiteral("Form_Resize"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        webInforme->move(0, 0);
        webInforme->resize(webInforme->width(), height());
        webInforme->resize(width(), height());
    });
}

void frmInforme::Form_Activate() {
    Procedimiento p(QStringLiteral("Form_Activate"), kObjeto);
    p.paso = 1;
    p.ejecutar(
        [&] {
            if (!g_frmPrincipal) throw objetoNoEstablecido();
            ventanas::invocar(g_frmPrincipal, "EnlazarDocumento", {QVariant::fromValue<QObject*>(webInforme)});
        },
        {nerr::ObjectNotSet});
}

void frmInforme::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmInforme::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!marco || marco == marco_) return;
    marco_ = marco;
    connect(marco, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
        if (ahora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive)) Form_Activate();
    });
}

}  // namespace corv

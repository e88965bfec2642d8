#include "app/frmNavegador.h"

#include <QMdiSubWindow>
#include <QResizeEvent>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"

using corv::Procedimiento;

namespace {

// The page view fills the window from its top-left corner: height first, then width.
void llenar(QWidget* ventana, QWidget* pagina, const QString& objeto) {
    Procedimiento p(QStringLiteral("Form_Resize"), objeto);
    p.paso = 1;
    p.ejecutar([&] {
        pagina->move(0, 0);
        pagina->resize(pagina->width(), ventana->height());
        pagina->resize(ventana->width(), ventana->height());
    });
}

}  // namespace

frmNavegador::frmNavegador(QWidget* parent) : QWidget(parent), webInforme(new corv::web::PageView(this)) {
    setObjectName(QStringLiteral("frmNavegador"));
    setWindowTitle(QStringLiteral("Informe"));
    webInforme->setObjectName(QStringLiteral("webInforme"));
    resize(800, 600);
}

void frmNavegador::Form_Resize() { llenar(this, webInforme, objectName()); }

void frmNavegador::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

frmNavegador* frmNavegador::Abrir(const QString& titulo, const QUrl& direccion, bool maximizar) {
    auto* ventana = new frmNavegador;
    ventana->setWindowTitle(titulo);
    QWidget* exterior = corv::basFunciones::mostrarFormulario(ventana);
    ventana->webInforme->navigate(direccion);
    if (maximizar && exterior) exterior->showMaximized();
    return ventana;
}

frmTutorial::frmTutorial(QWidget* parent) : QWidget(parent), webTutorial(new corv::web::PageView(this)) {
    setObjectName(QStringLiteral("frmTutorial"));
    setWindowTitle(QStringLiteral("Tutorial"));
    webTutorial->setObjectName(QStringLiteral("webTutorial"));
    resize(800, 600);
}

void frmTutorial::Form_Resize() { llenar(this, webTutorial, objectName()); }

void frmTutorial::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

namespace corv::navegador {

namespace {

double coordenada(const QString& control, double predeterminada) {
    Procedimiento p(QStringLiteral("MostrarMapa"), QStringLiteral("frmPrincipal"));
    double valor = predeterminada;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = basFunciones::BaseFinca().firstRow(
            QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {control});
        if (!fila) return;
        const QVariant v = fila->value(QStringLiteral("Valor"));
        if (!v.isValid() || v.toString().trimmed().isEmpty()) return;
        valor = 0;  // a stored text that is not a number leaves the coordinate at 0
        valor = conv::toNumber(v);
    });
    return valor;
}

}  // namespace

double LatitudFinca() { return coordenada(QStringLiteral("txtLatitud"), 4.6); }
double LongitudFinca() { return coordenada(QStringLiteral("txtLongitud"), -74.16); }

QUrl DireccionMapa(const QString& servicio, double latitud, double longitud) {
    QString base = servicio.trimmed();
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return QUrl(base + QStringLiteral("maps/@") + conv::numberToText(latitud) + QLatin1Char(',') +
                conv::numberToText(longitud) + QStringLiteral(",1000m/data=!3m1!1e3"));
}

frmNavegador* MostrarMapa() {
    if (!fincaAbierta()) return nullptr;
    const QString servicio = settings::installation(kServicioMapa);
    if (servicio.trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("No se ha configurado la dirección del servicio de mapas de la instalación."),
                   ui::vbInformation, QStringLiteral("Localización de la finca"));
        return nullptr;
    }
    const double latitud = LatitudFinca();
    const double longitud = LongitudFinca();
    return frmNavegador::Abrir(QStringLiteral("Localización de la finca"), DireccionMapa(servicio, latitud, longitud));
}

}  // namespace corv::navegador

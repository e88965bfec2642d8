// The handlers of the page bound to the main window (m_docHTML): clicks and key releases,
// and what they open: charts in new chart windows, the animal, paddock and member cards, a
// milk-sale invoice, the animals behind a custom report cell, the indicator window. The
// page is read and the decision taken in reports/viewer; this carries the decisions out.
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "listings/CPersonalizado.h"
#include "listings/frmGraficas.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/chart/chartview.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "reports/viewer/basGraficosPagina.h"
#include "reports/viewer/basIndicadorArbol.h"
#include "reports/viewer/basPaginaInforme.h"
#include "reports/viewer/basSimuladores.h"
#include "reports/viewer/frmFactsIndicArbol.h"

namespace {

using corv::Procedimiento;
namespace bg = corv::basGraficosPagina;

const QString kObjeto = QStringLiteral("frmPrincipal");

// What the page's handlers ask of the main window.
class AccionesPrincipal : public corv::basPaginaInforme::AccionesPagina {
public:
    explicit AccionesPrincipal(frmPrincipal& f) : f_(f) {}

    void CerrarIndicador() override {
        if (corv::frmFactsIndicArbol* ventana = f_.Indicador()) ventana->close();
    }
    void GenerarGraficoFila(const QString& id) override { f_.GenerarGraficoFila(id); }
    void GenerarGraficoOcurrencias(qint16 c, const QString& t, const QString& d) override {
        f_.GenerarGraficoOcurrencias(c, t, d);
    }
    void GenerarGraficoValores(qint16 c, const QString& t, const QString& d) override {
        f_.GenerarGraficoValores(c, t, d);
    }
    void GenerarGraficoInformeEconomia(const QString& id) override { f_.GenerarGraficoInformeEconomia(id); }
    void GenerarGraficoHorizontal(const QString& nombre) override { f_.GenerarGraficoHorizontal(nombre); }
    void CargarFichaSocio(const QString& id) override { f_.CargarFichaSocio(id); }
    void GenerarGraficoVertical(const QString& serie, const QString& columna) override {
        f_.GenerarGraficoVertical(serie, columna);
    }
    void cargaAleatoria(const QString& codigo) override { f_.cargaAleatoria(codigo); }
    void CargarFichaAnimal(const QString& id) override { corv::basFunciones::CargarFichaAnimal(id, &f_); }
    void AbrirFichaPotrero(qint32 id) override {
        // Only a paddock of the farm: a page's number that names none opens nothing.
        if (!corv::BaseFinca().firstRow(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE IDPotrero = ?"), {id}))
            return;
        frmDetallePotrero::Abrir(id, QString(), &f_);
    }
    void MostrarFacturaLeche(qint32 id) override {
        namespace v = corv::ventanas;
        if (!v::registrada(QStringLiteral("frmMercadoLeche"))) return corv::cinta::NoDisponible();
        QWidget* ventana = v::abrir(QStringLiteral("frmMercadoLeche"));
        if (!ventana) throw corv::objetoNoEstablecido();
        v::invocar(ventana, "cargarDatosLeche", {double(id)});
    }
    void GenerarListadoReporte(qint32 id, const QDate& fecha) override {
        corv::personalizado().GenerarListadoReporte(id, fecha);
    }
    void GenerarListadoReporteCategorico(qint32 id, const QString& categoria) override {
        corv::personalizado().GenerarListadoReporteCategorico(id, categoria);
    }
    void RecalcularArbol() override {
        if (f_.m_docHTML) corv::basSimuladores::RecalcularArbol(*f_.m_docHTML, QString(), QString());
    }
    void MostrarControl(const QString& id) override {
        corv::ui::msgBox(QStringLiteral("Control:\r\n") + id, corv::ui::vbInformation | corv::ui::vbOKOnly,
                         QStringLiteral("Control HTML"));
    }
    void MostrarEstado(const QString& texto) override {
        if (QLabel* panel = f_.panel(QStringLiteral("TotalAnimales"))) panel->setText(texto);
    }

private:
    frmPrincipal& f_;
};

// A new chart window filled by `llenar` from the bound page, shown when it drew something.
template <class F>
frmGraficas* grafico(frmPrincipal& f, F&& llenar) {
    if (!f.m_docHTML) return nullptr;
    auto* ventana = new frmGraficas;
    bg::VentanaGrafico v;
    if (!llenar(*f.m_docHTML, ventana->MyChart->content(), v)) {
        delete ventana;
        return nullptr;
    }
    if (!v.titulo.isEmpty()) ventana->setWindowTitle(v.titulo);
    ventana->m_Tipo = v.tipo;
    ventana->m_EstiloGrafico = v.estilo;
    corv::basFunciones::mostrarFormulario(ventana);
    return ventana;
}

}  // namespace

corv::frmFactsIndicArbol* frmPrincipal::Indicador() const { return m_frmIndicador; }

void frmPrincipal::m_docHTML_Evento(const corv::web::PageEvent& evento) {
    if (evento.kind == QLatin1String("click")) m_docHTML_onclick(evento);
    else if (evento.kind == QLatin1String("keyup")) m_docHTML_onkeyup(evento);
}

void frmPrincipal::m_docHTML_onclick(const corv::web::PageEvent& evento) {
    if (!m_docHTML) return;
    AccionesPrincipal acciones(*this);
    corv::basPaginaInforme::m_docHTML_onclick(evento, *m_docHTML, acciones);
}

void frmPrincipal::m_docHTML_onkeyup(const corv::web::PageEvent& evento) {
    if (!m_docHTML) return;
    AccionesPrincipal acciones(*this);
    corv::basPaginaInforme::m_docHTML_onkeyup(evento, acciones);
}

frmGraficas* frmPrincipal::GenerarGraficoFila(const QString& idFila) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) { return bg::GraficoFila(p, idFila, c, v); });
}

frmGraficas* frmPrincipal::GenerarGraficoOcurrencias(qint16 columna, const QString& texto, const QString& tipoDato) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) {
        return bg::GraficoOcurrencias(p, columna, texto, tipoDato, c, v);
    });
}

frmGraficas* frmPrincipal::GenerarGraficoValores(qint16 columna, const QString& texto, const QString& tipoDato) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) {
        return bg::GraficoValores(p, columna, texto, tipoDato, c, v);
    });
}

frmGraficas* frmPrincipal::GenerarGraficoInformeEconomia(const QString& idFila) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) { return bg::GraficoInformeEconomia(p, idFila, c, v); });
}

frmGraficas* frmPrincipal::GenerarGraficoHorizontal(const QString& nombre) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) { return bg::GraficoHorizontal(p, nombre, c, v); });
}

frmGraficas* frmPrincipal::GenerarGraficoVertical(const QString& serie, const QString& columna) {
    return grafico(*this, [&](auto& p, auto& c, auto& v) { return bg::GraficoVertical(p, serie, columna, c, v); });
}

void frmPrincipal::CargarFichaSocio(const QString& idFila) {
    namespace v = corv::ventanas;
    const QString socio = idFila.mid(7);
    if (!corv::basPaginaInforme::IdDePagina(socio, 1, std::numeric_limits<qint32>::max())) return;
    // The member window belongs to the association's members, which come later.
    if (!v::registrada(QStringLiteral("frmSocio"))) return corv::cinta::NoDisponible();
    Procedimiento p(QStringLiteral("CargarFichaSocio"), kObjeto);
    p.paso = 0;
    // Its own unloading tells about unsaved changes of the member shown before.
    if (!p.ejecutar([&] { v::cerrar(QStringLiteral("frmSocio")); })) return;
    QWidget* ventana = nullptr;
    if (!p.ejecutar([&] {
            ventana = v::obtener(QStringLiteral("frmSocio"));
            if (!ventana) throw corv::objetoNoEstablecido();
            ventana->setProperty("codSocio", socio);
        }))
        return;
    p.ejecutar([&] { v::abrir(QStringLiteral("frmSocio")); });
}

void frmPrincipal::cargaAleatoria(const QString& codigo) {
    using namespace corv;
    namespace bi = basIndicadorArbol;
    if (!m_docHTML) return;
    Procedimiento p(QStringLiteral("cargaAleatoria"), kObjeto);
    p.paso = 0;
    web::PageDocument& pagina = *m_docHTML;
    // The window whose page was clicked, before the indicator window comes in front.
    QMdiSubWindow* activa = mdi()->activeSubWindow();
    auto* indicador = new frmFactsIndicArbol(this);
    indicador->setWindowFlag(Qt::Tool);
    m_frmIndicador = indicador;
    indicador->setAttribute(Qt::WA_DeleteOnClose);

    bool arbol = false;
    p.ejecutar([&] { arbol = pagina.exists(QStringLiteral("TipoArbol")); });
    qint32 alto = bi::kAltoSinArbol;
    if (arbol) {
        // A label the page does not find again leaves the caption empty.
        p.ejecutar([&] {
            indicador->Label3->setText(pagina.attribute(codigo, QStringLiteral("name")) + QStringLiteral(" respecto a "));
        });
        indicador->cmdGraficar->setEnabled(true);
        alto = bi::kAltoArbol;
        indicador->txtIntervalo->setText(QStringLiteral("20"));
        indicador->txtPorcentaje->setText(QStringLiteral("20"));
        p.ejecutar([&] {
            for (const bi::Factor& f : bi::FactoresArbol(pagina.allElements()))
                indicador->cboVariable->addItem(f.nombre, f.posicion);
        });
    }
    // Shown first: its height and place count the frame, known only once it is shown.
    indicador->m_strFactor = codigo;
    indicador->show();
    p.ejecutar([&] { ventana::setHeight(indicador, alto); });
    // Over the active window, in the screen's twips.
    p.ejecutar([&] {
        QWidget* a = activa ? static_cast<QWidget*>(activa) : static_cast<QWidget*>(this);
        const double tx = ventana::twipsPorPixelX(a), ty = ventana::twipsPorPixelY(a);
        const QPoint origen = a->mapToGlobal(QPoint(0, 0));
        const bi::Medidas m{qint32(origen.x() * tx), qint32(origen.y() * ty), qint32(a->width() * tx),
                            qint32(a->height() * ty)};
        const QScreen* pantalla = a->screen() ? a->screen() : QGuiApplication::primaryScreen();
        const qint32 altoPantalla = pantalla ? qint32(pantalla->geometry().height() * ty) : 0;
        const QPoint lugar = bi::PosicionIndicador(m, qint32(ventana::Width(indicador)), alto, altoPantalla);
        ventana::setTop(indicador, lugar.y());
        ventana::setLeft(indicador, lugar.x());
    });
}

// The card's charts that open a chart window of their own.
#include <QComboBox>
#include <QLineEdit>

#include "comun/ControlErrores.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "entry/GraficaLeche.h"
#include "entry/GraficaPesaje.h"
#include "entry/GraficaReproduccion.h"
#include "platform/ui/cajafecha.h"
#include "entry/frmGraficasXY.h"
#include "platform/chart/chartview.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {
const QString kSinPesajes =
    QStringLiteral("Es imposible generar el gráfico ya que no hay pesajes registrados en este parto");
}

void frmAnimal::GraficaPesaje(qint32 idAnimal, const QString& identificacion) {
    Procedimiento p(QStringLiteral("GraficaPesaje"), kObjeto);
    const QString titulo = QStringLiteral("Pesajes - Animal ") + identificacion;
    p.paso = 1;
    if (TraerGraficoAlFrente(titulo)) return;
    p.paso = 2;
    std::vector<partos::PuntoGrafica> puntos;
    if (!p.ejecutar([&] { puntos = partos::PuntosPesaje(base(), idAnimal); })) return;
    p.paso = 3;
    const DibujoGrafico dibujo = [titulo, puntos](chart::Chart& c) { partos::DibujarPesaje(c, titulo, puntos); };
    p.ejecutar([&] { ventanas::abrirCon(QStringLiteral("frmGraficas"), {titulo, 2, 0, QVariant::fromValue(dibujo)}); });
}

void frmAnimal::cmdGrafPeso_Click() {
    if (cboPeso->currentText() == QLatin1String("No hay pesajes registrados para esta vaca")) {
        ui::msgBox(kSinPesajes, ui::vbExclamation);
        return;
    }
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    GraficaPesaje(IDAnimalSeleccionado(), selector ? selector->currentText() : QString());
}

void frmAnimal::cmdCriaGrafPeso_Click() {
    if (cboCriaPeso->currentText() == QLatin1String("No hay pesajes registrados para la cria")) {
        ui::msgBox(kSinPesajes, ui::vbExclamation);
        return;
    }
    if (cboCriaParto->isVisible()) {
        if (cboCriaParto->currentText().trimmed().isEmpty()) {
            ui::msgBox(kSinPesajes, ui::vbExclamation);
            return;
        }
        GraficaPesaje(conv::toInt(cboCriaParto->currentData()), cboCriaParto->currentText());
        return;
    }
    if (txtCriaParto->text().trimmed().isEmpty()) {
        ui::msgBox(kSinPesajes, ui::vbExclamation);
        return;
    }
    GraficaPesaje(conv::toInt(txtCriaParto->property("tag")), txtCriaParto->text());
}

void frmAnimal::GraficaCondicionCorporal() {
    Procedimiento p(QStringLiteral("GraficaCondicionCorporal"), kObjeto);
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    const QString titulo = QStringLiteral("Condición Corporal - Animal ") + (selector ? selector->currentText() : QString());
    p.paso = 1;
    if (TraerGraficoAlFrente(titulo)) return;
    p.paso = 2;
    std::vector<partos::PuntoGrafica> puntos;
    if (!p.ejecutar([&] { puntos = partos::PuntosCondicion(base(), IDAnimalSeleccionado()); })) return;
    if (puntos.empty()) {
        ui::msgBox(QStringLiteral("No se encontraron datos para generar el gráfico"), ui::vbOKOnly);
        return;
    }
    p.paso = 3;
    const DibujoGrafico dibujo = [titulo, puntos](chart::Chart& c) { partos::DibujarCondicion(c, titulo, puntos); };
    p.ejecutar([&] { ventanas::abrirCon(QStringLiteral("frmGraficas"), {titulo, 3, 1, QVariant::fromValue(dibujo)}); });
}

void frmAnimal::cmdGrafCondicion_Click() {
    if (cboCondicion->currentText() == QLatin1String("No hay mediciones registradas para esta vaca")) {
        ui::msgBox(QStringLiteral("Es imposible generar el gráfico ya que no hay mediciones registradas en este parto"),
                   ui::vbExclamation);
        return;
    }
    GraficaCondicionCorporal();
}

// ---- Milk charts per calving ------------------------------------------------------------------

namespace {

bool dibujarLeche(frmAnimal* f, const QString& operacion, int numeroParto, frmGraficasXY* w, partos::VariableLeche v,
                  bool puntos, bool barras) {
    Procedimiento p(operacion, kObjeto);
    QComboBox* selector = f->findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    p.paso = 1;
    QString titulo;
    if (!p.ejecutar([&] {
            titulo = partos::DibujarLecheParto(*g_dbFinca, w->MyChart->content(), f->IDAnimalSeleccionado(), numeroParto, v,
                                               puntos, barras, selector ? selector->currentText() : QString());
        }))
        return false;
    if (titulo.isEmpty()) {
        ui::msgBox(QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada"), ui::vbExclamation);
        return false;
    }
    w->setWindowTitle(titulo);
    return true;
}

}  // namespace

bool frmAnimal::GraficaControlLechero(qint16 parto, frmGraficasXY* grafico, qint16 marcador) {
    return dibujarLeche(this, QStringLiteral("GraficaControlLechero"), parto, grafico, partos::VariableLeche::Litros,
                        marcador != 0, false);
}
bool frmAnimal::GraficaTiempoOrdeno(qint16 parto, frmGraficasXY* grafico, bool puntos, bool barras) {
    return dibujarLeche(this, QStringLiteral("GraficaTiempoOrdeno"), parto, grafico, partos::VariableLeche::TiempoOrdeno,
                        puntos, barras);
}
bool frmAnimal::GraficaConsumoAlimento(qint16 parto, frmGraficasXY* grafico, bool puntos, bool barras) {
    return dibujarLeche(this, QStringLiteral("GraficaConsumoAlimento"), parto, grafico, partos::VariableLeche::Alimento,
                        puntos, barras);
}

namespace {

// The picker, then one new window with a series per ticked calving, shown even when empty.
void graficaPorPartos(frmAnimal* f, const std::function<void(int, frmGraficasXY*)>& dibujar) {
    const PartosElegidos elegidos = [dibujar](const QList<qint32>& partos) {
        auto* w = new frmGraficasXY;
        for (qint32 n : partos) dibujar(n, w);
        ventanas::mostrar(w);
    };
    ventanas::abrirCon(QStringLiteral("frmPartoNumero"), {f->IDAnimalSeleccionado(), QVariant::fromValue(elegidos)});
}

}  // namespace

void frmAnimal::cmdGrafLeche_Click() {
    graficaPorPartos(this, [this](int n, frmGraficasXY* w) { GraficaControlLechero(qint16(n), w, 0); });
}
void frmAnimal::cmdGrafLecheActual_Click() {
    Procedimiento p(QStringLiteral("cmdGrafLecheActual_Click"), kObjeto);
    p.paso = 1;
    if (cboLeche->currentText() == QLatin1String("No hay controles registrados para este parto")) {
        ui::msgBox(QStringLiteral("Es imposible generar el gráfico ya que no hay controles registrados en este parto"),
                   ui::vbExclamation + ui::vbOKOnly);
        return;
    }
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    p.paso = 2;
    const qint16 n = qint16(clave.right(2).toInt());
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    const QString titulo = QStringLiteral("Control Lechero - Vaca ") + (selector ? selector->currentText() : QString()) +
                           QStringLiteral(" - Parto ") + QString::number(n);
    p.paso = 3;
    if (TraerGraficoAlFrente(titulo)) return;
    p.paso = 4;
    auto* grafico = new frmGraficasXY;
    if (!GraficaControlLechero(n, grafico, 0)) {
        delete grafico;
        return;
    }
    p.paso = 5;
    grafico->setWindowTitle(titulo);
    grafico->MyChart->content().clearTitles();
    grafico->MyChart->content().addTitle(titulo);
    p.paso = 6;
    p.ejecutar([&] {
        if (!colGraficos) NuevaColeccionGraficos();
        colGraficos->agregar(grafico, titulo);
        ventanas::mostrar(grafico);
    });
}

void frmAnimal::cmdGrafDispersionLeche_Click() {
    graficaPorPartos(this, [this](int n, frmGraficasXY* w) { GraficaControlLechero(qint16(n), w, 1); });
}
void frmAnimal::cmdGraficaTOrdeno_Click() {
    graficaPorPartos(this, [this](int n, frmGraficasXY* w) { GraficaTiempoOrdeno(qint16(n), w, false, true); });
}
void frmAnimal::cmdGraficaAlimento_Click() {
    graficaPorPartos(this, [this](int n, frmGraficasXY* w) { GraficaConsumoAlimento(qint16(n), w, false, true); });
}

// ---- Persistence ---------------------------------------------------------------------------------

void frmAnimal::GraficaHembra() {
    Procedimiento p(QStringLiteral("GraficaHembra"), kObjeto);
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    const int numeroParto = clave.mid(5, 2).toInt();
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    p.paso = 1;
    partos::Persistencia r;
    if (!p.ejecutar([&] { r = partos::PuntosPersistencia(base(), IDAnimalSeleccionado(), numeroParto); })) return;
    switch (r.estado) {
    case partos::Persistencia::Estado::SinFecha:
        ui::msgBox(QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada"), ui::vbExclamation);
        return;
    case partos::Persistencia::Estado::SinDatos:
        ui::msgBox(QStringLiteral("No se encontraron datos para generar el gráfico"), ui::vbOKOnly);
        return;
    case partos::Persistencia::Estado::SinPrimero:
        ui::msgBox(QStringLiteral("El primer control lechero no está marcado como primer ordeño. Por favor verifique los "
                                  "datos."),
                   ui::vbOKOnly);
        return;
    case partos::Persistencia::Estado::Bien: break;
    }
    const QString titulo = QStringLiteral("Persistencia de la curva de lactancia - Animal ") +
                           (selector ? selector->currentText() : QString()) + QStringLiteral(" - Parto ") +
                           QString::number(numeroParto);
    p.paso = 2;
    if (TraerGraficoAlFrente(titulo)) return;
    p.paso = 3;
    const DibujoGrafico dibujo = [titulo, r](chart::Chart& c) { partos::DibujarPersistencia(c, titulo, r); };
    p.ejecutar([&] { ventanas::abrirCon(QStringLiteral("frmGraficas"), {titulo, 0, 0, QVariant::fromValue(dibujo)}); });
}

void frmAnimal::cmdGrafPersistencia_Click() {
    if (cboLeche->currentText() == QLatin1String("No hay controles registrados para este parto")) {
        ui::msgBox(QStringLiteral("Es imposible generar el gráfico ya que no hay controles registrados en este parto"),
                   ui::vbExclamation);
        return;
    }
    GraficaHembra();
}

// ---- Reproduction events -----------------------------------------------------------------------

void frmAnimal::GraficaReproduccion() {
    Procedimiento p(QStringLiteral("GraficaReproduccion"), kObjeto);
    const QString clave = ClaveSeleccionada();
    if (!clave.startsWith(QLatin1String("Parto"))) return;
    const int numeroParto = clave.mid(5, 2).toInt();
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    p.paso = 1;
    partos::EventosReproduccion e;
    if (!p.ejecutar([&] {
            e = partos::LeerEventosReproduccion(base(), IDAnimalSeleccionado(), numeroParto, dtpNacimiento->date(),
                                                txtFechaEsperada->text());
        }))
        return;
    if (e.sinFecha) {
        ui::msgBox(QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada"), ui::vbExclamation);
        return;
    }
    const QString titulo = QStringLiteral("Gráfico de Reproducción - Animal ") +
                           (selector ? selector->currentText() : QString()) + QStringLiteral(" - Parto ") +
                           QString::number(numeroParto);
    p.paso = 2;
    if (TraerGraficoAlFrente(titulo)) return;
    p.paso = 3;
    const DibujoGrafico dibujo = [titulo, e](chart::Chart& c) { partos::DibujarReproduccion(c, titulo, e); };
    p.ejecutar([&] { ventanas::abrirCon(QStringLiteral("frmGraficaXYPuntos"), {titulo, 0, 0, QVariant::fromValue(dibujo)}); });
}

// ---- Health events ---------------------------------------------------------------------------------

void frmAnimal::cmdGrafSalud_Click() {
    Procedimiento p(QStringLiteral("cmdGrafSalud_Click"), kObjeto);
    QComboBox* selector = findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    const QString titulo = QStringLiteral("Eventos de Salud - ") + txtCategoria->text() + QStringLiteral(" ") +
                           (selector ? selector->currentText() : QString());
    p.paso = 1;
    if (TraerGraficoAlFrente(titulo)) return;
    const qint32 id = IDAnimalSeleccionado();
    const QDate nacimiento = dtpNacimiento->date();
    const auto finca = g_dbFinca;
    const DibujoGrafico dibujo = [titulo, id, nacimiento, finca](chart::Chart& c) {
        Procedimiento q(QStringLiteral("GraficaEventoSalud"), kObjeto);
        q.ejecutar([&] { partos::DibujarEventosSalud(*finca, c, id, nacimiento); });
        c.clearTitles();
        c.addTitle(titulo);
    };
    p.paso = 2;
    p.ejecutar([&] { ventanas::abrirCon(QStringLiteral("frmGraficaXYPuntos"), {titulo, 0, 0, QVariant::fromValue(dibujo)}); });
}

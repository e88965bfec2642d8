// The card's charts that open a chart window of their own.
#include <QComboBox>
#include <QLineEdit>

#include "comun/ControlErrores.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "entry/GraficaPesaje.h"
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

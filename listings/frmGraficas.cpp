#include "listings/frmGraficas.h"

#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/basDatos_ventanas.h"
#include "platform/chart/chartview.h"

using corv::Procedimiento;
using corv::chart::Style;

namespace {
const QString kObjeto = QStringLiteral("frmGraficas");
}

frmGraficas::frmGraficas(QWidget* parent) : VentanaGrafica(kObjeto, parent) {
    corv::ventana::setLeft(cmdList, 15720);
    corv::ventana::setTop(cmdList, 200);
    cmdList->raise();  // it lies above the chart
    connect(&MyChart->content(), &corv::chart::Chart::doubleClicked, this, &frmGraficas::MyChart_DblClick);
    Form_Load();
}

void frmGraficas::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.ejecutar([&] { m_EstiloGrafico = 0; });
}

void frmGraficas::Form_Resize() {
    Procedimiento p(QStringLiteral("Form_Resize"), kObjeto);
    p.ejecutar([&] { MyChart->resize(width(), height()); });
}

void frmGraficas::MyChart_DblClick() {
    Procedimiento p(QStringLiteral("MyChart_DblClick"), kObjeto);
    p.ejecutar([&] {
        auto& contenido = MyChart->content();
        if (contenido.seriesCount() == 0 || m_Tipo == 5) return;
        if (m_Tipo == 4) {
            if (m_EstiloGrafico == 2) {
                // Back to the bars of a chart of groups, with the axes its openers set.
                contenido.series(0).setStyle(Style::Bar);
                auto& d = contenido.diagram();
                d.axisY().setTitle(QStringLiteral("Ocurrencias"));
                d.axisY().setTitleVisible(true);
                d.axisX().setTitle(QStringLiteral("Grupo"));
                d.axisX().setTitleVisible(true);
                d.axisX().setLabelAngle(270);
                d.axisY().setLabelDecimals(1);
                m_EstiloGrafico = 1;
            } else {
                contenido.series(0).setStyle(Style::Pie);
                m_EstiloGrafico = 2;
            }
            return;
        }
        const Style nuevo = m_EstiloGrafico != 0 ? Style::Line : Style::Bar;
        for (int i = 0; i < contenido.seriesCount(); ++i) contenido.series(i).setStyle(nuevo);
        m_EstiloGrafico = m_EstiloGrafico != 0 ? 0 : 1;
        if (m_Tipo == 3) contenido.series(0).setLabelsVisible(false);
    });
}


#include "entry/frmGraficasXY.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "comun/ControlErrores.h"
#include "comun/Graficos.h"
#include "platform/chart/chartview.h"

using corv::Procedimiento;
using corv::chart::Style;

namespace {
const QString kObjeto = QStringLiteral("frmGraficasXY");
}

frmGraficasXY::frmGraficasXY(QWidget* parent) : QWidget(parent), MyChart(new corv::chart::ChartView(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Gráfica de..."));
    MyChart->setObjectName(QStringLiteral("MyChart"));
    MyChart->move(0, 0);
    resize(720, 480);
    connect(&MyChart->content(), &corv::chart::Chart::doubleClicked, this, &frmGraficasXY::MyChart_DblClick);
    Form_Load();
}

void frmGraficasXY::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { MyChart->content().setPalette(QStringLiteral("Office")); });
}

void frmGraficasXY::Form_Resize() {
    Procedimiento p(QStringLiteral("Form_Resize"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { MyChart->resize(width(), MyChart->height()); })) return;
    p.paso = 2;
    p.ejecutar([&] { MyChart->resize(MyChart->width(), height()); });
}

void frmGraficasXY::Form_Unload() {
    Procedimiento p(QStringLiteral("Form_Unload"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { corv::CierraGrafico(windowTitle()); });
}

void frmGraficasXY::MyChart_DblClick() {
    Procedimiento p(QStringLiteral("MyChart_DblClick"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& contenido = MyChart->content();
        if (contenido.seriesCount() == 0) return;
        auto& primera = contenido.series(0);
        primera.setStyle(primera.style() == Style::Bar ? Style::Curve : Style::Bar);
    });
}

void frmGraficasXY::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmGraficasXY::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QWidget::closeEvent(event);
}

#include "listings/VentanaGrafica.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "comun/ControlErrores.h"
#include "comun/Graficos.h"
#include "comun/basDatos_ventanas.h"
#include "listings/basListados_pasos.h"
#include "platform/chart/chartview.h"

VentanaGrafica::VentanaGrafica(const QString& nombre, QWidget* parent)
    : QWidget(parent), MyChart(new corv::chart::ChartView(this)), cmdList(new QPushButton(QStringLiteral("Listar Animales"), this)) {
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Gráfica de..."));
    MyChart->setObjectName(QStringLiteral("MyChart"));
    MyChart->move(0, 0);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    corv::ventana::setWidth(cmdList, 2175);
    corv::ventana::setHeight(cmdList, 375);
    cmdList->hide();
    connect(cmdList, &QPushButton::clicked, this, &VentanaGrafica::cmdList_Click);
    resize(720, 480);
}

void VentanaGrafica::Form_Unload() {
    corv::Procedimiento p(QStringLiteral("Form_Unload"), objectName());
    p.ejecutar([&] { corv::CierraGrafico(windowTitle()); });
}

void VentanaGrafica::LoadFullData() {}

void VentanaGrafica::cmdList_Click() {
    corv::Procedimiento p(QStringLiteral("cmdList_Click"), objectName());
    p.ejecutar([&] { corv::basListados::MostrarListado(windowTitle()); });
}

void VentanaGrafica::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void VentanaGrafica::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QWidget::closeEvent(event);
}

#include "listings/frmGraficaXYPuntos.h"

#include <QPushButton>

#include "comun/ControlErrores.h"
#include "platform/chart/chartview.h"

using corv::Procedimiento;

frmGraficaXYPuntos::frmGraficaXYPuntos(QWidget* parent) : VentanaGrafica(QStringLiteral("frmGraficaXYPuntos"), parent) {
    Form_Load();
}

void frmGraficaXYPuntos::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), objectName());
    p.ejecutar([&] { MyChart->content().setLegendVisible(true); });
}

void frmGraficaXYPuntos::Form_Resize() {
    Procedimiento p(QStringLiteral("Form_Resize"), objectName());
    p.ejecutar([&] {
        // isVisibleTo: the button counts as shown before the window itself is.
        if (cmdList->isVisibleTo(this)) {
            MyChart->resize(width(), height() - cmdList->height());
            cmdList->move(width() - cmdList->width(), height() - cmdList->height());
        } else {
            MyChart->resize(width(), height());
        }
    });
}

void frmGraficaXYPuntos::Refrescar() { Form_Resize(); }

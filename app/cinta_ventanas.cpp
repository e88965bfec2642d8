// The popup "Ventanas" of the ribbon bar: filled anew, each time it opens, with the windows
// the program has loaded and shown; an entry brings its window forward (SeleccionarVentana).
#include "app/cinta.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "platform/ribbon/ribbon.h"

namespace corv::cinta {

void InitCommandsPopup(ribbon::Control* popup) {
    if (!popup || popup->tag() != QLatin1String("mnuVentanas")) return;
    // A failure ends the filling quietly; the entries made so far stay.
    try {
        popup->clearItems();
        int n = 1;
        for (QWidget* w : basFunciones::formulariosCargados()) {
            if (ventana::Nombre(w) == QLatin1String("frmPrincipal")) continue;
            QWidget* marco = ventana::exterior(w);
            if (!marco || !marco->isVisible()) continue;
            ribbon::Control* c = popup->addItem(ribbon::ControlType::Button, 3000 + n, marco->windowTitle());
            c->setParameter(QString::number(IdVentana(w)));
            ++n;
        }
    } catch (...) {
    }
}

}  // namespace corv::cinta

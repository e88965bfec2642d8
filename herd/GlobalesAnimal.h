#pragma once
// State of the animal record shared across the program (one thread), in one holder that
// the farm-file commands can put back to its start when a farm is opened or closed.
#include "herd/RazaPendiente.h"

namespace corv {

// Drops the program-wide record objects (herd/RegistrosCompartidos.h).
void reiniciarRegistrosCompartidos();

struct EstadoAnimal {
    // True while the animal being edited has no row in Animales: every new CAnimal sets
    // it, the numbering and the searches set it from what they find; the animal card
    // reads it to choose between creating and updating.
    bool bNuevoAnimal = false;
    // The breed composition waiting for the animal's save (see herd/RazaPendiente.h).
    RazaPendiente razaPendiente;
    // Set by the full save when it records an exit; read by the entries-and-exits window.
    bool bSalidaGrabada = false;
    int iModoEntradas = 0;

    void reiniciar() {
        *this = EstadoAnimal();
        reiniciarRegistrosCompartidos();
    }
};

inline EstadoAnimal g_estadoAnimal;

}  // namespace corv

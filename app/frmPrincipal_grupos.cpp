// The ribbon's "Grupos" command of the tab "Población".
#include "app/frmPrincipal.h"
#include "herd/GlobalesAnimal.h"
#include "herd/frmGrupos.h"

void frmPrincipal::mnuDaGrupos_Click() {
    // The window reads and writes the open farm: without one there is nothing to show.
    if (!ComandoPermitido(806)) return;
    corv::g_estadoAnimal.bSalidaGrabada = false;
    frmGrupos::Mostrar();
}

// "Potrero" menu: the new paddock command.
#include "comun/Globales.h"
#include "app/frmPopup.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/ui/prompter.h"

void frmPopup::mnuPoNuevo_Click() {
    if (RolSinPotreros(corv::g_iRol)) return;  // the role has no right to create installations
    corv::g_iIDPotreroActual = 0;
    frmDetallePotrero::Abrir(0, QString());
}

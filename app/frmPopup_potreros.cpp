// "Potrero" menu: the new paddock command.
#include "app/comun/Globales.h"
#include "app/frmPopup.h"
#include "platform/ui/prompter.h"

void frmPopup::mnuPoNuevo_Click() {
    if (RolSinPotreros(corv::g_iRol)) return;  // the role has no right to create installations
    corv::g_iIDPotreroActual = 0;
    // The paddock card comes with the paddocks subsystem.
    corv::ui::msgBox(QStringLiteral("La ficha de potrero todavía no está disponible en esta versión."),
                     corv::ui::vbInformation, QStringLiteral("Nuevo Potrero"));
}

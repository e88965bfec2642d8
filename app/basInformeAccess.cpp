#include "app/basInformeAccess.h"

#include "platform/ui/prompter.h"

namespace corv::basInformeAccess {

bool ExportacionDisponible() { return false; }

bool GenerarInformeAccess(const QString& ruta) {
    Q_UNUSED(ruta);
    // No topic query exists yet: nothing is written and no success is reported.
    ui::msgBox(QStringLiteral("La exportación de la finca a una base de datos todavía no está disponible en esta "
                              "versión de Corvalenta."),
               ui::vbInformation);
    return false;
}

}  // namespace corv::basInformeAccess

#pragma once
// Export of the farm's topic tables for an interval into a separate database made from
// the template "Plantilla.access". The topics' queries come with the second share of the
// main-window subsystem; until then the export is not available and says so.
#include <QString>

namespace corv::basInformeAccess {

// Whether this version can export the topic tables.
bool ExportacionDisponible();

// Appends the topic tables for the interval of FechasListados to the database at `ruta`.
// True only when the export ran; false when it is not available or failed.
bool GenerarInformeAccess(const QString& ruta);

}  // namespace corv::basInformeAccess

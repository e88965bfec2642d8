#pragma once
// The identification kinds a farm chooses for its animals' shown and alternate names, and
// the pass that brings every animal's identifications and names in line with them.
#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace corv::identificaciones {

// The seven identification columns of Identificacion, the only names ever used as columns.
const QStringList& Columnas();

// The column of the kind saved under the parameter ("TipoIdentificacion" for the shown
// name, "IdentificacionAlterna" for the alternate one): the TipoIdentificacion row whose
// id is the parameter's value, its name taken when it is one of the seven columns (case
// aside). nullopt when the parameter or the row is missing; an empty text when the row
// names no column.
std::optional<QString> ColumnaDeParametro(db::Database& db, const QString& parametro);

// The whole farm, with the kinds saved in the parameters: every identification's sanitary
// number follows the animal's NumAsoc; every animal gets an Identificacion row; the shown
// kind's column takes the animal's name where it is empty, and "$$_" + the identification's
// Nombre where it is still empty; then every animal's Nombre (and NombreAlterno when an
// alternate kind is saved) is copied from its identification where it differs. Every write
// stamps Modificado, and rows already in line are not written; one transaction. Throws
// corv::Error.
void GrabarTipoIdentificacionDBFinca(db::Database& db);

}  // namespace corv::identificaciones

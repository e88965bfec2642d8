#pragma once
// What the files of the listing engine object share.
#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace corv::personalizado_p {

// Creates `tabla` (which must not exist) with the columns of a SELECT, each TEXT (255),
// and copies its rows with every value as text (a null stays null). The SELECT is program
// text; its values travel bound.
void crearTablaDesde(db::Database& db, const QString& tabla, const QString& select, const db::Params& valores = {});
// Creates `destino` with the columns and declared types of `origen` and copies its rows in
// their order (`condicion`, program text, narrows them).
void copiarTabla(db::Database& db, const QString& origen, const QString& destino, const QString& condicion = {},
                 const db::Params& valores = {});
// The column names of a table of the farm, in order.
QStringList columnas(db::Database& db, const QString& tabla);

}  // namespace corv::personalizado_p

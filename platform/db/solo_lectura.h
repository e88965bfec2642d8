#pragma once
// Expressions that travel with the data (a custom field's SQL text copied between farm
// files) and must only read: each is checked alone before it becomes part of a statement.
#include <QString>

#include "platform/db/database.h"

namespace corv::db {

// Checks that `expresion` is one SQL expression that only reads, as the value of
// "SELECT (expresion) FROM desde": no comment and no statement separator outside quoted
// text, one statement with one column, prepared alone under an authorizer that admits
// nothing but reading tables and views and calling functions (load_extension excluded).
// `desde` is program text (the FROM clause with its aliases). Nothing is run. Fails with
// 3075 when it is not such an expression (the database's own message follows, never the
// text checked).
void comprobarExpresionSoloLectura(Database& db, const QString& expresion, const QString& desde);

}  // namespace corv::db

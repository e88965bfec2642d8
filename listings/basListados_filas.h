#pragma once
// Rows per printed listing page: the farm parameter "FilasPorListado".
#include "platform/db/database.h"

namespace corv::basListados {

inline constexpr int kFilasPorListadoPredeterminadas = 54;

// The whole-number value of the parameter; 54 when the row is missing or its value is not
// a whole number of at least 1 (a page must hold a row).
int FilasPorListado(db::Database& db);

}  // namespace corv::basListados

#pragma once
// Rows per printed listing page: the farm parameter "FilasPorListado".
#include "platform/db/database.h"

namespace corv::basListados {

inline constexpr int kFilasPorListadoPredeterminadas = 54;

// The leading number of the parameter's text, rounded half to even; 54 when the row is
// missing or the number is below 1 or beyond 16 bits (a page must hold a row).
int FilasPorListado(db::Database& db);

}  // namespace corv::basListados

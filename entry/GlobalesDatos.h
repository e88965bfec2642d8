#pragma once
// What the data-entry grid's reactions leave for its row validation and its events, and
// what the animal card reads of a calving entered for it.
#include <QDate>
#include <QtGlobal>

namespace corv {

// The number of the calving being entered: the mother's latest IDParto plus 1.
inline qint32 g_iNumeroParto = 0;
// The latest calving of the row's cow on or before the row's date (null: none).
inline QDate g_dtFechaUltimoParto;

}  // namespace corv

#pragma once
// The state of a report run that the commands and the report launchers share. Only what
// the ribbon writes is here yet; the report engine adds the period, columns and filters.
#include <QtGlobal>

namespace corv {

// The report type (kind) the ribbon writes before a report command: 1 by time, 2 by
// productivity, 5 by parity, breed class or sire, 6 rates and the market. A launcher may
// overwrite it; nothing resets it.
inline qint16 g_iModoInforme = 0;

}  // namespace corv

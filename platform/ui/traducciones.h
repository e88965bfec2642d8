#pragma once
// Qt's own texts (standard buttons, file, print, font and colour dialogs, the calendar)
// in Spanish: Qt's Spanish catalogues from the system's Qt translations, and Spanish as the
// widgets' locale for month and day names. Numbers and dates the program writes itself go
// through corv::conv and do not depend on it.
#include <QString>

namespace corv::ui {

// Loads and installs the catalogues once; false when none was found (the system lacks
// Qt's translations), in which case Qt's texts stay in English.
bool instalarTraducciones();
// Removes what instalarTraducciones installed and gives the widgets back their locale.
void quitarTraducciones();

}  // namespace corv::ui

#pragma once
// The monthly animal valuation (AnimalValorizacion): each closed month gives every valued
// animal one row, and its current value Animales.ValorActual follows. This holds what the
// main window needs: which month was closed last, and undoing it.
#include <array>
#include <QtGlobal>

namespace corv {

class CAnimalValorizacion {
public:
    // (0) the latest year of the table, (1) the latest month of that year among the rows of
    // animals that still exist; both 0 when there is none.
    std::array<qint16, 2> ObtenerUltimaValorizacion();

    // Undoes the last closed month, in one transaction: every animal with rows in the latest
    // year gets back as current value its value at the end of the month before its own last
    // valued month; then that month's rows are recorded in the deletion log and deleted.
    // True (also with nothing to undo); false after a handled error, with nothing changed.
    bool EliminarUltimaValorizacion();
};

}  // namespace corv

#pragma once
// The monthly supply counts (InventarioKardex). The newest month that holds counts is the
// last monthly closing: its rows are the closing's opening counts and any count typed in
// that month. This holds what the main window needs: undoing that closing.
#include <QtGlobal>

namespace corv {

class CKardexInventario {
public:
    // The newest year and month that hold counts (the first row of
    // cns_InventarioKardexAnioMes); false when there are none.
    static bool UltimoMesCosteado(int& anio, int& mes);

    // Records in the deletion log and deletes every count of the last closed month, in one
    // transaction. True also when there is nothing to undo; false after a handled error
    // (nothing is deleted then).
    bool EliminarUltimoCosteo();
};

}  // namespace corv

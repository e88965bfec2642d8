#pragma once
// The recipients of the minimum-stock alert (table ListaCorreo).
#include <QString>

namespace corv {

class CListaCorreo {
public:
    // Every address of the list joined with ";", in the table's order; empty when none.
    QString ObtenerCorreosEnCadena();
};

}  // namespace corv

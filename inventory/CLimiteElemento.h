#pragma once
// One minimum-stock level of a supply item (table LimiteElemento).
#include <QString>

namespace corv {

class CLimiteElemento {
public:
    qint32 IDLimiteElemento = 0;
    qint32 IDElemento = 0;
    double CantidadMinima = 0;
    QString Creado, Modificado, GuidLimiteElemento;

    void Init(qint32 idLimiteElemento);
    // Loads the item's lowest level at or above `cantidad`; nothing changes when none.
    void ObtenerLimiteMayorOIgual(qint32 idElemento, double cantidad);
};

}  // namespace corv

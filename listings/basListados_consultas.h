#pragma once
// Lookups of one animal that the listings and the report filters share.
#include <QString>
#include <QVariant>

namespace corv::basListados {

// The animal's Nombre; the empty text when no animal has that number.
QString NombreAnimal(qint32 idAnimal);
// The animal's Familia: the empty text when it has none; an invalid value when no animal
// has that number.
QVariant CargaFamilia(qint32 idAnimal);

}  // namespace corv::basListados

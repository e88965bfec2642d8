#pragma once
// The breed composition of a calf from its parents' (table RazaAnimales). What the calving
// record needs of the breed records: each parent gives half of its composition; the four
// largest shares stand, as reduced fractions.
#include <QString>
#include <optional>

#include "herd/RazaPendiente.h"

namespace corv {

namespace db {
class Database;
}

class CRazaAnimal {
public:
    // Writes the animal's composition from its sire's and dam's; nothing when a parent is
    // -1 or has no composition. "" when written or nothing to do; else the failure.
    QString RegistraRaza(qint32 idAnimal, qint32 idPadre, qint32 idMadre);
    // The composition a calf of these parents has (the four largest halves), not written;
    // nullopt when a parent has no composition. The value's animal is -1.
    static std::optional<RazaPendiente> Derivar(db::Database& db, qint32 idPadre, qint32 idMadre);
};

}  // namespace corv

#pragma once
// The breed composition of a calf from its parents' (table RazaAnimales). What the calving
// record needs of the breed records: each parent gives half of its composition; the four
// largest shares stand, as reduced fractions.
#include <QString>

namespace corv {

class CRazaAnimal {
public:
    // Writes the animal's composition from its sire's and dam's; nothing when a parent is
    // -1 or has no composition. "" when written or nothing to do; else the failure.
    QString RegistraRaza(qint32 idAnimal, qint32 idPadre, qint32 idMadre);
};

}  // namespace corv

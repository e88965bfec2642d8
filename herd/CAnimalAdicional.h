#pragma once
// The additional data of an animal (AnimalAdicional, one row per animal), read only: what
// the animal card shows of it. Writing it comes with the purity-grade records.
#include <QString>

namespace corv {

class CAnimalAdicional {
public:
    qint32 IDAnimal = 0;
    // The Limousin purity-grade denomination; empty when none is assigned.
    QString DenominacionGradoLM;

    // Loads the animal's row from the open farm; without a row the properties stay empty.
    // Errors go to the controller under "Init" of "CAnimalAdicional".
    void Init(qint32 idAnimal);
};

}  // namespace corv

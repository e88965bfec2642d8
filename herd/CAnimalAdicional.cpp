#include "herd/CAnimalAdicional.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

void CAnimalAdicional::Init(qint32 idAnimal) {
    IDAnimal = idAnimal;
    DenominacionGradoLM.clear();
    Procedimiento p(QStringLiteral("Init"), QStringLiteral("CAnimalAdicional"));
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = BaseFinca().firstRow(
            QStringLiteral("SELECT DenominacionGradoLM FROM AnimalAdicional WHERE IDAnimal = ?"), {idAnimal});
        if (fila) DenominacionGradoLM = fila->value(QStringLiteral("DenominacionGradoLM")).toString();
    });
}

}  // namespace corv

#include "herd/basDatos_razas.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/CRazaAnimal.h"
#include "platform/core/conv.h"

namespace corv::basDatos {

QString CalcularRazaDesdePadres(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre <= 0 || idMadre <= 0) return {};
    Procedimiento p(QStringLiteral("CalcularRazaDesdePadres"), QStringLiteral("basDatos"));
    p.paso = 1;
    QString error;
    if (!p.ejecutar([&] { error = CRazaAnimal().RegistraRaza(idAnimal, idPadre, idMadre); }) || !error.isEmpty())
        return {};
    p.paso = 2;
    QString texto;
    p.ejecutar([&] { texto = CAnimal().BuscarRazaLarga(idAnimal); });
    return texto;
}

QString TextoRazaPendiente(const RazaPendiente& raza) {
    QString texto;
    for (size_t i = 0; i < raza.partes.size(); ++i) {
        const RazaPendiente::Parte& parte = raza.partes[i];
        if (!(parte.num > 0) || parte.den == 0) continue;
        const QVariant nombre =
            BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Razas WHERE IDRaza = ?"), {parte.idRaza});
        const double porcentaje = conv::roundHalfEven(parte.num / parte.den * 100.0);
        texto += (i == 0 ? QString() : QStringLiteral(" ")) + QString::number(qint64(porcentaje)) + QStringLiteral("% ") +
                 nombre.toString();
    }
    return texto;
}

QString CalcularRazaDesdePadresLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    return CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

QString CalcularRazaDesdePadresBN(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    return CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

void CalcularRazaPurezaLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre) {
    if (idPadre > 0 && idMadre > 0) CalcularRazaDesdePadres(idAnimal, idPadre, idMadre);
}

}  // namespace corv::basDatos

#include "listings/basListados_consultas.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv::basListados {
namespace {
const QString kModulo = QStringLiteral("basListados");
}

QString NombreAnimal(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("NombreAnimal"), kModulo);
    QString nombre;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = BaseFinca().firstRow(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        if (fila) nombre = fila->value(QStringLiteral("Nombre")).toString();
    });
    return nombre;
}

QVariant CargaFamilia(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("CargaFamilia"), kModulo);
    QVariant familia;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila =
            BaseFinca().firstRow(QStringLiteral("SELECT Familia FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        if (!fila) return;
        const QVariant v = fila->value(QStringLiteral("Familia"));
        familia = v.isValid() ? v.toString() : QString();
    });
    return familia;
}

}  // namespace corv::basListados

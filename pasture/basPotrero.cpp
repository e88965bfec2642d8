#include "pasture/basPotrero.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv::basPotrero {

namespace {

const QString kModulo = QStringLiteral("basPotrero");

db::Database& finca() {
    if (!g_dbFinca) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta"));
    return *g_dbFinca;
}

}  // namespace

void validarPotreroTodos() {
    Procedimiento p(QStringLiteral("validarPotreroTodos"), kModulo);
    bool existe = false;
    p.paso = 1;
    if (!p.ejecutar([&] {
            existe = finca().firstRow(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE IDPotrero = 0")).has_value();
        }))
        return;
    if (existe) {
        p.paso = 2;
        p.ejecutar([&] {
            finca().exec(QStringLiteral("UPDATE Potreros SET IDPotreroPadre = NULL, Modificado = now()"
                                        " WHERE IDPotrero = 0"));
        });
        return;
    }
    p.paso = 3;
    if (!p.ejecutar([&] { finca().exec(QStringLiteral("UPDATE Potreros SET IDPotreroPadre = 0, TipoInstalacion = 1")); }))
        return;
    p.paso = 4;
    if (!p.ejecutar([&] {
            // Sync code 89 (ListaPotrero) holds the installations; log and deletion are one.
            basFunciones::EliminarRegistrando(finca(), 89, "GuidListaPotrero", "Nombre = 'Todos los potreros'");
        }))
        return;
    p.paso = 5;
    p.ejecutar([&] {
        finca().exec(QStringLiteral("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre)"
                                    " VALUES (0, 'Todos los potreros', NULL)"));
    });
}

qint32 ObtenerPotreroActualAnimal(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("ObtenerPotreroActualAnimal"), kModulo, idAnimal);
    qint32 id = 0;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = finca().firstRow(
            QStringLiteral("SELECT IDPotrero FROM Pastoreo WHERE FechaSalida IS NULL AND IDAnimal = ?"), {idAnimal});
        if (fila && !fila->isNull(QStringLiteral("IDPotrero")))
            id = conv::toInt(fila->value(QStringLiteral("IDPotrero")));
    });
    return id;
}

}  // namespace corv::basPotrero

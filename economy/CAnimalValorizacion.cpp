#include "economy/CAnimalValorizacion.h"

#include <QDate>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "herd/CAnimal.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CAnimalValorizacion");
constexpr qint32 kCodigoAnimalValorizacion = 14;

db::Database& finca() {
    if (!fincaAbierta()) throw objetoNoEstablecido();
    return *g_dbFinca;
}

}  // namespace

std::array<qint16, 2> CAnimalValorizacion::ObtenerUltimaValorizacion() {
    Procedimiento p(QStringLiteral("ObtenerUltimaValorizacion"), kObjeto);
    p.paso = 1;
    std::array<qint16, 2> r{0, 0};
    p.ejecutar([&] {
        const auto f = finca().firstRow(QStringLiteral(
            "SELECT coalesce((SELECT max(Anio) FROM AnimalValorizacion), 0) AS Anio, "
            "coalesce((SELECT max(v.Mes) FROM AnimalValorizacion v INNER JOIN Animales a ON a.IDAnimal = v.IDAnimal "
            "WHERE v.Anio = (SELECT max(Anio) FROM AnimalValorizacion)), 0) AS Mes"));
        if (!f) return;
        r[0] = static_cast<qint16>(f->value(QStringLiteral("Anio")).toInt());
        r[1] = static_cast<qint16>(f->value(QStringLiteral("Mes")).toInt());
    });
    return r;
}

bool CAnimalValorizacion::EliminarUltimaValorizacion() {
    Procedimiento p(QStringLiteral("EliminarUltimaValorizacion"), kObjeto);
    p.paso = 1;
    // Setting the values back and deleting the month go together: a half-done undo would
    // leave animals valued as of a month that still stands closed.
    return p.ejecutar([&] {
        db::Database& db = finca();
        db::Transaction tr = db.transaction();
        const auto filas = db.query(QStringLiteral(
            "SELECT v.IDAnimal AS IDAnimal, a.Sexo AS Sexo, v.Anio AS Anio, max(v.Mes) AS Mes "
            "FROM AnimalValorizacion v INNER JOIN Animales a ON a.IDAnimal = v.IDAnimal "
            "WHERE v.Anio = (SELECT max(Anio) FROM AnimalValorizacion) "
            "GROUP BY v.IDAnimal, a.Sexo, v.Anio ORDER BY max(v.Mes) DESC")).all();
        if (filas.empty()) return;
        CAnimal animal;
        for (const auto& f : filas) {
            const qint32 id = f.value(QStringLiteral("IDAnimal")).toInt();
            const int anio = f.value(QStringLiteral("Anio")).toInt();
            const int mes = f.value(QStringLiteral("Mes")).toInt();
            if (mes < 1 || mes > 12) continue;
            const QDate alCierreAnterior = QDate(anio, mes, 1).addDays(-1);
            const double valor =
                animal.BuscarValorAnimalPorIdAnimal(id, f.value(QStringLiteral("Sexo")).toInt() != 0, alCierreAnterior);
            db.exec(QStringLiteral("UPDATE Animales SET ValorActual = ?, Modificado = now() WHERE IDAnimal = ?"),
                    {valor, id});
        }
        const int anio = filas.front().value(QStringLiteral("Anio")).toInt();
        const int mes = filas.front().value(QStringLiteral("Mes")).toInt();
        basFunciones::EliminarRegistrando(db, kCodigoAnimalValorizacion, "GuidAnimalValorizacion",
                                          "Anio = ? AND Mes = ?", {anio, mes});
        tr.commit();
    });
}

}  // namespace corv

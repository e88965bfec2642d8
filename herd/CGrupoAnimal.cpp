#include "herd/CGrupoAnimal.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv {
namespace {
constexpr qint32 kCodigoGrupos = 49;

}  // namespace

CGrupoAnimal::CGrupoAnimal() : BaseDeDatos(g_dbFinca) {}

bool CGrupoAnimal::EliminarAnimalesGrupo(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("EliminarGrupo"), QStringLiteral("CGRUPOS"));
    p.paso = 1;
    return p.ejecutar([&] {
        if (!BaseDeDatos || !BaseDeDatos->isOpen()) BaseDeDatos = g_dbFinca;
        if (!BaseDeDatos) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
        basFunciones::EliminarRegistrando(*BaseDeDatos, kCodigoGrupos, "GuidGrupoAnimal", "IDGrupo = ?", {idGrupo});
    });
}

std::optional<CGrupoAnimal::Permanencia> CGrupoAnimal::PermanenciaQueImpide(db::Database& db, qint32 idAnimal,
                                                                          qint32 idGrupo, const QDate& dia) {
    // The open one first: it is the one the user is told about.
    const auto fila = db.firstRow(
        QStringLiteral("SELECT FechaEntrada, FechaSalida FROM Grupos WHERE IDAnimal = :a AND IDGrupo = :g "
                       "AND (FechaSalida IS NULL OR FechaSalida > :f OR FechaEntrada > :f) "
                       "ORDER BY (FechaSalida IS NULL) DESC, FechaEntrada LIMIT 1"),
        db::Params::named({{QStringLiteral(":a"), idAnimal},
                           {QStringLiteral(":g"), idGrupo},
                           {QStringLiteral(":f"), conv::dateToDb(dia)}}));
    if (!fila) return std::nullopt;
    return Permanencia{conv::dateFromDb(fila->value(QStringLiteral("FechaEntrada")), false),
                       conv::dateFromDb(fila->value(QStringLiteral("FechaSalida")), false)};
}

void CGrupoAnimal::Ingresar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& dia) {
    db.exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (?, ?, ?)"),
            {idGrupo, idAnimal, conv::dateToDb(dia)});
}

int CGrupoAnimal::Sacar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& dia) {
    return db.exec(QStringLiteral("UPDATE Grupos SET FechaSalida = ?, Modificado = now() "
                                  "WHERE IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL"),
                   {conv::dateToDb(dia), idAnimal, idGrupo});
}

int CGrupoAnimal::BorrarAbierta(db::Database& db, qint32 idAnimal, qint32 idGrupo) {
    return basFunciones::EliminarRegistrando(db, kCodigoGrupos, "GuidGrupoAnimal",
                                             "IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL",
                                             {idAnimal, idGrupo});
}

}  // namespace corv

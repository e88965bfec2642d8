#include "herd/CGrupoAnimal.h"

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_registros.h"

namespace corv {
namespace {
constexpr qint32 kCodigoGrupos = 49;
constexpr qint32 kCodigoListaGrupo = 75;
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

bool EliminarGrupo(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("EliminarGrupo"), QStringLiteral("CGRUPOS"));
    p.paso = 1;
    return p.ejecutar([&] {
        if (!g_dbFinca) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta."));
        auto& db = *g_dbFinca;
        db::Transaction t(db);
        basFunciones::EscribirRegistrosEliminados(db, kCodigoListaGrupo, "GuidListaGrupo", "IDGrupo = ?", {idGrupo});
        db.exec(QStringLiteral("DELETE FROM ListaGrupo WHERE IDGrupo = ?"), {idGrupo});
        basFunciones::EscribirRegistrosEliminados(db, kCodigoGrupos, "GuidGrupoAnimal", "IDGrupo = ?", {idGrupo});
        db.exec(QStringLiteral("DELETE FROM Grupos WHERE IDGrupo = ?"), {idGrupo});
        t.commit();
    });
}

}  // namespace corv

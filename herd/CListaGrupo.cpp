#include "herd/CListaGrupo.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CLISTAGRUPO");
const QString kTemporal = QStringLiteral("Temporal");
constexpr qint32 kCodigoGrupos = 49;
constexpr qint32 kCodigoListaGrupo = 75;

db::Database& base(const std::shared_ptr<db::Database>& db) {
    if (!db) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta"));
    return *db;
}

}  // namespace

CListaGrupo::CListaGrupo() : BaseDeDatos(g_dbFinca) {}

qint32 CListaGrupo::ObtenerIDGrupoTemporal() {
    // Always the open farm, whatever this object points at.
    CListaGrupo grupo;
    Procedimiento p(QStringLiteral("ObtenerIDGrupoTemporal"), kObjeto);
    qint32 id = 0;
    p.paso = 1;
    p.ejecutar([&] {
        const QVariant v = base(grupo.BaseDeDatos)
                               .scalar(QStringLiteral("SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ?"
                                                      " ORDER BY IDGrupo LIMIT 1"),
                                       {kTemporal});
        id = v.isValid() ? conv::toInt(v) : 0;
    });
    return id;
}

qint32 CListaGrupo::CrearGrupoTemporal() {
    CListaGrupo grupo;
    grupo.Descripcion = kTemporal;
    grupo.EsGrupoMaquinaOrdeno = false;
    return grupo.Guardar() ? grupo.IDGrupo : 0;
}

void CListaGrupo::EliminarGrupoTemporal() {
    Procedimiento p(QStringLiteral("EliminarGrupoTemporal"), kObjeto);
    const qint32 id = ObtenerIDGrupoTemporal();
    if (id == 0) return;
    p.paso = 1;
    p.ejecutar([&] {
        // Grupos is a synchronised table (sync code 49): the web copy must learn of the
        // ended memberships too.
        auto borrar = [&] {
            basFunciones::EliminarRegistrando(base(BaseDeDatos), 49, "GuidGrupoAnimal", "IDGrupo = ?", {id});
        };
        try {
            borrar();
        } catch (const Error& e) {
            // A stale handle after the farm was reopened: bind to the open farm again.
            if (e.numero() != nerr::ObjectInvalid) throw;
            BaseDeDatos = g_dbFinca;
            borrar();
        }
    });
}

bool CListaGrupo::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    std::optional<db::Row> existente;
    p.paso = 1;
    if (!p.ejecutar([&] {
            existente = base(BaseDeDatos)
                            .firstRow(QStringLiteral("SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ?"
                                                     " ORDER BY IDGrupo LIMIT 1"),
                                      {Descripcion});
        }))
        return false;
    if (!existente) {
        p.paso = 2;
        if (!p.ejecutar([&] {
                db::Database& db = base(BaseDeDatos);
                db.exec(QStringLiteral("INSERT INTO ListaGrupo (Descripcion, EsGrupoMaquinaOrdeno, Creado, Modificado)"
                                       " VALUES (?, ?, now(), now())"),
                        {Descripcion, EsGrupoMaquinaOrdeno});
                IDGrupo = static_cast<qint32>(db.lastInsertId());
            }))
            return false;
    } else {
        IDGrupo = conv::toInt(existente->value(QStringLiteral("IDGrupo")));
    }
    p.paso = 3;
    if (!p.ejecutar([&] {
            base(BaseDeDatos)
                .exec(QStringLiteral("UPDATE ListaGrupo SET Descripcion = ?, Modificado = now() WHERE IDGrupo = ?"),
                      {Descripcion, IDGrupo});
        }))
        return false;
    return true;
}

bool CListaGrupo::EliminarGrupo(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("EliminarGrupo"), kObjeto);
    p.paso = 1;
    return p.ejecutar([&] {
        if (!BaseDeDatos || !BaseDeDatos->isOpen()) BaseDeDatos = g_dbFinca;
        db::Database& db = base(BaseDeDatos);
        db::Transaction t(db);
        basFunciones::EscribirRegistrosEliminados(db, kCodigoListaGrupo, "GuidListaGrupo", "IDGrupo = ?", {idGrupo});
        db.exec(QStringLiteral("DELETE FROM ListaGrupo WHERE IDGrupo = ?"), {idGrupo});
        basFunciones::EscribirRegistrosEliminados(db, kCodigoGrupos, "GuidGrupoAnimal", "IDGrupo = ?", {idGrupo});
        db.exec(QStringLiteral("DELETE FROM Grupos WHERE IDGrupo = ?"), {idGrupo});
        t.commit();
    });
}

}  // namespace corv

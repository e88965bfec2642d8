#include "herd/CListaGrupo.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "herd/events/RegistroEvento.h"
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

template <class F>
void CListaGrupo::conReconexion(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        if (e.numero() != nerr::ObjectInvalid && e.numero() != nerr::ObjectNotSet) throw;
        if (!fincaAbierta() || BaseDeDatos == g_dbFinca) throw;
        BaseDeDatos = g_dbFinca;
        f();
    }
}

void CListaGrupo::CargarPropiedades(const std::optional<db::Row>& fila) {
    if (!fila) {
        IDGrupo = 0;
        Descripcion.clear();
        GuidListaGrupo.clear();
        EsGrupoMaquinaOrdeno = false;
        Modificado = QStringLiteral("0");
        Creado = QStringLiteral("0");
        return;
    }
    registro::cargar(*fila, "IDGrupo", IDGrupo);
    registro::cargar(*fila, "Descripcion", Descripcion);
    registro::cargar(*fila, "EsGrupoMaquinaOrdeno", EsGrupoMaquinaOrdeno);
    registro::cargarFecha(QStringLiteral("Modificado"), *fila, Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), *fila, Creado);
    registro::cargar(*fila, "GuidListaGrupo", GuidListaGrupo);
}

void CListaGrupo::Init(qint32 idGrupo) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    p.paso = 1;
    IDGrupo = idGrupo;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = base(BaseDeDatos).firstRow(QStringLiteral("SELECT * FROM ListaGrupo WHERE IDGrupo = ?"), {idGrupo});
        }))
        return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kObjeto);
    c.paso = 1;
    c.ejecutar([&] { CargarPropiedades(fila); });
}

void CListaGrupo::ObtenerGrupoPorNombre(const QString& nombre) {
    Procedimiento p(QStringLiteral("ObtenerGrupoPorNombre"), kObjeto);
    p.paso = 1;
    Descripcion = nombre;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            conReconexion([&] {
                fila = base(BaseDeDatos)
                           .firstRow(QStringLiteral("SELECT * FROM ListaGrupo WHERE Descripcion = ? ORDER BY IDGrupo LIMIT 1"),
                                     {nombre});
            });
        }))
        return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kObjeto);
    c.paso = 1;
    c.ejecutar([&] { CargarPropiedades(fila); });
}

std::vector<db::Row> CListaGrupo::ObtenerGrupos() {
    Procedimiento p(QStringLiteral("ObtenerGrupos"), kObjeto);
    p.paso = 1;
    std::vector<db::Row> filas;
    p.ejecutar([&] {
        filas = base(BaseDeDatos).query(QStringLiteral("SELECT * FROM ListaGrupo ORDER BY Descripcion")).all();
    });
    return filas;
}

qint32 CListaGrupo::ObtenerIdGrupoPorDescripcion(const QString& descripcion) {
    Procedimiento p(QStringLiteral("ObtenerIdGrupoPorDescripcion"), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    p.ejecutar([&] {
        conReconexion([&] {
            const QVariant v = base(BaseDeDatos)
                                   .scalar(QStringLiteral("SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ? "
                                                          "ORDER BY IDGrupo LIMIT 1"),
                                           {descripcion});
            id = v.isValid() ? conv::toInt(v) : 0;
        });
    });
    return id;
}

QString CListaGrupo::ValidarDatos() const {
    QString m;
    if (Descripcion.isEmpty()) registro::agregar(m, QStringLiteral("Debe ingresar la descripción del grupo."));
    return m;
}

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

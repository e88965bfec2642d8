// The family of work tables of the listings and custom reports: building Personalizado
// from custom fields, from a view or from a fixed SELECT, its copy PersonalizadoTmp, the
// categories of a custom field, and the entry of the listed animals into groups.
#include <QDate>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CCampoPersonalizado.h"
#include "listings/CPersonalizado.h"
#include "listings/CPersonalizado_p.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/db/solo_lectura.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CPersonalizado");

// The animals present with their last calving and weighing, and the listing's dates: what a
// custom field's expression may name.
const QString kOrigenCampos = QStringLiteral(
    "FechasListados AS fl, ((Animales AS a INNER JOIN sb_Presentes ON a.IDAnimal = sb_Presentes.IDAnimal) "
    "INNER JOIN sb_UltimoParto AS upart ON a.IDAnimal = upart.IDAnimal) "
    "INNER JOIN sb_UltimoPesaje AS upe ON a.IDAnimal = upe.IDAnimal");

Error yaExiste(const QString& tabla) {
    return Error(3010, QStringLiteral("La tabla '%1' ya existe.").arg(tabla));
}

}  // namespace

namespace personalizado_p {

QStringList columnas(db::Database& db, const QString& tabla) {
    QStringList l;
    for (const auto& c : db.columns(tabla)) l << c.name;
    return l;
}

void crearTablaDesde(db::Database& db, const QString& tabla, const QString& select, const db::Params& valores) {
    if (db.tableExists(tabla)) throw yaExiste(tabla);
    const QStringList nombres = db.query(QStringLiteral("SELECT * FROM (") + select + QStringLiteral(") LIMIT 0"), valores)
                                    .columnNames();
    QStringList declaracion, seleccion;
    for (const QString& n : nombres) {
        const QString q = db::Database::quoteIdentifier(n);
        declaracion << q + QStringLiteral(" TEXT (255)");
        seleccion << QStringLiteral("substr(CAST(") + q + QStringLiteral(" AS TEXT), 1, 255)");
    }
    db::Transaction t(db);
    db.exec(QStringLiteral("CREATE TABLE ") + db::Database::quoteIdentifier(tabla) + QStringLiteral(" (") +
            declaracion.join(QStringLiteral(", ")) + QLatin1Char(')'));
    db.exec(QStringLiteral("INSERT INTO ") + db::Database::quoteIdentifier(tabla) + QStringLiteral(" SELECT ") +
                seleccion.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + select + QLatin1Char(')'),
            valores);
    t.commit();
}

void copiarTabla(db::Database& db, const QString& origen, const QString& destino, const QString& condicion,
                 const db::Params& valores) {
    if (db.tableExists(destino)) throw yaExiste(destino);
    if (!db.tableExists(origen)) throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1'.").arg(origen));
    QStringList declaracion;
    for (const auto& c : db.columns(origen))
        declaracion << db::Database::quoteIdentifier(c.name) + (c.type.isEmpty() ? QString() : QLatin1Char(' ') + c.type);
    db::Transaction t(db);
    db.exec(QStringLiteral("CREATE TABLE ") + db::Database::quoteIdentifier(destino) + QStringLiteral(" (") +
            declaracion.join(QStringLiteral(", ")) + QLatin1Char(')'));
    db.exec(QStringLiteral("INSERT INTO ") + db::Database::quoteIdentifier(destino) + QStringLiteral(" SELECT * FROM ") +
                db::Database::quoteIdentifier(origen) +
                (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion) + QStringLiteral(" ORDER BY rowid"),
            valores);
    t.commit();
}

}  // namespace personalizado_p

void CPersonalizado::EliminarTablasPersonalizado() {
    EliminarTablaPersonalizado();
    EliminarTablaPersonalizadoTemporal();
}

void CPersonalizado::EliminarTablaPersonalizado() {
    Procedimiento p(QStringLiteral("EliminarTablaPersonalizado"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado")); });
}

void CPersonalizado::EliminarTablaPersonalizadoTemporal() {
    Procedimiento p(QStringLiteral("EliminarTablaPersonalizadoTemporal"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS PersonalizadoTmp")); });
}

void CPersonalizado::IniciarInformePorTiempoPersonalizado() {
    Procedimiento p(QStringLiteral("IniciarInformePorTiempoPersonalizado"), kObjeto);
    p.paso = 1;
    p.ejecutar([] {
        BaseFinca().exec(QStringLiteral("UPDATE InformePorTiempoPersonalizado SET IDFiltro = 0, IDVariable = 0, "
                                        "IDOperacion = 0"));
    });
}

void CPersonalizado::EnviarAnimalesAGrupo(const QList<qint32>& grupos) {
    Procedimiento p(QStringLiteral("EnviarAnimalesAGrupo"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        if (grupos.isEmpty() || grupos.first() <= 0) return;
        if (!db.tableExists(QStringLiteral("Personalizado"))) return;
        const QStringList cols = personalizado_p::columnas(db, QStringLiteral("Personalizado"));
        if (cols.isEmpty() || cols.first() != QLatin1String("Animal")) return;
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Personalizado LIMIT 1")).isValid()) return;
        const QVariant hoy = conv::dateToDb(QDate::currentDate());
        db::Transaction t(db);
        for (qint32 grupo : grupos) {
            // Each animal once, also when the listing repeats it; none that was ever in the group.
            db.exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) "
                                   "SELECT :g, p.IDAnimal, :hoy FROM (SELECT DISTINCT CAST(Animal AS INTEGER) AS IDAnimal "
                                   "FROM Personalizado WHERE Animal IS NOT NULL AND trim(Animal) <> '') p "
                                   "WHERE p.IDAnimal NOT IN (SELECT IDAnimal FROM Grupos WHERE IDGrupo = :g "
                                   "AND IDAnimal IS NOT NULL)"),
                    db::Params::named({{QStringLiteral(":g"), grupo}, {QStringLiteral(":hoy"), hoy}}));
        }
        t.commit();
    });
}

namespace {

// The column of a custom field in Personalizado; "" when there is no such field or column.
QString columnaDeCampo(db::Database& db, qint32 id) {
    const QVariant nombre =
        db.scalar(QStringLiteral("SELECT Nombre FROM CampoPersonalizado WHERE IDCampoPersonalizado = ?"), {id});
    if (!nombre.isValid()) return {};
    for (const QString& c : personalizado_p::columnas(db, QStringLiteral("Personalizado")))
        if (c.compare(nombre.toString(), Qt::CaseInsensitive) == 0) return c;
    throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección."));
}

}  // namespace

bool CPersonalizado::ObtenerCategoriasPersonalizado(qint32& id, QVariantList* categorias) {
    Procedimiento p(QStringLiteral("ObtenerCategoriasPersonalizado"), kObjeto);
    if (id == 1) id = 2;
    p.paso = 1;
    bool hay = false;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db.exec(QStringLiteral("DROP TABLE IF EXISTS CategoriasPersonalizado"));
        const QString columna = columnaDeCampo(db, id);
        if (columna.isEmpty()) return;
        const QString c = db::Database::quoteIdentifier(columna);
        db::Transaction t(db);
        db.exec(QStringLiteral("CREATE TABLE CategoriasPersonalizado (N TEXT (255))"));
        db.exec(QStringLiteral("INSERT INTO CategoriasPersonalizado (N) SELECT DISTINCT ") + c +
                QStringLiteral(" FROM Personalizado"));
        t.commit();
        hay = true;
    });
    if (hay && categorias) *categorias = ObtenerCategoriasPersonalizadoTabla();
    return hay;
}

QVariantList CPersonalizado::ObtenerCategoriasPersonalizadoTabla() {
    Procedimiento p(QStringLiteral("ObtenerCategoriasPersonalizadoTabla"), kObjeto);
    p.paso = 1;
    QVariantList l;
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT N FROM CategoriasPersonalizado ORDER BY rowid"));
        while (q.next()) l << q.value(0);
    });
    return l;
}

qint32 CPersonalizado::ObtenerCantidadGrupo(qint32 id) {
    Procedimiento p(QStringLiteral("ObtenerCantidadGrupo"), kObjeto);
    p.paso = 1;
    qint32 n = 0;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QString columna = columnaDeCampo(db, id);
        if (columna.isEmpty()) return;
        const QString c = db::Database::quoteIdentifier(columna);
        const QVariant v = db.scalar(QStringLiteral("SELECT count(a.N) AS Cuenta FROM (SELECT DISTINCT ") + c +
                                     QStringLiteral(" AS N FROM Personalizado) AS a"));
        if (v.isValid()) n = conv::toInt(v);
    });
    return n;
}

bool CPersonalizado::EliminarPersonalizadoDetalleTemporal() {
    Procedimiento p(QStringLiteral("EliminarPersonalizadoDetalleTemporal"), kObjeto);
    p.paso = 1;
    bool ok = true;
    p.ejecutar([&] {
        try {
            BaseFinca().exec(QStringLiteral("DELETE FROM PersonalizadoDetalle WHERE IDPersonalizadoDatos = "
                                            "(SELECT IDPersonalizadoDatos FROM PersonalizadoDatos WHERE Nombre = '' "
                                            "ORDER BY rowid LIMIT 1)"));
        } catch (...) {
            ok = false;
            throw;
        }
    });
    return ok;
}

bool CPersonalizado::CrearTablaPersonalizado(const QStringList& campos) {
    Procedimiento p(QStringLiteral("CrearTablaPersonalizado"), kObjeto);
    p.paso = 1;
    QStringList columnas{QStringLiteral("CAST(a.IDAnimal AS TEXT) AS Animal"), QStringLiteral("a.Nombre AS [Animal ID]")};
    for (const QString& texto : campos) {
        CCampoPersonalizado campo;
        bool ok = true;
        const qint32 id = qint32(conv::val(texto));
        campo.Init(id);
        if (campo.Consulta == QLatin1String("a.IDAnimal")) continue;
        const QString nombre = db::Database::quoteIdentifier(campo.Nombre);
        if (campo.Consulta.trimmed().isEmpty()) {
            columnas << QStringLiteral("'Calculado' AS ") + nombre;
            continue;
        }
        // The expression came with the data: alone, as one read-only expression, or not at all.
        p.paso = 2;
        p.ejecutar([&] {
            try {
                db::comprobarExpresionSoloLectura(BaseFinca(), campo.Consulta, kOrigenCampos);
            } catch (...) {
                ok = false;
                throw;
            }
        });
        columnas << (ok ? QStringLiteral("CAST((") + campo.Consulta + QStringLiteral(") AS TEXT) AS ") + nombre
                        : QStringLiteral("'-' AS ") + nombre);
    }
    p.paso = 3;
    if (!p.ejecutar([&] {
            personalizado_p::crearTablaDesde(BaseFinca(), QStringLiteral("Personalizado"),
                                             QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" FROM ") + kOrigenCampos);
        }))
        return false;
    p.paso = 4;
    Calcular();
    return true;
}

bool CPersonalizado::CrearTablaPersonalizadoTemporal(const QStringList& campos) {
    const bool creada = CrearTablaPersonalizado(campos);
    Procedimiento p(QStringLiteral("CrearTablaPersonalizadoTemporal"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([] {
            personalizado_p::copiarTabla(BaseFinca(), QStringLiteral("Personalizado"), QStringLiteral("PersonalizadoTmp"));
        }))
        return false;
    return creada;
}

bool CPersonalizado::CrearTablaPersonalizadoDesdeVista(const QString& vista, SqlFijo condicion, const db::Params& valores) {
    EliminarTablaPersonalizado();
    Procedimiento p(QStringLiteral("CrearTablaPersonalizadoDesdeVista"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            const QString propia = basListados::FuenteExistente(db, vista);
            if (propia.isEmpty())
                throw Error(3078, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(vista));
            personalizado_p::crearTablaDesde(db, QStringLiteral("Personalizado"),
                                             QStringLiteral("SELECT * FROM ") + db::Database::quoteIdentifier(propia) +
                                                 (condicion.vacio() ? QString() : QStringLiteral(" WHERE ") + condicion.texto()),
                                             valores);
        }))
        return false;
    Calcular();
    return true;
}

bool CPersonalizado::CrearTablaPersonalizadoDesdeSQL(SqlFijo select, const db::Params& valores) {
    Procedimiento p(QStringLiteral("CrearTablaPersonalizadoDesdeSQL"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            personalizado_p::crearTablaDesde(BaseFinca(), QStringLiteral("Personalizado"), select.texto(), valores);
        }))
        return false;
    Calcular();
    return true;
}

}  // namespace corv

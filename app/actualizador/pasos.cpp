// The upgrade's own steps: clean-up before the schema work, relations and indexes, saved
// queries and left-over copies, identification types and change stamps.
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <vector>

#include "app/actualizador/actualizador.h"
#include "comun/actualizador/comparacion.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"


namespace corv::basActualizador {

namespace {

const QString kObjeto = QStringLiteral("basActualizador");
QString g_fallo;

db::Database& plantilla() {
    if (!g_dbPlantilla || !g_dbPlantilla->isOpen())
        throw objetoNoEstablecido();
    return *g_dbPlantilla;
}

bool fallar(const QString& motivo) {
    if (g_fallo.isEmpty()) g_fallo = motivo;
    return false;
}

bool abandonar(const Procedimiento& p) {
    return fallar(QStringLiteral("Se interrumpió el paso %1 (paso %2).").arg(p.nombre()).arg(p.paso));
}

void registrar(const QString& tabla, const QString& tipo, const QString& elemento, const QString& accion, int n) {
    RegistrarDiferencia(tabla, tipo, elemento, accion, n);
}

bool tieneColumnas(db::Database& db, const QString& tabla, const QStringList& columnas) {
    if (!db.tableExists(tabla)) return false;
    for (const QString& c : columnas)
        if (!db.columnExists(tabla, c)) return false;
    return true;
}

// A synchronised table the clean-up deletes from: its sync code and GUID column, so the
// web copy is told of every deletion.
struct TablaSync {
    qint32 codigo;
    const char* tabla;
    SqlFijo guid;
};

const TablaSync kAnimales{5, "Animales", "GuidAnimal"};
const TablaSync kPartos{103, "Partos", "GuidParto"};
const TablaSync kPastoreo{104, "Pastoreo", "GuidPastoreo"};
const TablaSync kEntradas{8, "EntradaAnimales", "GuidAnimalEntrada"};
const TablaSync kSalidas{13, "SalidaAnimales", "GuidAnimalSalida"};
const TablaSync kIdentificacion{51, "Identificacion", "GuidIdentificacion"};

// Logs and deletes in one transaction; a table without its GUID column (an old file) is
// left alone rather than deleted from without a log.
int borrarRegistrando(const TablaSync& t, SqlFijo condicion, const db::Params& valores = {}) {
    db::Database& db = BaseFinca();
    if (!tieneColumnas(db, QString::fromUtf8(t.tabla), {t.guid.texto(), QStringLiteral("IDAnimal")})) return 0;
    return basFunciones::EliminarRegistrando(db, t.codigo, t.guid, condicion, valores);
}

// One duplicate pass: the rows are read grouped and ordered; every row of a group but the
// last goes. `orden` ends with what decides which row stays.
struct Pase {
    const TablaSync* tabla;
    QStringList grupo;      // the group key
    QString orden;          // ordering inside a group (program text)
    QString filtro;         // rows that may take part at all (program text), or empty
    QStringList requeridas; // columns the pass needs; an old file without them is passed over
};

bool pasarDuplicados(Procedimiento& p, const Pase& pase) {
    db::Database& db = BaseFinca();
    const QString tabla = QString::fromUtf8(pase.tabla->tabla);
    if (!tieneColumnas(db, tabla, pase.requeridas + pase.grupo + QStringList{pase.tabla->guid.texto()})) return true;

    std::vector<qint64> borrar;
    if (!p.ejecutar([&] {
            borrar.clear();
            QStringList g;
            for (const QString& c : pase.grupo) g << db::Database::quoteIdentifier(c);
            const QString sql = QStringLiteral("SELECT rowid AS FilaId_, %1 FROM %2 %3 ORDER BY %1, %4")
                                    .arg(g.join(QStringLiteral(", ")), db::Database::quoteIdentifier(tabla),
                                         pase.filtro.isEmpty() ? QString() : QStringLiteral("WHERE ") + pase.filtro,
                                         pase.orden);
            db::Query q = db.query(sql);
            QVariantList anterior;
            qint64 filaAnterior = 0;
            bool hay = false;
            while (q.next()) {
                QVariantList clave;
                for (const QString& c : pase.grupo) clave << q.value(c);
                const qint64 fila = q.value(QStringLiteral("FilaId_")).toLongLong();
                if (hay && clave == anterior) borrar.push_back(filaAnterior);
                anterior = clave;
                filaAnterior = fila;
                hay = true;
            }
        }))
        return abandonar(p);
    for (qint64 fila : borrar)
        if (!p.ejecutar([&] { borrarRegistrando(*pase.tabla, "rowid = ?", {fila}); })) return abandonar(p);
    return true;
}

}  // namespace

QString UltimoFallo() { return g_fallo; }
void LimpiarFallo() { g_fallo.clear(); }

// ---- Clean-up before the schema work -------------------------------------------------

bool EliminarDatosInconsistentes() {
    Procedimiento p(QStringLiteral("EliminarDatosInconsistentes"), kObjeto);
    // Rows of no animal.
    p.paso = 1;
    for (const TablaSync* t : {&kAnimales, &kPartos, &kPastoreo, &kEntradas, &kSalidas}) {
        if (!p.ejecutar([&] { borrarRegistrando(*t, "IDAnimal = 0"); })) return abandonar(p);
        ++p.paso;
    }

    // A placeholder calving keeps no date.
    p.paso = 6;
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            if (tieneColumnas(db, QStringLiteral("Partos"),
                              {QStringLiteral("IDParto"), QStringLiteral("Fecha"), QStringLiteral("Modificado")}))
                db.exec(QStringLiteral(
                    "UPDATE Partos SET Fecha = NULL, Modificado = now() WHERE IDParto = 0 AND Fecha IS NOT NULL"));
        }))
        return abandonar(p);

    // Surplus copies of one row. Entries and exits are events: an animal that left and came
    // back has several, so only rows of the same animal on the same date count as one.
    const QString modificado = QStringLiteral("Modificado");
    const Pase pases[] = {
        {&kPartos, {QStringLiteral("IDAnimal"), QStringLiteral("IDParto")}, QStringLiteral("Modificado, rowid"), {},
         {modificado}},
        {&kEntradas, {QStringLiteral("IDAnimal"), QStringLiteral("Fecha")},
         QStringLiteral("Modificado, IDEntradaAnimales"), QStringLiteral("Fecha IS NOT NULL"),
         {modificado, QStringLiteral("IDEntradaAnimales")}},
        {&kSalidas, {QStringLiteral("IDAnimal"), QStringLiteral("Fecha")}, QStringLiteral("Modificado, IDSalidaAnimales"),
         QStringLiteral("Fecha IS NOT NULL"), {modificado, QStringLiteral("IDSalidaAnimales")}},
        {&kIdentificacion, {QStringLiteral("IDAnimal")}, QStringLiteral("IDIdentificacion"), {},
         {QStringLiteral("IDIdentificacion")}},
    };
    p.paso = 7;
    for (const Pase& pase : pases) {
        if (!pasarDuplicados(p, pase)) return false;
        ++p.paso;
    }

    p.paso = 11;
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            if (tieneColumnas(db, QStringLiteral("Potreros"),
                              {QStringLiteral("IDPotrero"), QStringLiteral("Activo"), modificado}))
                db.exec(QStringLiteral(
                    "UPDATE Potreros SET Activo = -1, Modificado = now() WHERE IDPotrero = 0 AND Activo = 0"));
        }))
        return abandonar(p);
    return true;
}

// ---- Relations and indexes -----------------------------------------------------------

// The file's foreign keys belong to the table definitions, which the comparison takes from
// the template: there are no relations apart from the tables to remove.
bool EliminarRelaciones() { return true; }

// Relations have no names of their own here, so no index serves one.
bool EsRelacion(const QString& nombre) {
    Q_UNUSED(nombre);
    return false;
}

bool EliminarIndices() {
    Procedimiento p(QStringLiteral("EliminarIndices"), kObjeto);
    p.paso = 1;
    QStringList tablas;
    if (!p.ejecutar([&] { tablas = BaseFinca().tables(); })) return abandonar(p);
    for (const QString& tabla : tablas) {
        if (tabla.startsWith(QLatin1String("MSys"))) continue;
        std::vector<db::IndexInfo> indices;
        p.paso = 2;
        if (!p.ejecutar([&] { indices = BaseFinca().indexes(tabla); })) return abandonar(p);
        p.paso = 3;
        for (const db::IndexInfo& ix : indices) {
            // Keys written into the table's definition go with the table, not on their own.
            if (ix.sql.isEmpty()) continue;
            if (!p.ejecutar([&] {
                    BaseFinca().exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(db::Database::quoteIdentifier(ix.name)));
                }))
                return abandonar(p);
        }
    }
    return true;
}

bool IgualarIndices() {
    Procedimiento p(QStringLiteral("IgualarIndices"), kObjeto);
    p.paso = 1;
    QStringList tablas;
    if (!p.ejecutar([&] { tablas = plantilla().tables(); })) return abandonar(p);
    for (const QString& tabla : tablas) {
        if (tabla.startsWith(QLatin1String("MSys"))) continue;
        db::Database& db = BaseFinca();
        if (!db.tableExists(tabla)) continue;  // a table the farm lacks is passed over

        // Every index of the template, the ordinary ones too: the program's searches rely on them.
        p.paso = 2;
        std::vector<db::IndexInfo> indices, presentes;
        if (!p.ejecutar([&] {
                indices = plantilla().indexes(tabla);
                presentes = db.indexes(tabla);
            }))
            return abandonar(p);
        for (const db::IndexInfo& ix : indices) {
            if (ix.sql.isEmpty() || EsRelacion(ix.name)) continue;
            bool esta = false;
            for (const db::IndexInfo& f : presentes) esta = esta || f.name.compare(ix.name, Qt::CaseInsensitive) == 0;
            if (esta) continue;
            bool repetidos = false;
            p.paso = 3;
            if (!p.ejecutar([&] {
                    try {
                        db.exec(ix.sql);
                    } catch (const Error& e) {
                        if (e.numero() != nerr::DuplicateKey) throw;
                        repetidos = true;
                    }
                }))
                return abandonar(p);
            // Setting the rows apart that the index refuses would lose them: the farm's
            // data must be corrected first, and the run is undone.
            if (repetidos)
                return fallar(QStringLiteral("La tabla %1 tiene registros con valores repetidos que el índice %2 "
                                             "no admite. Corrija esos registros y actualice de nuevo.")
                                  .arg(tabla, ix.name));
        }

        // Rows that a levelling left in the table's copy go back into the table.
        const QString copia = QStringLiteral("_bkp") + tabla;
        if (!db.tableExists(copia)) continue;
        p.paso = 4;
        bool fallo = false;
        if (!p.ejecutar([&] {
                QStringList comunes;
                for (const db::ColumnInfo& c : db.columns(tabla))
                    for (const db::ColumnInfo& b : db.columns(copia))
                        if (b.name == c.name) comunes << db::Database::quoteIdentifier(c.name);
                if (comunes.isEmpty()) return;
                db::Transaction t = db.transaction();
                try {
                    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                                .arg(db::Database::quoteIdentifier(tabla), comunes.join(QStringLiteral(", ")),
                                     db::Database::quoteIdentifier(copia)));
                } catch (const Error&) {
                    fallo = true;
                    return;
                }
                db.exec(QStringLiteral("DELETE FROM %1").arg(db::Database::quoteIdentifier(copia)));
                t.commit();
            }))
            return abandonar(p);
        if (fallo)
            return fallar(QStringLiteral("Los registros guardados en %1 no se pudieron devolver a la tabla %2.")
                              .arg(copia, tabla));
    }
    return true;
}

// ---- Saved queries and left-over copies ----------------------------------------------

bool EliminarTablasBackup() {
    Procedimiento p(QStringLiteral("EliminarTablasBackup"), kObjeto);
    p.paso = 1;
    QStringList tablas;
    if (!p.ejecutar([&] { tablas = BaseFinca().tables(); })) return abandonar(p);
    for (const QString& tabla : tablas) {
        if (!tabla.startsWith(QLatin1String("_bkp"))) continue;
        p.paso = 2;
        if (!p.ejecutar([&] {
                BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::Database::quoteIdentifier(tabla)));
                registrar(tabla, QStringLiteral("Tabla Backup"), QStringLiteral("Tabla"), QStringLiteral("Eliminada"), 0);
            }))
            return abandonar(p);
    }
    return true;
}

QString NormalizarConsulta(const QString& sql) {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    static const QRegularExpression cabecera(
        QStringLiteral("^CREATE\\s+(?:TEMP\\s+|TEMPORARY\\s+)?VIEW\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"
                       "(?:\"[^\"]*\"|\\[[^\\]]*\\]|`[^`]*`|\\S+)\\s+AS\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = sql.trimmed();
    s.replace(blancos, QStringLiteral(" "));
    s.remove(cabecera);
    while (s.endsWith(QLatin1Char(';')) || s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

bool IgualarConsultas() {
    Procedimiento p(QStringLiteral("IgualarConsultas"), kObjeto);
    p.paso = 1;
    std::vector<db::ViewInfo> modelo, propias;
    if (!p.ejecutar([&] {
            modelo = plantilla().viewInfos();
            propias = BaseFinca().viewInfos();
        }))
        return abandonar(p);
    for (const db::ViewInfo& v : modelo) {
        if (v.name == QLatin1String("ej_Categorias")) continue;
        const db::ViewInfo* igual = nullptr;
        for (const db::ViewInfo& f : propias)
            if (f.name.compare(v.name, Qt::CaseInsensitive) == 0) {
                igual = &f;
                break;
            }
        if (igual && NormalizarConsulta(igual->sql) == NormalizarConsulta(v.sql)) continue;
        p.paso = 2;
        if (!p.ejecutar([&] {
                db::Database& db = BaseFinca();
                db::Transaction t = db.transaction();
                if (igual) db.exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(db::Database::quoteIdentifier(igual->name)));
                db.exec(v.sql);
                registrar(QStringLiteral("-Consulta-"), QStringLiteral("Consulta"), v.name, QStringLiteral("Actualizada"), 0);
                t.commit();
            }))
            return abandonar(p);
    }
    return true;
}

// ---- Identification types ------------------------------------------------------------

bool ActualizarIdentificacion() {
    Procedimiento p(QStringLiteral("ActualizarIdentificacion"), kObjeto);
    p.paso = 1;
    bool vacia = false;
    if (!p.ejecutar([&] { vacia = BaseFinca().scalar(QStringLiteral("SELECT count(*) FROM TipoIdentificacion")).toLongLong() == 0; }))
        return abandonar(p);
    if (!vacia) return true;

    p.paso = 2;
    qint64 idNombre = 0;
    if (!p.ejecutar([&] { BaseFinca().exec(QStringLiteral("INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES ('Nombre')")); }))
        return abandonar(p);
    p.paso = 3;
    if (!p.ejecutar([&] { idNombre = BaseFinca().lastInsertId(); })) return abandonar(p);
    const char* otros[] = {"Orejera", "IdentificacionNacional", "IdentificacionSanitaria"};
    for (const char* nombre : otros) {
        ++p.paso;
        if (!p.ejecutar([&] {
                BaseFinca().exec(QStringLiteral("INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES (?)"),
                             {QString::fromLatin1(nombre)});
            }))
            return abandonar(p);
    }

    // The farm keeps one row per parameter name: a row left from before names a type that
    // is gone with the emptied table, so it takes the new id.
    p.paso = 8;
    if (!p.ejecutar([&] {
            db::Database& db = BaseFinca();
            const QString valor = QString::number(idNombre);
            if (db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() "
                                       "WHERE Nombre = 'TipoIdentificacion'"),
                        {valor}) == 0)
                db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', ?)"),
                        {valor});
        }))
        return abandonar(p);

    p.paso = 9;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral(
                "INSERT INTO Identificacion (IDAnimal, Nombre) SELECT IDAnimal, Nombre FROM Animales "
                "WHERE NOT EXISTS (SELECT * FROM Identificacion WHERE Identificacion.IDAnimal = Animales.IDAnimal)"));
        }))
        return abandonar(p);
    return true;
}

// ---- Change stamps -------------------------------------------------------------------

const QStringList& TablasModificado() {
    static const QStringList tablas = {
        "Abortos", "Aforos", "AjusteEdadMadre", "AnimalACC", "AnimalEPD", "Animales", "Anotacion", "ASacro",
        "CaloresServicios", "Categorias", "CategoriasActividad", "CondicionCorporal", "ControlLechero",
        "ControlMastitis", "Curativa", "DatosEmail", "DatosFinca", "DatosFincaAdicionales", "DatosFincaEquipos",
        "DatosFincaTopografia", "DatosFincaUsos", "Destetes", "Economia", "EntradaAnimales", "EntradasKardex",
        "EntradasSemen", "Fertilidad", "Grupos", "GruposPersonalizado", "Identificacion", "InventarioKardex",
        "InventarioSemen", "Kardex", "Labores", "ListaActividades", "ListaCompradores", "ListaDestino",
        "ListaDiagnosticos", "ListaElementos", "ListaEmpleados", "ListaEPDsACC", "ListaGrupo", "ListaHallazgos",
        "ListaLabores", "ListaMotivosBonificacionLeche", "ListaMotivosSalida", "ListaOrigen", "ListaPreventiva",
        "ListaRubros", "ListaSemen", "ListaTemas", "Lluvias", "MedicionUltrasonido", "MensajesEmail", "Mercado",
        "Palpaciones", "ParametrosVarios", "ParamPreventiva", "ParamSup", "ParamValor", "Partos", "Pastoreo",
        "Pesajes", "Pescrotal", "Potreros", "Prefijo", "PreventivaAplicada", "RazaAnimales", "Razas",
        "SalidaAnimales", "SalidasKardex", "SalidasSemen", "Secado", "TipoIdentificacion",
        "TransferenciaEmbriones", "Trazabilidad", "VitFIV", "VitListaProducto", "VitOPU", "VitOrdinalReceptora",
        "VitPalpaciones", "VitProtocolo", "VitSesionOPU", "VitSincronizacion", "VitTecnico", "VitToroProgramado"};
    return tablas;
}

bool ActualizarModificado() {
    Procedimiento p(QStringLiteral("ActualizarModificado"), kObjeto);
    p.paso = 1;
    for (const QString& tabla : TablasModificado()) {
        for (const QString& columna : {QStringLiteral("Modificado"), QStringLiteral("Creado")}) {
            // A table or stamp this file lacks has nothing to fill: passed over quietly.
            if (!p.ejecutar([&] {
                    db::Database& db = BaseFinca();
                    if (!db.tableExists(tabla) || !db.columnExists(tabla, columna)) return;
                    const QString c = db::Database::quoteIdentifier(columna);
                    db.exec(QStringLiteral("UPDATE %1 SET %2 = now() WHERE %2 IS NULL")
                                .arg(db::Database::quoteIdentifier(tabla), c));
                }))
                return abandonar(p);
        }
    }
    return true;
}

}  // namespace corv::basActualizador

// Levelling, copying and creating farm tables from the template's definitions.
#include <QRegularExpression>

#include "comun/actualizador/comparacion.h"
#include "comun/actualizador/comparacion_p.h"
#include "comun/Globales.h"

namespace corv::basActualizador {

namespace tablas {

namespace {

QString q(const QString& nombre) { return db::Database::quoteIdentifier(nombre); }

constexpr int kTablaYaExiste = 3010;

// The template's table name as the template spells it; empty when it has none.
QString nombreEnPlantilla(db::Database& plant, const QString& tabla) {
    return plant
        .scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                {tabla})
        .toString();
}

QString definicion(db::Database& plant, const QString& tabla) {
    const QVariant sql =
        plant.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabla});
    if (!sql.isValid() || sql.toString().isEmpty())
        throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1' en la plantilla.").arg(tabla));
    return sql.toString();
}

// Drops the farm table when present and creates it from the template's text.
void crearDesdePlantilla(db::Database& db, db::Database& plant, const QString& tabla) {
    const QString sql = definicion(plant, tabla);
    const QString actual = nombreEnFinca(db, tabla);
    if (!actual.isEmpty()) db.exec(QStringLiteral("DROP TABLE %1").arg(q(actual)));
    db.exec(sql);
}

// Every index the template gives the table (the implicit ones come with CREATE TABLE).
void crearIndices(db::Database& db, db::Database& plant, const QString& tabla) {
    static const QRegularExpression cabeza(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+(IF\\s+NOT\\s+EXISTS\\s+)?"),
        QRegularExpression::CaseInsensitiveOption);
    for (const db::IndexInfo& ix : plant.indexes(tabla)) {
        if (ix.sql.isEmpty()) continue;
        QString sql = ix.sql;
        const auto m = cabeza.match(sql);
        if (m.hasMatch())
            sql.replace(0, m.capturedLength(),
                        QStringLiteral("CREATE %1INDEX IF NOT EXISTS ").arg(m.captured(1).isEmpty() ? QString()
                                                                                                   : QStringLiteral("UNIQUE ")));
        db.exec(sql);
    }
}

// The text of a value as the report shows it in a values list.
QString textoValor(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QStringLiteral("(binario)");
    default: {
        QString t = v.toString();
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    }
}

bool esGuid(const QString& campo) { return campo.startsWith(QLatin1String("Guid"), Qt::CaseInsensitive); }

QString sinLlaves(QString guid) {
    guid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return guid.trimmed().toUpper();
}

}  // namespace

bool reconstruir(Procedimiento& p, db::Database& db, db::Database& plant, const QString& tabla,
                 const QString& tablaFinca) {
    const QString respaldo = QStringLiteral("_bkp") + tabla;

    // Set the rows aside under the copy's name and create the template's form, as one
    // change: a failure leaves the table as it was.
    p.paso = 1;
    const Resultado aparte = correr(p, [&] {
        db::Transaction t = db.transaction();
        // An empty copy left by an earlier run goes; one that still holds rows may hold the
        // only copy of them, so the table is not touched.
        const QString viejo = nombreEnFinca(db, respaldo);
        if (!viejo.isEmpty()) {
            if (contarFilas(db, viejo) > 0)
                throw Error(kTablaYaExiste, QStringLiteral("La tabla %1 ya existe y tiene registros.").arg(viejo));
            db.exec(QStringLiteral("DROP TABLE %1").arg(q(viejo)));
        }
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(tablaFinca), q(respaldo)));
        // The copy keeps no index of its own: their names belong to the new table.
        for (const db::IndexInfo& ix : db.indexes(respaldo))
            if (!ix.sql.isEmpty()) db.exec(QStringLiteral("DROP INDEX %1").arg(q(ix.name)));
        db.exec(definicion(plant, tabla));
        t.commit();
    });
    if (aparte != Resultado::Hecho) {
        anotarFallo(QStringLiteral("La tabla %1 no se pudo preparar para igualarla a la plantilla.").arg(tabla));
        return false;
    }

    // Every row back, with the columns both forms share, values as stored (no text in
    // between). All or none: a refused row fails the statement and the copy stays.
    p.paso = 5;
    const Resultado vuelta = correr(p, [&] {
        QStringList comunes;
        const auto viejos = db.columns(respaldo);
        for (const db::ColumnInfo& c : db.columns(tabla))
            for (const db::ColumnInfo& v : viejos)
                if (v.name.compare(c.name, Qt::CaseInsensitive) == 0) {
                    comunes << q(c.name);
                    break;
                }
        db::Transaction t = db.transaction();
        if (!comunes.isEmpty()) {
            const QString lista = comunes.join(QStringLiteral(", "));
            db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(q(tabla), lista, q(respaldo)));
        }
        const qint32 antes = contarFilas(db, respaldo), despues = contarFilas(db, tabla);
        if (antes != despues)
            throw Error(nerr::DuplicateKey,
                        QStringLiteral("La tabla %1 no admitió %2 de sus %3 registros; quedan en %4.")
                            .arg(tabla)
                            .arg(antes - despues)
                            .arg(antes)
                            .arg(respaldo));
        t.commit();
    });
    if (vuelta != Resultado::Hecho) {
        anotarFallo(QStringLiteral("Los registros de %1 no volvieron a la tabla; quedan en %2.").arg(tabla, respaldo));
        return false;
    }

    p.paso = 6;
    if (correr(p, [&] { db.exec(QStringLiteral("DROP TABLE %1").arg(q(respaldo))); }) != Resultado::Hecho) return false;

    p.paso = 7;
    if (correr(p, [&] { crearIndices(db, plant, tabla); }) != Resultado::Hecho) {
        anotarFallo(QStringLiteral("Los índices de la plantilla no se pudieron crear en %1.").arg(tabla));
        return false;
    }
    return true;
}

bool insertarFilasPlantilla(Procedimiento& p, db::Database& db, db::Database& plant, const QString& tabla,
                            const QString& campos, bool catalogo) {
    bool todo = true;
    p.paso = 8;
    std::vector<db::Row> filas;
    std::vector<db::ColumnInfo> columnasFinca;
    if (correr(p, [&] {
            filas = plant.query(QStringLiteral("SELECT * FROM %1").arg(q(tabla))).all();
            columnasFinca = db.columns(tabla);
        }) != Resultado::Hecho)
        return false;
    auto enFinca = [&](const QString& campo) {
        for (const db::ColumnInfo& c : columnasFinca)
            if (c.name.compare(campo, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    // A column that is the table's own number: left out when the template's number is
    // taken by a farm row of another key.
    QString clavePropia;
    int columnasClave = 0;
    for (const db::ColumnInfo& c : columnasFinca)
        if (c.primaryKey) {
            ++columnasClave;
            if (c.type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) clavePropia = c.name;
        }
    if (columnasClave != 1) clavePropia.clear();

    const bool categorias = tabla == QLatin1String("CategoriasActividad");
    const bool rubros = tabla == QLatin1String("ListaRubros");

    for (const db::Row& fila : filas) {
        // Is it there? By the key (a GUID key without braces or letter case), or the match fields.
        p.paso = 9;
        bool esta = false;
        if (correr(p, [&] {
                db::Params valores;
                QString condicion;
                if (!catalogo && esGuid(campos)) {
                    condicion = QStringLiteral("replace(replace(ucase(%1), '{', ''), '}', '') = ?").arg(q(campos));
                    valores.add(sinLlaves(fila.value(campos).toString()));
                } else {
                    condicion = CondicionCamposCatalogo(campos, fila, valores);
                }
                esta = db.firstRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(q(tabla), condicion), valores)
                           .has_value();
            }) != Resultado::Hecho) {
            todo = false;
            if (p.salio()) return false;
            continue;
        }
        if (esta) continue;

        // The fields written: a catalogue's row whole, as the template has it; a levelled
        // table's row without its empty values and, but for its key, its ids and GUIDs, which
        // the farm file gives.
        QStringList nombres, textos;
        db::Params valores;
        for (int i = 0; i < fila.count(); ++i) {
            const QString campo = fila.name(i);
            const QVariant& v = fila.value(i);
            if (!enFinca(campo)) continue;
            if (!catalogo) {
                const bool clave = campo.compare(campos, Qt::CaseInsensitive) == 0;
                if (!v.isValid() || (esGuid(campo) && !clave)) continue;
                // The key itself is written too: a row that took another number would not be
                // found by it at the next upgrade and would come in again every time.
                const bool tomar = categorias || campo.toUpper() == QLatin1String("IDENTIFICACION") ||
                                   clave ||
                                   !campo.startsWith(QLatin1String("ID"), Qt::CaseInsensitive) ||
                                   (rubros && (campo == QLatin1String("IDTipo") || campo == QLatin1String("IDConcepto")));
                if (!tomar) continue;
            }
            nombres << campo;
            textos << (v.isValid() ? textoValor(v) : QStringLiteral("Null"));
            valores.add(v);
        }
        if (rubros && enFinca(QStringLiteral("IDActividad"))) {
            p.paso = 10;
            QVariant actividad = 0;
            if (correr(p, [&] {
                    const QVariant v = db.scalar(
                        QStringLiteral("SELECT IDActividad FROM ListaActividades WHERE Descripcion = ?"),
                        {QStringLiteral("Ganadería")});
                    actividad = v.isValid() ? v : QVariant(0);
                }) != Resultado::Hecho)
                todo = false;
            nombres << QStringLiteral("IDActividad");
            textos << textoValor(actividad);
            valores.add(actividad);
        }
        if (nombres.isEmpty()) continue;

        p.paso = 11;
        const Resultado r = correr(p, [&] {
            auto insertar = [&](const QStringList& n, const db::Params& v) {
                QStringList marcas, citados;
                for (const QString& c : n) {
                    citados << q(c);
                    marcas << QStringLiteral("?");
                }
                db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(q(tabla), citados.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        v);
            };
            try {
                insertar(nombres, valores);
            } catch (const Error& e) {
                const int i = clavePropia.isEmpty() ? -1 : nombres.indexOf(clavePropia);
                if (!catalogo || e.numero() != nerr::DuplicateKey || i < 0) throw;
                // The farm gave the template's number to a row of its own: that row keeps it
                // (others point to it) and the template's row takes a new one.
                QStringList n = nombres;
                db::Params v;
                for (int k = 0; k < n.size(); ++k)
                    if (k != i) v.add(valores.positional().at(k));
                n.removeAt(i);
                insertar(n, v);
            }
        });
        if (r == Resultado::Hecho) {
            RegistrarDiferencia(tabla, QStringLiteral("Registro"), textos.join(QStringLiteral(", ")),
                                QStringLiteral("Insertar"), 1);
        } else {
            todo = false;
            anotarFallo(QStringLiteral("Un registro de la plantilla no se pudo agregar a %1.").arg(tabla));
            if (r == Resultado::Salio) return false;
        }
    }
    return todo;
}

bool copiarTabla(Procedimiento& p, db::Database& db, db::Database& plant, const QString& tabla) {
    qint32 filas = 0;
    QString nombre;
    p.paso = 2;
    const Resultado r = correr(p, [&] {
        nombre = nombreEnPlantilla(plant, tabla);
        if (nombre.isEmpty())
            throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1' en la plantilla.").arg(tabla));
        db::Transaction t = db.transaction();
        // A farm table is replaced only when it holds nothing: its rows are never dropped.
        const QString actual = nombreEnFinca(db, nombre);
        if (!actual.isEmpty() && contarFilas(db, actual) > 0)
            throw Error(kTablaYaExiste,
                        QStringLiteral("La tabla '%1' ya existe en la finca y tiene registros: no se reemplaza.").arg(actual));
        crearDesdePlantilla(db, plant, nombre);

        QStringList columnas, marcas;
        for (const db::ColumnInfo& c : plant.columns(nombre)) {
            columnas << q(c.name);
            marcas << QStringLiteral("?");
        }
        const QString lista = columnas.join(QStringLiteral(", "));
        const QString insertar = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(q(nombre), lista, marcas.join(QStringLiteral(", ")));
        // Two connections: each value goes across bound, as stored.
        qint32 leidas = 0;
        db::Query filasPlantilla = plant.query(QStringLiteral("SELECT %1 FROM %2").arg(lista, q(nombre)));
        while (filasPlantilla.next()) {
            const db::Row fila = filasPlantilla.row();
            db::Params v;
            for (const QVariant& x : fila.values()) v.add(x);
            db.exec(insertar, v);
            ++leidas;
        }
        crearIndices(db, plant, nombre);
        filas = contarFilas(db, nombre);
        if (filas != leidas)
            throw Error(nerr::DuplicateKey,
                        QStringLiteral("La tabla %1 no admitió todos los registros de la plantilla.").arg(nombre));
        t.commit();
    }, {nerr::TableNotFound});
    if (r != Resultado::Hecho) {
        if (!nombre.isEmpty())
            anotarFallo(QStringLiteral("La tabla %1 no se pudo copiar de la plantilla.").arg(nombre));
        return nombre.isEmpty() && r == Resultado::Siguio;  // a table the template lacks passes
    }
    if (db.tableExists(QStringLiteral("ReporteActualizador")))
        RegistrarDiferencia(nombre, QStringLiteral("Tabla"), nombre, QStringLiteral("Agregada"), filas);
    return true;
}

}  // namespace tablas

using namespace tablas;

bool AgregarTabla(const QString& tabla) {
    Procedimiento p(QStringLiteral("AgregarTabla"), kObjeto);
    p.paso = 1;
    return correr(p, [&] {
               db::Database& db = BaseFinca();
               auto plant = plantilla();
               const QString nombre = nombreEnPlantilla(*plant, tabla);
               if (nombre.isEmpty())
                   throw Error(nerr::TableNotFound,
                               QStringLiteral("No se encuentra la tabla '%1' en la plantilla.").arg(tabla));
               db::Transaction t = db.transaction();
               crearDesdePlantilla(db, *plant, nombre);
               t.commit();
           }) == Resultado::Hecho;
}

bool NivelarTablas(const QString& tabla, const QString& campoClave) {
    Procedimiento p(QStringLiteral("NivelarTablas"), kObjeto);
    p.paso = 0;
    std::shared_ptr<db::Database> plant;
    QString tablaFinca, nombre;
    if (correr(p, [&] {
            BaseFinca();
            plant = plantilla();
            nombre = nombreEnPlantilla(*plant, tabla);
            tablaFinca = nombreEnFinca(*g_dbFinca, tabla);
            if (nombre.isEmpty() || tablaFinca.isEmpty())
                throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1'.").arg(tabla));
        }) != Resultado::Hecho) {
        anotarFallo(QStringLiteral("La tabla %1 no se pudo nivelar.").arg(tabla));
        return false;
    }
    db::Database& db = *g_dbFinca;
    if (!reconstruir(p, db, *plant, nombre, tablaFinca)) return false;
    // Template rows are looked for by the key, which must be a column of the template's
    // table (only such names reach the SQL). A template without the key holds no rows to
    // look for, or its rows cannot be told apart: noted in the log, the table stays levelled.
    bool clave = false;
    for (const db::ColumnInfo& c : plant->columns(nombre)) clave |= c.name == campoClave;
    if (!clave) {
        if (contarFilas(*plant, nombre) > 0)
            p.aviso(QStringLiteral("La tabla %1 de la plantilla no tiene el campo clave %2: sus registros no se "
                                   "agregan a la finca.")
                        .arg(nombre, campoClave));
        return true;
    }
    return insertarFilasPlantilla(p, db, *plant, nombre, campoClave, false);
}

void fnCopiarTablas(const QString& tabla) {
    if (tabla.startsWith(QLatin1Char('~'))) return;
    Procedimiento p(QStringLiteral("fnCopiarTablas"), kObjeto);
    p.paso = 1;
    std::shared_ptr<db::Database> plant;
    if (correr(p, [&] {
            BaseFinca();
            plant = plantilla();
        }) != Resultado::Hecho)
        return;
    copiarTabla(p, *g_dbFinca, *plant, tabla);
}

}  // namespace corv::basActualizador

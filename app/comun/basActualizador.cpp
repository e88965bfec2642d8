#include "app/comun/basActualizador.h"

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"

#ifndef CORV_VERSION_REVISION
#error "CORV_VERSION_REVISION comes from the project's version (app/comun/CMakeLists.txt)"
#endif

namespace corv::basActualizador {
namespace {

const QString kObjeto = QStringLiteral("basActualizador");

db::Database& finca() {
    if (!fincaAbierta())
        throw Error(nerr::ObjectNotSet, QStringLiteral("Variable de objeto o bloque With no establecido"));
    return *g_dbFinca;
}

void copiarTabla(const QString& nombre) {
    db::OpenOptions soloLectura;
    soloLectura.key = db::KeyMode::None;
    soloLectura.readOnly = true;
    const auto plantilla = db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), soloLectura);

    const auto def = plantilla->firstRow(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {nombre});
    if (!def) throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1' en la plantilla").arg(nombre));
    const QString tabla = def->value(QStringLiteral("name")).toString();

    QStringList columnas, marcas;
    for (const db::ColumnInfo& c : plantilla->columns(tabla)) {
        columnas << db::Database::quoteIdentifier(c.name);
        marcas << QStringLiteral("?");
    }
    const QString qTabla = db::Database::quoteIdentifier(tabla);

    db::Database& destino = finca();
    db::Transaction t = destino.transaction();
    destino.exec(def->value(QStringLiteral("sql")).toString());
    for (const db::IndexInfo& ix : plantilla->indexes(tabla))
        if (!ix.sql.isEmpty()) destino.exec(ix.sql);
    const QString insertar = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(qTabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    qint64 filas = 0;
    db::Query q = plantilla->query(QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QStringLiteral(", ")), qTabla));
    while (q.next()) {
        const db::Row fila = q.row();
        db::Params p;
        for (const QVariant& v : fila.values()) p.add(v);
        destino.exec(insertar, p);
        ++filas;
    }
    // The upgrade's report, when the farm file has it.
    if (destino.tableExists(QStringLiteral("ReporteActualizador")))
        destino.exec(QStringLiteral("INSERT INTO ReporteActualizador (NombreTabla, TipoElemento, NombreElemento, Accion, "
                                    "NumeroRegistros) VALUES (?, 'Tabla', ?, 'Agregada', ?)"),
                     {tabla, tabla, filas});
    t.commit();
}

}  // namespace

int RevisionPrograma() { return CORV_VERSION_REVISION; }

void RegistrarNumeroVersion() {
    Procedimiento p(QStringLiteral("RegistrarNumeroVersion"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        db::Database& db = finca();
        const QString numero = QString::number(RevisionPrograma());
        db::Transaction t = db.transaction();
        if (db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() "
                                   "WHERE Nombre = 'ConstruccionBase'"),
                    {numero}) == 0)
            db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('ConstruccionBase', ?)"),
                    {numero});
        t.commit();
    });
}

void fnCopiarTablas(const QString& tabla) {
    if (tabla.startsWith(QLatin1Char('~'))) return;
    Procedimiento p(QStringLiteral("fnCopiarTablas"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { copiarTabla(tabla); }, {nerr::TableNotFound});
}

}  // namespace corv::basActualizador

// What several cell checks share: a catalogue entry typed into a column, found by its text
// or made on the user's word, and a treatment typed into a column.
#include "comun/Globales.h"
#include "comun/basDatos_catalogos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;

bool frmDatos::EntradaCatalogo(int col, corv::SqlFijo tabla, corv::SqlFijo campoId, corv::SqlFijo campoTexto,
                               std::optional<int> parte) {
    corv::grid::GridColumn& c = grdDatos.column(col);
    const QString texto = nuevoTexto();
    textoAtendido_ = true;
    // An emptied cell names no entry: nothing is asked or made.
    if (texto.trimmed().isEmpty()) {
        c.setValue(QVariant());
        return true;
    }
    corv::db::Database& db = corv::BaseFinca();
    // An entry the catalogue holds already (letter case aside; a finding of the column's
    // part) is taken as it is: no second row of the same text.
    corv::db::Params valores{texto};
    QString sql = QStringLiteral("SELECT ") + campoId.texto() + QStringLiteral(" AS Id, ") + campoTexto.texto() +
                  QStringLiteral(" AS Texto FROM ") + tabla.texto() + QStringLiteral(" WHERE ") + campoTexto.texto() +
                  QStringLiteral(" = ? COLLATE NOCASE_ES");
    if (parte) {
        sql += QStringLiteral(" AND Parte = ?");
        valores.add(*parte);
    }
    sql += QStringLiteral(" ORDER BY ") + campoId.texto() + QStringLiteral(" LIMIT 1");
    if (const auto f = db.firstRow(sql, valores)) {
        const QVariant id = f->value(QStringLiteral("Id"));
        if (c.valueList().find(id) < 0) c.addItem(id, f->value(QStringLiteral("Texto")).toString());
        c.setValue(id);
        return true;
    }
    if (!preguntar(QStringLiteral("El registro no existe. Desea crearlo?."))) {
        corv::g_bCancelarGrilla = true;
        return false;
    }
    // Written at once: the new entry stays whatever becomes of the row.
    if (parte)
        db.exec(QStringLiteral("INSERT INTO ") + tabla.texto() + QStringLiteral(" (") + campoTexto.texto() +
                    QStringLiteral(", Parte) VALUES (?, ?)"),
                {texto, *parte});
    else
        db.exec(QStringLiteral("INSERT INTO ") + tabla.texto() + QStringLiteral(" (") + campoTexto.texto() +
                    QStringLiteral(") VALUES (?)"),
                {texto});
    const qint64 id = db.lastInsertId();
    c.addItem(id, texto);
    c.setValue(id);
    return true;
}

void frmDatos::TratamientoEscrito(int col) {
    corv::grid::GridColumn& c = grdDatos.column(col);
    const QString texto = nuevoTexto();
    textoAtendido_ = true;
    if (texto.trimmed().isEmpty()) {
        c.setValue(QVariant());
        return;
    }
    // A treatment of that description is the one meant; only a new one asks its kind.
    if (const auto f = corv::BaseFinca().firstRow(
            QStringLiteral("SELECT IDPreventiva, DescripcionTratamiento FROM ListaPreventiva "
                           "WHERE DescripcionTratamiento = ? COLLATE NOCASE_ES ORDER BY IDPreventiva LIMIT 1"),
            {texto})) {
        const QVariant id = f->value(QStringLiteral("IDPreventiva"));
        if (c.valueList().find(id) < 0) c.addItem(id, f->value(QStringLiteral("DescripcionTratamiento")).toString());
        c.setValue(id);
        return;
    }
    corv::basDatos::CrearEventoInsumoGrillaCnFinca(grdDatos, texto, col, true);
}

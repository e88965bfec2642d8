// The drop-down lists of the data-entry grid's columns that come from the farm file: the
// females that may take part in the kind's event at a date, every female, the bulls and
// straws usable at a date, and the rows of a catalogue; and the two fixed lists.
//
// Each list is read in one statement: names and orders are program text (SqlFijo), the
// date and the finding's part travel bound, and the value and the text are read by name.
#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_p.h"
#include "platform/core/conv.h"

using corv::SqlFijo;
using corv::datos::kObjeto;

namespace {

// The item's two columns under fixed names, whatever the caller's fields.
QString seleccion(SqlFijo valor, SqlFijo texto, SqlFijo tabla) {
    return QStringLiteral("SELECT ") + valor.texto() + QStringLiteral(" AS Valor, ") + texto.texto() +
           QStringLiteral(" AS Texto FROM ") + tabla.texto();
}

// A value read from the farm as the item's text: NULL is the empty text.
QString textoDe(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return corv::conv::numberToText(v.toDouble());
    return v.toString();
}

// Empties the column's list and presents it translated, sorted by text.
void preparar(corv::grid::GridColumn& c) {
    c.clearItems();
    c.setTranslate(true);
    c.setPresentation(corv::grid::Presentation::SortedComboBox);
}

// Adds one item per row of the statement, each step through the controller.
void llenar(corv::Procedimiento& p, corv::grid::GridColumn& c, const QString& sql, const corv::db::Params& valores) {
    std::optional<corv::db::Query> q;
    if (!p.ejecutar([&] { q = corv::BaseFinca().query(sql, valores); })) return;
    if (!q) return;
    for (;;) {
        bool hay = false;
        if (!p.ejecutar([&] { hay = q->next(); })) return;
        if (!hay) return;
        if (!p.ejecutar([&] { c.addItem(q->value(QStringLiteral("Valor")), textoDe(q->value(QStringLiteral("Texto")))); }))
            return;
    }
}

}  // namespace

void frmDatos::CargarComboIDhembra(int indice, SqlFijo campoValor, SqlFijo campoTexto, SqlFijo campo,
                                   const QDate& fecha) {
    corv::Procedimiento p(QStringLiteral("CargarComboIDhembra"), kObjeto);
    p.paso = 1;
    corv::grid::GridColumn* c = nullptr;
    if (!p.ejecutar([&] {
            c = &grdDatos.column(indice);
            preparar(*c);
        }) ||
        !c)
        return;
    const QString clave = ClaveActual();
    const QVariant d = fecha.isValid() ? corv::conv::dateToDb(fecha) : QVariant();
    QString condicion;
    corv::db::Params valores;
    if (clave == QLatin1String("Ordeno")) {
        // A first milking needs a real calving (numbered above 0) dated by the row's date.
        condicion = QStringLiteral("Presente <> 0 AND Sexo <> 0 AND Fechadesalida IS NULL AND EXISTS "
                                   "(SELECT 1 FROM Partos WHERE Partos.IDAnimal = Animales.IDAnimal "
                                   "AND date(Partos.Fecha) <= date(?) AND Partos.IDParto > 0)");
        valores.add(d);
    } else if (clave == QLatin1String("Leche") || clave == QLatin1String("Secado")) {
        // A cow with a dated calving of any date, born by the row's date.
        condicion = QStringLiteral("Presente <> 0 AND Sexo <> 0 AND date(Nacimiento) <= date(?) AND EXISTS "
                                   "(SELECT 1 FROM Partos WHERE Partos.IDAnimal = Animales.IDAnimal "
                                   "AND Partos.Fecha IS NOT NULL)");
        valores.add(d);
    } else {
        condicion = QStringLiteral("Presente <> 0 AND Sexo <> 0 AND Fechadesalida IS NULL");
    }
    p.paso = 2;
    llenar(p, *c,
           seleccion(campoValor, campoTexto, "Animales") + QStringLiteral(" WHERE ") + condicion +
               QStringLiteral(" ORDER BY ") + campo.texto(),
           valores);
}

void frmDatos::CargarComboIDhembraConNoPresentes(int indice, SqlFijo campoValor, SqlFijo campoTexto, SqlFijo campo,
                                                 const QDate&) {
    corv::Procedimiento p(QStringLiteral("CargarComboIDhembraConNoPresentes"), kObjeto);
    p.paso = 1;
    corv::grid::GridColumn* c = nullptr;
    if (!p.ejecutar([&] {
            c = &grdDatos.column(indice);
            preparar(*c);
        }) ||
        !c)
        return;
    p.paso = 2;
    // Every female ever recorded: present, gone or dead.
    llenar(p, *c,
           seleccion(campoValor, campoTexto, "Animales") + QStringLiteral(" WHERE Sexo <> 0 ORDER BY ") +
               campo.texto(),
           {});
}

void frmDatos::CargarComboIDtoro(int indice, SqlFijo campoValor, SqlFijo campoTexto, SqlFijo campo,
                                 const QDate& fecha) {
    corv::Procedimiento p(QStringLiteral("CargarComboIDtoro"), kObjeto);
    p.paso = 1;
    corv::grid::GridColumn* c = nullptr;
    if (!p.ejecutar([&] {
            c = &grdDatos.column(indice);
            preparar(*c);
        }) ||
        !c)
        return;
    // A heat that was not served has its own choice.
    if (ClaveActual() == QLatin1String("Calores") &&
        !p.ejecutar([&] { c->addItem(0, QStringLiteral("(Calor no servido)")); }))
        return;
    p.paso = 2;
    // The breeding males on the farm born by the date, and every straw whatever its dates.
    llenar(p, *c,
           seleccion(campoValor, campoTexto, "Animales") +
               QStringLiteral(" WHERE Sexo = 0 AND ((Rep <> 0 AND Presente <> 0 AND date(Nacimiento) <= date(?)) "
                              "OR EsPajilla <> 0) ORDER BY ") +
               campo.texto(),
           {fecha.isValid() ? corv::conv::dateToDb(fecha) : QVariant()});
}

void frmDatos::CargarComboGeneral(SqlFijo tabla, int indice, SqlFijo campoValor, SqlFijo campoTexto, SqlFijo campo,
                                  const QDate&) {
    corv::Procedimiento p(QStringLiteral("CargarComboGeneral"), kObjeto);
    p.paso = 1;
    corv::grid::GridColumn* c = nullptr;
    if (!p.ejecutar([&] {
            c = &grdDatos.column(indice);
            preparar(*c);
        }) ||
        !c)
        return;
    const QString nombre = tabla.texto();
    QString sql = seleccion(campoValor, campoTexto, tabla);
    corv::db::Params valores;
    if (nombre == QLatin1String("ListaHallazgos")) {
        // The ovaries share part 0; the uterus is 1, the secretion 2.
        sql += QStringLiteral(" WHERE Parte = ? ORDER BY ") + campo.texto();
        valores.add(indice == 4 || indice == 5 ? 0 : indice - 5);
    } else if (nombre == QLatin1String("Animales")) {
        sql += QStringLiteral(" WHERE Fechadesalida IS NULL AND IFNULL(EsPajilla, 0) = 0");
        // A calf already weaned is not offered for weaning.
        if (ClaveActual() == QLatin1String("Destetes")) sql += QStringLiteral(" AND FechaDestete IS NULL");
        sql += QStringLiteral(" ORDER BY ") + campo.texto();
    } else if (nombre == QLatin1String("Persona")) {
        // The technicians, always by name.
        sql += QStringLiteral(" WHERE TipoPersona = ? ORDER BY Nombre");
        valores.add(QStringLiteral("Técnico"));
    } else {
        sql += QStringLiteral(" ORDER BY ") + campo.texto();
    }
    p.paso = 2;
    llenar(p, *c, sql, valores);
}

void frmDatos::CargarComboFijo(const QString& lista, int indice) {
    corv::Procedimiento p(QStringLiteral("CargarComboFijo"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        corv::grid::GridColumn& c = grdDatos.column(indice);
        c.setTranslate(true);
        c.setPresentation(corv::grid::Presentation::SortedComboBox);
        if (lista == QLatin1String("Sexo")) {
            c.addItem(0, QStringLiteral("Macho"));
            c.addItem(-1, QStringLiteral("Hembra"));
            c.setAutoDropDown(true);
        } else if (lista == QLatin1String("EstimarPor")) {
            c.addItem(0, QStringLiteral("Servicio"));
            c.addItem(-1, QStringLiteral("Palpación"));
        }
    });
}

#pragma once
// What the data-entry grid's layouts share: the steps of a layout through the error
// controller, and one column's settings as a row of a table.
#include <QString>

#include <QDate>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_catalogos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"

namespace corv::datos {

inline const QString kObjeto = QStringLiteral("frmDatos");

// The steps of a layout. Each hands its failure to the controller with the layout's name
// and the step: retry repeats it, ignore goes on, abort leaves (every later step is passed
// over). The layouts whose table an older farm may lack pass that failure over silently.
class Pasos {
public:
    explicit Pasos(const QString& nombre, bool omitirTablaFaltante = false)
        : p_(nombre, kObjeto), omitir_(omitirTablaFaltante) {}
    template <class F>
    bool operator()(qint16 paso, F&& f) {
        if (p_.salio()) return false;
        p_.paso = paso;
        return omitir_ ? p_.ejecutar(f, {nerr::TableNotFound}) : p_.ejecutar(f);
    }
    bool salio() const { return p_.salio(); }

private:
    Procedimiento p_;
    bool omitir_;
};

// Settings of one column, in the words of the layouts.
enum Ajuste : unsigned {
    kVisible = 0,
    kOculta = 1u << 0,
    kTituloCentrado = 1u << 1,
    kIzquierda = 1u << 2,
    kCentrada = 1u << 3,
    kBloqueada = 1u << 4,
    kDerecha = 1u << 5,
};

struct Columna {
    int posicion;
    const char* titulo;  // nullptr: the field name
    int ancho;           // twips; -1: the grid's default
    unsigned ajustes;
    const char* formato = nullptr;
    int maximo = 0;  // most characters; 0: no limit
};

inline constexpr const char* kFormatoFecha = "dd-MMM-yyyy";

// Applies the row's settings to its column: number format, width, header, header
// centred, cell alignment, most characters, visibility and lock, in that order.
inline void Ajustar(grid::DataGrid& g, const Columna& c) {
    grid::GridColumn& col = g.column(c.posicion);
    if (c.formato) col.setNumberFormat(QString::fromUtf8(c.formato));
    if (c.ancho >= 0) col.setWidth(c.ancho);
    if (c.titulo) col.setCaption(QString::fromUtf8(c.titulo));
    if (c.ajustes & kTituloCentrado) col.setHeadingAlignment(grid::Align::Center);
    if (c.ajustes & kIzquierda) col.setAlignment(grid::Align::Left);
    if (c.ajustes & kCentrada) col.setAlignment(grid::Align::Center);
    if (c.ajustes & kDerecha) col.setAlignment(grid::Align::Right);
    if (c.maximo > 0) col.setMaxLength(c.maximo);
    if (c.ajustes & kOculta) col.setVisible(false);
    if (c.ajustes & kBloqueada) col.setLocked(true);
}

// ---- Reading cells as the checks read them ------------------------------------------------

// NULL, or a text of blanks only.
inline bool vacio(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

// A date held by the cell (stored ISO text or a date) or a date typed in any form that the
// program reads; nothing for anything else.
inline std::optional<QDate> comoFecha(const QVariant& v) {
    if (vacio(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    if (const auto iso = conv::fromIso(t)) return iso;
    return conv::parseDate(t);
}

// A number held by the cell, or a numeric text read once as the grid stores it ("60,5" is
// 605: the comma groups thousands); nothing for anything else.
inline std::optional<double> comoNumero(const QVariant& v) {
    if (vacio(v)) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return v.toDouble();
    default: return conv::parseNumber(v.toString().trimmed());
    }
}

inline QVariant diaDb(const QDate& d) { return conv::dateToDb(d); }

// The three kinds of boxes of the grid's checks: information, plain, question.
inline void informar(const QString& texto, const QString& titulo = {}) {
    ui::msgBox(texto, ui::vbInformation, titulo);
}
inline void avisar(const QString& texto, const QString& titulo = {}) { ui::msgBox(texto, ui::vbOKOnly, titulo); }
inline bool preguntar(const QString& texto, const QString& titulo = {}) {
    return ui::msgBox(texto, ui::vbYesNo, titulo) == ui::vbYes;
}

// The computed (unbound) cells of a kind, for the row the cursor stands on.
void Calcular(const QString& clave, const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularPartos(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularLeche(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularSecado(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularPeso(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularDestetes(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularMastitis(const grid::GridCursor& fila, int col, QVariant& valor);

}  // namespace corv::datos

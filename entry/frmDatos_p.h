#pragma once
// What the data-entry grid's layouts share: the steps of a layout through the error
// controller, and one column's settings as a row of a table.
#include <QString>

#include "comun/ControlErrores.h"
#include "platform/core/error.h"
#include "platform/grid/datagrid.h"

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
    if (c.maximo > 0) col.setMaxLength(c.maximo);
    if (c.ajustes & kOculta) col.setVisible(false);
    if (c.ajustes & kBloqueada) col.setLocked(true);
}

// The computed (unbound) cells of a kind, for the row the cursor stands on.
void Calcular(const QString& clave, const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularPartos(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularLeche(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularSecado(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularPeso(const grid::GridCursor& fila, int col, QVariant& valor);
void CalcularDestetes(const grid::GridCursor& fila, int col, QVariant& valor);

}  // namespace corv::datos

#pragma once
// Catalogue lists and treatment creation of basDatos: a text typed into a drop-down that
// its catalogue lacks becomes a new row on the spot, and the new entry is put into the
// drop-down, selected. Treatments live in one catalogue (ListaPreventiva) whether they
// are events or supplies; a supply-kind treatment also has a supply item (ListaElementos)
// of the same description, so creating a treatment asks which kind it is.
//
// Table and column names are program text (SqlFijo); typed texts are always bound, so
// any text, apostrophes included, is stored as typed.
#include <QString>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

class QComboBox;

namespace corv::grid {
class DataGrid;
}

namespace corv {

// Set by the grids' validators (and by Cancel in the treatment question) when the pending
// update must be rejected; the grids' before-update handlers cancel it and reset this.
inline bool g_bCancelarGrilla = false;

}  // namespace corv

namespace corv::basDatos {

// The treatment question: Yes an event, No a supply, Cancel abandons.
inline const QString kPreguntaTipoTratamiento = QStringLiteral(
    "Si desea crear un evento, oprima SI.\nSi desea crear un insumo, oprima NO.\nCancelar para Salir.");
inline const QString kTituloTipoTratamiento = QStringLiteral("Tipo de tratamiento");

// Appends to the combo (not cleared first) one item per row of "tabla WHERE 1=1 condicion
// ORDER BY orden": its text column shown, its id column as ItemData. The condition is
// program text that starts with "and", or empty; its values are bound.
void CargarComboGeneral(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, SqlFijo orden, SqlFijo condicion,
                        QComboBox* combo, const db::Params& valores = {});

// Appends the table's last row (by `orden`, or the table's natural order when empty) to the
// value list of the grid column: stored value campoValor, shown text campoTexto. Returns
// the stored value as a 16-bit number.
qint16 AdicionaDatosCombo(SqlFijo tabla, int columna, SqlFijo campoValor, SqlFijo campoTexto,
                          grid::DataGrid& grilla, SqlFijo orden);
qint16 AdicionaDatosComboCnFinca(SqlFijo tabla, int columna, SqlFijo campoValor, SqlFijo campoTexto,
                                 grid::DataGrid& grilla, SqlFijo orden);

// Asks "¿Está seguro que desea crear <texto1> <texto2>?"; on Yes saves the cell's text in
// catalogue `lista` (CListaGenerica), adds the entry to the column's value list and puts
// its id into the cell.
void CrearListaNueva(qint32 lista, const QString& texto1, const QString& texto2, grid::DataGrid& grilla, int columna,
                     SqlFijo tabla, SqlFijo campoId);

// Adds one ListaPreventiva row with this description (no check for an existing one), then
// repaints the screen (no other pending event runs: the callers are inside grid events).
void InsertarPreventiva(const QString& descripcion);
void InsertarPreventivaCnFinca(const QString& descripcion);

// A treatment typed into a grid cell (the data-entry grid's health rows): asks its kind,
// adds the treatment (and, for a supply, the supply item), appends it to the column's
// value list and puts its id into the cell. Cancel sets g_bCancelarGrilla.
void CrearEventoInsumoGrilla(grid::DataGrid& grilla, int columna);
// The same for the supplies screens, with the typed text given. With
// `columnaTratamientos` the cell gets the treatment; otherwise it gets the supply item,
// which is then created whichever kind is answered.
void CrearEventoInsumoGrillaCnFinca(grid::DataGrid& grilla, const QString& descripcion, int columna,
                                    bool columnaTratamientos);

// A treatment typed into a combo: asks its kind, adds it, refills the combo with every
// row of the table ordered by its text and selects it. Returns the answer (6, 7 or 2),
// or 0 for an empty text, which asks nothing.
int CrearPreventiva(const QString& descripcion, QComboBox* combo, SqlFijo tabla, SqlFijo campoId,
                    SqlFijo campoTexto);

}  // namespace corv::basDatos

#pragma once
// Combo, list and grid helpers of basFunciones: the fillers that load a control from a
// catalogue of the open farm file, the selectors and readers of combo and list items, the
// month names, and two presentation helpers.
//
// Controls: a combo box is a QComboBox, a list box a QListWidget, a list view a
// QListWidget or a QTreeWidget (first column); each item keeps its ItemData (the row's id)
// in kRolItemData and, in a list view, its key in kRolClave. A grid column is a column of
// the project's data grid (its value list).
//
// The statements are made only of program text (SqlFijo: table or join, columns or
// expressions, order, condition with "?"); the condition's values are bound, in the order
// of their "?" in the statement. Callers pass "1" as the condition to take every row.
#include <QString>
#include <Qt>

#include "comun/Globales.h"
#include "comun/SqlFijo.h"
#include "platform/db/database.h"

class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

namespace corv::grid {
class DataGrid;
}

namespace corv::basFunciones {

inline constexpr int kRolItemData = Qt::UserRole;     // combo and list box: the row's id
inline constexpr int kRolClave = Qt::UserRole + 1;    // list view: the item's key

using corv::BaseFinca;

// ---- Fillers --------------------------------------------------------------------------

// Clears the control, adds an empty item with ItemData 0 when asked, then one item per
// distinct (id, text) row of "SELECT DISTINCT id, text FROM tabla WHERE condicion ORDER BY
// orden": a NULL text shows as the empty text.
void CargarComboGral(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                     bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});
void CargarComboGral(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                     bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});
// The same (the system read it through its other connection; here both are one).
void CargarComboGralDBFinca(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId,
                            SqlFijo orden, bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});
void CargarComboGralDBFinca(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId,
                            SqlFijo orden, bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});
// The same, the text column holding month numbers: each item shows DevolverMes of it.
void CargarComboGralMeses(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                          bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});
void CargarComboGralMeses(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId,
                          SqlFijo orden, bool blancoPrimero, SqlFijo condicion, const db::Params& valores = {});

// A list view: every item bold, keyed by its row's id (the blank item has no key); with
// `vinetas` each text is followed by two blanks and four bullets. An empty condition
// takes every row.
void CargarListViewGral(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                        bool blancoPrimero, SqlFijo condicion, bool vinetas, const db::Params& valores = {});
void CargarListViewGral(QTreeWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                        bool blancoPrimero, SqlFijo condicion, bool vinetas, const db::Params& valores = {});

// The value list of a grid column: width in twips, translated, presented with `estilo`
// (2 and 3: drop-down lists), an optional first item, then (value, text) of every row of
// "tabla WHERE condicion [ORDER BY orden]".
void CargarComboGrilla(grid::DataGrid& grilla, int columna, SqlFijo tabla, SqlFijo campoValor, SqlFijo campoTexto,
                       qint16 ancho, SqlFijo condicion, SqlFijo orden, const QString& textoPrimero,
                       qint16 valorPrimero, qint32 estilo, const db::Params& valores = {});
// The twelve months (1 "Enero" .. 12 "Diciembre") after the optional first item; reads no table.
void CargarComboGrillaMeses(grid::DataGrid& grilla, int columna, const QString& textoPrimero, qint16 valorPrimero,
                            qint32 estilo);

// A text typed into a combo that lists a catalogue: selects it when the table has it
// (without regard to case); otherwise offers to add it, reloads the combo and selects it.
void BuscarRegCombo(QComboBox* combo, const QString& texto, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId);

// ---- Selectors and readers --------------------------------------------------------------

// The selected item's index as the system knew it (ListIndex): -1 when none is selected,
// and also when an editable combo shows a typed text other than its current item's.
int ListIndex(const QComboBox* combo);

// Selects the first item whose text equals `texto` without regard to case; none: no selection.
void fncSelLista(QComboBox* combo, const QString& texto);
// Selects the first item whose ItemData equals the id; none: no selection.
void fncSelListaById(QComboBox* combo, double id);
// Marks selected the first item whose ItemData equals the id; other marks stay.
void fncSelListBoxById(QListWidget* lista, double id);
// Clears the selected mark of every item but the one at `indice` (whose mark stays).
void fnSeleccionaUnSoloItemEnList(QListWidget* lista, qint16 indice);
// Removes every item whose text, trimmed, equals `texto` trimmed, without regard to case.
void fncRemoveLista(QComboBox* combo, const QString& texto);
// The ItemData of the selected item; 0 when none is selected.
double fncGetItemData(QComboBox* combo);
double fncGetItemDataList(QListWidget* lista);
// -1 for the empty text and for a number not greater than 0, the number when it is
// greater than 0, and 0 for a text that is not a number.
double fncGetNumberGTZ(const QString& texto);

// The month's name for 1 to 12 exactly; the empty text for anything else.
QString DevolverMes(double mes);

// ---- Presentation -----------------------------------------------------------------------

// Widens a combo's drop-down list to its widest item (plus 20 pixels, at most the screen's
// width less 20). False for anything but a combo with items.
bool AjustarAnchoListaCombo(QWidget* control);
// Tablet mode (g_iTipoDispositivo 2): 12-point fonts and 320-twip rows; else nothing.
void ModificarDisenoGrid(grid::DataGrid& grilla);

}  // namespace corv::basFunciones

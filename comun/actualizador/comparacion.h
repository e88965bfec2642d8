#pragma once
// The upgrade's report and the work on tables: the comparison of every template table
// with the farm file's, the levelling that rebuilds a farm table to the template's form
// keeping every row, the copy of a table the farm file lacks, and the creation of a table
// from the template's definition.
//
// Every statement runs on g_dbFinca; the template is read through g_dbPlantilla (opened
// read-only from the program folder for the call when no upgrade holds it). Names of
// tables and columns come only from the two files' own schemas or from the fixed lists
// below, quoted; every value is bound. A table rebuilt here comes out with every index
// the template gives it (CREATE INDEX IF NOT EXISTS), so the index step finds them made.
//
// The steps return false when any statement did not complete (the user chose to go on or
// to leave at the error box, or a row was refused); UltimoFalloComparacion() says why.
// No step drops a row silently: a copy that cannot carry every row fails, and the rows
// stay in the "_bkp" copy of the table.
#include <QString>
#include <QStringList>
#include <vector>

#include "comun/basActualizador.h"  // fnCopiarTablas
#include "platform/db/database.h"

namespace corv::basActualizador {

// ---- Report ------------------------------------------------------------------------------

// Empties ReporteActualizador and EliminadosActualizador, creating them when missing.
bool BorrarReporteAnterior();
// Appends one row to ReporteActualizador; the element name is cut to 100 characters.
// A failure goes to the error controller and the caller goes on.
void RegistrarDiferencia(const QString& nombreTabla, const QString& tipoElemento, const QString& nombreElemento,
                         const QString& accion, qint32 numeroRegistros);

// ---- Built-in table lists ------------------------------------------------------------------

struct TablaLista {
    QString tabla;
    QString campos;  // key field, or match fields joined by "," without blanks
};
// 91 rows (four of them empty) and 31 rows, in their fixed order.
const std::vector<TablaLista>& TablasNivelar();
const std::vector<TablaLista>& TablasCatalogo();
// The 1-based row of the name (compared exactly, letter case counting); 0 when absent.
int PosicionTablaNivelar(const QString& nombre);
int PosicionTablaCatalogo(const QString& nombre);

// The catalogue look-up's condition over the match fields ("1 and f1 IS ? and ..."), with
// the template row's values appended to `valores` in the same order.
QString CondicionCamposCatalogo(const QString& camposCoincidencia, const db::Row& filaPlantilla,
                                db::Params& valores);

// ---- Steps -------------------------------------------------------------------------------

// Brings every template table's farm counterpart to the template's form: a missing table
// is copied with its rows; a levelled table is rebuilt and gets the template rows it lacks
// by its key; a catalogue gets the template rows it lacks by its match fields, keeping its
// own; any other table whose fields differ is rebuilt keeping its rows.
bool CompararTablas();

// Rebuilds the farm table to the template's definition keeping every row (columns both
// share keep their values; new ones take their default), then adds the template rows
// whose key the farm table lacks.
bool NivelarTablas(const QString& tabla, const QString& campoClave);

// Creates the table (as the template spells it) from the template's definition, empty and
// without indexes; a farm table of that name is dropped first, so a caller that wants its
// rows must have set them aside.
bool AgregarTabla(const QString& tabla);

// fnCopiarTablas (comun/basActualizador.h) is defined with these steps: the template's
// table with its rows and indexes, for a table the farm file lacks (or holds empty).

// Why the last step of this file that returned false stopped, or empty.
QString UltimoFalloComparacion();

}  // namespace corv::basActualizador

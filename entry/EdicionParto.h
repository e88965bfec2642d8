#pragma once
// The card's editing grid over the events of one calving: which rows of which table each
// kind shows, how its columns are laid out and listed, and the straw issues that follow a
// service. Headless: the card binds and shows grdEditar, the rules live here.
#include <QDate>
#include <QString>

#include "comun/SqlFijo.h"
#include "entry/PanelParto.h"
#include "platform/db/database.h"

namespace corv::grid {
class DataGrid;
}

namespace corv::partos {

// One kind of the grid: "Servicios", "Palpaciones", "Abortos", "Peso", "Condicion",
// "Leche" or "Secado" (compared exactly).
struct ClaseEdicion {
    const char* opcion;
    SqlFijo tabla;
    SqlFijo seleccion;  // SELECT … FROM table WHERE IDAnimal = ?
    int colFecha;       // the date compared with the registration date
    int colGuid;
    qint32 codigo;      // the table's sync code in the deletion log
};
const ClaseEdicion* BuscarClase(const QString& opcion);

// The statement of a kind for the calving window, its values appended to `p`
// (the female first). Services strictly before an undated calving's next calving,
// palpations up to it; milk from the day before the calving to the next calving.
QString ConsultaEdicion(const ClaseEdicion& clase, const VentanaParto& v, qint32 madre, db::Params& p);

// Lays out the grid's columns for the kind and fills its lists.
void AlistarColumnas(grid::DataGrid& g, db::Database& db, const ClaseEdicion& clase);

// The lists of the grid's code columns.
void CargarComboFijo(grid::DataGrid& g, const QString& campo, int columna);
void CargarComboToros(grid::DataGrid& g, db::Database& db, int columna, SqlFijo campoValor, SqlFijo campoTexto,
                      SqlFijo orden);
void CargarComboGeneral(grid::DataGrid& g, db::Database& db, SqlFijo tabla, int columna, SqlFijo campoValor,
                        SqlFijo campoTexto, SqlFijo orden);

// Days in milk of a recording: from the calving day (day 1) to the recording.
int DiasLactancia(const QDate& parto, const QDate& fecha);

// Rewrites the days in milk of every milk row of the grid that differs; an undated
// calving keeps the stored days. The current row returns to the first.
void RecalcularDiasLactancia(grid::DataGrid& g, const QDate& parto);

// Removes one straw issue of the bull on the date (the first found) with its deletion-log
// row, in one transaction. Nothing for the zero date, no date or no issue.
void EliminarSalidaSemen(db::Database& db, qint32 toro, const QDate& fecha);

// The straw issue of a service follows it: the issue of the stored (bull, date) with the
// highest IDSalida moves to the written (bull, date), stamped. Returns the rows moved.
int MoverSalidaSemen(db::Database& db, qint32 toroAnterior, const QDate& fechaAnterior, qint32 toro,
                     const QDate& fecha);

// Deletes calving n of the female in one transaction: every calf of every row of the
// calving with its whole history, her heats and services, palpations, milk recordings and
// drying off on or after the calving's stored date (none when it has no date), and the
// calving's rows, each with its deletion-log rows. False, with nothing deleted, when a
// step did not finish.
bool BorrarParto(const std::shared_ptr<db::Database>& db, qint32 madre, int numeroParto);

}  // namespace corv::partos

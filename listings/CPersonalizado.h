#pragma once
// The listing engine object: the totals work table and the column calculator that turns a
// freshly built listing table (every column text, "Calculado" in the cells to compute)
// into its display form.
#include <QDate>
#include <QString>

namespace corv {

class CPersonalizado {
public:
    // Drops Totales and creates it again, empty, with the columns of `campos` (empty: every
    // column) of the table or view `nombre`, same names and order, each typed after its
    // source column. Only an existing table or view and its own columns are accepted.
    void GeneraTablaTotales(const QString& nombre, const QString& campos);

    // Rewrites every row of Personalizado: missing values become "-", "Calculado" cells
    // are computed by their column's name, stored values take their display form. The
    // first column (the row key) is never changed.
    void Calcular();

    // Appends to Totales the seven summaries of every column of `campos` (empty: every
    // column) of Personalizado: count, sum, average, maximum, minimum, median, distinct
    // values. Nothing when Personalizado has no row.
    void LlenarTotales(const QString& campos);
    // The DAO type code of a listing column by its exact caption; 10 (text) when unknown.
    static qint16 TipoCampo(const QString& nombre);

    // The CREATE TABLE type (with its trailing blank) of a column declared `declarado`.
    static QString TipoColumna(const QString& declarado);
    // The display form of a stored cell by its column's name; the text itself when the
    // column has none.
    static QString ConvertirValor(const QString& columna, const QString& texto);

    // ---- Selection of the filter wizard ----------------------------------------------
    // Drops Filtro and creates it empty (Subsistema, Item, Tipo, Valor).
    void BorrarFiltro();
    // Rebuilds Incluidos (IDAnimal, Confirmado) with every animal of Personalizado, then,
    // when bVerFiltro is on, keeps only the animals that meet the criteria of Filtro at the
    // projection date of FechasListados (the others when bInvertirSeleccion is on).
    void GenerarSeleccionados();
    // Keeps in Personalizado only the rows whose Animal is in Incluidos; a failure leaves
    // the full table in place.
    void FiltrarPersonalizado();
    // Whether this version evaluates the criterion (Subsistema, Item).
    static bool CriterioEvaluado(const QString& subsistema, const QString& item);
    // The animals a custom report's cell counted (its saved filter and column's start, or
    // its category), shown as the custom listing. The saved selections and that listing
    // come with the custom listings; until then these say the option is not available.
    void GenerarListadoReporte(qint32 idFiltroPersonalizado, const QDate& fecha);
    void GenerarListadoReporteCategorico(qint32 idFiltroPersonalizado, const QString& categoria);
    // ---- end of the selection --------------------------------------------------------
};

// The wizard's "Invertir Selección": the selection keeps the animals that fail the criteria.
inline bool bInvertirSeleccion = false;

// The one engine object of the program, created on first use.
CPersonalizado& personalizado();

}  // namespace corv

#pragma once
// The listing engine object: the family of work tables of every listing and custom report
// (Personalizado, PersonalizadoTmp, Personalizado2, PersonalizadoFiltradoTmp,
// CategoriasPersonalizado), the filter table Filtro and the selection Incluidos, the
// saved selections of the custom reports, their aggregate queries, the totals, the column
// calculator and the per-animal facts the filter criteria ask.
//
// Every table and column name that reaches a statement comes from a fixed list or from the
// farm's own schema, quoted; every value is bound. A custom field's expression travels with
// the data: it is checked alone as a read-only expression before it is used.
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

namespace corv {

namespace basListados {
struct FechasDelListado;
}

class CPersonalizado {
public:
    // ---- Work tables ------------------------------------------------------------------
    // Drops Personalizado, then PersonalizadoTmp; a missing table is no failure.
    void EliminarTablasPersonalizado();
    // Clears IDFiltro, IDVariable and IDOperacion of every row of the custom reports' grid.
    void IniciarInformePorTiempoPersonalizado();
    void EliminarTablaPersonalizado();
    void EliminarTablaPersonalizadoTemporal();
    // Enters every animal of Personalizado once in each group of the list (today's date),
    // unless it already has a row in that group. Nothing without rows, without an Animal
    // first column, or when the first group is below 1.
    void EnviarAnimalesAGrupo(const QList<qint32>& grupos);
    // Rebuilds CategoriasPersonalizado with the distinct values of the custom field's column
    // (identifier 1 is taken as 2, also in the caller's variable) and returns its values;
    // false when no custom field has the identifier.
    bool ObtenerCategoriasPersonalizado(qint32& idCampoPersonalizado, QVariantList* categorias = nullptr);
    // The values of CategoriasPersonalizado, in table order.
    QVariantList ObtenerCategoriasPersonalizadoTabla();
    // Distinct non-null values of the custom field's column in Personalizado; 0 when none.
    qint32 ObtenerCantidadGrupo(qint32 idCampoPersonalizado);
    // Deletes the detail rows of the unnamed saved report; false when a failure occurred.
    bool EliminarPersonalizadoDetalleTemporal();
    // Builds Personalizado from custom fields (identifiers as text), then PersonalizadoTmp.
    bool CrearTablaPersonalizadoTemporal(const QStringList& campos);
    // Copies into Personalizado every column of the rows of a view of the farm that meet a
    // fixed condition with its values bound, then fills the computed columns.
    bool CrearTablaPersonalizadoDesdeVista(const QString& vista, SqlFijo condicion, const db::Params& valores = {});
    // Runs a fixed SELECT as the builder of Personalizado (which the caller dropped), its
    // values bound, then fills the computed columns.
    bool CrearTablaPersonalizadoDesdeSQL(SqlFijo select, const db::Params& valores = {});
    // Builds Personalizado from custom fields: Animal, "Animal ID", then each field (its
    // expression as text, or "Calculado"), over the animals present; then the calculator.
    bool CrearTablaPersonalizado(const QStringList& campos);

    // ---- Column calculator --------------------------------------------------------------
    // Rewrites every row of Personalizado: missing values become "-", "Calculado" cells are
    // computed by their column's name, stored values take their display form. The first
    // column (the row key) is never changed.
    void Calcular();
    // The same rule on rows in memory (column names, then rows whose first value is the
    // key), for a table built from a source in one pass; `fuente` names the source.
    void CalcularFilas(const QStringList& columnas, std::vector<QVector<QVariant>>& filas, const QString& fuente = {});

    // ---- Reproductive status and current lactation ------------------------------------
    // "V", "S" or "P" at the projection date; "&nbsp;" for a male or an animal without row;
    // "" when FechasListados has no row.
    QString VSP(qint32 idAnimal);
    // Litres of the latest recording of the current lactation at the projection date.
    QString LecheUltProdParto(qint32 idAnimal);
    // The set forms, over the animals of the set table.
    QHash<qint32, QString> VSPConjunto();
    QHash<qint32, QString> LecheUltProdPartoConjunto();
    // Drops the columns from a table of the farm (the table is rebuilt without them).
    void EliminarColumnasPersonalizado(const QString& tabla, const QStringList& columnas);

    // ---- Selection ------------------------------------------------------------------------
    // Rebuilds Incluidos with one row per row of Personalizado; with bVerFiltro, applies the
    // criteria of Filtro one after another in their fixed order at the dates of
    // FechasListados, each removing the animals that fail it (inverted: that meet it).
    // False when the user ended the run on an error: the selection is then not complete.
    bool GenerarSeleccionados();
    // The animals that meet one criterion given its chosen values (a list: any of them;
    // numeric: the bounds by the sign of the first value in order).
    QSet<qint32> CumplenCriterio(const QString& subsistema, const QString& item, const QStringList& valores);
    // The animal's id by its name; 0 when no animal bears it.
    qint32 IdentificacionAnimal(const QString& nombre);

    // ---- Per-animal facts of the criteria, at the dates of FechasListados --------------
    // Each is one expression over the animal, also run for a whole selection by the
    // selector; the numeric ones answer -1 without a value.
    qint32 ObtenerIDAnimalPorNombre(const QString& nombre);  // fails with 3021 when none
    bool EstaEnGrupo(qint32 idAnimal, qint32 idGrupo);
    QString ObtenerSexo(qint32 idAnimal);             // "Hembras" / "Machos"
    QString ObtenerNombrePadre(qint32 idAnimal);
    QString ObtenerNombreMadre(qint32 idAnimal);
    QString TieneMicrochip(qint32 idAnimal);          // "Tiene" / "No tiene"
    QString CargaColor(qint32 idAnimal);
    // The colour expression of the association profile, over Animales a.
    static SqlFijo ObtenerConsultaColor();
    double EdadMeses(qint32 idAnimal);
    qint16 ObtenerUltimoParto(qint32 idAnimal);
    QString ObtenerToroUltimoServicio(qint32 idAnimal);
    QString PrenezPorTransferencia(qint32 idAnimal);  // "Si" / "No"
    QString EsTransferenciaEmbrion(qint32 idAnimal);  // "Si" / "No"
    QString TipoServicio(qint32 idAnimal);
    QString ObservacionUltimoParto(qint32 idAnimal);
    QString TipoUltimoParto(qint32 idAnimal);
    qint32 DiasAbiertos(qint32 idAnimal, const QDate& referencia);
    QString EstadoLactancia(qint32 idAnimal);         // "Seca" / "Lactante" / "-"
    double UltimaCondicionCorporal(qint32 idAnimal);
    double UltimoPeso(qint32 idAnimal);
    bool EstuvoEnPotrero(qint32 idAnimal, qint32 idPotrero);
    bool TieneSalidaDestino(qint32 idAnimal, qint32 idDestino);
    bool TieneEntradaOrigen(qint32 idAnimal, const QString& origen);
    bool TieneEntradaMotivo(qint32 idAnimal, qint32 idMotivo);
    bool TieneSalidaMotivo(qint32 idAnimal, qint32 idMotivo);
    QString TieneCurativaTratamiento(qint32 idAnimal, const QString& tratamiento);
    QString TienePreventivaTratamiento(qint32 idAnimal, const QString& tratamiento);
    QString TieneCurativaInsumo(qint32 idAnimal, const QString& cuenta);
    QString TienePreventivaInsumo(qint32 idAnimal, const QString& cuenta);
    // The value the selector compares for a criterion, for one animal and for every animal of
    // Incluidos; `valor` is the chosen value (a name the members that take an id resolve).
    QVariant ValorCriterio(const QString& subsistema, const QString& item, const QString& valor, qint32 idAnimal);
    QHash<qint32, QVariant> ValoresCriterio(const QString& subsistema, const QString& item, const QString& valor);

    // ---- Filter table and saved selections --------------------------------------------
    void BorrarFiltro();
    void CargarFiltro(qint32 idFiltroPersonalizado);
    void IniciarFiltro(qint32 idFiltroPersonalizado);
    // Keeps in Personalizado only the rows whose Animal is in Incluidos (rows without an
    // animal go); Personalizado2 keeps the rows as they were.
    void FiltrarPersonalizado();
    void RecargarPersonalizado();
    void EliminarTablaPersonalizadoFiltradoTmp();
    void ObtenerSeleccionados(qint32 idFiltroPersonalizado, const QDate& fecha);
    void GuardarSeleccionadosFiltradosInforme(qint32 idFiltroPersonalizado, const QDate& fecha);
    void ObtenerSeleccionadosFiltrados(qint32 idFiltroPersonalizado, const QDate& fecha);
    void ObtenerSeleccionadosFiltradosCategoria(qint32 idFiltroPersonalizado, const QString& categoria);
    void GenerarListadoReporte(qint32 idFiltroPersonalizado, const QDate& fecha);
    void GenerarListadoReporteCategorico(qint32 idFiltroPersonalizado, const QString& categoria);

    // ---- Aggregate queries of the custom reports ---------------------------------------
    // The statement whose column C holds the operation's value (codes 1-7) over the present
    // values of a column of Personalizado; empty for another code or a column the table lacks.
    QString ObtenerConsultaCalculo(qint32 operacion, const QString& columna, db::Params* valores = nullptr);
    QString ObtenerConsultaCalculoCategoria(qint32 operacion, const QString& columna, const QString& columnaCategoria,
                                            const QString& categoria, db::Params* valores);
    // The columns of a table of the farm in order.
    QStringList ObtenerArregloCampos(const QString& tabla);

    // ---- Totals ---------------------------------------------------------------------------
    // Appends to Totales the seven summaries of every column of `campos` (empty: every
    // column) of Personalizado. Nothing when Personalizado has no row.
    void LlenarTotales(const QString& campos);
    // The DAO type code of a listing column by its exact caption; 10 (text) when unknown.
    static qint16 TipoCampo(const QString& nombre);
    // Drops Totales and creates it again, empty, with the columns of `campos` (empty: every
    // column) of the table or view `nombre`, typed after their source columns.
    void GeneraTablaTotales(const QString& nombre, const QString& campos);

    // The CREATE TABLE type (with its trailing blank) of a column declared `declarado`.
    static QString TipoColumna(const QString& declarado);
    // The display form of a stored cell by its column's name; the text itself when the
    // column has none.
    static QString ConvertirValor(const QString& columna, const QString& texto);

private:
    QHash<QString, bool> m_SeleccionadosGuardados;  // (filter, date) pairs saved in this run
};

// The wizard's "Invertir Selección": the selection keeps the animals that fail the criteria.
inline bool bInvertirSeleccion = false;

// The one engine object of the program, created on first use.
CPersonalizado& personalizado();

}  // namespace corv

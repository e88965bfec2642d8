#pragma once
// The state of a report run: what the report dialogs, the launchers and the ribbon write,
// and what the dispatcher, the families and the indicator computations read. One object
// for the whole program, never reset between runs: a dialog writes only its own values
// and every other value keeps what the last run left.
//
// Members carry the names the report engine gives them. Other parts of the system know
// some of them by other names; those names are references to the same members, declared
// below, so every reader sees one value.
#include <QDate>
#include <QList>
#include <QString>
#include <array>

#include "platform/db/database.h"

namespace corv {

class EscritorReporte;

struct ParametrosInforme {
    // ---- Period and columns ----------------------------------------------------------
    QDate g_dFechaFinalInforme;      // last day covered (projection date of breed, sire and parity runs)
    QDate g_dFechaInicialInforme;    // first day for movements (breed, sire and parity runs)
    QString g_sIntervaloInforme;     // unit of one column step: "d", "ww", "m", "yyyy"
    qint16 g_iPeriodicidadInforme = 0;    // units per column
    qint16 g_iNumeroColumnasInforme = 0;  // report columns (at most 12)
    qint16 g_iPartoInicialInforme = 0;    // parity of the first column of a by-parity run
    qint16 g_iPartoFinalInforme = 0;      // parity of the last column (read by nobody else)

    // ---- Run choices -----------------------------------------------------------------
    bool g_bVerFiltroInforme = false;  // "Ver Filtro" asked, then the filter dialog's answer
    qint16 g_iModoInforme = 0;         // report mode the ribbon sets before a report command
    QString g_sTituloInforme;          // title of report and listing pages; blank: "Sin Titulo"

    // ---- The page being written ------------------------------------------------------
    // The open report page while the dispatcher and its family run; null otherwise.
    EscritorReporte* g_iArchivoReporte = nullptr;

    // ---- Breed-class and sire runs ---------------------------------------------------
    // The main breed and the secondary breeds (at most three, in list order). The families
    // build their conditions from these ids with bound values (CondicionRazas), never from
    // text pasted into SQL.
    qint32 g_iIDRazaInforme = 0;
    QList<qint32> g_aiRazasSecundariasInforme;

    // ---- Productivity-class runs -----------------------------------------------------
    // The "numero" of the first InformeProductividad row of the run's subject (the 1st, 70th
    // or 97th row by numero), handed to the family by the dispatcher; 0 when there is none.
    qint32 g_iFilaInicialProductividad = 0;

    // ---- Analysed population of a run ------------------------------------------------
    bool g_bFiltroPartoInforme = false;     // parity windows restrict the population
    bool g_bFiltroDinamicoInforme = false;  // the run's queries go through IncluidosDinamicos

    // ---- Column being computed -------------------------------------------------------
    QDate g_dDesdeColumna, g_dHastaColumna;
    std::array<QDate, 13> g_adDesdeColumna{}, g_adHastaColumna{};  // index 1 the oldest; 0 unused
    qint16 g_iColumnaInforme = 0;
    double g_dAnchoColumnaInforme = 0;

    // ---- Young-stock age limits, in months (NumeroDiasVacaEnOrdeno) ------------------
    qint16 g_iEdadMaxHembraLactante = 0;
    qint16 g_iEdadMaxMachoLactante = 0;
    qint16 g_iEdadMaxHembraCrecimiento1 = 0;
    qint16 g_iEdadMaxMachoCrecimiento1 = 0;
    qint16 g_iEdadMaxHembraCrecimiento2 = 0;
    qint16 g_iEdadMaxMachoCrecimiento2 = 0;
};

inline ParametrosInforme g_parametrosInforme;

// ---- The other names the system uses for the same values --------------------------------
// The ribbon's report type before a report command, and the family the by-time commands pass.
inline qint16& g_iTipoReporte = g_parametrosInforme.g_iModoInforme;
inline qint16& iModoInforme = g_parametrosInforme.g_iModoInforme;
// The page title the filter wizard sets and both page headers print.
inline QString& sTituloListado = g_parametrosInforme.g_sTituloInforme;
inline bool& g_bFiltroInformes = g_parametrosInforme.g_bVerFiltroInforme;
// The period as the report families name it.
inline qint16& g_iNumeroPeriodos = g_parametrosInforme.g_iNumeroColumnasInforme;
inline qint16& g_iPeriodosInforme = g_parametrosInforme.g_iNumeroColumnasInforme;
inline QString& g_sUnidadPeriodo = g_parametrosInforme.g_sIntervaloInforme;
inline qint16& g_iPeriodicidad = g_parametrosInforme.g_iPeriodicidadInforme;
inline QDate& g_dFinIntervaloInforme = g_parametrosInforme.g_dFechaFinalInforme;
inline QDate& g_dInicioColumna = g_parametrosInforme.g_dDesdeColumna;
inline QDate& g_dFinColumna = g_parametrosInforme.g_dHastaColumna;
inline std::array<QDate, 13>& g_adInicioColumnas = g_parametrosInforme.g_adDesdeColumna;
inline std::array<QDate, 13>& g_adFinColumnas = g_parametrosInforme.g_adHastaColumna;
inline double& g_dAnchoColumna = g_parametrosInforme.g_dAnchoColumnaInforme;
// The flags of the analysed population.
inline bool& g_bInclusionDinamica = g_parametrosInforme.g_bFiltroDinamicoInforme;
inline bool& bSeleccionDinamicaInforme = g_parametrosInforme.g_bFiltroDinamicoInforme;
inline bool& g_bIntervalosParto = g_parametrosInforme.g_bFiltroPartoInforme;
inline bool& bIntervalosPorParto = g_parametrosInforme.g_bFiltroPartoInforme;
// The main breed of the breed-class and sire runs.
inline qint32& g_iRazaInforme = g_parametrosInforme.g_iIDRazaInforme;

namespace informe {

// A date moved by a number of units of a column step: "d" days, "ww" weeks of 7 days,
// "m" months, "yyyy" years. Months and years keep the day, or take the last day of a
// shorter month. Any other unit leaves the date unchanged.
QDate moverFecha(const QDate& fecha, const QString& unidad, qint32 unidades);

// The window of the report column `i` places before the newest (0 the newest) of a run by
// time: from the day after the final date moved back (i + 1) × periodicity units, to the
// final date moved back i × periodicity units. The products are 32-bit.
struct Ventana {
    QDate desde, hasta;
};
Ventana VentanaColumna(const ParametrosInforme& p, qint32 i);
// The first day of the run's span of columns: the day after the final date moved back by
// columns × periodicity units.
QDate InicioPeriodo(const ParametrosInforme& p);
// Fills g_adDesdeColumna and g_adHastaColumna for columns 1 (the oldest) to N (at most 12).
void LlenarVentanasColumnas(ParametrosInforme& p);

// The breed condition of the breed-class and sire runs over the columns of RazaAnimales:
// the main breed in any of the four slots, and every secondary breed too. Fixed SQL text
// with "?" where the ids go, in the order appended to `valores`.
QString CondicionRazas(const ParametrosInforme& p, db::Params& valores);

}  // namespace informe
}  // namespace corv

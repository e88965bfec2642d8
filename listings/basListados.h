#pragma once
// State of the listing being prepared, shared by the period dialog, the launchers and
// the writers, and the writers' helpers.
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "comun/ParametrosInforme.h"

namespace corv {

inline qint16 iNumeroListado = 0;          // the listing being prepared
inline bool bListadoCancelado = false;     // a dialog of the run was cancelled
inline bool bListadoExcel = false;         // accepted with "Excel" ticked
inline QString sArchivoExcelListado;       // workbook that receives a custom listing
inline bool bVerFiltro = false;            // accepted with "&Ver Filtro" ticked
// Name of the filter heading the page: the report run's title, shared with the report pages.
inline QString& sTituloFiltro = g_parametrosInforme.g_sTituloInforme;
inline bool bIdentificacionAlterna = false;
inline bool bModoAnova = false;
// A listing is being prepared: the filter wizard serves it (criteria step, selection on
// finish). Set by the table build and the writer step, cleared when the writer step ends.
inline bool bModoListado = false;
// The name the paddock menu's filter used for the same flag.
inline bool& g_bGenerandoListado = bModoListado;
// The listing viewer prepared for the run (a new frmListado each run); null between runs.
inline QPointer<QWidget> fListadoActual;
// The animal whose history listings 2 and 62 write.
inline qint32 lIDAnimalHistoria = 0;

namespace basListados {

// Display text of a value: "" for null or empty, text unchanged, a date as "d-mmm-yyyy",
// a number in its plain form; "" for a yes/no value.
QString TextoControl(const QVariant& valor);

// Writes the custom listing built in Personalizado into a new workbook at
// sArchivoExcelListado (sheet "Hoja1"), with the grouping levels and order of the loaded
// custom-listing wizard, and closes the wizard.
void ExcelPersonalizado();

}  // namespace basListados
}  // namespace corv

#pragma once
// The farm-file upgrade: the driver and the steps that work on relations, indexes, saved
// queries, identification types, change stamps and the clean-up before the schema work.
// Every step works on g_dbFinca (the file being upgraded) and reads the template through
// g_dbPlantilla. The driver runs them all inside one transaction on the farm file, after
// a verified backup copy, so a failure leaves the file as it was.
#include <QString>
#include <memory>

#include "comun/basActualizador.h"  // g_dbPlantilla
#include "platform/db/database.h"

namespace corv::basActualizador {

// The upgrade driver: takes the farm file at the path to the template's schema. Works on
// the file itself inside one transaction, after a verified copy in BackupCorval; on any
// failure the transaction is undone, the copy stays and the user is told why. No farm is
// open afterwards.
void ActualizarArchivoFinca(const QString& ruta);

// The steps return false when the user chose to abort at a failing statement, or when the
// step met something it cannot do without losing farm rows; the driver then undoes the run.
bool EliminarDatosInconsistentes();
bool EliminarRelaciones();
bool EliminarIndices();
bool IgualarIndices();
bool EsRelacion(const QString& nombre);
bool EliminarTablasBackup();
bool IgualarConsultas();
bool ActualizarIdentificacion();
bool ActualizarModificado();

// The tables whose empty change stamps the last step fills, in their fixed order.
const QStringList& TablasModificado();

// Why the last step that returned false stopped (a Spanish sentence), or empty.
QString UltimoFallo();
void LimpiarFallo();

// A view's text reduced to what it selects, with runs of blanks made one, for comparing
// the farm's saved queries with the template's.
QString NormalizarConsulta(const QString& sql);

}  // namespace corv::basActualizador

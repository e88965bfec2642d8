#pragma once
// Files, dialogs, logs and the spreadsheet export of the common module basFunciones.
// Everything the program writes goes to the user's data folder or to a folder the
// caller names; nothing writes into the program folder.
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/database.h"

namespace corv::basFunciones {

// Writes `texto` and CR LF to the desktop file `nombre` + ".txt" (replacing it) and,
// when `abrir`, shows it in the desktop's text viewer.
void GenerarArchivoLog(const QString& texto, const QString& nombre, bool abrir);
// Writes `texto` as it is to log.txt in the data folder and shows it.
void MostrarArchivoLog(const QString& texto);

// The open-file box with one filter entry ("descripcion|*.extension"); an empty
// initial folder means the program folder. Empty when cancelled.
QString AbrirArchivoExplorador(const QString& descripcion, const QString& extension,
                               const QString& titulo, const QString& archivoInicial,
                               const QString& carpetaInicial);

// 1 the folder already existed, 2 it was created, 3 it could not be created.
qint16 CrearCarpeta(const QString& carpeta);

// Deletes one file; a missing file is no failure. A file that cannot be deleted asks
// the user to retry or give up.
void EliminarArchivo(const QString& ruta);
// Deletes the files of `carpeta` (not its subfolders) whose extension is `extension`;
// nothing outside that folder, nothing with another extension.
void EliminarArchivosCarpeta(const QString& carpeta, const QString& extension);

// The last part of the path; without its last four characters when !conExtension.
QString ObtenerNombreArchivo(const QString& ruta, bool conExtension);

// Moves (renames) a file; failures are ignored and the file stays where it was.
void MoverArchivo(const QString& origen, const QString& destino);

// Writes the rows of `sql` (values bound from `parametros`) on the open farm into a new
// .xlsx workbook at `ruta`, sheet "Hoja1": column names in row 1, one row per record.
void GenerarArchivoExcel(const QString& sql, const QString& ruta, const QString& titulo,
                         const QString& asunto, const QString& autor,
                         const db::Params& parametros = {});

// Opens another farm file with the installation's password; null when it is open
// exclusively elsewhere or refuses the password. The caller owns (and closes) it.
std::shared_ptr<db::Database> AbrirBaseDatos(const QString& ruta);

// The path up to and including its last separator ("/" or "\"); empty when none.
QString NivelAnterior(const QString& ruta);

// The desktop folder where logs for the user are written.
QString CarpetaEscritorio();

// Shows a text file in the desktop's viewer. Tests replace it (null: back to the
// default, which asks the desktop to open the file; no shell is involved).
using VisorTexto = std::function<bool(const QString& ruta)>;
void setVisorTexto(VisorTexto visor);
bool MostrarEnVisor(const QString& ruta);

}  // namespace corv::basFunciones

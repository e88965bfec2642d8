#pragma once
// What the main window's farm-file commands (open, create, copies, maintenance) share:
// the busy pointer, the file filter, safe file copies and the closing of child windows.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/database.h"

class QWidget;

namespace corv::archivo {

inline const QString kFiltroFincas = QStringLiteral("Archivos de finca Corvalenta|*.fin");

// The hourglass on the whole program while a command works; restored when the scope
// ends, or earlier by restaurar(). Pending window messages run once it is shown.
class PunteroOcupado {
public:
    PunteroOcupado();
    ~PunteroOcupado();
    PunteroOcupado(const PunteroOcupado&) = delete;
    PunteroOcupado& operator=(const PunteroOcupado&) = delete;
    void restaurar();

private:
    bool activo_ = true;
};

// Lets pending window messages run.
void procesarMensajes();

// Initial folder of the farm-file dialogs: the last folder used, or the documents folder.
QString carpetaDialogos();

// Copies a file through a temporary file beside the target and replaces the target only
// after the copy matches the source (size and SHA-256). With conservarFecha the copy keeps
// the source's modification time. Throws corv::Error (53 missing source, 75 path or
// access, 3043 the copy differs) and leaves the target as it was on any failure.
void copiarVerificado(const QString& origen, const QString& destino, bool conservarFecha = false);

// Records today as the farm's last external copy ("FechaUltimaCopiaExterna"), adding the
// parameter row when it is missing. A farm created today counts as backed up today.
void registrarCopiaExterna(db::Database& db);

// True when both paths name the same file (the same absolute path, or the same file
// reached through links).
bool mismoArchivo(const QString& a, const QString& b);

// Unloads every loaded window but the main window, the farm window first: its question
// is asked before anything else closes. False when a window refused to close (the user
// kept the farm); the command that asked then stops.
bool descargarVentanas();

// Deletes the windows closed so far, now rather than when the event loop next turns.
void borrarVentanasCerradas();

// Shows the form, not modal, in the main window; when one of that name is loaded, brings
// it forward instead (and deletes the new one).
QWidget* mostrarUnaVez(QWidget* formulario);

// Opens a file as a farm file. A plain file gets the installation's password, but only
// once it is known to be a farm file: any other database is refused untouched (3031,
// as a wrong password is).
std::shared_ptr<db::Database> abrirArchivoFinca(const QString& ruta);

// Closes the shared farm connection (when set) and releases it. The file is recorded as
// the program left it (see revisarArchivoFinca).
void liberarFinca();

// What the opening of a farm file tells the user when the file cannot serve.
inline const QString kFincaDanada = QStringLiteral("El archivo de finca está dañado o incompleto.");

// What the check of an open farm file found.
struct EstadoFinca {
    bool danada = false;    // pages damaged or missing
    QStringList faltantes;  // tables of the template the file lacks
    int construccion = 0;   // the file's ConstruccionBase; 0 when it cannot be read
    bool sana() const { return !danada && faltantes.isEmpty(); }
};

// Checks an open farm file: the template's tables are there, the file holds every page its
// header counts, and PRAGMA quick_check passes. The page check, which reads the whole file,
// is left out when this program closed the file last and it has not changed since.
EstadoFinca revisarArchivoFinca(db::Database& base);

// Records that the file is as this program left it on closing (its size and time of change).
void recordarCierre(const QString& ruta);

}  // namespace corv::archivo

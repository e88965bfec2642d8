#pragma once
// The loaded windows of the program and the helpers that manage them.
//
// Loaded windows (Forms), in load order: the main window, then its child windows in the
// order they were created, then other top-level windows whose name begins with "frm"
// (dialogs, hidden helper windows) in the order they were first seen. A window's name is
// its design name (ventana::Nombre). Unloading closes a window: one that deletes itself
// on close goes away; one that only hides (the main window's report viewer) counts as
// unloaded until it is shown again.
#include <QList>
#include <QString>

class QMdiArea;
class QWidget;

namespace corv::basFunciones {

// ---- The windowing layer ----------------------------------------------------------------

QList<QWidget*> formulariosCargados();
// The loaded window with this name (compared exactly), or null.
QWidget* formularioCargado(const QString& nombre);
// Closes the window; false when it refused to close.
bool descargarFormulario(QWidget* formulario);
// Shows a form, not modal, as a child window of the main window (a top-level window when
// there is none), in front and with the focus; it is deleted when closed. A form shown
// already is only brought to the front. Returns the child window or the form. The window
// registry does the showing (corv::ventanas::mostrar).
QWidget* mostrarFormulario(QWidget* formulario);
// The main window's area of child windows; null without a main window.
QMdiArea* areaPrincipal();

// ---- Form management ------------------------------------------------------------------------

// Unloads every loaded window but "frmPrincipal", "frmPotreros" and "frmPopup", the last
// loaded first.
void fnCerrarTodosFormularios();
// Unloads one window; the transfer window first empties its dictionaries.
void CerrarFormulario(QWidget* formulario);
// True when a loaded window has that name, whatever the letter case.
bool fncFormAbierto(const QString& nombre);
// Centres a child window in the main window (a maximised or minimised one stays).
void CentrarFormulario(QWidget* formulario);
// Opens the animal card on the animal; the caller shows the hourglass meanwhile.
void CargarFichaAnimal(const QString& idAnimal, QWidget* llamador);

}  // namespace corv::basFunciones

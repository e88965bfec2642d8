#pragma once
// The main window's ribbon: the file menu and the tools it carries, the command table that
// turns a command id into its handler, the images by command id, and the enable states.
// The tables are data so the other tabs add their groups, commands and images to them.
#include <QList>
#include <QString>
#include <functional>

class frmPrincipal;

namespace corv::ribbon {
class Control;
class Ribbon;
class Tab;
enum class ControlType;
}  // namespace corv::ribbon

// The enable state of the commands: "Inicial" (no farm open: only the file commands) or
// "Normal" (a farm open: what the role allows); any other text changes nothing. Nothing
// happens before the ribbon exists.
void EstadoMenus(const QString& Estado);

namespace corv::cinta {

using ::EstadoMenus;

// Reads the installation's role and association profile into g_iRol and g_iPerfilAsociacion.
void CargarPerfilInstalacion();

// The ribbon of the main window; null before CrearCintaOpciones.
ribbon::Ribbon* ObtenerCinta();

// Start-up: the images, the ribbon on the main window, the start style.
void CrearCintaOpciones();
void RegistrarIconos();
void CrearCinta();
void CrearCintaArchivo();
// The file menu's recent-file entry: the setting "UltimoArchivo" as it stands now. The open
// and create commands call it as soon as they have saved the setting.
void MostrarArchivoReciente();
void CrearCintaFinca(ribbon::Tab& tab);
void CrearCintaPoblacion(ribbon::Tab& tab);
void CrearCintaAdministracion(ribbon::Tab& tab);
void CrearCintaHerramientas(ribbon::Tab& tab);

// The ribbon's execute event: runs the action bound to the control's id; an id without
// one does nothing.
void Execute(ribbon::Control& control);
// "Pantalla Inicial": the home page in the report viewer again.
void mnuHePantallaInicial_Click();
// Brings to the front the first tab that has a group "Informes" (the population's), or the
// tab "Población" while no tab has one.
void MostrarTabInformes();

// The command table.
using Accion = std::function<void(frmPrincipal&)>;
// The action bound to the id (empty when none).
Accion accionDe(int id);
// Binds an id to an action (replacing any other).
void registrarComando(int id, Accion accion);

// The images: one PNG file per command id, "iconos/<id>.png" in the program folder.
QList<int> idsConImagen();
void registrarImagen(int id);

// Ribbon font heights, indexes 0 to 3 (the main window fills them at start-up).
inline qint16 m_iTamanoFuente[4] = {0, 0, 0, 0};

// The last visual style applied.
inline int g_iEstiloActual = 0;

// Lookups of the enable states; a target that is not found is ignored.
void HabilitarControl(ribbon::ControlType tipo, int id, bool habilitado);
void HabilitarControlEnTab(int idTab, int id, bool habilitado);
void HabilitarTab(int idTab, bool habilitado);
void HabilitarGrupo(int idGrupo, bool habilitado);
void HabilitarItemPopup(int idTab, int idPopup, int idItem, bool habilitado);

}  // namespace corv::cinta

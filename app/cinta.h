#pragma once
// The main window's ribbon: the file menu, the twelve tabs, the "Ventanas" and "Opciones"
// popups, the command table that turns a command id into its action, the images by
// command id, the visual styles and font sizes, and the enable states.
//
// The tabs are tables (cinta_pestanas.cpp), the command table is one map from id to action
// (cinta_comandos.cpp), the styles one table of style sheets (cinta_estilos.cpp); the
// commands the main window carries out itself are at the end of this header
// (cinta_acciones.cpp).
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "comun/RegistroVentanas.h"
#include "comun/Globales.h"

class frmPrincipal;
class QWidget;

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

// ---- Building ------------------------------------------------------------------------

// Start-up: the images, the ribbon on the main window, the start style.
void CrearCintaOpciones();
// The whole ribbon: system button and file menu, "Ventanas" and "Opciones", the twelve tabs.
void CrearCinta();
void CrearCintaArchivo();
// The file menu's recent-file entry: the setting "UltimoArchivo" as it stands now. The open
// and create commands call it as soon as they have saved the setting.
void MostrarArchivoReciente();
void CrearCintaFinca(ribbon::Tab& tab);
void CrearCintaAmbiente(ribbon::Tab& tab);
void CrearCintaInsumos(ribbon::Tab& tab);
void CrearCintaNutricion(ribbon::Tab& tab);
void CrearCintaPotreros(ribbon::Tab& tab);
void CrearCintaPoblacion(ribbon::Tab& tab);
void CrearCintaReproduccion(ribbon::Tab& tab);
void CrearCintaProduccionLeche(ribbon::Tab& tab);
void CrearCintaProduccionCarne(ribbon::Tab& tab);
void CrearCintaSalud(ribbon::Tab& tab);
void CrearCintaAdministracion(ribbon::Tab& tab);
// Marks "Computador" or "Tablet" from the display kind read at start-up.
void CrearCintaHerramientas(ribbon::Tab& tab);

// The ribbon asked to be built again: the tree anew, the current style, and (unlike the
// system it follows) the last enable state, so that no command a closed farm or the role
// forbids becomes usable.
void Reconstruir();

// ---- Dispatch --------------------------------------------------------------------------

// The ribbon's execute event: 3000-3999 the window list; an id of the command table its
// action; 2890-2902 a style; 32883-32886 a font size; any other id nothing.
void Execute(ribbon::Control& control);
// The popup "Ventanas" (tag "mnuVentanas") about to open: its entries made anew, one per
// loaded and visible window but the main window, in load order, with the window's caption,
// the id 3000 + n (n from 1) and the window's number (IdVentana) as parameter. Any other
// popup is left as it is.
void InitCommandsPopup(ribbon::Control* popup);
// Brings forward the window that the "Ventanas" item names by its parameter (IdVentana);
// a window closed meanwhile: nothing.
void SeleccionarVentana(ribbon::Control& control);
// The number a "Ventanas" item carries as its parameter for a loaded window: given by the
// program the first time it is asked, the same for the life of the window.
qint64 IdVentana(QWidget* ventana);
// The loaded window with that number, or null.
QWidget* VentanaDeId(qint64 id);
// Brings to the front the first tab that has a group "Informes" (the population's), or the
// tab "Población" while no tab has one.
void MostrarTabInformes();

// The command table.
using Accion = std::function<void(frmPrincipal&)>;
// The action bound to the id (empty when none).
Accion accionDe(int id);
// Binds an id to an action (replacing any other).
void registrarComando(int id, Accion accion);

// Commands whose launcher or window is not in the program yet. Each one says so with
// kNoDisponible; `lanzador` names what the command will call.
struct Pendiente {
    int id;
    const char* lanzador;
};
QList<Pendiente> comandosPendientes();
inline const QString& kNoDisponible = ventanas::kNoDisponible;
void NoDisponible();

// ---- Images ------------------------------------------------------------------------------

// The icon table: each command id shows one image file of the folder "res" of the program
// folder; ids may share a file. 947 and 948 (the collar batteries) take the file the open
// farm's battery levels give when the images are registered; 1200 is the system button's.
// Registers every image of the table (again after each farm opening, for the batteries).
// A file that is missing or does not load leaves its controls without image.
void RegistrarIconos();
// The ids that show an image: the table's, the two batteries and any registered since.
QList<int> idsConImagen();
// The image file the table gives the id ("Finca32.png"); empty when it names none. For 947
// and 948 the battery file of the open farm.
QString ArchivoImagen(int id);
// Gives an id an image file (replacing the table's), for commands added later; an empty
// name takes the given file back.
void registrarImagen(int id, const QString& archivo);
// The full path of an image file: the program folder's "res/" and the name. Empty for an
// empty name or one that would leave that folder (a path, "..").
QString RutaIcono(const QString& archivo);

// ---- Styles and fonts --------------------------------------------------------------------

struct Estilo {
    int id;
    const char* titulo;
    bool botonSoloTexto;  // the system button shows its caption only
};
// The thirteen styles in the order of the "Estilos" popup.
QList<Estilo> Estilos();
// The style sheet of the style (empty for "System", the desktop's own look).
QString HojaEstilo(int id);
// Applies the style (2890-2902); any other id is only remembered.
void SetStyle(int id);
// The font size of the "Fuente" item (32883-32886) from m_iTamanoFuente.
void AplicarFuente(int id);

// Ribbon font heights, indexes 0 to 3 (the main window fills them at start-up).
inline qint16 m_iTamanoFuente[4] = {0, 0, 0, 0};
// The last visual style applied.
inline int g_iEstiloActual = 0;
// The last enable state applied ("" before the first).
QString EstadoActual();
// Whether the installation's role may run a command that launchers also reach without a
// control (a command with no button, or one called from another window); any other id: yes.
bool RolPermiteComando(int id, int rol);

// ---- Lookups of the enable states; a target that is not found is ignored ------------------
void HabilitarControl(ribbon::ControlType tipo, int id, bool habilitado);
void HabilitarControlEnTab(int idTab, int id, bool habilitado);
void HabilitarTab(int idTab, bool habilitado);
void HabilitarGrupo(int idGrupo, bool habilitado);
void HabilitarItemPopup(int idTab, int idPopup, int idItem, bool habilitado);

// ---- Commands the main window carries out itself -----------------------------------------

// "Pantalla Inicial": the home page in the report viewer again.
void mnuHePantallaInicial_Click();
// "Mapa": the satellite map at the farm's coordinates.
void MostrarMapa();
// The drone analyses: 0 forage quality, 1 forage yield, 2 carbon, 3 minerals. Asks for a
// photograph (".jpg" in any letter case) and opens the analysis window on it.
void ImagenDron(int modo);
// The window that analyses a drone photograph in the mode ("" for another mode).
QString VentanaDron(int modo);
// Stores the display kind after the user agrees and closes the program.
void SeleccionarPantallaTablet();
void SeleccionarPantallaComputador();
// "Calculadora": the installation's calculator program (an absolute path), started on its
// own with no shell; the user is told when the installation names none.
void AbrirCalculadora();
inline const QString kClaveCalculadora = QStringLiteral("Programa/Calculadora");
// "Animal" and "Ficha Animal": the animal card, clear of the card's exit flag.
void MostrarFichaAnimal();
// "Animales para Reg.": the registration window of the profile, after its checks.
void AnimalesParaRegistro();
// The latest active or approved technical visit that has started by the date (today when
// null): states 1, 2 and 5, by tentative date. 0 when there is none.
qint32 VisitaActivaOAprobada(const QDate& fecha = {});
// The indicator series and the windows of technicians' visits and climate records.
void AbrirSeleccionVideodata(int tipoIndicador);
void AbrirEventosVideodata();
void SolicitarVisitaTecnicoLM();
void RevisarVisitasTecnicasLM();
void AbrirRegistroHumedadTemperatura();
void AbrirLectorITH();
// Shows a window of another subsystem by its name (modeless, in front); one the program
// does not have yet says kNoDisponible.
void MostrarVentana(const QString& nombre);

}  // namespace corv::cinta

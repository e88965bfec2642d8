#include "app/cinta.h"

#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "app/cinta_p.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_validacion.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"

namespace corv::cinta {

using ribbon::Control;
using ribbon::ControlType;
using ribbon::Ribbon;

namespace {

const QString kNombreCinta = QStringLiteral("CommandBars");
constexpr int kImagenSistema = 1200;
constexpr int kEstiloInicial = 2896;  // "Office 2010 Silver"
const QString kEtiquetaVentanas = QStringLiteral("mnuVentanas");
const char* const kPropiedadIdVentana = "corvIdVentana";

// Fonts of the "Fuente" popup: id, caption, begins a group.
struct Fuente {
    int id;
    const char* texto;
    bool comienzaGrupo;
};
const Fuente kFuentes[] = {
    {32883, "System Default", false},
    {32884, "Normal", true},
    {32885, "Large", false},
    {32886, "Extra Large", false},
};

QString g_sEstadoActual;

// Every control placed directly in a group of the tab.
template <class F>
void enGrupos(ribbon::Tab* tab, F&& f) {
    if (!tab) return;
    for (ribbon::Group* g : tab->groups())
        for (Control* c : g->controls()) f(g, c);
}

// Role classes of the enable rules.
bool sinRolAsociacion(int rol) { return !((rol >= 7 && rol <= 10) || (rol >= 12 && rol <= 17)); }
bool esTecnico(int rol) { return rol == 8 || rol == 10 || rol == 12 || rol == 16; }
bool esTecnicoRestringido(int rol) { return rol == 10 || rol == 12; }

void habilitarGrupos(std::initializer_list<int> grupos, bool h) {
    for (int g : grupos) HabilitarGrupo(g, h);
}
void habilitarEnTab(int tab, std::initializer_list<int> ids, bool h) {
    for (int id : ids) HabilitarControlEnTab(tab, id, h);
}
void habilitarMenu(std::initializer_list<std::pair<int, bool>> ids) {
    for (const auto& [id, h] : ids) HabilitarControl(ControlType::Button, id, h);
}

// Tab ids.
enum : int {
    tFinca = 101, tAmbiente = 102, tPoblacion = 106, tReproduccion = 107, tLeche = 108,
    tCarne = 109, tAdministracion = 111, tHerramientas = 120,
};

}  // namespace

void CargarPerfilInstalacion() {
    g_iRol = settings::installation(QStringLiteral("Asociacion/Rol"), QStringLiteral("0")).trimmed().toInt();
    g_iPerfilAsociacion =
        settings::installation(QStringLiteral("Asociacion/PerfilAsociacion"), QStringLiteral("0")).trimmed().toInt();
}

Ribbon* ObtenerCinta() {
    if (!g_frmPrincipal) return nullptr;
    return g_frmPrincipal->findChild<Ribbon*>(kNombreCinta);
}

QString EstadoActual() { return g_sEstadoActual; }

bool RolPermiteComando(int id, int rol) {
    // Launchers also reached without a control of their own: the rule of the group each
    // one belongs to. The custom report stands with "Personalizado" (197) and the general
    // event entry in "Entrada Multiple" (137), both taken from the restricted technicians;
    // the multi-farm comparisons are reports and web pages, which every role has.
    static const struct {
        int desde, hasta;
        bool (*niega)(int);
    } kReglas[] = {
        {521, 521, esTecnicoRestringido},
        {1350, 1350, esTecnicoRestringido},
        {1436, 1443, [](int) { return false; }},
    };
    for (const auto& r : kReglas)
        if (id >= r.desde && id <= r.hasta) return !r.niega(rol);
    return true;
}

// ---- Building ------------------------------------------------------------------------------

void CrearCintaOpciones() {
    if (!g_frmPrincipal) return;
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) {
        cinta = new Ribbon(g_frmPrincipal);
        g_frmPrincipal->setMenuWidget(cinta);
        QObject::connect(cinta, &Ribbon::commandExecuted, cinta, [](int, Control* control) { Execute(*control); });
        QObject::connect(cinta, &Ribbon::rebuildRequested, cinta, [] { Reconstruir(); });
        QObject::connect(cinta, &Ribbon::popupOpening, cinta, [](Control* popup) { InitCommandsPopup(popup); });
        // The recent file opens as "&Abrir Finca" opens the file its dialog gives.
        QObject::connect(cinta, &Ribbon::recentFileChosen, cinta, [](const QString& ruta) {
            if (frmPrincipal* principal = Principal()) principal->AbrirFincaElegida(ruta);
        });
    }
    RegistrarIconos();
    CrearCinta();
    SetStyle(kEstiloInicial);
}

void CrearCinta() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    // A second build (a rebuild, a retried start-up) starts from an empty ribbon.
    cinta->removeAllTabs();
    cinta->clearTabRowControls();
    cinta->systemMenu().clear();
    cinta->systemMenu().setImageId(kImagenSistema);
    cinta->systemMenu().setCaption(QStringLiteral("&Archivo"));
    cinta->systemMenu().setCaptionOnly(true);

    Control* ventanas = cinta->addTabRowControl(ControlType::ButtonPopup, 0, QStringLiteral("Ventanas"));
    ventanas->setRightAligned(true);
    ventanas->setTag(kEtiquetaVentanas);

    Control* opciones = cinta->addTabRowControl(ControlType::Popup, 1, QStringLiteral("Opciones"));
    opciones->setRightAligned(true);
    Control* estilos = opciones->addItem(ControlType::Popup, 0, QStringLiteral("Estilos"));
    for (const Estilo& e : Estilos()) estilos->addItem(ControlType::Button, e.id, QString::fromUtf8(e.titulo));
    Control* fuente = opciones->addItem(ControlType::Popup, 0, QStringLiteral("Fuente"));
    for (const Fuente& f : kFuentes)
        fuente->addItem(ControlType::RadioButton, f.id, QString::fromUtf8(f.texto))->setBeginGroup(f.comienzaGrupo);

    CrearCintaArchivo();

    using Constructor = void (*)(ribbon::Tab&);
    static const Constructor kConstructores[] = {
        &CrearCintaFinca,        &CrearCintaAmbiente,        &CrearCintaInsumos,        &CrearCintaNutricion,
        &CrearCintaPotreros,     &CrearCintaPoblacion,       &CrearCintaReproduccion,   &CrearCintaProduccionLeche,
        &CrearCintaProduccionCarne, &CrearCintaSalud,        &CrearCintaAdministracion, &CrearCintaHerramientas,
    };
    int i = 0;
    for (const Pestana& p : Pestanas()) {
        ribbon::Tab* tab = cinta->insertTab(p.posicion, QString::fromUtf8(p.texto), p.id);
        kConstructores[i++](*tab);
    }
}

void CrearCintaArchivo() {
    Ribbon* cinta = ObtenerCinta();
    ribbon::SystemMenu& menu = cinta->systemMenu();
    menu.setCaption(QStringLiteral("Archivo"));
    menu.setCaptionOnly(true);
    menu.setImageSize(32);
    QMap<int, Control*> padres;
    for (const Entrada& e : Archivo()) {
        const QString texto = QString::fromUtf8(e.texto);
        Control* c = e.padre == 0 ? menu.addControl(e.tipo, e.id, texto)
                                  : (padres.value(e.padre) ? padres.value(e.padre)->addItem(e.tipo, e.id, texto) : nullptr);
        if (!c) continue;
        c->setBeginGroup(e.comienzaGrupo);
        if (e.tipo == kDividido) {
            // The items open on a page beside the menu.
            c->setSidePage(true);
            padres.insert(e.id, c);
        }
    }
    menu.addFooterControl(ControlType::Button, kSalir, QStringLiteral("Salir"));
    MostrarArchivoReciente();
}

void MostrarArchivoReciente() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    ribbon::SystemMenu& menu = cinta->systemMenu();
    const QString ultimo = settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"));
    if (menu.recentFiles() == (ultimo.isEmpty() ? QStringList() : QStringList{ultimo})) return;
    menu.clearRecentFiles();
    if (!ultimo.isEmpty()) menu.addRecentFile(ultimo);
}

void Reconstruir() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    CrearCinta();
    SetStyle(g_iEstiloActual);
    // Every control is created enabled: the state in force goes back on, from "Inicial"
    // up, as "Normal" relies on it.
    const QString estado = g_sEstadoActual;
    if (estado.isEmpty()) return;
    EstadoMenus(QStringLiteral("Inicial"));
    if (estado == QLatin1String("Normal")) EstadoMenus(estado);
}

// ---- Dispatch ------------------------------------------------------------------------------

void Execute(Control& control) {
    const int id = control.id();
    frmPrincipal* principal = Principal();
    // The last guard: a failure no step of the command handled goes to the error
    // controller here, instead of through the event loop, which would end the program.
    const QString procedimiento = QStringLiteral("Execute %1").arg(id);
    try {
        if (id >= 3000 && id <= 3999) {
            SeleccionarVentana(control);
            return;
        }
        // "Computador" and "Tablet" act only when the chosen item is not the marked one.
        if ((id == 1453 || id == 1454) && control.checked()) return;
        if (const Accion accion = accionDe(id)) {
            if (principal) accion(*principal);
            return;
        }
        if (id >= 2890 && id <= 2902) {
            SetStyle(id);
            return;
        }
        if (id >= 32883 && id <= 32886) AplicarFuente(id);
    } catch (const Error& e) {
        ManejoErrores(e.numero(), e.descripcion(), procedimiento, kNombreCinta, 0);
    } catch (const std::bad_alloc&) {
        ManejoErrores(7, QStringLiteral("Memoria insuficiente"), procedimiento, kNombreCinta, 0);
    } catch (const std::exception& e) {
        ManejoErrores(nerr::InvalidCall, QString::fromUtf8(e.what()), procedimiento, kNombreCinta, 0);
    }
}

qint64 IdVentana(QWidget* ventana) {
    if (!ventana) return 0;
    static qint64 siguiente = 0;
    QWidget* w = ventana::exterior(ventana);
    const QVariant v = w->property(kPropiedadIdVentana);
    if (v.isValid()) return v.toLongLong();
    w->setProperty(kPropiedadIdVentana, ++siguiente);
    return siguiente;
}

QWidget* VentanaDeId(qint64 id) {
    if (id <= 0) return nullptr;
    for (QWidget* w : basFunciones::formulariosCargados()) {
        const QVariant v = ventana::exterior(w)->property(kPropiedadIdVentana);
        if (v.isValid() && v.toLongLong() == id) return w;
    }
    return nullptr;
}

void SeleccionarVentana(Control& control) {
    Procedimiento p(QStringLiteral("SeleccionarVentana"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    qint64 id = 0;
    // A parameter that is no number is a type mismatch, which the controller passes over.
    if (!p.ejecutar([&] { id = conv::toLong(control.parameter()); })) return;
    QWidget* w = VentanaDeId(id);
    if (!w) return;
    p.ejecutar([&] {
        QWidget* exterior = ventana::exterior(w);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior)) {
            if (sub->isMinimized()) sub->showNormal();
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        }
        exterior->raise();
        exterior->activateWindow();
        w->setFocus();
    });
}


void MostrarTabInformes() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    const QList<ribbon::Tab*>& tabs = cinta->tabs();
    int posicion = -1;
    for (int i = 0; i < tabs.size() && posicion < 0; ++i)
        for (ribbon::Group* g : tabs[i]->groups())
            if (g->caption() == QLatin1String("Informes")) {
                posicion = i;
                break;
            }
    if (posicion < 0) posicion = tabs.indexOf(cinta->tab(tPoblacion));
    if (posicion >= 0) cinta->setCurrentTab(posicion);
}

// --- lookups ---

void HabilitarControl(ControlType tipo, int id, bool habilitado) {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    if (Control* c = cinta->findControl(tipo, id, true)) c->setEnabled(habilitado);
}

void HabilitarControlEnTab(int idTab, int id, bool habilitado) {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    ribbon::Tab* tab = cinta->tab(idTab);
    if (!tab) return;
    for (ribbon::Group* g : tab->groups())
        if (Control* c = g->control(id)) c->setEnabled(habilitado);
}

void HabilitarTab(int idTab, bool habilitado) {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    enGrupos(cinta->tab(idTab), [&](ribbon::Group*, Control* c) { c->setEnabled(habilitado); });
}

void HabilitarGrupo(int idGrupo, bool habilitado) {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    for (ribbon::Tab* tab : cinta->tabs())
        if (ribbon::Group* g = tab->group(idGrupo))
            for (Control* c : g->controls()) c->setEnabled(habilitado);
}

void HabilitarItemPopup(int idTab, int idPopup, int idItem, bool habilitado) {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    ribbon::Tab* tab = cinta->tab(idTab);
    if (!tab) return;
    for (ribbon::Group* g : tab->groups())
        for (Control* c : g->controls()) {
            if (c->id() != idPopup) continue;
            for (Control* item : c->items())
                if (item->id() == idItem) {
                    item->setEnabled(habilitado);
                    return;
                }
        }
}

}  // namespace corv::cinta

void EstadoMenus(const QString& Estado) {
    using namespace corv::cinta;
    if (!ObtenerCinta()) return;
    corv::Procedimiento p(QStringLiteral("EstadoMenus"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    const int rol = corv::g_iRol;
    // Each step runs through the controller: retry repeats it, ignore goes on, abort leaves.
    const auto paso = [&p](auto&& f) { return p.ejecutar(f); };

    if (Estado == QLatin1String("Inicial")) {
        g_sEstadoActual = Estado;
        p.paso = 2;
        if (!paso([] {
                habilitarMenu({{403, false}, {401, false}, {411, false}, {405, true},
                               {406, false}, {407, false}, {409, false}, {410, true}});
            }))
            return;
        if (!paso([] {
                for (int t = tFinca; t <= tAdministracion; ++t) HabilitarTab(t, false);
            }))
            return;
        if (!paso([] { habilitarEnTab(tHerramientas, {1449, 1450, 1447, 1448}, false); })) return;
        if (!paso([] { habilitarGrupos({180, 181, 182, 183}, false); })) return;
        if (!paso([] { habilitarEnTab(tHerramientas, {1434, 1457, 1459}, false); })) return;
        if (!paso([rol] {
                HabilitarControlEnTab(tHerramientas, 1434, true);
                if (sinRolAsociacion(rol)) HabilitarControlEnTab(tHerramientas, 1457, true);
            }))
            return;
        paso([] { HabilitarControlEnTab(tFinca, 520, false); });
        return;
    }

    if (Estado != QLatin1String("Normal")) return;
    g_sEstadoActual = Estado;

    if (!paso([] { RegistrarIconos(); })) return;
    p.paso = 3;
    if (!paso([] {
            habilitarMenu({{403, true}, {401, true}, {411, true}, {405, false},
                           {406, true}, {407, true}, {409, true}, {410, false}});
        }))
        return;
    if (!paso([] { HabilitarControlEnTab(tAmbiente, 504, true); })) return;
    if (!paso([] {
            habilitarGrupos({132, 197, 196, 189, 140, 141, 145, 148, 160, 166, 172}, true);
            habilitarEnTab(tAdministracion, {1306, 1316, 526, 1325}, true);
            habilitarGrupos({154, 199, 142, 143, 144, 146, 150, 156, 162, 168, 174}, true);
            habilitarEnTab(tAdministracion, {1309, 1317, 1327, 1343, 1338}, true);
            habilitarGrupos({149, 155, 161, 167, 173}, true);
        }))
        return;
    if (!paso([] {
            habilitarGrupos({151, 157, 163, 169}, true);
            habilitarEnTab(tAdministracion, {1313, 1319}, true);
        }))
        return;
    if (!paso([] {
            habilitarGrupos({137, 147, 153, 159, 165, 171, 135}, true);
            HabilitarControlEnTab(tFinca, 512, true);
            habilitarGrupos({180, 181, 182}, true);
            HabilitarControlEnTab(tFinca, 513, true);
            HabilitarControlEnTab(tPoblacion, 826, true);
            HabilitarControlEnTab(tReproduccion, 941, true);
            HabilitarControlEnTab(tLeche, 1017, true);
            HabilitarControlEnTab(tCarne, 1120, true);
        }))
        return;
    if (!paso([] { habilitarGrupos({183, 136}, true); })) return;
    if (!paso([rol] {
            HabilitarControlEnTab(tHerramientas, 1434, true);
            HabilitarControlEnTab(tHerramientas, 1457, sinRolAsociacion(rol));
        }))
        return;
    if (!paso([rol] {
            if (sinRolAsociacion(rol) || rol == 17) habilitarGrupos({138, 134, 194, 188, 198, 191}, true);
        }))
        return;
    if (!paso([rol] {
            if (esTecnico(rol) || rol == 14) HabilitarControlEnTab(tHerramientas, 1459, true);
        }))
        return;
    if (!paso([rol] {
            if (rol != 9 && rol != 15) return;
            HabilitarGrupo(178, true);
            for (int item : {1402, 1403, 1404, 1475}) HabilitarItemPopup(tHerramientas, 1401, item, false);
        }))
        return;
    if (!paso([rol] {
            if (rol == 14) HabilitarGrupo(178, true);
        }))
        return;
    if (!paso([] { habilitarEnTab(tHerramientas, {1449, 1448, 1450, 1447}, true); })) return;
    if (!esTecnicoRestringido(rol)) return;
    paso([] {
        habilitarGrupos({132, 197, 196}, false);
        habilitarEnTab(tFinca, {1301, 512, 521}, false);
        habilitarEnTab(tAmbiente, {514, 522, 501}, false);
        habilitarGrupos({140, 141}, false);
        habilitarEnTab(tPoblacion, {802, 806}, false);
        habilitarGrupos({154, 199}, false);
        HabilitarControlEnTab(tLeche, 1001, false);
        habilitarEnTab(tAdministracion, {1306, 1316, 526, 1325}, false);
        habilitarEnTab(tAdministracion, {1336, 1323, 1337}, true);
        habilitarGrupos({180, 181, 182}, false);
        habilitarEnTab(tHerramientas, {1449, 1448}, false);
    });
}

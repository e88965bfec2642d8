#include "app/cinta.h"

#include <QMainWindow>
#include <QMap>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "app/frmGranja.h"
#include "app/frmOpciones.h"
#include "app/frmParametros.h"
#include "app/frmPrincipal.h"
#include "herd/frmIdentificaciones.h"
#include "herd/frmVincuFoto.h"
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
constexpr int kTabHerramientas = 120;

// One control of the file menu or of a tab: its parent is the menu (0), a control of the
// menu, or a group id of the tab.
struct Entrada {
    int id;
    const char* texto;
    ControlType tipo;
    int padre;
    bool comienzaGrupo = false;
};

// The file menu, top to bottom; "Salir" stands apart at its foot.
const Entrada kArchivo[] = {
    {400, "&Abrir Finca", ControlType::Button, 0},
    {401, "&Cerrar Finca", ControlType::Button, 0},
    {402, "Crear Finca", ControlType::Button, 0},
    {404, "&Actualización Archivo Finca", ControlType::SplitButton, 0, true},
    {405, "Convertir una finca existente a la versión actual", ControlType::Button, 404},
    {406, "Ver reporte de diferencias de la finca actual", ControlType::Button, 404},
    {407, "Actualizar trazabilidad", ControlType::Button, 404},
    {408, "&Copia de Seguridad", ControlType::SplitButton, 0},
    {409, "Sacar backup", ControlType::Button, 408},
    {410, "Restaurar", ControlType::Button, 408},
    {411, "&Imprimir", ControlType::Button, 0},
};
constexpr int kSalir = 412;

// The tab "Herramientas": groups in order, then their controls.
struct Grupo {
    int id;
    const char* texto;
};
const Grupo kGruposHerramientas[] = {
    {180, "Excel"}, {181, "Access"}, {182, "Electrónica"}, {183, "Web"}, {184, "Escritorio"}, {185, "Configuración"},
};
// The least of the farm and herd tabs: the commands whose windows exist.
const Grupo kGruposFinca[] = {{132, "Datos Finca"}};
const Entrada kFinca[] = {
    {500, "&Finca", ControlType::Button, 132},
};
const Grupo kGruposPoblacion[] = {{148, "Ingresar Datos"}};
const Entrada kPoblacion[] = {
    {802, "Datos", ControlType::SplitButton, 148},
    {805, "Identificaciones", ControlType::Button, 802},
    {806, "Grupos", ControlType::Button, 148},
};
// The least of the tab "Administración": the users list of the recording login and the
// income and expense entries.
const Grupo kGruposAdministracion[] = {{179, "Procesos Contables"}, {176, "Economía"}};
const Entrada kAdministracion[] = {
    {1325, "Activos biológicos", ControlType::SplitButton, 179},
    {1347, "Usuarios Kárdex", ControlType::Button, 1325},
    {1306, "Ingresar Datos", ControlType::SplitButton, 176},
    {1307, "Ingresos", ControlType::Button, 1306},
    {1308, "Egresos", ControlType::Button, 1306},
};
const Entrada kHerramientas[] = {
    {1414, "Exportar", ControlType::Button, 180},
    {1415, "Exportar", ControlType::Button, 181},
    {1432, "Cámara", ControlType::Button, 182},
    {1434, "Sincronizar", ControlType::Button, 183},
    {1445, "Pantalla Inicial", ControlType::Button, 184},
    {1448, "Anotaciones", ControlType::Button, 184},
    {1449, "Parámetros", ControlType::Button, 185},
    {1450, "Ajustar Listado", ControlType::Button, 185},
};

// Ids that show an image ("iconos/<id>.png"); the system button's is 1200.
QList<int>& imagenes() {
    static QList<int> ids = {1200, 400, 401, 402, 404, 408, 411, 500, 806, 1414, 1415, 1434, 1445, 1448};
    return ids;
}

QMap<int, Accion>& tabla() {
    static QMap<int, Accion> t = {
        {400, [](frmPrincipal& f) { f.mnuArAbrir_Click(); }},
        {401, [](frmPrincipal& f) { f.mnuArCerrar_Click(); }},
        {402, [](frmPrincipal& f) { f.mnuNueva_Click(); }},
        {405, [](frmPrincipal& f) { f.mnuArActualizarVersionArchivo_Click(); }},
        {406, [](frmPrincipal& f) { f.mnuArActualizarVersionReporte_Click(); }},
        {407, [](frmPrincipal& f) { f.mnuArActualizarTrazabilidad_Click(); }},
        {409, [](frmPrincipal& f) { f.mnuArSacarCopia_Click(); }},
        {410, [](frmPrincipal& f) { f.mnuArRestaurar_Click(); }},
        {411, [](frmPrincipal& f) { f.mnuArImprimir_Click(); }},
        {412, [](frmPrincipal& f) { f.mnuArSalir_Click(); }},
        {805, [](frmPrincipal&) { frmIdentificaciones::mnuDaIdentificaciones_Click(); }},
        {806, [](frmPrincipal& f) { f.mnuDaGrupos_Click(); }},
        {1347, [](frmPrincipal& f) { f.mnuDaContabilidadUsuariosKardex_Click(); }},
        {1307, [](frmPrincipal& f) { f.mnuDaEconomiaIngresos_Click(); }},
        {1308, [](frmPrincipal& f) { f.mnuDaEconomiaEgresos_Click(); }},
        {500, [](frmPrincipal&) { frmGranja::Mostrar(frmGranja::TituloPropiedades()); }},
        {1432, [](frmPrincipal&) { frmVincuFoto::mnuHeCamara_Click(); }},
        {1414, [](frmPrincipal& f) { f.mnuCargaElectronica_Click(); }},
        {1415, [](frmPrincipal& f) { f.ExportarAltamar(); }},
        {1434, [](frmPrincipal& f) { f.SincronizacionSistemaCentralizado(); }},
        {1445, [](frmPrincipal&) { mnuHePantallaInicial_Click(); }},
        {1448, [](frmPrincipal& f) { f.mnuArAnotaciones_Click(); }},
        {1449, [](frmPrincipal&) { frmParametros::Mostrar(); }},
        {1450, [](frmPrincipal&) { frmOpciones::mnuHeOpciones_Click(); }},
    };
    return t;
}

Control* agregar(const Entrada& e, QMap<int, Control*>& padres, ribbon::Tab* tab) {
    Control* c = nullptr;
    if (Control* p = padres.value(e.padre)) {
        c = p->addItem(e.tipo, e.id, QString::fromUtf8(e.texto));
    } else if (tab) {
        if (ribbon::Group* g = tab->group(e.padre)) c = g->addControl(e.tipo, e.id, QString::fromUtf8(e.texto));
    } else {
        c = ObtenerCinta()->systemMenu().addControl(e.tipo, e.id, QString::fromUtf8(e.texto));
    }
    if (c) {
        c->setBeginGroup(e.comienzaGrupo);
        if (e.tipo == ControlType::SplitButton || e.tipo == ControlType::Popup) padres.insert(e.id, c);
    }
    return c;
}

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
    tCarne = 109, tAdministracion = 111, tHerramientas = kTabHerramientas,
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

Accion accionDe(int id) { return tabla().value(id); }

void registrarComando(int id, Accion accion) { tabla().insert(id, std::move(accion)); }

QList<int> idsConImagen() { return imagenes(); }

void registrarImagen(int id) {
    if (!imagenes().contains(id)) imagenes().append(id);
}

void RegistrarIconos() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    // Whether a file loads is not checked: a missing one leaves the control without image.
    for (int id : imagenes())
        cinta->images().loadImage(paths::programFile(QStringLiteral("iconos/%1.png").arg(id)), id);
}

void CrearCintaOpciones() {
    if (!g_frmPrincipal) return;
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) {
        cinta = new Ribbon(g_frmPrincipal);
        g_frmPrincipal->setMenuWidget(cinta);
        QObject::connect(cinta, &Ribbon::commandExecuted, cinta, [](int, Control* control) { Execute(*control); });
    }
    RegistrarIconos();
    CrearCinta();
    cinta->setVisualStyle(kEstiloInicial);
    g_iEstiloActual = kEstiloInicial;
}

void CrearCinta() {
    Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    // A second build (a retried start-up) starts from an empty ribbon.
    cinta->removeAllTabs();
    cinta->clearTabRowControls();
    cinta->systemMenu().clear();
    cinta->systemMenu().setImageId(kImagenSistema);
    cinta->systemMenu().setCaption(QStringLiteral("&Archivo"));
    cinta->systemMenu().setCaptionOnly(true);
    CrearCintaArchivo();
    CrearCintaFinca(*cinta->insertTab(0, QStringLiteral("Finca"), tFinca));
    CrearCintaPoblacion(*cinta->insertTab(1, QStringLiteral("Población"), tPoblacion));
    CrearCintaAdministracion(*cinta->insertTab(2, QStringLiteral("Administración"), tAdministracion));
    ribbon::Tab* tab = cinta->insertTab(3, QStringLiteral("Herramientas"), kTabHerramientas);
    CrearCintaHerramientas(*tab);
}

void CrearCintaArchivo() {
    Ribbon* cinta = ObtenerCinta();
    ribbon::SystemMenu& menu = cinta->systemMenu();
    menu.setCaption(QStringLiteral("Archivo"));
    menu.setCaptionOnly(true);
    menu.setImageSize(32);
    QMap<int, Control*> padres;
    for (const Entrada& e : kArchivo) {
        Control* c = agregar(e, padres, nullptr);
        if (c && e.tipo == ControlType::SplitButton) c->setSidePage(true);
    }
    menu.addFooterControl(ControlType::Button, kSalir, QStringLiteral("Salir"));
    const QString ultimo = settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"));
    if (!ultimo.isEmpty()) menu.addRecentFile(ultimo);
}

namespace {
template <size_t G, size_t E>
void llenarTab(ribbon::Tab& tab, const Grupo (&grupos)[G], const Entrada (&entradas)[E]) {
    for (const Grupo& g : grupos) tab.addGroup(QString::fromUtf8(g.texto), g.id);
    QMap<int, Control*> padres;
    for (const Entrada& e : entradas) agregar(e, padres, &tab);
}
}  // namespace

void CrearCintaFinca(ribbon::Tab& tab) { llenarTab(tab, kGruposFinca, kFinca); }

void CrearCintaPoblacion(ribbon::Tab& tab) { llenarTab(tab, kGruposPoblacion, kPoblacion); }

void CrearCintaAdministracion(ribbon::Tab& tab) { llenarTab(tab, kGruposAdministracion, kAdministracion); }

void CrearCintaHerramientas(ribbon::Tab& tab) { llenarTab(tab, kGruposHerramientas, kHerramientas); }

void Execute(Control& control) {
    const int id = control.id();
    const Accion accion = accionDe(id);
    frmPrincipal* principal = Principal();
    if (!accion || !principal) return;
    // The last guard: a failure no step of the command handled goes to the error
    // controller here, instead of through the event loop, which would end the program.
    const QString procedimiento = QStringLiteral("Execute %1").arg(id);
    try {
        accion(*principal);
    } catch (const Error& e) {
        ManejoErrores(e.numero(), e.descripcion(), procedimiento, kNombreCinta, 0);
    } catch (const std::bad_alloc&) {
        ManejoErrores(7, QStringLiteral("Memoria insuficiente"), procedimiento, kNombreCinta, 0);
    } catch (const std::exception& e) {
        ManejoErrores(nerr::InvalidCall, QString::fromUtf8(e.what()), procedimiento, kNombreCinta, 0);
    }
}

void mnuHePantallaInicial_Click() {
    if (frmPrincipal* principal = Principal()) principal->cargarWeb();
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

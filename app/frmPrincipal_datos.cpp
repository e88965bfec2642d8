// The commands that open the data-entry grid on one kind: one tab of the kind, the window
// shown and in front. The grid takes everything else from the tab's key.
#include <QPointer>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basPasswords.h"
#include "entry/frmDatos.h"
#include "herd/GlobalesAnimal.h"
#include "platform/ribbon/ribbon.h"

namespace {

// One launcher: its command (0: none), its name, the tab it puts (key, caption, tooltip)
// and the step it reports an error at.
struct LanzadorDatos {
    int id;
    const char* nombre;
    const char* clave;
    const char* titulo;
    const char* ayuda;
    qint16 paso;
};

const LanzadorDatos kLanzadores[] = {
    {902, "mnuDaReprodCalSer_Click", "Calores", "Calores y servicios", nullptr, 1},
    {903, "mnuDaReprodPalp_Click", "Palpaciones", "Palpaciones", nullptr, 1},
    {904, "mnuDaReprodPart_Click", "Partos", "Partos", nullptr, 1},
    {905, "mnuDaReprodCast_Click", "Castraciones", "Castraciones", nullptr, 1},
    {906, "mnuDaReprodTrans_Click", "Transferencia", "Transferencia embriones", nullptr, 1},
    {945, "mnuDaReprodProgToros_Click", "ProgramarToros", "Programar Toros", nullptr, 1},
    {1002, "mnuDaProdPrimOrd_Click", "Ordeno", "1er Ordeño", "Primer ordeño", 1},
    {1003, "mnuDaProdContLech_Click", "Leche", "Control lechero", "Control lechero", 1},
    {1004, "mnuDaProdSec_Click", "Secado", "Secado", "Secado", 1},
    {1102, "mnuDaProdPeso_Click", "Peso", "Peso", "Ganancia de peso", 1},
    {1103, "mnuDaProdCondCorp_Click", "CondicionCorporal", "Condición corporal", "Condición corporal", 1},
    {1104, "mnuDaProdDest_Click", "Destetes", "Destetes", nullptr, 1},
    {1105, "RegistrarMedicionUltrasonido", "MedicionUltrasonido", "Medición Ultrasonido", "Medición Ultrasonido", 1},
    {1202, "mnuDaSaludPrev_Click", "Preventiva", "Preventiva", nullptr, 2},
    {1203, "mnuDaSaludCur_Click", "Curativa", "Curativa", nullptr, 2},
    {1204, "mnuDaSaludMast_Click", "Mastitis", "Prueba mastitis", nullptr, 2},
    {1212, "mnuDaSaludCojeras_Click", "Cojeras", "Cojeras", nullptr, 2},
    {601, "mnuDaKardexInsumos_Click", "Insumos", "Insumos", "Insumos", 1},
    {620, "mnuDaKardexEventos_Click", "Eventos", "Lista de eventos e insumos activos", "Eventos", 1},
    {622, "mnuDaKardexLimite_Click", "Limite", "Límite mínimo de insumos", "Limite mínimo de insumos de kárdex", 1},
    {623, "mnuDaKardexCorreo_Click", "Correo", "Correos informativos de insumos", "Correos informativos de insumos",
     1},
    {618, "mnuDaInsumosProveedores_Click", "Proveedores", "Proveedores", nullptr, 1},
    {1477, "mnuDaDispositivoRumitag_Click", "DispositivoRumitag", "Dispositivos Rumitag", nullptr, 1},
    {522, "mnuDaDispositivos_Click", "RegistroDispositivo", "Dispositivos", nullptr, 1},
    {526, "mnuDaDestinos_Click", "Destinos", "Destinos/Clientes", nullptr, 1},
    {0, "mnuDaVisitas_Click", "Visitas", "Visitas de Técnicos", nullptr, 1},
};

const LanzadorDatos* lanzador(const char* nombre) {
    for (const LanzadorDatos& l : kLanzadores)
        if (qstrcmp(l.nombre, nombre) == 0) return &l;
    return nullptr;
}

void abrirDatos(const char* nombre) {
    const LanzadorDatos* l = lanzador(nombre);
    if (!l || !frmPrincipal::ComandoPermitido(l->id)) return;
    corv::Procedimiento p(QString::fromLatin1(l->nombre), QStringLiteral("frmPrincipal"));
    p.paso = l->paso;
    // The grid then works for the whole herd, not for the animal of the card; while the
    // card's exit flag stands the grid would show the card's new calving instead of the kind
    // (so the devices and the capitalisation clear it too).
    corv::g_estadoAnimal.bSalidaGrabada = false;
    p.ejecutar([l] {
        frmDatos::AbrirEn(QString::fromUtf8(l->clave), QString::fromUtf8(l->titulo),
                          l->ayuda ? QString::fromUtf8(l->ayuda) : QString());
    });
}

}  // namespace

bool frmPrincipal::ComandoPermitido(int idComando) {
    if (!corv::fincaAbierta()) return false;
    if (!corv::cinta::RolPermiteComando(idComando, corv::g_iRol)) return false;
    corv::ribbon::Ribbon* cinta = corv::cinta::ObtenerCinta();
    if (!cinta || idComando <= 0) return true;
    // The ribbon's enable states carry the role's and the association profile's rules: a
    // command every control of which is off is not run from elsewhere either.
    bool hay = false;
    for (corv::ribbon::Control* c : cinta->allControls()) {
        if (c->id() != idComando) continue;
        if (c->isExecutable()) return true;
        hay = true;
    }
    return !hay;
}

void frmPrincipal::mnuDaReprodCalSer_Click() { abrirDatos("mnuDaReprodCalSer_Click"); }
void frmPrincipal::mnuDaReprodPalp_Click() { abrirDatos("mnuDaReprodPalp_Click"); }
void frmPrincipal::mnuDaReprodPart_Click() { abrirDatos("mnuDaReprodPart_Click"); }
void frmPrincipal::mnuDaReprodCast_Click() { abrirDatos("mnuDaReprodCast_Click"); }
void frmPrincipal::mnuDaReprodTrans_Click() { abrirDatos("mnuDaReprodTrans_Click"); }
void frmPrincipal::mnuDaReprodProgToros_Click() { abrirDatos("mnuDaReprodProgToros_Click"); }
void frmPrincipal::mnuDaProdPrimOrd_Click() { abrirDatos("mnuDaProdPrimOrd_Click"); }
void frmPrincipal::mnuDaProdContLech_Click() { abrirDatos("mnuDaProdContLech_Click"); }
void frmPrincipal::mnuDaProdSec_Click() { abrirDatos("mnuDaProdSec_Click"); }
void frmPrincipal::mnuDaProdPeso_Click() { abrirDatos("mnuDaProdPeso_Click"); }
void frmPrincipal::mnuDaProdCondCorp_Click() { abrirDatos("mnuDaProdCondCorp_Click"); }
void frmPrincipal::mnuDaProdDest_Click() { abrirDatos("mnuDaProdDest_Click"); }
void frmPrincipal::RegistrarMedicionUltrasonido() { abrirDatos("RegistrarMedicionUltrasonido"); }
void frmPrincipal::mnuDaSaludPrev_Click() { abrirDatos("mnuDaSaludPrev_Click"); }
void frmPrincipal::mnuDaSaludCur_Click() { abrirDatos("mnuDaSaludCur_Click"); }
void frmPrincipal::mnuDaSaludMast_Click() { abrirDatos("mnuDaSaludMast_Click"); }
void frmPrincipal::mnuDaSaludCojeras_Click() { abrirDatos("mnuDaSaludCojeras_Click"); }
void frmPrincipal::mnuDaKardexInsumos_Click() { abrirDatos("mnuDaKardexInsumos_Click"); }
void frmPrincipal::mnuDaKardexEventos_Click() { abrirDatos("mnuDaKardexEventos_Click"); }
void frmPrincipal::mnuDaKardexLimite_Click() { abrirDatos("mnuDaKardexLimite_Click"); }
void frmPrincipal::mnuDaKardexCorreo_Click() { abrirDatos("mnuDaKardexCorreo_Click"); }
void frmPrincipal::mnuDaInsumosProveedores_Click() { abrirDatos("mnuDaInsumosProveedores_Click"); }
void frmPrincipal::mnuDaDispositivoRumitag_Click() { abrirDatos("mnuDaDispositivoRumitag_Click"); }
void frmPrincipal::mnuDaDispositivos_Click() { abrirDatos("mnuDaDispositivos_Click"); }
void frmPrincipal::mnuDaDestinos_Click() { abrirDatos("mnuDaDestinos_Click"); }
void frmPrincipal::mnuDaVisitas_Click() { abrirDatos("mnuDaVisitas_Click"); }

void frmPrincipal::mnuDaContabilidadUsuariosKardex_Click() {
    // The users list holds the farm's recording logins: behind the accounting password.
    if (!ComandoPermitido(1347)) return;
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    corv::Procedimiento p(QStringLiteral("mnuDaContabilidadUsuariosKardex_Click"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    corv::g_estadoAnimal.bSalidaGrabada = false;
    p.ejecutar([] { frmDatos::AbrirEn(QStringLiteral("Usuarios"), QStringLiteral("Usuarios Kárdex")); });
}

void frmPrincipal::mnuDaContabilidadCapitalizacion_Click() {
    if (!ComandoPermitido(1326)) return;
    corv::Procedimiento p(QStringLiteral("mnuDaContabilidadCapitalizacion_Click"), QStringLiteral("frmPrincipal"));
    p.paso = 0;
    // The grid closes whatever kind it showed, also when the password is then refused; a
    // row its checks refuse keeps it open, and nothing else happens.
    if (frmDatos* d = frmDatos::Cargado()) {
        QPointer<QWidget> marco = corv::ventana::exterior(d);
        if (!corv::basFunciones::descargarFormulario(d)) return;
        delete marco.data();  // gone now, so that the next launch loads a fresh window
    }
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    p.paso = 1;
    corv::g_estadoAnimal.bSalidaGrabada = false;
    p.ejecutar([] { frmDatos::AbrirEn(QStringLiteral("Capitalizacion"), QStringLiteral("Capitalización")); });
}

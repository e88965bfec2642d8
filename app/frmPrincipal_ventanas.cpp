// The commands that open a window of another subsystem: plain ones, those behind the
// accounting password, the in-vitro and tag-reader families (one window of each open at a
// time), the two undo commands of the monthly closings, and the exit and re-entry grid.
// Windows the program does not have yet are reached by name through the window registry;
// until one is registered its command says so.
#include <QPointer>
#include <QVariantMap>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basPasswords.h"
#include "economy/CAnimalValorizacion.h"
#include "herd/GlobalesAnimal.h"
#include "herd/frmAnimalIdentificacion.h"
#include "herd/frmEntradas.h"
#include "herd/frmGruposLista.h"
#include "herd/frmSalidas.h"
#include "herd/health/frmFechas.h"
#include "inventory/CKardexInventario.h"
#include "platform/ui/prompter.h"

namespace {

using corv::cinta::NoDisponible;
namespace ventanas = corv::ventanas;

const QString kObjeto = QStringLiteral("frmPrincipal");

bool existe(const QString& nombre) { return ventanas::registrada(nombre) || ventanas::buscar(nombre); }

// Shows the window not modal and in front (the loaded one when there is one).
void mostrar(const QString& nombre) {
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    ventanas::abrir(nombre);
}

// Shows the window modal with its public settings made first, centred when asked.
void mostrarModal(const QString& nombre, const QVariantMap& propiedades = {}, bool centrar = false) {
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    QWidget* w = ventanas::obtener(nombre);
    if (!w) return;
    for (auto it = propiedades.cbegin(); it != propiedades.cend(); ++it) w->setProperty(it.key().toUtf8(), it.value());
    if (centrar) corv::basFunciones::CentrarFormulario(w);
    ventanas::abrirModal(nombre);
}

// Closes a window and lets it go at once, so that what it held (a serial port) is free
// before the next window loads. False when it refused to close.
bool cerrarYa(const QString& nombre) {
    QWidget* w = ventanas::buscar(nombre);
    if (!w) return true;
    QPointer<QWidget> marco = corv::ventana::exterior(w);
    if (!ventanas::cerrar(nombre)) return false;
    if (marco && marco->testAttribute(Qt::WA_DeleteOnClose)) delete marco.data();
    return true;
}

bool cerrarTodas(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        if (!cerrarYa(QString::fromLatin1(n))) return false;
    return true;
}

// A launcher with its error step: runs the body through the controller.
template <class F>
void lanzar(const char* nombre, F&& cuerpo, qint16 paso = 1) {
    corv::Procedimiento p(QString::fromLatin1(nombre), kObjeto);
    p.paso = paso;
    p.ejecutar(std::forward<F>(cuerpo));
}

// ---- The in-vitro family: each closes the others first -------------------------------------

struct InVitro {
    const char* lanzador;
    const char* ventana;
    std::initializer_list<const char*> cierra;
};

void abrirInVitro(int id, const InVitro& v) {
    if (!frmPrincipal::ComandoPermitido(id)) return;
    const QString nombre = QString::fromLatin1(v.ventana);
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    lanzar(v.lanzador, [&] {
        if (cerrarTodas(v.cierra)) ventanas::abrir(nombre);
    });
}

// ---- The tag-reader family ------------------------------------------------------------------

void abrirMicrochip(frmPrincipal& principal, int id, const char* lanzador, const char* ventana) {
    if (!frmPrincipal::ComandoPermitido(id)) return;
    const QString nombre = QString::fromLatin1(ventana);
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    // Only one window holds the reader's port: every one closes (its own too, which then
    // loads afresh) before this one opens.
    lanzar(lanzador, [&] {
        if (principal.CerrarFormasMicrochip()) ventanas::abrir(nombre);
    });
}

}  // namespace

// ---- Plain windows -------------------------------------------------------------------------------

namespace {

struct Sencilla {
    int id;
    const char* lanzador;
    const char* ventana;
    bool modal = false;
    bool centrada = false;
};

const Sencilla kSencillas[] = {
    {511, "mnuDaEmail_Click", "frmMensajesEmail"},
    {602, "mnuDaKardexInventario_Click", "frmKardexInventario"},
    {603, "mnuDaKardexEntradas_Click", "frmKardexEntradas"},
    {604, "mnuDaKardexSalidas_Click", "frmKardexSalidas"},
    {619, "mnuDaKardexTransferencia_Click", "frmTransferirElemento", true, true},
    {611, "mnuDaSemenInventario_Click", "FrmSemenInventario"},
    {612, "mnuDaSemenEntrada_Click", "FrmSemenEntradas"},
    {613, "mnuDaSemenSalidas_Click", "FrmSemenSalidas"},
    {1316, "mnuDaMercado_Click", "frmMercadoLeche"},
    {1484, "mnuDaMaquinaOrdeno_Click", "frmParametrosDelaval"},
    {950, "mnuReAnimalesGPS_Click", "frmCoordenadasAnimal"},
    {0, "mnuDaFIVProtocolo_Click", "frmProtocolo"},
    {0, "mnuDaRegistroLimousin_Click", "frmRegistroLimousin"},
};

void abrirSencilla(const char* lanzador) {
    for (const Sencilla& s : kSencillas) {
        if (qstrcmp(s.lanzador, lanzador) != 0) continue;
        if (!frmPrincipal::ComandoPermitido(s.id)) return;
        const QString nombre = QString::fromLatin1(s.ventana);
        // The milk sales, the milking machine and the home page report their errors at 0.
        const qint16 paso = (s.id == 1316 || s.id == 1484) ? 0 : 1;
        lanzar(s.lanzador, [&] { s.modal ? mostrarModal(nombre, {}, s.centrada) : mostrar(nombre); }, paso);
        return;
    }
}

}  // namespace

void frmPrincipal::mnuDaEmail_Click() { abrirSencilla("mnuDaEmail_Click"); }
void frmPrincipal::mnuDaKardexInventario_Click() { abrirSencilla("mnuDaKardexInventario_Click"); }
void frmPrincipal::mnuDaKardexEntradas_Click() { abrirSencilla("mnuDaKardexEntradas_Click"); }
void frmPrincipal::mnuDaKardexSalidas_Click() { abrirSencilla("mnuDaKardexSalidas_Click"); }
void frmPrincipal::mnuDaKardexTransferencia_Click() { abrirSencilla("mnuDaKardexTransferencia_Click"); }
void frmPrincipal::mnuDaSemenInventario_Click() { abrirSencilla("mnuDaSemenInventario_Click"); }
void frmPrincipal::mnuDaSemenEntrada_Click() { abrirSencilla("mnuDaSemenEntrada_Click"); }
void frmPrincipal::mnuDaSemenSalidas_Click() { abrirSencilla("mnuDaSemenSalidas_Click"); }
void frmPrincipal::mnuDaMercado_Click() { abrirSencilla("mnuDaMercado_Click"); }
void frmPrincipal::mnuDaMaquinaOrdeno_Click() { abrirSencilla("mnuDaMaquinaOrdeno_Click"); }
void frmPrincipal::mnuReAnimalesGPS_Click() { abrirSencilla("mnuReAnimalesGPS_Click"); }
void frmPrincipal::mnuDaFIVProtocolo_Click() { abrirSencilla("mnuDaFIVProtocolo_Click"); }
void frmPrincipal::mnuDaRegistroLimousin_Click() { abrirSencilla("mnuDaRegistroLimousin_Click"); }

// ---- Behind the accounting password ------------------------------------------------------------

void frmPrincipal::mnuDaContabilidadCapitalizar_Click() {
    if (!ComandoPermitido(1334)) return;
    const QString nombre = QStringLiteral("frmCapitalizar");
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    mostrarModal(nombre, {{QStringLiteral("bKardex"), false}}, true);
}

void frmPrincipal::mnuDaContabilidadCierreKardex_Click() {
    if (!ComandoPermitido(1339)) return;
    const QString nombre = QStringLiteral("frmCapitalizar");
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    // The costing is then recorded under the accounting administrator's name.
    mostrarModal(nombre, {{QStringLiteral("bKardex"), true},
                          {QStringLiteral("bAutenticadoContabilidad"), bAutenticadoContabilidad}});
}

void frmPrincipal::mnuDaContabilidadAdministracionKardex_Click() {
    if (!ComandoPermitido(1348)) return;
    const QString nombre = QStringLiteral("frmKardexAdministracion");
    if (!existe(nombre)) {
        NoDisponible();
        return;
    }
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    mostrar(nombre);
}

void frmPrincipal::mnuDaContabilidadEliminarCierre_Click() {
    if (!ComandoPermitido(1340)) return;
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    lanzar("mnuDaContabilidadEliminarCierre_Click", [] {
        if (corv::ui::msgBox(QStringLiteral("¿Está seguro que desea eliminar el último costeo de kardex?"),
                             corv::ui::vbYesNo) != corv::ui::vbYes)
            return;
        corv::CKardexInventario().EliminarUltimoCosteo();
    });
}

void frmPrincipal::mnuDaContabilidadEliminarCapit_Click() {
    if (!ComandoPermitido(1335)) return;
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    lanzar("mnuDaContabilidadEliminarCapit_Click", [] {
        corv::CAnimalValorizacion valorizacion;
        const auto ultima = valorizacion.ObtenerUltimaValorizacion();
        if (ultima[0] == 0) {
            corv::ui::msgBox(QStringLiteral("No existen capitalizaciones o depreciaciones por eliminar."),
                             corv::ui::vbOKOnly);
            return;
        }
        const QString pregunta =
            QStringLiteral("¿Está seguro que desea eliminar la última capitalización y depreciación de animales (Año: ") +
            QString::number(ultima[0]) + QStringLiteral(", Mes: ") + corv::basFunciones::DevolverMes(ultima[1]) +
            QStringLiteral(")?");
        if (corv::ui::msgBox(pregunta, corv::ui::vbYesNo) != corv::ui::vbYes) return;
        valorizacion.EliminarUltimaValorizacion();
    });
}

// ---- The exit and re-entry grid, the card -------------------------------------------------------

void frmPrincipal::mnuDaSalidas_Click() {
    if (!ComandoPermitido(804)) return;
    lanzar("mnuDaSalidas_Click", [] {
        corv::g_estadoAnimal.iModoEntradas = 1;
        corv::g_estadoAnimal.bSalidaGrabada = false;
        frmEntradas::Mostrar();
    });
}

void frmPrincipal::mnuDaReingresos_Click() {
    if (!ComandoPermitido(0)) return;
    lanzar("mnuDaReingresos_Click", [] {
        corv::g_estadoAnimal.iModoEntradas = 2;
        corv::g_estadoAnimal.bSalidaGrabada = false;
        frmEntradas::Mostrar();
    });
}

void frmPrincipal::mnuDaEntradas_Click() {
    if (!ComandoPermitido(0)) return;
    lanzar("mnuDaEntradas_Click", [] { corv::cinta::MostrarFichaAnimal(); });
}

// ---- In vitro -------------------------------------------------------------------------------------

void frmPrincipal::mnuDaFIVSincronizacionReceptoras_Click() {
    abrirInVitro(908, {"mnuDaFIVSincronizacionReceptoras_Click", "frmSincronizacion",
                       {"frmOPU", "frmFIV", "frmTransferenciaFIV", "frmPalpacionesFIV"}});
}
void frmPrincipal::mnuDaFIVOPU_Click() {
    abrirInVitro(909, {"mnuDaFIVOPU_Click", "frmOPU",
                       {"frmSincronizacion", "frmFIV", "frmTransferenciaFIV", "frmPalpacionesFIV"}});
}
void frmPrincipal::mnuDaFIVFIV_Click() {
    abrirInVitro(910, {"mnuDaFIVFIV_Click", "frmFIV",
                       {"frmOPU", "frmTransferenciaFIV", "frmPalpacionesFIV", "frmSincronizacion"}});
}
void frmPrincipal::mnuDaFIVTransferenciaFIV_Click() {
    abrirInVitro(911, {"mnuDaFIVTransferenciaFIV_Click", "frmTransferenciaFIV",
                       {"frmOPU", "frmFIV", "frmPalpacionesFIV", "frmSincronizacion"}});
}
void frmPrincipal::mnuDaFIVPalpacionFIV_Click() {
    abrirInVitro(912, {"mnuDaFIVPalpacionFIV_Click", "frmPalpacionesFIV",
                       {"frmOPU", "frmFIV", "frmTransferenciaFIV", "frmSincronizacion"}});
}
void frmPrincipal::mnuDaFIVDenuncio_Click() {
    abrirInVitro(913, {"mnuDaFIVDenuncio_Click", "frmDenuncioFIV",
                       {"frmSincronizacion", "frmOPU", "frmFIV", "frmTransferenciaFIV", "frmPalpacionesFIV"}});
}

// ---- Tag reader -------------------------------------------------------------------------------------

bool frmPrincipal::CerrarFormasMicrochip() {
    return cerrarTodas({"frmMicrochipAnimal", "frmMicrochipCambioPotrero", "frmMicrochipCaptura",
                        "frmMicrochipCondicionCorporal", "frmMicrochipControlLechero", "frmMicrochipCurativa",
                        "frmMicrochipDestetes", "frmMicrochipGrupos", "frmMicrochipPalpacion", "frmMicrochipPartos",
                        "frmMicrochipPesajes", "frmMicrochipPreventiva", "frmMicrochipSalida", "frmMicrochipSecado",
                        "frmMicrochipServicios", "frmMicrochipGeneral"});
}

void frmPrincipal::mnuHeMicrochipGeneral_Click() {
    abrirMicrochip(*this, 1417, "mnuHeMicrochipGeneral_Click", "frmMicrochipGeneral");
}
void frmPrincipal::mnuHeMicrochipAnimal_Click() {
    abrirMicrochip(*this, 1418, "mnuHeMicrochipAnimal_Click", "frmMicrochipAnimal");
}
void frmPrincipal::mnuHeMicrochipCambioPotrero_Click() {
    abrirMicrochip(*this, 1419, "mnuHeMicrochipCambioPotrero_Click", "frmMicrochipCambioPotrero");
}
void frmPrincipal::mnuHeMicrochipGrupos_Click() {
    abrirMicrochip(*this, 1420, "mnuHeMicrochipGrupos_Click", "frmMicrochipGrupos");
}
void frmPrincipal::mnuHeMicrochipSalida_Click() {
    abrirMicrochip(*this, 1421, "mnuHeMicrochipSalida_Click", "frmMicrochipSalida");
}
void frmPrincipal::mnuHeMicrochipServicios_Click() {
    abrirMicrochip(*this, 1422, "mnuHeMicrochipServicios_Click", "frmMicrochipServicios");
}
void frmPrincipal::mnuHeMicrochipPalpacion_Click() {
    abrirMicrochip(*this, 1423, "mnuHeMicrochipPalpacion_Click", "frmMicrochipPalpacion");
}
void frmPrincipal::mnuHeMicrochipPartos_Click() {
    abrirMicrochip(*this, 1424, "mnuHeMicrochipPartos_Click", "frmMicrochipPartos");
}
void frmPrincipal::mnuHeMicrochipControlLechero_Click() {
    abrirMicrochip(*this, 1425, "mnuHeMicrochipControlLechero_Click", "frmMicrochipControlLechero");
}
void frmPrincipal::mnuHeMicrochipSecado_Click() {
    abrirMicrochip(*this, 1426, "mnuHeMicrochipSecado_Click", "frmMicrochipSecado");
}
void frmPrincipal::mnuHeMicrochipDestetes_Click() {
    abrirMicrochip(*this, 1427, "mnuHeMicrochipDestetes_Click", "frmMicrochipDestetes");
}
void frmPrincipal::mnuHeMicrochipPesajes_Click() {
    abrirMicrochip(*this, 1428, "mnuHeMicrochipPesajes_Click", "frmMicrochipPesajes");
}
void frmPrincipal::mnuHeMicrochipCondicionCorporal_Click() {
    abrirMicrochip(*this, 1429, "mnuHeMicrochipCondicionCorporal_Click", "frmMicrochipCondicionCorporal");
}
void frmPrincipal::mnuHeMicrochipPreventiva_Click() {
    abrirMicrochip(*this, 1430, "mnuHeMicrochipPreventiva_Click", "frmMicrochipPreventiva");
}
void frmPrincipal::mnuHeMicrochipCurativa_Click() {
    abrirMicrochip(*this, 1431, "mnuHeMicrochipCurativa_Click", "frmMicrochipCurativa");
}

// ---- The windows of these records that other layers open by name ------------------------------

void frmPrincipal::RegistrarVentanasRegistros() {
    ventanas::registrar(QStringLiteral("frmFechas"), [] { return new frmFechas; });
    ventanas::registrar(QStringLiteral("frmEntradas"), [] { return new frmEntradas; });
    ventanas::registrar(QStringLiteral("frmSalidas"), [] { return new frmSalidas; });
    ventanas::registrar(QStringLiteral("frmGruposLista"), [] { return new frmGruposLista; });
    ventanas::registrar(QStringLiteral("frmAnimalIdentificacion"), [] { return new frmAnimalIdentificacion; });
}

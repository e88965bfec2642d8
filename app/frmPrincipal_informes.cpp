// The ribbon's report commands: each asks for its report's parameters, lets the user narrow
// the analysed animals or empties the filter, has the dispatcher write Reporte.htm and
// shows it in a new viewer bound to the main window's click handling. One run at a time:
// a command takes the run before its first dialog and the viewer keeps it until its page
// is bound. A report whose family, tree or dialog is not built yet says so before any
// dialog.
#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "comun/RegistroVentanas.h"
#include "comun/basPasswords.h"
#include "listings/basListados.h"
#include "listings/basListados_ejecucion.h"
#include "platform/ui/prompter.h"
#include "reports/engine/basInformes_arboles.h"
#include "reports/engine/basInformes_reporte.h"
#include "reports/filter/basReportes.h"
#include "reports/ventanas/frmFiltroInformes.h"
#include "reports/ventanas/frmGenetica.h"
#include "reports/ventanas/frmInforme.h"
#include "reports/ventanas/frmIntervaloAnalisisArboles.h"
#include "reports/ventanas/frmPartos.h"
#include "reports/ventanas/frmPeriodoInforme.h"

#include <QCheckBox>

namespace {

using namespace corv;

const QString kObjeto = QStringLiteral("frmPrincipal");

void noDisponible() { ui::msgBox(QStringLiteral("Esta opción no está disponible todavía."), ui::vbInformation); }

// The run, when no other holds it and a farm is open.
basListados::TurnoEjecucion tomar() {
    if (!fincaAbierta()) return nullptr;
    return basListados::TomarEjecucion();
}

// Shows the filter dialog and keeps its answer; false when the user cancelled it.
template <class Dialogo>
bool filtrar(frmPrincipal& f) {
    Dialogo filtro(&f);
    filtro.exec();
    g_parametrosInforme.g_bVerFiltroInforme = filtro.bInformes;
    return filtro.bInformes;
}

// Writes the page and shows it in a new viewer that keeps the run until the page is bound.
void mostrar(frmPrincipal& f, Procedimiento& p, qint16 tipo, qint16 sujeto, basListados::TurnoEjecucion turno) {
    p.paso = 4;
    if (!p.ejecutar([&] { basInformes::GenerarReporte(tipo, sujeto); })) return;
    p.paso = 5;
    if (!p.ejecutar([&] { frmInforme::Mostrar(basInformes::RutaReporte(), std::move(turno)); })) return;
    f.unsetCursor();
}

// The reports by time: period dialog, then the report filter when offered and asked for.
void porTiempo(frmPrincipal& f, const char* nombre, qint16 tipo, qint16 sujeto, bool ofreceFiltro) {
    auto turno = tomar();
    if (!turno) return;
    if (!basInformes::FamiliaRegistrada(tipo, sujeto)) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    auto& par = g_parametrosInforme;
    p.paso = 1;
    frmPeriodoInforme periodo(&f);
    periodo.exec();
    if (ofreceFiltro) par.g_iModoInforme = 1;
    if (!periodo.bResponse) return;
    p.paso = 2;
    if (ofreceFiltro && periodo.chkFiltro->isChecked()) {
        if (!filtrar<frmFiltroInformes>(f)) return;
    } else if (!p.ejecutar([] { basReportes::LimpiarFiltro(); })) {
        return;
    }
    mostrar(f, p, tipo, sujeto, std::move(turno));
}

// The reports by parity: the parity dialog writes the run and its parity row.
void porParto(frmPrincipal& f, const char* nombre, qint16 tipo, qint16 sujeto) {
    auto turno = tomar();
    if (!turno) return;
    if (!basInformes::FamiliaRegistrada(tipo, sujeto)) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 1;
    frmPartos partos(&f);
    partos.setWindowTitle(QStringLiteral("Datos Partos"));
    partos.exec();
    if (!partos.bResponse) return;
    p.paso = 2;
    if (g_parametrosInforme.g_bVerFiltroInforme && !filtrar<frmFiltroInformes>(f)) return;
    mostrar(f, p, tipo, sujeto, std::move(turno));
}

// The reports by breed classes and by sire.
template <class Dialogo, class Filtro>
void porRaza(frmPrincipal& f, const char* nombre, const char* titulo, qint16 sujeto, bool vaciarSinFiltro) {
    auto turno = tomar();
    if (!turno) return;
    if (!basInformes::FamiliaRegistrada(5, sujeto)) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 1;
    Dialogo parametros(&f);
    parametros.setWindowTitle(QString::fromUtf8(titulo));
    parametros.exec();
    if (!parametros.bResponse) return;
    p.paso = 2;
    if (g_parametrosInforme.g_bVerFiltroInforme) {
        if (!filtrar<Filtro>(f)) return;
    } else if (vaciarSinFiltro && !p.ejecutar([] { basReportes::LimpiarFiltro(); })) {
        return;
    }
    mostrar(f, p, 5, sujeto, std::move(turno));
}

// The analysis trees: an interval of days, then the tree's own page.
void arbol(frmPrincipal& f, const char* nombre, const char* procedimiento) {
    bListadoCancelado = false;
    auto turno = tomar();
    if (!turno) return;
    const auto calcular = basInformes::Arbol(QString::fromLatin1(procedimiento));
    if (!calcular) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 1;
    frmIntervaloAnalisisArboles intervalo(&f);
    intervalo.exec();
    if (!intervalo.bResponse) return;
    p.paso = 2;
    if (intervalo.chkFiltro->isChecked()) {
        if (!filtrar<frmFiltroInformes>(f)) return;
    } else if (!p.ejecutar([] { basReportes::LimpiarFiltro(); })) {
        return;
    }
    p.paso = 3;
    if (!p.ejecutar([&] { calcular(); })) return;
    p.paso = 4;
    if (!p.ejecutar([&] { frmInforme::Mostrar(basInformes::RutaReporte(), std::move(turno)); })) return;
    f.unsetCursor();
}

}  // namespace

void frmPrincipal::mnuPoblacionPorTiempo_Click() { porTiempo(*this, "mnuPoblacionPorTiempo_Click", 1, 1, true); }
void frmPrincipal::mnuProduccionPorTiempoLeche_Click() { porTiempo(*this, "mnuProduccionPorTiempoLeche_Click", 1, 3, true); }
void frmPrincipal::mnuProduccionPorTiempoCarne_Click() { porTiempo(*this, "mnuProduccionPorTiempoCarne_Click", 1, 4, true); }
void frmPrincipal::mnuFincaGraficoTemperatura_Click() { porTiempo(*this, "mnuFincaGraficoTemperatura_Click", 8, 1, false); }
void frmPrincipal::mnuFincaGraficoHumedad_Click() { porTiempo(*this, "mnuFincaGraficoHumedad_Click", 8, 2, false); }
void frmPrincipal::mnuFincaGraficoITH_Click() { porTiempo(*this, "mnuFincaGraficoITH_Click", 8, 3, false); }
void frmPrincipal::mnuFincaGraficoDron_Click() { porTiempo(*this, "mnuFincaGraficoDron_Click", 9, 1, false); }

void frmPrincipal::mnuPoblacionPorParto_Click() { porParto(*this, "mnuPoblacionPorParto_Click", 7, 1); }
void frmPrincipal::mnuReproduccionPartosRep_Click() { porParto(*this, "mnuReproduccionPartosRep_Click", 7, 2); }
void frmPrincipal::mnuProLecNumeroParto_Click() { porParto(*this, "mnuProLecNumeroParto_Click", 3, 3); }
void frmPrincipal::mnuProCarParto_Click() { porParto(*this, "mnuProCarParto_Click", 3, 4); }

void frmPrincipal::mnuReGeneticaPob_Click() {
    porRaza<frmGenetica, frmFiltroInformes>(*this, "mnuReGeneticaPob_Click", "Datos Raza Población", 1, true);
}
void frmPrincipal::mnuReGeneticaRep_Click() {
    porRaza<frmGenetica, frmFiltroInformes>(*this, "mnuReGeneticaRep_Click", "Datos Raza Reproducción", 2, true);
}
void frmPrincipal::mnuReGeneticaProLec_Click() {
    porRaza<frmGenetica, frmFiltroInformes>(*this, "mnuReGeneticaProLec_Click", "Datos Raza Producción", 3, true);
}
void frmPrincipal::mnuReGeneticaProCar_Click() {
    porRaza<frmGenetica, frmFiltroInformes>(*this, "mnuReGeneticaProCar_Click", "Datos Raza Producción", 4, true);
}
void frmPrincipal::mnuReToroPob_Click() {
    porRaza<FrmToro, frmFiltroToro>(*this, "mnuReToroPob_Click", "Datos Toro Padre Población", 1, false);
}
void frmPrincipal::mnuReToroRep_Click() {
    porRaza<FrmToro, frmFiltroToro>(*this, "mnuReToroRep_Click", "Datos Toro Padre Reproducción", 2, false);
}
void frmPrincipal::mnuReToroProLec_Click() {
    porRaza<FrmToro, frmFiltroToro>(*this, "mnuReToroProLec_Click", "Datos Toro Padre Producción Leche", 3, false);
}
void frmPrincipal::mnuReToroProCar_Click() {
    porRaza<FrmToro, frmFiltroToro>(*this, "mnuReToroProCar_Click", "Datos Toro Padre Producción Carne", 4, false);
}

void frmPrincipal::mnuPoblacionPorProductividad_Click() {
    arbol(*this, "mnuPoblacionPorProductividad_Click", "DinamicaPoblacional");
}
void frmPrincipal::mnuProduccionDeCarne_Click() { arbol(*this, "mnuProducciónDeCarne_Click", "ArbolProduccionCarne"); }
void frmPrincipal::mnuProduccionPorProductividad_Click() {
    arbol(*this, "mnuProducciónPorProductividad_Click", "ArbolProduccion");
}

void frmPrincipal::mnuReEcon_Click(qint16 tipo) {
    if (!fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuReEcon_Click"), kObjeto);
    p.paso = 1;
    bool admitido = false;
    // A failure inside the gate counts as a refusal.
    if (!p.ejecutar([&] { admitido = basPasswords::pedirEconomia(bAutenticadoEconomia); }) || !admitido) return;
    const QString dialogo = tipo == 1 ? QStringLiteral("frmProyeccion") : tipo == 2 ? QStringLiteral("frmActividades") : QString();
    if (dialogo.isEmpty()) return;
    if (!ventanas::registrada(dialogo)) return noDisponible();
    p.paso = 2;
    p.ejecutar([&] { ventanas::abrirModal(dialogo); });
}

void frmPrincipal::RegistrarComandosInformes() {
    using Accion = void (frmPrincipal::*)();
    // Report mode the ribbon sets before each command: 1 by time, 2 productivity, 5 parity,
    // breed cross and sire; 0 for the commands that set none.
    const struct {
        int id;
        qint16 modo;
        Accion accion;
    } comandos[] = {
        {821, 1, &frmPrincipal::mnuPoblacionPorTiempo_Click},
        {1010, 1, &frmPrincipal::mnuProduccionPorTiempoLeche_Click},
        {1113, 1, &frmPrincipal::mnuProduccionPorTiempoCarne_Click},
        {516, 0, &frmPrincipal::mnuFincaGraficoTemperatura_Click},
        {517, 0, &frmPrincipal::mnuFincaGraficoHumedad_Click},
        {515, 0, &frmPrincipal::mnuFincaGraficoITH_Click},
        {509, 0, &frmPrincipal::mnuFincaGraficoDron_Click},
        {822, 2, &frmPrincipal::mnuPoblacionPorProductividad_Click},
        {1114, 2, &frmPrincipal::mnuProduccionDeCarne_Click},
        {1011, 2, &frmPrincipal::mnuProduccionPorProductividad_Click},
        {823, 5, &frmPrincipal::mnuPoblacionPorParto_Click},
        {937, 5, &frmPrincipal::mnuReproduccionPartosRep_Click},
        {1012, 5, &frmPrincipal::mnuProLecNumeroParto_Click},
        {1115, 5, &frmPrincipal::mnuProCarParto_Click},
        {824, 5, &frmPrincipal::mnuReGeneticaPob_Click},
        {938, 5, &frmPrincipal::mnuReGeneticaRep_Click},
        {1014, 5, &frmPrincipal::mnuReGeneticaProLec_Click},
        {1117, 5, &frmPrincipal::mnuReGeneticaProCar_Click},
        {825, 5, &frmPrincipal::mnuReToroPob_Click},
        {939, 5, &frmPrincipal::mnuReToroRep_Click},
        {1016, 5, &frmPrincipal::mnuReToroProLec_Click},
        {1119, 5, &frmPrincipal::mnuReToroProCar_Click},
    };
    for (const auto& c : comandos)
        cinta::registrarComando(c.id, [modo = c.modo, accion = c.accion](frmPrincipal& f) {
            if (modo != 0) g_iTipoReporte = modo;
            (f.*accion)();
        });
    cinta::registrarComando(1314, [](frmPrincipal& f) { f.mnuReEcon_Click(1); });
    cinta::registrarComando(1315, [](frmPrincipal& f) { f.mnuReEcon_Click(2); });
}

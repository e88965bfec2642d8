// The ribbon's report commands: each asks for its report's parameters, lets the user narrow
// the analysed animals or empties the filter, has the dispatcher write Reporte.htm and
// shows it in a new viewer bound to the main window's click handling. One run at a time:
// a command takes the run before its first dialog and the viewer keeps it until its page
// is bound. A report whose family, tree or dialog is not built yet says so before any
// dialog.
#include "app/cinta.h"
#include "app/frmNavegador.h"
#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_entrada.h"
#include "comun/basPasswords.h"
#include "listings/basListados.h"
#include "listings/basListados_ejecucion.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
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
#include "reports/filter/frmReportes.h"
#include "sync/frmOpcionesWeb.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QUrl>

namespace {

using namespace corv;

const QString kObjeto = QStringLiteral("frmPrincipal");

void noDisponible() { corv::ventanas::NoDisponible(); }

// The run, when no other holds it, a farm is open and the role and profile allow the
// command (0: a command no control bears, which needs the open farm only).
basListados::TurnoEjecucion tomar(int comando = 0) {
    if (!frmPrincipal::ComandoPermitido(comando)) return nullptr;
    return basListados::TomarEjecucion();
}

// The custom report has no id in the ribbon's tables: the command table carries it under
// this one, which no control bears.
constexpr int kComandoInformePersonalizado = 1350;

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
// A command that offers no filter may also hide the dialog's "Ver Filtro".
void porTiempo(frmPrincipal& f, const char* nombre, qint16 tipo, qint16 sujeto, bool ofreceFiltro,
               bool ocultarFiltro = false, int comando = 0) {
    auto turno = tomar(comando);
    if (!turno) return;
    if (!basInformes::FamiliaRegistrada(tipo, sujeto)) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    auto& par = g_parametrosInforme;
    p.paso = 1;
    frmPeriodoInforme periodo(&f);
    if (ocultarFiltro) periodo.chkFiltro->hide();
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
void arbol(frmPrincipal& f, const char* nombre, const char* procedimiento, int comando = 0) {
    bListadoCancelado = false;
    auto turno = tomar(comando);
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

// A nutrition page that ships with the program, in a new viewer.
void nutricion(int comando, const char* nombre, const char* archivo) {
    auto turno = tomar(comando);
    if (!turno) return;
    const QString ruta = paths::programFile(QString::fromLatin1(archivo));
    // The nutrition pages come with the tree recalculation.
    if (!QFileInfo(ruta).isFile()) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 0;
    p.ejecutar([&] { frmInforme::Mostrar(ruta, std::move(turno)); });
}

// A simulator or editable tree: its writer, then a new viewer on Reporte.htm.
void simulador(int comando, const char* nombre, const char* escritor) {
    auto turno = tomar(comando);
    if (!turno) return;
    const auto escribir = basInformes::Arbol(QString::fromLatin1(escritor));
    if (!escribir) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 0;
    // The writer handles its own failures; the viewer then shows what the page holds.
    p.ejecutar([&] { escribir(); });
    p.paso = 2;
    p.ejecutar([&] { frmInforme::Mostrar(basInformes::RutaReporte(), std::move(turno)); });
}

// A multi-farm comparison: the farm's web code, medians or sums, the writer, a new viewer.
void multifinca(frmPrincipal& f, int comando, const char* nombre, const char* escritor, bool esArbol) {
    auto turno = tomar(comando);
    if (!turno) return;
    const auto escribir = basInformes::PaginaMultifinca(QString::fromLatin1(escritor));
    if (!escribir) return noDisponible();
    Procedimiento p(QString::fromUtf8(nombre), kObjeto);
    p.paso = 1;
    if (!f.fnHabilitarMultifinca()) {
        ui::msgBox(QStringLiteral("Para poder realizar una comparación multifinca con otras\r\n"
                                  "fincas a nivel nacional, primero debe ejecutar la opción\r\n"
                                  "de 'e-Service' en la sección 'Webs'."),
                   ui::vbInformation | ui::vbOKOnly, QStringLiteral("Pendiente Actualización de Datos con la Web"));
        return;
    }
    frmOpcionesWeb opciones(&f);
    opciones.exec();
    if (!opciones.bolFlag) return;
    if (!p.ejecutar([&] { escribir(opciones.bolIndicador); })) return;
    p.ejecutar([&] {
        frmInforme::Mostrar(esArbol ? basInformes::RutaReporte() : basInformes::RutaMultifinca(), std::move(turno));
    });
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

void frmPrincipal::mnuReproduccionPorTiempo_Click() {
    porTiempo(*this, "mnuReproduccionPorTiempo_Click", 1, 2, true, false, 935);
}
void frmPrincipal::mnuReproduccionTasaPrenez_Click() {
    porTiempo(*this, "mnuReproduccionTasaPrenez_Click", 1, 6, true, false, 943);
}
void frmPrincipal::mnuReproduccionOPUPorTiempo_Click() {
    porTiempo(*this, "mnuReproduccionOPUPorTiempo_Click", 1, 5, true, false, 940);
}
// Milk sales always cover the whole herd: a fresh dialog without "Ver Filtro".
void frmPrincipal::mnuReMercadoLeche_Click() { porTiempo(*this, "mnuReMercadoLeche_Click", 6, 1, false, true, 1320); }
void frmPrincipal::mnuReproduccionPorProductividad_Click() {
    arbol(*this, "mnuReproducciónPorProductividad_Click", "ArbolReproduccion", 936);
}

void frmPrincipal::MostrarSistemaExperto() {
    auto turno = tomar(518);
    if (!turno) return;
    const auto escribir = basInformes::Arbol(QStringLiteral("basAnalisisAutomatico.GenerarIndicadoresSistemaExpertoHTML"));
    if (!escribir) return noDisponible();
    Procedimiento p(QStringLiteral("MostrarSistemaExperto"), kObjeto);
    p.paso = 1;
    frmIntervaloAnalisisArboles intervalo(this);
    intervalo.exec();
    if (!intervalo.bResponse) return;
    if (intervalo.chkFiltro->isChecked()) {
        if (!filtrar<frmFiltroInformes>(*this)) return;
    } else if (!p.ejecutar([] { basReportes::LimpiarFiltro(); })) {
        return;
    }
    if (!p.ejecutar([&] { escribir(); })) return;
    // The page posts the indicators to the site by itself; the window shows the answer and is
    // never bound to the page handlers.
    p.ejecutar([&] {
        const QString sitio = settings::installation(kServidorExperto).trimmed();
        frmNavegador::Abrir(sitio.isEmpty() ? QStringLiteral("Informe") : sitio,
                            QUrl::fromLocalFile(basInformes::RutaSistemaExperto()), true);
    });
    p.paso = 5;
}

void frmPrincipal::InformeLechePastoreo() { nutricion(1501, "InformeLechePastoreo", "NutricionalLechePastoreo.html"); }
void frmPrincipal::InformeCarnePastoreo() { nutricion(1502, "InformeCarnePastoreo", "NutricionalCarnePastoreo.html"); }
void frmPrincipal::InformeCarneEstabulado() {
    nutricion(1503, "InformeCarneEstabulado", "NutricionalCarneEstabulado.html");
}
void frmPrincipal::InformeLecheEstabulado() {
    nutricion(1504, "InformeLecheEstabulado", "NutricionalLecheEstabulado.html");
}
void frmPrincipal::InformeMineralesLeche() { nutricion(0, "InformeMineralesLeche", "NutricionalMineralesLeche.html"); }

void frmPrincipal::mnuSimCapCO2_Click() {
    simulador(550, "mnuSimCapCO2_Click", "basSimuladores.ImprimirArbolCaptacionCO2");
}
void frmPrincipal::mnuSimCapCO2Arboles_Click() {
    simulador(554, "mnuSimCapCO2Arboles_Click", "basSimuladores.ImprimirArbolCaptacionCO2Arboles");
}
void frmPrincipal::mnuSimCO2Leche_Click() { simulador(551, "mnuSimCO2Leche_Click", "basSimuladores.ImprimirArbolCO2Leche"); }
void frmPrincipal::mnuSimCO2Carne_Click() { simulador(552, "mnuSimCO2Carne_Click", "basSimuladores.ImprimirArbolCO2Carne"); }
void frmPrincipal::mnuSimCO2Dobleproposito_Click() {
    simulador(553, "mnuSimCO2Dobleproposito_Click", "basSimuladores.ImprimirArbolCO2DobleProposito");
}
void frmPrincipal::mnuSimCapCarga_Click() { simulador(707, "mnuSimCapCarga_Click", "basSimuladores.ImprimirArbolCapCarga"); }
void frmPrincipal::mnuSimCapCargaCarne_Click() {
    simulador(708, "mnuSimCapCargaCarne_Click", "basSimuladores.ImprimirArbolCapCargaCarne");
}
void frmPrincipal::mnuSimPoblacion_Click() {
    simulador(827, "mnuSimPoblacion_Click", "basSimuladores.ImprimirArbolPoblacion");
}
void frmPrincipal::mnuSimReprod_Click() { simulador(942, "mnuSimReprod_Click", "basSimuladores.ImprimirArbolReproduccion"); }
void frmPrincipal::mnuSimProdLeche_Click() {
    simulador(1018, "mnuSimProdLeche_Click", "basSimuladores.ImprimirArbolProdLeche");
}
void frmPrincipal::mnuSimProdCarne_Click() {
    simulador(1121, "mnuSimProdCarne_Click", "basSimuladores.ArbolProduccionCarne");
}
void frmPrincipal::mnuSimCeba_Click() { simulador(1122, "mnuSimCeba_Click", "basSimuladores.ImprimirArbolCeba"); }

bool frmPrincipal::fnHabilitarMultifinca() {
    Procedimiento p(QStringLiteral("fnHabilitarMultifinca"), kObjeto);
    p.paso = 0;
    bool habilitada = false;
    // Worked out afresh on every call: a positive number is the code the service gave.
    p.ejecutar([&] {
        const auto fila = BaseFinca().firstRow(
            QStringLiteral("SELECT Control, Valor FROM DatosFinca WHERE Control = 'txtCodigoWeb'"));
        if (!fila) return;
        const QVariant valor = fila->value(QStringLiteral("Valor"));
        if (!valor.isValid() || valor.isNull()) return;
        const auto numero = conv::parseNumber(valor.toString().trimmed());
        habilitada = numero && *numero > 0;
    });
    return habilitada;
}

void frmPrincipal::mnuWebArbolRep_Click() {
    multifinca(*this, 1438, "mnuWebArbolRep_Click", "ImprimirArbolWebReproduccion", true);
}
void frmPrincipal::mnuWebArbolLeche_Click() {
    multifinca(*this, 1440, "mnuWebArbolLeche_Click", "ImprimirArbolWebProduccion", true);
}
void frmPrincipal::mnuWebArbolCarne_Click() {
    multifinca(*this, 1442, "mnuWebArbolCarne_Click", "ImprimirArbolWebProduccionCarne", true);
}
void frmPrincipal::mnuWebTiempoPob_Click() { multifinca(*this, 1436, "mnuWebTiempoPob_Click", "GeneraWebTiempoPob", false); }
void frmPrincipal::mnuWebTiempoRep_Click() { multifinca(*this, 1437, "mnuWebTiempoRep_Click", "GeneraWebTiempoRep", false); }
void frmPrincipal::mnuWebTiempoProd_Click() {
    multifinca(*this, 1439, "mnuWebTiempoProd_Click", "GeneraWebTiempoProd", false);
}
void frmPrincipal::mnuWebTiempoProdCarne_Click() {
    multifinca(*this, 1441, "mnuWebTiempoProdCarne_Click", "GeneraWebTiempoProdCarne", false);
}
void frmPrincipal::mnuWebTiempoMercLeche_Click() {
    multifinca(*this, 1443, "mnuWebTiempoMercLeche_Click", "GeneraWebTiempoMercLeche", false);
}

void frmPrincipal::mnuEntradaMultiple_Click() {
    if (!ComandoPermitido(521)) return;
    // The general event entry form comes with its own subsystem.
    if (!ventanas::registrada(QStringLiteral("frmDatosGeneral"))) return noDisponible();
    Procedimiento p(QStringLiteral("mnuEntradaMultiple_Click"), kObjeto);
    p.paso = 1;
    // One shared instance: brought to the front when it is open. A failed open is told.
    p.ejecutar([] {
        if (!ventanas::abrir(QStringLiteral("frmDatosGeneral")))
            throw Error(429, QStringLiteral("No se pudo abrir la ventana de eventos generales."));
    });
}

void frmPrincipal::mnuReCustom_Click() {
    auto turno = tomar(kComandoInformePersonalizado);
    if (!turno) return;
    setCursor(Qt::WaitCursor);
    frmReportes::Mostrar(this, std::move(turno));
    unsetCursor();
}

void frmPrincipal::RegistrarComandosInformes() {
    using Accion = void (frmPrincipal::*)();
    // Report mode the ribbon sets before each command: 1 by time, 2 productivity, 5 parity,
    // breed cross and sire, 6 pregnancy rate and milk sales; 0 for the commands that set none.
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
        {935, 1, &frmPrincipal::mnuReproduccionPorTiempo_Click},
        {943, 6, &frmPrincipal::mnuReproduccionTasaPrenez_Click},
        {940, 0, &frmPrincipal::mnuReproduccionOPUPorTiempo_Click},
        {1320, 6, &frmPrincipal::mnuReMercadoLeche_Click},
        {936, 2, &frmPrincipal::mnuReproduccionPorProductividad_Click},
        {518, 0, &frmPrincipal::MostrarSistemaExperto},
        {1501, 0, &frmPrincipal::InformeLechePastoreo},
        {1502, 0, &frmPrincipal::InformeCarnePastoreo},
        {1503, 0, &frmPrincipal::InformeCarneEstabulado},
        {1504, 0, &frmPrincipal::InformeLecheEstabulado},
        {550, 0, &frmPrincipal::mnuSimCapCO2_Click},
        {554, 0, &frmPrincipal::mnuSimCapCO2Arboles_Click},
        {551, 0, &frmPrincipal::mnuSimCO2Leche_Click},
        {552, 0, &frmPrincipal::mnuSimCO2Carne_Click},
        {553, 0, &frmPrincipal::mnuSimCO2Dobleproposito_Click},
        {707, 0, &frmPrincipal::mnuSimCapCarga_Click},
        {708, 0, &frmPrincipal::mnuSimCapCargaCarne_Click},
        {827, 0, &frmPrincipal::mnuSimPoblacion_Click},
        {942, 0, &frmPrincipal::mnuSimReprod_Click},
        {1018, 0, &frmPrincipal::mnuSimProdLeche_Click},
        {1121, 0, &frmPrincipal::mnuSimProdCarne_Click},
        {1122, 0, &frmPrincipal::mnuSimCeba_Click},
        {1436, 0, &frmPrincipal::mnuWebTiempoPob_Click},
        {1437, 0, &frmPrincipal::mnuWebTiempoRep_Click},
        {1438, 0, &frmPrincipal::mnuWebArbolRep_Click},
        {1439, 0, &frmPrincipal::mnuWebTiempoProd_Click},
        {1440, 0, &frmPrincipal::mnuWebArbolLeche_Click},
        {1441, 0, &frmPrincipal::mnuWebTiempoProdCarne_Click},
        {1442, 0, &frmPrincipal::mnuWebArbolCarne_Click},
        {1443, 0, &frmPrincipal::mnuWebTiempoMercLeche_Click},
        {521, 0, &frmPrincipal::mnuEntradaMultiple_Click},
        {kComandoInformePersonalizado, 0, &frmPrincipal::mnuReCustom_Click},
        {939, 5, &frmPrincipal::mnuReToroRep_Click},
        {1016, 5, &frmPrincipal::mnuReToroProLec_Click},
        {1119, 5, &frmPrincipal::mnuReToroProCar_Click},
    };
    for (const auto& c : comandos)
        cinta::registrarComando(c.id, [modo = c.modo, accion = c.accion](frmPrincipal& f) {
            if (modo != 0) g_iTipoReporte = modo;
            (f.*accion)();
        });
    cinta::registrarComando(403, [](frmPrincipal& f) { f.mnuArGuardarComo_Click(); });
    cinta::registrarComando(1314, [](frmPrincipal& f) { f.mnuReEcon_Click(1); });
    cinta::registrarComando(1315, [](frmPrincipal& f) { f.mnuReEcon_Click(2); });
}

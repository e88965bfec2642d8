// The command table: what each command id of the ribbon and the file menu does. Four kinds
// of row: an action of the program; a numbered listing (behind a password for the
// accounting and economy ones); a command whose launcher or window the program does not
// have yet (kPendientes, the one place to swap in the real launchers); and ids with no row,
// which do nothing (the button parts of the split buttons, the battery indicators).
// Report commands write the report type before their launcher, also while it is missing.
#include <QMap>
#include <QSet>

#include "app/cinta.h"
#include "app/cinta_listados.h"
#include "app/frmGranja.h"
#include "app/frmOpciones.h"
#include "app/frmParametros.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "comun/basPasswords.h"
#include "herd/frmIdentificaciones.h"
#include "herd/health/frmFechas.h"
#include "herd/frmVincuFoto.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "pasture/frmPotreroCoordenadas.h"
#include "platform/ui/prompter.h"
#include "comun/ParametrosInforme.h"

namespace corv::cinta {
namespace {

// ---- Commands waiting for their launcher or window ------------------------------------------
//
// Each says kNoDisponible. `tipoInforme` (report type) and `numeroListado` are written first,
// as the dispatcher does for these commands whatever their launcher does next.
struct FilaPendiente {
    int id;
    const char* lanzador;
    qint16 tipoInforme = 0;
    qint16 numeroListado = 0;
};

const FilaPendiente kPendientes[] = {
    // File menu.
    {403, "frmPrincipal.mnuArGuardarComo_Click"},
    // Finca.
    {1485, "basMaquinaOrdeno.SincronizarMaquinaOrdeno"},
    {518, "frmPrincipal.MostrarSistemaExperto"},
    {520, "basEstocastico.GenerarIndicadoresEstocasticoService"},
    {521, "frmPrincipal.mnuEntradaMultiple_Click"},
    // Ambiente and Nutrición.
    {509, "frmPrincipal.mnuFincaGraficoDron_Click"},
    {550, "frmPrincipal.mnuSimCapCO2_Click"},
    {554, "frmPrincipal.mnuSimCapCO2Arboles_Click"},
    {551, "frmPrincipal.mnuSimCO2Leche_Click"},
    {552, "frmPrincipal.mnuSimCO2Carne_Click"},
    {553, "frmPrincipal.mnuSimCO2Dobleproposito_Click"},
    {501, "frmPrincipal.mnuIngresarLluvias_Click"},
    {502, "frmPrincipal.mnuInformeLluvias_Click"},
    {516, "frmPrincipal.mnuFincaGraficoTemperatura_Click"},
    {517, "frmPrincipal.mnuFincaGraficoHumedad_Click"},
    {515, "frmPrincipal.mnuFincaGraficoITH_Click"},
    {1501, "frmPrincipal.InformeLechePastoreo"},
    {1504, "frmPrincipal.InformeLecheEstabulado"},
    {1502, "frmPrincipal.InformeCarnePastoreo"},
    {1503, "frmPrincipal.InformeCarneEstabulado"},
    {525, "(sin lanzador: Balance Minerales)"},
    // Insumos.
    // Potreros.
    {707, "frmPrincipal.mnuSimCapCarga_Click"},
    {708, "frmPrincipal.mnuSimCapCargaCarne_Click"},
    // Población.
    {831, "(sin lanzador: Epd Genómico)"},
    {821, "frmPrincipal.mnuPoblacionPorTiempo_Click", 1},
    {822, "frmPrincipal.mnuPoblacionPorProductividad_Click", 2},
    {823, "frmPrincipal.mnuPoblacionPorParto_Click", 5},
    {824, "frmPrincipal.mnuReGeneticaPob_Click", 5},
    {825, "frmPrincipal.mnuReToroPob_Click", 5},
    {827, "frmPrincipal.mnuSimPoblacion_Click"},
    // Reproducción.
    {935, "frmPrincipal.mnuReproduccionPorTiempo_Click", 1},
    {936, "frmPrincipal.mnuReproducciónPorProductividad_Click", 2},
    {937, "frmPrincipal.mnuReproduccionPartosRep_Click", 5},
    {938, "frmPrincipal.mnuReGeneticaRep_Click", 5},
    {939, "frmPrincipal.mnuReToroRep_Click", 5},
    {943, "frmPrincipal.mnuReproduccionTasaPrenez_Click", 6},
    {914, "frmPrincipal.mnuDaFIVSincronizacion_Click"},
    {940, "frmPrincipal.mnuReproduccionOPUPorTiempo_Click"},
    {942, "frmPrincipal.mnuSimReprod_Click"},
    // Producción Leche.
    {1010, "frmPrincipal.mnuProduccionPorTiempoLeche_Click", 1},
    {1011, "frmPrincipal.mnuProducciónPorProductividad_Click", 2},
    {1012, "frmPrincipal.mnuProLecNumeroParto_Click", 5},
    {1014, "frmPrincipal.mnuReGeneticaProLec_Click", 5},
    {1016, "frmPrincipal.mnuReToroProLec_Click", 5},
    {1018, "frmPrincipal.mnuSimProdLeche_Click"},
    // Producción Carne.
    {1113, "frmPrincipal.mnuProduccionPorTiempoCarne_Click", 1},
    {1114, "frmPrincipal.mnuProducciónDeCarne_Click", 2},
    {1115, "frmPrincipal.mnuProCarParto_Click", 5},
    {1117, "frmPrincipal.mnuReGeneticaProCar_Click", 5},
    {1119, "frmPrincipal.mnuReToroProCar_Click", 5},
    {1121, "frmPrincipal.mnuSimProdCarne_Click"},
    {1122, "frmPrincipal.mnuSimCeba_Click"},
    // Administración.
    {1320, "frmPrincipal.mnuReMercadoLeche_Click", 6},
    {1321, "(sin informe: Carne del mercado)", 6},
    {1314, "frmPrincipal.mnuReEcon_Click(1)"},
    {1315, "frmPrincipal.mnuReEcon_Click(2)"},
    // Herramientas.
    {1402, "frmPrincipal.mnuDaCargaAnimal_Click"},
    {1488, "frmPrincipal.mnuDaCargaAnimalPesoValor_Click"},
    {1403, "frmPrincipal.mnuDaCargaAnimalHF_Click, BN, AN o Generica (por perfil)"},
    {1404, "frmPrincipal.mnuDaCargaMicrochip_Click"},
    {1405, "frmPrincipal.mnuDaCargaSalidas_Click"},
    {1406, "frmPrincipal.mnuDaCargaServicios_Click"},
    {1407, "frmPrincipal.mnuDaCargaPalpaciones_Click"},
    {1408, "frmPrincipal.mnuDaCargaPartos_Click"},
    {1409, "frmPrincipal.mnuDaCargaLeche_Click"},
    {1458, "frmPrincipal.mnuDaCargaCalidadLeche_Click"},
    {1410, "frmPrincipal.mnuDaCargaSecado_Click"},
    {1411, "frmPrincipal.mnuDaCargaDestete_Click"},
    {1412, "frmPrincipal.mnuDaCargaPeso_Click"},
    {1486, "frmPrincipal.mnuDaCargaCondicion_Click"},
    {1460, "frmPrincipal.mnuDaCargaCircunferenciaEscrotal_Click"},
    {1463, "frmPrincipal.mnuDaCargaAlturaSacro_Click"},
    {1475, "frmPrincipal.mnuDaCargaEPDACCPERC_Click"},
    {1413, "frmPrincipal.mnuDaCargaDatosAdicionales_Click"},
    {1476, "frmPrincipal.mnuDaCargaInsumos_Click"},
    {1478, "frmPrincipal.mnuDaCargaITH_Click"},
    {1479, "frmPrincipal.mnuDaCargaUltrasonido_Click"},
    {1480, "frmPrincipal.mnuDaCargaFenotipo_Click"},
    {1482, "frmPrincipal.mnuDaCargaCanal_Click"},
    {1481, "frmPrincipal.mnuDaCargaFamilia_Click"},
    {1487, "frmPrincipal.mnuDaCargaMicrochipRumitag_Click"},
};

QMap<int, Accion>& tabla() {
    static QMap<int, Accion> t = [] {
        QMap<int, Accion> m = {
            // File menu.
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
            // Windows and commands of the program itself.
            {500, [](frmPrincipal&) { frmGranja::Mostrar(frmGranja::TituloPropiedades()); }},
            {504, [](frmPrincipal&) { MostrarMapa(); }},
            {506, [](frmPrincipal&) { ImagenDron(0); }},
            {508, [](frmPrincipal&) { ImagenDron(1); }},
            {510, [](frmPrincipal&) { ImagenDron(2); }},
            {507, [](frmPrincipal&) { ImagenDron(3); }},
            {512, [](frmPrincipal&) { AbrirEventosVideodata(); }},
            {513, [](frmPrincipal&) { AbrirSeleccionVideodata(6); }},
            {826, [](frmPrincipal&) { AbrirSeleccionVideodata(1); }},
            {941, [](frmPrincipal&) { AbrirSeleccionVideodata(2); }},
            {1017, [](frmPrincipal&) { AbrirSeleccionVideodata(3); }},
            {1120, [](frmPrincipal&) { AbrirSeleccionVideodata(4); }},
            {514, [](frmPrincipal&) { AbrirRegistroHumedadTemperatura(); }},
            {1433, [](frmPrincipal&) { AbrirLectorITH(); }},
            {1322, [](frmPrincipal&) { SolicitarVisitaTecnicoLM(); }},
            {1323, [](frmPrincipal&) { RevisarVisitasTecnicasLM(); }},
            {701, [](frmPrincipal&) { frmPotreros::Mostrar(); }},
            {949, [](frmPrincipal&) { frmPotreroCoordenadas::Mostrar(); }},
            {801, [](frmPrincipal&) { MostrarFichaAnimal(); }},
            {803, [](frmPrincipal&) { MostrarFichaAnimal(); }},
            {805, [](frmPrincipal&) { frmIdentificaciones::mnuDaIdentificaciones_Click(); }},
            {806, [](frmPrincipal& f) { f.mnuDaGrupos_Click(); }},
            {1347, [](frmPrincipal& f) { f.mnuDaContabilidadUsuariosKardex_Click(); }},
            // The launchers of the data-entry grid and of the windows of other subsystems.
            {902, [](frmPrincipal& f) { f.mnuDaReprodCalSer_Click(); }},
            {903, [](frmPrincipal& f) { f.mnuDaReprodPalp_Click(); }},
            {904, [](frmPrincipal& f) { f.mnuDaReprodPart_Click(); }},
            {905, [](frmPrincipal& f) { f.mnuDaReprodCast_Click(); }},
            {906, [](frmPrincipal& f) { f.mnuDaReprodTrans_Click(); }},
            {945, [](frmPrincipal& f) { f.mnuDaReprodProgToros_Click(); }},
            {1002, [](frmPrincipal& f) { f.mnuDaProdPrimOrd_Click(); }},
            {1003, [](frmPrincipal& f) { f.mnuDaProdContLech_Click(); }},
            {1004, [](frmPrincipal& f) { f.mnuDaProdSec_Click(); }},
            {1102, [](frmPrincipal& f) { f.mnuDaProdPeso_Click(); }},
            {1103, [](frmPrincipal& f) { f.mnuDaProdCondCorp_Click(); }},
            {1104, [](frmPrincipal& f) { f.mnuDaProdDest_Click(); }},
            {1105, [](frmPrincipal& f) { f.RegistrarMedicionUltrasonido(); }},
            {1202, [](frmPrincipal& f) { f.mnuDaSaludPrev_Click(); }},
            {1203, [](frmPrincipal& f) { f.mnuDaSaludCur_Click(); }},
            {1204, [](frmPrincipal& f) { f.mnuDaSaludMast_Click(); }},
            {1212, [](frmPrincipal& f) { f.mnuDaSaludCojeras_Click(); }},
            {601, [](frmPrincipal& f) { f.mnuDaKardexInsumos_Click(); }},
            {620, [](frmPrincipal& f) { f.mnuDaKardexEventos_Click(); }},
            {622, [](frmPrincipal& f) { f.mnuDaKardexLimite_Click(); }},
            {623, [](frmPrincipal& f) { f.mnuDaKardexCorreo_Click(); }},
            {618, [](frmPrincipal& f) { f.mnuDaInsumosProveedores_Click(); }},
            {1477, [](frmPrincipal& f) { f.mnuDaDispositivoRumitag_Click(); }},
            {522, [](frmPrincipal& f) { f.mnuDaDispositivos_Click(); }},
            {526, [](frmPrincipal& f) { f.mnuDaDestinos_Click(); }},
            {1326, [](frmPrincipal& f) { f.mnuDaContabilidadCapitalizacion_Click(); }},
            {1334, [](frmPrincipal& f) { f.mnuDaContabilidadCapitalizar_Click(); }},
            {1339, [](frmPrincipal& f) { f.mnuDaContabilidadCierreKardex_Click(); }},
            {1340, [](frmPrincipal& f) { f.mnuDaContabilidadEliminarCierre_Click(); }},
            {1348, [](frmPrincipal& f) { f.mnuDaContabilidadAdministracionKardex_Click(); }},
            {1335, [](frmPrincipal& f) { f.mnuDaContabilidadEliminarCapit_Click(); }},
            {511, [](frmPrincipal& f) { f.mnuDaEmail_Click(); }},
            {804, [](frmPrincipal& f) { f.mnuDaSalidas_Click(); }},
            {602, [](frmPrincipal& f) { f.mnuDaKardexInventario_Click(); }},
            {603, [](frmPrincipal& f) { f.mnuDaKardexEntradas_Click(); }},
            {604, [](frmPrincipal& f) { f.mnuDaKardexSalidas_Click(); }},
            {619, [](frmPrincipal& f) { f.mnuDaKardexTransferencia_Click(); }},
            {611, [](frmPrincipal& f) { f.mnuDaSemenInventario_Click(); }},
            {612, [](frmPrincipal& f) { f.mnuDaSemenEntrada_Click(); }},
            {613, [](frmPrincipal& f) { f.mnuDaSemenSalidas_Click(); }},
            {1316, [](frmPrincipal& f) { f.mnuDaMercado_Click(); }},
            {1484, [](frmPrincipal& f) { f.mnuDaMaquinaOrdeno_Click(); }},
            {950, [](frmPrincipal& f) { f.mnuReAnimalesGPS_Click(); }},
            {908, [](frmPrincipal& f) { f.mnuDaFIVSincronizacionReceptoras_Click(); }},
            {909, [](frmPrincipal& f) { f.mnuDaFIVOPU_Click(); }},
            {910, [](frmPrincipal& f) { f.mnuDaFIVFIV_Click(); }},
            {911, [](frmPrincipal& f) { f.mnuDaFIVTransferenciaFIV_Click(); }},
            {912, [](frmPrincipal& f) { f.mnuDaFIVPalpacionFIV_Click(); }},
            {913, [](frmPrincipal& f) { f.mnuDaFIVDenuncio_Click(); }},
            {1417, [](frmPrincipal& f) { f.mnuHeMicrochipGeneral_Click(); }},
            {1418, [](frmPrincipal& f) { f.mnuHeMicrochipAnimal_Click(); }},
            {1419, [](frmPrincipal& f) { f.mnuHeMicrochipCambioPotrero_Click(); }},
            {1420, [](frmPrincipal& f) { f.mnuHeMicrochipGrupos_Click(); }},
            {1421, [](frmPrincipal& f) { f.mnuHeMicrochipSalida_Click(); }},
            {1422, [](frmPrincipal& f) { f.mnuHeMicrochipServicios_Click(); }},
            {1423, [](frmPrincipal& f) { f.mnuHeMicrochipPalpacion_Click(); }},
            {1424, [](frmPrincipal& f) { f.mnuHeMicrochipPartos_Click(); }},
            {1425, [](frmPrincipal& f) { f.mnuHeMicrochipControlLechero_Click(); }},
            {1426, [](frmPrincipal& f) { f.mnuHeMicrochipSecado_Click(); }},
            {1427, [](frmPrincipal& f) { f.mnuHeMicrochipDestetes_Click(); }},
            {1428, [](frmPrincipal& f) { f.mnuHeMicrochipPesajes_Click(); }},
            {1429, [](frmPrincipal& f) { f.mnuHeMicrochipCondicionCorporal_Click(); }},
            {1430, [](frmPrincipal& f) { f.mnuHeMicrochipPreventiva_Click(); }},
            {1431, [](frmPrincipal& f) { f.mnuHeMicrochipCurativa_Click(); }},
            {1307, [](frmPrincipal& f) { f.mnuDaEconomiaIngresos_Click(); }},
            {1308, [](frmPrincipal& f) { f.mnuDaEconomiaEgresos_Click(); }},
            {1432, [](frmPrincipal&) { frmVincuFoto::mnuHeCamara_Click(); }},
            {1414, [](frmPrincipal& f) { f.mnuCargaElectronica_Click(); }},
            {1415, [](frmPrincipal& f) { f.ExportarAltamar(); }},
            {1434, [](frmPrincipal& f) { f.SincronizacionSistemaCentralizado(); }},
            // "Enviar Datos": with no farm open, a farm file from the central copy; with one
            // open, the genetics tables (which the program does not compute yet).
            {1457,
             [](frmPrincipal& f) {
                 if (fincaAbierta()) NoDisponible();
                 else f.SincronizacionSistemaCentralizado();
             }},
            {1459, [](frmPrincipal&) { AnimalesParaRegistro(); }},
            {1445, [](frmPrincipal&) { mnuHePantallaInicial_Click(); }},
            {1446, [](frmPrincipal&) { AbrirCalculadora(); }},
            {1447, [](frmPrincipal&) { frmFechas::Mostrar(); }},
            {1448, [](frmPrincipal& f) { f.mnuArAnotaciones_Click(); }},
            {1449, [](frmPrincipal&) { frmParametros::Mostrar(); }},
            {1450, [](frmPrincipal&) { frmOpciones::mnuHeOpciones_Click(); }},
            {1453, [](frmPrincipal&) { SeleccionarPantallaComputador(); }},
            {1454, [](frmPrincipal&) { SeleccionarPantallaTablet(); }},
        };
        // The listing commands (app/cinta_listados.cpp).
        RegistrarComandosListados(m);
        for (const FilaPendiente& p : kPendientes)
            m.insert(p.id, [p](frmPrincipal&) {
                if (p.tipoInforme) g_iTipoReporte = p.tipoInforme;
                if (p.numeroListado) iNumeroListado = p.numeroListado;
                NoDisponible();
            });
        return m;
    }();
    return t;
}

// Ids whose stand-in a real action has replaced since start-up.
QSet<int>& reemplazados() {
    static QSet<int> s;
    return s;
}

}  // namespace

Accion accionDe(int id) { return tabla().value(id); }

void registrarComando(int id, Accion accion) {
    reemplazados().insert(id);
    tabla().insert(id, std::move(accion));
}

QList<Pendiente> comandosPendientes() {
    QList<Pendiente> l;
    for (const FilaPendiente& p : kPendientes)
        if (!reemplazados().contains(p.id)) l.append({p.id, p.lanzador});
    return l;
}

void NoDisponible() { ventanas::NoDisponible(); }

}  // namespace corv::cinta

#include "listings/basListados_catalogo.h"

#include <QHash>

#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "listings/basListados_pasos.h"

namespace corv::basListados {
namespace {

// Number, dates, extra filter, selection, totals, source, builder, chart, writer, caption.
const Listado kCatalogo[] = {
    {1, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListInventario", nullptr, nullptr, "ListInventario", "Inventario General"},
    {2, Fechas::Periodo, FiltroExtra::Ninguno, true, false, nullptr, nullptr, nullptr, "HistoriaAnimal", "Historial de cada Animal"},
    {3, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVigenteVacas", nullptr, nullptr, "ListVigenteVacas", "Inventario Vacas"},
    {4, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVigenteNovillas", nullptr, nullptr, "ListVigenteNovillas", "Inventario Novillas"},
    {5, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVigenteMachos", nullptr, nullptr, "ListVigenteMachos", "Inventario Machos"},
    {6, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEntradas", nullptr, nullptr, "ListEntradas", "Entradas de animales"},
    {7, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSalidas", nullptr, nullptr, "ListSalidas", "Salidas de animales"},
    {8, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListNovillasVacias", nullptr, nullptr, "ListNovillasVacias", "Novillas Vacías"},
    {9, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVacasVacias", nullptr, nullptr, "ListVacasVacias", "Vacas Vacías"},
    {10, Fechas::Periodo, FiltroExtra::Ninguno, true, false, "vw_ListProximosCalores", nullptr, nullptr, "ListProximosCalores", "Hembras en Celo"},
    {11, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListServicios", nullptr, nullptr, "ListServicios", "Servicios en un Período"},
    {12, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListPalpaciones", nullptr, nullptr, "ListPalpaciones", "Hembras por Palpar"},
    {13, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListHembrasPreñadas", nullptr, nullptr, "HembrasPreñadas", "Hembras Preñadas"},
    {14, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListPartosOcurridos", nullptr, nullptr, "PartosOcurridos", "Partos en un Período"},
    {15, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListLactVigentes", nullptr, nullptr, "LactanciasVigentes", "Vacas en Ordeño"},
    {16, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListLactTerminadas", nullptr, nullptr, "LactanciasTerminadas", "Vacas Secas en un Período"},
    {17, Fechas::Periodo, FiltroExtra::Ninguno, true, false, "vw_ListVacasSecar", nullptr, nullptr, "VacasSecar", "Vacas a Secar"},
    {18, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListDestetes", nullptr, nullptr, "Destetes", "Destetes"},
    {19, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListGanPeso", nullptr, nullptr, "GananciasPeso", "Ganancia de Peso y/o Condición Corporal"},
    {20, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, "TablaPesajes", nullptr, "Pesajes", "Pesajes y Condiciones Corporales en un Período"},
    {21, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, "TablaPreventiva", nullptr, "PreventivaAplicar", "Medicina Preventiva (Por Aplicar)"},
    {22, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListPreventEjecutado", nullptr, nullptr, "PreventivaEjecutado", "Medicina Preventiva (Ejecutado)"},
    {23, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListCurativa", nullptr, nullptr, "CasosClinicos", "Medicina Curativa"},
    {24, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListPruebaMastitis", nullptr, nullptr, "Mastitis", "Mastitis"},
    {25, Fechas::Ninguna, FiltroExtra::Labores, false, true, "vw_ListLaboresPotreros", nullptr, nullptr, "LaboresPotreros", "Labores en Potreros"},
    {26, Fechas::Periodo, FiltroExtra::Ninguno, false, false, nullptr, nullptr, nullptr, "ListProduccionPotreros", "Labores en Potreros"},
    {27, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSuplementacion", nullptr, nullptr, "Suplementacion", "Suplementación"},
    {28, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListIngresos", nullptr, nullptr, "Ingresos", "Economía -Ingresos"},
    {29, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEgresos", nullptr, nullptr, "Egresos", "Economía -Egresos"},
    {30, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListValorInventario", nullptr, nullptr, "ValorInventario", "Valorización del Inventario Ganadero"},
    {31, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEntradasKardex", nullptr, nullptr, "EntradasKardex", "Entrada Kardex"},
    {32, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSalidasKardex", nullptr, nullptr, "SalidasKardex", "Salida Kardex"},
    {33, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {34, Fechas::Periodo, FiltroExtra::Ninguno, true, false, nullptr, "TablaCalendario", nullptr, "CalendarioEventos", "Calendario de Eventos"},
    {35, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, "Personalizado", "Personalizado"},
    {36, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_PesosAjustados", nullptr, nullptr, "ListPesosAjustados", "Pesos Ajustados"},
    {37, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListValRelativoVacas", nullptr, nullptr, "ListValorRelativoVaca", "Valor Relativo por Vaca"},
    {38, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSocios", nullptr, nullptr, "ListSocios", "Catálogo de Socios"},
    {39, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListTransfEntradas", nullptr, nullptr, "ListTransfEntradas", "Transferencias Entrantes entre potreros"},
    {40, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListTransfSalidas", nullptr, nullptr, "ListTransfSalidas", "Transferencias Salientes entre potreros"},
    {41, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_InventarioPyNP", nullptr, nullptr, "ListInventarioPyNP", "Inventario de Animales Presentes y No Presentes"},
    {42, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVisitasTec", nullptr, nullptr, "ListVisitasTec", "Listado de Visitas Técnicos"},
    {43, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEPDACC", nullptr, nullptr, "ListEPDACC", "Listado de EPD's y ACC"},
    {44, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MercadoLeche", nullptr, nullptr, "ListMercadoLeche", nullptr},
    {45, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {46, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_AbortosAnimales", nullptr, nullptr, "ListAbortosPeriodo", "Abortos en un Período"},
    {47, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_Destetes", nullptr, nullptr, "ListDestetesPeriodo", "Destetes en un Período"},
    {48, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListWeb", nullptr, nullptr, nullptr, nullptr},
    {49, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MonitorGraficoReproduccion", nullptr, "GraficoMonitorReprod", nullptr, nullptr},
    {50, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MonitorGraficoProduccion", nullptr, "GraficoMonitorProd", nullptr, nullptr},
    {51, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MonitorGraficoPoblacion", nullptr, "GraficoMonitorPobla", nullptr, nullptr},
    {52, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {53, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListMonitorPeso", nullptr, "GraficoMonitorPeso", nullptr, nullptr},
    {54, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListVigenteVacasOPU", nullptr, nullptr, "ListVigenteVacasOPU", "Información Vacas OPU"},
    {55, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUHembSincr", nullptr, nullptr, "ListSincronizacionOPU", "Información Sincronización Receptoras"},
    {56, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUSesiones", nullptr, nullptr, "ListSesionOPU", "Información Sesión OPU"},
    {57, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUFiv", nullptr, nullptr, "ListFIV", "Información FIV"},
    {58, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUTransferencia", nullptr, nullptr, "ListTransferencia", "Información Transferencia FIV"},
    {59, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUPalpaciones", nullptr, nullptr, "ListPalpacionesFiv", "Información Palpaciones FIV"},
    {60, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUDenuncio", nullptr, nullptr, "ListDenuncioTransferencia", "Información Denuncio Transferencia"},
    {61, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_LiOPUGeneral", nullptr, nullptr, "ListGeneral", "Información Vigente Producción In Vitro"},
    {62, Fechas::Ninguna, FiltroExtra::Ninguno, false, true, nullptr, nullptr, nullptr, "HistoriaAnimal", "Historial de cada Animal"},
    {63, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MonitorGraficoPalpacion", nullptr, "GraficoMonitorPalp", nullptr, nullptr},
    {64, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {65, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_MonitorGraficoMastitis", nullptr, "GraficoMonitorMAst", nullptr, nullptr},
    {66, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListPalpado", nullptr, nullptr, "ListPalpado", "Palpaciones Realizadas"},
    {67, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_PesosAjustados", nullptr, nullptr, "ListPesosHeredabilidad", "Heredabilidad de Peso"},
    {68, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListLactTerminadasHeredabilidad", nullptr, nullptr, "LactanciasTerminadasHeredabilidad", "Heredabilidad de Leche"},
    {69, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, "PersonalizadoAnova", "Personalizado Anova"},
    {70, Fechas::Periodo, FiltroExtra::Ninguno, false, false, nullptr, nullptr, "GraficoITH", nullptr, nullptr},
    {71, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {72, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {73, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {74, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListMedicionUltrasonido", nullptr, nullptr, "ListUltimaMedicionUltrasonido", "Ultima medición ultrasonido"},
    {75, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {76, Fechas::Periodo, FiltroExtra::Ninguno, false, false, nullptr, nullptr, nullptr, nullptr, nullptr},
    {77, Fechas::Periodo, FiltroExtra::Ninguno, false, true, "vw_ListLluvias", nullptr, nullptr, "ListLluvias", "Información Lluvias"},
    {78, Fechas::Ninguna, FiltroExtra::Ninguno, false, true, "vw_ListVideoData", nullptr, nullptr, "ListVideoData", "Información Videodata"},
    {79, Fechas::Ninguna, FiltroExtra::Ninguno, false, true, "vw_ListInventarioVisible", nullptr, nullptr, "ListInventario", "Inventario por Potrero"},
    {80, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListInventarioRegistro", nullptr, nullptr, "ListInventarioRegistro", "Inventario con N° de Registro"},
    {81, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_InventarioGenealogia", nullptr, nullptr, "ListInventarioGenealogia", "Inventario de Animales con Genealogía"},
    {82, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_InventarioDescendientes", nullptr, nullptr, "ListInventarioDescendientes", "Inventario de Descendientes"},
    {83, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSalidaEngorde", nullptr, nullptr, "ListSalidaEngorde", "Engorde Salida de Animales"},
    {84, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSeguimientoEngorde", nullptr, nullptr, "SeguimientoEngorde", "Engorde Seguimiento Animales"},
    {85, Fechas::Contable, FiltroExtra::Ninguno, true, true, "vw_ListValDepActFijoBio", nullptr, nullptr, "ListValDepActFijoBio", "Valor y Depreciación de Vacas y Toros"},
    {86, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSalidaActFijBio", nullptr, nullptr, "ListSalidaActFijBio", "Salidas de Vacas y Toros del Activo Fijo"},
    {87, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEntradaActFijBio", nullptr, nullptr, "ListEntradaActFijBio", "Entradas de Novillas al Parto, Vacas  y/o Toros al Activo Fijo"},
    {88, Fechas::Contable, FiltroExtra::Ninguno, true, true, "vw_ListCapActFijBio", nullptr, nullptr, "ListCapitalizacionActFijBio", "Valor Animales en Proceso de Capitalización (Crecimiento y/o Engorde)"},
    {89, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListSalidaActFijBioEngorde", nullptr, nullptr, "ListSalidaActFijBioEngorde", "Salidas Animales del Proceso de Capitalización (Crecimiento y/o Engorde)"},
    {90, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEntradaActFijBioEngorde", nullptr, nullptr, "ListEntradaActFijBioEngorde", "Entradas de Animales al Proceso de Capitalización"},
    {91, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {92, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {93, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListResultadoPreinspeccion", nullptr, nullptr, "ListResultadoPreinspeccion", "Resultado de preinspección"},
    {94, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListResultadoPostinspeccion", nullptr, nullptr, "ListResultadoPostinspeccion", "Resultado de postinspección"},
    {95, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListHembrasVistasCelo", nullptr, nullptr, "ListHembrasVistasCelo", "Hembras Vistas en Celo"},
    {96, Fechas::Ninguna, FiltroExtra::Potreros, false, true, "vw_ListBromatologico", nullptr, nullptr, "ListBromatologico", "Bromatológico"},
    {97, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListDepreciacionPeriodo", nullptr, nullptr, "ListDepreciacionPeriodo", "Depreciación Vacas y Toros en un Periodo"},
    {98, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListDepreciacionVida", nullptr, nullptr, "ListDepreciacionVida", "Depreciación Vacas y Toros en Ciclo de Vida"},
    {99, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, nullptr, nullptr},
    {100, Fechas::Ninguna, FiltroExtra::Potreros, false, true, "vw_ListMinerales", nullptr, nullptr, "ListMinerales", "Minerales"},
    {101, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEquipoOrdeno", nullptr, nullptr, "ListEquipoOrdeno", "Equipo de Ordeño"},
    {102, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListEquipoOrdenoPeriodo", nullptr, nullptr, "ListEquipoOrdenoPeriodo", "Equipo de Ordeño en Período"},
    {103, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListCojeras", nullptr, nullptr, "ListCojeras", "Cojeras en un Período"},
    {104, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListInventarioDummy", nullptr, nullptr, nullptr, nullptr},
    {105, Fechas::Periodo, FiltroExtra::Ninguno, true, true, nullptr, nullptr, nullptr, "ListInventarioHijos", "Inventario Hijos"},
    {106, Fechas::Ninguna, FiltroExtra::Potreros, false, true, "vw_ListAforo", nullptr, nullptr, "ListAforo", "Aforo Técnica RGB"},
    {107, Fechas::Ninguna, FiltroExtra::Ninguno, true, false, "vw_ListEPDACCIndividual", nullptr, nullptr, "ListEPDACCIndividual", "DEP y ACC del individuo"},
    {108, Fechas::Ninguna, FiltroExtra::Potreros, false, true, "vw_ListCarbono", nullptr, nullptr, "ListHuellaCarbono", "Sequestro de CO2 Técnica RGB"},
    {109, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListGeoPosicionAnimal", nullptr, nullptr, "ListGeoPosicionAnimal", "Geoposición de Animales"},
    {110, Fechas::Periodo, FiltroExtra::Ninguno, true, true, "vw_ListLactVigentesCorta", nullptr, nullptr, "LactanciasVigentesCorto", "Vacas en Ordeño"},
    {111, Fechas::Periodo, FiltroExtra::Ninguno, true, false, "vw_ListProduccionPotrerosCorto", nullptr, nullptr, "ListProduccionPotrerosCorto", "Labores en Potreros"},
};
static_assert(sizeof(kCatalogo) / sizeof(kCatalogo[0]) == 111);

QHash<QString, Rutina>& rutinas() {
    static QHash<QString, Rutina> r = [] {
        QHash<QString, Rutina> h;
        // The writers of this folder; the others register theirs when they arrive.
        h.insert(QStringLiteral("ListInventario"), [](const QVariantList&) { ListInventario(); });
        return h;
    }();
    return r;
}

}  // namespace

const Listado* Catalogo(qint16 numero) {
    if (numero < 1 || numero > 111) return nullptr;
    return &kCatalogo[numero - 1];
}

QString FuenteReporteTecnico() {
    switch (g_iPerfilAsociacion) {
    case 2: return QStringLiteral("vw_ListReporteTecnicoLM");
    case 3: return QStringLiteral("vw_ListReporteTecnicoBN");
    case 4: return QStringLiteral("vw_ListReporteTecnicoLM");
    default: return QStringLiteral("vw_ListReporteTecnicoHF");
    }
}

QString EscritorReporteTecnico(QString* titulo) {
    // The profile decides before the role.
    const char* escritor = "ListTecnicoHereford";
    const char* caption = "Reporte Técnico Hereford";
    if (g_iPerfilAsociacion == 2) {
        escritor = "ListTecnicoLimousin";
        caption = "Reporte Técnico Limousin";
    } else if (g_iRol == 12 || g_iRol == 13) {
        escritor = "ListTecnicoBrangus";
        caption = "Reporte Técnico Brangus";
    } else if (g_iRol == 16 || g_iRol == 15) {
        escritor = "ListTecnicoAngus";
        caption = "Reporte Técnico Angus";
    }
    if (titulo) *titulo = QString::fromUtf8(caption);
    return QString::fromUtf8(escritor);
}

QString FuenteDe(qint16 numero) {
    if (numero == 76) return FuenteReporteTecnico();
    const Listado* l = Catalogo(numero);
    return l && l->fuente ? QString::fromUtf8(l->fuente) : QString();
}

void RegistrarRutina(const QString& nombre, Rutina rutina) { rutinas().insert(nombre, std::move(rutina)); }
void OlvidarRutina(const QString& nombre) { rutinas().remove(nombre); }
bool RutinaRegistrada(const QString& nombre) { return static_cast<bool>(rutinas().value(nombre)); }

bool EjecutarRutina(const QString& nombre, const QVariantList& argumentos) {
    const Rutina r = rutinas().value(nombre);
    if (!r) return false;
    r(argumentos);
    return true;
}

QStringList Faltantes(qint16 numero) {
    QStringList faltan;
    const Listado* l = Catalogo(numero);
    if (!l) return {QStringLiteral("listado %1").arg(numero)};
    auto rutina = [&](const QString& n) {
        if (!RutinaRegistrada(n)) faltan << n;
    };
    auto ventana = [&](const char* n) {
        if (!ventanas::registrada(QString::fromLatin1(n))) faltan << QString::fromLatin1(n);
    };
    // The source: a saved query the farm file must have.
    const QString fuente = FuenteDe(numero);
    if (!fuente.isEmpty() && (!fincaAbierta() || FuenteExistente(*g_dbFinca, fuente).isEmpty())) faltan << fuente;
    if (l->constructor) rutina(QString::fromUtf8(l->constructor));
    // The dialogs of its road.
    if (l->fechas == Fechas::Periodo) ventana("frmPeriodoProyeccion");
    if (l->fechas == Fechas::Contable) ventana("frmPeriodoProyContab");
    if (l->filtro == FiltroExtra::Labores) ventana("frmLaboresFiltro");
    if (l->filtro == FiltroExtra::Potreros) ventana("frmBromatologicoFiltro");
    if (l->seleccion) ventana("frmReportes");
    if (numero == 67 || numero == 68) rutina(QStringLiteral("GenerarAnova"));
    // The output.
    if (l->grafico) {
        rutina(QString::fromUtf8(l->grafico));
    } else {
        ventana("frmListado");
        if (numero == 76) rutina(EscritorReporteTecnico());
        else if (numero == 35) rutina(QStringLiteral("Personalizado"));
        else if (l->escritor) rutina(QString::fromUtf8(l->escritor));
        else faltan << QStringLiteral("escritor del listado %1").arg(numero);
        if (numero == 2) ventana("frmIncluidos");
        if (numero >= 55 && numero <= 61) ventana("frmSesionesOPUSelect");
        if (numero == 69) ventana("frmListadosAnova");
    }
    return faltan;
}

bool Disponible(qint16 numero) { return Faltantes(numero).isEmpty(); }

}  // namespace corv::basListados

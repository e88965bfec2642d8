#include "comun/basSincronizador_tablas.h"

namespace corv::basSincronizador {
namespace {

// code, name, local table, resource, download saver, saver run twice
constexpr std::array<TablaSincronizada, kNumeroTablas> kCatalogo = {{
    {0, "Abortos", "Abortos", "aborto", "SalvarAborto", false},
    {1, "CategoriasActividad", "CategoriasActividad", "actividadcategoria", "SalvarActividadCategoria", false},
    {2, "Aforos", "Aforos", "aforo", "SalvarAforo", false},
    {3, "AjusteEdadMadre", "AjusteEdadMadre", "ajusteevaluaciongenetica", "SalvarAjusteEvaluacionGenetica", false},
    {4, "ASacro", "ASacro", "alturasacro", "SalvarAlturaSacro", false},
    {5, "Animales", "Animales", "animal", "SalvarAnimal", true},
    {6, "AnimalACC", "AnimalACC", "animalacc", "SalvarAnimalAcc", false},
    {7, "AnimalAdicional", "AnimalAdicional", "animaladicional", "SalvarAnimalAdicional", false},
    {8, "EntradaAnimales", "EntradaAnimales", "animalentrada", "SalvarAnimalEntrada", false},
    {9, "AnimalEPD", "AnimalEPD", "animalepd", "SalvarAnimalEpd", false},
    {10, "AnimalPercentil", "AnimalPercentil", "animalpercentil", "SalvarAnimalPercentil", false},
    {11, "RazaAnimales", "RazaAnimales", "animalraza", "SalvarAnimalRaza", false},
    {12, "AnimalRegistro", "AnimalRegistro", "animalregistro", "SalvarAnimalRegistro", false},
    {13, "SalidaAnimales", "SalidaAnimales", "animalsalida", "SalvarAnimalSalida", false},
    {14, "AnimalValorizacion", "AnimalValorizacion", "animalvalorizacion", "SalvarAnimalValorizacion", false},
    {15, "Anotacion", "Anotacion", "anotacion", "SalvarAnotacion", false},
    {16, "CaloresServicios", "CaloresServicios", "calorservicio", "SalvarCalorServicio", false},
    {17, "Carbono", "Carbono", "carbono", "SalvarCarbono", false},
    {18, "Capitalizacion", "Capitalizacion", "capitalizacion", "SalvarCapitalizacion", false},
    {19, "RumitagCelos", "RumitagCelos", "rumitagcelos", "SalvarRumitagCelos", false},
    {20, "RumitagDispositivo", "RumitagDispositivo", "rumitagdispositivo", "SalvarRumitagDispositivo", false},
    {21, "RumitagGps", "RumitagGps", "rumitaggps", "SalvarRumitagGps", false},
    {22, "RumitagImei", "RumitagImei", "rumitagimei", "SalvarRumitagImei", false},
    {23, "Cojeras", "Cojeras", "cojeras", "SalvarCojeras", false},
    {24, "CondicionCorporal", "CondicionCorporal", "condicioncorporal", "SalvarCondicionCorporal", false},
    {25, "ControlLechero", "ControlLechero", "controllechero", "SalvarControlLechero", false},
    {26, "ControlMastitis", "ControlMastitis", "controlmastitis", "SalvarControlMastitis", false},
    {27, "CorreoEnviado", "CorreoEnviado", "correoenviado", "SalvarCorreoEnviado", false},
    {28, "Curativa", "Curativa", "curativa", "SalvarCurativa", false},
    {29, "Destetes", "Destetes", "destete", "SalvarDestete", false},
    {30, "Economia", "Economia", "economia", "SalvarEconomia", false},
    {31, "DatosEmail", "DatosEmail", "emaildato", "SalvarEmailDato", false},
    {32, "MensajesEmail", "MensajesEmail", "emailmensaje", "SalvarEmailMensaje", false},
    {33, "Evento", "Evento", "evento", "SalvarEvento", false},
    {34, "FiltroPersonalizado", "FiltroPersonalizado", "filtropersonalizado", "SalvarFiltroPersonalizado", false},
    {35, "FiltroPersonalizadoDetalle", "FiltroPersonalizadoDetalle", "filtropersonalizadodetalle", "SalvarFiltroPersonalizadoDetalle", false},
    {36, "DatosFincaAdicionales", "DatosFincaAdicionales", "fincadatoadicional", "SalvarFincaDatoAdicional", false},
    {37, "DatosFinca", "DatosFinca", "fincadatobasico", "SalvarFincaDatoBasico", false},
    {38, "DatosFincaEquipos", "DatosFincaEquipos", "fincadatoequipo", "SalvarFincaDatoEquipo", false},
    {39, "DatosFincaTopografia", "DatosFincaTopografia", "fincadatotopografia", "SalvarFincaDatoTopografia", false},
    {40, "DatosFincaUsos", "DatosFincaUsos", "fincadatouso", "SalvarFincaDatoUso", false},
    {41, "ParametrosVarios", "ParametrosVarios", "fincaparametro", "SalvarFincaParametro", false},
    {42, "GeneticaAnimalRaza", "GeneticaAnimalRaza", "geneticaanimalraza", "SalvarGeneticaAnimalRaza", false},
    {43, "GeneticaCalculados", "GeneticaCalculados", "geneticacalculado", "SalvarGeneticaCalculado", false},
    {44, "GeneticaCondicionCorporal", "GeneticaCondicionCorporal", "geneticacondicioncorporal", "SalvarGeneticaCondicionCorporal", false},
    {45, "GeneticaEstaticos", "GeneticaEstaticos", "geneticaestatico", "SalvarGeneticaEstaticos", false},
    {46, "GeneticaLeche", "GeneticaLeche", "geneticaleche", "SalvarGeneticaLeche", false},
    {47, "GeneticaSalud", "GeneticaSalud", "geneticasalud", "SalvarGeneticaSalud", false},
    {48, "GeneticaSistemaMamario", "GeneticaSistemaMamario", "geneticasistemamamario", "SalvarGeneticaSistemaMamario", false},
    {49, "Grupos", "Grupos", "grupoanimal", "SalvarGrupoAnimal", false},
    {50, "HistoricoDron", "HistoricoDron", "historicodron", "SalvarHistoricoDron", false},
    {51, "Identificacion", "Identificacion", "identificacion", "SalvarIdentificacion", false},
    {52, "VitFIV", "VitFIV", "invitrofertilizacion", "SalvarInVitroFertilizacion", false},
    {53, "VitOPU", "VitOPU", "invitroopu", "SalvarInVitroOPU", false},
    {54, "VitPalpaciones", "VitPalpaciones", "invitropalpacion", "SalvarInVitroPalpacion", false},
    {55, "VitSesionOPU", "VitSesionOPU", "invitrosesionopu", "SalvarInVitroSesionOPU", false},
    {56, "VitSincronizacion", "VitSincronizacion", "invitrosincronizacion", "SalvarInVitroSincronizacion", false},
    {57, "EntradasKardex", "EntradasKardex", "kardexentrada", "SalvarKardexEntrada", false},
    {58, "InventarioKardex", "InventarioKardex", "kardexinventario", "SalvarKardexInventario", false},
    {59, "SalidasKardex", "SalidasKardex", "kardexsalida", "SalvarKardexSalida", false},
    {60, "Labores", "Labores", "laborrealizada", "SalvarLaborRealizada", false},
    {61, "LimiteElemento", "LimiteElemento", "limiteelemento", "SalvarLimiteElemento", false},
    {62, "ListaActividades", "ListaActividades", "listaactividadeconomia", "SalvarListaActividadEconomia", false},
    {63, "VitCalidadEmbrion", "VitCalidadEmbrion", "listacalidadembrioninvitro", nullptr, false},
    {64, "Categorias", "Categorias", "listacategoria", "SalvarListaCategoria", false},
    {65, "ListaCompradores", "ListaCompradores", "listacomprador", "SalvarListaComprador", false},
    {66, "ListaConceptos", "ListaConceptos", "listaconceptoeconomia", nullptr, false},
    {67, "ListaCorreo", "ListaCorreo", "listacorreo", "SalvarListaCorreo", false},
    {68, "ListaCuentasKardex", "ListaCuentasKardex", "listacuentakardex", "SalvarListaCuentaKardex", false},
    {69, "Departamentos", "Departamentos", "listadepartamento", nullptr, false},
    {70, "ListaDestino", "ListaDestino", "listadestino", "SalvarListaDestino", false},
    {71, "ListaDiagnosticos", "ListaDiagnosticos", "listadiagnostico", "SalvarListaDiagnostico", false},
    {72, "ListaElementos", "ListaElementos", "listaelementokardex", "SalvarListaElementoKardex", false},
    {73, "ListaEmpleados", "ListaEmpleados", "listaempleado", "SalvarListaEmpleado", false},
    {74, "ListaEPDsACC", "ListaEPDsACC", "listaepdacc", "SalvarListaEpdAcc", false},
    {75, "ListaGrupo", "ListaGrupo", "listagrupo", "SalvarListaGrupo", false},
    {76, "ListaGrupoContemporaneo", "ListaGrupoContemporaneo", "listagrupocontemporaneo", "SalvarListaGrupoContemporaneo", false},
    {77, "ListaHallazgos", "ListaHallazgos", "listahallazgo", "SalvarListaHallazgo", false},
    {78, "ListaLabores", "ListaLabores", "listalabor", "SalvarListaLabor", false},
    {79, "ListaMotivosBonificacionLeche", "ListaMotivosBonificacionLeche", "listamotivobonificacionleche", "SalvarListaMotivoBonificacionLeche", false},
    {80, "ListaMotivosEntrada", "ListaMotivosEntrada", "listamotivoentrada", nullptr, false},
    {81, "ListaMotivosSalida", "ListaMotivosSalida", "listamotivosalida", "SalvarListaMotivoSalida", false},
    {82, "ListaMotivosCompraKardex", "ListaMotivosCompraKardex", "listamotivocomprakardex", "SalvarListaMotivoCompraKardex", false},
    {83, "ListaMotivosSalidaKardex", "ListaMotivosSalidaKardex", "listamotivosalidakardex", "SalvarListaMotivosSalidaKardex", false},
    {84, "Municipios", "Municipios", "listamunicipio", nullptr, false},
    {85, "ListaObsParto", "ListaObsParto", "listaobservacionparto", nullptr, false},
    {86, "ListaOrigen", "ListaOrigen", "listaorigen", "SalvarListaOrigen", false},
    {87, "Paises", "Paises", "listapais", nullptr, false},
    {88, "ListaPartes", "ListaPartes", "listaparteutero", nullptr, false},
    {89, "ListaPotrero", "Potreros", "listapotrero", "SalvarListaPotrero", false},
    {90, "VitListaProducto", "VitListaProducto", "listaproductoinvitro", "SalvarListaProductoInVitro", false},
    {91, "VitProtocolo", "VitProtocolo", "listaprotocoloinvitro", "SalvarListaProtocoloInVitro", false},
    {92, "Razas", "Razas", "listaraza", "SalvarListaRaza", false},
    {93, "ListaRubros", "ListaRubros", "listarubroeconomia", "SalvarListaRubroEconomia", false},
    {94, "ListaSemen", "ListaSemen", "listasemen", "SalvarListaSemen", false},
    {95, "VitTecnico", "VitTecnico", "listatecnicoinvitro", "SalvarListaTecnicoInVitro", false},
    {96, "ListaTipoDestete", "ListaTipoDestete", "listatipodestete", "SalvarTipoDestete", false},
    {97, "ListaPreventiva", "ListaPreventiva", "listatratamientopreventivo", "SalvarListaTratamientoPreventivo", false},
    {98, "ListaUnidad", "ListaUnidad", "listaunidad", nullptr, false},
    {99, "Lluvias", "Lluvias", "lluviaregistro", "SalvarLluviaRegistro", false},
    {100, "MedicionUltrasonido", "MedicionUltrasonido", "medicionultrasonido", "SalvarMedicionUltrasonido", false},
    {101, "Mercado", "Mercado", "mercado", "SalvarMercado", false},
    {102, "Palpaciones", "Palpaciones", "palpacion", "SalvarPalpacion", false},
    {103, "Partos", "Partos", "parto", "SalvarParto", false},
    {104, "Pastoreo", "Pastoreo", "pastoreo", "SalvarPastoreo", false},
    {105, "PEscrotal", "PEscrotal", "perimetroescrotal", "SalvarPerimetroEscrotal", false},
    {106, "GruposPersonalizado", "GruposPersonalizado", "personalizadogrupo", "SalvarPersonalizadoGrupo", false},
    {107, "PersonalizadoDatos", "PersonalizadoDatos", "personalizadodatos", "SalvarPersonalizadoDatos", false},
    {108, "Pesajes", "Pesajes", "pesaje", "SalvarPesaje", false},
    {109, "PotreroPoligono", "PotreroPoligono", "potreropoligono", "SalvarPotreroPoligono", false},
    {110, "Prefijo", "Prefijo", "prefijo", "SalvarPrefijo", false},
    {111, "PreventivaAplicada", "PreventivaAplicada", "preventivaaplicada", "SalvarPreventivaAplicada", false},
    {112, "ParamPreventiva", "ParamPreventiva", "preventivaparametros", "SalvarPreventivaParametros", false},
    {113, "ProductividadFactores", "ProductividadFactores", "productividadfactor", nullptr, false},
    {114, "ProductividadIndicadores", "ProductividadIndicadores", "productividadindicador", nullptr, false},
    {115, "ProgramacionToros", "ProgramacionToros", "programaciontoros", "SalvarProgramacionToros", false},
    {116, "Proveedores", "Proveedores", "proveedor", "SalvarProveedores", false},
    {117, "RegistroITH", "RegistroITH", "registroith", "SalvarRegistroITH", false},
    {118, "Secado", "Secado", "secado", "SalvarSecado", false},
    {119, "EntradasSemen", "EntradasSemen", "semenentrada", "SalvarSemenEntrada", false},
    {120, "InventarioSemen", "InventarioSemen", "semeninventario", "SalvarSemenInventario", false},
    {121, "SalidasSemen", "SalidasSemen", "semensalida", "SalvarSemenSalida", false},
    {122, "ParamSup", "ParamSup", "suplementacionparametros", "SalvarSuplementacionParametros", false},
    {123, "TecnicoReporteHF", "TecnicoReporteHF", "tecnicoreportehf", "SalvarTecnicoReporteHf", false},
    {124, "TecnicoReporteLm", "TecnicoReporteLM", "tecnicoreportelm", "SalvarTecnicoReporteLm", false},
    {125, "TecnicoInspeccionLM", "TecnicoInspeccionLM", "tecnicoinspeccionlm", "SalvarTecnicoInspeccionLm", false},
    {126, "TecnicoReporteLm", "TecnicoReporteLM", "tecnicoreportean", "SalvarTecnicoReporteLm", false},
    {127, "TecnicoInspeccionLM", "TecnicoInspeccionLM", "tecnicoinspeccionan", "SalvarTecnicoInspeccionLm", false},
    {128, "TecnicoInspeccionCL", "TecnicoInspeccionCL", "tecnicoinspeccioncl", "SalvarTecnicoInspeccionCl", false},
    {129, "ListaTemas", "ListaTemas", "tema", nullptr, false},
    {130, "TipoConcepcion", "TipoConcepcion", "tipoconcepcion", nullptr, false},
    {131, "ListaTipos", "ListaTipos", "tipocuentaeconomia", nullptr, false},
    {132, "ListaExplotacion", "ListaExplotacion", "tipoexplotacion", nullptr, false},
    {133, "TipoIdentificacion", "TipoIdentificacion", "tipoidentificacion", "SalvarTipoIdentificacion", false},
    {134, "TipoLocalizacionFierro", "TipoLocalizacionFierro", "tipolocalizacionfierro", "SalvarTipoLocalizacionFierro", false},
    {135, "TipoLocalizacionTatuaje", "TipoLocalizacionTatuaje", "tipolocalizaciontatuaje", "SalvarTipoLocalizacionTatuaje", false},
    {136, "TipoCuerno", "TipoCuerno", "tipocuerno", "SalvarTipoCuerno", false},
    {137, "TipoNariz", "TipoNariz", "tiponariz", "SalvarTipoNariz", false},
    {138, "TipoColorLM", "TipoColorLM", "tipocolorlm", "SalvarTipoColorLM", false},
    {139, "TipoNacimiento", "TipoNacimiento", "tiponacimiento", "SalvarTipoNacimiento", false},
    {140, "TipoParto", "TipoParto", "tipoparto", "SalvarTipoParto", false},
    {141, "TipoManejo", "TipoManejo", "tipomanejo", "SalvarTipoManejo", false},
    {142, "ListaPastoreo", "ListaPastoreo", "tipopastoreo", nullptr, false},
    {143, "TipoServicio", "TipoServicio", "tiposervicio", "SalvarTipoServicio", false},
    {144, "TipoUbre", "TipoUbre", "tipoubre", "SalvarTipoUbre", false},
    {145, "Fertilidad", "Fertilidad", "torofertilidad", "SalvarToroFertilidad", false},
    {146, "TransferenciaEmbriones", "TransferenciaEmbriones", "transferenciaembrion", "SalvarTransferenciaEmbrion", false},
    {147, "Trazabilidad", "Trazabilidad", "trazabilidad", "SalvarTrazabilidad", false},
    {148, "Usuario", "Usuario", "usuario", "SalvarUsuario", false},
    {149, "ParamValor", "ParamValor", "valorizacionparametro", "SalvarValorizacionParametro", false},
    {150, "TipoIdentificacionAprobada", "TipoIdentificacionAprobadaLM", "tipoidentificacionaprobadalm", "SalvarTipoIdentificacionAprobada", false},
    {151, "TipoSexoAprobado", "TipoSexoAprobadoLM", "tiposexoaprobadolm", "SalvarTipoSexoAprobado", false},
}};

constexpr bool codigosEnOrden() {
    for (int i = 0; i < kNumeroTablas; ++i)
        if (kCatalogo[i].codigo != i) return false;
    return true;
}
static_assert(codigosEnOrden(), "the catalogue is indexed by its codes");

QString g_sURLBase;

}  // namespace

const std::array<TablaSincronizada, kNumeroTablas>& CatalogoTablas() { return kCatalogo; }

const TablaSincronizada* BuscarTabla(qint32 codigo) {
    // Unsigned: every negative code falls above the last one.
    if (static_cast<quint32>(codigo) >= static_cast<quint32>(kNumeroTablas)) return nullptr;
    return &kCatalogo[static_cast<std::size_t>(codigo)];
}

QString ObtenerNombreTabla(qint32 codigo) {
    const TablaSincronizada* t = BuscarTabla(codigo);
    return t ? QString::fromLatin1(t->nombre) : QString(QLatin1String(""));
}

QString ObtenerTablaLocal(qint32 codigo) {
    const TablaSincronizada* t = BuscarTabla(codigo);
    return t ? QString::fromLatin1(t->tablaLocal) : QString(QLatin1String(""));
}

QString ObtenerRecursoTabla(const QVariant& codigo) {
    bool ok = false;
    const double d = codigo.toDouble(&ok);
    // Numeric equality with a code: 5.0 matches 5, 5.5 and text that is no number match none.
    if (ok && codigo.isValid() && d == static_cast<double>(static_cast<qint64>(d)) && d >= 0 && d < kNumeroTablas)
        return g_sURLBase + QString::fromLatin1(kCatalogo[static_cast<std::size_t>(d)].recurso);
    return g_sURLBase;
}

QString URLBase() { return g_sURLBase; }
void EstablecerURLBase(const QString& url) { g_sURLBase = url; }

}  // namespace corv::basSincronizador

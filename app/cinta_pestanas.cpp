// The file menu and the twelve tabs of the ribbon, as tables: each group with its option
// button, each control with its id, caption, kind, place and image, in build order. What
// an id does is the command table's (cinta_comandos.cpp); which ids can be used, the
// enable states' (cinta.cpp).
#include <QMap>

#include "app/cinta.h"
#include "app/cinta_p.h"

namespace corv::cinta {
namespace {

const Entrada kArchivo[] = {
    {400, "&Abrir Finca", kBoton, 0, "Abrir32.png"},
    {401, "&Cerrar Finca", kBoton, 0, "Cerrar32.png"},
    {402, "Crear Finca", kBoton, 0, "Nuevo32.png"},
    {403, "&Guardar como... (reportes)", kBoton, 0, "Guardar32.png"},
    {404, "&Actualización Archivo Finca", kDividido, 0, "Actualizar.png", true},
    {405, "Convertir una finca existente a la versión actual", kBoton, 404, nullptr},
    {406, "Ver reporte de diferencias de la finca actual", kBoton, 404, nullptr},
    {407, "Actualizar trazabilidad", kBoton, 404, nullptr},
    {408, "&Copia de Seguridad", kDividido, 0, "Backup32.png"},
    {409, "Sacar backup", kBoton, 408, nullptr},
    {410, "Restaurar", kBoton, 408, nullptr},
    {411, "&Imprimir", kBoton, 0, "Imprimir32.png"},
};

const GrupoCinta kGruposFinca[] = {
    {132, "Datos Finca", true},
    {197, "Personalizado", true},
    {136, "Trabajos de Campo", true},
    {191, "Dispositivos", true},
    {138, "Gestión del Conocimiento", true},
    {139, "Videodata", true},
    {196, "Ranking de Animales", false},
    {137, "Entrada Multiple", true},
};
const Entrada kControlesFinca[] = {
    {500, "&Finca", kBoton, 132, "Finca32.png"},
    {1305, "Listado", kBoton, 197, "PersonalizadoList32.png"},
    {1344, "Filtros", kBoton, 197, "Filtro32.png"},
    {1345, "Reporte Tiempo", kBoton, 197, "PorTiempo32.png"},
    {1346, "Reporte Categoría", kBoton, 197, "Personalizado32.png"},
    {1349, "Exportar Reportes", kBoton, 197, "Filtro32.png"},
    {1301, "Calendario Eventos", kBoton, 136, "CalendarioEventosList32.png"},
    {511, "Programación E-mail", kBoton, 136, "CalendarioWeb32.png"},
    {946, "GPS Animales", kDividido, 191, "Mapa32.png"},
    {949, "Rotación", kBoton, 946, nullptr},
    {950, "Recorridos", kBoton, 946, nullptr},
    {944, "Detección de Celos", kBoton, 191, "Toro32.png"},
    {1483, "Máquina Ordeño", kDividido, 191, "EquipoOrdeno32.png"},
    {1484, "Parámetros Máquina Ordeño", kBoton, 1483, nullptr},
    {1485, "Sincronización Máquina Ordeño", kBoton, 1483, nullptr},
    {947, "Batería Cuellera", kBoton, 191, nullptr},
    {948, "Batería Chaleco", kBoton, 191, nullptr},
    {518, "Autodiagnóstico", kBoton, 138, "InteligenciaArtificial32.png"},
    {519, "Anova", kBoton, 138, "Anova32.png"},
    {520, "Proyecciones", kBoton, 138, "Estocastico32.png"},
    {512, "Eventos", kBoton, 139, "Eventos32.png"},
    {513, "General", kBoton, 139, "Videodata32.png"},
    {1303, "Pesos Ajustados", kBoton, 196, "Grupo32.png"},
    {1304, "Valor Relativo Vaca", kBoton, 196, "ProductividadList32.png"},
    {521, "Entrada Multiple", kBoton, 137, "EntradaManual.png"},
};

const GrupoCinta kGruposAmbiente[] = {
    {134, "Dron", true},
    {133, "Geo-posición", true},
    {132, "Lluvias", true},
    {135, "Estrés Calórico", true},
};
const Entrada kControlesAmbiente[] = {
    {510, "Captación CO²", kBoton, 134, "Drone32.png"},
    {528, "Listado", kBoton, 134, "Potrero32.png"},
    {509, "Informe", kBoton, 134, "DroneInforme32.png"},
    {195, "Huella de Carbono", kDividido, 134, "Simulador32.png"},
    {550, "Captación de CO2", kBoton, 195, "Simulador32.png"},
    {554, "Captación CO2 Árboles", kBoton, 195, "Simulador32.png"},
    {551, "Huella CO2 en Leche", kBoton, 195, "Simulador32.png"},
    {552, "Huella CO2 en Carne", kBoton, 195, "Simulador32.png"},
    {553, "Huella CO2 en Doblepropósito", kBoton, 195, "Simulador32.png"},
    {504, "Mapa", kBoton, 133, "Mapa32.png"},
    {501, "Ingresar Datos", kBoton, 132, "LluviasEntrada32.png"},
    {503, "Listado", kBoton, 132, "LluviasListado32.png"},
    {502, "Informe", kBoton, 132, "LluviasInforme32.png"},
    {514, "Ingresar Datos", kBoton, 135, "Humedad32.png"},
    {522, "Dispositivos", kBoton, 135, "OpcionesPantalla.png"},
    {516, "Temperatura", kBoton, 135, "LectorTemperatura32.png"},
    {517, "Humedad", kBoton, 135, "LectorHumedadITH32.png"},
    {515, "ITH", kBoton, 135, "LectorITH32.png"},
};

const GrupoCinta kGruposInsumos[] = {
    {189, "Proveedores", false},
    {140, "Ingresar Datos Kardex", false},
    {142, "Listados Kardex", false},
    {141, "Registrar Semen", false},
    {143, "Listados Semen", false},
    {144, "Suplementación", true},
};
const Entrada kControlesInsumos[] = {
    {618, "Proveedores", kBoton, 189, "PersonalizadoList32.png"},
    {193, "Insumos", kDividido, 140, "SuplementacionList32.png"},
    {601, "Lista Insumos", kBoton, 193, "SuplementacionList32.png"},
    {620, "Insumos Activos", kBoton, 193, "PorTiempo32.png"},
    {622, "Límite Mínimo Insumos", kBoton, 193, nullptr},
    {623, "Correo Informativo Nivel Insumos", kBoton, 193, nullptr},
    {602, "Inventario", kBoton, 140, "KardexInventario32.png"},
    {603, "Entradas", kBoton, 140, "KardexEntradas32.png"},
    {604, "Salidas", kBoton, 140, "KardexSalidas32.png"},
    {619, "Transferencia", kBoton, 140, "KardexSalidas32.png"},
    {606, "Entradas", kBoton, 142, "KardexEntradasList32.png"},
    {607, "Salidas", kBoton, 142, "KardexSalidasList32.png"},
    {608, "Saldo", kBoton, 142, "KardexSaldoList32SM.png"},
    {610, "Movimientos Producto", kBoton, 142, "KardexSaldoList32.png"},
    {609, "Movimientos Periodo", kBoton, 142, "KardexSaldoList32.png"},
    {621, "Costeo Periodo", kBoton, 142, "Economia32.png"},
    {611, "Inventario", kBoton, 141, "SemenInventario32.png"},
    {612, "Entradas", kBoton, 141, "SemenEntradas32.png"},
    {613, "Salidas", kBoton, 141, "SemenSalidas32.png"},
    {614, "Entradas", kBoton, 143, "SemenEntradasList32.png"},
    {615, "Salidas", kBoton, 143, "SemenSalidasList32.png"},
    {616, "Saldo", kBoton, 143, "SemenSaldoList32.png"},
    {617, "Listado", kBoton, 144, "SuplementacionList32.png"},
};

const GrupoCinta kGruposNutricion[] = {
    {134, "Dron Bromatológico", true},
    {188, "Análisis Nutricional", true},
    {194, "Dron Minerales", true},
    {198, "Análisis Mineral", true},
};
const Entrada kControlesNutricion[] = {
    {506, "Bromatológico", kBoton, 134, "Drone32.png"},
    {523, "Listado", kBoton, 134, "Potrero32.png"},
    {509, "Informe", kBoton, 134, "DroneInforme32.png"},
    {1501, "Lechería Pastoreo", kBoton, 188, "LechePasto.png"},
    {1504, "Lechería Establo", kBoton, 188, "LecheEstablo.png"},
    {1502, "Carne Pastoreo", kBoton, 188, "CarnePasto.png"},
    {1503, "Carne Establo", kBoton, 188, "CarneEstablo.png"},
    {507, "Minerales", kBoton, 194, "DroneMinerales32.png"},
    {524, "Listado", kBoton, 194, "Potrero32.png"},
    {509, "Informe", kBoton, 194, "DroneInforme32.png"},
    {525, "Balance Minerales", kBoton, 198, "AnimalMineral32.png"},
};

const GrupoCinta kGruposPotreros[] = {
    {145, "Ingresar Datos", true},
    {134, "Dron", true},
    {146, "Listados", false},
    {147, "Simulador", false},
};
const Entrada kControlesPotreros[] = {
    {701, "Potrero", kBoton, 145, "Potrero32.png"},
    {508, "Aforo", kBoton, 134, "Drone32.png"},
    {527, "Listado", kBoton, 134, "Potrero32.png"},
    {509, "Informe", kBoton, 134, "DroneInforme32.png"},
    {703, "Costos Potreros", kBoton, 146, "PotreroLaboresPotreroList32.png"},
    {704, "Producción Potreros", kBoton, 146, "PotreroProduccion32.png"},
    {705, "Entrada Ganado", kBoton, 146, "PotreroEntradaGanadoList32.png"},
    {706, "Salida Ganado", kBoton, 146, "PotreroSalidaGanadoList32.png"},
    {707, "Capacidad de Carga Leche", kBoton, 147, "Simulador32.png"},
    {708, "Capacidad de Carga Carne", kBoton, 147, "Simulador32.png"},
};

const GrupoCinta kGruposPoblacion[] = {
    {148, "Ingresar Datos", false},
    {149, "Gráfico de Datos", true},
    {150, "Listados", false},
    {151, "Informes", false},
    {152, "Videodata", false},
    {153, "Simulador", false},
};
const Entrada kControlesPoblacion[] = {
    {801, "Animal", kBoton, 148, "Animal32.png"},
    {802, "Datos", kDividido, 148, "Poblacion32.png"},
    {803, "Ficha Animal", kBoton, 802, "Animal32.png"},
    {804, "Salidas", kBoton, 802, "PotreroSalidaGanadoList32.png"},
    {805, "Identificaciones", kBoton, 802, nullptr},
    {806, "Grupos", kBoton, 148, "Grupo32.png"},
    {820, "Población", kBoton, 149, "GraficoControl32.png"},
    {807, "Inventarios", kDividido, 150, "PoblacionList32.png"},
    {808, "Inventario General", kBoton, 807, "PoblacionList32.png"},
    {814, "Entradas Animales", kBoton, 807, "PotreroEntradaGanadoList32.png"},
    {815, "Salidas Animales", kBoton, 807, "PotreroSalidaGanadoList32.png"},
    {810, "Historias", kBoton, 807, nullptr},
    {812, "Inventario Novillas", kBoton, 807, "Animal32.png"},
    {811, "Inventario Vacas", kBoton, 807, "Parto32.png"},
    {813, "Inventario Machos", kBoton, 807, "Toro32.png"},
    {816, "Trazabilidad", kBoton, 807, nullptr},
    {817, "Identificaciones", kBoton, 807, nullptr},
    {818, "Inventario P y NP", kBoton, 807, nullptr},
    {830, "Genética", kDividido, 150, "Genetica32.png"},
    {809, "Inventario N° Registro", kBoton, 830, nullptr},
    {828, "Inventario Genealogía", kBoton, 830, nullptr},
    {829, "Inventario Descendientes", kBoton, 830, nullptr},
    {819, "Epd y Acc", kBoton, 830, nullptr},
    {831, "Epd Genómico", kBoton, 830, nullptr},
    {821, "Tiempo", kBoton, 151, "PorTiempo32.png"},
    {822, "Productividad", kBoton, 151, "SimuladorPoblacion32.png"},
    {823, "Número Parto", kBoton, 151, "Parto32.png"},
    {824, "Cruzamiento", kBoton, 151, "Cruzamiento32.png"},
    {825, "Toro", kBoton, 151, "Toro32.png"},
    {826, "Población", kBoton, 152, "Videodata32.png"},
    {827, "Población", kBoton, 153, "SimuladorPoblacion32.png"},
};

const GrupoCinta kGruposReproduccion[] = {
    {154, "Ingresar Datos", true},
    {155, "Gráfico de Datos", true},
    {156, "Listados", false},
    {157, "Informes", false},
    {199, "In-Vitro", false},
    {158, "Videodata", false},
    {159, "Simulador", false},
};
const Entrada kControlesReproduccion[] = {
    {901, "Reproducción", kDividido, 154, "ReproduccionNatural32.png"},
    {902, "Calores y servicios", kBoton, 901, "ReproduccionNaturalList32.png"},
    {903, "Palpaciones", kBoton, 901, "Palpacion32.png"},
    {904, "Partos", kBoton, 901, "Parto32.png"},
    {905, "Castraciones", kBoton, 901, nullptr},
    {906, "Transferencia de embriones", kBoton, 901, nullptr},
    {945, "Programar toros", kBoton, 901, nullptr},
    {932, "Palpación", kDividido, 155, "GraficoControl32.png"},
    {933, "Vacía/Preñada", kBoton, 932, nullptr},
    {934, "Palpación", kBoton, 932, nullptr},
    {915, "Reproducción", kDividido, 156, "ReproduccionNaturalList32.png"},
    {916, "Novillas Vacías", kBoton, 915, "ReproduccionNaturalList32.png"},
    {917, "Vacas Vacías", kBoton, 915, "ReproduccionNaturalList32.png"},
    {918, "Hembras en Celo", kBoton, 915, nullptr},
    {944, "Detección de Celos", kBoton, 915, "Toro32.png"},
    {919, "Servicios en un Período", kBoton, 915, "SemenSalidas32.png"},
    {920, "Hembras por Palpar", kBoton, 915, "Palpacion32.png"},
    {921, "Palpaciones Realizadas", kBoton, 915, nullptr},
    {922, "Hembras Preñadas", kBoton, 915, nullptr},
    {923, "Partos en un Período", kBoton, 915, "Parto32.png"},
    {1210, "Abortos en un Período", kBoton, 915, nullptr},
    {935, "Tiempo", kBoton, 157, "PorTiempo32.png"},
    {936, "Productividad", kBoton, 157, "PorProductividad32.png"},
    {937, "Número Parto", kBoton, 157, "Parto32.png"},
    {938, "Cruzamientos", kBoton, 157, "Cruzamiento32.png"},
    {939, "Toro", kBoton, 157, "Toro32.png"},
    {943, "Tasa preñez", kBoton, 157, "PorTiempo32.png"},
    {907, "Ingresar Datos", kDividido, 199, "ReproduccionInVitro32.png"},
    {908, "Sincronización", kBoton, 907, nullptr},
    {909, "OPU", kBoton, 907, nullptr},
    {910, "FIV", kBoton, 907, nullptr},
    {911, "Transferencia FIV", kBoton, 907, nullptr},
    {912, "Palpación FIV", kBoton, 907, nullptr},
    {914, "Ficha Sesión OPU", kBoton, 907, nullptr},
    {924, "Listados", kDividido, 199, "ReproduccionInVitroList32.png"},
    {925, "Sincronización", kBoton, 924, nullptr},
    {926, "OPU", kBoton, 924, nullptr},
    {927, "FIV", kBoton, 924, nullptr},
    {928, "Transferencia FIV", kBoton, 924, nullptr},
    {929, "Palpación FIV", kBoton, 924, nullptr},
    {931, "Inf. Vigente Producción In Vitro", kBoton, 924, nullptr},
    {940, "Informe", kBoton, 199, "ReproduccionInVitroList32.png"},
    {941, "Reproducción", kBoton, 158, "Videodata32.png"},
    {942, "Reproducción", kBoton, 159, "Simulador32.png"},
};

const GrupoCinta kGruposProduccionLeche[] = {
    {160, "Ingresar Datos", true},
    {161, "Gráfico de Datos", true},
    {162, "  Listados  ", true},
    {163, "Informes", false},
    {164, "Videodata", false},
    {165, "Simulador", false},
};
const Entrada kControlesProduccionLeche[] = {
    {1001, "&Leche", kDividido, 160, "Leche32.png"},
    {1002, "1er Ordeño", kBoton, 1001, nullptr},
    {1003, "Control Lechero", kBoton, 1001, "Leche32.png"},
    {1004, "Secado", kBoton, 1001, nullptr},
    {1009, "Producción Leche", kBoton, 161, "GraficoControl32.png"},
    {1005, "&Leche", kDividido, 162, "LecheList32.png"},
    {1006, "Vacas en Ordeño", kBoton, 1005, "Leche32.png"},
    {1019, "Equipo de Ordeño", kBoton, 1005, nullptr},
    {1020, "Equipo de Ordeño Período", kBoton, 1005, nullptr},
    {1008, "Vacas a Secar", kBoton, 1005, nullptr},
    {1007, "Vacas Secas en un Período", kBoton, 1005, nullptr},
    {1010, "Tiempo", kBoton, 163, "PorTiempo32.png"},
    {1011, "Productividad", kBoton, 163, "PorProductividad32.png"},
    {1012, "Número Parto", kBoton, 163, "Parto32.png"},
    {1014, "Cruzamientos", kBoton, 163, "Cruzamiento32.png"},
    {1015, "Heredabilidad", kBoton, 163, "Genetica32.png"},
    {1016, "Toro", kBoton, 163, "Toro32.png"},
    {1017, "Leche", kBoton, 164, "Videodata32.png"},
    {1018, "Leche", kBoton, 165, "Simulador32.png"},
};

const GrupoCinta kGruposProduccionCarne[] = {
    {166, "Ingresar Datos", true},
    {167, "Gráfico de Datos", true},
    {168, "Listados", false},
    {169, "Informes", false},
    {170, "Videodata", false},
    {171, "Simuladores", false},
};
const Entrada kControlesProduccionCarne[] = {
    {1101, "&Carne", kDividido, 166, "Carne32.png"},
    {1102, "Peso", kBoton, 1101, "Carne32.png"},
    {1103, "Condición Corporal", kBoton, 1101, nullptr},
    {1104, "Destetes", kBoton, 1101, nullptr},
    {1105, "Medición Ultrasonido", kBoton, 1101, nullptr},
    {1112, "Peso", kBoton, 167, "GraficoControl32.png"},
    {1106, "&Carne", kDividido, 168, "CarneList32.png"},
    {1109, "Ganancia de Peso y Condición Corporal", kBoton, 1106, "Carne32.png"},
    {1110, "Pesajes y/o Cond. Corp. en un Período", kBoton, 1106, nullptr},
    {1107, "Crías a Destetar", kBoton, 1106, nullptr},
    {1108, "Destetes en un Período", kBoton, 1106, nullptr},
    {1111, "Medición Ultrasonido", kBoton, 1106, nullptr},
    {1124, "Engorde Seguimiento Animales", kBoton, 1106, nullptr},
    {1123, "Engorde Salida de Animales", kBoton, 1106, nullptr},
    {1113, "Tiempo", kBoton, 169, "PorTiempo32.png"},
    {1114, "Productividad", kBoton, 169, "PorProductividad32.png"},
    {1115, "Número Parto", kBoton, 169, "Parto32.png"},
    {1117, "Cruzamientos", kBoton, 169, "Cruzamiento32.png"},
    {1118, "Heredabilidad", kBoton, 169, "Genetica32.png"},
    {1119, "Toro", kBoton, 169, "Toro32.png"},
    {1120, "Carne", kBoton, 170, "Videodata32.png"},
    {1121, "Cría", kBoton, 171, "Simulador32.png"},
    {1122, "Ceba", kBoton, 171, "Simulador32.png"},
};

const GrupoCinta kGruposSalud[] = {
    {172, "Ingresar Datos", true},
    {173, "Gráfico de Datos", true},
    {174, " Listado ", true},
};
const Entrada kControlesSalud[] = {
    {1202, "Preventiva", kBoton, 172, "Salud32.png"},
    {1203, "Casos Clínicos", kBoton, 172, "Curativa32.png"},
    {1204, "Mastitis", kBoton, 172, "Mastitis32.png"},
    {1212, "Cojeras", kBoton, 172, "Cojeras32.png"},
    {1211, "Mastitis", kBoton, 173, "GraficoControl32.png"},
    {1213, "Salud Preventiva", kDividido, 174, "SaludList32.png"},
    {1206, "Preventiva Por Aplicar", kBoton, 1213, nullptr},
    {1207, "Preventiva Ejecutada", kBoton, 1213, nullptr},
    {1208, "Casos Clínicos", kBoton, 174, "Curativa32.png"},
    {1209, "Mastitis", kBoton, 174, "Mastitis32.png"},
    {1214, "Cojeras", kBoton, 174, "Cojeras32.png"},
};

const GrupoCinta kGruposAdministracion[] = {
    {179, "Procesos Contables", true},
    {200, "Reportes Contables", true},
    {177, "Mercado", false},
    {176, "Economía", false},
    {178, "Asociaciones", false},
};
const Entrada kControlesAdministracion[] = {
    {1338, "Kardex", kDividido, 179, "KardexInventario32.png"},
    {1339, "Cierre Inventario Mensual", kBoton, 1338, nullptr},
    {1340, "Eliminar Último Cierre", kBoton, 1338, nullptr},
    {1325, "Activos biológicos", kDividido, 179, "Economia32.png"},
    {1326, "Valor a Capitalizar", kBoton, 1325, nullptr},
    {1334, "Proceso de Capitalización y Depreciación", kBoton, 1325, nullptr},
    {1335, "Eliminar Última Capitalización y Depreciación", kBoton, 1325, nullptr},
    {1347, "Usuarios Kárdex", kBoton, 1325, nullptr},
    {1348, "Administración Kárdex", kBoton, 1325, nullptr},
    {1327, "Listados de Activos Fijos Biológicos", kDividido, 200, "PoblacionList32.png"},
    {1328, "Valor y Depreciación de Vacas y Toros", kBoton, 1327, nullptr},
    {1341, "Depreciación Vacas y Toros en un Periodo", kBoton, 1327, nullptr},
    {1342, "Depreciación Vacas y Toros en Ciclo de Vida", kBoton, 1327, nullptr},
    {1329, "Salidas de Vacas y Toros del Activo Fijo", kBoton, 1327, nullptr},
    {1330, "Entradas de Novillas al Parto, Vacas  y/o Toros al Activo Fijo", kBoton, 1327, nullptr},
    {1343, "Listados Proceso Capitalización", kDividido, 200, "Parto32.png"},
    {1331, "Valor Animales en Proceso de Capitalización (Crecimiento y/o Engorde)", kBoton, 1343, nullptr},
    {1332, "Salidas Animales del Proceso de Capitalización (Crecimiento y/o Engorde)", kBoton, 1343, nullptr},
    {1333, "Entradas de Animales al Proceso de Capitalización", kBoton, 1343, nullptr},
    {526, "Destinos/Clientes", kBoton, 177, "PersonalizadoList32.png"},
    {1316, "Ingresar Datos", kBoton, 177, "Mercado32.png"},
    {1317, "Listados", kDividido, 177, "MercadoList32.png"},
    {1318, "Leche", kBoton, 1317, nullptr},
    {1319, "Informes", kDividido, 177, "MercadoList32.png"},
    {1320, "Leche", kBoton, 1319, nullptr},
    {1321, "Carne", kBoton, 1319, nullptr},
    {1306, "Ingresar Datos", kDividido, 176, "Economia32.png"},
    {1307, "Ingresos", kBoton, 1306, nullptr},
    {1308, "Egresos", kBoton, 1306, nullptr},
    {1309, "Listados", kDividido, 176, "EconomiaList32.png"},
    {1310, "Ingresos", kBoton, 1309, nullptr},
    {1311, "Egresos", kBoton, 1309, nullptr},
    {1312, "Valor Inventario Ganadero", kBoton, 1309, nullptr},
    {1313, "Informes", kDividido, 176, "EconomiaList32.png"},
    {1314, "General", kBoton, 1313, nullptr},
    {1315, "Por Actividades", kBoton, 1313, nullptr},
    {1322, "Solicitar Visita Técnico", kBoton, 178, "geneticaLis32.png"},
    {1336, "Resultado preinspección", kBoton, 178, "geneticaLis32.png"},
    {1323, "Visitas Técnicas", kBoton, 178, "geneticaLis32.png"},
    {1337, "Resultado postinspección", kBoton, 178, "geneticaLis32.png"},
};

const GrupoCinta kGruposHerramientas[] = {
    {180, "Excel", false},
    {181, "Access", false},
    {182, "Electrónica", false},
    {183, "Web", false},
    {186, "Genética", false},
    {187, "Registro", false},
    {184, "Escritorio", false},
    {185, "Configuración", false},
};
const Entrada kControlesHerramientas[] = {
    {1401, "&Importar", kDividido, 180, "Excel32.png"},
    {1402, "Animal", kBoton, 1401, nullptr},
    {1488, "Animal Ceba", kBoton, 1401, nullptr},
    {1403, "Animal Genealogía", kBoton, 1401, nullptr},
    {1404, "Microchip", kBoton, 1401, nullptr},
    {1405, "Salidas", kBoton, 1401, nullptr},
    {1406, "Servicios", kBoton, 1401, nullptr},
    {1407, "Palpaciones", kBoton, 1401, nullptr},
    {1408, "Partos", kBoton, 1401, nullptr},
    {1409, "Control Lechero", kBoton, 1401, nullptr},
    {1458, "Calidad Leche", kBoton, 1401, nullptr},
    {1410, "Secado", kBoton, 1401, nullptr},
    {1411, "Destete", kBoton, 1401, nullptr},
    {1412, "Peso", kBoton, 1401, nullptr},
    {1486, "Condición corporal", kBoton, 1401, nullptr},
    {1460, "Circunferencia Escrotal", kBoton, 1401, nullptr},
    {1463, "Altura al Sacro", kBoton, 1401, nullptr},
    {1475, "DEPs, ACCs y Percentil", kBoton, 1401, nullptr},
    {1413, "Datos Adicionales", kBoton, 1401, nullptr},
    {1476, "Insumos de kardex", kBoton, 1401, nullptr},
    {1478, "ITH", kBoton, 1401, nullptr},
    {1479, "Ultrasonido", kBoton, 1401, nullptr},
    {1480, "Fenotipo", kBoton, 1401, nullptr},
    {1482, "Datos de la Canal", kBoton, 1401, nullptr},
    {1481, "Familia Maternal", kBoton, 1401, nullptr},
    {1487, "Microchip Rumitag", kBoton, 1401, nullptr},
    {1414, "Exportar", kBoton, 180, "Excel32.png"},
    {1415, "Exportar", kBoton, 181, "Access32.png"},
    {1416, "Lector Microchip", kDividido, 182, "SensorMicrochip32.png"},
    {1417, "Entrada Múltiple", kBoton, 1416, nullptr},
    {1418, "Ficha Animal", kBoton, 1416, nullptr},
    {1419, "Movimiento Potreros", kBoton, 1416, nullptr},
    {1420, "Grupos", kBoton, 1416, nullptr},
    {1421, "Salida Animales", kBoton, 1416, nullptr},
    {1422, "Servicios", kBoton, 1416, nullptr},
    {1423, "Palpación", kBoton, 1416, nullptr},
    {1424, "Partos", kBoton, 1416, nullptr},
    {1425, "Control Lechero", kBoton, 1416, nullptr},
    {1426, "Secados", kBoton, 1416, nullptr},
    {1427, "Destetes", kBoton, 1416, nullptr},
    {1428, "Peso", kBoton, 1416, nullptr},
    {1429, "Condición Corporal", kBoton, 1416, nullptr},
    {1430, "Salud Preventiva", kBoton, 1416, nullptr},
    {1431, "Salud Curativa", kBoton, 1416, nullptr},
    {1432, "Cámara", kBoton, 182, "Camara32.png"},
    {1433, "Lector ITH", kBoton, 182, "LectorITH32.png"},
    {1477, "Animal Dispositivo", kBoton, 182, "Poblacion32.png"},
    {1434, "Sincronizar", kBoton, 183, "SincronizacionInternet32.png"},
    {1457, "Enviar Datos", kBoton, 186, "geneticaInt32.png"},
    {1459, "Animales para Reg.", kBoton, 187, "geneticaLis32.png"},
    {1445, "Pantalla Inicial", kBoton, 184, "PantallaInicial32.png"},
    {1446, "Calculadora", kBoton, 184, "Calculadora32.png"},
    {1447, "Calculadora de Fechas", kBoton, 184, "CalculadoraFechas32.png"},
    {1448, "Anotaciones", kBoton, 184, "Notepad32.png"},
    {1449, "Parámetros", kBoton, 185, "Configuracion32.png"},
    {1450, "Ajustar Listado", kBoton, 185, "AjustarImpresion32.png"},
    {1452, "Opciones Pantalla", kDividido, 185, "OpcionesPantalla.png"},
    {1453, "Computador", kCasilla, 1452, nullptr},
    {1454, "Tablet", kCasilla, 1452, nullptr},
};

const Pestana kPestanas[] = {
    {0, "Finca", 101, kGruposFinca, kControlesFinca},
    {1, "Ambiente", 102, kGruposAmbiente, kControlesAmbiente},
    {2, "Insumos", 103, kGruposInsumos, kControlesInsumos},
    {3, "Nutrición", 104, kGruposNutricion, kControlesNutricion},
    {4, "Potreros", 105, kGruposPotreros, kControlesPotreros},
    {5, "Población", 106, kGruposPoblacion, kControlesPoblacion},
    {6, "Reproducción", 107, kGruposReproduccion, kControlesReproduccion},
    {7, "Producción Leche", 108, kGruposProduccionLeche, kControlesProduccionLeche},
    {8, "Producción Carne", 109, kGruposProduccionCarne, kControlesProduccionCarne},
    {9, "Salud", 110, kGruposSalud, kControlesSalud},
    {10, "Administración", 111, kGruposAdministracion, kControlesAdministracion},
    // The last tab's id is 120.
    {11, "Herramientas", 120, kGruposHerramientas, kControlesHerramientas},
};

}  // namespace

std::span<const Entrada> Archivo() { return kArchivo; }

std::span<const Pestana> Pestanas() { return kPestanas; }

const Pestana* PestanaPorId(int id) {
    for (const Pestana& p : kPestanas)
        if (p.id == id) return &p;
    return nullptr;
}

void LlenarPestana(ribbon::Tab& tab, const Pestana& pestana) {
    for (const GrupoCinta& g : pestana.grupos) tab.addGroup(QString::fromUtf8(g.texto), g.id)->setOptionButton(g.opcion);
    // A parent id that names a control added before is its item list; any other names a
    // group of this tab (the control ids 193 and 195 lie among the group ids, but no group
    // bears them).
    QMap<int, ribbon::Control*> padres;
    QMap<int, ribbon::Group*> grupos;
    for (ribbon::Group* g : tab.groups())
        if (!grupos.contains(g->id())) grupos.insert(g->id(), g);
    for (const Entrada& e : pestana.controles) {
        const QString texto = QString::fromUtf8(e.texto);
        ribbon::Control* c = nullptr;
        if (ribbon::Control* p = padres.value(e.padre)) c = p->addItem(e.tipo, e.id, texto);
        else if (ribbon::Group* g = grupos.value(e.padre)) c = g->addControl(e.tipo, e.id, texto);
        if (!c) continue;
        c->setBeginGroup(e.comienzaGrupo);
        if (e.tipo == kDividido || e.tipo == kMenu) padres.insert(e.id, c);
    }
}

void CrearCintaFinca(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[0]); }
void CrearCintaAmbiente(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[1]); }
void CrearCintaInsumos(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[2]); }
void CrearCintaNutricion(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[3]); }
void CrearCintaPotreros(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[4]); }
void CrearCintaPoblacion(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[5]); }
void CrearCintaReproduccion(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[6]); }
void CrearCintaProduccionLeche(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[7]); }
void CrearCintaProduccionCarne(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[8]); }
void CrearCintaSalud(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[9]); }
void CrearCintaAdministracion(ribbon::Tab& tab) { LlenarPestana(tab, kPestanas[10]); }

void CrearCintaHerramientas(ribbon::Tab& tab) {
    LlenarPestana(tab, kPestanas[11]);
    // The display kind read at start-up marks its item; nothing changes the marks later.
    if (ribbon::Control* c = tab.ribbon()->findControl(kCasilla, 1453, false)) c->setChecked(g_iTipoDispositivo == 1);
    if (ribbon::Control* c = tab.ribbon()->findControl(kCasilla, 1454, false)) c->setChecked(g_iTipoDispositivo == 2);
}

}  // namespace corv::cinta

// The file menu and the twelve tabs of the ribbon, as tables: each group with its option
// button, each control with its id, caption, kind and place, in build order. What an id
// does is the command table's (cinta_comandos.cpp); which ids can be used, the enable
// states' (cinta.cpp); the image an id shows, the icon table's (cinta_iconos.cpp).
#include <QMap>

#include "app/cinta.h"
#include "app/cinta_p.h"

namespace corv::cinta {
namespace {

const Entrada kArchivo[] = {
    {400, "&Abrir Finca", kBoton, 0},
    {401, "&Cerrar Finca", kBoton, 0},
    {402, "Crear Finca", kBoton, 0},
    {403, "&Guardar como... (reportes)", kBoton, 0},
    {404, "&Actualización Archivo Finca", kDividido, 0, true},
    {405, "Convertir una finca existente a la versión actual", kBoton, 404},
    {406, "Ver reporte de diferencias de la finca actual", kBoton, 404},
    {407, "Actualizar trazabilidad", kBoton, 404},
    {408, "&Copia de Seguridad", kDividido, 0},
    {409, "Sacar backup", kBoton, 408},
    {410, "Restaurar", kBoton, 408},
    {411, "&Imprimir", kBoton, 0},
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
    {500, "&Finca", kBoton, 132},
    {1305, "Listado", kBoton, 197},
    {1344, "Filtros", kBoton, 197},
    {1345, "Reporte Tiempo", kBoton, 197},
    {1346, "Reporte Categoría", kBoton, 197},
    {1349, "Exportar Reportes", kBoton, 197},
    {1301, "Calendario Eventos", kBoton, 136},
    {511, "Programación E-mail", kBoton, 136},
    {946, "GPS Animales", kDividido, 191},
    {949, "Rotación", kBoton, 946},
    {950, "Recorridos", kBoton, 946},
    {944, "Detección de Celos", kBoton, 191},
    {1483, "Máquina Ordeño", kDividido, 191},
    {1484, "Parámetros Máquina Ordeño", kBoton, 1483},
    {1485, "Sincronización Máquina Ordeño", kBoton, 1483},
    {947, "Batería Cuellera", kBoton, 191},
    {948, "Batería Chaleco", kBoton, 191},
    {518, "Autodiagnóstico", kBoton, 138},
    {519, "Anova", kBoton, 138},
    {520, "Proyecciones", kBoton, 138},
    {512, "Eventos", kBoton, 139},
    {513, "General", kBoton, 139},
    {1303, "Pesos Ajustados", kBoton, 196},
    {1304, "Valor Relativo Vaca", kBoton, 196},
    {521, "Entrada Multiple", kBoton, 137},
};

const GrupoCinta kGruposAmbiente[] = {
    {134, "Dron", true},
    {133, "Geo-posición", true},
    {132, "Lluvias", true},
    {135, "Estrés Calórico", true},
};
const Entrada kControlesAmbiente[] = {
    {510, "Captación CO²", kBoton, 134},
    {528, "Listado", kBoton, 134},
    {509, "Informe", kBoton, 134},
    {195, "Huella de Carbono", kDividido, 134},
    {550, "Captación de CO2", kBoton, 195},
    {554, "Captación CO2 Árboles", kBoton, 195},
    {551, "Huella CO2 en Leche", kBoton, 195},
    {552, "Huella CO2 en Carne", kBoton, 195},
    {553, "Huella CO2 en Doblepropósito", kBoton, 195},
    {504, "Mapa", kBoton, 133},
    {501, "Ingresar Datos", kBoton, 132},
    {503, "Listado", kBoton, 132},
    {502, "Informe", kBoton, 132},
    {514, "Ingresar Datos", kBoton, 135},
    {522, "Dispositivos", kBoton, 135},
    {516, "Temperatura", kBoton, 135},
    {517, "Humedad", kBoton, 135},
    {515, "ITH", kBoton, 135},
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
    {618, "Proveedores", kBoton, 189},
    {193, "Insumos", kDividido, 140},
    {601, "Lista Insumos", kBoton, 193},
    {620, "Insumos Activos", kBoton, 193},
    {622, "Límite Mínimo Insumos", kBoton, 193},
    {623, "Correo Informativo Nivel Insumos", kBoton, 193},
    {602, "Inventario", kBoton, 140},
    {603, "Entradas", kBoton, 140},
    {604, "Salidas", kBoton, 140},
    {619, "Transferencia", kBoton, 140},
    {606, "Entradas", kBoton, 142},
    {607, "Salidas", kBoton, 142},
    {608, "Saldo", kBoton, 142},
    {610, "Movimientos Producto", kBoton, 142},
    {609, "Movimientos Periodo", kBoton, 142},
    {621, "Costeo Periodo", kBoton, 142},
    {611, "Inventario", kBoton, 141},
    {612, "Entradas", kBoton, 141},
    {613, "Salidas", kBoton, 141},
    {614, "Entradas", kBoton, 143},
    {615, "Salidas", kBoton, 143},
    {616, "Saldo", kBoton, 143},
    {617, "Listado", kBoton, 144},
};

const GrupoCinta kGruposNutricion[] = {
    {134, "Dron Bromatológico", true},
    {188, "Análisis Nutricional", true},
    {194, "Dron Minerales", true},
    {198, "Análisis Mineral", true},
};
const Entrada kControlesNutricion[] = {
    {506, "Bromatológico", kBoton, 134},
    {523, "Listado", kBoton, 134},
    {509, "Informe", kBoton, 134},
    {1501, "Lechería Pastoreo", kBoton, 188},
    {1504, "Lechería Establo", kBoton, 188},
    {1502, "Carne Pastoreo", kBoton, 188},
    {1503, "Carne Establo", kBoton, 188},
    {507, "Minerales", kBoton, 194},
    {524, "Listado", kBoton, 194},
    {509, "Informe", kBoton, 194},
    {525, "Balance Minerales", kBoton, 198},
};

const GrupoCinta kGruposPotreros[] = {
    {145, "Ingresar Datos", true},
    {134, "Dron", true},
    {146, "Listados", false},
    {147, "Simulador", false},
};
const Entrada kControlesPotreros[] = {
    {701, "Potrero", kBoton, 145},
    {508, "Aforo", kBoton, 134},
    {527, "Listado", kBoton, 134},
    {509, "Informe", kBoton, 134},
    {703, "Costos Potreros", kBoton, 146},
    {704, "Producción Potreros", kBoton, 146},
    {705, "Entrada Ganado", kBoton, 146},
    {706, "Salida Ganado", kBoton, 146},
    {707, "Capacidad de Carga Leche", kBoton, 147},
    {708, "Capacidad de Carga Carne", kBoton, 147},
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
    {801, "Animal", kBoton, 148},
    {802, "Datos", kDividido, 148},
    {803, "Ficha Animal", kBoton, 802},
    {804, "Salidas", kBoton, 802},
    {805, "Identificaciones", kBoton, 802},
    {806, "Grupos", kBoton, 148},
    {820, "Población", kBoton, 149},
    {807, "Inventarios", kDividido, 150},
    {808, "Inventario General", kBoton, 807},
    {814, "Entradas Animales", kBoton, 807},
    {815, "Salidas Animales", kBoton, 807},
    {810, "Historias", kBoton, 807},
    {812, "Inventario Novillas", kBoton, 807},
    {811, "Inventario Vacas", kBoton, 807},
    {813, "Inventario Machos", kBoton, 807},
    {816, "Trazabilidad", kBoton, 807},
    {817, "Identificaciones", kBoton, 807},
    {818, "Inventario P y NP", kBoton, 807},
    {830, "Genética", kDividido, 150},
    {809, "Inventario N° Registro", kBoton, 830},
    {828, "Inventario Genealogía", kBoton, 830},
    {829, "Inventario Descendientes", kBoton, 830},
    {819, "Epd y Acc", kBoton, 830},
    {831, "Epd Genómico", kBoton, 830},
    {821, "Tiempo", kBoton, 151},
    {822, "Productividad", kBoton, 151},
    {823, "Número Parto", kBoton, 151},
    {824, "Cruzamiento", kBoton, 151},
    {825, "Toro", kBoton, 151},
    {826, "Población", kBoton, 152},
    {827, "Población", kBoton, 153},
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
    {901, "Reproducción", kDividido, 154},
    {902, "Calores y servicios", kBoton, 901},
    {903, "Palpaciones", kBoton, 901},
    {904, "Partos", kBoton, 901},
    {905, "Castraciones", kBoton, 901},
    {906, "Transferencia de embriones", kBoton, 901},
    {945, "Programar toros", kBoton, 901},
    {932, "Palpación", kDividido, 155},
    {933, "Vacía/Preñada", kBoton, 932},
    {934, "Palpación", kBoton, 932},
    {915, "Reproducción", kDividido, 156},
    {916, "Novillas Vacías", kBoton, 915},
    {917, "Vacas Vacías", kBoton, 915},
    {918, "Hembras en Celo", kBoton, 915},
    {944, "Detección de Celos", kBoton, 915},
    {919, "Servicios en un Período", kBoton, 915},
    {920, "Hembras por Palpar", kBoton, 915},
    {921, "Palpaciones Realizadas", kBoton, 915},
    {922, "Hembras Preñadas", kBoton, 915},
    {923, "Partos en un Período", kBoton, 915},
    {1210, "Abortos en un Período", kBoton, 915},
    {935, "Tiempo", kBoton, 157},
    {936, "Productividad", kBoton, 157},
    {937, "Número Parto", kBoton, 157},
    {938, "Cruzamientos", kBoton, 157},
    {939, "Toro", kBoton, 157},
    {943, "Tasa preñez", kBoton, 157},
    {907, "Ingresar Datos", kDividido, 199},
    {908, "Sincronización", kBoton, 907},
    {909, "OPU", kBoton, 907},
    {910, "FIV", kBoton, 907},
    {911, "Transferencia FIV", kBoton, 907},
    {912, "Palpación FIV", kBoton, 907},
    {914, "Ficha Sesión OPU", kBoton, 907},
    {924, "Listados", kDividido, 199},
    {925, "Sincronización", kBoton, 924},
    {926, "OPU", kBoton, 924},
    {927, "FIV", kBoton, 924},
    {928, "Transferencia FIV", kBoton, 924},
    {929, "Palpación FIV", kBoton, 924},
    {931, "Inf. Vigente Producción In Vitro", kBoton, 924},
    {940, "Informe", kBoton, 199},
    {941, "Reproducción", kBoton, 158},
    {942, "Reproducción", kBoton, 159},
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
    {1001, "&Leche", kDividido, 160},
    {1002, "1er Ordeño", kBoton, 1001},
    {1003, "Control Lechero", kBoton, 1001},
    {1004, "Secado", kBoton, 1001},
    {1009, "Producción Leche", kBoton, 161},
    {1005, "&Leche", kDividido, 162},
    {1006, "Vacas en Ordeño", kBoton, 1005},
    {1019, "Equipo de Ordeño", kBoton, 1005},
    {1020, "Equipo de Ordeño Período", kBoton, 1005},
    {1008, "Vacas a Secar", kBoton, 1005},
    {1007, "Vacas Secas en un Período", kBoton, 1005},
    {1010, "Tiempo", kBoton, 163},
    {1011, "Productividad", kBoton, 163},
    {1012, "Número Parto", kBoton, 163},
    {1014, "Cruzamientos", kBoton, 163},
    {1015, "Heredabilidad", kBoton, 163},
    {1016, "Toro", kBoton, 163},
    {1017, "Leche", kBoton, 164},
    {1018, "Leche", kBoton, 165},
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
    {1101, "&Carne", kDividido, 166},
    {1102, "Peso", kBoton, 1101},
    {1103, "Condición Corporal", kBoton, 1101},
    {1104, "Destetes", kBoton, 1101},
    {1105, "Medición Ultrasonido", kBoton, 1101},
    {1112, "Peso", kBoton, 167},
    {1106, "&Carne", kDividido, 168},
    {1109, "Ganancia de Peso y Condición Corporal", kBoton, 1106},
    {1110, "Pesajes y/o Cond. Corp. en un Período", kBoton, 1106},
    {1107, "Crías a Destetar", kBoton, 1106},
    {1108, "Destetes en un Período", kBoton, 1106},
    {1111, "Medición Ultrasonido", kBoton, 1106},
    {1124, "Engorde Seguimiento Animales", kBoton, 1106},
    {1123, "Engorde Salida de Animales", kBoton, 1106},
    {1113, "Tiempo", kBoton, 169},
    {1114, "Productividad", kBoton, 169},
    {1115, "Número Parto", kBoton, 169},
    {1117, "Cruzamientos", kBoton, 169},
    {1118, "Heredabilidad", kBoton, 169},
    {1119, "Toro", kBoton, 169},
    {1120, "Carne", kBoton, 170},
    {1121, "Cría", kBoton, 171},
    {1122, "Ceba", kBoton, 171},
};

const GrupoCinta kGruposSalud[] = {
    {172, "Ingresar Datos", true},
    {173, "Gráfico de Datos", true},
    {174, " Listado ", true},
};
const Entrada kControlesSalud[] = {
    {1202, "Preventiva", kBoton, 172},
    {1203, "Casos Clínicos", kBoton, 172},
    {1204, "Mastitis", kBoton, 172},
    {1212, "Cojeras", kBoton, 172},
    {1211, "Mastitis", kBoton, 173},
    {1213, "Salud Preventiva", kDividido, 174},
    {1206, "Preventiva Por Aplicar", kBoton, 1213},
    {1207, "Preventiva Ejecutada", kBoton, 1213},
    {1208, "Casos Clínicos", kBoton, 174},
    {1209, "Mastitis", kBoton, 174},
    {1214, "Cojeras", kBoton, 174},
};

const GrupoCinta kGruposAdministracion[] = {
    {179, "Procesos Contables", true},
    {200, "Reportes Contables", true},
    {177, "Mercado", false},
    {176, "Economía", false},
    {178, "Asociaciones", false},
};
const Entrada kControlesAdministracion[] = {
    {1338, "Kardex", kDividido, 179},
    {1339, "Cierre Inventario Mensual", kBoton, 1338},
    {1340, "Eliminar Último Cierre", kBoton, 1338},
    {1325, "Activos biológicos", kDividido, 179},
    {1326, "Valor a Capitalizar", kBoton, 1325},
    {1334, "Proceso de Capitalización y Depreciación", kBoton, 1325},
    {1335, "Eliminar Última Capitalización y Depreciación", kBoton, 1325},
    {1347, "Usuarios Kárdex", kBoton, 1325},
    {1348, "Administración Kárdex", kBoton, 1325},
    {1327, "Listados de Activos Fijos Biológicos", kDividido, 200},
    {1328, "Valor y Depreciación de Vacas y Toros", kBoton, 1327},
    {1341, "Depreciación Vacas y Toros en un Periodo", kBoton, 1327},
    {1342, "Depreciación Vacas y Toros en Ciclo de Vida", kBoton, 1327},
    {1329, "Salidas de Vacas y Toros del Activo Fijo", kBoton, 1327},
    {1330, "Entradas de Novillas al Parto, Vacas  y/o Toros al Activo Fijo", kBoton, 1327},
    {1343, "Listados Proceso Capitalización", kDividido, 200},
    {1331, "Valor Animales en Proceso de Capitalización (Crecimiento y/o Engorde)", kBoton, 1343},
    {1332, "Salidas Animales del Proceso de Capitalización (Crecimiento y/o Engorde)", kBoton, 1343},
    {1333, "Entradas de Animales al Proceso de Capitalización", kBoton, 1343},
    {526, "Destinos/Clientes", kBoton, 177},
    {1316, "Ingresar Datos", kBoton, 177},
    {1317, "Listados", kDividido, 177},
    {1318, "Leche", kBoton, 1317},
    {1319, "Informes", kDividido, 177},
    {1320, "Leche", kBoton, 1319},
    {1321, "Carne", kBoton, 1319},
    {1306, "Ingresar Datos", kDividido, 176},
    {1307, "Ingresos", kBoton, 1306},
    {1308, "Egresos", kBoton, 1306},
    {1309, "Listados", kDividido, 176},
    {1310, "Ingresos", kBoton, 1309},
    {1311, "Egresos", kBoton, 1309},
    {1312, "Valor Inventario Ganadero", kBoton, 1309},
    {1313, "Informes", kDividido, 176},
    {1314, "General", kBoton, 1313},
    {1315, "Por Actividades", kBoton, 1313},
    {1322, "Solicitar Visita Técnico", kBoton, 178},
    {1336, "Resultado preinspección", kBoton, 178},
    {1323, "Visitas Técnicas", kBoton, 178},
    {1337, "Resultado postinspección", kBoton, 178},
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
    {1401, "&Importar", kDividido, 180},
    {1402, "Animal", kBoton, 1401},
    {1488, "Animal Ceba", kBoton, 1401},
    {1403, "Animal Genealogía", kBoton, 1401},
    {1404, "Microchip", kBoton, 1401},
    {1405, "Salidas", kBoton, 1401},
    {1406, "Servicios", kBoton, 1401},
    {1407, "Palpaciones", kBoton, 1401},
    {1408, "Partos", kBoton, 1401},
    {1409, "Control Lechero", kBoton, 1401},
    {1458, "Calidad Leche", kBoton, 1401},
    {1410, "Secado", kBoton, 1401},
    {1411, "Destete", kBoton, 1401},
    {1412, "Peso", kBoton, 1401},
    {1486, "Condición corporal", kBoton, 1401},
    {1460, "Circunferencia Escrotal", kBoton, 1401},
    {1463, "Altura al Sacro", kBoton, 1401},
    {1475, "DEPs, ACCs y Percentil", kBoton, 1401},
    {1413, "Datos Adicionales", kBoton, 1401},
    {1476, "Insumos de kardex", kBoton, 1401},
    {1478, "ITH", kBoton, 1401},
    {1479, "Ultrasonido", kBoton, 1401},
    {1480, "Fenotipo", kBoton, 1401},
    {1482, "Datos de la Canal", kBoton, 1401},
    {1481, "Familia Maternal", kBoton, 1401},
    {1487, "Microchip Rumitag", kBoton, 1401},
    {1414, "Exportar", kBoton, 180},
    {1415, "Exportar", kBoton, 181},
    {1416, "Lector Microchip", kDividido, 182},
    {1417, "Entrada Múltiple", kBoton, 1416},
    {1418, "Ficha Animal", kBoton, 1416},
    {1419, "Movimiento Potreros", kBoton, 1416},
    {1420, "Grupos", kBoton, 1416},
    {1421, "Salida Animales", kBoton, 1416},
    {1422, "Servicios", kBoton, 1416},
    {1423, "Palpación", kBoton, 1416},
    {1424, "Partos", kBoton, 1416},
    {1425, "Control Lechero", kBoton, 1416},
    {1426, "Secados", kBoton, 1416},
    {1427, "Destetes", kBoton, 1416},
    {1428, "Peso", kBoton, 1416},
    {1429, "Condición Corporal", kBoton, 1416},
    {1430, "Salud Preventiva", kBoton, 1416},
    {1431, "Salud Curativa", kBoton, 1416},
    {1432, "Cámara", kBoton, 182},
    {1433, "Lector ITH", kBoton, 182},
    {1477, "Animal Dispositivo", kBoton, 182},
    {1434, "Sincronizar", kBoton, 183},
    {1457, "Enviar Datos", kBoton, 186},
    {1459, "Animales para Reg.", kBoton, 187},
    {1445, "Pantalla Inicial", kBoton, 184},
    {1446, "Calculadora", kBoton, 184},
    {1447, "Calculadora de Fechas", kBoton, 184},
    {1448, "Anotaciones", kBoton, 184},
    {1449, "Parámetros", kBoton, 185},
    {1450, "Ajustar Listado", kBoton, 185},
    {1452, "Opciones Pantalla", kDividido, 185},
    {1453, "Computador", kCasilla, 1452},
    {1454, "Tablet", kCasilla, 1452},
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

// The icon table: the image file each command id shows, read from the folder "res" of the
// program folder. Ids may share a file; the two collar batteries take their file from the
// open farm's battery levels each time the images are registered.
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <array>

#include "app/cinta.h"
#include "comun/basFunciones_validacion.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"

namespace corv::cinta {
namespace {

constexpr int kBateriaCuellera = 947;
constexpr int kBateriaChaleco = 948;

struct Icono {
    const char* archivo;
    std::array<int, 12> ids;  // 0 ends the list
};

const Icono kIconos[] = {
    {"Abrir32.png", {400}},
    {"Access32.png", {1415}},
    {"Actualizar.png", {404}},
    {"AjustarImpresion32.png", {1450}},
    {"Animal32.png", {801, 803, 812}},
    {"AnimalMineral32.png", {525}},
    {"Anova32.png", {519}},
    {"Backup32.png", {408}},
    {"Calculadora32.png", {1446}},
    {"CalculadoraFechas32.png", {1447}},
    {"CalendarioEventosList32.png", {1301}},
    {"CalendarioWeb32.png", {511}},
    {"Camara32.png", {1432}},
    {"Carne32.png", {1101, 1102, 1109}},
    {"CarneEstablo.png", {1503}},
    {"CarneList32.png", {1106}},
    {"CarnePasto.png", {1502}},
    {"Cerrar32.png", {401}},
    {"Cojeras32.png", {1212, 1214}},
    {"Configuracion32.png", {1449}},
    {"corval32.png", {1200}},
    {"Cruzamiento32.png", {824, 938, 1014, 1117}},
    {"Curativa32.png", {1203, 1208}},
    {"Drone32.png", {506, 508, 510, 833}},
    {"DroneInforme32.png", {509}},
    {"DroneMinerales32.png", {507}},
    {"Economia32.png", {621, 1306, 1325}},
    {"EconomiaList32.png", {1309, 1313}},
    {"EntradaManual.png", {521}},
    {"EquipoOrdeno32.png", {1483}},
    {"Estocastico32.png", {520}},
    {"Eventos32.png", {512}},
    {"Excel32.png", {1401, 1414}},
    {"Filtro32.png", {1344, 1349}},
    {"Finca32.png", {500}},
    {"Genetica32.png", {830, 1015, 1118}},
    {"geneticaInt32.png", {1457}},
    {"geneticaLis32.png", {1322, 1323, 1336, 1337, 1456, 1459}},
    {"GraficoControl32.png", {820, 932, 1009, 1112, 1211}},
    {"Grupo32.png", {806, 1303}},
    {"Guardar32.png", {403}},
    {"Humedad32.png", {514}},
    {"Ie32.png", {1444}},
    {"Imprimir32.png", {411}},
    {"InteligenciaArtificial32.png", {518}},
    {"KardexEntradas32.png", {603}},
    {"KardexEntradasList32.png", {606}},
    {"KardexInventario32.png", {602, 1338}},
    {"KardexSaldoList32.png", {609, 610}},
    {"KardexSaldoList32SM.png", {608}},
    {"KardexSalidas32.png", {604, 619}},
    {"KardexSalidasList32.png", {607}},
    {"Leche32.png", {1001, 1003, 1006}},
    {"LecheEstablo.png", {1504}},
    {"LecheList32.png", {1005}},
    {"LechePasto.png", {1501}},
    {"LectorHumedadITH32.png", {517}},
    {"LectorITH32.png", {515, 1433}},
    {"LectorTemperatura32.png", {516}},
    {"LluviasEntrada32.png", {501}},
    {"LluviasInforme32.png", {502}},
    {"LluviasListado32.png", {503}},
    {"Mapa32.png", {504, 946}},
    {"Mastitis32.png", {1204, 1209}},
    {"Mercado32.png", {1316}},
    {"MercadoList32.png", {1317, 1319}},
    {"Notepad32.png", {1448}},
    {"Nuevo32.png", {402}},
    {"OpcionesPantalla.png", {522, 1452}},
    {"Palpacion32.png", {903, 920}},
    {"PantallaInicial32.png", {1445}},
    {"Parto32.png", {811, 823, 904, 923, 937, 1012, 1115, 1343}},
    {"Personalizado32.png", {1346}},
    {"PersonalizadoList32.png", {526, 618, 1305}},
    {"Poblacion32.png", {802, 834, 1477}},
    {"PoblacionList32.png", {807, 808, 1327}},
    {"PorProductividad32.png", {936, 1011, 1114, 1438, 1440, 1442}},
    {"PorTiempo32.png", {620, 821, 935, 943, 1010, 1113, 1345, 1436, 1437, 1439, 1441, 1443}},
    {"Potrero32.png", {523, 524, 527, 528, 701}},
    {"PotreroEntradaGanadoList32.png", {705, 814}},
    {"PotreroLaboresPotreroList32.png", {703}},
    {"PotreroProduccion32.png", {704}},
    {"PotreroSalidaGanadoList32.png", {706, 804, 815}},
    {"ProductividadList32.png", {1302, 1304}},
    {"ReproduccionInVitro32.png", {907}},
    {"ReproduccionInVitroList32.png", {924, 940}},
    {"ReproduccionNatural32.png", {901}},
    {"ReproduccionNaturalList32.png", {902, 915, 916, 917}},
    {"Salud32.png", {1202}},
    {"SaludList32.png", {1213}},
    {"SemenEntradas32.png", {612}},
    {"SemenEntradasList32.png", {614}},
    {"SemenInventario32.png", {611}},
    {"SemenSaldoList32.png", {616}},
    {"SemenSalidas32.png", {613, 919}},
    {"SemenSalidasList32.png", {615}},
    {"SensorMicrochip32.png", {1416}},
    {"Simulador32.png", {195, 550, 551, 552, 553, 554, 707, 708, 942, 1018, 1121, 1122}},
    {"SimuladorPoblacion32.png", {822, 827}},
    {"SincronizacionInternet32.png", {1434}},
    {"SuplementacionList32.png", {193, 601, 617}},
    {"Toro32.png", {813, 825, 939, 944, 1016, 1119}},
    {"Videodata32.png", {513, 826, 941, 1017, 1120}},};

// Files given to ids after start-up (registrarImagen).
QMap<int, QString>& agregadas() {
    static QMap<int, QString> m;
    return m;
}

}  // namespace

QString RutaIcono(const QString& archivo) {
    // A name from a table or a function: a plain file name, never a path of its own.
    if (archivo.isEmpty() || archivo.contains(QLatin1Char('/')) || archivo.contains(QLatin1Char('\\')) ||
        archivo == QLatin1String(".") || archivo == QLatin1String(".."))
        return {};
    const QString carpeta = QDir::cleanPath(paths::programFile(QStringLiteral("res")));
    const QString ruta = QDir::cleanPath(carpeta + QLatin1Char('/') + archivo);
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpeta).absoluteFilePath()) return {};
    return ruta;
}

QString ArchivoImagen(int id) {
    if (agregadas().contains(id)) return agregadas().value(id);
    if (id == kBateriaCuellera) return basFunciones::ObtenerIconoBateriaGPS();
    if (id == kBateriaChaleco) return basFunciones::ObtenerIconoBateriaArnes();
    for (const Icono& i : kIconos)
        for (int x : i.ids) {
            if (x == 0) break;
            if (x == id) return QString::fromLatin1(i.archivo);
        }
    return {};
}

QList<int> idsConImagen() {
    QList<int> ids;
    for (const Icono& i : kIconos)
        for (int x : i.ids) {
            if (x == 0) break;
            ids.append(x);
        }
    ids << kBateriaCuellera << kBateriaChaleco;
    for (int id : agregadas().keys())
        if (!ids.contains(id)) ids.append(id);
    return ids;
}

void registrarImagen(int id, const QString& archivo) {
    if (archivo.isEmpty()) agregadas().remove(id);
    else agregadas().insert(id, archivo);
}

void RegistrarIconos() {
    ribbon::Ribbon* cinta = ObtenerCinta();
    if (!cinta) return;
    // Whether a file loads is not checked: a missing one leaves the control without image.
    for (int id : idsConImagen()) {
        const QString ruta = RutaIcono(ArchivoImagen(id));
        if (!ruta.isEmpty()) cinta->images().loadImage(ruta, id);
    }
}

}  // namespace corv::cinta

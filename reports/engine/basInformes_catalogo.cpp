#include "reports/engine/basInformes_catalogo.h"

#include <map>

namespace corv::basInformes {
namespace {

using N = Nivel;

LineaCatalogo T(const char* t) { return {N::Titulo, 0, t}; }
LineaCatalogo S(const char* t) { return {N::Subtitulo, 0, t}; }
LineaCatalogo E() { return {N::Espacio, 0, ""}; }
LineaCatalogo F(int c, const char* t, const char* patron = "#.#") { return {N::Fila, c, t, patron}; }
LineaCatalogo FS(int c, const char* t) { return {N::FilaSubtitulo, c, t}; }

// The movement block of one stage: totals in sub-heading style, then females and males.
void movimientos(std::vector<LineaCatalogo>& l, int primero, const char* hembras, const char* machos) {
    const char* grupos[] = {"Entradas", "Salidas", "Muertes"};
    for (int g = 0; g < 3; ++g) {
        l.push_back(FS(primero + g * 3, grupos[g]));
        l.push_back(F(primero + g * 3 + 1, hembras));
        l.push_back(F(primero + g * 3 + 2, machos));
    }
}

void edades(std::vector<LineaCatalogo>& l, int primero) {
    const char* t[] = {"Hembras Lactantes",      "Machos Lactantes",       "Hembras Crecimiento I",
                       "Machos Crecimiento I",   "Hembras Crecimiento II", "Machos Crecimiento II",
                       "Novillas de Vientre",    "Machos de Ceba",         "Vacas",
                       "Toros"};
    for (int i = 0; i < 10; ++i) l.push_back(F(primero + i, t[i]));
}

std::vector<LineaCatalogo> poblacion(Variante v) {
    std::vector<LineaCatalogo> l = {
        T("ESTRUCTURA DEL HATO"), E(),
        S("Lactantes (L)"), F(1, "Inv. final de hembras lactantes"), F(2, "Inv. final de machos lactantes"),
        F(3, "Inv. total lactantes"),
        S("Crecimiento I (C I)"), F(4, "Inv. final de hembras crecimiento I"), F(5, "Inv. final de machos crecimiento I"),
        F(6, "Inv. total crecimiento I"),
        S("Crecimiento II (C II)"), F(7, "Inv. final de hembras crecimiento II"),
        F(8, "Inv. final de machos crecimiento II"), F(9, "Inv. total crecimiento II"),
        S("Finalización (F)"), F(10, "Inv. final novillas de vientre"), F(11, "Inv. final de machos de ceba"),
        F(12, "Inv. total finalización"),
        S("Adultos"), F(13, "Inv. final vacas"), F(14, "Inv. final toros"), F(15, "Inv. total adultos"),
        F(16, v == Variante::Parto ? "INVENTARIO TOTAL" : "Inv. total"), E(),
        T("RELACIONES POBLACIONALES"), E(),
        F(17, "Total hembras L-CI-CII-F"), F(18, "Total machos L-CI-CII-F"),
        F(19, "Relación hembra L-CI-CII-F/VACA", "#.##"), F(20, "Relación macho L-CI-CII-F/VACA"),
        F(21, "Total vientres"), F(22, "Relación VIENTRE/TORO"), E(),
        T("MOVIMIENTOS DE INVENTARIO"), E(),
        S("-Lactantes-")};
    movimientos(l, 23, "Hembras", "Machos");
    l.push_back(E());
    l.push_back(S("-Crecimiento I-"));
    movimientos(l, 32, "Hembras", "Machos");
    l.push_back(E());
    l.push_back(S("-Crecimiento II-"));
    movimientos(l, 41, "Hembras", "Machos");
    l.push_back(E());
    l.push_back(S("-Finalización-"));
    movimientos(l, 50, "Novillas de Vientre", "Machos de ceba");
    l.push_back(E());
    l.insert(l.end(), {S("-Adultos-"), FS(59, "Entradas"), F(60, "Novillas al parto"), F(61, "Vacas"), F(62, "Toros"),
                       FS(63, "Salidas"), F(64, "Vacas"), F(65, "Toros"), FS(66, "Muertes"), F(67, "Vacas"),
                       F(68, "Toros"), E(), T("EDADES"), E(), S("Edad salida")});
    edades(l, 69);
    l.push_back(S("Edad muerte"));
    edades(l, 79);
    return l;
}

// The nine day classes after calving.
void diasPostparto(std::vector<LineaCatalogo>& l, int primero) {
    const char* t[] = {"% 30 días",  "% 60 días",  "% 90 días",  "% 120 días",   "% 150 días",
                       "% 180 días", "% 210 días", "% 240 días", "%  > 240 días"};
    for (int i = 0; i < 9; ++i) l.push_back(F(primero + i, t[i]));
}

std::vector<LineaCatalogo> reproduccion(Variante v) {
    std::vector<LineaCatalogo> l = {
        T("INTERVALOS"), S("Novillas"),
        F(89, "% obser. calores 1er serv."), F(90, "Peso al servicio"), F(91, "No. primeros servicios"),
        F(92, "Edad primer servicio"), F(93, "Intervalo apta-1er servicio"), F(94, "No. segundos servicios"),
        F(95, "Intervalo 1-2 serv."), F(96, "% obser. calores 1-2 serv."), F(97, "No. total de servicios"),
        F(98, "% obser. calores"), F(99, "Edad concepción novillas"), F(100, "Intervalo apta-concepción"),
        F(101, "No. partos novillas"), F(102, "Edad primer parto"), F(103, "Duración gestación novillas"),
        S("Vacas"),
        F(104, "% obser. calores 1er serv."), F(105, "No. primeros servicios"), F(106, "Intervalo parto-1er serv."),
        F(107, "No. segundos servicios"), F(108, "Intervalo 1-2 serv."), F(109, "% obser. calores 1-2 serv."),
        F(110, "No. total de servicios"), F(111, "% obser. calores"), F(112, "Inter. 1er serv.-concep."),
        F(113, "Intervalo parto-concepción"), F(114, "No. partos vacas"), F(115, "Intervalo entre partos"),
        F(116, "Duración gestación"),
        T("FERTILIDAD"), S("% de preñez al primer servicio"),
        F(117, "% preñez 1er serv. novillas"), F(118, "% preñez 1er serv. vacas"),
        S("% calores a días postparto")};
    diasPostparto(l, 119);
    l.push_back(S("% servicios a días postparto"));
    diasPostparto(l, 128);
    l.push_back(S("% concepción a días postparto"));
    diasPostparto(l, 137);
    l.insert(l.end(),
             {S("Servicios por concepción"), F(146, "serv./concepción novillas"), F(147, "serv./concepción vacas"),
              S("% Concepción por Edad Novillas"), F(148, "% < 24"), F(149, "% 24-30"),
              F(150, v == Variante::Genetica ? "% 30 a 36" : "% 30-36"), F(151, "% > 36"),
              T("PRODUCTIVIDAD HEMBRAS"), F(152, "% Menos 100 días gestación"), F(153, "% 100-200 días gestación"),
              F(154, "% Más 200 días gestación"), F(156, "% Hembras gestantes"),
              T("PATOLOGIAS"), S("Abortos"), F(157, "No. abortos novillas"), F(158, "% abortos novillas"),
              F(159, "No. abortos vacas"), F(160, "% abortos vacas"), F(161, "No. total abortos"),
              F(162, "% total abortos"), S("Mortinatos"), F(163, "No. mortinatos novillas"),
              F(164, "% mortinatos novillas"), F(165, "No. mortinatos vacas"), F(166, "% mortinatos vacas"),
              F(167, "No. total mortinatos"), F(168, "% total mortinatos")});
    return l;
}

std::vector<LineaCatalogo> leche(Variante v) {
    return {T("PRODUCCION LECHE (litros)"), S("Lactancias vigentes"),
            F(151, "Inventario vacas"), F(152, "No. vacas en ordeño"), F(153, "% vacas en producción"),
            F(154, "Días en producción"), F(155, "Prod. prom. vaca/día"), F(156, "Producción día"),
            F(157, "Prod. total"), F(158, "Durac. Ord."), F(159, v == Variante::Tiempo ? "Cant. Comida" : "Cant. comida"),
            S("Curva de lactancia (lts.)"),
            F(160, "1er día"), F(161, "30 días"), F(162, "60 días"), F(163, "90 días"), F(164, "120 días"),
            F(165, "150 días"), F(166, "180 días"), F(167, "210 días"), F(168, "240 días"), F(169, "270 días"),
            F(170, "305 días"),
            S("Lactancias terminadas"),
            F(171, "Lactancias"), F(172, "Duración lactancias"), F(173, "Días secos"), F(174, "Litros lactancia"),
            F(175, "Litros/vaca/día"), F(176, "Leche en 305 días")};
}

// A growth curve: birth, months 1 to 12, then every two months from 14 to 40.
void curva(std::vector<LineaCatalogo>& l, int primero) {
    static const char* const meses[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14",
                                        "16", "18", "20", "22", "24", "26", "28", "30", "32", "34", "36", "38", "40"};
    l.push_back(F(primero, "Nacimiento"));
    for (int i = 0; i < 26; ++i) l.push_back(F(primero + 1 + i, meses[i]));
}

void kilos(std::vector<LineaCatalogo>& l, int primero) {
    const char* t[] = {"Hembras lactantes",      "Machos lactantes",       "Hembras crecimiento I",
                       "Machos crecimiento I",   "Hembras crecimiento II", "Machos crecimiento II",
                       "Novillas de vientre",    "Machos de ceba",         "Vacas",
                       "Toros"};
    for (int i = 0; i < 10; ++i) l.push_back(F(primero + i, t[i]));
}

std::vector<LineaCatalogo> carne() {
    std::vector<LineaCatalogo> l = {T("PRODUCCION CARNE"), S("Peso hembra (kgs)"), F(175, "Edad destete"),
                                    F(176, "Peso destete"), S("Curva de crecimiento (Kgs / Meses)")};
    curva(l, 177);
    l.insert(l.end(), {S("Peso macho (kgs)"), F(204, "Edad destete"), F(205, "Peso destete"),
                       S("Curva de crecimiento (Kgs / Meses)")});
    curva(l, 206);
    l.push_back(S("Total kilos"));
    kilos(l, 233);
    l.push_back(F(243, "Kg. totales"));
    l.push_back(S("Peso salida"));
    kilos(l, 244);
    l.push_back(F(254, "Kgs Total"));
    return l;
}

std::vector<LineaCatalogo> opu() {
    std::vector<LineaCatalogo> l = {T("INTERVALOS"), S("Sincronización"), F(255, "No Receptoras Sincronizadas"),
                                    F(256, "Condición Corporal"), F(257, "Edad Promedio"), S("OPU")};
    const char* opus[] = {"No OPUs",      "No Donadoras", "GI",          "SC",          "EXP",          "ATR",
                          "DEG",          "Total",        "MIV",         "%MIV",        "GI/OPU",       "SC/OPU",
                          "EXP/OPU",      "ATR/OPU",      "DEG/OPU",     "TOTAL/OPU",   "MIV/OPU",      "GI/DONADORA",
                          "SC/DONADORA",  "EXP/DONADORA", "ATR/DONADORA", "DEG/DONADORA", "TOTAL/DONADORA",
                          "MIV/DONADORA"};
    for (int i = 0; i < 24; ++i) l.push_back(F(258 + i, opus[i]));
    l.push_back(S("FIV"));
    const char* fiv[] = {"No Donadoras", "No. Toros", "MIV",  "CLI",               "D7",             "Enviados",    "No Enviados",
                         "% Enviados",   "Tardios",   "Total no Enviados", "% no Enviados", "Congelados", "% Congelados"};
    for (int i = 0; i < 13; ++i) l.push_back(F(282 + i, fiv[i]));
    l.push_back(T("Transferencia"));
    const char* tr[] = {"No. de Transferencias", "% Transferidas/Sincronizadas", "No. Donadoras",
                        "No Toros",              "No. Receptoras Preñadas",      "% Preñado de lo Transferido",
                        "% Preñado de lo Sincronizado", "No. Embriones Hembras", "No. Embriones Machos",
                        "% Embriones Hembras",   "% Embriones Machos"};
    for (int i = 0; i < 11; ++i) l.push_back(F(295 + i, tr[i]));
    return l;
}

std::vector<LineaCatalogo> calorServicio() {
    std::vector<LineaCatalogo> l = {
        T("INDICADOR"), S("Equipo detector de celos"),
        F(91, "Nº de transmisores."), F(92, "Transmisor Bater&iacute;a %"), F(93, "Transmisor Señal %"),
        F(94, "Lector Bater&iacute;a"),
        S("Poblaci&oacute;n"),
        F(95, "Nº de Toros"), F(96, "Novillas (pomedio periodo)"), F(97, "Novillas Vac&iacute;as"),
        F(98, "Vacas (promedio periodo)"), F(99, "Vacas Vac&iacute;as"), F(100, "Total Hembras (promedio periodo)"),
        F(101, "Hembras Vac&iacute;as"), F(102, "Hembras / Toro con Equipo"),
        F(103, "Hembras Vac&iacute;as / Toro con Equipo"), F(104, "Hembras / Toro"),
        F(105, "Hembras Vac&iacute;as / Toro"),
        S("Celos"),
        F(106, "Nº Celos Novillas"), F(107, "% Detecci&oacute;n de Celos Novillas"), F(108, "Nº Celos Vacas"),
        F(109, "% Detecci&oacute;n de Celos Vacas"), F(110, "Nº Celos Total"), F(111, "% Detecci&oacute;n de Celos"),
        S("Horas Celos")};
    static const char* const horas[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                        "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
    for (int h = 0; h < 24; ++h) l.push_back(F(112 + h, horas[h]));
    l.insert(l.end(),
             {T("Servicios"), F(136, "Nº Servicios Novillas"), F(137, "% Celos Servidos Novillas"),
              F(138, "Nº Servicios Vacas"), F(139, "% Celos Servidos Vacas"), F(140, "Nº Servicios"),
              F(141, "% Celos Servidos"), S("Concepciones"), F(142, "Concepciones Novillas"),
              F(143, "% Celos con Preñez Novillas"), F(144, "% Servicios con Preñez Novillas"),
              F(145, "Tasa de Preñez Novillas"), F(146, "Concepciones Vacas"), F(147, "% Celos con Preñez Vacas"),
              F(148, "% Servicios con Preñez Vacas"), F(149, "Tasa de Preñez Vacas"), F(150, "Concepciones"),
              F(151, "% Servicios con Preñez"), F(152, "Tasa de Preñez")});
    return l;
}

std::vector<LineaCatalogo> mercadoLeche() {
    std::vector<LineaCatalogo> l = {T("MERCADO DE LECHE"), S("Valores")};
    const char* t[] = {"Precio Base",
                       "Volumen en Litros",
                       "Bonificación por Volumen",
                       "% Proteina",
                       "Bonificación por Proteinas",
                       "% Grasa",
                       "Bonificación por Grasa",
                       "Sólidos Totales",
                       "Bonificación por Sólidos Totales",
                       "UFC (Unidades Formadoras de Colonia)",
                       "Bonificación por UFC",
                       "CCSS (Células Somáticas)",
                       "Bonificación por CCSS",
                       "MUN",
                       "Bonificación por MUN",
                       "Temperatura",
                       "Bonificación por Temperatura",
                       "Frecuencia de Recolección",
                       "Bonificación por Frecuencia de Recolección",
                       "Bonificación por Otras",
                       "Litros de cuota",
                       "Precio de Cuota",
                       "Precio Total",
                       "Promedio de Venta Por Litro"};
    for (int i = 0; i < 24; ++i) l.push_back(F(175 + i, t[i]));
    return l;
}

std::vector<LineaCatalogo> clima() {
    static const char* const horas[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                        "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
    std::vector<LineaCatalogo> l;
    for (int h = 0; h < 24; ++h) l.push_back(F(1 + h, horas[h]));
    l.push_back({N::Promedio, 0, "Promedio período"});
    l.push_back(F(25, "Milímetros de lluvia"));
    return l;
}

std::vector<LineaCatalogo> dron() {
    std::vector<LineaCatalogo> l = {S("Indicador")};
    const char* t[] = {"Enl Mjul", "Proteina", "FDN",   "FDA",   "Aforo",     "CO2",  "Potasio", "Fósforo",
                       "Magnesio", "Calcio",   "Cobre", "Hierro", "Zinc", "Manganeso", "Boro", "Azufre"};
    for (int i = 0; i < 16; ++i) l.push_back(F(1 + i, t[i]));
    return l;
}

}  // namespace

const std::vector<LineaCatalogo>& Lineas(Catalogo catalogo, Variante variante) {
    static std::map<std::pair<int, int>, std::vector<LineaCatalogo>> memoria;
    const auto clave = std::make_pair(int(catalogo), int(variante));
    auto it = memoria.find(clave);
    if (it != memoria.end()) return it->second;
    std::vector<LineaCatalogo> l;
    switch (catalogo) {
    case Catalogo::Poblacion: l = poblacion(variante); break;
    case Catalogo::Reproduccion: l = reproduccion(variante); break;
    case Catalogo::Leche: l = leche(variante); break;
    case Catalogo::Carne: l = carne(); break;
    case Catalogo::OPU: l = opu(); break;
    case Catalogo::CalorServicio: l = calorServicio(); break;
    case Catalogo::MercadoLeche: l = mercadoLeche(); break;
    case Catalogo::Clima: l = clima(); break;
    case Catalogo::Dron: l = dron(); break;
    }
    return memoria.emplace(clave, std::move(l)).first->second;
}

std::vector<int> Codigos(Catalogo catalogo) {
    std::vector<int> c;
    for (const auto& l : Lineas(catalogo))
        if (l.codigo > 0) c.push_back(l.codigo);
    return c;
}

QString Etiqueta(Catalogo catalogo, int codigo, Variante variante) {
    for (const auto& l : Lineas(catalogo, variante))
        if (l.codigo == codigo && codigo > 0) return QString::fromUtf8(l.texto);
    return {};
}

std::optional<int> FilaDeCodigoSerie(int s) {
    if (s >= 1 && s <= 127) return s;
    if (s == 137) return std::nullopt;  // row 155 carries no value
    if (s >= 128 && s <= 150) return s + 18;
    if (s >= 151 && s <= 157) return s;
    if (s >= 158 && s <= 174) return s + 2;
    if (s >= 175 && s <= 254) return s;
    return std::nullopt;
}

}  // namespace corv::basInformes

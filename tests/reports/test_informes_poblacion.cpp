// The analysed population of a report run on real farm files: the animals the filter's
// criteria keep, each animal's parity window, and the membership windows by group,
// paddock and parity.
#include <map>
#include <optional>

#include "informes_soporte.h"
#include "reports/engine/basInformes_poblacion.h"

namespace corv::test {
namespace {

using basInformes::CalcularIntervaloPorParto;
using basInformes::GenerarSeleccionadosDinamicos;
using basInformes::GenerarSeleccionadosInformes;

struct Criterio {
    const char* subsistema;
    const char* item;
    int tipo;
    const char* valor;
};

class SeleccionTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        animal(30, "Padre", false, "2012-01-01", D("2012-01-01"));
        animal(31, "Madre", true, "2012-01-01", D("2012-01-01"));
        animal(10, "Lola", true, "2018-01-01", D("2018-01-01"));
        db().exec("UPDATE Animales SET IDPadre = 30, IDMadre = 31, Familia = 'Alfa' WHERE IDAnimal = 10");
        parto(10, 1, "2020-10-01");
        animal(11, "Tizón", false, "2020-01-01", D("2020-01-01"));
        animal(12, "Nube", true, QVariant(), D("2020-01-01"));
        animal(13, "Mía", true, "2022-01-01", D("2022-01-01"));  // heifer start 2024-07-01
        animal(14, "O'Hara", false, "2021-01-01", D("2021-01-01"));
        db().exec("UPDATE Animales SET IDPadre = 0, Familia = '' WHERE IDAnimal = 14");
        animal(15, "Tardía", true, "2023-05-01", D("2023-05-01"));
        parto(15, 0, QVariant());
        parto(15, 1, "2025-01-01");  // after the final date
        db().exec("UPDATE Animales SET Sexo = NULL WHERE IDAnimal = 11");
        // A straw is not an animal of the farm.
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla) VALUES (40, 'Pajilla', 0, -1)");
        g_parametrosInforme.g_dFechaFinalInforme = D("2024-07-01");
    }
    std::vector<qint32> incluidos() { return ids("SELECT IDAnimal FROM Incluidos ORDER BY IDAnimal"); }
};

TEST_F(SeleccionTest, ItemsCombineWithAndTheirValuesWithOr) {
    const struct {
        std::vector<Criterio> criterios;
        std::vector<qint32> quedan;
        const char* caso;
    } casos[] = {
        {{}, {10, 11, 12, 13, 14, 15, 30, 31}, "no criterion: every animal once"},
        {{{"Poblacion", "Grupo", 1, "X"}, {"Praderas", "Pradera", 1, "Y"}}, {10, 11, 12, 13, 14, 15, 30, 31},
         "groups and paddocks are not read here"},
        {{{"Poblacion", "Sexo", 1, "Hembras"}}, {10, 12, 13, 15, 31}, "females"},
        {{{"Poblacion", "Sexo", 1, "Machos"}}, {11, 14, 30}, "a null sex counts as male"},
        {{{"Poblacion", "Sexo", 1, "Machos"}, {"Poblacion", "Sexo", 1, "Hembras"}},
         {10, 11, 12, 13, 14, 15, 30, 31}, "both sexes remove nobody"},
        {{{"Poblacion", "Toro Padre", 1, "Padre"}}, {10}, "sire"},
        {{{"Poblacion", "Vaca Madre", 1, "Madre"}}, {10}, "dam"},
        {{{"Poblacion", "Familia", 1, "Alfa"}}, {10}, "family"},
        {{{"Poblacion", "Familia", 1, "alfa"}}, {}, "the family compares with its letter case"},
        {{{"Poblacion", "Identificación", 1, "Lola"}, {"Poblacion", "Identificación", 1, "O'Hara"}}, {10, 14},
         "names, quotes included"},
        {{{"Poblacion", "Identificación", 1, "lola"}}, {10}, "names compare as the farm file compares them"},
        {{{"Poblacion", "Identificación", 1, "Nadie"}, {"Poblacion", "Sexo", 1, "Hembras"}}, {},
         "a value that matches nobody empties the population"},
        {{{"Poblacion", "Sexo", 1, "Hembras"}, {"Poblacion", "Familia", 1, "Alfa"}}, {10}, "items combine with AND"},
        // Any parity row keeps the cows (a dated calving, even one after the final date) and
        // the females past the heifer start on the final date; its values are not read.
        {{{"Poblacion", "NumeroParto", 2, "=1"}, {"Poblacion", "NumeroParto", 2, "=3"}}, {10, 13, 15, 31},
         "parity rows keep the reproductive females"},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM Filtro");
        for (const auto& f : c.criterios) criterio(f.subsistema, f.item, f.tipo, QString::fromUtf8(f.valor));
        GenerarSeleccionadosInformes();
        EXPECT_EQ(incluidos(), c.quedan) << c.caso;
        EXPECT_EQ(db().scalar("SELECT count(*) FROM Incluidos WHERE Confirmado <> -1").toInt(), 0) << c.caso;
    }
}

TEST_F(SeleccionTest, EveryAnimalOfTheStaysViewOnce) {
    // Entry rows of every kind: several per animal, only undated ones, a straw's, and one of
    // an animal the farm file does not hold.
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (10, '2018-01-01'), (10, '2021-03-01'), "
              "(11, NULL), (13, '2022-01-01'), (40, '2023-01-01'), (99, '2023-01-01')");
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla) VALUES (41, 'Sin marca', 0, NULL), "
              "(42, 'Marcada cero', 0, 0)");
    GenerarSeleccionadosInformes();
    const std::vector<qint32> vista = ids("SELECT DISTINCT IDAnimal FROM vw_InformePorTiempo ORDER BY IDAnimal");
    EXPECT_EQ(vista, std::vector<qint32>({10, 11, 12, 13, 14, 15, 30, 31, 41, 42}));
    EXPECT_EQ(incluidos(), vista);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Incluidos WHERE Confirmado <> -1").toInt(), 0);
}

TEST_F(SeleccionTest, TheHeiferStartIsComparedWithTheFinalDateInclusively) {
    criterio("Poblacion", "NumeroParto", 2, "<3");
    const struct {
        const char* final;
        bool quedaMia;
    } casos[] = {{"2024-07-01", true}, {"2024-06-30", false}};
    for (const auto& c : casos) {
        g_parametrosInforme.g_dFechaFinalInforme = D(c.final);
        GenerarSeleccionadosInformes();
        const auto v = incluidos();
        EXPECT_EQ(std::count(v.begin(), v.end(), 13), c.quedaMia ? 1 : 0) << c.final;
    }
    // Without the category the limit cannot be computed: only the cows stay.
    db().exec("DELETE FROM Categorias WHERE Etiqueta = 'Hembra Crecimiento II'");
    GenerarSeleccionadosInformes();
    EXPECT_EQ(incluidos(), (std::vector<qint32>{10, 15}));
}

TEST_F(SeleccionTest, ThePerAnimalLookupsFollowTheRecord) {
    EXPECT_EQ(basInformes::BuscarIDAnimalPorNombre("O'Hara"), 14);
    EXPECT_EQ(basInformes::BuscarIDAnimalPorNombre("Nadie"), 0);
    EXPECT_EQ(basInformes::ObtenerSexoAnimal(11), "Machos");
    EXPECT_EQ(basInformes::ObtenerSexoAnimal(10), "Hembras");
    EXPECT_EQ(basInformes::ObtenerNombrePadre(10), "Padre");
    EXPECT_EQ(basInformes::ObtenerNombreMadre(10), "Madre");
    EXPECT_EQ(basInformes::ObtenerNombrePadre(14), "");
}

// ---- Parity windows -------------------------------------------------------------------------

using Ventana = std::optional<std::pair<QString, QString>>;
std::string texto(const Ventana& v) { return v ? (v->first + " .. " + v->second).toStdString() : "none"; }

class PartoTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        animal(20, "Tres partos", true, "2018-01-01", D("2018-01-01"));  // heifer start 2020-07-01
        parto(20, 0, QVariant());
        parto(20, 1, "2020-03-01");
        parto(20, 2, "2021-04-01");
        parto(20, 3, "2022-05-01");
        animal(21, "Sin segundo", true, "2017-06-01", D("2017-06-01"));  // 2019-11-30
        parto(21, 1, "2020-01-01");
        parto(21, 3, "2022-01-01");
        animal(22, "Novilla", true, "2021-01-01", D("2021-01-01"));  // 2023-07-02
        parto(22, 0, QVariant());
        animal(23, "Macho", false, "2021-01-01", D("2021-01-01"));  // 2023-07-02
        animal(24, "Primeriza", true, "2020-01-01", D("2020-01-01"));  // 2022-07-01
        parto(24, 0, QVariant());
        parto(24, 1, "2023-01-10");
        animal(25, "Tarde", true, "2019-03-15", D("2019-03-15"));  // 2021-09-12
        parto(25, 1, "2022-01-01");
        parto(25, 2, "2024-03-01");  // after the final date
        animal(26, "Dos", true, "2018-01-01", D("2018-01-01"));
        parto(26, 1, "2020-06-01");
        parto(26, 2, "2022-06-01");
        animal(27, "Sin tercero", true, "2018-01-01", D("2018-01-01"));
        parto(27, 1, "2020-02-01");
        parto(27, 2, "2021-02-01");
        parto(27, 4, "2023-02-01");
        animal(28, "Sin nacimiento", true, QVariant(), D("2019-01-01"));
        auto& p = g_parametrosInforme;
        p.g_dFechaFinalInforme = D("2023-12-31");
        p.g_iNumeroColumnasInforme = 12;
        p.g_iPeriodicidadInforme = 1;
        p.g_sIntervaloInforme = "m";
        GenerarSeleccionadosInformes();
    }
    std::map<qint32, std::pair<QString, QString>> ventanas() {
        std::map<qint32, std::pair<QString, QString>> r;
        auto q = db().query("SELECT IDAnimal, FechaInicial, FechaFinal FROM TempParto");
        while (q.next()) {
            const qint32 id = q.value(0).toInt();
            EXPECT_EQ(r.count(id), 0u) << "two windows for " << id;
            r[id] = {q.value(1).toString(), q.value(2).toString()};
        }
        return r;
    }
};

TEST_F(PartoTest, WithoutCriterionEveryAnimalGetsTheRunsPeriod) {
    EXPECT_FALSE(CalcularIntervaloPorParto());
    const auto v = ventanas();
    EXPECT_EQ(v.size(), 9u);
    for (const auto& [id, w] : v) EXPECT_EQ(w, std::make_pair(QString("2023-01-01"), QString("2023-12-31"))) << id;

    // The analysis trees have no columns: the period starts at FechasListados.Inicial.
    g_parametrosInforme.g_iNumeroColumnasInforme = 0;
    db().exec("UPDATE FechasListados SET Inicial = '2023-06-15'");
    if (db().scalar("SELECT count(*) FROM FechasListados").toInt() == 0)
        db().exec("INSERT INTO FechasListados (Inicial) VALUES ('2023-06-15')");
    EXPECT_FALSE(CalcularIntervaloPorParto());
    EXPECT_EQ(ventanas().at(20).first, "2023-06-15");
}

TEST_F(PartoTest, EachFormGivesItsWindows) {
    auto w = [](const char* a, const char* b) { return Ventana(std::make_pair(QString(a), QString(b))); };
    const Ventana no;
    const struct {
        std::vector<const char*> valores;
        std::map<qint32, Ventana> esperadas;
        const char* caso;
    } casos[] = {
        {{"=2"},
         {{20, w("2021-04-01", "2022-04-30")}, {21, no}, {22, no}, {23, no}, {24, no},
          {25, w("2024-03-01", "2023-12-31")},  // written although it starts after it ends
          {26, w("2022-06-01", "2023-12-31")}, {27, w("2021-02-01", "2023-01-31")}, {28, no}},
         "equal: from the calving to the day before the next one"},
        {{"<3"},
         {{20, w("2020-07-01", "2022-04-30")}, {21, w("2019-11-30", "2021-12-31")}, {22, w("2023-07-02", "2023-12-31")},
          {23, w("2023-07-02", "2023-12-31")},  // a male has no third calving
          {24, w("2022-07-01", "2023-12-31")}, {25, w("2021-09-12", "2023-12-31")},
          {26, w("2020-07-01", "2023-12-31")}, {27, no},  // calving 3 missing, calving 4 there
          {28, no}},
         "lower than: from the heifer start"},
        {{">0", "<3"},
         {{20, w("2020-03-01", "2022-04-30")}, {21, w("2020-01-01", "2021-12-31")}, {22, no}, {23, no},
          {24, w("2023-01-10", "2023-12-31")}, {25, w("2022-01-01", "2023-12-31")},
          {26, w("2020-06-01", "2023-12-31")}, {27, no}, {28, no}},
         "between: parities 1 and 2 as one window"},
        {{">-1"},
         {{20, w("2020-07-01", "2023-12-31")},  // the undated row 0 starts at the heifer start
          {21, w("2020-01-01", "2023-12-31")}, {22, w("2023-07-02", "2023-12-31")}, {23, no},
          {24, w("2022-07-01", "2023-12-31")}, {25, w("2022-01-01", "2023-12-31")},
          {26, w("2020-06-01", "2023-12-31")}, {27, w("2020-02-01", "2023-12-31")}, {28, no}},
         "higher than"},
        {{"=0"},
         {{20, w("2020-07-01", "2020-02-29")}, {21, no}, {22, w("2023-07-02", "2023-12-31")}, {23, no},
          {24, w("2022-07-01", "2023-01-09")}, {25, no}, {26, no}, {27, no}, {28, no}},
         "equal 0: the heifer's time"},
        // A "Menor que" row of the filter sorts before a column's "=1": the column is parity 1.
        {{"<3", "=1"},
         {{20, w("2020-03-01", "2021-03-31")}, {21, w("2020-01-01", "2021-12-31")}, {22, no}, {23, no},
          {24, w("2023-01-10", "2023-12-31")}, {25, w("2022-01-01", "2024-02-29")},
          {26, w("2020-06-01", "2022-05-31")}, {27, w("2020-02-01", "2021-01-31")}, {28, no}},
         "a column's own parity stands alone"},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM Filtro");
        // Incluidos keeps every animal (built before the criterion), males too.
        for (const char* v : c.valores) criterio("Poblacion", "NumeroParto", 2, QString::fromLatin1(v));
        EXPECT_TRUE(CalcularIntervaloPorParto()) << c.caso;
        const auto hay = ventanas();
        for (const auto& [id, esperada] : c.esperadas) {
            const auto it = hay.find(id);
            const Ventana obtenida = it == hay.end() ? Ventana() : Ventana(it->second);
            EXPECT_EQ(texto(obtenida), texto(esperada)) << c.caso << " animal " << id;
        }
    }
}

// ---- Membership windows ---------------------------------------------------------------------

class DinamicoTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'A'), (2, 'B'), (3, 'C')");
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (7, 'Loma'), (8, 'Bajo')");
        // The window: 2024-03-01 to 2024-03-31.
        animal(50, "Ambos", true, "2020-01-01", D("2020-01-01"));
        grupo(1, 50, "2024-02-01", "2024-03-20");
        grupo(2, 50, "2024-03-10", QVariant());
        animal(51, "Nunca juntos", true, "2020-01-01", D("2020-01-01"));
        grupo(1, 51, "2024-03-01", "2024-03-05");
        grupo(2, 51, "2024-03-10", "2024-03-20");
        animal(52, "Vuelve", true, "2020-01-01", D("2020-01-01"));
        grupo(1, 52, "2024-03-02", "2024-03-08");
        grupo(1, 52, "2024-03-15", QVariant());
        animal(53, "Bordes", true, "2020-01-01", D("2020-01-01"));
        grupo(1, 53, "2024-03-31", QVariant());  // begins on the last day
        grupo(3, 53, "2024-01-01", "2024-03-01");  // ends on the first day
        animal(54, "Un día", true, "2020-01-01", D("2020-01-01"));
        grupo(1, 54, "2024-03-10", "2024-03-11");
        grupo(2, 54, "2024-03-11", "2024-03-12");
        animal(55, "Se fue", true, "2020-01-01", D("2020-01-01"), D("2024-02-15"));
        animal(56, "Llegó tarde", true, "2020-01-01", D("2024-03-20"));
        pastoreo(7, 50, "2024-03-12", "2024-03-25");
        pastoreo(8, 50, "2024-03-01", QVariant());
        pastoreo(7, 52, "2024-01-01", QVariant());
        auto& p = g_parametrosInforme;
        p.g_dFechaFinalInforme = D("2024-03-31");
        p.g_iNumeroColumnasInforme = 1;
        p.g_iPeriodicidadInforme = 1;
        p.g_sIntervaloInforme = "m";
    }
    void grupo(int g, qint32 a, const char* desde, const QVariant& hasta) {
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {g, a, desde, hasta});
    }
    void pastoreo(int p, qint32 a, const char* desde, const QVariant& hasta) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {p, a, desde, hasta});
    }
    std::multimap<qint32, std::pair<QString, QString>> dinamicos() {
        std::multimap<qint32, std::pair<QString, QString>> r;
        auto q = db().query("SELECT IDAnimal, FechaInicio, FechaFin FROM IncluidosDinamicos ORDER BY IDAnimal, FechaInicio");
        while (q.next()) r.emplace(q.value(0).toInt(), std::make_pair(q.value(1).toString(), q.value(2).toString()));
        return r;
    }
    bool correr(const char* desde = "2024-03-01", const char* hasta = "2024-03-31") {
        GenerarSeleccionadosInformes();
        g_parametrosInforme.g_bFiltroPartoInforme = CalcularIntervaloPorParto();
        return GenerarSeleccionadosDinamicos(D(desde), D(hasta));
    }
};

using Filas = std::multimap<qint32, std::pair<QString, QString>>;
std::pair<QString, QString> F(const char* a, const char* b) { return {a, b}; }

TEST_F(DinamicoTest, WithoutCriteriaEachAnimalKeepsItsStayInTheFarm) {
    EXPECT_FALSE(correr());
    const Filas esperadas = {{50, F("2020-01-01", "2024-03-31")}, {51, F("2020-01-01", "2024-03-31")},
                             {52, F("2020-01-01", "2024-03-31")}, {53, F("2020-01-01", "2024-03-31")},
                             {54, F("2020-01-01", "2024-03-31")}, {56, F("2024-03-20", "2024-03-31")}};
    EXPECT_EQ(dinamicos(), esperadas);

    // A caller that already goes through the windows gets none.
    g_parametrosInforme.g_bFiltroDinamicoInforme = true;
    EXPECT_FALSE(correr());
    EXPECT_TRUE(dinamicos().empty());
}

TEST_F(DinamicoTest, TheWindowsTableIsRefilledWhateverItHeldAndKeepsItsIndex) {
    const Filas esperadas = {{50, F("2020-01-01", "2024-03-31")}, {51, F("2020-01-01", "2024-03-31")},
                             {52, F("2020-01-01", "2024-03-31")}, {53, F("2020-01-01", "2024-03-31")},
                             {54, F("2020-01-01", "2024-03-31")}, {56, F("2024-03-20", "2024-03-31")}};
    const struct {
        std::vector<const char*> antes;
        const char* caso;
    } casos[] = {
        {{"INSERT INTO IncluidosDinamicos VALUES (99, '2001-01-01', '2001-02-01'), (50, '2001-01-01', NULL)"},
         "the last call's rows"},
        {{"DROP TABLE IncluidosDinamicos"}, "no table"},
        {{"DROP TABLE IncluidosDinamicos", "CREATE TABLE IncluidosDinamicos (IDAnimal INTEGER, FechaInicio DATE)",
          "INSERT INTO IncluidosDinamicos VALUES (99, '2001-01-01')"},
         "a table of another shape"},
        {{"DROP INDEX IX_IncluidosDinamicos_IDAnimal"}, "a table without its index"},
    };
    for (const auto& c : casos) {
        for (const char* sql : c.antes) db().exec(sql);
        EXPECT_FALSE(correr()) << c.caso;
        EXPECT_EQ(dinamicos(), esperadas) << c.caso;
        QStringList columnas;
        for (const auto& col : db().columns("IncluidosDinamicos")) columnas << col.name;
        EXPECT_EQ(columnas, QStringList({"IDAnimal", "FechaInicio", "FechaFin"})) << c.caso;
        QStringList indice;
        for (const auto& ix : db().indexes("IncluidosDinamicos"))
            if (ix.name == "IX_IncluidosDinamicos_IDAnimal") indice = ix.columns;
        EXPECT_EQ(indice, QStringList({"IDAnimal", "FechaInicio"})) << c.caso;
    }
}

TEST_F(DinamicoTest, GroupsPaddocksAndParitiesIntersect) {
    const struct {
        std::vector<Criterio> criterios;
        Filas esperadas;
        const char* caso;
    } casos[] = {
        {{{"Poblacion", "Grupo", 1, "A"}},
         {{50, F("2024-03-01", "2024-03-20")}, {51, F("2024-03-01", "2024-03-05")},
          {52, F("2024-03-02", "2024-03-08")}, {52, F("2024-03-15", "2024-03-31")},  // re-entry: one row per stay
          {54, F("2024-03-10", "2024-03-11")}},
         "one group: its stays cut to the window; a stay beginning on the last day does not count"},
        {{{"Poblacion", "Grupo", 1, "C"}}, {}, "a stay ending on the first day does not count"},
        {{{"Poblacion", "Grupo", 1, "A"}, {"Poblacion", "Grupo", 1, "B"}},
         {{50, F("2024-03-10", "2024-03-20")}, {54, F("2024-03-11", "2024-03-11")}},
         "two groups: only the time in both; a one-day window stays"},
        {{{"Poblacion", "Grupo", 1, "A"}, {"Praderas", "Pradera", 1, "Loma"}},
         {{50, F("2024-03-12", "2024-03-20")}, {52, F("2024-03-02", "2024-03-08")}, {52, F("2024-03-15", "2024-03-31")}},
         "group and paddock"},
        {{{"Praderas", "Pradera", 1, "Loma"}, {"Praderas", "Pradera", 1, "Bajo"}},
         {{50, F("2024-03-12", "2024-03-25")}}, "two paddocks, one open"},
        {{{"Poblacion", "Grupo", 1, "Inexistente"}}, {}, "a name that names no group"},
        {{{"Poblacion", "Grupo", 1, "A"}, {"Poblacion", "Grupo", 1, "Inexistente"}}, {}, "a later unknown name"},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM Filtro");
        for (const auto& f : c.criterios) criterio(f.subsistema, f.item, f.tipo, QString::fromUtf8(f.valor));
        EXPECT_TRUE(correr()) << c.caso;
        EXPECT_EQ(dinamicos(), c.esperadas) << c.caso;
    }
}

TEST_F(DinamicoTest, AParityCriterionAloneCutsEachParityWindowToTheWindow) {
    parto(50, 1, "2024-03-05");
    parto(52, 1, "2022-01-01");
    parto(52, 2, "2024-03-20");
    criterio("Poblacion", "NumeroParto", 2, "=1");
    EXPECT_TRUE(correr());
    const Filas esperadas = {{50, F("2024-03-05", "2024-03-31")}, {52, F("2024-03-01", "2024-03-19")}};
    EXPECT_EQ(dinamicos(), esperadas);

    // A window whose first day is after its last yields nothing when a criterion applies.
    EXPECT_TRUE(correr("2024-03-31", "2024-03-01"));
    EXPECT_TRUE(dinamicos().empty());
}

}  // namespace
}  // namespace corv::test

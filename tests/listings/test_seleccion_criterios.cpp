// The selection of a listing: Incluidos rebuilt from the listing table, the criteria of
// Filtro applied one after another in their fixed order, each keeping the animals that meet
// it or, inverted, removing them; list values combine by "any of them", numeric rows by the
// sign of the first one in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

struct Fila {
    const char* subsistema;
    const char* item;
    int tipo;
    const char* valor;
};

struct Caso {
    const char* nombre;
    std::vector<Fila> filtro;
    QList<int> directo;    // the animals left
    QList<int> invertido;  // the animals left with the selection inverted
};

class SeleccionCriterios : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("DELETE FROM FechasListados");
        db().exec("INSERT INTO FechasListados (Inicial, Final, Proyeccion) VALUES ('2023-01-01', '2024-03-15', "
                  "'2024-03-15')");
        // 1 female, family A, 250 kg, 12.5 months, calving number 1
        // 2 female, family B, 300 kg, calving number 2
        // 3 male, family A, never weighed
        // 4 female, family A, 350.5 kg, calving number 3
        // 5 male, family C, never weighed
        animal(1, true, "A", "2023-03-01");
        animal(2, true, "B", "2020-01-01");
        animal(3, false, "A", "2021-01-01");
        animal(4, true, "A", "2019-01-01");
        animal(5, false, "C", "2022-01-01");
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-01-01', 250), (2, '2024-01-01', 300), "
                  "(4, '2023-01-01', 200), (4, '2024-02-01', 350.5), (3, '2024-06-01', 500)");
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2024-01-01'), (2, 2, '2023-06-01'), "
                  "(4, 3, '2023-02-01')");
        db().exec("DROP TABLE IF EXISTS Personalizado");
        db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Dato TEXT (255))");
        // Animal 1 stands in two rows; a row without a whole number gives no selection row.
        db().exec("INSERT INTO Personalizado VALUES ('1', 'a'), ('1', 'b'), ('2', ''), ('3', ''), ('4', ''), "
                  "('5', ''), ('x', ''), ('', '')");
        personalizado().BorrarFiltro();
        bVerFiltro = true;
        bInvertirSeleccion = false;
    }
    void TearDown() override {
        bVerFiltro = false;
        bInvertirSeleccion = false;
        g_dbFinca.reset();
    }
    void animal(int id, bool hembra, const char* familia, const char* nace) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Familia, Presente, EsPajilla) "
                  "VALUES (?, ?, ?, ?, ?, -1, 0)",
                  {id, QString("A%1").arg(id), hembra ? -1 : 0, QString(nace), QString(familia)});
    }
    void filtro(const std::vector<Fila>& filas) {
        personalizado().BorrarFiltro();
        // Saved in reverse: the run's order does not depend on the table's.
        for (auto it = filas.rbegin(); it != filas.rend(); ++it)
            db().exec("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)",
                      {QString::fromUtf8(it->subsistema), QString::fromUtf8(it->item), it->tipo,
                       QString::fromUtf8(it->valor)});
    }
    QList<int> incluidos() {
        QList<int> r;
        auto q = db().query("SELECT DISTINCT IDAnimal FROM Incluidos ORDER BY IDAnimal");
        while (q.next()) r << q.value(0).toInt();
        return r;
    }
    void comprobar(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            for (bool invertir : {false, true}) {
                filtro(c.filtro);
                bInvertirSeleccion = invertir;
                EXPECT_TRUE(personalizado().GenerarSeleccionados()) << c.nombre;
                EXPECT_EQ(incluidos(), invertir ? c.invertido : c.directo) << c.nombre << (invertir ? " invertido" : "");
            }
        }
    }
};

TEST_F(SeleccionCriterios, TheRunRebuildsOneRowPerListedRowAndAppliesNothingWithoutTheFilter) {
    filtro({{"Poblacion", "Sexo", 1, "Machos"}});
    bVerFiltro = false;
    EXPECT_TRUE(personalizado().GenerarSeleccionados());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Incluidos").toInt(), 6);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Incluidos WHERE Confirmado <> 0").toInt(), 6);

    // Two runs: the second starts again from the listing table.
    bVerFiltro = true;
    EXPECT_TRUE(personalizado().GenerarSeleccionados());
    EXPECT_EQ(incluidos(), QList<int>({3, 5}));
    filtro({{"Poblacion", "Sexo", 1, "Hembras"}});
    EXPECT_TRUE(personalizado().GenerarSeleccionados());
    EXPECT_EQ(incluidos(), QList<int>({1, 2, 4}));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Incluidos WHERE IDAnimal = 1").toInt(), 2);
}

TEST_F(SeleccionCriterios, ListCriteriaKeepAnyValueAndInvertCriterionByCriterion) {
    comprobar({
        {"empty filter", {}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"an item the run does not name", {{"Produccion", "Peso", 1, "Machos"}}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"sex", {{"Poblacion", "Sexo", 1, "Hembras"}}, {1, 2, 4}, {3, 5}},
        {"two families: either", {{"Poblacion", "Familia", 1, "A"}, {"Poblacion", "Familia", 1, "B"}},
         {1, 2, 3, 4}, {5}},
        {"letter case counts in a value", {{"Poblacion", "Familia", 1, "a"}}, {}, {1, 2, 3, 4, 5}},
        // Inverted: neither female nor of family A; a female of family B goes although she
        // fails one of the two.
        {"sex and family", {{"Poblacion", "Sexo", 1, "Hembras"}, {"Poblacion", "Familia", 1, "A"}}, {1, 4}, {5}},
        {"name looked up without regard to case", {{"Poblacion", "Identificación", 1, "a2"}}, {2}, {1, 3, 4, 5}},
        {"a name no animal bears", {{"Poblacion", "Identificación", 1, "Nadie"}}, {}, {1, 2, 3, 4, 5}},
        {"no microchip", {{"Poblacion", "Microchip", 1, "No tiene"}}, {1, 2, 3, 4, 5}, {}},
        {"a group that does not exist", {{"Poblacion", "Grupo", 1, "Ninguno"}}, {}, {1, 2, 3, 4, 5}},
    });
}

TEST_F(SeleccionCriterios, NumericCriteriaTakeTheirFormFromTheFirstRowInOrder) {
    comprobar({
        // A lone upper bound of the weight also meets the animals never weighed.
        {"weight < 300", {{"Produccion", "Peso", 2, "<300"}}, {1, 3, 5}, {2, 4}},
        {"weight between", {{"Produccion", "Peso", 2, ">200"}, {"Produccion", "Peso", 2, "<300"}}, {1}, {2, 3, 4, 5}},
        {"weight exactly", {{"Produccion", "Peso", 2, "=300"}}, {2}, {1, 3, 4, 5}},
        {"weight above", {{"Produccion", "Peso", 2, ">300"}}, {4}, {1, 2, 3, 5}},
        {"an empty range", {{"Produccion", "Peso", 2, ">300"}, {"Produccion", "Peso", 2, "<300"}}, {},
         {1, 2, 3, 4, 5}},
        {"equality before a lower bound", {{"Produccion", "Peso", 2, "=250"}, {"Produccion", "Peso", 2, ">200"}},
         {1}, {2, 3, 4, 5}},
        {"upper bound, equality as lower", {{"Produccion", "Peso", 2, "<400"}, {"Produccion", "Peso", 2, "=250"}},
         {2, 4}, {1, 3, 5}},
        // Whole-number bounds round half to even.
        {"parity 2.5 acts as 2", {{"Poblacion", "NumeroParto", 2, "=2.5"}}, {2}, {1, 3, 4, 5}},
        {"parity 3.5 acts as 4", {{"Poblacion", "NumeroParto", 2, "=3.5"}}, {}, {1, 2, 3, 4, 5}},
        {"parity < 2 keeps those never calved", {{"Poblacion", "NumeroParto", 2, "<2"}}, {1, 3, 5}, {2, 4}},
        // The age is compared in whole months: 12.5 months is 12.
        {"age exactly 12 months", {{"Poblacion", "EdadMeses", 2, "=12"}}, {1}, {2, 3, 4, 5}},
        {"age below 13 months", {{"Poblacion", "EdadMeses", 2, "<13"}}, {1}, {2, 3, 4, 5}},
        // A milk criterion never meets an animal without a recording, not even below a bound.
        {"milk never recorded", {{"Produccion", "UltProdLeche", 2, "<5"}}, {}, {1, 2, 3, 4, 5}},
        {"services of a male are no value", {{"Reproduccion", "NumeroServicios", 2, "<10.5"}}, {1, 2, 4}, {3, 5}},
        {"weight and sex together", {{"Produccion", "Peso", 2, "<300"}, {"Poblacion", "Sexo", 1, "Hembras"}}, {1},
         {}},
    });
}

TEST_F(SeleccionCriterios, ABadBoundSkipsItsCriterionAndAnAbortEndsTheRunAsIncomplete) {
    // A bound that is no number is passed over silently: the other criteria still apply.
    filtro({{"Poblacion", "Sexo", 1, "Hembras"}, {"Produccion", "Peso", 2, ">mucho"}});
    EXPECT_TRUE(personalizado().GenerarSeleccionados());
    EXPECT_EQ(incluidos(), QList<int>({1, 2, 4}));

    // A parity bound beyond the whole-number range goes to the user.
    filtro({{"Poblacion", "Sexo", 1, "Hembras"}, {"Poblacion", "NumeroParto", 2, "=40000"}});
    {
        corv::test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore);
        EXPECT_TRUE(personalizado().GenerarSeleccionados());
    }
    EXPECT_EQ(incluidos(), QList<int>({1, 2, 4}));
    {
        corv::test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort);
        EXPECT_FALSE(personalizado().GenerarSeleccionados());
    }
}

TEST_F(SeleccionCriterios, ExitCriteriaKeepAnAnimalOfAnyChosenDestinationOrReason) {
    db().exec("INSERT INTO ListaDestino (Descripcion) VALUES ('Feria Selector'), ('Matadero Selector')");
    db().exec("INSERT INTO ListaMotivosSalida (NombreMotivo) VALUES ('Venta Selector'), ('Muerte Selector')");
    const auto id = [&](const char* sql, const char* nombre) { return db().scalar(sql, {QString(nombre)}).toInt(); };
    const char* destino = "SELECT IDDestino FROM ListaDestino WHERE Descripcion = ?";
    const char* motivo = "SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = ?";
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, Destino, IDMotivoSalida) VALUES "
              "(2, '2024-01-01', ?, ?), (3, '2024-01-01', ?, ?)",
              {id(destino, "Feria Selector"), id(motivo, "Venta Selector"), id(destino, "Matadero Selector"),
               id(motivo, "Muerte Selector")});
    comprobar({
        {"two destinations", {{"OrigenDestino", "Destinos", 1, "Feria Selector"},
                              {"OrigenDestino", "Destinos", 1, "Matadero Selector"}}, {2, 3}, {1, 4, 5}},
        {"a destination looked up without regard to case", {{"OrigenDestino", "Destinos", 1, "feria selector"}}, {2},
         {1, 3, 4, 5}},
        {"two reasons", {{"OrigenDestino", "Motivo_Salida", 1, "Venta Selector"},
                         {"OrigenDestino", "Motivo_Salida", 1, "Muerte Selector"}}, {2, 3}, {1, 4, 5}},
        {"a reason nobody has", {{"OrigenDestino", "Motivo_Salida", 1, "Otro"}}, {}, {1, 2, 3, 4, 5}},
    });
}

TEST_F(SeleccionCriterios, AServedCowCountsAsEmptyAndAMaleAsNeither) {
    // 2 served after her calving; 1 and 4 neither served nor pregnant.
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, EsTransferencia) VALUES "
              "(2, '2024-01-10', -1, 3, 0)");
    ASSERT_EQ(personalizado().VSP(2), "S");
    comprobar({
        {"empty", {{"Reproduccion", "Vacia/Preñada", 1, "Vacia"}}, {1, 2, 4}, {3, 5}},
        {"pregnant", {{"Reproduccion", "Vacia/Preñada", 1, "Preñada"}}, {}, {1, 2, 3, 4, 5}},
    });
}

// ---- Criteria that also trim the listing table ---------------------------------------------

struct CasoListado {
    const char* nombre;
    std::vector<Fila> filtro;
    QStringList filas;     // the rows left in the listing table (its key column), either way
    QList<int> directo;    // the animals left
    QList<int> invertido;  // the animals left with the selection inverted
};

class SeleccionListado : public SeleccionCriterios {
protected:
    void listado(const QString& columnas, const QString& filas) {
        db().exec("DROP TABLE Personalizado");
        db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Clave TEXT (255), " + columnas + ")");
        db().exec("INSERT INTO Personalizado VALUES " + filas);
    }
    QStringList filas() {
        QStringList r;
        auto q = db().query("SELECT Clave FROM Personalizado ORDER BY Clave");
        while (q.next()) r << q.value(0).toString();
        return r;
    }
    void comprobar(const std::vector<CasoListado>& casos, const std::function<void()>& preparar) {
        for (const CasoListado& c : casos) {
            for (bool invertir : {false, true}) {
                preparar();
                filtro(c.filtro);
                bInvertirSeleccion = invertir;
                EXPECT_TRUE(personalizado().GenerarSeleccionados()) << c.nombre;
                EXPECT_EQ(filas(), c.filas) << c.nombre << (invertir ? " invertido" : "");
                EXPECT_EQ(incluidos(), invertir ? c.invertido : c.directo) << c.nombre << (invertir ? " invertido" : "");
            }
        }
    }
};

TEST_F(SeleccionListado, InVitroCriteriaKeepTheRowsOfTheChosenValuesWhateverTheInversion) {
    const QList<int> todos = {1, 2, 3, 4};
    comprobar(
        {
            {"donor, an empty cell stays", {{"ProdInVitro", "Donadora", 1, "A1"}}, {"a", "b", "d"}, todos, todos},
            {"donor and protocol",
             {{"ProdInVitro", "Donadora", 1, "A1"}, {"ProdInVitro", "Protocolo", 1, "P"}},
             {"a", "d"},
             todos,
             todos},
            {"a name with a quote", {{"ProdInVitro", "Tecnico", 1, "O'Neil"}}, {"a", "b"}, todos, todos},
            {"a column the listing lacks", {{"ProdInVitro", "Sesion OPU", 1, "7"}}, {}, todos, todos},
        },
        [&] {
            listado("donadora TEXT, protocolo TEXT, tecnico TEXT",
                    "('1', 'a', 'A1', 'P', 'O''Neil'), ('2', 'b', 'A1', 'Q', NULL), ('3', 'c', 'B', 'P', 'Ana'), "
                    "('4', 'd', NULL, 'P', 'Ana')");
        });
}

TEST_F(SeleccionListado, TreatmentCriteriaLookAtTheChosenHealthTableWithinThePeriod) {
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Ivermectina Selector')");
    db().exec("INSERT INTO ListaCuentasKardex (Descripcion) VALUES ('Farmacia Selector')");
    const int tratamiento =
        db().scalar("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ivermectina Selector'")
            .toInt();
    const int cuenta =
        db().scalar("SELECT IDListaCuentasKardex FROM ListaCuentasKardex WHERE Descripcion = 'Farmacia Selector'").toInt();
    // Curative: 1 on the period's last day, 2 the day after it; preventive: 4 on its first day.
    db().exec("INSERT INTO Curativa (IDAnimal, IDTratamiento, Fecha, IDListaCuentasKardex) VALUES "
              "(1, ?, '2024-03-15', ?), (2, ?, '2024-03-16', ?)",
              {tratamiento, cuenta, tratamiento, cuenta});
    db().exec("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, IDListaCuentasKardex) VALUES "
              "(4, ?, '2023-01-01', ?)",
              {tratamiento, cuenta});
    const QStringList todas = {"a", "b", "c", "d"};
    comprobar(
        {
            {"curative without a choice", {{"Kardex", "Elemento", 1, "Ivermectina Selector"}}, {"a", "d"}, {1},
             {2, 3, 4}},
            {"preventive",
             {{"Kardex", "TablaSalud", 2, "Preventiva"}, {"Kardex", "Elemento", 1, "Ivermectina Selector"}},
             {"a", "d"},
             {4},
             {1, 2, 3}},
            {"both stored: curative",
             {{"Kardex", "TablaSalud", 2, "Preventiva"},
              {"Kardex", "TablaSalud", 2, "Curativa"},
              {"Kardex", "Elemento", 1, "Ivermectina Selector"}},
             {"a", "d"},
             {1},
             {2, 3, 4}},
            {"supply account keeps every row", {{"Kardex", "CuentaKardex", 1, "Farmacia Selector"}}, todas, {1},
             {2, 3, 4}},
        },
        [&] {
            listado("DescripcionTratamiento TEXT",
                    "('1', 'a', 'Ivermectina Selector'), ('2', 'b', 'Otra'), ('3', 'c', 'Otra'), "
                    "('4', 'd', 'Ivermectina Selector')");
        });
}

TEST_F(SeleccionListado, ThePaddockCriterionTrimsOnlyThePaddockTransferListings) {
    db().exec("INSERT INTO Potreros (Nombre) VALUES ('Norte Selector')");
    const auto preparar = [&] {
        listado("Potrero TEXT", "('1', 'a', 'Norte Selector'), ('2', 'b', 'Sur'), ('3', 'c', NULL)");
    };
    const std::vector<Fila> norte = {{"Praderas", "Identificación Pradera", 1, "Norte Selector"}};
    // Nobody grazed it: the selection is empty, inverted it keeps everyone.
    iNumeroListado = 39;
    comprobar({{"listing 39", norte, {"a", "c"}, {}, {1, 2, 3}}}, preparar);
    iNumeroListado = 40;
    comprobar({{"listing 40", norte, {"a", "c"}, {}, {1, 2, 3}}}, preparar);
    iNumeroListado = 1;
    comprobar({{"another listing", norte, {"a", "b", "c"}, {}, {1, 2, 3}}}, preparar);
    iNumeroListado = 0;
}

}  // namespace

// The herd figures of the listings: the function of one animal and the set form that the
// table builder and the selector use give the same answer on the same farm, and the run's
// memory of herd-wide figures lasts exactly one run.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_figuras.h"
#include "support/farm_fixture.h"

namespace bl = corv::basListados;

namespace {

class FigurasListado : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        db().exec("DELETE FROM FechasListados");
    }
    void TearDown() override { corv::g_dbFinca.reset(); }

    void fechas(const QString& proyeccion) {
        db().exec("DELETE FROM FechasListados");
        db().exec("INSERT INTO FechasListados (Inicial, Final, Proyeccion) VALUES ('1990-01-01', ?, ?)",
                  {proyeccion, proyeccion});
    }
    void animal(int id, bool hembra, const QString& nace, const QString& destete = {}) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, EsPajilla) "
                  "VALUES (?, ?, ?, ?, -1, 0)",
                  {id, QString("A%1").arg(id), hembra ? -1 : 0, nace.isEmpty() ? QVariant() : QVariant(nace)});
        if (!destete.isEmpty()) db().exec("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (?, ?)", {id, destete});
    }
};

// ---- Breed composition ------------------------------------------------------------------

struct CasoRaza {
    const char* nombre;
    QVariantList fila;  // IDRaza1, Num1, Den1 ... IDRaza4, Num4, Den4; empty: no row
    const char* esperado;
};

TEST_F(FigurasListado, BreedTextOfOneAnimalAndOfTheHerdAgreeOnEveryCase) {
    db().exec("DELETE FROM Razas");
    db().exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Holstein', 'HO'), (2, 'Jersey', 'JE'), "
              "(3, 'Gyr', 'GY')");
    const QVariant n;
    const std::vector<CasoRaza> casos = {
        {"sin composición", {}, "-"},
        {"pura, el segundo hueco sin raza", {1, 1, 1, n, n, n, n, n, n, n, n, n}, "100HO"},
        {"mitad y dos cuartos", {1, 1, 2, 2, 1, 4, 3, 1, 4, n, n, n}, "50HO_25JE_25GY"},
        {"octavos a la par", {1, 1, 8, 2, 7, 8, n, n, n, n, n, n}, "12HO_88JE"},
        {"tres octavos", {1, 3, 8, 2, 5, 8, n, n, n, n, n, n}, "38HO_62JE"},
        {"hueco con parte y raza desconocida", {1, 1, 2, 99, 1, 2, n, n, n, n, n, n}, "50HO_"},
        {"primer hueco sin parte", {1, 0, 1, 2, 1, 1, n, n, n, n, n, n}, "100JE"},
        {"denominador cero: la parte tal cual", {1, 40, 0, 2, 60, 0, n, n, n, n, n, n}, "40HO_60JE"},
        {"primer hueco sin raza", {99, 1, 1, 1, 1, 1, n, n, n, n, n, n}, "-"},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const int id = 100 + int(i);
        animal(id, true, "2020-01-01");
        if (!casos[i].fila.isEmpty()) {
            corv::db::Params p;
            p.add(id);
            for (const auto& v : casos[i].fila) p.add(v);
            db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, "
                      "Den3, IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      p);
        }
    }
    const auto herd = bl::RazasAnimales(db());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const int id = 100 + int(i);
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(bl::RazaAnimal(id), QString::fromUtf8(casos[i].esperado));
        EXPECT_EQ(herd.value(id, QStringLiteral("-")), QString::fromUtf8(casos[i].esperado));
    }
}

// ---- Ages -------------------------------------------------------------------------------

TEST_F(FigurasListado, AgeInMonthsReadsAsYearsDotMonthsAndAgeClassesEndAt25) {
    const std::vector<std::pair<double, const char*>> edades = {
        {0, "0.00"}, {11.99, "0.11"}, {12, "1.00"}, {16, "1.04"}, {27, "2.03"}, {130, "10.10"}};
    for (const auto& [meses, texto] : edades) EXPECT_EQ(bl::CalculeEdad(meses), QString::fromUtf8(texto)) << meses;

    const std::vector<std::pair<const char*, int>> clases = {
        {"0.05", 0}, {"1.00", 1}, {"25.11", 25}, {"26.00", -1}, {"40.02", -1}, {"", 0}};
    for (const auto& [edad, clase] : clases) EXPECT_EQ(bl::ClaseEdad(QString::fromUtf8(edad)), clase) << edad;

    // An age class past the table is neither added nor valued, and raises nothing.
    bl::VaciarTablaEdades();
    bl::AgregarMargenEdad("26.01", "500");
    bl::AgregarMargenEdad("3.02", "200");
    bl::AgregarMargenEdad("3.07", "100");
    EXPECT_EQ(corv::iCuentaMargenEdad[3], 2);
    int total = 0;
    for (int c : corv::iCuentaMargenEdad) total += c;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(bl::ValorRelativo("26.01", "500").value_or("?"), "-");
    EXPECT_EQ(bl::ValorRelativo("3.00", "150").value_or("?"), "100.0");
    EXPECT_EQ(bl::ValorRelativo("4.00", "150").value_or("?"), "-");
    bl::VaciarTablaEdades();
}

// ---- Reproductive status -------------------------------------------------------------------

TEST_F(FigurasListado, EmptyPregnantOrServedAtThePastOrPresentDateAgreeInBothForms) {
    fechas("2024-03-15");
    struct Caso {
        int id;
        bool hembra;
        const char* esperado;
        const char* nombre;
    };
    const std::vector<Caso> casos = {
        {1, true, "V", "novilla preñada a la palpación y vacía en la siguiente"},
        {2, true, "P", "novilla preñada en su última palpación antes de la fecha"},
        {3, true, "S", "vaca servida tras su parto, con concepción posterior a la fecha"},
        {4, true, "P", "vaca con concepción entre su parto y la fecha"},
        {5, true, "V", "vaca parida sin servicio posterior"},
        {6, false, "&nbsp;", "macho"},
        {7, true, "S", "novilla servida sin palpación"},
    };
    for (const auto& c : casos) animal(c.id, c.hembra, "2020-01-01");
    auto palpa = [&](int id, const char* fecha, int dias, const QVariant& parto) {
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) VALUES (?, ?, ?, ?)",
                  {id, fecha, dias, parto});
    };
    palpa(1, "2023-11-01", 60, "2024-06-10");
    palpa(1, "2024-02-01", 0, QVariant());
    palpa(2, "2024-01-10", 50, "2024-09-01");
    palpa(2, "2024-04-01", 0, QVariant());  // after the date: does not count
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (3, 1, '2023-05-01'), (4, 1, '2023-05-01'), (5, 1, '2023-05-01')");
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (3, '2023-08-01', -1), "
              "(7, '2024-03-15', -1)");
    palpa(3, "2024-05-01", 30, "2025-01-05");  // conceived 2024-04-01: after the date
    palpa(4, "2023-10-01", 60, "2024-05-10");  // conceived 2023-08-02

    QList<qint32> ids;
    for (const auto& c : casos) ids << c.id;
    const bl::ConjuntoAnimales conjunto(db(), ids);
    const auto herd = corv::personalizado().VSPConjunto();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(corv::personalizado().VSP(c.id), QString::fromUtf8(c.esperado));
        EXPECT_EQ(herd.value(c.id), QString::fromUtf8(c.esperado));
    }
}

// ---- Category and the run's memory -------------------------------------------------------

TEST_F(FigurasListado, CategoryOfOneAnimalAndOfTheHerdAgree) {
    fechas("2024-03-15");
    animal(1, true, "2024-01-01");                 // suckling
    animal(2, true, "2023-10-01", "2024-01-15");  // weaned young
    animal(3, true, "2021-01-01");                 // heifer
    animal(4, true, "2019-01-01");                 // cow, calved
    animal(5, false, "2024-02-01");
    animal(6, false, "2019-01-01");
    animal(8, false, "2019-01-01");
    db().exec("UPDATE Animales SET Rep = -1 WHERE IDAnimal = 8");
    animal(7, true, QString());                    // no birth date
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (4, 1, '2022-01-01')");
    const auto herd = bl::Categorias(db(), bl::LeerFechas(db()));
    QSet<QString> distintas;
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        const QString una = bl::Categoria(id);
        EXPECT_EQ(herd.value(id, una), una);
        if (id != 7) {
            EXPECT_TRUE(herd.contains(id));
            distintas.insert(una);
        }
    }
    EXPECT_EQ(distintas.size(), 7) << QStringList(distintas.values()).join(", ").toStdString();
}

TEST_F(FigurasListado, TheRunsMemoryKeepsHerdFiguresForOneRunAndItsDatesOnly) {
    fechas("2024-03-15");
    animal(1, true, "2019-01-01");
    const auto antes = bl::LeerFechas(db());
    const QString novilla = bl::Categorias(db(), antes).value(1);
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2022-01-01')");
    const QString vaca = bl::Categorias(db(), antes).value(1);
    ASSERT_NE(novilla, vaca);  // without a run nothing is kept
    db().exec("DELETE FROM Partos");
    {
        const bl::MemoriaEjecucion run;
        EXPECT_EQ(bl::Categorias(db(), antes).value(1), novilla);
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2022-01-01')");
        EXPECT_EQ(bl::Categorias(db(), antes).value(1), novilla);  // the run's own answer
        {
            const bl::MemoriaEjecucion interior;  // a run inside the run shares its memory
            EXPECT_EQ(bl::Categorias(db(), antes).value(1), novilla);
        }
        EXPECT_EQ(bl::Categorias(db(), antes).value(1), novilla);
        fechas("2024-03-16");
        EXPECT_EQ(bl::Categorias(db(), bl::LeerFechas(db())).value(1), vaca);  // other dates: computed again
    }
    EXPECT_EQ(bl::Categorias(db(), antes).value(1), vaca);  // the run is over
}

// ---- Facts of the selection criteria at a past date ----------------------------------------

TEST_F(FigurasListado, CriteriaFactsAtAPastDateCountOnlyWhatCameBeforeItInBothForms) {
    fechas("2024-03-15");
    animal(1, true, "2023-03-15");  // left after the date: aged at the date
    animal(2, true, "2023-03-15");  // left before it: aged at her exit
    animal(3, true, "2019-01-01");  // calved before and after the date
    animal(4, true, "2022-01-01");  // heifer served twice, once with an embryo
    animal(9, false, "2018-01-01");
    db().exec("UPDATE Animales SET Fechadesalida = '2024-06-01' WHERE IDAnimal = 1");
    db().exec("UPDATE Animales SET Fechadesalida = '2023-09-15' WHERE IDAnimal = 2");
    db().exec("UPDATE Animales SET Nombre = 'T9' WHERE IDAnimal = 9");
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (3, 1, '2023-05-01'), (3, 2, '2024-06-01')");
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, EsTransferencia) VALUES "
              "(4, '2023-11-01', -1, 9, -1), (4, '2024-01-20', -1, 9, 0), (4, '2024-04-01', -1, 0, 0)");
    db().exec("DELETE FROM Incluidos");
    db().exec("INSERT INTO Incluidos (IDAnimal) VALUES (1), (2), (3), (4)");
    auto& cp = corv::personalizado();

    const auto edades = cp.ValoresCriterio("Poblacion", "EdadMeses", "");
    const std::vector<std::pair<int, double>> meses = {{1, 366 / 30.416}, {2, 184 / 30.416}};
    for (const auto& [id, esperado] : meses) {
        EXPECT_NEAR(cp.EdadMeses(id), esperado, 1e-9) << id;
        EXPECT_NEAR(edades.value(id).toDouble(), esperado, 1e-9) << id;
    }

    const QDate p(2024, 3, 15);
    EXPECT_EQ(cp.DiasAbiertos(3, p), 319);  // from the calving before the date, not the later one
    EXPECT_EQ(cp.ValoresCriterio("Reproduccion", "DiasAbiertos", "").value(3).toInt(), 319);

    EXPECT_EQ(cp.ObtenerToroUltimoServicio(4), "T9");
    EXPECT_EQ(cp.ValoresCriterio("Reproduccion", "Toro Servicio", "").value(4).toString(), "T9");
    EXPECT_EQ(cp.PrenezPorTransferencia(4), "Si");
    EXPECT_EQ(cp.ValoresCriterio("Reproduccion", "ServidaEmbrion", "").value(4).toString(), "Si");
}

// ---- Weight gains ----------------------------------------------------------------------------

TEST_F(FigurasListado, WeightGainsOfOneAnimalAndOfTheHerdAgreeOnEveryCase) {
    auto parametro = [&](const char* nombre, const char* valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
    };
    parametro("DiasPrimerPeso", "60");
    parametro("PDefectoMachos", "30");
    parametro("PDefectoHembras", "25");
    auto pesa = [&](int id, const char* fecha, double peso) {
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {id, fecha, peso});
    };
    struct Caso {
        int id;
        const char* diaria;
        const char* acumulada;
        const char* nombre;
    };
    const std::vector<Caso> casos = {
        {1, "-", "0.900", "macho pesado una vez a los 100 días: desde el peso por defecto"},
        {2, "0.500", "0.500", "primer pesaje antes de DiasPrimerPeso: desde él"},
        {3, "-", "-", "sin pesajes"},
        {4, "1.000", "0.750", "hembra, primer pesaje tardío: desde el peso por defecto"},
    };
    animal(1, false, "2024-01-01");
    pesa(1, "2024-04-10", 120);  // 100 days
    animal(2, false, "2024-01-01");
    pesa(2, "2024-01-31", 50);
    pesa(2, "2024-03-01", 65);  // 30 days later
    animal(3, true, "2024-01-01");
    animal(4, true, "2024-01-01");
    pesa(4, "2024-04-10", 90);
    pesa(4, "2024-05-20", 130);  // 40 days later; 140 days from birth

    QList<qint32> ids;
    for (const auto& c : casos) ids << c.id;
    const bl::ConjuntoAnimales conjunto(db(), ids);
    const auto diarias = bl::GananciasDiariasPeso(db());
    const auto acumuladas = bl::GananciasPesoAcumuladas(db());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(bl::GananciaDiariaPeso(c.id), QString::fromUtf8(c.diaria));
        EXPECT_EQ(diarias.value(c.id, "-"), QString::fromUtf8(c.diaria));
        EXPECT_EQ(bl::GananciaPesoAcumulada(c.id), QString::fromUtf8(c.acumulada));
        EXPECT_EQ(acumuladas.value(c.id, "-"), QString::fromUtf8(c.acumulada));
    }
}

}  // namespace

// The per-animal day counters on a real farm file: each worked example of the engine, once
// through the per-animal functions (queries for the one animal) and once through the set
// form that reads the population's events once per run; both must give the same answer.
#include "informes_soporte.h"
#include "reports/engine/basInformes_contadores.h"
#include "reports/engine/basInformes_poblacion.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

enum class Contador { Vaca, VacaVacia, Novilla, NovillaVacia, Calores };

class ContadoresTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        for (qint32 id = 60; id <= 70; ++id)
            animal(id, QStringLiteral("V%1").arg(id), true, "2019-01-01", D("2020-01-01"));
        parto(60, 1, "2024-03-10");
        parto(61, 1, "2024-03-31");
        parto(62, 1, "2023-05-01");
        parto(63, 1, "2024-01-10");
        palpacion(63, "2024-05-10", 60);  // conceived 2024-03-11
        parto(64, 1, "2024-01-10");
        palpacion(64, "2024-04-20", 60);  // conceived 2024-02-20
        parto(65, 1, "2023-06-01");
        parto(65, 2, "2024-03-10");
        parto(66, 1, "2023-06-01");
        palpacion(66, "2024-03-25", 20);  // twenty days are no pregnancy
        parto(67, 0, QVariant());
        parto(67, 1, "2024-03-10");
        palpacion(69, "2024-04-30", 50);   // conceived 2024-03-11
        palpacion(69, "2024-05-20", 60);   // and again 2024-03-21: the earliest counts
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha) VALUES (70, '2024-03-31 23:30:00'), "
                  "(70, '2024-03-01'), (70, '2024-04-01 00:10:00'), (70, '2024-02-29 23:59:00')");
        bi::GenerarSeleccionadosInformes();
    }
    void palpacion(qint32 id, const char* fecha, int dias) {
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)", {id, fecha, dias});
    }
};

TEST_F(ContadoresTest, PerAnimalAndSetFormsGiveTheWorkedExamples) {
    const QDate m1 = D("2024-03-01"), m31 = D("2024-03-31");
    const struct {
        Contador c;
        qint32 id;
        QDate entrada, salida, apta;
        qint32 esperado;
        const char* caso;
    } casos[] = {
        {Contador::Vaca, 60, D("2020-01-01"), {}, {}, 22, "first calving on the 10th"},
        {Contador::Vaca, 61, D("2020-01-01"), {}, {}, 0, "a calving on the last day does not count"},
        {Contador::Vaca, 62, D("2020-01-01"), D("2024-03-15"), {}, 15, "left on the 15th"},
        {Contador::Vaca, 62, D("2024-03-20"), {}, {}, 12, "entered on the 20th"},
        {Contador::Vaca, 62, D("2024-03-31"), {}, {}, 0, "entered on the last day"},
        {Contador::Vaca, 68, D("2020-01-01"), {}, {}, 0, "never calved"},
        {Contador::Vaca, 67, D("2020-01-01"), {}, {}, 22, "the 10th counts as a cow's day too"},
        {Contador::VacaVacia, 63, {}, {}, {}, 11, "open until the conception of the 11th"},
        {Contador::VacaVacia, 64, {}, {}, {}, 0, "pregnant since February"},
        {Contador::VacaVacia, 65, {}, {}, {}, 22, "calved again on the 10th"},
        {Contador::VacaVacia, 66, {}, {}, {}, 31, "twenty days of gestation are no pregnancy"},
        {Contador::VacaVacia, 66, D("2024-03-05"), D("2024-03-20"), {}, 16, "present from the 5th to the 20th"},
        {Contador::VacaVacia, 66, {}, D("2024-02-28"), {}, 0, "left before the window"},
        {Contador::VacaVacia, 68, {}, {}, {}, 0, "never calved: not a cow"},
        {Contador::Novilla, 67, D("2020-01-01"), {}, D("2023-01-01"), 10, "a heifer up to her calving, included"},
        {Contador::Novilla, 68, D("2020-01-01"), {}, D("2024-03-31"), 0, "of breeding age on the last day"},
        {Contador::Novilla, 68, D("2020-01-01"), {}, D("2024-03-30"), 2, "the last two days"},
        {Contador::Novilla, 68, D("2024-03-31"), {}, D("2023-01-01"), 0, "entered on the last day"},
        {Contador::Novilla, 60, D("2024-03-15"), {}, D("2023-01-01"), 0, "entered as a cow"},
        {Contador::Novilla, 68, D("2020-01-01"), D("2024-03-01"), D("2023-01-01"), 0, "one day counts 0"},
        {Contador::Novilla, 68, D("2020-01-01"), {}, {}, 0, "no birth date, no breeding age"},
        {Contador::NovillaVacia, 68, {}, {}, D("2024-03-20"), 12, "open from her breeding age"},
        {Contador::NovillaVacia, 69, {}, {}, D("2023-01-01"), 11, "the earliest conception ends it"},
        {Contador::NovillaVacia, 67, {}, {}, D("2023-01-01"), 0, "a cow by the end of the window"},
        {Contador::NovillaVacia, 68, {}, {}, D("2024-04-01"), 0, "not of breeding age in the window"},
        {Contador::Calores, 70, {}, {}, {}, 2, "the whole last day counts"},
    };
    bi::EventosEnFinca finca;
    const bi::ContadoresDias conjunto = bi::ContadoresDias::DePoblacion();
    for (const auto& c : casos) {
        qint32 uno = -1, todos = -2;
        switch (c.c) {
        case Contador::Vaca:
            uno = bi::NumeroDiasVaca(c.id, m1, m31, c.entrada, c.salida);
            todos = conjunto.NumeroDiasVaca(c.id, m1, m31, c.entrada, c.salida);
            break;
        case Contador::VacaVacia:
            uno = bi::NumeroDiasVacaVacia(c.id, m1, m31, c.entrada, c.salida);
            todos = conjunto.NumeroDiasVacaVacia(c.id, m1, m31, c.entrada, c.salida);
            break;
        case Contador::Novilla:
            uno = bi::NumeroDiasNovilla(c.id, m1, m31, c.entrada, c.salida, c.apta);
            todos = conjunto.NumeroDiasNovilla(c.id, m1, m31, c.entrada, c.salida, c.apta);
            break;
        case Contador::NovillaVacia:
            uno = bi::NumeroDiasNovillaVacia(c.id, m1, m31, c.entrada, c.salida, c.apta);
            todos = conjunto.NumeroDiasNovillaVacia(c.id, m1, m31, c.entrada, c.salida, c.apta);
            break;
        case Contador::Calores:
            uno = bi::NumeroCaloresPeriodoAnimal(c.id, m1, m31);
            todos = conjunto.NumeroCaloresPeriodoAnimal(c.id, m1, m31);
            break;
        }
        EXPECT_EQ(uno, c.esperado) << c.caso;
        EXPECT_EQ(todos, c.esperado) << c.caso << " (set form)";
    }
}

TEST_F(ContadoresTest, TheWindowsOfPresenceCategoryAndBull) {
    const struct {
        QDate entrada, salida, inicio, fin;
        qint32 esperado;
        const char* caso;
    } categorias[] = {
        {D("2024-01-01"), D("2025-05-01"), D("2024-02-15"), D("2024-06-30"), 30, "end minus start"},
        {D("2024-01-01"), D("2024-03-10"), D("2024-03-12"), D("2024-06-30"), 0, "sold before reaching the category"},
        {D("2024-03-20"), {}, D("2024-01-01"), D("2024-12-31"), 11, "entered on the 20th"},
    };
    for (const auto& c : categorias)
        EXPECT_EQ(bi::NumeroDiasAnimalCategoria(c.entrada, c.salida, c.inicio, c.fin, D("2024-03-01"), D("2024-03-31")),
                  c.esperado)
            << c.caso;
    EXPECT_EQ(bi::NumeroDiasToro(D("2024-03-01"), D("2024-03-31"), D("2024-03-20"), {}), 12);
    EXPECT_EQ(bi::NumeroDiasToro(D("2024-03-01"), D("2024-03-31"), D("2024-04-02"), {}), 0);
    EXPECT_EQ(bi::NumeroDiasToro(D("2024-03-01"), D("2024-03-31"), D("2020-01-01"), D("2024-02-29")), 0);
    EXPECT_EQ(bi::NumeroDiasToro(D("2024-03-01"), D("2024-03-31"), D("2020-01-01"), D("2024-03-05")), 5);
}

TEST_F(ContadoresTest, TheAgeLimitsComeFromTheCategoriesThatExist) {
    auto& p = g_parametrosInforme;
    p.g_iEdadMaxMachoCrecimiento1 = 99;
    db().exec("UPDATE Categorias SET Maxima = 7 WHERE IDCategoria = 1");
    db().exec("DELETE FROM Categorias WHERE IDCategoria = 4");
    bi::NumeroDiasVacaEnOrdeno();
    EXPECT_EQ(p.g_iEdadMaxHembraLactante, 7);
    EXPECT_EQ(p.g_iEdadMaxMachoLactante, 8);
    EXPECT_EQ(p.g_iEdadMaxHembraCrecimiento2, 30);
    EXPECT_EQ(p.g_iEdadMaxMachoCrecimiento1, 99);  // no row: unchanged
}

}  // namespace
}  // namespace corv::test

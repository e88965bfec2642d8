// The animal queries against real farm files: age, value and category at a date, entry
// and current values, last weighing, current paddock, exit after a date, last calving,
// heat or service, palpation, open days and milk recording.
#include <gtest/gtest.h>

#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_consultas_soporte.h"

using namespace corv;
using corv::test::AnimalDTest;
using corv::test::ScopedPrompter;

namespace {

const QString kCajaError = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

// ---- Age ----------------------------------------------------------------------------------

TEST_F(AnimalDTest, AgeInWholeMonthsOf30416Days) {
    const QDate nace(2020, 1, 1);
    animal(1, "A1", true, nace);
    CAnimal a = objeto(1, true);
    struct Caso {
        int dias;
        qint16 meses;
    };
    for (const Caso c : {Caso{30, 0}, Caso{31, 1}, Caso{365, 12}, Caso{730, 24}, Caso{-1, -1}, Caso{0, 0}})
        EXPECT_EQ(a.EdadAnimal(nace.addDays(c.dias)), c.meses) << c.dias;
    EXPECT_EQ(a.m_iPaso, 4);
}

TEST_F(AnimalDTest, AgeStopsAtAnExitBeforeTheDate) {
    const QDate nace(2021, 5, 10);
    animal(1, "Salió", false, nace, nace.addDays(10));
    CAnimal a = objeto(1, false);
    EXPECT_EQ(a.EdadAnimal(nace.addDays(400)), 0);  // age at the exit
    EXPECT_EQ(a.EdadAnimal(nace.addDays(10)), 0);   // asked on the exit day: age at that day
    EXPECT_EQ(a.m_iPaso, 3);

    // An exit on or after the date asked: the age at that date, even far before the exit.
    animal(2, "Salió tarde", false, nace, nace.addDays(1000));
    CAnimal b = objeto(2, false);
    EXPECT_EQ(b.EdadAnimal(nace.addDays(365)), 12);
    EXPECT_EQ(b.EdadAnimal(nace.addDays(-31)), -2);

    // An exit recorded before the birth, asked after it: 1.
    animal(3, "Al revés", false, nace, nace.addDays(-40));
    CAnimal c = objeto(3, false);
    EXPECT_EQ(c.EdadAnimal(nace.addDays(100)), 1);
}

TEST_F(AnimalDTest, AgeOfAMissingAnimalIsZeroAndAMissingBirthIsReported) {
    CAnimal nadie = objeto(77, false);
    EXPECT_EQ(nadie.EdadAnimal(QDate(2024, 1, 1)), 0);
    EXPECT_EQ(nadie.m_iPaso, 2);

    animal(1, "Sin nacimiento", true, QDate());
    CAnimal a = objeto(1, true);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    EXPECT_EQ(a.EdadAnimal(QDate(2024, 1, 1)), 0);
}

// ---- Value at a date --------------------------------------------------------------------

class ValorTest : public AnimalDTest {
protected:
    void precio(bool hembra, const QDate& fecha, double edad, double valor) {
        db().exec(QStringLiteral("INSERT INTO ParamValor (Sexo, Fecha, Edad, Valor) VALUES (?, ?, ?, ?)"),
                  {hembra, fecha, edad, valor});
    }
    const QDate fecha{2024, 6, 15};
};

TEST_F(ValorTest, MonthlyValuationThenEntryValueThenPriceList) {
    animal(1, "V1", true, fecha.addDays(-400));
    set(1, "ValorIngreso", 900.0);
    db().exec("INSERT INTO AnimalValorizacion (IDAnimal, Anio, Mes, Valor) VALUES (1, 2024, 6, 1234.5)");
    db().exec("INSERT INTO AnimalValorizacion (IDAnimal, Anio, Mes, Valor) VALUES (1, 2024, 5, 1.0)");
    precio(true, fecha.addDays(-10), 0, 50);

    CAnimal a = objeto(1, true);
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 1234.5);                 // the month's valuation
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(QDate(2024, 7, 1)), 900.0);      // no valuation: entry value
    set(1, "ValorIngreso", 0.0);
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(QDate(2024, 7, 1)), 50.0);       // entry value 0: price list

    // By number and sex: the object keeps both.
    CAnimal b;
    EXPECT_DOUBLE_EQ(b.BuscarValorAnimalPorIdAnimal(1, true, fecha), 1234.5);
    EXPECT_EQ(b.IDAnimal(), 1);
    EXPECT_TRUE(b.Sexo());
}

TEST_F(ValorTest, PriceListAtTheLargestAgeNotAboveTheAnimals) {
    for (double edad : {0.0, 6.0, 12.0, 24.0}) precio(true, fecha.addDays(-30), edad, 1000 + edad);
    precio(false, fecha.addDays(-30), 0, 1);  // a male row never values a female
    struct Caso {
        int meses;
        double valor;
    };
    qint32 id = 1;
    for (const Caso c : {Caso{18, 1012}, Caso{5, 1000}, Caso{30, 1024}, Caso{-3, 1000}}) {
        // Born so that the age at the date is exactly c.meses.
        animal(id, QString("P%1").arg(id), true, fecha.addDays(-qint64(std::ceil(c.meses * 30.416))));
        CAnimal a = objeto(id, true);
        EXPECT_EQ(a.EdadAnimal(fecha), c.meses);
        EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), c.valor) << c.meses;
        ++id;
    }
    // A number without a row: the price list at age 0.
    EXPECT_DOUBLE_EQ(objeto(999, true).BuscarValorAnimal(fecha), 1000);
    EXPECT_DOUBLE_EQ(objeto(999, false).BuscarValorAnimal(fecha), 1);
}

TEST_F(ValorTest, NoAgeAtOrBelowTheAnimalsGivesZero) {
    precio(false, fecha.addDays(-30), 6, 60);
    precio(false, fecha.addDays(-30), 12, 120);
    animal(1, "M3", false, fecha.addDays(-92));
    EXPECT_DOUBLE_EQ(objeto(1, false).BuscarValorAnimal(fecha), 0);
}

TEST_F(ValorTest, PriceListWindowIsTheYearBeforeTheDateAndNothingAfterIt) {
    animal(1, "M", false, fecha.addDays(-200));
    CAnimal a = objeto(1, false);

    precio(false, fecha.addYears(-1), 0, 10);  // exactly one year before: ignored
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 0);

    precio(false, fecha.addDays(5), 0, 99);  // dated after the date: not yet in force
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 0);

    precio(false, fecha.addYears(-1).addDays(1), 0, 20);  // a day later: used
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 20);

    // Of two lists in force, the latest one gives the price.
    precio(false, fecha.addDays(-10), 0, 30);
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 30);
    precio(false, fecha, 0, 40);  // one dated on the day itself is in force
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 40);
}

TEST_F(ValorTest, EntryAndCurrentValuesAsText) {
    animal(1, "E", true, fecha);
    set(1, "ValorIngreso", 1500.5);
    set(1, "ValorActual", 2000.0);
    CAnimal a;
    EXPECT_EQ(a.ObtenerValorEntrada(1), "1500.5");
    EXPECT_EQ(a.ObtenerValorActual(1), "2000");
    EXPECT_EQ(a.ObtenerValorEntrada(2), "0");
    EXPECT_EQ(a.ObtenerValorActual(2), "0");
    // No value recorded: 0, without a box from the error controller.
    animal(3, "Nacida", true, fecha);
    EXPECT_EQ(a.ObtenerValorEntrada(3), "0");
    EXPECT_EQ(a.ObtenerValorActual(3), "0");
}

TEST_F(ValorTest, AClosedFarmFileIsLeftForTheOpenFarmWithoutAMessage) {
    animal(1, "E", true, fecha);
    set(1, "ValorIngreso", 700.0);
    corv::test::FarmFile otra;
    CAnimal a = objeto(1, true);
    a.setBaseDeDatos(otra.db());
    otra.db()->close();
    // No prompt is expected: the object binds itself to the open farm and reads again.
    EXPECT_EQ(a.ObtenerValorEntrada(1), "700");
    EXPECT_EQ(a.BaseDeDatos(), farm.db());

    a.setBaseDeDatos(otra.db());
    EXPECT_DOUBLE_EQ(a.BuscarValorAnimal(fecha), 700.0);
    EXPECT_EQ(a.IDAnimal(), 1);  // the same animal after rebinding
}

TEST_F(ValorTest, CategoryNameByTheOneRule) {
    animal(1, "Ternera", true, fecha.addDays(-60));
    animal(2, "Toro", false, fecha.addDays(-2000));
    set(2, "Rep", true);
    EXPECT_EQ(objeto(1, true).CategoriaAnimal(fecha), "Hembra Lactante");
    // A breeding bull is named as the id rule counts him.
    EXPECT_EQ(objeto(2, false).CategoriaAnimal(fecha), "Toro");
}

// ---- Last weighing, paddock, exit ---------------------------------------------------------

TEST_F(AnimalDTest, LastWeighingWithDailyGain) {
    animal(1, "W", true, hoy().addDays(-500));
    pesaje(1, hoy().addDays(-31), 300);
    pesaje(1, hoy().addDays(-1), 330);
    pesaje(1, QDateTime(hoy(), QTime(0, 0)), 999);  // today: not yet counted
    pesaje(1, hoy().addDays(-2), 0);                // a weight of 0 never counts
    EXPECT_EQ(objeto(1, true).BuscarUltimoPesaje(),
              (QStringList{"330.0", dma(hoy().addDays(-1)), "1.00"}));

    // Only one weighing before today: no gain.
    animal(2, "W2", true, hoy().addDays(-500));
    pesaje(2, hoy().addDays(-3), 350.256);
    pesaje(2, hoy(), 400);
    EXPECT_EQ(objeto(2, true).BuscarUltimoPesaje(), (QStringList{"350.26", dma(hoy().addDays(-3)), ""}));

    // A loss of 10 kg over 20 days.
    animal(3, "W3", true, hoy().addDays(-500));
    pesaje(3, hoy().addDays(-25), 350.25);
    pesaje(3, hoy().addDays(-5), 340.25);
    EXPECT_EQ(objeto(3, true).BuscarUltimoPesaje(), (QStringList{"340.25", dma(hoy().addDays(-5)), "-0.50"}));

    // None before today: three empty texts.
    EXPECT_EQ(objeto(4, true).BuscarUltimoPesaje(), (QStringList{"", "", ""}));
}

TEST_F(AnimalDTest, TwoLatestWeighingsOnOneDayGiveNoGainAndNoError) {
    animal(1, "W", true, hoy().addDays(-500));
    pesaje(1, hoy().addDays(-10), 300);
    pesaje(1, hoy().addDays(-10), 310);
    ScopedPrompter sp;  // any prompt fails
    const QStringList r = objeto(1, true).BuscarUltimoPesaje();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[1], dma(hoy().addDays(-10)));
    EXPECT_TRUE(r[2].isEmpty());
}

TEST_F(AnimalDTest, CurrentPaddockIsTheOpenStayBegunByToday) {
    db().exec("DELETE FROM Potreros");  // the test's own rows, not the template's
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (3, 'P3'), (4, 'P4'), (5, 'P5')");
    animal(1, "A", true, hoy().addDays(-500));
    auto estancia = [&](qint32 potrero, const QVariant& entrada, const QVariant& salida) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, 1, ?, ?)",
                  {potrero, entrada, salida});
    };
    estancia(4, hoy().addDays(-30), hoy().addDays(-20));  // closed
    estancia(5, hoy().addDays(1), QVariant());            // starts tomorrow
    EXPECT_EQ(objeto(1, true).BuscarLocalizacionActual(), (QStringList{"", "", ""}));
    estancia(3, hoy().addDays(-20), QVariant());
    EXPECT_EQ(objeto(1, true).BuscarLocalizacionActual(), (QStringList{"P3", dma(hoy().addDays(-20)), ""}));

    // A stay entered today after midnight is not yet the current one.
    animal(2, "B", true, hoy().addDays(-500));
    db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (3, 2, ?)",
              {QDateTime(hoy(), QTime(10, 0))});
    EXPECT_EQ(objeto(2, true).BuscarLocalizacionActual(), (QStringList{"", "", ""}));
}

TEST_F(AnimalDTest, ExitOnOrAfterADate) {
    const QDate salida(2023, 6, 10);
    animal(1, "S", false, QDate(2020, 1, 1), QDateTime(salida, QTime(15, 30)));
    animal(2, "Presente", false, QDate(2020, 1, 1));
    CAnimal a;
    EXPECT_EQ(a.ObtenerSalidaPosteriorOIgualAFecha(1, salida), salida);
    EXPECT_EQ(a.ObtenerSalidaPosteriorOIgualAFecha(1, salida.addDays(-100)), salida);
    EXPECT_TRUE(a.ObtenerSalidaPosteriorOIgualAFecha(1, salida.addDays(1)).isNull());
    EXPECT_TRUE(a.ObtenerSalidaPosteriorOIgualAFecha(2, salida).isNull());
    EXPECT_TRUE(a.ObtenerSalidaPosteriorOIgualAFecha(3, salida).isNull());

    // Bound to another farm file, the question goes to that file.
    corv::test::FarmFile otra;
    otra.db()->exec("INSERT INTO Animales (IDAnimal, Nombre, Fechadesalida) VALUES (2, 'X', '2023-07-01')");
    a.setBaseDeDatos(otra.db());
    EXPECT_EQ(a.ObtenerSalidaPosteriorOIgualAFecha(2, salida), QDate(2023, 7, 1));
}

// ---- Last calving, service, palpation, milk recording -------------------------------------

TEST_F(AnimalDTest, AnimalWithoutRowsGetsFullLengthEmptyLists) {
    animal(1, "Nada", true, hoy().addDays(-900));
    CAnimal a = objeto(1, true);
    EXPECT_EQ(a.BuscarUltimoParto(), (QStringList{"", "", ""}));
    EXPECT_EQ(a.BuscarUltimoCalorServicio(), (QStringList{"", "", ""}));
    EXPECT_EQ(a.BuscarUltimaPalpacion(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(a.BuscarUltimoControlLechero(), (QStringList{"", "", ""}));
}

TEST_F(AnimalDTest, LastCalvingHasNoDateLimitAndThePlaceholderComesLast) {
    animal(1, "Vaca", true, hoy().addDays(-2000));
    parto(1, 0, QVariant());
    EXPECT_EQ(objeto(1, true).BuscarUltimoParto(), (QStringList{"0", "", ""}));
    parto(1, 1, hoy().addDays(-400));
    parto(1, 2, hoy().addDays(30));  // a future calving still counts
    EXPECT_EQ(objeto(1, true).BuscarUltimoParto(), (QStringList{"2", dma(hoy().addDays(30)), ""}));
}

TEST_F(AnimalDTest, LastHeatOrServiceUpToTodaysMidnight) {
    animal(1, "Vaca", true, hoy().addDays(-2000));
    animal(50, "Toro Bravo", false, hoy().addDays(-3000));
    auto servicio = [&](const QVariant& fecha, const QVariant& toro) {
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, IDToro) VALUES (1, ?, ?)", {fecha, toro});
    };
    servicio(hoy().addDays(-20), 50);
    servicio(hoy().addDays(1), 50);                        // tomorrow: not yet
    servicio(QDateTime(hoy(), QTime(9, 0)), 50);            // today after midnight: not included
    EXPECT_EQ(objeto(1, true).BuscarUltimoCalorServicio(), (QStringList{"Toro Bravo", dma(hoy().addDays(-20)), ""}));
    servicio(hoy().addDays(-5), QVariant());  // a heat without a bull
    EXPECT_EQ(objeto(1, true).BuscarUltimoCalorServicio(),
              (QStringList{"Calor no servido", dma(hoy().addDays(-5)), ""}));
    servicio(hoy().addDays(-2), 12345);  // a bull number that names no animal
    EXPECT_EQ(objeto(1, true).BuscarUltimoCalorServicio()[0], "Calor no servido");
}

TEST_F(AnimalDTest, LastPalpation) {
    animal(1, "Vaca", true, hoy().addDays(-2000));
    palpacion(1, hoy().addDays(-40), 0);
    palpacion(1, hoy().addDays(2), 60);  // after today: not yet
    EXPECT_EQ(objeto(1, true).BuscarUltimaPalpacion(), (QStringList{"Vacía", dma(hoy().addDays(-40)), "0", ""}));
    palpacion(1, hoy(), 45);
    EXPECT_EQ(objeto(1, true).BuscarUltimaPalpacion(), (QStringList{"Preñada", dma(hoy()), "45", ""}));
}

TEST_F(AnimalDTest, PalpationWithoutGestationDaysIsReportedAndKeepsTheOtherElements) {
    animal(1, "Vaca", true, hoy().addDays(-2000));
    palpacion(1, hoy().addDays(-3), QVariant());
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    EXPECT_EQ(objeto(1, true).BuscarUltimaPalpacion(), (QStringList{"Vacía", dma(hoy().addDays(-3)), "", ""}));
}

TEST_F(AnimalDTest, DaysInMilkFromTheCalvingThatBeganTheLactation) {
    animal(1, "Lechera", true, hoy().addDays(-2000));
    auto control = [&](const QVariant& fecha, double litros) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (1, ?, ?)", {fecha, litros});
    };
    const QDate partoFecha = hoy().addDays(-100);
    parto(1, 1, partoFecha);
    control(partoFecha, 12.5);
    EXPECT_EQ(objeto(1, true).BuscarUltimoControlLechero(), (QStringList{"12.5", dma(partoFecha), "1"}));
    control(partoFecha.addDays(1), 14);
    EXPECT_EQ(objeto(1, true).BuscarUltimoControlLechero(), (QStringList{"14", dma(partoFecha.addDays(1)), "2"}));

    // A calving after the latest recording belongs to the next lactation: the recording
    // still counts from the calving before it.
    parto(1, 2, hoy().addDays(-10));
    control(hoy().addDays(-20), 9);
    EXPECT_EQ(objeto(1, true).BuscarUltimoControlLechero(), (QStringList{"9", dma(hoy().addDays(-20)), "81"}));
    control(hoy().addDays(-5), 20);
    EXPECT_EQ(objeto(1, true).BuscarUltimoControlLechero()[2], "6");
}

TEST_F(AnimalDTest, DaysInMilkEmptyWithoutADatedCalving) {
    animal(1, "Lechera", true, hoy().addDays(-2000));
    parto(1, 0, QVariant());
    db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (1, ?, 10)", {hoy().addDays(5)});
    EXPECT_EQ(objeto(1, true).BuscarUltimoControlLechero(), (QStringList{"10", dma(hoy().addDays(5)), ""}));
}

// ---- Open days -------------------------------------------------------------------------------

class DiasAbiertosTest : public AnimalDTest {
protected:
    // A female whose fit date (birth + 30 months of category 5, 912 days) is `apta`.
    void novilla(qint32 id, const QDate& apta) { animal(id, QString("N%1").arg(id), true, apta.addDays(-912)); }
};

TEST_F(DiasAbiertosTest, MaleHasNone) {
    animal(1, "Macho", false, hoy().addDays(-900));
    EXPECT_EQ(objeto(1, false).BuscarDiasAbiertos(), -1);
}

TEST_F(DiasAbiertosTest, HeiferCountsFromHerFitDate) {
    novilla(1, hoy().addDays(-30));
    EXPECT_EQ(objeto(1, true).BuscarDiasAbiertos(), 30);
    novilla(2, hoy().addDays(1));
    EXPECT_EQ(objeto(2, true).BuscarDiasAbiertos(), -1);
    animal(3, "Sin nacimiento", true, QDate());  // no fit-date row
    EXPECT_EQ(objeto(3, true).BuscarDiasAbiertos(), -1);

    // A conception ends the count: 40 days after the fit date, or before it (-1).
    const QDate apta = hoy().addDays(-100);
    novilla(4, apta);
    palpacion(4, hoy().addDays(-10), 50);  // conception at apta + 40
    EXPECT_EQ(objeto(4, true).BuscarDiasAbiertos(), 40);
    novilla(5, apta);
    palpacion(5, hoy().addDays(-10), 95);  // conception at apta - 5
    EXPECT_EQ(objeto(5, true).BuscarDiasAbiertos(), -1);

    // Her only calving is dated today: still a heifer.
    novilla(6, hoy().addDays(-30));
    parto(6, 1, hoy());
    EXPECT_EQ(objeto(6, true).BuscarDiasAbiertos(), 30);
}

TEST_F(DiasAbiertosTest, CowCountsFromHerLastCalving) {
    animal(1, "Vaca", true, hoy().addDays(-2000));
    parto(1, 1, hoy().addDays(-100));
    EXPECT_EQ(objeto(1, true).BuscarDiasAbiertos(), 100);
    palpacion(1, hoy().addDays(-5), 10);  // conception 85 days after the calving
    EXPECT_EQ(objeto(1, true).BuscarDiasAbiertos(), 85);

    // An abortion after the conception ends that pregnancy.
    db().exec("INSERT INTO Abortos (IDAnimal, Fecha) VALUES (1, ?)", {hoy().addDays(-2)});
    EXPECT_EQ(objeto(1, true).BuscarDiasAbiertos(), 100);
}

}  // namespace

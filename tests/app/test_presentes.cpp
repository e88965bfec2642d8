// The farm's view of the animals present at the listing dates, sb_Presentes, which the
// bull programming, the listings and the monthly valuation read.
#include <gtest/gtest.h>

#include <QDate>

#include "support/farm_fixture.h"

namespace {

class PresentesTest : public corv::test::FarmTest {
protected:
    // An animal with an entry row on `entrada` (none when null), leaving on `salida`.
    void animal(int id, const QDate& entrada, const QDate& salida = {}, bool pajilla = false,
                const QDate& ingreso = {}) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, EsPajilla, Fechadesalida, FechaIngresoGranja) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {id, QStringLiteral("A%1").arg(id), pajilla, salida.isValid() ? QVariant(salida) : QVariant(),
                   ingreso.isValid() ? QVariant(ingreso) : QVariant()});
        if (entrada.isValid())
            db().exec("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?, ?, 1)", {entrada, id});
    }
    QList<int> presentes() {
        QList<int> ids;
        auto q = db().query("SELECT IDAnimal FROM sb_Presentes ORDER BY IDAnimal");
        while (q.next()) ids << q.value("IDAnimal").toInt();
        return ids;
    }
};

TEST_F(PresentesTest, AnAnimalIsPresentWhenItEnteredOnOrBeforeTheFinalDateAndHadNotLeft) {
    const QDate d(2023, 6, 30);
    db().exec("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?", {QDate(2022, 6, 30), d, d});
    struct Caso {
        int id;
        QDate entrada, salida;
        bool pajilla;
        QDate ingreso;
        bool presente;
    };
    const Caso casos[] = {
        {1, d.addDays(-100), {}, false, {}, true},              // still on the farm
        {2, d, {}, false, {}, true},                            // entered on the date
        {3, d.addDays(1), {}, false, {}, false},                // entered after it
        {4, d.addDays(-100), d, false, {}, true},               // left on the date: not before
        {5, d.addDays(-100), d.addDays(-1), false, {}, false},  // left the day before
        {6, d.addDays(-100), d.addDays(10), false, {}, true},   // left later
        {7, d.addDays(-100), {}, true, {}, false},              // a semen straw
        {8, {}, {}, false, d.addDays(-5), true},                // no entry row: the farm entry date
        {9, {}, {}, false, d.addDays(5), false},
        {10, {}, {}, false, {}, true},                          // nothing known: counts as entered
    };
    QList<int> esperados;
    for (const Caso& c : casos) {
        animal(c.id, c.entrada, c.salida, c.pajilla, c.ingreso);
        if (c.presente) esperados << c.id;
    }
    EXPECT_EQ(presentes(), esperados);

    // A re-entry counts by the latest entry, which the view also gives.
    db().exec("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?, 1, 1)", {d.addDays(-7)});
    EXPECT_EQ(db().scalar("SELECT maxentrada FROM sb_Presentes WHERE IDAnimal = 1").toDate(), d.addDays(-7));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM sb_Presentes WHERE IDAnimal = 1").toInt(), 1);
}

TEST_F(PresentesTest, WithoutListingDatesThePresenceIsTodays) {
    const QDate hoy = QDate::currentDate();
    animal(1, hoy.addYears(-1));
    animal(2, hoy.addYears(-1), hoy.addDays(-1));
    animal(3, hoy.addDays(3));
    EXPECT_EQ(presentes(), QList<int>{1});
    // Even when the work table lost its row.
    db().exec("DELETE FROM FechasListados");
    EXPECT_EQ(presentes(), QList<int>{1});
}

}  // namespace

// Deleting a female's last calving from the card: its calves with their histories, her
// events from the calving day on and the calving row, each with its deletion-log rows, all
// or nothing; the card's checks inside the handler.
#include <QPushButton>
#include <QTabBar>

#include "entry/EdicionParto.h"
#include "entry/ficha_soporte.h"

using namespace corv;

namespace {

class BorrarPartoTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    void SetUp() override {
        FichaTest::SetUp();
        animal(kVaca, "Vaca", true, QDate(2016, 1, 10));
        animal(5001, "Ternero", false, QDate(2021, 3, 1));
        animal(5002, "Ternera", true, QDate(2021, 3, 1));
        parto(0, {}, 0);
        parto(1, QDate(2019, 3, 1), 0);
        parto(2, QDate(2021, 3, 1), 5001);
        parto(2, QDate(2021, 3, 1), 5002);  // the twin in a second row
        for (const char* f : {"2021-02-28", "2021-03-01", "2021-05-01"}) {
            db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha) VALUES (1000, ?)", {QString(f)});
            db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha) VALUES (1000, ?)", {QString(f)});
            db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (1000, ?, 10)", {QString(f)});
            db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1000, ?)", {QString(f)});
        }
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (5002, '2021-04-01', 60)");
    }
    void parto(int n, const QDate& f, qint32 cria) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, IDCria2) VALUES (?, ?, ?, ?, 0)",
                  {kVaca, n, f.isValid() ? QVariant(iso(f)) : QVariant(), cria});
    }
    qint64 eventos() {
        return cuenta("SELECT (SELECT COUNT(*) FROM CaloresServicios) + (SELECT COUNT(*) FROM Palpaciones) + "
                      "(SELECT COUNT(*) FROM ControlLechero) + (SELECT COUNT(*) FROM Secado)");
    }
};

TEST_F(BorrarPartoTest, TheLastCalvingGoesWithBothCalvesItsEventsAndTheirLogRows) {
    const QStringList guids = [&] {
        QStringList g;
        auto q = db().query("SELECT GuidParto FROM Partos WHERE IDParto = 2");
        while (q.next()) g << q.value(0).toString();
        return g;
    }();
    auto* f = abrirFicha(kVaca);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto02"));
    ASSERT_TRUE(f->cmdBorrar->isEnabled());
    const int pestanas = f->tabHistoria->count();

    // "No" changes nothing.
    prompter->expectMsgBox(ui::vbNo, "Al borrar este parto se borra toda la información asociada. Desea continuar ?.");
    f->cmdBorrar_Click();
    EXPECT_EQ(eventos(), 12);

    prompter->expectMsgBox(ui::vbYes, "Al borrar este parto se borra toda la información asociada. Desea continuar ?.");
    f->cmdBorrar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (5001, 5002)"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 5002"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 1000 AND IDParto = 2"), 0);
    // The day before the calving stays; the calving day and later go.
    EXPECT_EQ(eventos(), 4);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios WHERE Fecha = '2021-02-28'"), 1);
    for (const char* t : {"CaloresServicios", "Palpaciones", "ControlLechero", "Secado"})
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ?", {QString(t)}), 2) << t;
    for (const QString& g : guids)
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Partos' AND GuidRegistro = ?", {g}), 1);
    EXPECT_GE(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Pesajes'"), 1);

    // The tab before is shown, the selector lists the herd without the calves, she stays.
    EXPECT_EQ(f->tabHistoria->count(), pestanas - 1);
    EXPECT_EQ(f->ClaveSeleccionada(), "Parto01");
    EXPECT_EQ(f->IDAnimalSeleccionado(), kVaca);
    auto* selector = f->findChild<QComboBox*>("cboIdentifica");
    EXPECT_EQ(selector->findData(5001), -1);
}

TEST_F(BorrarPartoTest, TheHandlerChecksTheRuleItselfAndAFailedCalfLeavesEverything) {
    auto* f = abrirFicha(kVaca);
    f->show();
    // A calving followed by a dated one: nothing happens, whatever the button said.
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    f->cmdBorrar->setEnabled(true);
    f->cmdBorrar_Click();  // no question asked
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDParto = 1"), 1);

    // The twin registered with the association: refused.
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1 WHERE IDAnimal = 5002");
    f->SeleccionarTab(f->IndiceTab("Parto02"));
    EXPECT_FALSE(f->cmdBorrar->isEnabled());
    f->cmdBorrar->setEnabled(true);
    f->cmdBorrar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 5001"), 1);

    // A technician that only looks at the card deletes nothing.
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = 0 WHERE IDAnimal = 5002");
    g_iRol = 10;
    f->cmdBorrar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDParto = 2"), 2);
    g_iRol = 0;

    // All or nothing: a calf whose deletion fails and is left keeps the whole calving.
    db().exec("CREATE TRIGGER no_borrar BEFORE DELETE ON Animales WHEN old.IDAnimal = 5002 "
              "BEGIN SELECT RAISE(ABORT, 'no'); END");
    prompter->expectMsgBox(ui::vbAbort);
    EXPECT_FALSE(partos::BorrarParto(g_dbFinca, kVaca, 2));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (5001, 5002)"), 2);
    EXPECT_EQ(eventos(), 12);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla <> ''"), 0);
}

TEST_F(BorrarPartoTest, AnUndatedCalvingTakesOnlyItsCalvesAndItsRow) {
    parto(3, {}, 0);
    EXPECT_TRUE(partos::BorrarParto(g_dbFinca, kVaca, 3));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDParto = 3"), 0);
    EXPECT_EQ(eventos(), 12);
}

}  // namespace

// The card's tab grids: what each accepts, refuses, stamps and logs.
#include <QLabel>
#include <QPushButton>

#include "entry/ficha_soporte.h"
#include "comun/Graficos.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"

using namespace corv;

namespace {

class FichaRejillasTest : public corv::test::FichaTest {
protected:
    void SetUp() override {
        FichaTest::SetUp();
        animal(10, "Vaca", true, QDate(2019, 1, 1));
        animal(20, "Toro", false, QDate(2018, 1, 1));
    }
    frmAnimal* enPestana(qint32 id, const QString& clave) {
        frmAnimal* f = abrirFicha(id);
        f->SeleccionarTab(clave);
        EXPECT_EQ(f->ClaveSeleccionada(), clave);
        return f;
    }
    qint64 registrados(const QString& tabla) {
        return cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ?", {tabla});
    }
};

// A treatment's deletion takes its supply issue and both log rows with it, or nothing.
TEST_F(FichaRejillasTest, DeletingATreatmentUndoesItsSupplyIssueInTheSameTransaction) {
    db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (900, 'Ivermectina')");
    db().exec("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (900, 'Ivermectina')");
    db().exec("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (900, 'Sanidad')");
    db().exec("INSERT INTO PreventivaAplicada (IDAnimal, Fecha, IDPreventiva, Valor, IDListaCuentasKardex) VALUES "
              "(10, '2024-01-05', 900, 2, 900), (10, '2024-01-06', 900, 3, 900)");
    db().exec("INSERT INTO SalidasKardex (IDElemento, Fecha, Cantidad, IDMotivoSalidaKardex, IDListaCuentasKardex) VALUES "
              "(900, '2024-01-05', 2, 3, 900), (900, '2024-01-05', 2, 3, 900)");
    frmAnimal* f = enPestana(10, "Preventiva");
    auto& g = f->grdDatos;
    EXPECT_FALSE(g.allowAddNew());
    EXPECT_FALSE(g.allowUpdate());
    ASSERT_EQ(g.rowCount(), 2);
    ASSERT_TRUE(g.setCurrentCell(0, 0));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PreventivaAplicada"), 1);
    // Only the newest of the two matching issues.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasKardex"), 1);
    EXPECT_EQ(registrados("PreventivaAplicada"), 1);
    EXPECT_EQ(registrados("SalidasKardex"), 1);

    // A row without its GUID cannot be logged: nothing of it goes.
    db().exec("UPDATE PreventivaAplicada SET GuidPreventivaAplicada = NULL");
    f->SeleccionarTab("Preventiva");
    ASSERT_TRUE(g.setCurrentCell(0, 0));
    prompter->expectMsgBox(ui::vbOK, "No se pudo eliminar el registro.");
    g.deleteRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PreventivaAplicada"), 1);
    EXPECT_EQ(registrados("PreventivaAplicada"), 1);
}

TEST_F(FichaRejillasTest, TheCurativeGridOffersNoNewRow) {
    frmAnimal* f = enPestana(10, "Curativa");
    EXPECT_FALSE(f->grdDatos.allowAddNew());
    EXPECT_EQ(f->grdDatos.column(1).caption(), "Diagnóstico");
}

// The mastitis quarters take a score from 0 to 10 or none; anything else is refused with
// its column's message; a date after today is refused.
TEST_F(FichaRejillasTest, MastitisScoresAreCheckedCellByCell) {
    db().exec("INSERT INTO ControlMastitis (IDAnimal, Fecha, Ade_Der, Det_Der, Det_Izq, Ade_Izq) VALUES "
              "(10, '2024-01-05', 1, 1, 1, 1)");
    frmAnimal* f = enPestana(10, "Preventiva");
    auto& g = f->grdMastitis;
    ASSERT_EQ(g.rowCount(), 1);
    struct Caso {
        int col;
        const char* texto;
        const char* mensaje;  // nullptr: accepted
    };
    const Caso casos[] = {
        {2, "0", nullptr},
        {3, "10", nullptr},
        {4, "2.5", nullptr},
        {5, "", nullptr},
        {2, "10.5", "Debe capturar un valor entre 0 y 10."},
        {3, "-1", "Debe capturar un valor entre 0 y 10."},
        {2, "x", "El resultado de la prueba debe ser numérico"},
        {3, "x", "No es numérico"},
        {4, "x", "No es numérico"},
        {5, "x", "No es numérico"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.texto);
        if (c.mensaje) prompter->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        ASSERT_TRUE(g.setCurrentCell(0, c.col));
        g.editCell(c.col, QString::fromUtf8(c.texto));
        if (c.mensaje) {
            g.cancelRowEdit();
        } else {
            g.commitRow();
        }
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ControlMastitis WHERE Ade_Der = 0 AND Det_Der = 10 AND Det_Izq = 2.5 "
                     "AND Ade_Izq IS NULL"),
              1);
    prompter->expectMsgBox(ui::vbOK, "La fecha no puede ser mayor a hoy.");
    ASSERT_TRUE(g.setCurrentCell(0, 0));
    g.editCell(0, texto(hoy(1)));
    g.cancelRowEdit();
    EXPECT_EQ(valor("SELECT Fecha FROM ControlMastitis").toString(), "2024-01-05");
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(registrados("ControlMastitis"), 1);
}

// A lameness scoring is valid as a whole row: score 1 to 5 (rounded), a limb affected.
TEST_F(FichaRejillasTest, LamenessRowsAreCheckedWholeAndNoneIsAdded) {
    db().exec("INSERT INTO Cojeras (IDAnimal, Fecha, PuntajeLocomocion, Atras_Der) VALUES (10, '2024-01-05', 3, -1)");
    frmAnimal* f = enPestana(10, "Preventiva");
    auto& g = f->grdCojeras;
    ASSERT_EQ(g.rowCount(), 1);
    prompter->expectMsgBox(ui::vbOK, "El puntaje de locomoción debe ser un valor entre 1 y 5.");
    ASSERT_TRUE(g.setCurrentCell(0, 2));
    g.editCell(2, "0.4");
    g.cancelRowEdit();
    ASSERT_TRUE(g.setCurrentCell(0, 2));
    g.editCell(2, "5.4");
    g.commitRow();
    EXPECT_EQ(valor("SELECT PuntajeLocomocion FROM Cojeras").toInt(), 5);
    prompter->expectMsgBox(ui::vbOK, "Debe seleccionar el miembro o miembros afectados.");
    ASSERT_TRUE(g.setCurrentCell(0, 3));
    g.toggleCheck();
    g.commitEdit();
    g.cancelRowEdit();
    EXPECT_EQ(valor("SELECT Atras_Der FROM Cojeras").toInt(), -1);
    // The empty line takes no typing.
    g.setAllowAddNew(true);
    ASSERT_TRUE(g.setCurrentCell(g.rowCount(), 2));
    EXPECT_FALSE(g.beginEdit());
    ASSERT_TRUE(g.setCurrentCell(0, 0));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(registrados("Cojeras"), 1);
}

// The weighings show the gain per day since the weighing before, three decimals at most.
TEST_F(FichaRejillasTest, TheWeighingsShowTheirDailyGain) {
    struct Caso {
        int dia;
        double peso;
        QString ganancia;
    };
    // "#0.###" writes a whole gain with its point, as the program's patterns do.
    const Caso casos[] = {{0, 300, ""}, {10, 320, "2."}, {13, 321, "0.333"}, {17, 315, "-1.5"}};
    for (const Caso& c : casos)
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, ?, ?)", {iso(QDate(2024, 1, 1).addDays(c.dia)), c.peso});
    frmAnimal* f = enPestana(10, "Peso");
    auto& g = f->grdAlturaSacro;
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.column(3).caption(), "Gan Diaria");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.cellText(i, 3), casos[i].ganancia) << i;
    EXPECT_TRUE(f->ChartPerimetro->isVisibleTo(f) || !f->ChartPerimetro->isHidden());
    // Seventeen days between the first and the last weighing: ten samples against the age.
    const chart::Chart& c = f->ChartPerimetro->content();
    ASSERT_EQ(c.seriesCount(), 1);
    const chart::Series& s = c.series(0);
    ASSERT_EQ(s.pointCount(), 10);
    EXPECT_EQ(s.name(), "");
    EXPECT_EQ(s.style(), chart::Style::Line);
    EXPECT_FALSE(s.labelsVisible());
    EXPECT_FALSE(c.legendVisible());
    EXPECT_EQ(s.point(9).value, 315);
    EXPECT_EQ(s.point(0).argument.toString(), TextoEdad(qint32(QDate(2019, 1, 1).daysTo(QDate(2024, 1, 1)))));
    EXPECT_EQ(c.diagram().axisY().title(), "Peso");
    EXPECT_EQ(c.diagram().axisY().labelDecimals(), 0);
    EXPECT_EQ(c.diagram().axisX().title(), "Fecha");
    EXPECT_EQ(c.diagram().axisX().labelAngle(), 270);
    EXPECT_EQ(c.tag(), "0");
    // A double-click switches lines and bars.
    f->ChartPerimetro_DblClick();
    EXPECT_EQ(f->ChartPerimetro->content().tag(), "1");
    f->ChartPerimetro_DblClick();
    EXPECT_EQ(f->ChartPerimetro->content().tag(), "0");
}

TEST_F(FichaRejillasTest, AMeasureWithoutRowsShowsNoChart) {
    frmAnimal* f = enPestana(20, "Perimetro");
    EXPECT_TRUE(f->ChartPerimetro->isHidden());
    EXPECT_FALSE(f->LabelNoGraf->isHidden());
    // A height typed as letters is refused; a number is stored with the animal's number.
    auto& g = f->grdAlturaSacro;
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCell(1, texto(QDate(2024, 2, 1))));
    prompter->expectMsgBox(ui::vbOK, "Debe digitar un número");
    g.editCell(2, "alto");
    ASSERT_TRUE(g.editCell(2, "31"));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PEscrotal WHERE IDAnimal = 20 AND PEscrotal = 31"), 1);
}

// A member farm touches no measure dated before the animal's stored registration date.
TEST_F(FichaRejillasTest, AMemberFarmKeepsMeasuresBeforeTheRegistration) {
    db().exec("UPDATE Animales SET FechaRegistro = '2020-03-10' WHERE IDAnimal = 20");
    db().exec("INSERT INTO ASacro (IDAnimal, Fecha, Altura) VALUES (20, '2020-03-09', 100), (20, '2020-03-10', 110)");
    g_iRol = 15;
    frmAnimal* f = enPestana(20, "AlturaSacro");
    auto& g = f->grdAlturaSacro;
    ASSERT_EQ(g.rowCount(), 2);
    const int antes = g.cellText(0, 2) == "100" ? 0 : 1;
    prompter->expectMsgBox(ui::vbOK, "No se puede modificar un dato anterior a la fecha de registro del animal");
    ASSERT_TRUE(g.setCurrentCell(antes, 2));
    EXPECT_FALSE(g.beginEdit());
    prompter->expectMsgBox(ui::vbOK, "No se puede modificar un dato anterior a la fecha de registro del animal");
    EXPECT_FALSE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ASacro"), 2);
    ASSERT_TRUE(g.setCurrentCell(1 - antes, 2));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(registrados("ASacro"), 1);
}

// The fertility notes: a date after today is refused; a stored note is the card's animal's.
TEST_F(FichaRejillasTest, FertilityNotesBelongToTheCardsAnimal) {
    frmAnimal* f = enPestana(20, "Fertilidad");
    auto& g = f->grdDatos;
    ASSERT_TRUE(g.addNew());
    prompter->expectMsgBox(ui::vbOK, "La fecha no puede ser mayor a hoy");
    g.editCell(1, texto(hoy(1)));
    ASSERT_TRUE(g.editCell(1, texto(hoy())));
    ASSERT_TRUE(g.editCell(2, "Apto"));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Fertilidad WHERE IDAnimal = 20 AND Descripcion = 'Apto'"), 1);
    // A note without description asks before it is lost.
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCell(1, texto(hoy())));
    prompter->expectMsgBox(ui::vbYes, "Falta información columna Descripción.");
    g.setCurrentCell(0, 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Fertilidad"), 1);
}

// A stay added on the location tab is the card's animal's; a deletion is logged.
TEST_F(FichaRejillasTest, AStayAddedOnTheLocationTabIsTheAnimals) {
    frmAnimal* f = enPestana(10, "Localiza");
    auto& g = f->grdLocaliza;
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCellValue(0, 1));
    ASSERT_TRUE(g.editCell(1, texto(QDate(2024, 5, 1))));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = 10 AND IDPotrero = 1 AND FechaSalida IS NULL"), 1);
    ASSERT_TRUE(g.setCurrentCell(0, 0));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(registrados("Pastoreo"), 1);
}

// The Limousin technician writes weighings and nothing else.
TEST_F(FichaRejillasTest, TheLimousinTechnicianOnlyWeighs) {
    db().exec("INSERT INTO ASacro (IDAnimal, Fecha, Altura) VALUES (20, '2024-01-01', 100)");
    g_iRol = 10;
    frmAnimal* f = enPestana(20, "AlturaSacro");
    EXPECT_FALSE(f->grdAlturaSacro.isEnabled());
    EXPECT_FALSE(f->cmdAceptar->isEnabled());
    ASSERT_TRUE(f->grdAlturaSacro.setCurrentCell(0, 0));
    EXPECT_FALSE(f->grdAlturaSacro.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ASacro"), 1);
    f->SeleccionarTab("Peso");
    EXPECT_TRUE(f->grdAlturaSacro.isEnabled());
}

}  // namespace

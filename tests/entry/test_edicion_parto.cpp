// The card's editing grid over a calving's events: the rows each kind shows, its lists,
// and the grid driven through its events with the stamps, the straw issues and the
// deletion log checked in the farm file.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include "entry/EdicionParto.h"
#include "entry/ficha_soporte.h"
#include "herd/health/frmCriasCandidatas.h"

using namespace corv;

namespace {

class EdicionPartoTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    void SetUp() override {
        FichaTest::SetUp();
        db().exec("DELETE FROM ListaHallazgos");
        db().exec("DELETE FROM ListaEmpleados");
        animal(kVaca, "Vaca", true, QDate(2018, 1, 10));
    }
    void parto(int n, const QDate& f) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, IDCria2) VALUES (?, ?, ?, 0, 0)",
                  {kVaca, n, f.isValid() ? QVariant(iso(f)) : QVariant()});
    }
    void toro(qint32 id, const QString& nombre, bool rep = true, bool castrado = false) {
        animal(id, nombre, false);
        db().exec("UPDATE Animales SET Rep = ?, FechaCastracion = ? WHERE IDAnimal = ?",
                  {rep, castrado ? QVariant("2019-01-01") : QVariant(), id});
    }
    void servicio(const QDate& f, qint32 t) {
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, Modificado) "
                  "VALUES (?, ?, ?, ?, '2000-01-01 00:00:00')",
                  {kVaca, iso(f), t != 0, t});
    }
    void pajilla(qint32 t, const QDate& f) {
        db().exec("INSERT INTO SalidasSemen (IDElemento, Fecha, Cantidad, Modificado) VALUES (?, ?, 1, '2000-01-01 00:00:00')",
                  {t, iso(f)});
    }
    qint64 filasVentana(const char* clase, const partos::VentanaParto& v) {
        db::Params p;
        const QString sql = partos::ConsultaEdicion(*partos::BuscarClase(QString::fromLatin1(clase)), v, kVaca, p);
        return static_cast<qint64>(db().query(sql, p).all().size());
    }
    frmAnimal* fichaEnParto(const QString& clave) {
        auto* f = abrirFicha(kVaca);
        f->show();
        f->SeleccionarTab(f->IndiceTab(clave));
        return f;
    }
};

TEST_F(EdicionPartoTest, EachKindShowsTheRowsOfItsCalvingWindow) {
    const QDate d1(2021, 3, 1), d2(2022, 2, 1);
    for (const QDate& f : {d1.addDays(-1), d1, QDate(2021, 6, 1), d2, d2.addDays(1)}) {
        servicio(f, 0);
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha) VALUES (?, ?)", {kVaca, iso(f)});
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (?, ?, 10)", {kVaca, iso(f)});
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, 300)", {kVaca, iso(f)});
    }
    struct Caso { const char* clase; QDate d1, d2; qint64 filas; } casos[] = {
        {"Servicios", d1, d2, 3},   // both ends included
        {"Palpaciones", d1, d2, 3},
        {"Leche", d1, d2, 4},       // from the day before the calving
        {"Servicios", d1, {}, 3},   // the last calving: strictly after
        {"Leche", d1, {}, 4},       // on or after the calving day
        {"Servicios", {}, d2, 3},   // an undated calving: strictly before the next
        {"Palpaciones", {}, d2, 4}, // up to it
        {"Leche", {}, d2, 4},
        {"Servicios", {}, {}, 5},
        {"Peso", d1, d2, 5},        // every row, whatever the calving
    };
    for (const auto& c : casos) EXPECT_EQ(filasVentana(c.clase, {{}, c.d1, c.d2}), c.filas) << c.clase << c.d1.isValid() << c.d2.isValid();
    EXPECT_EQ(partos::BuscarClase("condicion"), nullptr);  // kinds compare exactly
}

TEST_F(EdicionPartoTest, ServicesGridListsTheBullsAndMovesTheStrawIssueWithTheService) {
    toro(2000, "Alfa");
    toro(2001, "Beta");
    toro(2002, "Capon", true, true);   // castrated: not offered
    toro(2003, "Novillo", false);       // not a breeding animal: not offered
    db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (5, 'Pedro')");
    parto(0, {});
    parto(1, QDate(2021, 3, 1));
    const QDate dia(2021, 5, 5);
    servicio(dia, 2000);
    pajilla(2000, dia);
    pajilla(2000, dia);  // two issues of A that day: the highest moves

    auto* f = fichaEnParto("Parto01");
    f->EditarDatos("Servicios", 1, kVaca);
    EXPECT_EQ(f->cmdApply->text(), "C&errar");
    EXPECT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[6]);
    auto& g = f->grdEditar;
    ASSERT_EQ(g.rowCount(), 1);
    const auto& toros = g.column(2).valueList().items();
    ASSERT_EQ(toros.size(), 3u);
    EXPECT_EQ(toros[0].text, "Calor no servido");
    EXPECT_EQ(toros[1].text, "Alfa");
    EXPECT_EQ(toros[2].text, "Beta");
    EXPECT_EQ(g.column(3).valueList().items().front().text, "");
    EXPECT_EQ(g.cellText(0, 2), "Alfa");
    EXPECT_FALSE(g.column(6).isVisible());

    // A bull change: the newest issue of A that day now names B, stamped; the other stays.
    ASSERT_TRUE(g.editCellValue(2, 2001));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios WHERE IDToro = 2001 AND Modificado > '2000-01-01 00:00:00'"), 1);
    EXPECT_EQ(cuenta("SELECT IDElemento FROM SalidasSemen ORDER BY IDSalida DESC LIMIT 1"), 2001);
    EXPECT_EQ(cuenta("SELECT IDElemento FROM SalidasSemen ORDER BY IDSalida LIMIT 1"), 2000);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen WHERE IDElemento = 2001 AND Modificado > '2000-01-01 00:00:00'"), 1);

    // A date change takes the issue along.
    ASSERT_TRUE(g.editCellValue(0, QDate(2021, 5, 6)));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen WHERE IDElemento = 2001 AND Fecha = '2021-05-06'"), 1);

    // Deleting the service removes its issue, each with its log row, in one go.
    const QString guid = valor("SELECT GuidCalorServicio FROM CaloresServicios").toString();
    const QString guidPajilla = valor("SELECT GuidSemenSalida FROM SalidasSemen WHERE IDElemento = 2001").toString();
    ASSERT_TRUE(g.setRow(0));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'CaloresServicios' AND GuidRegistro = ?", {guid}), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidasSemen' AND GuidRegistro = ?", {guidPajilla}), 1);

    // "C&errar" closes the grid and reloads the panel.
    f->cmdApply_Click();
    EXPECT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[5]);
    EXPECT_NE(f->cmdApply->text(), "C&errar");
    EXPECT_EQ(f->cboServicioParto->itemData(0).toInt(), 0);
}

TEST_F(EdicionPartoTest, DeletedRowsOfEveryKindLeaveOneLogRow) {
    parto(1, QDate(2021, 3, 1));
    db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (1, 0, 'CL'), (2, 1, 'Tono'), (3, 2, 'Pus')");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, IDHallazgoOvarico, IDHallazgoCervix) VALUES (1000, '2021-05-01', 1, 2)");
    db().exec("INSERT INTO Abortos (IDAnimal, Fecha, Sexo, Observaciones) VALUES (1000, '2021-06-01', -1, 'x')");
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1000, '2021-06-01', 3)");
    db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1000, '2021-12-01')");
    auto* f = fichaEnParto("Parto01");
    struct Caso { const char* clase; const char* tabla; const char* guid; } casos[] = {
        {"Palpaciones", "Palpaciones", "GuidPalpacion"},
        {"Abortos", "Abortos", "GuidAborto"},
        {"Condicion", "CondicionCorporal", "GuidCondicionCorporal"},
        {"Secado", "Secado", "GuidSecado"},
    };
    for (const auto& c : casos) {
        f->EditarDatos(c.clase, 1, kVaca);
        auto& g = f->grdEditar;
        ASSERT_EQ(g.rowCount(), 1) << c.clase;
        if (QLatin1String(c.clase) == QLatin1String("Palpaciones")) {
            EXPECT_EQ(g.cellText(0, 4), "CL");
            EXPECT_EQ(g.cellText(0, 6), "Tono");
            EXPECT_EQ(g.column(6).valueList().count(), 2);  // the empty entry and part 1 only
            EXPECT_EQ(g.column(7).valueList().count(), 2);
            EXPECT_EQ(g.column(5).valueList().count(), 2);
        }
        if (QLatin1String(c.clase) == QLatin1String("Abortos")) {
            EXPECT_EQ(g.cellText(0, 2), "Hembra");
        }
        const QString guid = valor(QStringLiteral("SELECT %1 FROM %2").arg(c.guid, c.tabla)).toString();
        ASSERT_TRUE(g.setRow(0));
        ASSERT_TRUE(g.deleteRow()) << c.clase;
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabla)), 0) << c.clase;
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ? AND GuidRegistro = ?", {c.tabla, guid}), 1)
            << c.clase;
    }
}

TEST_F(EdicionPartoTest, MilkDaysFollowTheCalvingAndAnEmptyKindClosesAtOnce) {
    parto(1, QDate(2021, 3, 1));
    db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, DiasLactancia) VALUES (1000, '2021-03-01', 10, 99), "
              "(1000, '2021-03-20', 12, 20)");
    auto* f = fichaEnParto("Parto01");
    f->EditarDatos("Leche", 1, kVaca);
    EXPECT_EQ(cuenta("SELECT DiasLactancia FROM ControlLechero WHERE Fecha = '2021-03-01'"), 1);
    EXPECT_EQ(cuenta("SELECT DiasLactancia FROM ControlLechero WHERE Fecha = '2021-03-20'"), 20);
    EXPECT_TRUE(f->grdEditar.column(4).isLocked());
    // A date moved to 10 March: 10 days in milk.
    const int fila = f->grdEditar.cellValue(0, 1).toString() == "2021-03-20" ? 0 : 1;
    ASSERT_TRUE(f->grdEditar.setRow(fila));
    ASSERT_TRUE(f->grdEditar.editCellValue(1, QDate(2021, 3, 10)));
    f->grdEditar.commitRow();
    EXPECT_EQ(cuenta("SELECT DiasLactancia FROM ControlLechero WHERE Fecha = '2021-03-10'"), 10);

    prompter->expectMsgBox(ui::vbOK, "No hay registros para editar en esta opción.");
    f->EditarDatos("Abortos", 1, kVaca);
    EXPECT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[5]);
    EXPECT_NE(f->cmdApply->text(), "C&errar");
}

TEST_F(EdicionPartoTest, AMemberFarmMayNotChangeOrDeleteRowsBeforeTheRegistration) {
    parto(1, QDate(2021, 3, 1));
    db().exec("UPDATE Animales SET FechaRegistro = '2021-06-01' WHERE IDAnimal = 1000");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, Tratamiento) VALUES (1000, '2021-05-15', 'a'), "
              "(1000, '2021-06-01', 'b')");
    auto* f = fichaEnParto("Parto01");
    g_iRol = 7;
    f->EditarDatos("Palpaciones", 1, kVaca);
    auto& g = f->grdEditar;
    const int vieja = g.cellValue(0, 8).toString() == "a" ? 0 : 1;
    const QString mensaje = "No se puede modificar un dato anterior a la fecha de registro del animal";

    ASSERT_TRUE(g.setRow(vieja));
    prompter->expectMsgBox(ui::vbOK, mensaje);
    EXPECT_FALSE(g.editCell(8, "c"));
    g.cancelRowEdit();
    prompter->expectMsgBox(ui::vbOK, mensaje);
    EXPECT_FALSE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Palpaciones"), 2);

    // The registration day itself is accepted; moving its date back is not.
    ASSERT_TRUE(g.setRow(1 - vieja));
    EXPECT_TRUE(g.editCell(8, "d"));
    prompter->expectMsgBox(ui::vbOK, mensaje);
    EXPECT_FALSE(g.editCellValue(0, QDate(2021, 5, 1)));
    g.cancelRowEdit();
    g_iRol = 0;
}

TEST_F(EdicionPartoTest, PanelKeysAndLabelsOpenTheirKindAndTheCalfLabelMovesTheCard) {
    parto(0, {});
    parto(1, QDate(2021, 3, 1));
    parto(2, QDate(2022, 3, 1));
    servicio(QDate(2021, 5, 1), 0);
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1000, '2021-04-01', 400)");
    auto* f = fichaEnParto("Parto01");

    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f->cboPeso, &enter);
    EXPECT_NE(f->cmdApply->text(), "C&errar");
    QKeyEvent f2(QEvent::KeyRelease, Qt::Key_F2, Qt::ShiftModifier);
    QApplication::sendEvent(f->cboPeso, &f2);
    EXPECT_EQ(f->strOpcion, "Peso");
    EXPECT_EQ(f->cmdApply->text(), "C&errar");
    EXPECT_EQ(f->grdEditar.rowCount(), 1);
    f->cmdApply_Click();

    auto* toroLbl = f->findChild<QLabel*>("lblToro");
    ASSERT_NE(toroLbl, nullptr);
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(toroLbl, &doble);
    EXPECT_EQ(f->strOpcion, "Servicios");
    EXPECT_EQ(f->dtFechaPartoEditar, QDate(2021, 3, 1));
    f->cmdApply_Click();

    // A calving without a calf: the animals born that day are offered; one chosen becomes
    // its calf and the panel shows it.
    animal(5001, "Nacida", true, QDate(2021, 3, 1));
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    ASSERT_EQ(f->ClaveSeleccionada(), "Parto01");
    alMostrar<frmCriasCandidatas>([](frmCriasCandidatas* w) {
        ASSERT_EQ(w->lstCriasCandidatas->count(), 1);
        w->lstCriasCandidatas->setCurrentRow(0);
        w->lstCriasCandidatas->item(0)->setCheckState(Qt::Checked);
        w->lstCriasCandidatas_ItemCheck(0);
        w->cmdAceptar_Click();
    });
    prompter->expectMsgBox(ui::vbOK, "Cría asignada al parto satisfactoriamente.");
    f->lblCria_DblClick();
    EXPECT_EQ(f->txtCriaParto->text(), "Nacida");
    EXPECT_EQ(f->txtSexoParto->text(), "Hembra");

    // The calf label then moves the card to the calf, whom the selector did not list yet.
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    f->lblCria_DblClick();
    EXPECT_EQ(f->IDAnimalSeleccionado(), 5001);
}

}  // namespace

// The data-entry window itself: closing with a row in edit, the inspection kind's close,
// the start of a cell edit, a new row's defaults, the window's layout, the users' password
// column, and a failure the error controller is told to leave refusing the cell, the choice
// or the row.
#include <QCloseEvent>
#include <QResizeEvent>
#include <QPushButton>

#include "comun/CLoginInterno.h"
#include "comun/basDatos_ventanas.h"
#include "platform/grid/gridview.h"
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

const QDate kDia(2024, 6, 1);
const QString kPerder = QStringLiteral("Quiere perder el registro que está modificando?");

class VentanaDatosTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({1, "Lola"});
        db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (1, '2018-01-01', 1)");
    }
    // The window after its close has run its course.
    static frmDatos* cargada() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frmDatos::Cargado();
    }
};

TEST_F(VentanaDatosTest, ClosingWithARowInEditAsksWhetherToLoseIt) {
    struct Caso {
        const char* clave;
        int respuesta;
        bool cerradaAlPrimero;
    } casos[] = {{"Peso", ui::vbNo, false}, {"Peso", ui::vbYes, false}, {"Visitas", ui::vbYes, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.clave) + (k.respuesta == ui::vbYes ? " Yes" : " No"));
        en(QString::fromLatin1(k.clave));
        // A row begun: its date typed.
        const int fecha = QString(k.clave) == "Visitas" ? col::Visitas::Fecha : 0;
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, fecha));
        ASSERT_TRUE(escribir(fecha, dia(kDia)));
        ScopedPrompter sp;
        sp->expectMsgBox(k.respuesta, kPerder);
        d->cmdCancel_Click();
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo);
        EXPECT_EQ(cargada() == nullptr, k.cerradaAlPrimero);
        if (k.respuesta == ui::vbNo) {
            // The row stays in edit.
            EXPECT_TRUE(g().rowDirty());
            g().cancelRowEdit();
        } else if (!k.cerradaAlPrimero) {
            // Dropped; the window stays until "&Cerrar" is pressed again.
            EXPECT_FALSE(g().rowDirty());
            EXPECT_EQ(g().rowCount(), 0);
            d->cmdCancel_Click();
            EXPECT_EQ(cargada(), nullptr);
        }
        EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);
        d = nullptr;
    }
    // The close box: No keeps the window and the row, and forgets the recording login.
    en("Peso");
    nueva(dia(kDia));
    d->oLoginInterno = std::make_shared<CLoginInterno>();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbNo, kPerder);
    QCloseEvent e;
    QCoreApplication::sendEvent(d, &e);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_TRUE(g().rowDirty());
    EXPECT_EQ(d->oLoginInterno, nullptr);
}

TEST_F(VentanaDatosTest, TheInspectionKindClosesOnceAnimalsAreMarked) {
    db().exec("UPDATE Animales SET Nacimiento = ? WHERE IDAnimal = 1", {iso(QDate::currentDate().addMonths(-3))});
    en("AnimalesInspeccion");
    ASSERT_EQ(g().rowCount(), 1);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbNo, "No ha seleccionado animales para ser registrados. Desea cerrar la ventana?");
    d->cmdCancel_Click();
    ASSERT_NE(cargada(), nullptr);
    EXPECT_FALSE(d->ValidarAnimalesSeleccionados());
    ASSERT_TRUE(g().setCurrentCell(0, col::AnimalesInspeccion::Seleccionado));
    ASSERT_TRUE(g().toggleCheck());
    g().commitRow();
    EXPECT_TRUE(d->ValidarAnimalesSeleccionados());
    d->cmdCancel_Click();
    EXPECT_EQ(cargada(), nullptr);
    d = nullptr;
}

TEST_F(VentanaDatosTest, ANewRowProposesTheLastDateUnlessTheUserBeginsWithIt) {
    en("Peso");
    // Begun in the animal column: today, on a window just opened.
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Peso::IDAnimal));
    ASSERT_TRUE(g().beginEdit(0));
    EXPECT_EQ(celda(col::Peso::Fecha).toString(), iso(QDate::currentDate()));
    g().cancelRowEdit();
    // Begun in the date column with "1": the cell is the user's.
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Peso::Fecha));
    ASSERT_TRUE(g().beginEdit('1'));
    EXPECT_TRUE(celda(col::Peso::Fecha).toString().isEmpty());
    EXPECT_EQ(d->iTeclaInicioEdicion, '1');
    g().cancelRowEdit();
    // With the space bar: the date proposed, selected so that typing replaces it.
    ASSERT_TRUE(g().beginEdit(' '));
    EXPECT_EQ(celda(col::Peso::Fecha).toString(), iso(QDate::currentDate()));
    EXPECT_EQ(g().selStart(), 0);
    EXPECT_EQ(g().selLength(), g().editText().size());
    EXPECT_EQ(d->iTeclaInicioEdicion, -1);
    g().cancelRowEdit();
    // After a weighing of 3 March is written, the next row proposes 3 March.
    ScopedPrompter sp;
    nueva("03/03/2024");
    ASSERT_TRUE(elegir(col::Peso::IDAnimal, 1));
    ASSERT_TRUE(escribir(col::Peso::Peso, "300"));
    ASSERT_TRUE(guardar());
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Peso::Peso));
    ASSERT_TRUE(g().beginEdit(0));
    EXPECT_EQ(celda(col::Peso::Fecha).toString(), "2024-03-03");
    g().cancelRowEdit();
    // A calving row: difficulty 1, the calf's weight and the twin's cells closed.
    en("Partos");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Partos::IDAnimal));
    ASSERT_TRUE(g().beginEdit(0));
    EXPECT_EQ(celda(col::Partos::IDTipoParto).toInt(), 1);
    for (int i : {col::Partos::Peso, col::Partos::IdGemelo, col::Partos::SexoCria2})
        EXPECT_TRUE(g().column(i).isLocked()) << i;
    g().cancelRowEdit();
    // An invoice: 0 in every amount.
    en("Mercado");
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Mercado::Numero));
    ASSERT_TRUE(g().beginEdit(0));
    for (int i = col::Mercado::PrecioBase; i <= col::Mercado::PromedioTotal; ++i)
        EXPECT_EQ(celda(i), QVariant(0)) << i;
    EXPECT_FALSE(celda(col::Mercado::IDComprador).isValid());
}

TEST_F(VentanaDatosTest, CellsTheWindowComputesAreNeverEditedAndCataloguesAreStamped) {
    struct Caso {
        const char* clave;
        int columna;
    } casos[] = {
        {"Leche", col::Leche::DiasLactancia},    {"Leche", col::Leche::SinUso},
        {"Leche", col::Leche::FechaUltimoOrdeno}, {"Mastitis", col::Mastitis::Suma},
        {"Secado", col::Secado::DiasLactancia},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.clave) + " " + std::to_string(k.columna));
        en(QString::fromLatin1(k.clave));
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, k.columna));
        EXPECT_FALSE(g().beginEdit('5'));
    }
    // A stored lameness scoring is stamped as its edit starts; the milk sales keep their grid.
    db().exec("INSERT INTO Cojeras (IDAnimal, Fecha, PuntajeLocomocion, Atras_Der, Modificado) "
              "VALUES (1, '2024-01-01', 2, -1, '2000-01-01 00:00:00')");
    en("Cojeras");
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, PuntajeLocomocion, Atras_Der, Atras_Izq, Adelante_Der, Adelante_Izq, "
                             "Tratamiento, Modificado, GuidCojera FROM Cojeras",
                  {}, grid::DataGrid::Layout::Keep);
    ASSERT_TRUE(g().setCurrentCell(0, col::Cojeras::Tratamiento));
    ASSERT_TRUE(g().beginEdit(0));
    EXPECT_TRUE(g().rowDirty());
    EXPECT_NE(celda(col::Cojeras::Modificado).toString(), "2000-01-01 00:00:00");
    g().cancelRowEdit();
    en("Mercado");
    d->bNoRecargar = false;
    ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, col::Mercado::Numero));
    ASSERT_TRUE(g().beginEdit(0));
    EXPECT_TRUE(d->bNoRecargar);
}

TEST_F(VentanaDatosTest, TheUsersPasswordColumnAndTheWindowsLayout) {
    db().exec("INSERT INTO USUARIO (Usuario, Nombre, Password) VALUES ('ana', 'Ana', 'x')");
    en("Usuarios");
    ASSERT_EQ(g().columnCount(), col::Usuarios::Total);
    EXPECT_EQ(g().column(col::Usuarios::Contrasena).caption(), "Contraseña");
    EXPECT_EQ(g().cellText(0, col::Usuarios::Contrasena), "Definir Contraseña");
    EXPECT_TRUE(g().column(col::Usuarios::Contrasena).hasButton());

    // The tabs, the grid and "&Cerrar" follow the window's inner size.
    d->resize(12000 / 15, 9000 / 15);
    QResizeEvent cambio(d->size(), QSize(11000 / 15, 6000 / 15));
    QCoreApplication::sendEvent(d, &cambio);
    const double w = ventana::ScaleWidth(d), h = ventana::ScaleHeight(d);
    EXPECT_EQ(d->cmdCancel->text(), "&Cerrar");
    EXPECT_NEAR(ventana::Top(d->cmdCancel), h - 495, 15);
    EXPECT_NEAR(ventana::Left(d->cmdCancel), w - 1095, 15);
    EXPECT_NEAR(ventana::Width(d->tabDatos), w - 240, 15);
    EXPECT_NEAR(ventana::Width(d->vwDatos), w - 480, 15);
}

TEST_F(VentanaDatosTest, AFailureTheControllerIsToldToLeaveRefusesTheCellTheChoiceOrTheRow) {
    db().exec("DELETE FROM ListaEmpleados");
    // Found 90 days pregnant 30 days before: choosing her asks about an abortion.
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 90)", {iso(kDia.addDays(-30))});
    for (const char* tabla : {"ListaEmpleados", "Palpaciones", "Secado"})
        db().exec(QStringLiteral("CREATE TRIGGER sin%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(tabla));
    ScopedPrompter sp;
    // A cell: the employee cannot be made.
    en("Calores");
    nueva(dia(kDia));
    sp->expectMsgBox(ui::vbYes, "El registro no existe. Desea crearlo?.");
    sp->expectMsgBox(ui::vbAbort, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_FALSE(escribir(col::Calores::IDEmpleado, "Ana"));
    EXPECT_FALSE(celda(col::Calores::IDEmpleado).isValid());
    // A choice: the abortion's empty palpation cannot be written.
    sp->expectMsgBox(ui::vbYes, "¿Desea registrar el aborto para ésta vaca?");
    sp->expectMsgBox(ui::vbAbort, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_FALSE(elegir(col::Calores::IDAnimal, 1));
    EXPECT_FALSE(celda(col::Calores::IDAnimal).isValid());
    g().cancelRowEdit();
    // A row: the mother's drying off at weaning cannot be written; nothing of the row stays.
    animal({2, "Ternero", 0, QDate(2024, 1, 1), true, {}, false, false, 1});
    en("Destetes");
    nueva(dia(kDia));
    ASSERT_TRUE(elegir(col::Destetes::IDAnimal, 2));
    ASSERT_TRUE(elegir(col::Destetes::SecarMadre, 1));
    sp->expectMsgBox(ui::vbAbort, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Destetes"), 0);
    EXPECT_FALSE(db().scalar("SELECT FechaDestete FROM Animales WHERE IDAnimal = 2").isValid());
}

TEST_F(VentanaDatosTest, ComingBackToTheWindowReturnsToItsFirstTab) {
    en("Peso");
    d->AgregarPestana("Leche", "Control lechero");
    d->SeleccionarPestana(1);
    ASSERT_EQ(d->ClaveActual(), "Leche");
    d->bReemplazarCalor = true;
    d->Form_Activate();
    EXPECT_EQ(d->ClaveActual(), "Peso");
    EXPECT_EQ(g().columnCount(), col::Peso::Total);
    EXPECT_FALSE(d->bReemplazarCalor);
}

// The farm file's refusals of a repeated key or of a pair's same value: one message, the
// cell emptied, nothing from the grid; any other refusal says nothing here. A double-click
// asks for the invoice only on the milk sales, not built yet.
TEST_F(VentanaDatosTest, ARefusedKeyOrPairIsSaidOnceAndEmptiesTheCell) {
    struct Caso {
        int error;
        QString mensaje;
    } casos[] = {
        {grid::dataerr::DuplicateKey, "El registro ya existe. Revise los datos."},
        {grid::dataerr::RefusedPair, "No puede seleccionar el mismo dato de la otra columna"},
        {grid::dataerr::InvalidBookmark, {}},
    };
    en("Peso");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.error);
        ScopedPrompter sp;
        nueva("03/03/2024");
        ASSERT_TRUE(escribir(col::Peso::Peso, "300"));
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        int respuesta = 1;
        d->Error(k.error, respuesta);
        EXPECT_EQ(respuesta, 0);
        EXPECT_EQ(sp->prompts().size(), k.mensaje.isEmpty() ? 0u : 1u);
        if (!k.mensaje.isEmpty()) {
            EXPECT_FALSE(celda(col::Peso::Peso).isValid());
        }
        g().cancelRowEdit();
    }
    ScopedPrompter sp;
    d->DblClick();
    EXPECT_TRUE(sp->prompts().empty());
    en("Mercado");
    sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
    d->DblClick();
}

}  // namespace

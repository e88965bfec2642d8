// The animals offered for an association's inspection, the technical visits, the bull
// programming of the present females, and when the kind switch runs again.
#include <QCheckBox>
#include <QDateEdit>

#include "app/cinta.h"
#include "comun/basDatos_ventanas.h"
#include "entry/frmDatos_columnas.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_datos_soporte.h"

using namespace corv;
using corv::test::DatosTest;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

class InspeccionTest : public DatosTest {
protected:
    void nacido(int id, const char* nombre, const QDate& nacimiento, const char* numAsoc = nullptr, bool registrado = false) {
        animal({id, QString::fromUtf8(nombre), -1, nacimiento});
        db().exec("UPDATE Animales SET NumAsoc = ?, RegistradoPorAsociacion = ? WHERE IDAnimal = ?",
                  {numAsoc ? QVariant(QString::fromUtf8(numAsoc)) : QVariant(), registrado ? -1 : 0, id});
    }
    QStringList ofrecidos(frmDatos* d) {
        QStringList l;
        for (int r = 0; r < d->grdDatos.rowCount(); ++r)
            l << d->grdDatos.cellValue(r, col::AnimalesInspeccion::Nombre).toString();
        return l;
    }
    // The range of the window, then the kind chosen anew.
    frmDatos* buscar(const QDate& desde, const QDate& hasta, bool todos) {
        frmDatos* d = frmDatos::Cargado();
        if (!d) d = abrir("AnimalesInspeccion", "Animales para inspección");
        d->dtpFechaInicial->setDate(desde);
        d->dtpFechaFinal->setDate(hasta);
        d->chkTodos->setChecked(todos);
        d->SeleccionarPestana(0);
        return d;
    }
    qint64 cuenta(const QString& sql) { return db().scalar(sql).toLongLong(); }
};

TEST_F(InspeccionTest, TheAnimalsBornInTheRangeThatTheAssociationHasNotRegistered) {
    const QDate desde(2023, 1, 1), hasta(2023, 12, 31);
    nacido(1, "Primera", desde);               // on the initial date
    nacido(2, "Ultima", hasta);                // on the final date
    nacido(3, "Antes", desde.addDays(-1));
    nacido(4, "Despues", hasta.addDays(1));
    nacido(5, "ConNumero", QDate(2023, 5, 1), "AS-5");
    nacido(6, "Registrada", QDate(2023, 5, 1), nullptr, true);
    nacido(7, "EnTramite", QDate(2023, 5, 1));
    nacido(8, "Rechazada", QDate(2023, 5, 1));
    db().exec("INSERT INTO AnimalRegistro (IDAnimal, Estado) VALUES (7, 1), (8, 7)");
    struct Caso {
        bool todos;
        QStringList ofrecidos;  // by name
    };
    const Caso casos[] = {
        {false, {"Primera", "Rechazada", "Ultima"}},
        {true, {"ConNumero", "Primera", "Rechazada", "Ultima"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.todos);
        frmDatos* d = buscar(desde, hasta, c.todos);
        EXPECT_EQ(ofrecidos(d), c.ofrecidos);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro WHERE Seleccionado <> 0"), 0);
        EXPECT_EQ(d->grdDatos.cellText(0, col::AnimalesInspeccion::Sexo), "Hembra");
        EXPECT_TRUE(d->bNoRecargar);
    }
}

TEST_F(InspeccionTest, TicksSurviveAReturnToTheWindowAndGoWithOtherDates) {
    animal({1, "Padre", 0, QDate(2015, 1, 1), false, QDate(2020, 1, 1)});  // gone: still named
    nacido(2, "Becerra", QDate(2023, 2, 1));
    nacido(3, "Novilla", QDate(2023, 3, 1));
    db().exec("UPDATE Animales SET IDPadre = 1 WHERE IDAnimal IN (2, 3)");
    frmDatos* d = buscar(QDate(2023, 1, 1), QDate(2023, 12, 31), false);
    ASSERT_EQ(d->grdDatos.rowCount(), 2);
    EXPECT_EQ(d->grdDatos.cellText(0, col::AnimalesInspeccion::IDPadre), "Padre");
    // Only the tick can change.
    EXPECT_TRUE(d->grdDatos.column(col::AnimalesInspeccion::Nombre).isLocked());
    EXPECT_FALSE(d->grdDatos.allowAddNew());
    ASSERT_TRUE(d->grdDatos.setCurrentCell(1, col::AnimalesInspeccion::Seleccionado));
    ASSERT_TRUE(d->grdDatos.toggleCheck());
    d->grdDatos.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro WHERE Seleccionado <> 0 AND IDAnimal = 3"), 1);

    // Coming back to the window, or leaving its grid, keeps the user's ticks.
    d->Form_Activate();
    d->bNoRecargar = false;
    d->tabDatos_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro WHERE Seleccionado <> 0"), 1);
    EXPECT_TRUE(d->grdDatos.cellChecked(1, col::AnimalesInspeccion::Seleccionado));
    // Other dates (or the kind chosen anew) build the list again, with nothing ticked.
    d->dtpFechaFinal->setDate(QDate(2023, 2, 15));
    d->tabDatos_Click();
    EXPECT_EQ(ofrecidos(d), QStringList{"Becerra"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro WHERE Seleccionado <> 0"), 0);
}

TEST_F(InspeccionTest, TheVisitsKindListsTheVisitsAndEmptiesTheAnimalsOffered) {
    nacido(2, "Becerra", QDate::currentDate().addMonths(-1));
    db().exec("INSERT INTO TecnicoReporteLM (Tecnico, FechaTentativa, Estado) VALUES ('Ruiz', '2024-05-01', 5)");
    buscar(QDate::currentDate().addYears(-2), QDate::currentDate(), false);
    ASSERT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro"), 1);
    frmDatos* d = abrir("VisitasInspeccion");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM tmpAnimalesRegistro"), 0);
    ASSERT_EQ(d->grdDatos.rowCount(), 1);
    EXPECT_EQ(d->grdDatos.cellText(0, col::VisitasInspeccion::Estado), "En ejecución");
    EXPECT_FALSE(d->grdDatos.column(col::VisitasInspeccion::Tecnico).isLocked());
    EXPECT_TRUE(d->grdDatos.column(col::VisitasInspeccion::FechaInicio).isLocked());
}

TEST_F(InspeccionTest, AFarmWithoutTheWorkTableRaisesNoMessage) {
    db().exec("DROP TABLE tmpAnimalesRegistro");
    frmDatos* d = buscar(QDate(2023, 1, 1), QDate(2023, 12, 31), false);
    EXPECT_FALSE(d->grdDatos.isBound());
}

// ---- Bull programming ---------------------------------------------------------------------------

class ProgramacionTest : public DatosTest {};

TEST_F(ProgramacionTest, ListsThePresentFemalesProgrammingAndWritesOnlyItsTable) {
    const QDate entrada(2020, 1, 1);
    for (const Animal& a : {Animal{1, "Luna"}, Animal{2, "Ida", -1, QDate(2018, 1, 1), false, QDate(2023, 1, 1)},
                            Animal{3, "Tauro", 0, QDate(2015, 1, 1), true, {}, false, true},
                            Animal{4, "Vendido", 0, QDate(2015, 1, 1), false, QDate(2023, 1, 1), false, true},
                            Animal{5, "Buey", 0}}) {
        animal(a);
        db().exec("INSERT INTO EntradaAnimales (Fecha, IDAnimal) VALUES (?, ?)", {entrada, a.id});
    }
    db().exec("INSERT INTO ProgramacionToros (IDHembra, IDToro1) VALUES (1, 3), (2, 3)");
    frmDatos* d = abrir("ProgramarToros", "Programar Toros");
    grid::DataGrid& g = d->grdDatos;
    // The female that left keeps her row in the table, out of the grid.
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.cellText(0, col::ProgramarToros::IDHembra), "Luna");
    EXPECT_EQ(textos(g.column(col::ProgramarToros::IDHembra)), QStringList{"Luna"});
    // Every breeding male, present or not.
    EXPECT_EQ(textos(g.column(col::ProgramarToros::IDToro1)), (QStringList{"Tauro", "Vendido"}));
    EXPECT_EQ(g.column(col::ProgramarToros::IDToro1).width(), 1500);
    EXPECT_TRUE(d->bNoRecargar);

    // A new programming, then its deletion with its entry in the deletion log.
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCellValue(col::ProgramarToros::IDHembra, 1));
    ASSERT_TRUE(g.editCellValue(col::ProgramarToros::IDToro2, 4));
    g.commitRow();
    const auto fila = db().firstRow("SELECT IDProgramacionToros, GuidProgramacionToros FROM ProgramacionToros "
                                    "WHERE IDToro2 = 4");
    ASSERT_TRUE(fila);
    EXPECT_EQ(g.rowCount(), 2);
    const int r = g.rowCount() - 1;
    ASSERT_TRUE(g.setCurrentCell(r, col::ProgramarToros::IDHembra));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ProgramacionToros WHERE IDToro2 = 4").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'ProgramacionToros' "
                          "AND GuidRegistro = ?",
                          {fila->value("GuidProgramacionToros")})
                  .toInt(),
              1);
    // The animals stay as they were.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Animales").toInt(), 5);
}

// ---- When the kind switch runs again ----------------------------------------------------------

class ConmutacionTest : public DatosTest {};

TEST_F(ConmutacionTest, LeavingTheGridLaysTheKindOutAgainUnlessAKindAskedToKeepIt) {
    frmDatos* d = abrir("Proveedores");
    ASSERT_FALSE(d->bNoRecargar);
    // A supplier typed and left: leaving writes it, then the kind is laid out again.
    grid::DataGrid& g = d->grdDatos;
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCell(col::Proveedores::Nombre, QStringLiteral("Agro")));
    g.lostFocus();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Proveedores WHERE Nombre = 'Agro'").toInt(), 1);
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_FALSE(g.rowDirty());

    // Once a kind that keeps its grid was shown, the flag stays for the kinds after it.
    abrir("ProgramarToros");
    d = abrir("Proveedores");
    EXPECT_TRUE(d->bNoRecargar);
    ASSERT_TRUE(d->grdDatos.addNew());
    ASSERT_TRUE(d->grdDatos.editCell(col::Proveedores::Nombre, QStringLiteral("Vet")));
    d->grdDatos.lostFocus();
    EXPECT_TRUE(d->grdDatos.rowDirty());  // nothing was written nor laid out
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Proveedores WHERE Nombre = 'Vet'").toInt(), 0);
}

TEST_F(ConmutacionTest, ARowTheChecksRefuseStopsTheKindSwitch) {
    frmDatos* d = abrir("Usuarios", "Usuarios Kárdex");
    grid::DataGrid& g = d->grdDatos;
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCell(2, QStringLiteral("Sin usuario")));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK);  // the users' check says why
    d->tabDatos_Click();
    EXPECT_EQ(sp->prompts().size(), 1u);
    // The row is still there to be completed; nothing was written or laid out.
    EXPECT_TRUE(g.rowDirty());
    EXPECT_EQ(g.cellValue(g.row(), 2).toString(), "Sin usuario");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM USUARIO WHERE Nombre = 'Sin usuario'").toInt(), 0);
}

TEST_F(ConmutacionTest, TheVisitRequestOpensTheAnimalsForInspectionSizedAndCentred) {
    cinta::SolicitarVisitaTecnicoLM();
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ClaveActual(), "AnimalesInspeccion");
    EXPECT_EQ(d->TituloActual(), "Animales para inspección");
    EXPECT_NEAR(ventana::Width(d), 15000, 15);
    EXPECT_NEAR(ventana::Height(d), 8000, 15);
}

TEST_F(ConmutacionTest, TheCalvingTheCardRecordedIsLaidOutWhateverTheTab) {
    g_estadoAnimal.bSalidaGrabada = true;
    frmDatos* d = abrir("Peso");
    EXPECT_EQ(d->ClaveActual(), "Partos");
    EXPECT_EQ(d->TituloActual(), "NuevoParto");
    EXPECT_EQ(d->tabDatos->count(), 1);
    EXPECT_EQ(d->grdDatos.columnCount(), col::Partos::Total);
}

TEST_F(ConmutacionTest, AnActivationWithNoTabSelectedSelectsTheFirst) {
    frmDatos* d = abrir("Calores");
    d->LimpiarPestanas();
    d->AgregarPestana("RegistroDispositivo", "Dispositivos");
    ASSERT_EQ(d->tabDatos->currentIndex(), 0);  // a strip selects its only tab
    d->Form_Activate();
    EXPECT_EQ(d->grdDatos.columnCount(), col::RegistroDispositivo::Total);
}

}  // namespace

// The group history window: the animal list, one row per membership oldest first, the
// layout of the grid, the card's way in, and a deletion that asks and is logged.
#include <gtest/gtest.h>

#include <QComboBox>

#include "comun/Globales.h"
#include "herd/frmGridGrupos.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

// Animals: 1 Lola (present), 2 Mora (gone). Groups 1 "Secas", 2 "Lecheras".
// Lola: Secas 2024-03-01 (open), Secas 2023-01-10 to 2023-06-30, group 9 (no longer listed)
// 2022-05-05 to 2022-05-20. Mora: Lecheras 2023-02-02 to 2023-04-04.
class AnimalEGridGruposTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'Lola', -1), (2, 'Mora', 0)");
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Secas'), (2, 'Lecheras')");
        miembro(1, 1, "2024-03-01", {});
        miembro(1, 1, "2023-01-10", "2023-06-30");
        miembro(9, 1, "2022-05-05", "2022-05-20");
        miembro(2, 2, "2023-02-02", "2023-04-04");
    }
    void TearDown() override { g_dbFinca.reset(); }

    void miembro(int grupo, int animal, const QString& entrada, const QVariant& salida) {
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {grupo, animal, entrada, salida});
    }
    static QStringList columna(const grid::DataGrid& g, const QString& campo) {
        QStringList r;
        const int c = g.indexOf(campo);
        for (int i = 0; i < g.rowCount(); ++i) r << g.cellText(i, c);
        return r;
    }
};

TEST_F(AnimalEGridGruposTest, ListsAnimalsAndOpensEmpty) {
    frmGridGrupos v;
    EXPECT_EQ(v.windowTitle(), "Información de Grupos");
    ASSERT_EQ(v.cboAnimal->count(), 2);
    EXPECT_EQ(v.cboAnimal->itemText(0), "Lola");
    EXPECT_EQ(v.cboAnimal->itemText(1), "[Mora  NP]");
    EXPECT_EQ(v.cboAnimal->itemData(1).toInt(), 2);
    EXPECT_EQ(v.grdGrupos.rowCount(), 0);
    // The layout is there before any animal is chosen.
    EXPECT_FALSE(v.grdGrupos.column("IDGrupo").isVisible());
    EXPECT_EQ(v.grdGrupos.column("FechaEntrada").caption(), "Fecha Ingreso");
}

TEST_F(AnimalEGridGruposTest, EveryMembershipOldestFirst) {
    frmGridGrupos v;
    ASSERT_TRUE(v.SeleccionarAnimal("Lola"));
    auto& g = v.grdGrupos;
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(columna(g, "FechaEntrada"), QStringList({"05-05-2022", "10-01-2023", "01-03-2024"}));
    // An open membership has no exit date; a group no longer listed has no name.
    EXPECT_EQ(columna(g, "FechaSalida"), QStringList({"20-05-2022", "30-06-2023", ""}));
    EXPECT_EQ(columna(g, "Descripcion"), QStringList({"", "Secas", "Secas"}));
    EXPECT_FALSE(g.column("IDGrupo").isVisible());
    EXPECT_FALSE(g.column("IDAnimal").isVisible());
    EXPECT_EQ(g.column("FechaEntrada").caption(), "Fecha Ingreso");
    EXPECT_EQ(g.column("FechaSalida").caption(), "Fecha Salida");
    EXPECT_EQ(g.column("Descripcion").caption(), "Grupo");
    EXPECT_EQ(g.column("FechaEntrada").width(), 1500);
    EXPECT_EQ(g.column("Descripcion").width(), 2000);
    EXPECT_FALSE(g.allowUpdate());
    EXPECT_FALSE(g.allowAddNew());
    // Another animal replaces the whole grid.
    ASSERT_TRUE(v.SeleccionarAnimal("[Mora  NP]"));
    EXPECT_EQ(columna(g, "Descripcion"), QStringList({"Lecheras"}));
}

TEST_F(AnimalEGridGruposTest, TheCardOpensItOnTheExactText) {
    frmGridGrupos* v = frmGridGrupos::Mostrar("Mora");  // the bare name of an absent animal
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->cboAnimal->currentIndex(), -1);
    EXPECT_EQ(v->grdGrupos.rowCount(), 0);
    EXPECT_EQ(frmGridGrupos::Mostrar("[Mora  NP]"), v);  // one window at a time
    EXPECT_EQ(v->grdGrupos.rowCount(), 1);
    delete v;
}

TEST_F(AnimalEGridGruposTest, DeletingAMembershipAsksAndLogsIt) {
    frmGridGrupos v;
    ASSERT_TRUE(v.SeleccionarAnimal("Lola"));
    auto& g = v.grdGrupos;
    const QString guid =
        db().scalar("SELECT GuidGrupoAnimal FROM Grupos WHERE IDAnimal = 1 AND FechaEntrada = '2023-01-10'").toString();
    ASSERT_TRUE(g.setCurrentCell(1, g.indexOf("FechaEntrada")));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("\"Secas\" desde el 10-01-2023"));
        EXPECT_FALSE(g.deleteRow());
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Grupos WHERE IDAnimal = 1").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RegistroEliminado").toInt(), 0);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("¿Está seguro"));
        EXPECT_TRUE(g.deleteRow());
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Grupos WHERE GuidGrupoAnimal = ?", {guid}).toInt(), 0);
    EXPECT_EQ(g.rowCount(), 2);
    const auto log = db().firstRow("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado");
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->value("NombreTabla").toString(), "Grupos");
    EXPECT_EQ(log->value("GuidRegistro").toString(), guid);
}

}  // namespace

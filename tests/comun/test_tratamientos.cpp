// The treatment catalogue kept in step with the supply items, its pickers, the
// registration-date check and the number helpers, against a real farm file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <cmath>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_tratamientos.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

class TratamientosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        // The treatments of each test's own, in place of the template's.
        db().exec("DELETE FROM ListaPreventiva");
    }
    void TearDown() override { g_dbFinca.reset(); }
    int tratamientos(const QString& nombre) {
        return db().scalar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ?", {nombre}).toInt();
    }
    int total() { return db().scalar("SELECT count(*) FROM ListaPreventiva").toInt(); }
};

}  // namespace

TEST_F(TratamientosTest, MissingTreatmentsFollowTheSupplyItems) {
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('aftosa')");
    db().exec("INSERT INTO ListaElementos (Descripcion) VALUES ('Aftosa'), ('Jeringa'), ('Jeringa'), (NULL)");
    CrearElementosFaltantes();
    EXPECT_EQ(tratamientos("Aftosa"), 1);   // the same name in another case is there already
    EXPECT_EQ(tratamientos("Jeringa"), 2);  // one row for each missing item
    EXPECT_EQ(total(), 3);
    CrearElementosFaltantes();
    EXPECT_EQ(total(), 3);
}

TEST_F(TratamientosTest, RenamingASupplyItemRenamesItsTreatment) {
    // An item that had no treatment yet: none under the old name, one under the new.
    db().exec("INSERT INTO ListaElementos (Descripcion) VALUES ('Sal 8% \"fina\"')");
    ActualizarElemento("Sal", "Sal 8% \"fina\"");
    EXPECT_EQ(tratamientos("Sal"), 0);
    EXPECT_EQ(tratamientos("Sal 8% \"fina\""), 1);

    // An item with its treatment: the treatment takes the new name, quote and all.
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento, Modificado) VALUES ('Ivomec', '2000-01-01 00:00:00')");
    db().exec("UPDATE ListaElementos SET Descripcion = 'Ivomec D''Or' WHERE Descripcion LIKE 'Sal%'");
    ActualizarElemento("Ivomec", "Ivomec D'Or");
    EXPECT_EQ(tratamientos("Ivomec"), 0);
    EXPECT_EQ(tratamientos("Ivomec D'Or"), 1);
    EXPECT_NE(db().scalar("SELECT Modificado FROM ListaPreventiva WHERE DescripcionTratamiento = ?",
                          {QStringLiteral("Ivomec D'Or")}).toString(),
              "2000-01-01 00:00:00");
}

TEST_F(TratamientosTest, PickersOfferTheActiveTreatments) {
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento, Activo) VALUES ('Rabia', -1), ('Aftosa', -1), "
              "('Retirado', 0)");
    QComboBox con, sin;
    CargarComboPreventivas(&con);
    CargarComboPreventivasAdo(&sin);
    ASSERT_EQ(con.count(), 3);
    EXPECT_EQ(con.itemText(0), "");
    EXPECT_EQ(con.itemData(0, kRolItemData).toInt(), 0);
    EXPECT_EQ(con.itemText(1), "Aftosa");
    ASSERT_EQ(sin.count(), 2);
    EXPECT_EQ(sin.itemText(0), "Aftosa");
    EXPECT_EQ(sin.itemText(1), "Rabia");
    EXPECT_EQ(sin.itemData(1, kRolItemData).toLongLong(),
              db().scalar("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = 'Rabia'").toLongLong());

    grid::DataGrid grilla;
    grilla.bindArray(std::make_shared<grid::XArray>(0, 0, 0, 3));
    CargarGrillaPreventivas(grilla, 2);
    CargarGrillaPreventivasSinBlanco(grilla, 3);
    for (int c : {2, 3}) {
        const grid::GridColumn& col = grilla.column(c);
        EXPECT_EQ(col.width(), 1500);
        EXPECT_TRUE(col.valueList().translate());
        EXPECT_EQ(col.valueList().presentation(), grid::Presentation::SortedComboBox);
        ASSERT_EQ(col.valueList().count(), 2);
        EXPECT_EQ(col.valueList().items()[0].text, "Aftosa");
    }
}

TEST_F(TratamientosTest, DatesBeforeTheRegistrationAreRefused) {
    const QDate registro(2024, 3, 15);
    const char* kMensaje = "No se puede modificar un dato anterior a la fecha de registro del animal";
    const struct {
        QVariant valor;
        bool rechazado;
    } casos[] = {
        {QVariant(), false},
        {QStringLiteral(""), false},
        {QStringLiteral("2024-03-15"), false},
        {QStringLiteral("16/03/2024"), false},
        {QDate(2024, 3, 14), true},
        {QStringLiteral("2024-03-14"), true},
        {QStringLiteral("no es fecha"), true},
    };
    auto arreglo = std::make_shared<grid::XArray>(0, 0, 0, 1);
    grid::DataGrid grilla;
    grilla.bindArray(arreglo);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        arreglo->setValue(0, 0, c.valor);
        grilla.rebind();
        ScopedPrompter sp;
        if (c.rechazado) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(kMensaje));
        EXPECT_EQ(ValidarDatoAnterioRegistro(grilla, 0, registro), c.rechazado);
        if (c.rechazado) {
            EXPECT_EQ(sp->prompts().at(0).flags, ui::vbOKOnly);
        }
    }
}

TEST(Tratamientos, SmallerAndLarger) {
    EXPECT_EQ(Minimo(2, 3), 2);
    EXPECT_EQ(Minimo(-1, -3), -3);
    EXPECT_EQ(Maximo(-1, -3), -1);
    EXPECT_EQ(Maximo(2.5, 2), 2.5);
    // Equal: the second one (told apart by the sign of zero).
    EXPECT_TRUE(std::signbit(Minimo(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(Minimo(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Maximo(0.0, -0.0)));
}

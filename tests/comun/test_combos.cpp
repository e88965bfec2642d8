// Combo, list and grid fillers, selectors and readers against a real farm file.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTreeWidget>
#include <type_traits>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

// Only program text makes a statement's names and conditions.
static_assert(!std::is_constructible_v<SqlFijo, QString>);
static_assert(!std::is_constructible_v<SqlFijo, const char*>);
static_assert(!std::is_convertible_v<QString, SqlFijo>);

const QString kCajaError = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

class CombosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        for (const char* n : {"Pedro", "Ana", "Luis"})
            db().exec("INSERT INTO ListaEmpleados (Nombre) VALUES (?)", {QString::fromUtf8(n)});
        db().exec("INSERT INTO ListaEmpleados (Nombre) VALUES (NULL)");
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_iTipoDispositivo = 1;
    }
    qint64 id(const QString& nombre) {
        return db().scalar("SELECT IDEmpleado FROM ListaEmpleados WHERE Nombre = ?", {nombre}).toLongLong();
    }
    static QStringList textos(const QComboBox& c) {
        QStringList l;
        for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
        return l;
    }
};

}  // namespace

TEST_F(CombosTest, ComboFillerListsDistinctRowsWithTheirIdsAfterAnOptionalBlank) {
    QComboBox combo;
    combo.addItem("viejo");
    CargarComboGral(&combo, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", true, "1");
    // The blank, then the NULL name (first by order) with its id, then the names.
    EXPECT_EQ(textos(combo), (QStringList{"", "", "Ana", "Luis", "Pedro"}));
    EXPECT_EQ(combo.itemData(0, kRolItemData).toInt(), 0);
    EXPECT_GT(combo.itemData(1, kRolItemData).toInt(), 0);
    EXPECT_EQ(combo.itemData(2, kRolItemData).toLongLong(), id("Ana"));

    // A join repeats each employee once per account: DISTINCT gives one item each.
    db().exec("INSERT INTO ListaCuentasKardex (Descripcion) VALUES ('C1'), ('C2')");
    CargarComboGralDBFinca(&combo, "ListaEmpleados AS e INNER JOIN ListaCuentasKardex AS k ON 1 = 1", "e.Nombre",
                           "e.IDEmpleado", "e.Nombre", false, "e.Nombre IS NOT NULL");
    EXPECT_EQ(textos(combo), (QStringList{"Ana", "Luis", "Pedro"}));

    // A list box, with the condition's value bound: text that looks like SQL stays a value.
    QListWidget lista;
    CargarComboGral(&lista, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", false, "Nombre <> ?",
                    {QStringLiteral("Luis")});
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(1)->text(), "Pedro");
    EXPECT_EQ(lista.item(1)->data(kRolItemData).toLongLong(), id("Pedro"));
    CargarComboGral(&lista, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", false, "Nombre = ?",
                    {QStringLiteral("x' OR '1'='1")});
    EXPECT_EQ(lista.count(), 0);
}

TEST_F(CombosTest, MonthFillerShowsMonthNames) {
    db().execScript("CREATE TABLE VentasMes (Mes INTEGER); INSERT INTO VentasMes VALUES (3), (12), (3), (1);");
    QComboBox combo;
    CargarComboGralMeses(&combo, "VentasMes", "Mes", "Mes", "Mes", false, "1");
    EXPECT_EQ(textos(combo), (QStringList{"Enero", "Marzo", "Diciembre"}));
    EXPECT_EQ(combo.itemData(2, kRolItemData).toInt(), 12);
}

TEST_F(CombosTest, FailingStatementGoesToTheControllerAndLeavesTheControlEmpty) {
    QComboBox combo;
    combo.addItem("viejo");
    {
        // A missing table is passed over silently by the controller with a farm open.
        CargarComboGral(&combo, "NoExiste", "Nombre", "IDEmpleado", "Nombre", false, "1");
        EXPECT_EQ(combo.count(), 0);
    }
    {
        // With no farm open the controller shows its box for every failure.
        g_dbFinca.reset();
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kCajaError);
        combo.addItem("viejo");
        CargarComboGral(&combo, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", true, "1");
        EXPECT_EQ(combo.count(), 1);  // cleared, the blank added, then it left
    }
}

TEST_F(CombosTest, ListViewFillerKeysBoldsAndBullets) {
    const QString vinetas = QStringLiteral("  ") + QString(4, QChar(0x2022));
    QListWidget lista;
    CargarListViewGral(&lista, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", true, SqlFijo(), true);
    ASSERT_EQ(lista.count(), 5);  // an empty condition takes every row
    EXPECT_EQ(lista.item(0)->text(), "");
    EXPECT_FALSE(lista.item(0)->data(kRolClave).isValid());
    EXPECT_EQ(lista.item(2)->text(), QStringLiteral("Ana") + vinetas);
    EXPECT_EQ(lista.item(2)->data(kRolClave).toString(), QString::number(id("Ana")));
    for (int i = 0; i < lista.count(); ++i) EXPECT_TRUE(lista.item(i)->font().bold());

    QTreeWidget arbol;
    CargarListViewGral(&arbol, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", false, "Nombre IS NOT NULL", false);
    ASSERT_EQ(arbol.topLevelItemCount(), 3);
    EXPECT_EQ(arbol.topLevelItem(2)->text(0), "Pedro");
    EXPECT_TRUE(arbol.topLevelItem(2)->font(0).bold());
}

TEST_F(CombosTest, GridColumnFillersBuildATranslatedValueList) {
    grid::DataGrid grilla;
    grilla.bindArray(std::make_shared<grid::XArray>(0, 0, 0, 2));
    grilla.column(1).addItem(99, "viejo");

    // No order: the rows as the table holds them; the first item before them.
    CargarComboGrilla(grilla, 1, "ListaEmpleados", "IDEmpleado", "Nombre", 1500, "Nombre IS NOT NULL", SqlFijo(),
                      QStringLiteral("-Todas-"), 0, 3);
    const grid::GridColumn& c = grilla.column(1);
    EXPECT_EQ(c.width(), 1500);
    EXPECT_TRUE(c.valueList().translate());
    EXPECT_EQ(c.valueList().presentation(), grid::Presentation::SortedComboBox);
    ASSERT_EQ(c.valueList().count(), 4);
    EXPECT_EQ(c.valueList().items()[0].text, "-Todas-");
    EXPECT_EQ(c.valueList().items()[0].value.toInt(), 0);
    EXPECT_EQ(c.valueList().items()[1].text, "Pedro");
    EXPECT_EQ(c.valueList().items()[1].value.toLongLong(), id("Pedro"));

    CargarComboGrilla(grilla, 1, "ListaEmpleados", "IDEmpleado", "Nombre", 900, "Nombre IS NOT NULL", "Nombre",
                      QString(), 0, 2);
    EXPECT_EQ(c.valueList().presentation(), grid::Presentation::ComboBox);
    ASSERT_EQ(c.valueList().count(), 3);
    EXPECT_EQ(c.valueList().items()[0].text, "Ana");

    CargarComboGrillaMeses(grilla, 2, QString(), 0, 3);
    const auto& meses = grilla.column(2).valueList().items();
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses.front().text, "Enero");
    EXPECT_EQ(meses.front().value.toInt(), 1);
    EXPECT_EQ(meses.back().text, "Diciembre");
    EXPECT_EQ(meses.back().value.toInt(), 12);
    EXPECT_EQ(grilla.column(2).width(), -1);  // untouched
}

TEST_F(CombosTest, TypedCatalogueEntryIsSelectedOrOfferedForAdding) {
    QComboBox combo;
    CargarComboGral(&combo, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", false, "Nombre IS NOT NULL");
    const auto empleados = [&] { return db().scalar("SELECT count(*) FROM ListaEmpleados").toInt(); };

    // Another letter case: nothing asked, the existing item selected.
    BuscarRegCombo(&combo, "ana", "ListaEmpleados", "Nombre", "IDEmpleado");
    EXPECT_EQ(combo.currentText(), "Ana");

    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("El registro no existe.\n¿Desea agregarlo?"));
        BuscarRegCombo(&combo, "O'Neil", "ListaEmpleados", "Nombre", "IDEmpleado");
        EXPECT_EQ(empleados(), 4);
        EXPECT_EQ(sp->prompts().at(0).title, "Agregar Datos");
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo + ui::vbInformation);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("El registro no existe."));
        BuscarRegCombo(&combo, "O'Neil", "ListaEmpleados", "Nombre", "IDEmpleado");
        EXPECT_EQ(empleados(), 5);
        EXPECT_EQ(combo.currentText(), "O'Neil");  // stored and reloaded as typed
        EXPECT_EQ(fncGetItemData(&combo), double(id("O'Neil")));
        EXPECT_EQ(combo.count(), 5);  // reloaded with every row, the NULL name included
    }
    {
        // An insert the table refuses: the controller's box, then the reload without it.
        db().execScript("CREATE TABLE ListaRara (ID INTEGER PRIMARY KEY, Texto TEXT, Otro TEXT NOT NULL);");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("¿Desea agregarlo?"));
        sp->expectMsgBox(ui::vbIgnore, kCajaError);
        BuscarRegCombo(&combo, "Nuevo", "ListaRara", "Texto", "ID");
        EXPECT_EQ(combo.count(), 0);
        EXPECT_EQ(combo.currentIndex(), -1);
    }
}

TEST_F(CombosTest, SelectorsAndReaders) {
    QComboBox combo;
    const QStringList nombres = {"Vaca", "toro", "Ternera", "  TORO ", "Novilla"};
    for (int i = 0; i < nombres.size(); ++i) combo.addItem(nombres[i], 10 * (i + 1));

    EXPECT_EQ(fncGetItemData(&combo), 10.0);  // a combo selects its first item
    combo.setCurrentIndex(-1);
    EXPECT_EQ(fncGetItemData(&combo), 0.0);

    fncSelLista(&combo, "TERNERA");
    EXPECT_EQ(combo.currentIndex(), 2);
    fncSelLista(&combo, "Caballo");
    EXPECT_EQ(combo.currentIndex(), -1);
    fncSelListaById(&combo, 50);
    EXPECT_EQ(combo.currentText(), "Novilla");
    EXPECT_EQ(fncGetItemData(&combo), 50.0);
    fncSelListaById(&combo, 7);
    EXPECT_EQ(combo.currentIndex(), -1);

    fncRemoveLista(&combo, " toro  ");
    EXPECT_EQ(textos(combo), (QStringList{"Vaca", "Ternera", "Novilla"}));

    // An editable combo showing a typed text has no item selected.
    combo.setEditable(true);
    combo.setCurrentIndex(0);
    combo.lineEdit()->setText("Otra");
    EXPECT_EQ(ListIndex(&combo), -1);
    EXPECT_EQ(fncGetItemData(&combo), 0.0);

    QListWidget lista;
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int i = 0; i < 4; ++i) {
        auto* it = new QListWidgetItem(QString::number(i), &lista);
        it->setData(kRolItemData, 100 + i);
    }
    EXPECT_EQ(fncGetItemDataList(&lista), 0.0);
    lista.item(0)->setSelected(true);
    fncSelListBoxById(&lista, 102);
    EXPECT_TRUE(lista.item(0)->isSelected());
    EXPECT_TRUE(lista.item(2)->isSelected());
    fnSeleccionaUnSoloItemEnList(&lista, 2);
    EXPECT_FALSE(lista.item(0)->isSelected());
    EXPECT_TRUE(lista.item(2)->isSelected());
    fnSeleccionaUnSoloItemEnList(&lista, 3);  // the kept item's mark is not touched
    EXPECT_FALSE(lista.item(3)->isSelected());
    lista.setCurrentRow(2);
    EXPECT_EQ(fncGetItemDataList(&lista), 102.0);
}

TEST(CombosNumeros, NumberGreaterThanZeroAndMonthNames) {
    const struct {
        const char* texto;
        double esperado;
    } numeros[] = {{"", -1}, {"0", -1}, {"-5", -1}, {"12.5", 12.5}, {"abc", 0}, {"1,000", 1000}, {" 7 ", 7}};
    for (const auto& c : numeros) EXPECT_EQ(fncGetNumberGTZ(QString::fromUtf8(c.texto)), c.esperado) << c.texto;

    const struct {
        double mes;
        const char* nombre;
    } meses[] = {{0, ""}, {13, ""}, {2.5, ""}, {-1, ""}, {1, "Enero"}, {9, "Septiembre"}, {12, "Diciembre"}};
    for (const auto& c : meses) EXPECT_EQ(DevolverMes(c.mes), QString::fromUtf8(c.nombre)) << c.mes;
}

TEST(CombosPresentacion, DropDownWidthFollowsTheWidestItem) {
    QLineEdit otro;
    EXPECT_FALSE(AjustarAnchoListaCombo(&otro));
    QComboBox vacio;
    EXPECT_FALSE(AjustarAnchoListaCombo(&vacio));

    QComboBox ancho;
    ancho.addItem("a");
    ancho.view()->setMinimumWidth(1000);
    EXPECT_TRUE(AjustarAnchoListaCombo(&ancho));
    EXPECT_EQ(ancho.view()->minimumWidth(), 1000);

    QComboBox combo;
    combo.resize(40, 20);
    combo.addItem("corto");
    combo.addItem("un texto bastante más largo que el combo");
    EXPECT_TRUE(AjustarAnchoListaCombo(&combo));
    const int necesidad = QFontMetrics(combo.font()).horizontalAdvance(combo.itemText(1)) + 20;
    EXPECT_EQ(combo.view()->minimumWidth(), necesidad);

    QComboBox enorme;
    enorme.addItem(QString(2000, QChar('W')));
    EXPECT_TRUE(AjustarAnchoListaCombo(&enorme));
    ASSERT_NE(enorme.screen(), nullptr);
    EXPECT_EQ(enorme.view()->minimumWidth(), enorme.screen()->geometry().width() - 20);
}

TEST(CombosPresentacion, TabletModeEnlargesTheGrid) {
    grid::DataGrid grilla;
    g_iTipoDispositivo = 1;
    ModificarDisenoGrid(grilla);
    EXPECT_EQ(grilla.rowHeight(), 0);
    EXPECT_EQ(grilla.fontSize(), 0);
    g_iTipoDispositivo = 2;
    ModificarDisenoGrid(grilla);
    EXPECT_EQ(grilla.rowHeight(), 320);
    EXPECT_EQ(grilla.fontSize(), 12);
    EXPECT_EQ(grilla.headingFontSize(), 12);
    g_iTipoDispositivo = 1;
}

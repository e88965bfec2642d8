// Catalogue entries and treatments created from typed text, against a real farm file.
#include <gtest/gtest.h>

#include <QComboBox>

#include "comun/Globales.h"
#include "comun/basDatos_catalogos.h"
#include "comun/basFunciones_combos.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basDatos;
using corv::test::ScopedPrompter;

namespace {

class CatalogosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_bCancelarGrilla = false;
        // The catalogues these tests fill, empty as each test expects them.
        db().exec("DELETE FROM ListaMotivosSalidaKardex");
        db().exec("DELETE FROM ListaPreventiva");
        // The grid's row: column 0 a date, column 1 the cell being typed into.
        arreglo = std::make_shared<grid::XArray>(0, 0, 0, 1);
        grilla.bindArray(arreglo);
        grilla.column(1).setTranslate(true);  // the cell stores the id and shows the text
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_bCancelarGrilla = false;
    }
    int cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // The user typed `texto` into the cell of column 1 (still being edited).
    void escribir(const QString& texto) {
        ASSERT_TRUE(grilla.setCurrentCell(0, 1));
        ASSERT_TRUE(grilla.beginEdit());
        grilla.setEditText(texto);
    }
    qint64 idDe(const QString& tabla, const QString& sqlId, const QString& texto) {
        return db().scalar(QStringLiteral("SELECT max(%1) FROM %2 WHERE %3").arg(sqlId, tabla, texto)).toLongLong();
    }

    std::shared_ptr<grid::XArray> arreglo;
    grid::DataGrid grilla;
};

}  // namespace

TEST_F(CatalogosTest, ComboFromATableAppendsEveryMatchingRow) {
    db().exec("INSERT INTO ListaCuentasKardex (Descripcion) VALUES ('Vacunas'), ('Drogas'), (NULL)");
    QComboBox combo;
    CargarComboGeneral("ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "Descripcion",
                       "and Descripcion <> ?", &combo, {QStringLiteral("Drogas")});
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), "Vacunas");
    CargarComboGeneral("ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "Descripcion", SqlFijo(), &combo);
    EXPECT_EQ(combo.count(), 4);  // not cleared: the earlier item stays
    CargarComboGeneral("ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", "Descripcion", SqlFijo(), &combo);
    EXPECT_EQ(combo.count(), 7);
    EXPECT_EQ(combo.itemText(6), "Vacunas");
    EXPECT_EQ(combo.itemData(6, basFunciones::kRolItemData).toLongLong(),
              idDe("ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion = 'Vacunas'"));
}

TEST_F(CatalogosTest, NewestRowIsAppendedToTheColumnsList) {
    db().exec("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (5, 'Feria'), (2, 'Matadero')");
    // No order: the table's own order, which ends with the newest (highest) id; or the
    // last row by the order given.
    EXPECT_EQ(AdicionaDatosCombo("ListaDestino", 1, "IDDestino", "Descripcion", grilla, SqlFijo()), 5);
    EXPECT_EQ(AdicionaDatosComboCnFinca("ListaDestino", 1, "IDDestino", "Descripcion", grilla, "Descripcion"), 2);
    const auto& items = grilla.column(1).valueList().items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Feria");
    EXPECT_EQ(items[1].text, "Matadero");
    // An empty table: the controller passes over the missing row; nothing is added.
    EXPECT_EQ(AdicionaDatosCombo("ListaEmpleados", 1, "IDEmpleado", "Nombre", grilla, "IDEmpleado"), 0);
    EXPECT_EQ(grilla.column(1).valueList().count(), 2);
}

TEST_F(CatalogosTest, NewCatalogueEntryFromAGridCell) {
    const QString q = QStringLiteral("¿Está seguro que desea crear el motivo de salida Venta local?");
    const auto motivos = [&] { return cuenta("SELECT count(*) FROM ListaMotivosSalidaKardex"); };
    escribir("Venta local");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, q);
        CrearListaNueva(6, "el motivo de salida", "Venta local", grilla, 1, "ListaMotivosSalidaKardex",
                        "IDListaMotivosSalidaKardex");
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo);
        EXPECT_EQ(motivos(), 0);
        EXPECT_EQ(grilla.column(1).valueList().count(), 0);
        EXPECT_EQ(grilla.column(1).text(), "Venta local");
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, q);
        CrearListaNueva(6, "el motivo de salida", "Venta local", grilla, 1, "ListaMotivosSalidaKardex",
                        "IDListaMotivosSalidaKardex");
        EXPECT_EQ(motivos(), 1);
        const qint64 id = idDe("ListaMotivosSalidaKardex", "IDListaMotivosSalidaKardex", "Descripcion = 'Venta local'");
        EXPECT_EQ(grilla.column(1).value().toLongLong(), id);
        ASSERT_EQ(grilla.column(1).valueList().count(), 1);
        EXPECT_EQ(grilla.column(1).valueList().items()[0].text, "Venta local");
    }
    {
        // An entry the list did not offer (an older one): the cell gets that entry, not
        // the catalogue's newest row.
        db().exec("INSERT INTO ListaMotivosSalidaKardex (Descripcion) VALUES ('Donación')");
        grilla.cancelRowEdit();
        escribir("Venta local");
        grilla.column(1).clearItems();
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("crear el motivo de salida Venta local"));
        CrearListaNueva(6, "el motivo de salida", "Venta local", grilla, 1, "ListaMotivosSalidaKardex",
                        "IDListaMotivosSalidaKardex");
        EXPECT_EQ(motivos(), 2);
        EXPECT_EQ(grilla.column(1).value().toLongLong(),
                  idDe("ListaMotivosSalidaKardex", "IDListaMotivosSalidaKardex", "Descripcion = 'Venta local'"));
    }
}

TEST_F(CatalogosTest, TreatmentRowsAreAddedWithoutLookingForDuplicates) {
    InsertarPreventiva("Aftosa");
    InsertarPreventivaCnFinca("Aftosa");
    InsertarPreventiva("Ivermectina 1% 'larga'");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Aftosa'"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ?",
                     {QStringLiteral("Ivermectina 1% 'larga'")}),
              1);
    // The template's defaults: active, with its GUID and dates.
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE Activo = -1 AND GuidListaTratamientoPreventivo "
                     "LIKE '{%}' AND Creado IS NOT NULL"),
              3);
}

TEST_F(CatalogosTest, TreatmentTypedIntoTheDataEntryGrid) {
    const auto tratamientos = [&] { return cuenta("SELECT count(*) FROM ListaPreventiva"); };
    const auto elementos = [&] { return cuenta("SELECT count(*) FROM ListaElementos"); };
    {
        escribir("Bovisan");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrilla(grilla, 1);
        EXPECT_EQ(sp->prompts().at(0).title, kTituloTipoTratamiento);
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNoCancel);
        EXPECT_TRUE(g_bCancelarGrilla);
        EXPECT_EQ(tratamientos(), 0);
        EXPECT_EQ(elementos(), 0);
    }
    g_bCancelarGrilla = false;
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, kPreguntaTipoTratamiento);  // an event
        CrearEventoInsumoGrilla(grilla, 1);
        EXPECT_FALSE(g_bCancelarGrilla);
        EXPECT_EQ(tratamientos(), 1);
        EXPECT_EQ(elementos(), 0);
        EXPECT_EQ(grilla.column(1).value().toLongLong(),
                  idDe("ListaPreventiva", "IDPreventiva", "DescripcionTratamiento = 'Bovisan'"));
        EXPECT_EQ(grilla.column(1).text(), "Bovisan");  // shown through the list
    }
    {
        // A supply whose item exists already: the item is reused, not added twice.
        db().exec("INSERT INTO ListaElementos (Descripcion, Modificado) VALUES ('Vermífugo', '2000-01-01 00:00:00')");
        grilla.cancelRowEdit();
        escribir("vermífugo");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrilla(grilla, 1);
        EXPECT_EQ(tratamientos(), 2);
        EXPECT_EQ(elementos(), 1);
        EXPECT_NE(db().scalar("SELECT Modificado FROM ListaElementos").toString(), "2000-01-01 00:00:00");
        EXPECT_EQ(grilla.column(1).value().toLongLong(),
                  idDe("ListaPreventiva", "IDPreventiva", "DescripcionTratamiento = 'vermífugo'"));
    }
}

TEST_F(CatalogosTest, TreatmentOrSupplyTypedIntoTheSuppliesGrids) {
    const auto elementos = [&] { return cuenta("SELECT count(*) FROM ListaElementos"); };
    {
        // A treatment column, answered as a supply: both rows; the cell holds the treatment.
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrillaCnFinca(grilla, "Oxitetraciclina", 1, true);
        EXPECT_EQ(elementos(), 1);
        EXPECT_EQ(grilla.column(1).value().toLongLong(),
                  idDe("ListaPreventiva", "IDPreventiva", "DescripcionTratamiento = 'Oxitetraciclina'"));
    }
    {
        // A column of supply items holds the typed item whatever the answer.
        db().exec("INSERT INTO ListaElementos (Descripcion) VALUES ('Sal mineral')");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrillaCnFinca(grilla, "Jeringa", 1, false);
        EXPECT_EQ(elementos(), 3);
        EXPECT_EQ(grilla.column(1).value().toLongLong(), idDe("ListaElementos", "IDElemento", "Descripcion = 'Jeringa'"));
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Jeringa'"), 1);
    }
    {
        // An item that exists but is older than the newest: the cell gets the typed one.
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrillaCnFinca(grilla, "Oxitetraciclina", 1, false);
        EXPECT_EQ(elementos(), 3);
        EXPECT_EQ(grilla.column(1).value().toLongLong(),
                  idDe("ListaElementos", "IDElemento", "Descripcion = 'Oxitetraciclina'"));
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, kPreguntaTipoTratamiento);
        CrearEventoInsumoGrillaCnFinca(grilla, "Nada", 1, false);
        EXPECT_TRUE(g_bCancelarGrilla);
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Nada'"), 0);
    }
}

TEST_F(CatalogosTest, TreatmentTypedIntoACombo) {
    db().exec("INSERT INTO ListaPreventiva (DescripcionTratamiento, Activo) VALUES ('Brucelosis', -1), ('Antigua', 0)");
    QComboBox combo;
    {
        ScopedPrompter sp;  // an empty text asks nothing
        EXPECT_EQ(CrearPreventiva(QString(), &combo, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"), 0);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, kPreguntaTipoTratamiento);
        EXPECT_EQ(CrearPreventiva("Carbón", &combo, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"),
                  ui::vbCancel);
        EXPECT_TRUE(g_bCancelarGrilla);
        EXPECT_EQ(combo.count(), 0);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, kPreguntaTipoTratamiento);
        EXPECT_EQ(CrearPreventiva("carbón", &combo, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"),
                  ui::vbNo);
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaElementos WHERE Descripcion = 'carbón'"), 1);
        // Every treatment, active or not, ordered by description; the new one selected.
        ASSERT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.itemText(0), "Antigua");
        EXPECT_EQ(combo.itemText(2), "carbón");
        EXPECT_EQ(combo.currentText(), "carbón");
    }
}

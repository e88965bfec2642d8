// The economy tree of the parameters window and the holder's menus on it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTreeWidget>

#include "comun/Globales.h"
#include "app/frmParametros.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

// Activities 1 "Ganadería" (Activo NULL) and 2 "Agricultura" (disabled); types 1 and 2 of
// the template; concepts 1 "Ventas" (type 1), 2 "Insumos" (type 2), 3 "Servicios" (type 2).
// Items of activity 1: "Vacas descarte" and "Leche" under concept 1, "Sal" under concept 2
// (booked in Economia), "Pasto" alone under concept 3.
class EconomiaTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        // The economy tree of the test's own, in place of the template's.
        for (const char* t : {"ListaActividades", "ListaConceptos", "ListaRubros"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        db().exec("INSERT INTO ListaActividades (IDActividad, Descripcion, Activo) VALUES (1, 'Ganadería', NULL)");
        db().exec("INSERT INTO ListaActividades (IDActividad, Descripcion, Activo) VALUES (2, 'Agricultura', 0)");
        db().exec("INSERT INTO ListaConceptos (IDConcepto, IDTipo, Descripcion) VALUES (1, 1, 'Ventas')");
        db().exec("INSERT INTO ListaConceptos (IDConcepto, IDTipo, Descripcion) VALUES (2, 2, 'Insumos')");
        db().exec("INSERT INTO ListaConceptos (IDConcepto, IDTipo, Descripcion) VALUES (3, 2, 'Servicios')");
        rubro(1, 1, 1, "Vacas descarte");
        rubro(1, 1, 1, "Leche");
        const qint64 sal = rubro(1, 2, 2, "Sal");
        rubro(1, 2, 3, "Pasto");
        db().exec("INSERT INTO Economia (IDActividad, IDRubro, Valor) VALUES (1, ?, 1000)", {sal});
        ventana = new frmParametros;
    }
    void TearDown() override {
        delete ventana;
        g_dbFinca.reset();
    }

    qint64 rubro(int a, int t, int c, const QString& nombre) {
        db().exec("INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (?, ?, ?, ?)",
                  {a, t, c, nombre});
        return db().lastInsertId();
    }
    QTreeWidgetItem* nodo(const QString& clave) { return arbol::NodoDeClave(ventana->tvwEconomia, clave); }
    void seleccionar(const QString& clave) {
        QTreeWidgetItem* n = nodo(clave);
        ASSERT_NE(n, nullptr) << clave.toStdString();
        ventana->tvwEconomia->setCurrentItem(n);
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    frmParametros* ventana = nullptr;
};

TEST_F(EconomiaTest, TheTreeIsBuiltFromTheCatalogueAndEachNodePopsItsMenu) {
    frmPopup* popup = frmPopup::instancia();
    QTreeWidget* t = ventana->tvwEconomia;
    ASSERT_EQ(t->topLevelItemCount(), 2);
    // Concepts under their type in every activity; items under their own activity only.
    EXPECT_NE(nodo("A2T1D1"), nullptr);
    EXPECT_NE(nodo("A1T2D3"), nullptr);
    EXPECT_EQ(nodo("A1T1D2"), nullptr);
    EXPECT_NE(nodo("A1T1D1ILeche"), nullptr);
    EXPECT_EQ(nodo("A2T1D1ILeche"), nullptr);
    EXPECT_EQ(arbol::Imagen(nodo("A1")), "VerdeCerrado");
    EXPECT_EQ(arbol::Imagen(nodo("A2")), "GrisCerrado");

    EXPECT_EQ(frmParametros::MenuDeNodo(nullptr), popup->mnuNuevActiv);
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A1T1D1ILeche")), popup->mnuDelete);
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A1T1D1")), popup->mnuAdd);
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A1")), popup->mnuEconDeactivate);
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A2")), popup->mnuEconActivate);
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A1T1")), nullptr);
    EXPECT_EQ(popup->mnuNewActiv->text(), "Adicionar actividad");
    EXPECT_EQ(popup->mnuEconoDelete->text(), "Eliminar rubro");

    // A right-click selects the node under the pointer; the left button does nothing.
    t->resize(400, 400);
    const QRect r = t->visualItemRect(nodo("A2"));
    ventana->tvwEconomia_MouseDown(frmParametros::vbLeftButton, 0, r.center().x(), r.center().y());
    EXPECT_NE(t->currentItem(), nodo("A2"));
    ventana->tvwEconomia_MouseDown(frmParametros::vbRightButton, 0, r.center().x(), r.center().y());
    EXPECT_EQ(t->currentItem(), nodo("A2"));
    popup->mnuEconActivate->hide();

    // A disabled activity does not open.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "La actividad esta desactivada");
    nodo("A2")->setExpanded(true);
    EXPECT_FALSE(nodo("A2")->isExpanded());
}

TEST_F(EconomiaTest, KeysAreReadByPositionAndOnlyWholeNumbersPass) {
    struct Caso {
        const char* clave;
        bool ok;
        int a, t, d;
        const char* rubro;
    };
    const Caso casos[] = {
        {"A12T3D45IVacas TDI", true, 12, 3, 45, "Vacas TDI"},
        {"A7", true, 7, 0, 0, ""},
        {"A7T2", true, 7, 2, 0, ""},
        {"A7T2D9", true, 7, 2, 9, ""},
        {"A7T2D9I", true, 7, 2, 9, ""},
        {"Ax", false, 0, 0, 0, ""},
        {"A1;DELETE", false, 0, 0, 0, ""},
        {"A99999", false, 0, 0, 0, ""},
        {"A1T2D3x4ISal", false, 0, 0, 0, ""},
        {"T1", false, 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        const auto k = frmParametros::LeerClave(QString::fromUtf8(c.clave));
        EXPECT_EQ(k.ok, c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(k.IDActividad, c.a);
        EXPECT_EQ(k.IDTipo, c.t);
        EXPECT_EQ(k.IDConcepto, c.d);
        EXPECT_EQ(k.Rubro, QString::fromUtf8(c.rubro));
    }
}

TEST_F(EconomiaTest, AddingAnActivityRefusesANameThatDiffersOnlyInCase) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    const qint64 antes = cuenta("SELECT count(*) FROM ListaActividades");
    sp->expectInput(std::nullopt, "Escriba el nombre de la nueva actividad");
    popup->mnuNewActiv_Click();
    sp->expectInput(QString(), "nueva actividad");
    popup->mnuNewActiv_Click();
    sp->expectInput(QStringLiteral("GANADERÍA"), "nueva actividad").expectMsgBox(ui::vbOK, "Esa actividad ya está registrada");
    popup->mnuNewActiv_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaActividades"), antes);
    EXPECT_EQ(sp->prompts().back().title, "Error");

    sp->expectInput(QStringLiteral("O'Higgins"), "nueva actividad");
    popup->mnuNewActiv_Click();
    const auto fila = db().firstRow("SELECT IDActividad, Activo FROM ListaActividades WHERE Descripcion = ?",
                                    {QStringLiteral("O'Higgins")});
    ASSERT_TRUE(fila);
    EXPECT_FALSE(fila->value("Activo").isValid());
    QTreeWidgetItem* n = nodo("A" + QString::number(fila->value("IDActividad").toLongLong()));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text(0), "O'Higgins");
    EXPECT_EQ(ventana->tvwEconomia->indexOfTopLevelItem(n), 2);
}

TEST_F(EconomiaTest, DisablingAndEnablingStampTheActivityAndRedrawItsNode) {
    frmPopup* popup = frmPopup::instancia();
    db().exec("UPDATE ListaActividades SET Modificado = '2000-01-01 00:00:00'");
    const qint64 rubros = cuenta("SELECT count(*) FROM ListaRubros");

    seleccionar("A1");
    nodo("A1")->setExpanded(true);
    popup->mnuDisableActivity_Click();
    auto fila = db().firstRow("SELECT Activo, Modificado FROM ListaActividades WHERE IDActividad = 1");
    EXPECT_EQ(fila->value("Activo").toInt(), 0);
    EXPECT_GT(fila->value("Modificado").toString(), QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(arbol::Imagen(nodo("A1")), "GrisCerrado");
    EXPECT_FALSE(nodo("A1")->isExpanded());
    EXPECT_EQ(frmParametros::MenuDeNodo(nodo("A1")), popup->mnuEconActivate);

    seleccionar("A2");
    popup->mnuEnableActivity_Click();
    fila = db().firstRow("SELECT Activo, Modificado FROM ListaActividades WHERE IDActividad = 2");
    EXPECT_TRUE(fila->value("Activo").toBool());
    EXPECT_GT(fila->value("Modificado").toString(), QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(arbol::Imagen(nodo("A2")), "VerdeCerrado");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros"), rubros);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Economia"), 1);
}

TEST_F(EconomiaTest, AddingAnItemComparesSiblingsExactly) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    seleccionar("A1T1D1");
    sp->expectInput(std::nullopt, "Escriba el nombre del nuevo item");
    popup->mnuEconoAdd_Click();
    sp->expectInput(QStringLiteral("Leche"), "nuevo item").expectMsgBox(ui::vbOK, "Nombre duplicado");
    popup->mnuEconoAdd_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE Descripcion = 'Leche'"), 1);

    sp->expectInput(QStringLiteral("leche"), "nuevo item");
    popup->mnuEconoAdd_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE IDActividad = 1 AND IDTipo = 1 AND IDConcepto = 1 "
                     "AND Descripcion = 'leche' COLLATE BINARY"),
              1);
    EXPECT_NE(nodo("A1T1D1Ileche"), nullptr);

    // The same name under another concept, and a name with a quote.
    seleccionar("A1T2D2");
    sp->expectInput(QStringLiteral("Leche"), "nuevo item");
    popup->mnuEconoAdd_Click();
    seleccionar("A2T2D2");
    sp->expectInput(QStringLiteral("Sal 'gruesa'"), "nuevo item");
    popup->mnuEconoAdd_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE IDActividad = 2 AND Descripcion = ?",
                     {QStringLiteral("Sal 'gruesa'")}),
              1);
    EXPECT_NE(nodo("A2T2D2ISal 'gruesa'"), nullptr);
}

TEST_F(EconomiaTest, DeletingAnItemLogsItOnceUnlessItIsRequiredOrBooked) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();

    seleccionar("A1T1D1IVacas descarte");
    sp->expectMsgBox(ui::vbOK, "Vacas descarte es un rubro obligatorio");
    popup->mnuEconoDelete_Click();
    seleccionar("A1T2D2ISal");
    sp->expectMsgBox(ui::vbOK, "existen registros de transacciones");
    popup->mnuEconoDelete_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros"), 4);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 0);
    EXPECT_EQ(sp->prompts().back().title, "Economia");

    // Once its entries are gone, it can be deleted.
    db().exec("DELETE FROM Economia");
    const QString guid = db().scalar("SELECT GuidListaRubroEconomia FROM ListaRubros WHERE Descripcion = 'Sal'").toString();
    popup->mnuEconoDelete_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE Descripcion = 'Sal'"), 0);
    const auto log = db().firstRow("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado");
    ASSERT_TRUE(log);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 1);
    EXPECT_EQ(log->value("NombreTabla").toString(), "ListaRubros");
    EXPECT_EQ(log->value("GuidRegistro").toString(), guid);
    EXPECT_EQ(nodo("A1T2D2ISal"), nullptr);

    // The last item of a concept leaves the concept collapsed.
    nodo("A1")->setExpanded(true);
    nodo("A1T2")->setExpanded(true);
    nodo("A1T2D3")->setExpanded(true);
    seleccionar("A1T2D3IPasto");
    popup->mnuEconoDelete_Click();
    EXPECT_EQ(nodo("A1T2D3IPasto"), nullptr);
    EXPECT_FALSE(nodo("A1T2D3")->isExpanded());

    // Only the exact name is required.
    const qint64 otra = rubro(1, 1, 1, "vacas descarte");
    ventana->ArmaArbol();
    seleccionar("A1T1D1Ivacas descarte");
    popup->mnuEconoDelete_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE IDRubro = ?", {otra}), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE Descripcion = 'Vacas descarte' COLLATE BINARY"), 1);
}

TEST_F(EconomiaTest, AnItemWhoseDeletionCannotBeLoggedStays) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    db().exec("CREATE TRIGGER sin_registro BEFORE INSERT ON RegistroEliminado "
              "BEGIN SELECT RAISE(ABORT, 'registro no disponible'); END");
    seleccionar("A1T1D1ILeche");
    sp->expectMsgBox(ui::vbIgnore, "Error en los Datos");
    popup->mnuEconoDelete_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE Descripcion = 'Leche'"), 1);
    EXPECT_NE(nodo("A1T1D1ILeche"), nullptr);
}

}  // namespace
}  // namespace corv::test

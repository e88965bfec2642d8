// The notes window's topic tree and the holder's menus on it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTreeWidget>

#include "comun/Globales.h"
#include "app/frmListaTemas.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

// Topics 1 "Sanidad" (notes 10 "Vacunas", 11 "Brucelosis", 12 "Aftosa") and 2 "Clima"
// (note 20 "Lluvias"), 3 "Agua" without notes.
class AnotacionesTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("INSERT INTO ListaTemas (IDListaTemas, Descripcion) VALUES (1, 'Sanidad'), (2, 'Clima'), (3, 'Agua')");
        db().exec("INSERT INTO Anotacion (IDAnotacion, IDListaTemas, Descripcion, Texto) VALUES "
                  "(10, 1, 'Vacunas', '{\\rtf1 uno}'), (11, 1, 'Brucelosis', NULL), (12, 1, 'Aftosa', NULL), "
                  "(20, 2, 'Lluvias', NULL)");
        ventana = new frmListaTemas;
    }
    void TearDown() override {
        delete ventana;
        g_dbFinca.reset();
    }

    QTreeWidgetItem* nodo(const QString& clave) { return arbol::NodoDeClave(ventana->trvListaTemas, clave); }
    void seleccionar(const QString& clave) {
        QTreeWidgetItem* n = nodo(clave);
        ASSERT_NE(n, nullptr) << clave.toStdString();
        ventana->trvListaTemas->setCurrentItem(n);
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    frmListaTemas* ventana = nullptr;
};

TEST_F(AnotacionesTest, TheTreeListsTopicsAndNotesByNameAndEachNodePopsItsMenu) {
    QTreeWidget* t = ventana->trvListaTemas;
    ASSERT_EQ(t->topLevelItemCount(), 3);
    EXPECT_EQ(arbol::Clave(t->topLevelItem(0)), "T3");
    EXPECT_EQ(arbol::Clave(t->topLevelItem(2)), "T1");
    QTreeWidgetItem* sanidad = t->topLevelItem(2);
    ASSERT_EQ(sanidad->childCount(), 3);
    EXPECT_EQ(sanidad->child(0)->text(0), "Aftosa");
    EXPECT_EQ(arbol::Clave(sanidad->child(2)), "A10");
    EXPECT_EQ(arbol::Imagen(sanidad), "CarpetaCerrada");
    EXPECT_EQ(arbol::Imagen(sanidad->child(0)), "Anotacion");

    frmPopup* popup = frmPopup::instancia();
    EXPECT_EQ(frmListaTemas::MenuDeNodo(nullptr), popup->mnuTemaAdd);
    EXPECT_EQ(frmListaTemas::MenuDeNodo(sanidad), popup->mnuTemaOperaciones);
    EXPECT_EQ(frmListaTemas::MenuDeNodo(sanidad->child(0)), popup->mnuAnotDel);
    EXPECT_EQ(popup->mnuTemaOperaciones->actions().size(), 2);
    EXPECT_EQ(popup->mnuAnotacionAdicionar->text(), "Adicionar Anotación");

    t->resize(300, 400);
    const QRect r = t->visualItemRect(nodo("T2"));
    ventana->trvListaTemas_MouseDown(frmListaTemas::vbRightButton, 0, r.center().x(), r.center().y());
    EXPECT_EQ(t->currentItem(), nodo("T2"));
    popup->mnuTemaOperaciones->hide();
}

TEST_F(AnotacionesTest, AddingATopicRefusesAnExistingNameWhateverItsCase) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    sp->expectInput(std::nullopt, "Escriba el nombre del nuevo tema.");
    popup->mnuTemaAdicionar_Click();
    sp->expectInput(QString(), "nuevo tema");
    popup->mnuTemaAdicionar_Click();
    sp->expectInput(QStringLiteral("SANIDAD"), "nuevo tema").expectMsgBox(ui::vbOK, "El nombre digitado ya está registrado");
    popup->mnuTemaAdicionar_Click();
    EXPECT_EQ(sp->prompts().back().title, "Error");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas"), 3);

    sp->expectInput(QStringLiteral("Potreros d'arriba"), "nuevo tema");
    popup->mnuTemaAdicionar_Click();
    const qint64 id = cuenta("SELECT IDListaTemas FROM ListaTemas WHERE Descripcion = ?", {QStringLiteral("Potreros d'arriba")});
    ASSERT_GT(id, 3);
    QTreeWidget* t = ventana->trvListaTemas;
    // At the end until the window rebuilds the tree in order.
    EXPECT_EQ(arbol::Clave(t->topLevelItem(t->topLevelItemCount() - 1)), "T" + QString::number(id));
    EXPECT_EQ(t->topLevelItem(3)->text(0), "Potreros d'arriba");
}

TEST_F(AnotacionesTest, ANoteNameIsUniqueWithinItsTopicOnly) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    seleccionar("T2");
    sp->expectInput(QStringLiteral("Vacunas"), "Escriba el nombre de la nueva anotación.");
    popup->mnuAnotacionAdicionar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE Descripcion = 'Vacunas'"), 2);
    ASSERT_EQ(nodo("T2")->childCount(), 2);
    EXPECT_EQ(nodo("T2")->child(1)->text(0), "Vacunas");
    EXPECT_TRUE(db().scalar("SELECT Texto FROM Anotacion WHERE IDListaTemas = 2 AND Descripcion = 'Vacunas'").isNull());

    sp->expectInput(QStringLiteral("vacunas"), "nueva anotación").expectMsgBox(ui::vbOK, "ya está registrado");
    popup->mnuAnotacionAdicionar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDListaTemas = 2"), 2);
}

TEST_F(AnotacionesTest, DeletingATopicLogsAndDeletesItsNotesAndItself) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    seleccionar("T1");
    sp->expectMsgBox(ui::vbCancel, "Todas las anotaciones asociadas al tema se eliminarán");
    popup->mnuTemaEliminar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion"), 4);
    EXPECT_EQ(sp->prompts().back().flags, ui::vbOKCancel);

    const QString guidTema = db().scalar("SELECT GuidTema FROM ListaTemas WHERE IDListaTemas = 1").toString();
    sp->expectMsgBox(ui::vbOK, "eliminar el tema?");
    popup->mnuTemaEliminar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas WHERE IDListaTemas = 1"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDListaTemas = 1"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Anotacion'"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ListaTemas' AND GuidRegistro = ?",
                     {guidTema}),
              1);
    EXPECT_EQ(nodo("T1"), nullptr);
    EXPECT_EQ(nodo("A10"), nullptr);
    EXPECT_EQ(ventana->trvListaTemas->topLevelItemCount(), 2);

    // An empty topic: one log row.
    seleccionar("T3");
    sp->expectMsgBox(ui::vbOK, "eliminar el tema?");
    popup->mnuTemaEliminar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 5);
}

TEST_F(AnotacionesTest, DeletingANoteLeavesItsTopicAndTheOtherNotes) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    seleccionar("A11");
    sp->expectMsgBox(ui::vbCancel, "Está seguro de que desea eliminar la anotación?");
    popup->mnuAnotacionEliminar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion"), 4);

    const QString guid = db().scalar("SELECT GuidAnotacion FROM Anotacion WHERE IDAnotacion = 11").toString();
    sp->expectMsgBox(ui::vbOK, "eliminar la anotación?");
    popup->mnuAnotacionEliminar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDListaTemas = 1"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Anotacion' AND GuidRegistro = ?", {guid}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 1);
    EXPECT_EQ(nodo("A11"), nullptr);
    EXPECT_EQ(nodo("T1")->childCount(), 2);
    EXPECT_EQ(db().scalar("SELECT Texto FROM Anotacion WHERE IDAnotacion = 10").toString(), "{\\rtf1 uno}");
}

TEST_F(AnotacionesTest, NothingIsDeletedWhenTheDeletionCannotBeLogged) {
    ScopedPrompter sp;
    frmPopup* popup = frmPopup::instancia();
    db().exec("CREATE TRIGGER sin_registro BEFORE INSERT ON RegistroEliminado "
              "WHEN NEW.NombreTabla = 'ListaTemas' BEGIN SELECT RAISE(ABORT, 'registro no disponible'); END");
    seleccionar("T1");
    sp->expectMsgBox(ui::vbOK, "eliminar el tema?").expectMsgBox(ui::vbIgnore, "Error en los Datos");
    popup->mnuTemaEliminar_Click();
    // The notes' log rows and deletions went back with the topic's.
    EXPECT_EQ(cuenta("SELECT count(*) FROM Anotacion WHERE IDListaTemas = 1"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaTemas"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 0);
    EXPECT_NE(nodo("T1"), nullptr);
}

}  // namespace
}  // namespace corv::test

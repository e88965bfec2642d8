// Notes by topic: renaming in the tree, opening notes, and the note editor (RTF text,
// save stamps, asking before discarding edits, font and print).
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmAnotaciones.h"
#include "app/frmListaTemas.h"
#include "app/frmPopup.h"
#include "app/nodosArbol.h"
#include "platform/rtf/rtf.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

const QString kViejo = QStringLiteral("2020-01-01 00:00:00");

// Topics 1 "Sanidad" (notes 10 "Vacunas" with RTF text, 11 "Brucelosis" never saved) and
// 2 "Potreros" (note 20 "Lluvias"); every row last changed on kViejo.
class NotasTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("INSERT INTO ListaTemas (IDListaTemas, Descripcion, Modificado) VALUES "
                  "(1, 'Sanidad', ?), (2, 'Potreros', ?)",
                  {kViejo, kViejo});
        db().exec("INSERT INTO Anotacion (IDAnotacion, IDListaTemas, Descripcion, Texto, Modificado) VALUES "
                  "(10, 1, 'Vacunas', ?, ?), (11, 1, 'Brucelosis', NULL, ?), (20, 2, 'Lluvias', NULL, ?)",
                  {QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Aftosa: \\b lote 3\\b0\\par ma\\'f1ana}"),
                   kViejo, kViejo, kViejo});
        ventana = new frmListaTemas;
        ventana->trvListaTemas->resize(300, 400);
    }
    void TearDown() override {
        // Editors left open would ask on closing: drop them without asking.
        for (QWidget* w : basFunciones::formulariosCargados())
            if (auto* e = qobject_cast<frmAnotaciones*>(w)) {
                e->txtTexto->document()->setModified(false);
                delete e;
            }
        delete ventana;
        g_dbFinca.reset();
    }

    QTreeWidgetItem* nodo(const QString& clave) { return arbol::NodoDeClave(ventana->trvListaTemas, clave); }
    QString valor(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toString(); }

    // Renames through the tree's delegate, as the in-place editor commits a typed text.
    void renombrarEnArbol(const QString& clave, const QString& texto) {
        QTreeWidget* t = ventana->trvListaTemas;
        QTreeWidgetItem* n = nodo(clave);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->flags() & Qt::ItemIsEditable);
        const QModelIndex i = t->model()->index(t->indexOfTopLevelItem(n) >= 0 ? t->indexOfTopLevelItem(n)
                                                                                : n->parent()->indexOfChild(n),
                                                0, n->parent() ? t->model()->index(t->indexOfTopLevelItem(n->parent()), 0)
                                                               : QModelIndex());
        QAbstractItemDelegate* d = t->itemDelegate();
        QWidget* editor = d->createEditor(t->viewport(), QStyleOptionViewItem(), i);
        auto* linea = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(linea, nullptr);
        linea->setText(texto);
        d->setModelData(editor, t->model(), i);
        delete editor;
    }

    frmAnotaciones* dobleClic(const QString& clave) {
        QTreeWidget* t = ventana->trvListaTemas;
        t->expandAll();
        QPoint punto(-1, t->viewport()->height() - 2);
        if (QTreeWidgetItem* n = nodo(clave)) punto = t->visualItemRect(n).center();
        ventana->trvListaTemas_MouseUp(frmListaTemas::vbLeftButton, 0, punto.x(), punto.y());
        return ventana->trvListaTemas_DblClick();
    }

    int editoresAbiertos() {
        int n = 0;
        for (QWidget* w : basFunciones::formulariosCargados()) n += qobject_cast<frmAnotaciones*>(w) != nullptr;
        return n;
    }

    frmListaTemas* ventana = nullptr;
};

TEST_F(NotasTest, RenamingTrimsStoresAndStampsOrRestoresTheFormerName) {
    const struct {
        const char* clave;
        QString escrito;
        QString guardado;  // the stored (and shown) name afterwards
        bool estampado;
    } casos[] = {
        {"T1", QStringLiteral("  Salud animal  "), QStringLiteral("Salud animal"), true},
        {"T2", QStringLiteral("   "), QStringLiteral("Potreros"), false},  // blanks only: former name, no write
        {"T2", QStringLiteral("Potreros"), QStringLiteral("Potreros"), false},
        {"A11", QStringLiteral("Vacunas"), QStringLiteral("Vacunas"), true},  // a sibling's title is accepted
        {"A20", QStringLiteral("Lluvias d'abril "), QStringLiteral("Lluvias d'abril"), true},
    };
    for (const auto& c : casos) {
        const QString clave = QString::fromLatin1(c.clave);
        SCOPED_TRACE(clave.toStdString() + " <- '" + c.escrito.toStdString() + "'");
        const bool tema = clave.startsWith(u'T');
        const QString sql = tema ? QStringLiteral("SELECT %1 FROM ListaTemas WHERE IDListaTemas = ?")
                                 : QStringLiteral("SELECT %1 FROM Anotacion WHERE IDAnotacion = ?");
        const int id = clave.mid(1).toInt();
        db().exec(tema ? "UPDATE ListaTemas SET Modificado = ?" : "UPDATE Anotacion SET Modificado = ?", {kViejo});

        renombrarEnArbol(clave, c.escrito);
        EXPECT_EQ(nodo(clave)->text(0), c.guardado);
        EXPECT_EQ(valor(sql.arg("Descripcion"), {id}), c.guardado);
        EXPECT_EQ(valor(sql.arg("Modificado"), {id}) != kViejo, c.estampado);
        // Only the renamed row.
        EXPECT_EQ(valor(tema ? "SELECT count(*) FROM ListaTemas WHERE Modificado <> ?"
                             : "SELECT count(*) FROM Anotacion WHERE Modificado <> ?",
                        {kViejo}),
                  c.estampado ? "1" : "0");
    }
}

TEST_F(NotasTest, ANodeThatIsNeitherTopicNorNoteIsNotWritten) {
    QTreeWidgetItem* raro = frmListaTemas::AgregarNodoTema(ventana->trvListaTemas, 1, QStringLiteral("x"));
    raro->setData(0, basFunciones::kRolClave, QStringLiteral("Z1"));
    ventana->trvListaTemas->setCurrentItem(raro);
    bool cancelar = false;
    QString texto = QStringLiteral("Otro");
    ventana->trvListaTemas_AfterLabelEdit(cancelar, texto);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(valor("SELECT Descripcion FROM ListaTemas WHERE IDListaTemas = 1"), "Sanidad");
}

TEST_F(NotasTest, DoubleClickOpensANewEditorOnANoteOnly) {
    EXPECT_EQ(dobleClic("T1"), nullptr);
    EXPECT_EQ(dobleClic("ninguno"), nullptr);  // empty space
    EXPECT_TRUE(ventana->NodoSoltado().isEmpty());
    EXPECT_EQ(editoresAbiertos(), 0);

    frmAnotaciones* uno = dobleClic("A10");
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(uno->m_lIDAnotacion, 10);
    EXPECT_EQ(uno->windowTitle(), "Anotaciones - Vacunas");
    EXPECT_EQ(uno->txtTexto->toPlainText(), "Aftosa: lote 3\nmañana");
    EXPECT_FALSE(uno->HayCambios());
    frmAnotaciones* dos = dobleClic("A10");
    ASSERT_NE(dos, nullptr);
    EXPECT_NE(uno, dos);
    EXPECT_EQ(editoresAbiertos(), 2);

    // A note added from the menu is a note like the others: it opens empty and can be renamed.
    ScopedPrompter sp;
    ventana->trvListaTemas->setCurrentItem(nodo("T2"));
    sp->expectInput(QStringLiteral("Cercas"), "nueva anotación");
    frmPopup::instancia()->mnuAnotacionAdicionar_Click();
    const qint64 id = db().scalar("SELECT IDAnotacion FROM Anotacion WHERE Descripcion = 'Cercas'").toLongLong();
    frmAnotaciones* nueva = dobleClic("A" + QString::number(id));
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->windowTitle(), "Anotaciones - Cercas");
    EXPECT_TRUE(nueva->txtTexto->toPlainText().isEmpty());
    renombrarEnArbol("A" + QString::number(id), QStringLiteral("Cercas eléctricas"));
    EXPECT_EQ(valor("SELECT Descripcion FROM Anotacion WHERE IDAnotacion = ?", {id}), "Cercas eléctricas");
}

TEST_F(NotasTest, AMissingNoteLeavesTheEditorAsItWas) {
    frmAnotaciones e;
    e.m_lIDAnotacion = 999;
    e.CargarAnotacion();
    EXPECT_EQ(e.windowTitle(), "Anotaciones");
    EXPECT_TRUE(e.txtTexto->toPlainText().isEmpty());
    // The toolbar as built on loading.
    QStringList claves;
    for (QAction* a : e.tbrRtf->actions()) claves << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    EXPECT_EQ(claves, QStringList({"Salvar", "Imprimir", "|", "Fuente"}));
    EXPECT_TRUE(e.Boton("Salvar")->text().isEmpty());
}

TEST_F(NotasTest, SavingWritesRtfAndStampsTheNoteOnly) {
    frmAnotaciones* e = frmListaTemas::AbrirAnotacion(11);
    QTextCursor c(e->txtTexto->document());
    QTextCharFormat negrita;
    negrita.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Dosis: "));
    c.insertText(QStringLiteral("5 ml {ñ}"), negrita);
    EXPECT_TRUE(e->HayCambios());

    e->tbrRtf_ButtonClick(QStringLiteral("Salvar"));
    EXPECT_FALSE(e->HayCambios());
    const QString texto = valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = 11");
    EXPECT_TRUE(texto.startsWith("{\\rtf1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\\b ")) << texto.toStdString();
    EXPECT_EQ(rtf::textoPlano(texto), "Dosis: 5 ml {ñ}");
    EXPECT_EQ(valor("SELECT Descripcion FROM Anotacion WHERE IDAnotacion = 11"), "Brucelosis");
    EXPECT_NE(valor("SELECT Modificado FROM Anotacion WHERE IDAnotacion = 11"), kViejo);
    EXPECT_EQ(valor("SELECT count(*) FROM Anotacion WHERE Modificado <> ?", {kViejo}), "1");

    // Read back by another editor, the text and its bold run are there.
    frmAnotaciones* otro = frmListaTemas::AbrirAnotacion(11);
    EXPECT_EQ(otro->txtTexto->toPlainText(), "Dosis: 5 ml {ñ}");
    QTextCursor fin(otro->txtTexto->document());
    fin.movePosition(QTextCursor::End);
    EXPECT_GT(fin.charFormat().fontWeight(), QFont::Medium);
}

TEST_F(NotasTest, ANoteDeletedOrOfAnotherFarmIsNotSavedAndTheEditsStayPending) {
    ScopedPrompter sp;
    frmAnotaciones* e = frmListaTemas::AbrirAnotacion(20);
    QTextCursor(e->txtTexto->document()).insertText(QStringLiteral("Llovió 30 mm"));

    // Another farm opened meanwhile, with a note of the same number.
    FarmFile otra;
    otra.db()->exec("INSERT INTO Anotacion (IDAnotacion, IDListaTemas, Descripcion, Texto) VALUES (20, 1, 'X', 'y')");
    g_dbFinca = otra.db();
    sp->expectMsgBox(ui::vbOK, "Los cambios no se guardaron");
    EXPECT_FALSE(e->GuardarAnotacion());
    EXPECT_EQ(otra.db()->scalar("SELECT Texto FROM Anotacion WHERE IDAnotacion = 20").toString(), "y");
    g_dbFinca = farm.db();

    db().exec("DELETE FROM Anotacion WHERE IDAnotacion = 20");
    sp->expectMsgBox(ui::vbOK, "ya no existe");
    EXPECT_FALSE(e->GuardarAnotacion());
    EXPECT_EQ(sp->prompts().back().flags, ui::vbExclamation);
    EXPECT_TRUE(e->HayCambios());
    EXPECT_EQ(valor("SELECT count(*) FROM Anotacion WHERE IDAnotacion = 20"), "0");
}

TEST_F(NotasTest, ClosingWithUnsavedEditsAsks) {
    ScopedPrompter sp;
    // No edits: closes without a question.
    frmAnotaciones* limpio = frmListaTemas::AbrirAnotacion(10);
    EXPECT_TRUE(limpio->close());

    frmAnotaciones* e = frmListaTemas::AbrirAnotacion(10);
    QTextCursor(e->txtTexto->document()).insertText(QStringLiteral("Nuevo. "));

    sp->expectMsgBox(ui::vbCancel, "cambios sin guardar");
    EXPECT_FALSE(e->close());
    EXPECT_EQ(sp->prompts().back().flags, ui::vbYesNoCancel + ui::vbQuestion);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(rtf::textoPlano(valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = 10")), "Aftosa: lote 3\nmañana");

    bool cancelar = false;
    sp->expectMsgBox(ui::vbNo, "cambios sin guardar");
    e->Form_QueryUnload(cancelar);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(valor("SELECT Modificado FROM Anotacion WHERE IDAnotacion = 10"), kViejo);

    sp->expectMsgBox(ui::vbYes, "cambios sin guardar");
    EXPECT_TRUE(e->close());
    EXPECT_EQ(rtf::textoPlano(valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = 10")),
              "Nuevo. Aftosa: lote 3\nmañana");
    EXPECT_NE(valor("SELECT Modificado FROM Anotacion WHERE IDAnotacion = 10"), kViejo);

    // Yes on a note that cannot be saved keeps the window open.
    frmAnotaciones* huerfano = frmListaTemas::AbrirAnotacion(11);
    QTextCursor(huerfano->txtTexto->document()).insertText(QStringLiteral("texto"));
    db().exec("DELETE FROM Anotacion WHERE IDAnotacion = 11");
    sp->expectMsgBox(ui::vbYes, "cambios sin guardar").expectMsgBox(ui::vbOK, "ya no existe");
    EXPECT_FALSE(huerfano->close());
}

TEST_F(NotasTest, TheFontDialogAppliesToTheSelectionAndACancelChangesNothing) {
    frmAnotaciones* e = frmListaTemas::AbrirAnotacion(10);
    QTextCursor c(e->txtTexto->document());
    c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);  // "Aftosa"
    e->txtTexto->setTextCursor(c);

    QFont vista;
    auto& selector = frmAnotaciones::ElegirFuente();
    const auto original = selector;
    selector = [&](const QFont& inicial, QWidget*) -> std::optional<QFont> {
        vista = inicial;
        return std::nullopt;
    };
    const QString antes = rtf::escribir(*e->txtTexto->document());
    e->tbrRtf_ButtonClick(QStringLiteral("Fuente"));
    EXPECT_EQ(vista.family(), "Arial");
    EXPECT_FALSE(vista.bold());
    EXPECT_EQ(rtf::escribir(*e->txtTexto->document()), antes);

    selector = [](const QFont&, QWidget*) -> std::optional<QFont> {
        QFont f(QStringLiteral("Courier New"), 18);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        return f;
    };
    e->CambiarFuente();
    selector = original;
    ASSERT_TRUE(e->GuardarAnotacion());
    const QString guardado = valor("SELECT Texto FROM Anotacion WHERE IDAnotacion = 10");
    EXPECT_TRUE(guardado.contains("Courier New;")) << guardado.toStdString();
    EXPECT_TRUE(guardado.contains("\\fs36\\b\\i\\ul Aftosa")) << guardado.toStdString();
    // The rest keeps its font.
    EXPECT_TRUE(guardado.contains("\\fs24 : ")) << guardado.toStdString();
}

TEST_F(NotasTest, PrintingTakesTheSelectionOrTheWholeNote) {
    ScopedPrompter sp;
    frmAnotaciones* e = frmListaTemas::AbrirAnotacion(10);
    EXPECT_EQ(e->DocumentoAImprimir()->toPlainText(), "Aftosa: lote 3\nmañana");
    QTextCursor c(e->txtTexto->document());
    c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    e->txtTexto->setTextCursor(c);
    EXPECT_EQ(e->DocumentoAImprimir()->toPlainText(), "Aftosa");

    sp->expectPrinter(false);  // cancelled: nothing else is asked or shown
    e->tbrRtf_ButtonClick(QStringLiteral("Imprimir"));
    EXPECT_EQ(sp->pending(), 0u);
}

}  // namespace
}  // namespace corv::test

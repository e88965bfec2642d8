// The saved custom listings of the wizard: their context menu and their properties
// window (reading the saved text, renaming, deleting the grouping rows).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>

#include "comun/Globales.h"
#include "app/frmPopup.h"
#include "listings/frmListados.h"
#include "listings/frmPropListados.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace ui = corv::ui;
using corv::test::ScopedPrompter;

namespace {

QStringList textos(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

void elegir(QListWidget* l, const QString& nombre) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == nombre) l->setCurrentRow(i);
}

class ListadosJ : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        // The saved text reads from the listing's work table.
        db().exec("CREATE TABLE IF NOT EXISTS PersonalizadoTemp (Animal TEXT)");
        db().exec("CREATE VIEW p_Vacas AS SELECT [Animal], [Edad], [Ultimo pesaje], [Nombre] FROM PersonalizadoTemp "
                  "GROUP BY [Edad] ORDER BY [Nombre]");
        db().exec("CREATE VIEW p_Toros AS SELECT [Animal], [Raza] FROM PersonalizadoTemp");
        db().exec("INSERT INTO GruposPersonalizado (Listado, Campo, Modificado) VALUES "
                  "('Vacas', 'Edad', '2001-01-01 00:00:00'), ('Otro', 'Raza', '2001-01-01 00:00:00')");
    }
    void TearDown() override { corv::g_dbFinca.reset(); }

    QStringList grupos(const QString& listado) {
        QStringList out;
        auto q = db().query("SELECT Campo FROM GruposPersonalizado WHERE Listado = ? ORDER BY Campo", {listado});
        while (q.next()) out << q.value("Campo").toString();
        return out;
    }
    QStringList vistasP() {
        QStringList out;
        for (const QString& v : db().views())
            if (v.startsWith("p_")) out << v;
        out.sort();
        return out;
    }
};

TEST_F(ListadosJ, PropertiesShowTheSavedColumnsGroupingAndOrder) {
    frmListados asistente;
    elegir(asistente.lstAnteriores, "Vacas");
    frmPropListados w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Propiedades del listado Vacas"));
    EXPECT_EQ(w.txtNombre->text(), QStringLiteral("Vacas"));
    EXPECT_EQ(textos(w.lstCampos), (QStringList{"Animal", "Edad", "Ultimo pesaje", "Nombre"}));
    // "BY" alone switches to ordering: the GROUP BY field comes before the ORDER BY one.
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Edad", "Nombre"}));
    EXPECT_EQ(textos(w.lstGrupos), QStringList{"Edad"});
    EXPECT_EQ(w.picOptions->currentIndex(), 0);

    elegir(asistente.lstAnteriores, "Toros");
    frmPropListados t;
    EXPECT_EQ(textos(t.lstCampos), (QStringList{"Animal", "Raza"}));
    EXPECT_TRUE(textos(t.lstOrden).isEmpty());
    EXPECT_TRUE(textos(t.lstGrupos).isEmpty());
}

TEST_F(ListadosJ, TheWordSplitterAndTheViewText) {
    EXPECT_EQ(frmPropListados::SiguientePalabra("SELECT [Animal], [Ultimo pesaje]\r\nFROM T ORDER BY [A b];"),
              (QStringList{"SELECT", "[Animal]", "[Ultimo pesaje]", "FROM", "T", "ORDER", "BY", "[A b]"}));
    EXPECT_EQ(frmPropListados::TextoDeVista("CREATE VIEW \"p_x AS y\" AS SELECT 1 AS a"), QStringLiteral("SELECT 1 AS a"));
    EXPECT_EQ(frmPropListados::TextoDeVista("CREATE VIEW [p_a] AS\nSELECT 2"), QStringLiteral("SELECT 2"));
    EXPECT_EQ(frmPropListados::TextoDeVista("create view p_b as select 3"), QStringLiteral("select 3"));
}

TEST_F(ListadosJ, RenamingMovesTheQueryAndItsGroupingRowsTogether) {
    frmListados asistente;
    elegir(asistente.lstAnteriores, "Vacas");
    const QString texto = frmPropListados::TextoDeVista(
        db().scalar("SELECT sql FROM sqlite_master WHERE name = 'p_Vacas'").toString());
    {
        frmPropListados w;
        w.txtNombre->setText("Vacas de cría");
        ScopedPrompter sp;
        w.cmdAceptar_Click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(vistasP(), (QStringList{"p_Toros", "p_Vacas de cría"}));
    EXPECT_EQ(frmPropListados::TextoDeVista(
                  db().scalar("SELECT sql FROM sqlite_master WHERE name = 'p_Vacas de cría'").toString()),
              texto);
    EXPECT_TRUE(grupos("Vacas").isEmpty());
    EXPECT_EQ(grupos("Vacas de cría"), QStringList{"Edad"});
    EXPECT_GT(db().scalar("SELECT Modificado FROM GruposPersonalizado WHERE Listado = 'Vacas de cría'").toString(),
              QStringLiteral("2001-01-01 00:00:00"));
    EXPECT_EQ(db().scalar("SELECT Modificado FROM GruposPersonalizado WHERE Listado = 'Otro'").toString(),
              QStringLiteral("2001-01-01 00:00:00"));
    QStringList lista = textos(asistente.lstAnteriores);
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"Toros", "Vacas de cría"}));

    // Letter case alone is a rename too, though SQLite takes both as one name.
    elegir(asistente.lstAnteriores, "Toros");
    {
        frmPropListados w;
        w.txtNombre->setText("TOROS");
        ScopedPrompter sp;
        w.cmdAceptar_Click();
    }
    EXPECT_EQ(vistasP(), (QStringList{"p_TOROS", "p_Vacas de cría"}));

    // A name holding quotes and SQL stays a name.
    elegir(asistente.lstAnteriores, "TOROS");
    {
        frmPropListados w;
        w.txtNombre->setText("x\" AS SELECT 1; DROP TABLE Animales; --");
        ScopedPrompter sp;
        w.cmdAceptar_Click();
    }
    EXPECT_TRUE(db().tableExists("Animales"));
    EXPECT_TRUE(db().viewExists("p_x\" AS SELECT 1; DROP TABLE Animales; --"));
    elegir(asistente.lstAnteriores, "x\" AS SELECT 1; DROP TABLE Animales; --");
    frmPropListados w;
    EXPECT_EQ(textos(w.lstCampos), (QStringList{"Animal", "Raza"}));
}

TEST_F(ListadosJ, AcceptingUnchangedOrTakenNamesChangesNothing) {
    frmListados asistente;
    elegir(asistente.lstAnteriores, "Vacas");
    asistente.lstAnteriores->addItem("marca");  // a refill would drop it
    const auto antes = db().scalar("SELECT group_concat(Listado || Campo || Modificado) FROM GruposPersonalizado");
    {
        frmPropListados w;
        ScopedPrompter sp;
        w.cmdAceptar_Click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(textos(asistente.lstAnteriores).contains("marca"));

    struct Caso {
        QString nuevo;
    } casos[] = {{"Toros"}, {"toros"}, {"Otro"}};  // another saved query (any case), or its grouping rows
    for (const auto& c : casos) {
        frmPropListados w;
        w.txtNombre->setText(c.nuevo);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Ya existe un listado con el nombre \"") + c.nuevo +
                                       QStringLiteral("\",\r\nseleccione un nombre diferente o elimine\r\nel listado ") +
                                       c.nuevo + QStringLiteral(" para poder usar dicho nombre"));
        w.cmdAceptar_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Ya existe el listado")) << c.nuevo.toStdString();
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbCritical) << c.nuevo.toStdString();
        EXPECT_EQ(w.txtNombre->text(), QStringLiteral("Vacas"));
        EXPECT_EQ(w.result(), 0);
    }
    EXPECT_EQ(vistasP(), (QStringList{"p_Toros", "p_Vacas"}));
    EXPECT_EQ(db().scalar("SELECT group_concat(Listado || Campo || Modificado) FROM GruposPersonalizado"), antes);
    EXPECT_TRUE(textos(asistente.lstAnteriores).contains("marca"));
}

TEST_F(ListadosJ, WithoutAChosenListingTheControllerIsTold) {
    frmListados asistente;
    asistente.lstAnteriores->setCurrentRow(-1);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort);
    frmPropListados w;
    EXPECT_TRUE(w.txtNombre->text().isEmpty());
    EXPECT_EQ(w.lstCampos->count(), 0);
    w.cmdAceptar_Click();  // nothing loaded, nothing changed
    EXPECT_EQ(vistasP(), (QStringList{"p_Toros", "p_Vacas"}));
}

TEST_F(ListadosJ, DeletingAListingsGroupingRowsLogsThem) {
    db().exec("INSERT INTO GruposPersonalizado (Listado, Campo) VALUES ('Vacas', 'Raza')");
    frmListados asistente;
    elegir(asistente.lstAnteriores, "Vacas");
    frmPropListados w;
    w.EliminaListado("Vacas");
    EXPECT_TRUE(grupos("Vacas").isEmpty());
    EXPECT_EQ(grupos("Otro"), QStringList{"Raza"});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'GruposPersonalizado'").toInt(),
              2);
}

TEST_F(ListadosJ, TabsFollowClicksAndCtrlTab) {
    frmListados asistente;
    elegir(asistente.lstAnteriores, "Vacas");
    frmPropListados w;
    EXPECT_TRUE(w.picOptions->widget(0)->isEnabled());
    EXPECT_FALSE(w.picOptions->widget(1)->isEnabled());
    w.Form_KeyDown(9, 2 + 1);  // Ctrl+Shift+Tab: nothing
    EXPECT_EQ(w.tabOpciones->currentIndex(), 0);
    w.Form_KeyDown(9, 2);
    EXPECT_EQ(w.tabOpciones->currentIndex(), 1);
    EXPECT_EQ(w.picOptions->currentIndex(), 1);
    EXPECT_FALSE(w.picOptions->widget(0)->isEnabled());
    EXPECT_TRUE(w.picOptions->widget(1)->isEnabled());
    w.Form_KeyDown(9, 2);  // after the last, the first
    EXPECT_EQ(w.tabOpciones->currentIndex(), 0);
    w.tabOpciones->setCurrentIndex(1);
    w.tabOpciones_Click();
    EXPECT_EQ(w.picOptions->currentIndex(), 1);
}

TEST_F(ListadosJ, TheRightButtonPopsTheListingsMenuOverAChosenListing) {
    frmListados asistente;
    QMenu* menu = Popup()->mnuLiPers;
    menu->hide();
    asistente.lstAnteriores->setCurrentRow(-1);
    asistente.lstAnteriores_MouseUp(frmListados::vbRightButton, 0, 1, 1);
    EXPECT_FALSE(menu->isVisible());  // nothing chosen
    elegir(asistente.lstAnteriores, "Vacas");
    asistente.lstAnteriores_MouseUp(1, 0, 1, 1);
    EXPECT_FALSE(menu->isVisible());  // left button
    asistente.lstAnteriores_MouseUp(frmListados::vbRightButton, 0, 1, 1);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // A real right press and release: the choice stays, the menu opens.
    const int otra = asistente.lstAnteriores->row(asistente.lstAnteriores->findItems("Toros", Qt::MatchExactly).at(0));
    const QPoint p = asistente.lstAnteriores->visualItemRect(asistente.lstAnteriores->item(otra)).center();
    QWidget* vp = asistente.lstAnteriores->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    QApplication::sendEvent(vp, &release);
    EXPECT_EQ(asistente.lstAnteriores->currentItem()->text(), QStringLiteral("Vacas"));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // The placeholder is no listing.
    db().exec("DROP VIEW p_Vacas");
    db().exec("DROP VIEW p_Toros");
    asistente.lstAnteriores->clear();
    asistente.LLenarAnteriores();
    asistente.lstAnteriores->setCurrentRow(0);
    asistente.lstAnteriores_MouseUp(frmListados::vbRightButton, 0, 1, 1);
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace

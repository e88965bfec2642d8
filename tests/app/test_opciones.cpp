// The options window: rows per listing page in the farm file, identification kind for
// the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "comun/Globales.h"
#include "comun/RegTool.h"
#include "app/frmOpciones.h"
#include "listings/basListados_filas.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;
const QString kClave = QStringLiteral("SOFTWARE\\VELDA\\Corval");

class OpcionesTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        tipoAnterior_ = g_iTipoIdentificacion;
        RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, kClave);
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, kClave, "TipoIdentifica", 7, RegTool::REG_DWORD);
        g_iTipoIdentificacion = 3;
    }
    void TearDown() override {
        g_iTipoIdentificacion = tipoAnterior_;
        g_dbFinca.reset();
    }
    int registro() {
        return RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, kClave, "TipoIdentifica").toInt();
    }
    QVariant filas() { return db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'"); }
    qint64 filasGuardadas() {
        return db().scalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toLongLong();
    }

    int tipoAnterior_ = 2;
};

TEST_F(OpcionesTest, AFarmWithoutTheRowGetsItWhenANumberIsAccepted) {
    EXPECT_EQ(basListados::FilasPorListado(db()), 54);
    frmOpciones f;
    EXPECT_EQ(f.windowTitle(), "Opciones");
    EXPECT_TRUE(f.txtFilasListado->text().isEmpty());
    EXPECT_FALSE(f.bFilasModificadas);
    f.txtFilasListado->setText("40");
    EXPECT_TRUE(f.bFilasModificadas);
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(filas().toString(), "40");
    EXPECT_EQ(basListados::FilasPorListado(db()), 40);
    EXPECT_EQ(registro(), 3);

    // The next opening shows it; saving again overwrites the one row and stamps it.
    db().exec("UPDATE ParametrosVarios SET Modificado = '2000-01-01 00:00:00' WHERE Nombre = 'FilasPorListado'");
    frmOpciones g;
    EXPECT_EQ(g.txtFilasListado->text(), "40");
    EXPECT_FALSE(g.bFilasModificadas);
    g.txtFilasListado->setText("30");
    EXPECT_TRUE(g.cmdApply_Click());
    EXPECT_EQ(filas().toString(), "30");
    EXPECT_EQ(filasGuardadas(), 1);
    EXPECT_GT(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toString(),
              QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(OpcionesTest, AcceptingWithoutTypingWritesOnlyTheRegistry) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES ('FilasPorListado', '45', '2000-01-01')");
    frmOpciones f;
    EXPECT_EQ(f.txtFilasListado->text(), "45");
    f.cmdOK_Click();
    EXPECT_EQ(registro(), 3);
    EXPECT_EQ(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toString(),
              "2000-01-01");
}

TEST_F(OpcionesTest, CancelWritesNothingButWhatApplySavedStays) {
    {
        frmOpciones f;
        f.txtFilasListado->setText("40");
        f.cmdCancel_Click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(filasGuardadas(), 0);
    EXPECT_EQ(registro(), 7);

    frmOpciones g;
    g.txtFilasListado->setText("35");
    EXPECT_TRUE(g.cmdApply_Click());
    g.cmdCancel_Click();
    EXPECT_EQ(filas().toString(), "35");
    EXPECT_EQ(registro(), 3);
}

TEST_F(OpcionesTest, OnlyAWholeNumberFromOneIsStored) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES ('FilasPorListado', '45', '2000-01-01')");
    for (const char* malo : {"abc", "0", "-3", "40000", "", " "}) {
        SCOPED_TRACE(malo);
        ScopedPrompter sp;
        frmOpciones f;
        f.txtFilasListado->setText(QString::fromUtf8(malo));
        f.bFilasModificadas = true;
        sp->expectMsgBox(ui::vbOK, "entre 1 y 32767");
        f.cmdOK_Click();
        EXPECT_NE(f.result(), QDialog::Accepted);  // stays open to be corrected
        EXPECT_EQ(filas().toString(), "45");
        EXPECT_EQ(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toString(),
                  "2000-01-01");
    }
    // Halves go to the even number.
    for (const auto& [texto, guardado] : {std::pair{"40.5", "40"}, std::pair{"41.5", "42"}, std::pair{" 12 ", "12"}}) {
        frmOpciones f;
        f.txtFilasListado->setText(QString::fromUtf8(texto));
        EXPECT_TRUE(f.cmdApply_Click());
        EXPECT_EQ(filas().toString(), QString::fromUtf8(guardado));
    }
}

TEST_F(OpcionesTest, ListingsFallBackTo54RowsOnAValueTheyCannotUse) {
    for (const char* v : {"0", "-5", "abc", ""}) {
        SCOPED_TRACE(v);
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', ?)", {QString::fromUtf8(v)});
        EXPECT_EQ(basListados::FilasPorListado(db()), 54);
    }
}

TEST_F(OpcionesTest, TheRibbonCommandShowsTheWindowModalOnTheOpenFarm) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', '33')");
    QString mostrado;
    bool modal = false;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<frmOpciones*>(QApplication::activeModalWidget())) {
            espera.stop();
            modal = f->isModal();
            mostrado = f->txtFilasListado->text();
            f->cmdCancel_Click();
        }
    });
    espera.start(10);
    frmOpciones::mnuHeOpciones_Click();
    EXPECT_TRUE(modal);
    EXPECT_EQ(mostrado, "33");
    EXPECT_EQ(registro(), 7);
}

}  // namespace
}  // namespace corv::test

// The browser windows and the farm location map that opens one.
#include <gtest/gtest.h>

#include <QApplication>

#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmNavegador.h"
#include "platform/settings/settings.h"
#include "platform/web/pageview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

QList<frmNavegador*> navegadores() {
    QList<frmNavegador*> r;
    for (QWidget* w : basFunciones::formulariosCargados())
        if (auto* n = qobject_cast<frmNavegador*>(w)) r.append(n);
    return r;
}

class NavegadorTest : public FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override {
        for (frmNavegador* n : navegadores()) delete n;
        settings::setInstallation(navegador::kServicioMapa, QString());
        g_dbFinca.reset();
    }
};

TEST_F(NavegadorTest, ThePageFillsTheWindowWhateverItsSize) {
    frmNavegador n;
    EXPECT_EQ(n.windowTitle(), "Informe");
    frmTutorial t;
    EXPECT_EQ(t.windowTitle(), "Tutorial");
    for (const QSize tam : {QSize(640, 480), QSize(1, 1), QSize(1200, 300), QSize(640, 480)}) {
        n.resize(tam);
        t.resize(tam);
        n.Form_Resize();
        t.Form_Resize();
        EXPECT_EQ(n.webInforme->geometry(), QRect(QPoint(0, 0), tam));
        EXPECT_EQ(t.webTutorial->geometry(), QRect(QPoint(0, 0), tam));
    }
}

TEST_F(NavegadorTest, TheMapAddressUsesTheFarmsCoordinatesWithADecimalPoint) {
    // Without the rows, and with empty values: the defaults.
    EXPECT_DOUBLE_EQ(navegador::LatitudFinca(), 4.6);
    EXPECT_DOUBLE_EQ(navegador::LongitudFinca(), -74.16);
    db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtLatitud', ''), ('txtLongitud', NULL)");
    EXPECT_DOUBLE_EQ(navegador::LatitudFinca(), 4.6);
    EXPECT_DOUBLE_EQ(navegador::LongitudFinca(), -74.16);
    db().exec("UPDATE DatosFinca SET Valor = '6.2518' WHERE Control = 'txtLatitud'");
    db().exec("UPDATE DatosFinca SET Valor = '-75.5636' WHERE Control = 'txtLongitud'");
    EXPECT_DOUBLE_EQ(navegador::LatitudFinca(), 6.2518);
    EXPECT_EQ(navegador::DireccionMapa("https://mapas.example", navegador::LatitudFinca(), navegador::LongitudFinca())
                  .toString(),
              "https://mapas.example/maps/@6.2518,-75.5636,1000m/data=!3m1!1e3");
    // A stored text that is not a number: 0.
    db().exec("UPDATE DatosFinca SET Valor = 'norte' WHERE Control = 'txtLatitud'");
    EXPECT_DOUBLE_EQ(navegador::LatitudFinca(), 0);
}

TEST_F(NavegadorTest, EachMapOpeningIsANewWindow) {
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "servicio de mapas");
        EXPECT_EQ(navegador::MostrarMapa(), nullptr);
    }
    settings::setInstallation(navegador::kServicioMapa, "file:///nonexistent/");
    frmNavegador* a = navegador::MostrarMapa();
    frmNavegador* b = navegador::MostrarMapa();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(navegadores().size(), 2);
    for (frmNavegador* n : {a, b}) {
        EXPECT_EQ(n->windowTitle(), "Localización de la finca");
        n->webInforme->waitForLoad(15000);
        EXPECT_EQ(n->webInforme->url().toString(), "file:///nonexistent/maps/@4.6,-74.16,1000m/data=!3m1!1e3");
    }
}

}  // namespace
}  // namespace corv::test

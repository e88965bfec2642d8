// The card's weight chart: the interpolated, sampled curve, and its window opened once per
// caption, listed while open, left on closing, surviving the card.
#include <QApplication>
#include <QPushButton>

#include "comun/Graficos.h"
#include "entry/GraficaPesaje.h"
#include "entry/ficha_soporte.h"
#include "listings/frmGraficas.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"

using namespace corv;

namespace {

class GraficaPesajeTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    const QDate nacida{2020, 1, 1};
    void SetUp() override {
        FichaTest::SetUp();
        animal(kVaca, "Vaca", true, nacida);
    }
    void pesaje(int dia, double peso) {
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {kVaca, iso(nacida.addDays(dia)), peso});
    }
    std::vector<double> valores() {
        std::vector<double> v;
        for (const auto& p : partos::PuntosPesaje(db(), kVaca)) v.push_back(p.valor);
        return v;
    }
    std::vector<QString> edades() {
        std::vector<QString> v;
        for (const auto& p : partos::PuntosPesaje(db(), kVaca)) v.push_back(p.argumento);
        return v;
    }
    static std::vector<QString> dias(std::initializer_list<int> d) {
        std::vector<QString> v;
        for (int x : d) v.push_back(TextoEdad(x));
        return v;
    }
};

TEST_F(GraficaPesajeTest, TheCurveIsInterpolatedAndSampledOnAtMostTwentyDays) {
    EXPECT_TRUE(partos::PuntosPesaje(db(), kVaca).empty());
    pesaje(100, 72.5);
    EXPECT_EQ(valores(), (std::vector<double>{72}));  // halves to the even kilogram
    EXPECT_EQ(edades(), dias({100}));

    db().exec("DELETE FROM Pesajes");
    pesaje(100, 300);
    pesaje(104, 308);
    EXPECT_EQ(valores(), (std::vector<double>{300, 302, 304, 306, 308}));

    db().exec("DELETE FROM Pesajes");
    pesaje(100, 300);
    pesaje(109, 309);
    EXPECT_EQ(valores().size(), 10u);

    // A span of 10 days: 20 samples, the days repeating.
    db().exec("DELETE FROM Pesajes");
    pesaje(100, 300);
    pesaje(110, 310);
    EXPECT_EQ(edades(), dias({100, 101, 102, 102, 103, 103, 104, 104, 105, 105, 106, 106, 107, 107, 108, 108, 109, 109,
                              110, 110}));

    // 100 days: every step rounded up, ending on the last weighing with its weight; the
    // middle weighing bends the line, 0 kg included.
    db().exec("DELETE FROM Pesajes");
    pesaje(0, 40);
    pesaje(50, 0);
    pesaje(100, 140);
    const auto e = edades();
    ASSERT_EQ(e.size(), 20u);
    EXPECT_EQ(std::vector<QString>(e.begin(), e.begin() + 5), dias({0, 6, 11, 16, 22}));
    const auto v = valores();
    EXPECT_EQ(v.front(), 40);
    EXPECT_EQ(v[1], 35);  // day 6 on the way down to 0
    EXPECT_EQ(v.back(), 140);

    // 190 days: every 10 days exactly.
    db().exec("DELETE FROM Pesajes");
    pesaje(0, 40);
    pesaje(190, 230);
    EXPECT_EQ(valores()[3], 70);
    EXPECT_EQ(edades()[3], TextoEdad(30));
}

TEST_F(GraficaPesajeTest, TwoWeighingsOfOneDayTakeTheLaterOneInsteadOfFailing) {
    pesaje(100, 300);
    pesaje(100, 310);
    pesaje(104, 318);
    EXPECT_EQ(valores(), (std::vector<double>{310, 312, 314, 316, 318}));
}

TEST_F(GraficaPesajeTest, TheCardOpensOneWindowPerCaptionThatOutlivesTheCard) {
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1000, 0, NULL), (1000, 1, '2022-01-01')");
    pesaje(100, 300);
    pesaje(104, 308);
    auto* f = abrirFicha(kVaca);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    ASSERT_NE(colGraficos, nullptr);
    f->cmdGrafPeso_Click();
    ASSERT_EQ(colGraficos->Count(), 1);
    auto* w = qobject_cast<frmGraficas*>(colGraficos->Item(1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Pesajes - Animal Vaca");
    EXPECT_EQ(w->m_Tipo, 2);
    EXPECT_EQ(w->m_EstiloGrafico, 0);
    const chart::Chart& c = w->MyChart->content();
    ASSERT_EQ(c.seriesCount(), 1);
    EXPECT_EQ(c.series(0).name(), "Pesaje");
    EXPECT_EQ(c.series(0).style(), chart::Style::Line);
    EXPECT_EQ(c.series(0).pointCount(), 5);
    EXPECT_EQ(c.titles(), QStringList{"Pesajes - Animal Vaca"});
    EXPECT_EQ(c.diagram().axisX().title(), "Edad");
    EXPECT_EQ(c.diagram().axisX().labelAngle(), 270);
    EXPECT_EQ(c.diagram().axisY().title(), "Peso (Kgs)");
    EXPECT_EQ(c.diagram().axisY().labelDecimals(), 0);

    // A second click only brings it forward.
    f->cmdGrafPeso_Click();
    EXPECT_EQ(colGraficos->Count(), 1);

    // It outlives the card, and leaves the list when closed.
    delete f;
    ASSERT_EQ(colGraficos->Count(), 1);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(colGraficos->Count(), 0);

    // Without weighings: the warning, no window.
    db().exec("DELETE FROM Pesajes");
    auto* g = abrirFicha(kVaca);
    g->show();
    g->SeleccionarTab(g->IndiceTab("Parto01"));
    prompter->expectMsgBox(ui::vbOK, "Es imposible generar el gráfico ya que no hay pesajes registrados en este parto");
    g->cmdGrafPeso_Click();
    EXPECT_EQ(colGraficos->Count(), 0);
}

TEST_F(GraficaPesajeTest, TheConditionChartShowsEveryScoringAsBars) {
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1000, 0, NULL), (1000, 1, '2022-01-01')");
    for (auto [dia, c] : std::initializer_list<std::pair<int, double>>{{300, 3}, {330, 3.5}, {330, 0}, {400, 2.75}})
        db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1000, ?, ?)", {iso(nacida.addDays(dia)), c});
    auto* f = abrirFicha(kVaca);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    f->cmdGrafCondicion_Click();
    ASSERT_EQ(colGraficos->Count(), 1);
    auto* w = qobject_cast<frmGraficas*>(colGraficos->Item(1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Condición Corporal - Animal Vaca");
    EXPECT_EQ(w->m_Tipo, 3);
    EXPECT_EQ(w->m_EstiloGrafico, 1);
    const chart::Series& s = w->MyChart->content().series(0);
    EXPECT_EQ(s.style(), chart::Style::Bar);
    EXPECT_FALSE(s.labelsVisible());
    ASSERT_EQ(s.pointCount(), 4);
    EXPECT_EQ(s.point(1).value, 3.5);
    EXPECT_EQ(s.point(2).value, 0);  // a zero score is a bar of height 0
    EXPECT_EQ(s.point(1).argument.toString(), s.point(2).argument.toString());
    EXPECT_EQ(w->MyChart->content().diagram().axisY().title(), "Condición");

    // The double-click switches to lines and hides the labels again.
    w->MyChart_DblClick();
    EXPECT_EQ(s.style(), chart::Style::Line);
    EXPECT_FALSE(s.labelsVisible());
    w->close();
    QApplication::processEvents();

    // The list out of date: the message, no window.
    db().exec("DELETE FROM CondicionCorporal");
    prompter->expectMsgBox(ui::vbOK, "No se encontraron datos para generar el gráfico");
    f->GraficaCondicionCorporal();
    EXPECT_EQ(colGraficos->Count(), 0);
}

}  // namespace

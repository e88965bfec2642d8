// The card's milk charts per calving: the calving picker, one new window with a series per
// ticked calving, the period up to the nearest later dated calving, and the axes.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "comun/Graficos.h"
#include "entry/GraficaLeche.h"
#include "entry/ficha_soporte.h"
#include "entry/frmGraficasXY.h"
#include "herd/health/frmPartoNumero.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"

using namespace corv;

namespace {

class GraficaLecheTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    void SetUp() override {
        FichaTest::SetUp();
        animal(kVaca, "Vaca", true, QDate(2016, 1, 1));
        parto(0, {});
        parto(1, QDate(2019, 1, 1));
        parto(2, {});  // undated
        parto(3, QDate(2020, 1, 1));
        control(QDate(2019, 1, 1), 20, 8, 10);
        control(QDate(2019, 2, 1), 30, 9, 12);
        control(QDate(2020, 1, 1), 25, 7, 11);  // on calving 3's day: in both series
        control(QDate(2020, 3, 1), 28, 8, 12);
    }
    void parto(int n, const QDate& f) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)",
                  {kVaca, n, f.isValid() ? QVariant(iso(f)) : QVariant()});
    }
    void control(const QDate& f, double litros, double minutos, double kilos) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, DuracionOrdeno, CantidadComida) VALUES (?, ?, ?, ?, ?)",
                  {kVaca, iso(f), litros, minutos, kilos});
    }
    static frmGraficasXY* ultimaVentana() {
        frmGraficasXY* w = nullptr;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGraficasXY*>(x)) w = g;
            else if (auto* h = x->findChild<frmGraficasXY*>()) w = h;
        return w;
    }
};

TEST_F(GraficaLecheTest, EachCalvingRunsToTheNearestLaterDatedCalving) {
    chart::Chart c;
    EXPECT_EQ(partos::DibujarLecheParto(db(), c, kVaca, 1, partos::VariableLeche::Litros, false, false, "Vaca"),
              "Control Lechero - Animal Vaca");
    ASSERT_EQ(c.seriesCount(), 1);
    const chart::Series& s = c.series(0);
    EXPECT_EQ(s.name(), "Parto 1");
    ASSERT_EQ(s.pointCount(), 3);  // calving 2 has no date: calving 3 ends the period
    EXPECT_EQ(s.point(0).argument.toDouble(), 0);
    EXPECT_EQ(s.point(2).argument.toDouble(), 365);
    EXPECT_EQ(s.style(), chart::Style::Curve);
    EXPECT_FALSE(s.labelsVisible());
    EXPECT_EQ(c.diagram().axisX().title(), "Días");
    EXPECT_EQ(c.diagram().axisX().maximum(), 500);
    EXPECT_EQ(c.diagram().axisY().title(), "Litros");

    // The undated calving draws nothing.
    EXPECT_EQ(partos::DibujarLecheParto(db(), c, kVaca, 2, partos::VariableLeche::Litros, false, false, "Vaca"), "");
    EXPECT_EQ(c.seriesCount(), 1);

    // Milking time as bars on day categories, lower bound 0, no upper bound.
    chart::Chart t;
    EXPECT_EQ(partos::DibujarLecheParto(db(), t, kVaca, 3, partos::VariableLeche::TiempoOrdeno, false, true, "Vaca"),
              "Tiempo de ordeño - Animal Vaca");
    EXPECT_EQ(t.series(0).style(), chart::Style::Bar);
    EXPECT_EQ(t.series(0).argumentScale(), chart::ScaleType::Qualitative);
    EXPECT_EQ(t.series(0).pointCount(), 2);
    EXPECT_EQ(t.diagram().axisX().title(), "Días postparto");
    EXPECT_EQ(t.diagram().axisX().minimum(), 0);
    EXPECT_FALSE(t.diagram().axisX().maximum().has_value());
    EXPECT_EQ(t.diagram().axisY().title(), "Minutos");
}

TEST_F(GraficaLecheTest, CurvesForTwoCalvingsDrawTwoSeriesInOneNewWindow) {
    auto* f = abrirFicha(kVaca);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    alMostrar<frmPartoNumero>([](frmPartoNumero* p) {
        ASSERT_EQ(p->ListPartos->count(), 3);
        p->ListPartos->item(0)->setCheckState(Qt::Checked);
        p->ListPartos->item(1)->setCheckState(Qt::Checked);
        p->ListPartos->item(2)->setCheckState(Qt::Checked);
        p->CmdOK_Click();
    });
    prompter->expectMsgBox(ui::vbOK, "Imposible generar gráfico, el parto actual no tiene fecha asociada");
    f->cmdGrafLeche_Click();
    frmGraficasXY* w = ultimaVentana();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Control Lechero - Animal Vaca");
    const chart::Chart& c = w->MyChart->content();
    ASSERT_EQ(c.seriesCount(), 2);
    EXPECT_EQ(c.series(0).name(), "Parto 1");
    EXPECT_EQ(c.series(1).name(), "Parto 3");
    EXPECT_EQ(c.titles(), QStringList{"Control Lechero - Animal Vaca"});
    EXPECT_EQ(colGraficos->Count(), 0);  // these windows are not listed

    // Cancelled: no window.
    delete w;
    alMostrar<frmPartoNumero>([](frmPartoNumero* p) { p->cmdCancel_Click(); });
    f->cmdGraficaAlimento_Click();
    EXPECT_EQ(ultimaVentana(), nullptr);
}

TEST_F(GraficaLecheTest, CurveOfTheShownCalvingOpensOnceAndComesForwardAfter) {
    auto* f = abrirFicha(kVaca);
    f->show();
    QComboBox* selector = f->findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    ASSERT_NE(selector, nullptr);
    const QString titulo = "Control Lechero - Vaca " + selector->currentText() + " - Parto 3";

    // A calving without recordings: the warning, no window.
    db().exec("DELETE FROM ControlLechero WHERE Fecha >= '2020-01-01'");
    f->SeleccionarTab(f->IndiceTab("Parto03"));
    ASSERT_EQ(f->cboLeche->currentText(), "No hay controles registrados para este parto");
    prompter->expectMsgBox(ui::vbOK, "Es imposible generar el gráfico ya que no hay controles registrados en este parto");
    f->cmdGrafLecheActual_Click();
    EXPECT_EQ(ultimaVentana(), nullptr);

    control(QDate(2020, 1, 1), 25, 7, 11);
    control(QDate(2020, 3, 1), 28, 8, 12);
    f->CargarDatosParto(3);
    ASSERT_NE(f->cboLeche->currentText(), "No hay controles registrados para este parto");
    f->cmdGrafLecheActual_Click();
    frmGraficasXY* w = ultimaVentana();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), titulo);
    const chart::Chart& c = w->MyChart->content();
    EXPECT_EQ(c.titles(), QStringList{titulo});
    ASSERT_EQ(c.seriesCount(), 1);
    EXPECT_EQ(c.series(0).name(), "Parto 3");
    EXPECT_EQ(c.series(0).pointCount(), 2);
    ASSERT_EQ(colGraficos->Count(), 1);
    EXPECT_EQ(colGraficos->buscar(titulo), w);

    // A second click brings the same window forward; no second one is made.
    f->cmdGrafLecheActual_Click();
    EXPECT_EQ(ultimaVentana(), w);
    EXPECT_EQ(colGraficos->Count(), 1);
    int ventanasXY = 0;
    for (QWidget* x : QApplication::allWidgets())
        if (qobject_cast<frmGraficasXY*>(x)) ++ventanasXY;
    EXPECT_EQ(ventanasXY, 1);
}

TEST_F(GraficaLecheTest, PersistenceComparesEachMonthWithTheOneBefore) {
    db().exec("DELETE FROM ControlLechero");
    const QDate c(2019, 1, 1);
    struct Control { int dia; double litros; bool primero; };
    auto cargar = [&](std::initializer_list<Control> cs) {
        db().exec("DELETE FROM ControlLechero");
        for (const auto& x : cs)
            db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (1000, ?, ?, ?)",
                      {iso(c.addDays(x.dia)), x.litros, x.primero});
        return partos::PuntosPersistencia(db(), kVaca, 1);
    };
    using P = std::vector<std::pair<int, QString>>;
    // 20 at the first milking, 25 at day 30, 24 at day 60 (46 counts for 60, 45 for 30).
    EXPECT_EQ(cargar({{3, 20, true}, {45, 25, false}, {46, 24, false}}).puntos, (P{{30, "25."}, {60, "-4."}, {90, "-100."}}));
    // 18 at day 270 and 15 at day 305: over 35 days, -14.29.
    auto r = cargar({{3, 18, true}, {30, 18, false}, {60, 18, false}, {90, 18, false}, {120, 18, false}, {150, 18, false},
                     {180, 18, false}, {210, 18, false}, {240, 18, false}, {270, 18, false}, {288, 99, false},
                     {320, 15, false}, {321, 99, false}});
    ASSERT_EQ(r.puntos.size(), 10u);
    EXPECT_EQ(r.puntos.back(), (std::pair<int, QString>{305, "-14.29"}));
    // Only the first milking: -100 at 30 and nothing more.
    EXPECT_EQ(cargar({{3, 20, true}}).puntos, (P{{30, "-100."}}));
    // The first recording must be the first milking.
    EXPECT_EQ(cargar({{3, 20, false}, {10, 20, true}}).estado, partos::Persistencia::Estado::SinPrimero);
    EXPECT_EQ(cargar({}).estado, partos::Persistencia::Estado::SinDatos);
    EXPECT_EQ(partos::PuntosPersistencia(db(), kVaca, 2).estado, partos::Persistencia::Estado::SinFecha);

    chart::Chart g;
    partos::DibujarPersistencia(g, "t", cargar({{3, 20, true}, {45, 25, false}}));
    EXPECT_EQ(g.series(0).style(), chart::Style::Bar);
    EXPECT_EQ(g.series(0).color(), 255);
    EXPECT_EQ(g.series(0).point(0).value, 25);
    EXPECT_FALSE(g.legendVisible());
    EXPECT_EQ(g.diagram().axisX().maximum(), 320);
    EXPECT_EQ(g.diagram().axisX().gridSpacing(), 30);
}

}  // namespace

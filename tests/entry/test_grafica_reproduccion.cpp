// The card's reproduction events chart: the period of a calving up to the nearest later
// dated calving, every heat, service and palpation at its day, the conception from the
// expected calving, and one window per caption.
#include <QApplication>

#include "comun/Graficos.h"
#include "entry/GraficaReproduccion.h"
#include "entry/ficha_soporte.h"
#include "listings/frmGraficaXYPuntos.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"

using namespace corv;

namespace {

class GraficaReproduccionTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000;
    void SetUp() override {
        FichaTest::SetUp();
        animal(kVaca, "Vaca", true, QDate(2016, 1, 1));
        for (auto [n, f] : std::initializer_list<std::pair<int, const char*>>{{0, nullptr}, {1, "2019-01-01"}, {2, nullptr},
                                                                              {3, "2020-01-01"}})
            db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1000, ?, ?)",
                      {n, f ? QVariant(QString(f)) : QVariant()});
        for (auto [f, s] : std::initializer_list<std::pair<const char*, int>>{
                 {"2018-12-31", -1}, {"2019-01-01", 0}, {"2019-03-01", -1}, {"2020-01-01", -1}, {"2020-02-01", 0}})
            db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (1000, ?, ?)", {QString(f), s});
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha) VALUES (1000, '2019-05-01')");
    }
};

TEST_F(GraficaReproduccionTest, EventsOfThePeriodStandAtTheirDays) {
    const auto e = partos::LeerEventosReproduccion(db(), kVaca, 1, QDate(2016, 1, 1), "", QDate(2024, 1, 1));
    EXPECT_EQ(e.fin, QDate(2020, 1, 1));  // calving 2 has no date
    EXPECT_EQ(e.calores, (std::vector<double>{0}));
    EXPECT_EQ(e.servicios, (std::vector<double>{59, 365}));
    EXPECT_EQ(e.palpaciones, (std::vector<double>{120}));
    EXPECT_TRUE(e.concepcion.empty());
    // The expected calving less the gestation; a text that is no date gives none.
    EXPECT_EQ(partos::LeerEventosReproduccion(db(), kVaca, 3, {}, "17-oct-20", QDate(2024, 1, 1)).concepcion,
              (std::vector<double>{double(QDate(2020, 1, 1).daysTo(QDate(2020, 10, 17).addDays(-280)))}));
    EXPECT_TRUE(partos::LeerEventosReproduccion(db(), kVaca, 3, {}, "x", QDate(2024, 1, 1)).concepcion.empty());
    // The last calving runs to today; the undated one draws nothing; calving 0 starts at
    // the end of the heifer stage (30 months).
    EXPECT_EQ(partos::LeerEventosReproduccion(db(), kVaca, 3, {}, "", QDate(2024, 1, 1)).fin, QDate(2024, 1, 1));
    EXPECT_TRUE(partos::LeerEventosReproduccion(db(), kVaca, 2, {}, "").sinFecha);
    const auto cero = partos::LeerEventosReproduccion(db(), kVaca, 0, QDate(2016, 1, 1), "");
    EXPECT_EQ(cero.inicio, QDate(2018, 7, 1));
    EXPECT_EQ(cero.fin, QDate(2019, 1, 1));
    EXPECT_EQ(cero.servicios.size(), 1u);
}

TEST_F(GraficaReproduccionTest, TheButtonOpensOneXYWindowPerCalving) {
    auto* f = abrirFicha(kVaca);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    f->GraficaReproduccion();
    ASSERT_EQ(colGraficos->Count(), 1);
    auto* w = qobject_cast<frmGraficaXYPuntos*>(colGraficos->Item(1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Gráfico de Reproducción - Animal Vaca - Parto 1");
    const chart::Chart& c = w->MyChart->content();
    ASSERT_EQ(c.seriesCount(), 4);
    EXPECT_EQ(c.series(1).name(), "Servicio");
    EXPECT_EQ(c.series(1).color(), 65280);
    EXPECT_EQ(c.series(1).pointCount(), 2);
    EXPECT_EQ(c.series(1).point(0).argument.toString(), "Servicio");
    EXPECT_TRUE(c.diagram().rotated());
    EXPECT_EQ(c.diagram().axisY().title(), "Días Abiertos");
    f->GraficaReproduccion();
    EXPECT_EQ(colGraficos->Count(), 1);

    f->SeleccionarTab(f->IndiceTab("Parto02"));
    prompter->expectMsgBox(ui::vbOK, "Imposible generar gráfico, el parto actual no tiene fecha asociada");
    f->GraficaReproduccion();
    EXPECT_EQ(colGraficos->Count(), 1);
}

TEST_F(GraficaReproduccionTest, HealthEventsStandAtTheAgeInYearsByName) {
    db().exec("DELETE FROM ListaDiagnosticos");
    db().exec("DELETE FROM ListaPreventiva");
    db().exec("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Neumonia'), (2, 'Cojera')");
    db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (7, 'Aftosa')");
    db().exec("INSERT INTO Curativa (IDAnimal, Fecha, IDDiagnostico) VALUES (1000, '2017-07-02', 1), (1000, NULL, 2), "
              "(1000, '2017-01-01', 9)");
    db().exec("INSERT INTO PreventivaAplicada (IDAnimal, Fecha, IDPreventiva) VALUES (1000, '2016-01-01', 7)");
    chart::Chart c;
    partos::DibujarEventosSalud(db(), c, kVaca, QDate(2016, 1, 1));
    ASSERT_EQ(c.seriesCount(), 2);
    const chart::Series& cur = c.series(0);
    EXPECT_EQ(cur.name(), "Curativa");
    ASSERT_EQ(cur.pointCount(), 1);  // undated and uncatalogued rows are left out
    EXPECT_EQ(cur.point(0).argument.toString(), "Neumonia");
    EXPECT_NEAR(*cur.point(0).value, 548 / 365.0, 1e-12);  // 1.50137
    EXPECT_EQ(cur.color(), 255);
    EXPECT_EQ(c.series(1).point(0).value, 0);
    EXPECT_EQ(c.series(1).color(), 16711680);
    EXPECT_EQ(c.diagram().axisY().title(), "Años");
    EXPECT_EQ(c.diagram().axisY().labelDecimals(), 1);

    auto* f = abrirFicha(kVaca);
    f->show();
    f->cmdGrafSalud_Click();
    ASSERT_EQ(colGraficos->Count(), 1);
    EXPECT_TRUE(colGraficos->Clave(1).startsWith("Eventos de Salud - "));
    f->cmdGrafSalud_Click();
    EXPECT_EQ(colGraficos->Count(), 1);
}

}  // namespace

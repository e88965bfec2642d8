// The chart control's model: what each call leaves in it, where points stand, the ranges
// its axes span, the trend line and the double-click.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "platform/chart/chart.h"
#include "platform/core/error.h"

using namespace corv::chart;

namespace {

int numeroDeError(const std::function<void()>& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        return e.numero();
    }
    return 0;
}

TEST(ChartModel, ColourNumbersKeepRedInTheLowestByte) {
    struct Caso {
        qint32 numero;
        QColor color;
    };
    const Caso casos[] = {
        {255, QColor(255, 0, 0)},          {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},     {0, QColor(0, 0, 0)},
        {0x00336699, QColor(0x99, 0x66, 0x33)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(colorFromNumber(c.numero), c.color);
        EXPECT_EQ(numberFromColor(c.color), c.numero);
    }
}

TEST(ChartModel, ValuesAreNumbersNumericTextsOrEmpty) {
    struct Caso {
        QVariant valor;
        std::optional<double> esperado;
    };
    const Caso casos[] = {
        {QVariant(7), 7.0},
        {QVariant(-14.29), -14.29},
        {QVariant(QStringLiteral("-14.29")), -14.29},   // what "##.##" writes
        {QVariant(QStringLiteral("25.")), 25.0},
        {QVariant(QStringLiteral(".5")), 0.5},
        {QVariant(QStringLiteral(".")), 0.0},           // a zero through "##.##"
        {QVariant(QStringLiteral("-.")), 0.0},
        {QVariant(QStringLiteral(" . ")), 0.0},
        {QVariant(QStringLiteral("1,234.5")), 1234.5},  // thousands as the program writes them
        {QVariant(QStringLiteral(" 12 ")), 12.0},
        {QVariant(), std::nullopt},                     // NULL: an empty point
        {QVariant(QString()), std::nullopt},
        {QVariant(QStringLiteral("  ")), std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        EXPECT_EQ(readValue(c.valor), c.esperado);
    }
    for (const char* malo : {"-", "abc", "1.2.3", "12 kg"}) {
        SCOPED_TRACE(malo);
        EXPECT_EQ(numeroDeError([&] { readValue(QVariant(QString::fromUtf8(malo))); }), 13);
    }
}

TEST(ChartModel, PointsKeepTheirOrderArgumentValueAndTag) {
    Chart c;
    Series& s = c.addSeries(QStringLiteral("Pesaje"));
    s.addPoint(QStringLiteral("0a 1m 0d"), QVariant(40.0));
    s.addPoint(QVariant(30), QVariant(QStringLiteral("-4.")), QVariant(QStringLiteral("celda 3,4")));
    s.addPoint(QStringLiteral("sin valor"), QVariant());
    s.addPoint(2.5, 7.0);
    ASSERT_EQ(s.pointCount(), 4);
    EXPECT_EQ(s.point(0).argument.toString(), QStringLiteral("0a 1m 0d"));
    EXPECT_EQ(s.point(0).value, 40.0);
    EXPECT_EQ(s.point(1).argument.toInt(), 30);
    EXPECT_EQ(s.point(1).value, -4.0);
    EXPECT_EQ(s.point(1).tag.toString(), QStringLiteral("celda 3,4"));
    EXPECT_FALSE(s.point(2).value.has_value());
    EXPECT_EQ(s.point(3).argument.toDouble(), 2.5);
    EXPECT_EQ(numeroDeError([&] { s.point(4); }), 9);
    // A value text that is no number adds no point.
    EXPECT_EQ(numeroDeError([&] { s.addPoint(QStringLiteral("x"), QStringLiteral("-")); }), 13);
    EXPECT_EQ(s.pointCount(), 4);
    s.clearPoints();
    EXPECT_EQ(s.pointCount(), 0);
}

TEST(ChartModel, ANewStyleResetsColourLabelsAndMarkersAfterEachCall) {
    Chart c;
    Series& s = c.addSeries(QStringLiteral("Parto 1"));
    EXPECT_EQ(s.style(), Style::Point);  // a new series
    const Style estilos[] = {Style::Bar, Style::Curve, Style::Line, Style::Pie, Style::Point, Style::Bar};
    for (Style e : estilos) {
        s.setColor(255);
        s.setLabelsVisible(false);
        s.setMarkersVisible(false);
        s.setMarkerSize(3);
        s.setLineThickness(5);
        EXPECT_EQ(s.color(), 255);
        s.setStyle(e);
        EXPECT_EQ(s.style(), e);
        EXPECT_FALSE(s.color().has_value());
        EXPECT_TRUE(s.labelsVisible());
        EXPECT_TRUE(s.markersVisible());
        EXPECT_EQ(s.markerSize(), 6);
        EXPECT_EQ(s.lineThickness(), 2);
    }
    // The palette gives the colour until one is set.
    c.setPalette(QStringLiteral("Primary Colors"));
    EXPECT_EQ(c.seriesColor(0), c.paletteColor(0));
    s.setColor(16711680);
    EXPECT_EQ(c.seriesColor(0), QColor(0, 0, 255));
}

TEST(ChartModel, TextArgumentsTakeOnePlacePerDistinctText) {
    Chart c;
    Series& calor = c.addSeries(QStringLiteral("Calor"));
    Series& servicio = c.addSeries(QStringLiteral("Servicio"));
    calor.addPoint(QStringLiteral("Calor"), 3.0);
    calor.addPoint(QStringLiteral("Calor"), 24.0);
    servicio.addPoint(QStringLiteral("Servicio"), 25.0);
    servicio.addPoint(QStringLiteral("Calor"), 40.0);  // shares the place of the heats
    servicio.addPoint(QStringLiteral("Empty"), QVariant());  // keeps a place though empty
    const Layout l = c.layout();
    EXPECT_FALSE(l.numeric);
    EXPECT_EQ(l.categories, (QStringList{QStringLiteral("Calor"), QStringLiteral("Servicio"), QStringLiteral("Empty")}));
    EXPECT_EQ(l.positions[0], (std::vector<double>{0, 0}));
    EXPECT_EQ(l.positions[1], (std::vector<double>{1, 0, 2}));
}

TEST(ChartModel, RepeatedAgeLabelsShareTheirPlaceInArrivalOrder) {
    // Sample days 0, 1, 2, 2, 3, 3 give repeated age texts.
    Chart c;
    Series& s = c.addSeries(QStringLiteral("Pesaje"));
    for (const char* edad : {"0a 1m 0d", "0a 1m 1d", "0a 1m 2d", "0a 1m 2d", "0a 1m 3d", "0a 1m 3d", "0a 0m 9d"})
        s.addPoint(QString::fromUtf8(edad), 1.0);
    const Layout l = c.layout();
    EXPECT_EQ(l.categories.size(), 5);
    EXPECT_EQ(l.categories.last(), QStringLiteral("0a 0m 9d"));  // arrival order, not sorted
    EXPECT_EQ(l.positions[0], (std::vector<double>{0, 1, 2, 2, 3, 3, 4}));
}

TEST(ChartModel, NumberCategoriesGoInAscendingOrder) {
    // Two calvings' days after calving on one chart of categories.
    Chart c;
    Series& p1 = c.addSeries(QStringLiteral("Parto 1"));
    Series& p2 = c.addSeries(QStringLiteral("Parto 2"));
    for (int d : {0, 30, 61}) p1.addPoint(QVariant(d), 10.0);
    for (int d : {5, 30, 45}) p2.addPoint(QVariant(d), 12.0);
    const Layout l = c.layout();
    EXPECT_EQ(l.categories, (QStringList{"0", "5", "30", "45", "61"}));
    EXPECT_EQ(l.positions[0], (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(l.positions[1], (std::vector<double>{1, 2, 3}));
    // One text among them: arrival order again.
    p2.addPoint(QStringLiteral("Total"), 1.0);
    EXPECT_EQ(c.layout().categories, (QStringList{"0", "30", "61", "5", "45", "Total"}));
}

TEST(ChartModel, NumericScalePlacesPointsAtTheirNumbers) {
    Chart c;
    Series& s = c.addSeries(QString());
    s.setArgumentScale(ScaleType::Numerical);
    s.addPoint(QVariant(305), 1.0);
    s.addPoint(QVariant(QStringLiteral("Nacimiento")), 30.0);    // no number: 0
    s.addPoint(QVariant(QString::fromUtf8("\u00a0\u00a014")), 40.0);  // indented by the writers
    s.addPoint(QVariant(2.25), 2.0);
    Layout l = c.layout();
    EXPECT_TRUE(l.numeric);
    EXPECT_TRUE(l.categories.isEmpty());
    EXPECT_EQ(l.positions[0], (std::vector<double>{305, 0, 14, 2.25}));
    // The chart is numeric only while every series is.
    c.addSeries(QStringLiteral("otra")).addPoint(QStringLiteral("a"), 1.0);
    EXPECT_FALSE(c.layout().numeric);
}

TEST(ChartModel, AxisRangesFollowTheValuesOrTheFixedBounds) {
    Chart c;
    Series& s = c.addSeries(QStringLiteral("ITH"));
    s.setArgumentScale(ScaleType::Numerical);
    s.addPoint(2.0, 70.0);
    s.addPoint(6.0, 80.0);
    s.addPoint(9.0, QVariant());  // empty: not counted
    Axis& x = c.diagram().axisX();
    Axis& y = c.diagram().axisY();
    EXPECT_EQ(c.range(y), (Range{0, 80}));  // zero level on by default
    y.setZeroLevel(false);
    EXPECT_EQ(c.range(y), (Range{70, 80}));
    EXPECT_EQ(c.range(x), (Range{2, 6}));
    // Fixed: what was set, and the values' own bound for the other.
    x.setAutomaticRange(false);
    x.setMinimum(0);
    EXPECT_EQ(c.range(x), (Range{0, 6}));
    x.setMaximum(500);
    EXPECT_EQ(c.range(x), (Range{0, 500}));
    EXPECT_EQ(c.shownRange(x), (Range{0, 500}));
    x.setVisibleRange(400, 436);
    EXPECT_EQ(c.shownRange(x), (Range{400, 436}));
    x.setVisibleRangeAutomatic(true);
    EXPECT_EQ(c.shownRange(x), (Range{0, 500}));
    // Bars grow from 0 even with the zero level off.
    s.setStyle(Style::Bar);
    EXPECT_EQ(c.range(y), (Range{0, 80}));
    // The secondary axis spans its own series only.
    Series& otra = c.addSeries(QStringLiteral("evento"));
    otra.setArgumentScale(ScaleType::Numerical);
    otra.setSecondaryAxis(true);
    otra.addPoint(2.0, 3.0);
    otra.addPoint(4.0, 5.0);
    c.diagram().secondaryAxisY().setZeroLevel(false);
    EXPECT_EQ(c.range(c.diagram().secondaryAxisY()), (Range{3, 5}));
    EXPECT_EQ(c.range(y), (Range{0, 80}));
}

TEST(ChartModel, BarsAtNumericArgumentsAreAsWideAsTheirNarrowestGapAllows) {
    Chart c;
    Series& s = c.addSeries(QString());
    s.setArgumentScale(ScaleType::Numerical);
    for (int d : {30, 60, 90, 120, 150, 180, 210, 240, 270, 305}) s.addPoint(QVariant(d), 1.0);
    s.setStyle(Style::Bar);
    EXPECT_DOUBLE_EQ(c.barWidth(c.layout()), 24.0);  // 80 % of 30 days
    // On categories two bar series share each category.
    Chart k;
    k.addSeries(QStringLiteral("a")).setStyle(Style::Bar);
    k.addSeries(QStringLiteral("b")).setStyle(Style::Bar);
    k.series(0).addPoint(QStringLiteral("x"), 1.0);
    EXPECT_DOUBLE_EQ(k.barWidth(k.layout()), 0.4);
}

TEST(ChartModel, TheTrendLineIsTheLeastSquaresLineOfItsSource) {
    Chart c;
    Series& s = c.addSeries(QString());
    s.setArgumentScale(ScaleType::Numerical);
    s.addPoint(0.0, 1.0);
    s.addPoint(1.0, 3.0);
    s.addPoint(2.0, 5.0);
    s.addPoint(3.0, QVariant());  // empty points stay out of the fit
    Series& t = c.addTrendLine(QStringLiteral("Linea Tendencia"), s);
    EXPECT_TRUE(t.isTrendLine());
    EXPECT_EQ(t.trendSource(), &s);
    auto f = c.leastSquares(s);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->slope, 2, 1e-12);
    EXPECT_NEAR(f->intercept, 1, 1e-12);
    // Scattered points: 1, 2, 2, 4 at 0..3 give 0.9x + 0.9.
    Chart k;
    Series& q = k.addSeries(QString());  // categories: places 0, 1, 2, 3
    for (const auto& [m, v] : std::vector<std::pair<const char*, double>>{{"Ene", 1}, {"Feb", 2}, {"Mar", 2}, {"Abr", 4}})
        q.addPoint(QString::fromUtf8(m), v);
    f = k.leastSquares(q);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->slope, 0.9, 1e-12);
    EXPECT_NEAR(f->intercept, 0.9, 1e-12);
    // One argument place: no line.
    Chart u;
    Series& una = u.addSeries(QString());
    una.addPoint(QStringLiteral("a"), 1.0);
    una.addPoint(QStringLiteral("a"), 2.0);
    EXPECT_FALSE(u.leastSquares(una));
    // A source of another chart is refused; removing the source unbinds the line.
    EXPECT_EQ(numeroDeError([&] { c.addTrendLine(QStringLiteral("x"), una); }), 5);
    c.removeSeries(0);
    EXPECT_EQ(c.seriesCount(), 1);
    EXPECT_EQ(c.series(0).trendSource(), nullptr);
}

TEST(ChartModel, ContentCallsLeaveTheirState) {
    Chart c;
    c.addTitle(QStringLiteral("Control Lechero - Animal Lola"));
    c.addTitle(QStringLiteral("segunda"));
    EXPECT_EQ(c.titles().size(), 2);
    c.clearTitles();
    c.addTitle(QStringLiteral("una"));
    EXPECT_EQ(c.titles(), QStringList{QStringLiteral("una")});
    c.setLegendVisible(true);
    c.setTag(QStringLiteral("0"));
    EXPECT_TRUE(c.legendVisible());
    EXPECT_EQ(c.tag(), QStringLiteral("0"));

    Diagram& d = c.diagram();
    d.setRotated(true);
    Axis& y = d.axisY();
    y.setTitle(QStringLiteral("Días Abiertos"));
    y.setTitleVisible(true);
    y.setLabelDecimals(0);
    y.setLabelAngle(-45);
    y.setGridSpacing(30);
    EXPECT_TRUE(d.rotated());
    EXPECT_EQ(y.title(), QStringLiteral("Días Abiertos"));
    EXPECT_TRUE(y.titleVisible());
    EXPECT_EQ(y.labelDecimals(), 0);
    EXPECT_EQ(y.labelAngle(), 315);
    EXPECT_EQ(y.gridSpacing(), 30.0);
    y.setGridSpacingAutomatic(true);
    EXPECT_FALSE(y.gridSpacing());
    EXPECT_EQ(numeroDeError([&] { y.setGridSpacing(0); }), 5);
    EXPECT_FALSE(d.secondaryAxisY().visible());  // until shown

    c.addSeries(QStringLiteral("a"));
    c.addSeries(QStringLiteral("b"));
    EXPECT_EQ(c.series(1).name(), QStringLiteral("b"));
    EXPECT_EQ(numeroDeError([&] { c.series(2); }), 9);
    EXPECT_EQ(numeroDeError([&] { c.series(-1); }), 9);
    c.removeAllSeries();
    EXPECT_EQ(c.seriesCount(), 0);
}

TEST(ChartModel, EveryChangeIsAnnouncedToTheView) {
    Chart c;
    Series& s = c.addSeries(QStringLiteral("s"));
    QSignalSpy cambios(&c, &Chart::changed);
    const std::vector<std::function<void()>> llamadas = {
        [&] { s.addPoint(1.0, 2.0); },
        [&] { s.setStyle(Style::Bar); },
        [&] { s.setColor(255); },
        [&] { s.setLabelsVisible(false); },
        [&] { s.setVisible(false); },
        [&] { c.addTitle(QStringLiteral("t")); },
        [&] { c.setLegendVisible(true); },
        [&] { c.setPalette(QStringLiteral("Office")); },
        [&] { c.diagram().setRotated(true); },
        [&] { c.diagram().axisX().setLabelAngle(270); },
        [&] { c.diagram().axisY().setMaximum(10); },
        [&] { c.removeAllSeries(); },
    };
    quint64 antes = c.revision();
    for (std::size_t i = 0; i < llamadas.size(); ++i) {
        SCOPED_TRACE(i);
        llamadas[i]();
        EXPECT_EQ(cambios.count(), int(i) + 1);
        EXPECT_GT(c.revision(), antes);
        antes = c.revision();
    }
}

TEST(ChartModel, ADoubleClickReachesTheWindowOnlyOnAChartWithSeries) {
    Chart c;
    QSignalSpy dobles(&c, &Chart::doubleClicked);
    c.doubleClick();
    EXPECT_EQ(dobles.count(), 0);
    c.addSeries(QStringLiteral("Pesaje"));  // no points needed
    c.doubleClick();
    EXPECT_EQ(dobles.count(), 1);
    c.removeAllSeries();
    c.doubleClick();
    EXPECT_EQ(dobles.count(), 1);
}

}  // namespace

// The chart on Qt Charts: the series and axes built from the model for what Qt Charts
// lacks, the double-click, printing and saving a picture.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPrinter>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSplineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include "platform/chart/chartview.h"
#include "platform/core/error.h"
#include "support/scripted_prompter.h"

using namespace corv::chart;

namespace {

// The x (or y) coordinates of a series' points.
QList<double> coordenadas(const QXYSeries* s, bool x = true) {
    QList<double> r;
    for (const QPointF& p : s->points()) r << (x ? p.x() : p.y());
    return r;
}

TEST(ChartView, BarsStandAtNumericArgumentsOnAFixedAxis) {
    // The persistence bars: 30 ... 305 days on an axis from 0 to 320, grid every 30.
    ChartView v;
    Chart& c = v.content();
    Series& s = c.addSeries(QString());
    s.setArgumentScale(ScaleType::Numerical);
    const int dias[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 305};
    for (int d : dias) s.addPoint(QVariant(d), QVariant(QStringLiteral("-4.")));
    s.setStyle(Style::Bar);
    s.setColor(255);
    Axis& x = c.diagram().axisX();
    x.setAutomaticRange(false);
    x.setMinimum(0);
    x.setMaximum(320);
    x.setGridSpacing(30);
    c.diagram().axisY().setLabelDecimals(2);
    v.rebuild();

    auto* eje = qobject_cast<QValueAxis*>(v.builtAxis(x));
    ASSERT_TRUE(eje);
    EXPECT_EQ(eje->min(), 0);
    EXPECT_EQ(eje->max(), 320);
    EXPECT_EQ(eje->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(eje->tickInterval(), 30);
    EXPECT_EQ(eje->alignment(), Qt::AlignBottom);
    EXPECT_EQ(qobject_cast<QValueAxis*>(v.builtAxis(c.diagram().axisY()))->labelFormat(), QStringLiteral("%.2f"));

    auto* barras = qobject_cast<QAreaSeries*>(v.builtSeries(0));
    ASSERT_TRUE(barras);
    EXPECT_EQ(barras->color(), QColor(255, 0, 0));
    // Each bar spans 24 days around its argument, from 0 to its value.
    const QList<QPointF> borde = barras->upperSeries()->points();
    ASSERT_EQ(borde.size(), 40);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(dias[i]);
        EXPECT_DOUBLE_EQ(borde[4 * i].x(), dias[i] - 12);
        EXPECT_DOUBLE_EQ(borde[4 * i + 2].x(), dias[i] + 12);
        EXPECT_EQ(borde[4 * i].y(), 0);
        EXPECT_EQ(borde[4 * i + 1].y(), -4);
    }
}

TEST(ChartView, TextCategoriesRunVerticallyOnARotatedDiagram) {
    // The reproduction chart: one row of points per kind of event, days across.
    ChartView v;
    Chart& c = v.content();
    const char* eventos[] = {"Calor", "Servicio", "Concepción", "Palpación"};
    for (const char* e : eventos) c.addSeries(QString::fromUtf8(e));
    c.series(0).addPoint(QStringLiteral("Calor"), 3.0);
    c.series(1).addPoint(QStringLiteral("Servicio"), 24.0);
    c.series(1).addPoint(QStringLiteral("Servicio"), 45.0);
    c.series(3).addPoint(QString::fromUtf8("Palpación"), 80.0);
    for (int i = 0; i < 4; ++i) c.series(i).setStyle(Style::Point);
    c.diagram().setRotated(true);
    c.diagram().axisX().setTitle(QStringLiteral("Evento"));
    c.diagram().axisX().setTitleVisible(true);
    v.rebuild();

    auto* eventosEje = qobject_cast<QBarCategoryAxis*>(v.builtAxis(c.diagram().axisX()));
    ASSERT_TRUE(eventosEje);
    EXPECT_EQ(eventosEje->alignment(), Qt::AlignLeft);
    EXPECT_EQ(eventosEje->categories(),
              (QStringList{QStringLiteral("Calor"), QStringLiteral("Servicio"), QString::fromUtf8("Palpación")}));
    EXPECT_EQ(eventosEje->titleText(), QStringLiteral("Evento"));
    EXPECT_EQ(v.builtAxis(c.diagram().axisY())->alignment(), Qt::AlignBottom);
    auto* servicios = qobject_cast<QScatterSeries*>(v.builtSeries(1));
    ASSERT_TRUE(servicios);
    EXPECT_EQ(coordenadas(servicios, true), (QList<double>{24, 45}));  // days across
    EXPECT_EQ(coordenadas(servicios, false), (QList<double>{1, 1}));  // on the second row
    // The empty series is drawn all the same, so the legend lists it.
    auto* concepcion = qobject_cast<QScatterSeries*>(v.builtSeries(2));
    ASSERT_TRUE(concepcion);
    EXPECT_EQ(concepcion->count(), 0);
}

TEST(ChartView, RepeatedTextArgumentsShareOneCategory) {
    ChartView v;
    Chart& c = v.content();
    Series& s = c.addSeries(QStringLiteral("Pesaje"));
    const char* edades[] = {"0a 1m 0d", "0a 1m 1d", "0a 1m 2d", "0a 1m 2d", "0a 1m 3d", "% < 24"};
    double kilos = 40;
    for (const char* e : edades) s.addPoint(QString::fromUtf8(e), kilos++);
    s.setStyle(Style::Line);
    s.setColor(65280);
    v.rebuild();

    auto* eje = qobject_cast<QBarCategoryAxis*>(v.builtAxis(c.diagram().axisX()));
    ASSERT_TRUE(eje);
    ASSERT_EQ(eje->count(), 5);
    // Qt Charts reads labels as rich text: the text must come through whole.
    EXPECT_EQ(eje->categories().last(), QStringLiteral("% &lt; 24"));
    auto* linea = qobject_cast<QLineSeries*>(v.builtSeries(0));
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->type(), QAbstractSeries::SeriesTypeLine);
    EXPECT_EQ(coordenadas(linea), (QList<double>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(linea->pen().color(), QColor(0, 255, 0));
}

TEST(ChartView, BarsOfOneSeriesAtOnePlaceAreDrawnOverEachOther) {
    // Two scorings on one date: two bars above the same age. Drawn as one outline they
    // would cut a hole into each other; the second goes into a layer of its own.
    ChartView v;
    Chart& c = v.content();
    c.setLegendVisible(true);
    Series& s = c.addSeries(QString::fromUtf8("Condición Corporal"));
    s.addPoint(QStringLiteral("2a 0m 0d"), 3.0);
    s.addPoint(QStringLiteral("2a 1m 0d"), 3.5);
    s.addPoint(QStringLiteral("2a 1m 0d"), 2.75);
    s.setStyle(Style::Bar);
    s.setLabelsVisible(false);
    v.show();
    v.rebuild();
    QList<QAreaSeries*> capas;
    for (QAbstractSeries* q : v.chart()->series())
        if (auto* a = qobject_cast<QAreaSeries*>(q)) capas << a;
    ASSERT_EQ(capas.size(), 2);
    EXPECT_EQ(capas[0], v.builtSeries(0));
    EXPECT_EQ(coordenadas(capas[0]->upperSeries(), false), (QList<double>{0, 3, 3, 0, 0, 3.5, 3.5, 0}));
    EXPECT_EQ(coordenadas(capas[1]->upperSeries(), false), (QList<double>{0, 2.75, 2.75, 0}));
    EXPECT_EQ(capas[1]->color(), capas[0]->color());
    // The legend names the series once (once it has been laid out).
    QCoreApplication::processEvents();
    int visibles = 0;
    for (QLegendMarker* m : v.chart()->legend()->markers()) visibles += m->isVisible() ? 1 : 0;
    EXPECT_EQ(visibles, 1);
}

TEST(ChartView, EachStyleIsBuiltAsItsKindOfSeries) {
    struct Caso {
        Style estilo;
        QAbstractSeries::SeriesType tipo;
    };
    const Caso casos[] = {
        {Style::Point, QAbstractSeries::SeriesTypeScatter},
        {Style::Line, QAbstractSeries::SeriesTypeLine},
        {Style::Curve, QAbstractSeries::SeriesTypeSpline},
        {Style::Bar, QAbstractSeries::SeriesTypeArea},
        {Style::Pie, QAbstractSeries::SeriesTypePie},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(int(k.estilo));
        ChartView v;
        Series& s = v.content().addSeries(QStringLiteral("s"));
        s.addPoint(QStringLiteral("a"), 1.0);
        s.addPoint(QStringLiteral("b"), 3.0);
        s.setStyle(k.estilo);
        v.rebuild();
        ASSERT_TRUE(v.builtSeries(0));
        EXPECT_EQ(v.builtSeries(0)->type(), k.tipo);
        EXPECT_EQ(v.builtAxis(v.content().diagram().axisX()) == nullptr, k.estilo == Style::Pie);
    }
}

TEST(ChartView, APieDrawsTheFirstSeriesPointsAsSlices) {
    ChartView v;
    Chart& c = v.content();
    Series& s = c.addSeries(QStringLiteral("La serie"));
    s.addPoint(QStringLiteral("Gestante"), 12.0);
    s.addPoint(QStringLiteral("Vacía"), 5.0);
    s.addPoint(QStringLiteral("Sin dato"), QVariant());
    s.setStyle(Style::Pie);
    s.setLabelsVisible(false);
    v.rebuild();
    auto* torta = qobject_cast<QPieSeries*>(v.builtSeries(0));
    ASSERT_TRUE(torta);
    ASSERT_EQ(torta->count(), 2);
    EXPECT_EQ(torta->slices()[0]->label(), QStringLiteral("Gestante"));
    EXPECT_EQ(torta->slices()[1]->value(), 5.0);
    EXPECT_FALSE(torta->slices()[0]->isLabelVisible());
    EXPECT_TRUE(v.chart()->axes().isEmpty());
}

TEST(ChartView, AxesCarryTitlesAnglesDecimalsAndRanges) {
    ChartView v;
    Chart& c = v.content();
    Series& s = c.addSeries(QStringLiteral("ITH3"));
    for (int h = 0; h < 24; ++h) s.addPoint(QVariant(h), 70.0 + h % 5);
    s.setStyle(Style::Line);
    Axis& x = c.diagram().axisX();
    Axis& y = c.diagram().axisY();
    x.setTitle(QStringLiteral("Hora"));
    x.setTitleVisible(true);
    x.setLabelAngle(270);
    y.setTitle(QStringLiteral("ITH"));
    y.setTitleVisible(false);  // set but hidden
    y.setZeroLevel(false);
    y.setLabelDecimals(0);
    v.rebuild();
    QAbstractAxis* ejeX = v.builtAxis(x);
    auto* ejeY = qobject_cast<QValueAxis*>(v.builtAxis(y));
    ASSERT_TRUE(ejeX && ejeY);
    EXPECT_TRUE(ejeX->isTitleVisible());
    EXPECT_EQ(ejeX->titleText(), QStringLiteral("Hora"));
    EXPECT_EQ(ejeX->labelsAngle(), 270);
    EXPECT_FALSE(ejeY->isTitleVisible());
    EXPECT_EQ(ejeY->labelFormat(), QStringLiteral("%.0f"));
    // Zero level off: the range keeps to the values (70 to 74), widened to whole steps.
    EXPECT_GE(ejeY->min(), 60);
    EXPECT_LE(ejeY->min(), 70);
    EXPECT_GE(ejeY->max(), 74);
    EXPECT_LE(ejeY->max(), 80);
    // Zero level on: it reaches down to 0.
    y.setZeroLevel(true);
    v.rebuild();
    EXPECT_EQ(qobject_cast<QValueAxis*>(v.builtAxis(y))->min(), 0);
}

TEST(ChartView, TheTrendLineCrossesItsSourceArguments) {
    ChartView v;
    Chart& c = v.content();
    Series& s = c.addSeries(QString());
    s.setArgumentScale(ScaleType::Numerical);
    s.addPoint(QStringLiteral("Nacimiento"), 30.0);
    s.addPoint(QStringLiteral("2"), 50.0);
    s.addPoint(QStringLiteral("4"), 70.0);
    s.setStyle(Style::Line);
    c.addTrendLine(QStringLiteral("Linea Tendencia"), s);
    Axis& x = c.diagram().axisX();
    x.setAutomaticRange(false);
    x.setMinimum(0);
    x.setMaximum(40);
    v.rebuild();
    auto* tendencia = qobject_cast<QLineSeries*>(v.builtSeries(1));
    ASSERT_TRUE(tendencia);
    EXPECT_EQ(tendencia->name(), QStringLiteral("Linea Tendencia"));
    ASSERT_EQ(tendencia->count(), 2);
    EXPECT_EQ(tendencia->at(0), QPointF(0, 30));
    EXPECT_EQ(tendencia->at(1), QPointF(4, 70));
}

TEST(ChartView, ChangesAreDrawnOnceTheEventLoopComesRound) {
    ChartView v;
    Series& s = v.content().addSeries(QStringLiteral("celdas"));
    s.setArgumentScale(ScaleType::Numerical);
    s.setLabelsVisible(false);
    for (int i = 0; i < 5000; ++i) s.addPoint(double(i % 150), double(i / 150));
    EXPECT_EQ(v.builtSeries(0), nullptr);  // not drawn yet
    QCoreApplication::processEvents();
    auto* puntos = qobject_cast<QScatterSeries*>(v.builtSeries(0));
    ASSERT_TRUE(puntos);
    EXPECT_EQ(puntos->count(), 5000);
}

TEST(ChartView, ADoubleClickOnTheViewIsTheChartsDoubleClick) {
    ChartView v;
    v.resize(400, 300);
    v.show();
    QSignalSpy dobles(&v.content(), &Chart::doubleClicked);
    QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(dobles.count(), 0);  // no series: nothing
    v.content().addSeries(QStringLiteral("s")).addPoint(1.0, 1.0);
    QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(dobles.count(), 1);
}

// The prompter's printer answered with a PDF file.
class PromptPdf : public corv::test::ScriptedPrompter {
public:
    QString pdf;
    bool choosePrinter(QPrinter& printer) override {
        if (!ScriptedPrompter::choosePrinter(printer)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

class ChartViewSalida : public ::testing::Test {
protected:
    void SetUp() override {
        auto p = std::make_unique<PromptPdf>();
        prompt = p.get();
        prompt->pdf = dir.filePath(QStringLiteral("grafica.pdf"));
        anterior = corv::ui::setPrompter(std::move(p));
        Series& s = v.content().addSeries(QStringLiteral("Pesaje"));
        s.addPoint(QStringLiteral("0a 1m 0d"), 40.0);
        s.addPoint(QStringLiteral("0a 2m 0d"), 55.0);
        v.content().addTitle(QStringLiteral("Pesajes - Animal Lola"));
    }
    void TearDown() override { corv::ui::setPrompter(std::move(anterior)); }

    QTemporaryDir dir;
    PromptPdf* prompt = nullptr;
    std::unique_ptr<corv::ui::Prompter> anterior;
    ChartView v;
};

TEST_F(ChartViewSalida, PrintingGoesThroughThePrompterPrinterDialog) {
    prompt->expectPrinter(false);
    EXPECT_FALSE(v.printWithDialog());
    EXPECT_FALSE(QFileInfo::exists(prompt->pdf));
    prompt->expectPrinter(true);
    EXPECT_TRUE(v.printWithDialog());  // straight after filling, before any event loop
    EXPECT_GT(QFileInfo(prompt->pdf).size(), 0);
    EXPECT_EQ(prompt->pending(), 0u);
}

TEST_F(ChartViewSalida, SavingWritesAPngPictureOfTheSizeAsked) {
    const QString ruta = dir.filePath(QStringLiteral("grafica.png"));
    v.saveImage(ruta, QSize(640, 400));
    QImage leida(ruta);
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.size(), QSize(640, 400));
    // Without a size: the view's own, at least 800 x 600.
    v.saveImage(ruta);
    EXPECT_EQ(QImage(ruta).size(), QSize(800, 600));
    // A folder that does not exist: 75, and nothing is left behind.
    const QString mala = dir.filePath(QStringLiteral("no/existe/grafica.png"));
    try {
        v.saveImage(mala);
        ADD_FAILURE() << "sin error";
    } catch (const corv::Error& e) {
        EXPECT_EQ(e.numero(), 75);
    }
    EXPECT_FALSE(QFileInfo::exists(mala));
}

TEST_F(ChartViewSalida, TheSaveDialogAddsTheExtensionAndACancelSavesNothing) {
    prompt->expectSaveFile(QString());
    EXPECT_FALSE(v.saveImageWithDialog());
    prompt->expectSaveFile(dir.filePath(QStringLiteral("peso")));
    EXPECT_TRUE(v.saveImageWithDialog());
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("peso.png"))).isNull());
    // A file that cannot be written is reported, not passed off as saved.
    prompt->expectSaveFile(dir.filePath(QStringLiteral("no/existe/peso.png")));
    prompt->expectMsgBox(corv::ui::vbOK, QStringLiteral("No se pudo guardar la imagen"));
    EXPECT_FALSE(v.saveImageWithDialog());
    EXPECT_EQ(prompt->pending(), 0u);
}

}  // namespace

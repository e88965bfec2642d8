// The generic chart windows (frmGraficasXY, frmGraficas, frmGraficaXYPuntos) and the
// animal card's list of open chart windows they leave when they close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "comun/Globales.h"
#include "comun/Graficos.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "entry/frmGraficasXY.h"
#include "listings/frmGraficaXYPuntos.h"
#include "listings/frmGraficas.h"
#include "platform/chart/chartview.h"
#include "platform/core/error.h"
#include "support/scripted_prompter.h"

using namespace corv;
using chart::Style;

namespace {

// A chart with two series of three points each.
void llenar(chart::ChartView* grafica, Style estilo) {
    for (const char* nombre : {"Parto 1", "Parto 2"}) {
        auto& s = grafica->content().addSeries(QString::fromUtf8(nombre));
        for (int d : {0, 30, 60}) s.addPoint(QVariant(d), 20.0 + d / 10);
        s.setStyle(estilo);
    }
}

TEST(GraficasVentanas, EachWindowLoadsWithItsCaptionChartAndHiddenButton) {
    test::ScopedPrompter prompt;  // any message fails the test
    frmGraficasXY xy;
    frmGraficas general;
    frmGraficaXYPuntos puntos;
    for (QWidget* w : std::initializer_list<QWidget*>{&xy, &general, &puntos}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gráfica de..."));
        auto* grafica = w->findChild<chart::ChartView*>(QStringLiteral("MyChart"));
        ASSERT_TRUE(grafica);
        if (auto* boton = w->findChild<QPushButton*>(QStringLiteral("cmdList"))) {
            EXPECT_EQ(boton->text(), QStringLiteral("Listar Animales"));
            EXPECT_FALSE(boton->isVisibleTo(w));
        }
    }
    EXPECT_EQ(xy.MyChart->content().palette(), QStringLiteral("Office"));
    EXPECT_EQ(general.m_Tipo, 0);
    EXPECT_EQ(general.m_EstiloGrafico, 0);
    EXPECT_EQ(puntos.m_Tipo, 0);
    EXPECT_TRUE(puntos.MyChart->content().legendVisible());
    EXPECT_FALSE(general.MyChart->content().legendVisible());
}

TEST(GraficasVentanas, TheMilkChartWindowSwitchesItsFirstSeriesBetweenBarsAndCurve) {
    test::ScopedPrompter prompt;
    frmGraficasXY w;
    llenar(w.MyChart, Style::Point);
    auto& primera = w.MyChart->content().series(0);
    primera.setLabelsVisible(false);
    primera.setColor(255);
    // Points, then bars, a curve, bars again; the second series keeps its points.
    const Style esperados[] = {Style::Bar, Style::Curve, Style::Bar};
    for (Style e : esperados) {
        w.MyChart->content().doubleClick();
        EXPECT_EQ(primera.style(), e);
        EXPECT_TRUE(primera.labelsVisible());  // a new style carries its defaults
        EXPECT_FALSE(primera.color());
        EXPECT_EQ(w.MyChart->content().series(1).style(), Style::Point);
    }
    // Line style (or any other) becomes bars too.
    primera.setStyle(Style::Line);
    w.MyChart_DblClick();
    EXPECT_EQ(primera.style(), Style::Bar);
    // A chart without series: nothing, no message.
    frmGraficasXY vacia;
    vacia.MyChart->content().doubleClick();
    vacia.MyChart_DblClick();
    EXPECT_EQ(vacia.MyChart->content().seriesCount(), 0);
}

TEST(GraficasVentanas, TheGeneralChartWindowSwitchesStylesByKind) {
    test::ScopedPrompter prompt;
    struct Caso {
        const char* que;
        qint32 tipo;
        qint32 estilo;                    // what the opener left
        Style inicial;
        std::vector<Style> primera;       // the first series after each double-click
        std::vector<Style> segunda;       // the second series after each double-click
        std::vector<qint32> estados;      // m_EstiloGrafico after each double-click
    };
    const Caso casos[] = {
        {"palpaciones en barras", 0, 1, Style::Bar,
         {Style::Line, Style::Bar}, {Style::Line, Style::Bar}, {0, 1}},
        {"pesos en líneas", 2, 0, Style::Line,
         {Style::Bar, Style::Line, Style::Bar}, {Style::Bar, Style::Line, Style::Bar}, {1, 0, 1}},
        {"condición corporal", 3, 1, Style::Bar,
         {Style::Line, Style::Bar}, {Style::Line, Style::Bar}, {0, 1}},
        {"persistencia sin estado", 0, 0, Style::Bar,  // bars, but the state still says 0
         {Style::Bar, Style::Line}, {Style::Bar, Style::Line}, {1, 0}},
        {"grupos", 4, 1, Style::Bar,
         {Style::Pie, Style::Bar, Style::Pie}, {Style::Bar, Style::Bar, Style::Bar}, {2, 1, 2}},
        {"serie con tendencia", 5, 0, Style::Line,
         {Style::Line, Style::Line}, {Style::Line, Style::Line}, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        frmGraficas w;
        llenar(w.MyChart, c.inicial);
        w.m_Tipo = c.tipo;
        w.m_EstiloGrafico = c.estilo;
        auto& contenido = w.MyChart->content();
        for (std::size_t i = 0; i < c.estados.size(); ++i) {
            SCOPED_TRACE(i);
            contenido.doubleClick();
            EXPECT_EQ(contenido.series(0).style(), c.primera[i]);
            EXPECT_EQ(contenido.series(1).style(), c.segunda[i]);
            EXPECT_EQ(w.m_EstiloGrafico, c.estados[i]);
            // The body-condition chart hides the first series' labels after every switch.
            EXPECT_EQ(contenido.series(0).labelsVisible(), c.tipo != 3);
            EXPECT_TRUE(contenido.series(1).labelsVisible());
        }
    }
}

TEST(GraficasVentanas, BackFromThePieAGroupsChartGetsItsAxesAgain) {
    test::ScopedPrompter prompt;
    frmGraficas w;
    w.m_Tipo = 4;
    w.m_EstiloGrafico = 1;
    auto& s = w.MyChart->content().addSeries(QStringLiteral("La serie"));
    s.addPoint(QStringLiteral("a"), 2.0);
    s.setStyle(Style::Bar);
    auto& d = w.MyChart->content().diagram();
    d.axisY().setTitle(QStringLiteral("Valores"));
    w.MyChart_DblClick();
    EXPECT_EQ(s.style(), Style::Pie);
    w.MyChart_DblClick();
    EXPECT_EQ(s.style(), Style::Bar);
    EXPECT_EQ(d.axisY().title(), QStringLiteral("Ocurrencias"));
    EXPECT_TRUE(d.axisY().titleVisible());
    EXPECT_EQ(d.axisX().title(), QStringLiteral("Grupo"));
    EXPECT_TRUE(d.axisX().titleVisible());
    EXPECT_EQ(d.axisX().labelAngle(), 270);
    EXPECT_EQ(d.axisY().labelDecimals(), 1);
    // Without series a double-click changes nothing.
    frmGraficas vacia;
    vacia.m_EstiloGrafico = 1;
    vacia.MyChart_DblClick();
    EXPECT_EQ(vacia.m_EstiloGrafico, 1);
}

TEST(GraficasVentanas, ChartsFillTheirWindowsAndTheButtonTakesTheCorner) {
    test::ScopedPrompter prompt;
    frmGraficasXY xy;
    xy.show();  // a hidden window gets its resize when shown
    xy.resize(500, 300);
    EXPECT_EQ(xy.MyChart->geometry(), QRect(0, 0, 500, 300));
    frmGraficas general;
    general.show();
    general.cmdList->show();
    const QRect boton = general.cmdList->geometry();
    general.resize(640, 420);
    EXPECT_EQ(general.MyChart->geometry(), QRect(0, 0, 640, 420));
    EXPECT_EQ(general.cmdList->geometry(), boton);  // the button keeps its place
    EXPECT_EQ(boton.size(), QSize(145, 25));        // 2175 x 375 twips

    frmGraficaXYPuntos puntos;
    puntos.show();
    puntos.resize(600, 400);
    EXPECT_EQ(puntos.MyChart->geometry(), QRect(0, 0, 600, 400));
    puntos.cmdList->setVisible(true);
    puntos.Refrescar();
    const int alto = puntos.cmdList->height();
    EXPECT_EQ(puntos.MyChart->geometry(), QRect(0, 0, 600, 400 - alto));
    EXPECT_EQ(puntos.cmdList->geometry().bottomRight(), QPoint(599, 399));
    puntos.cmdList->setVisible(false);
    puntos.resize(620, 410);
    EXPECT_EQ(puntos.MyChart->geometry(), QRect(0, 0, 620, 410));
}

// ---- colGraficos ---------------------------------------------------------------------------

// Chart windows are child windows of a main window, as in the program.
class ColeccionGraficosTest : public ::testing::Test {
protected:
    void SetUp() override {
        colGraficos.reset();
        mdi = new QMdiArea;
        mdi->setObjectName(QStringLiteral("mdiPrincipal"));
        principal.setCentralWidget(mdi);
        principal.resize(900, 700);
        principal.show();
        anterior = g_frmPrincipal;
        g_frmPrincipal = &principal;
    }
    void TearDown() override {
        colGraficos.reset();
        g_frmPrincipal = anterior;
    }

    // The user closes the child window.
    static bool cerrar(QWidget* w) { return ventana::exterior(w)->close(); }

    // A chart window as a card routine opens it: drawn, captioned, listed, shown.
    template <class Ventana>
    Ventana* abrir(const QString& titulo) {
        auto* w = new Ventana;
        w->setWindowTitle(titulo);
        colGraficos->agregar(w, titulo);
        basFunciones::mostrarFormulario(w);
        return w;
    }

    test::ScopedPrompter prompt;
    QMainWindow principal;
    QMdiArea* mdi = nullptr;
    QMainWindow* anterior = nullptr;
};

TEST_F(ColeccionGraficosTest, AWindowIsFoundByItsExactCaptionAndBroughtForward) {
    NuevaColeccionGraficos();
    auto* peso = abrir<frmGraficas>(QStringLiteral("Pesajes - Animal Lola"));
    auto* repro = abrir<frmGraficaXYPuntos>(QStringLiteral("Gráfico de Reproducción - Animal Lola - Parto 1"));
    EXPECT_EQ(colGraficos->Count(), 2);
    EXPECT_EQ(colGraficos->buscar(QStringLiteral("Pesajes - Animal Lola")), peso);
    EXPECT_EQ(colGraficos->buscar(QStringLiteral("pesajes - animal lola")), nullptr);  // case counts
    EXPECT_EQ(static_cast<QWidget*>(mdi->activeSubWindow()), ventana::exterior(repro));  // the last one shown
    EXPECT_TRUE(TraerGraficoAlFrente(QStringLiteral("Pesajes - Animal Lola")));
    EXPECT_EQ(static_cast<QWidget*>(mdi->activeSubWindow()), ventana::exterior(peso));
    EXPECT_FALSE(TraerGraficoAlFrente(QStringLiteral("Pesajes - Animal Mora")));
    EXPECT_EQ(static_cast<QWidget*>(mdi->activeSubWindow()), ventana::exterior(peso));
    // A caption is a key once.
    auto* otra = new frmGraficas;
    try {
        colGraficos->agregar(otra, QStringLiteral("Pesajes - Animal Lola"));
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        EXPECT_EQ(e.numero(), 457);
    }
    delete otra;
    EXPECT_EQ(colGraficos->Count(), 2);
    EXPECT_TRUE(cerrar(peso));
    EXPECT_TRUE(cerrar(repro));
    EXPECT_EQ(colGraficos->Count(), 0);
}

TEST_F(ColeccionGraficosTest, ClosingAListedWindowRemovesExactlyItsEntry) {
    NuevaColeccionGraficos();
    auto* a = abrir<frmGraficas>(QStringLiteral("Pesajes - Animal A"));
    auto* b = abrir<frmGraficaXYPuntos>(QStringLiteral("Eventos de Salud - Vaca A"));
    auto* c = abrir<frmGraficasXY>(QStringLiteral("Condición Corporal - Animal A"));
    EXPECT_TRUE(cerrar(b));
    ASSERT_EQ(colGraficos->Count(), 2);
    EXPECT_EQ(colGraficos->Clave(1), QStringLiteral("Pesajes - Animal A"));
    EXPECT_EQ(colGraficos->Clave(2), QStringLiteral("Condición Corporal - Animal A"));
    EXPECT_EQ(colGraficos->buscar(QStringLiteral("Condición Corporal - Animal A")), c);
    // The same chart asked for again opens anew and is listed again.
    abrir<frmGraficaXYPuntos>(QStringLiteral("Eventos de Salud - Vaca A"));
    EXPECT_EQ(colGraficos->Count(), 3);
    // A window that is not listed (a milk chart) changes nothing when it closes.
    auto* leche = new frmGraficasXY;
    leche->setWindowTitle(QStringLiteral("Control Lechero - Animal A"));
    basFunciones::mostrarFormulario(leche);
    cerrar(leche);
    EXPECT_EQ(colGraficos->Count(), 3);
    // A window gone without unloading drops out by itself.
    delete ventana::exterior(a);
    EXPECT_EQ(colGraficos->Count(), 2);
    EXPECT_EQ(colGraficos->buscar(QStringLiteral("Pesajes - Animal A")), nullptr);
}

TEST_F(ColeccionGraficosTest, TheListLivesFromTheCardsLoadAndOutlivesTheCard) {
    // Before the card ever loads there is no list: closing a chart does nothing, and
    // never loads the card.
    frmGraficas suelta;
    suelta.setWindowTitle(QStringLiteral("Palpaciones"));
    suelta.close();
    CierraGrafico(QStringLiteral("Palpaciones"));
    EXPECT_FALSE(colGraficos);
    EXPECT_FALSE(basFunciones::fncFormAbierto(QStringLiteral("frmAnimal")));
    EXPECT_FALSE(TraerGraficoAlFrente(QStringLiteral("Palpaciones")));

    auto* ficha = new frmAnimal;
    ASSERT_TRUE(colGraficos);
    auto* peso = abrir<frmGraficas>(QStringLiteral("Pesajes - Animal Lola"));
    ficha->close();
    delete ficha;
    // The card is gone; its list and the window stay, and closing the window still works.
    ASSERT_TRUE(colGraficos);
    EXPECT_TRUE(TraerGraficoAlFrente(QStringLiteral("Pesajes - Animal Lola")));
    auto* persistencia = abrir<frmGraficas>(QStringLiteral("Persistencia - Animal Lola"));
    cerrar(peso);
    EXPECT_EQ(colGraficos->Count(), 1);

    // The next load starts an empty list: the older window is not found there, and its
    // closing leaves the new list alone.
    frmAnimal otraCarga;
    EXPECT_EQ(colGraficos->Count(), 0);
    auto* nueva = abrir<frmGraficas>(QStringLiteral("Pesajes - Animal Mora"));
    EXPECT_FALSE(TraerGraficoAlFrente(QStringLiteral("Persistencia - Animal Lola")));
    cerrar(persistencia);
    EXPECT_EQ(colGraficos->Count(), 1);
    cerrar(nueva);
    EXPECT_EQ(colGraficos->Count(), 0);
}

// ---- Numeric routines of the card's charts -------------------------------------------------

TEST(GraficasRutinas, TechoIsTheCeilingToFifteenDigits) {
    struct Caso {
        double valor;
        qint32 techo;
    };
    const Caso casos[] = {
        {0, 0},    {7, 7},     {7.0001, 8}, {-0.5, 0},   {2.1, 3},    {3, 3},
        {-2.5, -2}, {3.0000000000000004, 3}, {-3.0000000000000004, -3},
        {55.0 / 9 * 9, 55},  // a step times its count that lands a hair off
        {2147483646.5, 2147483647},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Techo(c.valor), c.techo);
    }
    for (double fuera : {2147483647.5, -2147483649.0, 1e20}) {
        SCOPED_TRACE(fuera);
        try {
            Techo(fuera);
            ADD_FAILURE() << "sin error";
        } catch (const Error& e) {
            EXPECT_EQ(e.numero(), nerr::Overflow);
        }
    }
}

TEST(GraficasRutinas, RestoRealTakesTheSignOfTheDivisor) {
    struct Caso {
        double dividendo, divisor, resto;
    };
    const Caso casos[] = {{13.5, 12, 1.5}, {-1, 12, 11}, {24, 12, 0}, {5, -3, -1}, {7.5, 2.5, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dividendo);
        double r = -99;
        RestoReal(c.dividendo, c.divisor, r);
        EXPECT_DOUBLE_EQ(r, c.resto);
    }
    double r = 0;
    try {
        RestoReal(1, 0, r);
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        EXPECT_EQ(e.numero(), 11);
    }
}

TEST(GraficasRutinas, TextoEdadWritesYearsMonthsAndDays) {
    struct Caso {
        qint32 dias;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "0a 0m 0d"},     {31, "0a 1m 0d"},     {364, "0a 11m 29d"},  {365, "1a 0m 0d"},
        {400, "1a 1m 4d"},   {1000, "2a 8m 26d"},  {3802, "10a 4m 30d"}, {730, "2a 0m 0d"},
        {729, "1a 11m 29d"}, {32850, "90a 0m 0d"},  // beyond the old 16-bit limit
        {-10, "-1a 11m 20d"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        QString texto;
        TextoEdad(c.dias, texto);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    }
    // The day part stays within 0 to 30 over a long run of ages.
    for (qint32 d = 0; d < 5000; ++d) {
        const QString t = TextoEdad(d);
        const int dia = t.section(QLatin1Char(' '), 2, 2).chopped(1).toInt();
        ASSERT_GE(dia, 0) << d;
        ASSERT_LE(dia, 30) << d;
    }
}

}  // namespace

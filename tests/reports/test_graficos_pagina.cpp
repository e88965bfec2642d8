// The charts drawn from a shown page: report rows against their columns, occurrences and
// values of listing columns, economic rows, the mineral balance and the eleven series
// blocks, checked on the chart model each fills.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/chart/chart.h"
#include "comun/Globales.h"
#include "platform/web/pagedocument.h"
#include "support/farm_fixture.h"
#include "reports/viewer/basGraficosPagina.h"

namespace corv::test {
namespace {

using chart::Chart;
using chart::Style;
using web::MemoryDocument;
namespace bg = basGraficosPagina;

// A farm is open while pages are shown: the error controller then passes over a missing
// element silently, as the handlers rely on.
class PaginaConFinca : public FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
};
using GraficoFila = PaginaConFinca;
using GraficoOcurrencias = PaginaConFinca;
using GraficoValores = PaginaConFinca;
using GraficoInformeEconomia = PaginaConFinca;
using GraficoHorizontal = PaginaConFinca;
using GraficoVertical = PaginaConFinca;

MemoryDocument::Element fila(const QString& id, const QStringList& celdas, QMap<QString, QString> attrs = {}) {
    MemoryDocument::Element e{id, {}, {}, celdas.join(' '), attrs};
    e.cells = celdas;
    return e;
}
MemoryDocument::Element tabla(const QString& id, const QList<QStringList>& filas) {
    MemoryDocument::Element e{id, {}, {}, {}, {}};
    e.rows = filas;
    return e;
}

// The points of series 0 as "argument=value".
QStringList puntos(const Chart& c, int serie = 0) {
    QStringList r;
    if (c.seriesCount() <= serie) return r;
    for (const auto& p : c.series(serie).points())
        r << p.argument.toString() + "=" + (p.value ? QString::number(*p.value, 'g', 12) : QStringLiteral("-"));
    return r;
}

TEST_F(GraficoFila, OnePointPerColumnAndTheAxisByTheHeader) {
    const QStringList desde{"Periodo", "ene-01-2023", "feb-01-2023", "mar-01-2023"};
    const QStringList hasta{"", "ene-31-2023", "feb-28-2023", "mar-31-2023"};
    const QStringList valores{"Vacas en ordeño", "5", "-", "1,007.5"};
    struct Caso {
        const char* nombre;
        bool conHasta;
        QString textoDesde;
        QString tipo;
        QString tituloX;
        Style estilo;
        QStringList puntos;
    };
    const std::vector<Caso> casos = {
        {"by time", true, "Periodo", {}, "Periodo", Style::Line,
         {"ene-01-2023-ene-31-2023=5", "feb-01-2023-feb-28-2023=0", "mar-01-2023-mar-31-2023=1007.5"}},
        {"by years", false, "Periodo", {}, "Años", Style::Line, {"ene-01-2023=5", "mar-01-2023=1007.5"}},
        {"by category", false, "Periodo", "Categorico", "Categorías", Style::Bar, {"ene-01-2023=5", "mar-01-2023=1007.5"}},
        {"by parity over breed", true, "N° de Parto % de Raza", {}, "N° de Parto", Style::Line,
         {"ene-01-2023-ene-31-2023=5", "feb-01-2023-feb-28-2023=0", "mar-01-2023-mar-31-2023=1007.5"}},
        {"by breed", false, "% de Raza", "Categorico", "% de Raza", Style::Line, {"ene-01-2023=5", "mar-01-2023=1007.5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryDocument doc;
        auto d = fila("Desde", desde, c.tipo.isEmpty() ? QMap<QString, QString>{} : QMap<QString, QString>{{"Tipo", c.tipo}});
        d.innerText = c.textoDesde;
        doc.add(d);
        if (c.conHasta) doc.add(fila("Hasta", hasta));
        doc.add(fila("Fila12", valores));
        Chart g;
        bg::VentanaGrafico v;
        ASSERT_TRUE(bg::GraficoFila(doc, "Fila12", g, v));
        EXPECT_EQ(v.titulo, "Vacas en ordeño");
        EXPECT_EQ(v.tipo, 0);
        EXPECT_EQ(g.series(0).name(), "Vacas en ordeño");
        EXPECT_EQ(puntos(g), c.puntos);
        EXPECT_EQ(g.series(0).style(), c.estilo);
        EXPECT_TRUE(g.legendVisible());
        EXPECT_EQ(g.titles(), QStringList{"Vacas en ordeño"});
        EXPECT_EQ(g.diagram().axisX().title(), c.tituloX);
        EXPECT_EQ(g.diagram().axisY().title(), "Unidades");
        EXPECT_EQ(g.diagram().axisX().labelAngle(), 270);
        EXPECT_EQ(g.diagram().axisY().labelDecimals(), 0);
        EXPECT_FALSE(g.diagram().axisY().zeroLevel());
    }
    // A page without "Desde" gives a chart without points; a header cell missing, no point.
    MemoryDocument sinDesde;
    sinDesde.add(fila("Fila12", valores));
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoFila(sinDesde, "Fila12", g, v));
    EXPECT_TRUE(puntos(g).isEmpty());
    MemoryDocument corta;
    corta.add(fila("Desde", {"Periodo", "ene-01-2023"}));
    corta.add(fila("Hasta", {"", "ene-31-2023"}));
    corta.add(fila("Fila1", valores));
    Chart h;
    ASSERT_TRUE(bg::GraficoFila(corta, "Fila1", h, v));
    EXPECT_EQ(puntos(h), QStringList{"ene-01-2023-ene-31-2023=5"});
}

TEST_F(GraficoOcurrencias, ValuesInAscendingOrderEachBarKeepingItsFirstText) {
    struct Caso {
        const char* nombre;
        QString tipo;
        QList<QStringList> tabla1, tabla2;
        QStringList barras;
    };
    const std::vector<Caso> casos = {
        {"texts by character codes", "Cadena", {{"b"}, {"a"}}, {{"B"}, {"a"}}, {"B=1", "a=2", "b=1"}},
        {"numbers", "Numero", {{"10"}, {"2"}}, {{"$1,000"}, {"2"}}, {"2=2", "10=1", "$1,000=1"}},
        {"one number written twice", "numero", {{"1,200"}, {"1200"}}, {}, {"1,200=2"}},
        {"text that is no number counts as 0", "Numero", {{"x"}, {"0"}, {"-1"}}, {}, {"-1=1", "x=2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryDocument doc;
        // Column 2 is charted: the other cells are not read.
        auto columna = [](const QList<QStringList>& filas) {
            QList<QStringList> r;
            for (const QStringList& f : filas) r << QStringList{"id", "otra", f.first()};
            return r;
        };
        doc.add(tabla("tablaDatos1", columna(c.tabla1)));
        if (!c.tabla2.isEmpty()) doc.add(tabla("tablaDatos2", columna(c.tabla2)));
        doc.add(tabla("tablaDatos4", {{"id", "otra", "zz"}}));  // after a gap: not a table of the listing
        Chart g;
        bg::VentanaGrafico v;
        ASSERT_TRUE(bg::GraficoOcurrencias(doc, 2, "Color", c.tipo, g, v));
        EXPECT_EQ(puntos(g), c.barras);
        EXPECT_EQ(g.series(0).name(), "La serie");
        EXPECT_EQ(g.series(0).style(), Style::Bar);
        EXPECT_FALSE(g.legendVisible());
        EXPECT_EQ(g.diagram().axisY().title(), "Ocurrencias");
        EXPECT_EQ(g.diagram().axisX().title(), "Grupo");
        EXPECT_EQ(g.diagram().axisY().labelDecimals(), 1);
        EXPECT_EQ(v.titulo, "Color");
        EXPECT_EQ(v.tipo, 4);
        EXPECT_EQ(v.estilo, 1);
    }
    // A listing without its first table: an empty bar chart under the heading.
    MemoryDocument vacia;
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoOcurrencias(vacia, 0, "Edad", "Numero", g, v));
    EXPECT_TRUE(puntos(g).isEmpty());
    EXPECT_EQ(v.titulo, "Edad");
}

TEST_F(GraficoOcurrencias, MoreThan32767EqualCellsFitOneBar) {
    MemoryDocument doc;
    doc.add(tabla("tablaDatos1", QList<QStringList>(40000, QStringList{"Hembra"})));
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoOcurrencias(doc, 0, "Sexo", "Cadena", g, v));
    EXPECT_EQ(puntos(g), QStringList{"Hembra=40000"});
}

TEST_F(GraficoValores, OneBarPerGroupInPageOrder) {
    MemoryDocument doc;
    doc.add(tabla("tablaValores1", {{"Grupo", "Media"}, {"Lote 2", "4.5"}, {"Lote 1", "abc"}}));
    doc.add(tabla("tablaValores2", {{"Grupo", "Media"}, {"Lote 3", " 12 kg"}}));
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoValores(doc, 1, "Media", "Numero", g, v));
    EXPECT_EQ(puntos(g), QStringList({"Lote 2=4.5", "Lote 1=0", "Lote 3=12"}));
    EXPECT_EQ(g.diagram().axisY().title(), "Valores");
    EXPECT_EQ(v.tipo, 4);
    Chart texto;
    ASSERT_TRUE(bg::GraficoValores(doc, 1, "Media", "Cadena", texto, v));
    EXPECT_EQ(puntos(texto), QStringList({"Lote 2=1", "Lote 1=1", "Lote 3=1"}));
}

TEST_F(GraficoInformeEconomia, MonthByMonthInThousandsUnderTheRowsName) {
    QStringList meses{"Concepto", "Rubro"};
    for (int m = 1; m <= 12; ++m) meses << QStringLiteral("Mes %1").arg(m);
    meses << "Total";
    auto montos = [](const QString& primero) {
        QStringList l{primero};
        for (int m = 2; m <= 12; ++m) l << QString::number(m * 1000);
        return l;
    };
    MemoryDocument doc;
    doc.add(fila("Economia General-Encabezado", meses));
    // A grand total, its first cell over two columns: one cell fewer.
    doc.add(fila("Economia General-TOTAL EGRESOS", QStringList{"TOTAL EGRESOS"} + montos("1,234,567") << "x"));
    // A concept's total row and its first item, both of full width.
    doc.add(fila("Economia General-EGRESOS-Alimentos", QStringList{"Alimentos", "Total"} + montos("2,000") << "x"));
    doc.add(fila("Economia General-EGRESOS-Alimentos-Concentrado",
                 QStringList{"Alimentos", "Concentrado"} + montos("-") << "x"));
    struct Caso {
        const char* id;
        QString nombre;
        QString enero;
    };
    for (const Caso& c : {Caso{"Economia General-TOTAL EGRESOS", "TOTAL EGRESOS", "Mes 1=1234.567"},
                          Caso{"Economia General-EGRESOS-Alimentos", "Alimentos", "Mes 1=2"},
                          Caso{"Economia General-EGRESOS-Alimentos-Concentrado", "Concentrado", "Mes 1=0"}}) {
        SCOPED_TRACE(c.id);
        Chart g;
        bg::VentanaGrafico v;
        ASSERT_TRUE(bg::GraficoInformeEconomia(doc, c.id, g, v));
        const QStringList p = puntos(g);
        ASSERT_EQ(p.size(), 12);
        EXPECT_EQ(p.first(), c.enero);
        EXPECT_EQ(p.last(), "Mes 12=12");
        EXPECT_EQ(v.titulo, c.nombre);
        EXPECT_EQ(g.titles(), QStringList{c.nombre});
        EXPECT_EQ(g.series(0).style(), Style::Line);
        EXPECT_EQ(g.diagram().axisY().title(), "Pesos (Miles)");
        EXPECT_EQ(g.diagram().axisX().title(), "Tiempo");
    }
}

TEST_F(GraficoHorizontal, TenMineralsFromTheBoxesOfThePage) {
    MemoryDocument doc;
    QStringList nombres{""}, valores{""};
    for (int k = 1; k <= 12; ++k) {
        nombres << QStringLiteral("M%1").arg(k);
        valores << QString::number(k * 10);
    }
    auto hd = fila("trBalancePorcentajeHd", nombres);
    doc.add(hd);
    auto b = fila("trBalancePorcentaje", QStringList(13, QString()));
    b.cellValues = valores;
    doc.add(b);
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoHorizontal(doc, "BalancePorcentaje", g, v));
    const QStringList p = puntos(g);
    ASSERT_EQ(p.size(), 10);
    EXPECT_EQ(p.first(), "M1=10");
    EXPECT_EQ(p.last(), "M10=100");
    EXPECT_EQ(v.titulo, "Balance porcentaje");
    EXPECT_EQ(g.series(0).style(), Style::Bar);
    Chart otro;
    EXPECT_FALSE(bg::GraficoHorizontal(doc, "balanceporcentaje", otro, v));
}

// A report page with rows "Fila1" to "Fila90", each labelled "r<n>" and valued n in its
// columns 1 to 3.
MemoryDocument paginaSeries(bool conHasta) {
    MemoryDocument doc;
    doc.add(fila("Desde", {"Periodo", "d1", "d2", "d3"}));
    if (conHasta) doc.add(fila("Hasta", {"", "h1", "h2", "h3"}));
    for (int n = 1; n <= 90; ++n) {
        const QString v = QString::number(n);
        doc.add(fila("Fila" + v, {"r" + v, v, v, v}));
    }
    return doc;
}

TEST_F(GraficoVertical, TheElevenBlocksAndTheirCaptions) {
    struct Caso {
        const char* serie;
        int desde, hasta;
        const char* conHasta;
        const char* sinHasta;
    };
    const Caso casos[] = {
        {"LecheMes", 10, 20, "Producción de Leche - d3 - h3", "Producción de Leche - d3"},
        {"PesoMesHembra", 27, 53, "Peso Mes Hembra - d3 - h3", "Peso Mes Hembra - d3"},
        {"PesoMesMacho", 56, 82, "Peso Mes Macho - d3 - h3", "Peso Mes Macho - d3"},
        {"ConcepcionEdadNovillas", 60, 63, "Concepción Edad Novillas - d3 - h3", "Concepción Edad Novillas - d3 - "},
        {"CaloresDiasPosparto", 31, 39, "Calores Días Posparto - d3 - h3", "Calores Días Posparto - d3 - "},
        {"ServiciosDiasPosparto", 40, 48, "Servicios Días Posparto - d3 - h3", "Servicios Días Posparto - d3 - "},
        {"ConcepcionDiasPosparto", 49, 57, "Concepción Días Posparto - d3 - h3", "Concepción Días Posparto - d3 - "},
        {"HorasCelos", 22, 45, "Horas celos - d3 - h3", "Horas celos - d3 - "},
        {"TemperaturaPorTiempo", 1, 24, "Temperatura por tiempo - d3 - h3", "Temperatura por tiempo - d3 - "},
        {"HumedadPorTiempo", 1, 24, "Humedad por tiempo - d3 - h3", "Humedad por tiempo - d3 - "},
        {"ITHPorTiempo", 1, 24, "ITH por tiempo - d3 - h3", "ITH por tiempo - d3 - "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serie);
        for (bool conHasta : {true, false}) {
            MemoryDocument doc = paginaSeries(conHasta);
            Chart g;
            bg::VentanaGrafico v;
            ASSERT_TRUE(bg::GraficoVertical(doc, c.serie, "3", g, v));
            EXPECT_EQ(v.titulo, conHasta ? c.conHasta : c.sinHasta);
            EXPECT_EQ(g.titles(), QStringList{v.titulo});
            EXPECT_EQ(v.tipo, 5);
            const QStringList p = puntos(g);
            ASSERT_EQ(p.size(), c.hasta - c.desde + 1);
            EXPECT_EQ(p.first(), QStringLiteral("r%1=%1").arg(c.desde));
            EXPECT_EQ(p.last(), QStringLiteral("r%1=%1").arg(c.hasta));
            EXPECT_FALSE(g.legendVisible());
            EXPECT_EQ(g.series(0).style(), Style::Line);
        }
    }
}

TEST_F(GraficoVertical, GrowthCurvesAndClimateAreFinishedTheirWay) {
    MemoryDocument doc = paginaSeries(true);
    Chart hembra;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoVertical(doc, "PesoMesHembra", "2", hembra, v));
    ASSERT_EQ(hembra.seriesCount(), 2);
    EXPECT_TRUE(hembra.series(1).isTrendLine());
    EXPECT_EQ(hembra.series(1).name(), "Linea Tendencia");
    EXPECT_EQ(hembra.series(1).trendSource(), &hembra.series(0));
    EXPECT_EQ(hembra.series(0).color(), 255);  // red
    EXPECT_EQ(hembra.series(0).argumentScale(), chart::ScaleType::Numerical);
    EXPECT_FALSE(hembra.diagram().axisX().automaticRange());
    EXPECT_EQ(hembra.diagram().axisX().minimum(), 0);
    EXPECT_EQ(hembra.diagram().axisX().maximum(), 40);

    Chart clima;
    ASSERT_TRUE(bg::GraficoVertical(doc, "HumedadPorTiempo", "1", clima, v));
    EXPECT_EQ(clima.seriesCount(), 1);
    EXPECT_EQ(clima.diagram().axisY().title(), "Humedad");
    EXPECT_TRUE(clima.diagram().axisY().titleVisible());
    EXPECT_EQ(clima.diagram().axisX().title(), "Hora");
    EXPECT_FALSE(clima.diagram().axisY().zeroLevel());

    Chart leche;
    ASSERT_TRUE(bg::GraficoVertical(doc, "LecheMes", "1", leche, v));
    EXPECT_EQ(leche.seriesCount(), 1);
    EXPECT_TRUE(leche.diagram().axisX().title().isEmpty());
}

TEST_F(GraficoVertical, MissingRowsAndCellsGiveNoPointAndNoNumberGivesZero) {
    MemoryDocument doc;
    doc.add(fila("Desde", {"Periodo", "d1"}));
    doc.add(fila("Fila10", {"1er día", "7"}));
    doc.add(fila("Fila11", {"30 días", "-"}));
    doc.add(fila("Fila13", {"90 días", ""}));  // row 12 is missing
    Chart g;
    bg::VentanaGrafico v;
    ASSERT_TRUE(bg::GraficoVertical(doc, "LecheMes", "1", g, v));
    EXPECT_EQ(puntos(g), QStringList({"1er día=7", "30 días=0", "90 días=0"}));
    EXPECT_EQ(v.titulo, "Producción de Leche - d1");
    // A column past the page's: empty dates and no point.
    Chart lejos;
    ASSERT_TRUE(bg::GraficoVertical(doc, "LecheMes", "9", lejos, v));
    EXPECT_TRUE(puntos(lejos).isEmpty());
    EXPECT_EQ(v.titulo, "Producción de Leche - ");
    // A name of no block: the empty chart under the window's own caption.
    Chart ninguno;
    ASSERT_TRUE(bg::GraficoVertical(doc, "Otra", "1", ninguno, v));
    EXPECT_TRUE(v.titulo.isEmpty());
    EXPECT_TRUE(puntos(ninguno).isEmpty());
}

}  // namespace
}  // namespace corv::test

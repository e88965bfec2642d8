// The report page: the dispatcher's head and header, the family registry, the indicator
// catalogue and its printer, and the custom report printers, on real farm files.
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "informes_soporte.h"
#include "reports/engine/basInformes_catalogo.h"
#include "reports/engine/basInformes_impresion.h"
#include "reports/engine/basInformes_reporte.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

class PaginaTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        auto& p = g_parametrosInforme;
        p.g_dFechaFinalInforme = D("2023-12-31");
        p.g_iNumeroColumnasInforme = 12;
        p.g_iPeriodicidadInforme = 1;
        p.g_sIntervaloInforme = "m";
        db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', 'La Esperanza'), "
                  "('txtNomProp0', 'Ana Gómez')");
    }
    void TearDown() override {
        bi::OlvidarFamilia(1, 1);
        bi::OlvidarFamilia(3, 2);
        bi::OlvidarFamilia(2, 2);
        InformesTest::TearDown();
    }
    void parametro(const char* nombre, const QVariant& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString::fromLatin1(nombre)});
        if (valor.isValid())
            db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {QString::fromLatin1(nombre), valor});
    }
    QString pagina(qint16 tipo = 1, qint16 sujeto = 1) {
        bi::GenerarReporte(tipo, sujeto);
        return leer(bi::RutaReporte());
    }
    static QStringList lineas(const QString& pagina) { return pagina.split("\r\n"); }
};

TEST_F(PaginaTest, TheHeaderShowsLogoAndHeadingAsTheFarmAsks) {
    QTemporaryDir dir;
    const QString logo = dir.filePath("lo'go.png");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(logo));
    const QString falso = dir.filePath("falso.png");
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una imagen");
    f.close();
    const QString etiqueta = "<img src='file://" + dir.path().replace("'", "&#39;") + "/lo&#39;go.png'>";

    const struct {
        QVariant ver;
        QVariant imagen;
        bool conLogo, conTexto;
    } casos[] = {
        {"0", logo, false, false}, {"1", logo, false, true}, {"2", logo, true, false}, {"3", logo, true, true},
        {"7", logo, true, true},   {QVariant(), logo, true, true},
        {"2", QVariant(), false, false},                      // no logo row
        {"3", "http://otro.sitio/logo.png", false, true},      // only a local file
        {"3", dir.filePath("no-existe.png"), false, true},
        {"3", falso, false, true},                             // not an image
    };
    parametro("TextoTitulo", "Ganadería <Norte>");
    for (const auto& c : casos) {
        parametro("verEncabezados", c.ver);
        parametro("Imagen", c.imagen);
        const QStringList l = lineas(pagina(4, 1));
        const int celda = l.indexOf("<td width='40%' height='100%' align='right' ><div align='right'>");
        ASSERT_GE(celda, 0);
        EXPECT_EQ(l.at(celda + 1), c.conLogo ? etiqueta : QString()) << c.ver.toString().toStdString();
        EXPECT_EQ(l.at(celda + 6), QString("<div align='right'><h3>") +
                                       (c.conTexto ? "Ganadería &lt;Norte&gt;" : "") + "</h3></div></td>")
            << c.ver.toString().toStdString();
    }
}

TEST_F(PaginaTest, FarmOwnerAndTitleAreWrittenAsText) {
    auto& p = g_parametrosInforme;
    const struct {
        QVariant finca;
        bool filaFinca;
        QString titulo;
        QString lineaFinca, lineaTitulo;
    } casos[] = {
        {"<script>alert(1)</script>", true, "Vacas & <b>toros</b>", "<H1>Finca: &lt;script&gt;alert(1)&lt;/script&gt;</H1>",
         "<H1>Vacas &amp; &lt;b&gt;toros&lt;/b&gt;</H1>"},
        {QVariant(), true, "   ", "<H1>Finca: Sin Nombre</H1>", "<H1>Sin Titulo</H1>"},
        {QVariant(), false, "", "<H1>Finca: </H1>", "<H1>Sin Titulo</H1>"},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM DatosFinca WHERE Control = 'txtNomFinca'");
        if (c.filaFinca) db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', ?)", {c.finca});
        p.g_sTituloInforme = c.titulo;
        const QStringList l = lineas(pagina(4, 1));
        EXPECT_TRUE(l.contains(c.lineaFinca)) << c.lineaFinca.toStdString();
        EXPECT_TRUE(l.contains(c.lineaTitulo)) << c.lineaTitulo.toStdString();
        EXPECT_TRUE(l.contains("<P>Ana Gómez</P>"));
    }
}

TEST_F(PaginaTest, ThePeriodLineFollowsTheKind) {
    auto& p = g_parametrosInforme;
    p.g_dFechaInicialInforme = D("2023-05-15");
    const struct {
        qint16 tipo;
        const char* final;
        qint16 columnas, periodicidad;
        const char* unidad;
        const char* periodo;
    } casos[] = {
        {1, "2023-12-31", 12, 1, "m", "01-ene-2023 a 31-dic-2023"},
        {1, "2023-03-31", 1, 1, "m", "01-mar-2023 a 31-mar-2023"},
        {1, "2023-12-31", 4, 3, "m", "01-ene-2023 a 31-dic-2023"},
        {6, "2024-03-31", 2, 2, "ww", "04-mar-2024 a 31-mar-2024"},
        {8, "2024-02-29", 2, 1, "yyyy", "01-mar-2022 a 29-feb-2024"},
        {3, "2023-12-31", 10, 1, "m", "15-may-2023 a 31-dic-2023"},  // parity runs: their dates
        {7, "2023-12-31", 10, 1, "m", "15-may-2023 a 31-dic-2023"},
        {5, "2023-12-31", 10, 1, "m", "15-may-2023 a 31-dic-2023"},
        {10, "2023-12-31", 3, 1, "m", "31-dic-2023"},
    };
    for (const auto& c : casos) {
        p.g_dFechaFinalInforme = D(c.final);
        p.g_iNumeroColumnasInforme = c.columnas;
        p.g_iPeriodicidadInforme = c.periodicidad;
        p.g_sIntervaloInforme = c.unidad;
        EXPECT_EQ(bi::TextoPeriodo(c.tipo, p), c.periodo) << c.tipo << " " << c.final;
    }
    const QStringList l = lineas(pagina(7, 9));
    const int i = l.indexOf("<TH  width='50%' align='right'>Fecha de período :</TH>");
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.at(i + 1), "<TD width='50%' align='right'>15-may-2023 a 31-dic-2023</TD>");
}

TEST_F(PaginaTest, TheFamilyOfThePairWritesTheBody) {
    int llamadas = 0;
    bi::RegistrarFamilia(3, 2, {[&](EscritorReporte& w) {
                                    ++llamadas;
                                    w.linea("<H2>Reproducción por Parto</H2>");
                                },
                                {}});
    EXPECT_TRUE(bi::FamiliaRegistrada(7, 2));  // kinds 3 and 7 share their families
    EXPECT_FALSE(bi::FamiliaRegistrada(1, 1));
    for (qint16 tipo : {3, 7}) {
        const QString p = pagina(tipo, 2);
        const QStringList l = lineas(p);
        const int cuerpo = l.indexOf("<H2>Reproducción por Parto</H2>");
        ASSERT_GT(cuerpo, l.indexOf("</TABLE>"));
        EXPECT_EQ(l.mid(cuerpo + 1), (QStringList{"</BODY>", "</HTML>", ""}));
        EXPECT_TRUE(l.contains("<META http-equiv='Content-Type' content='text/html; charset=utf-8'>"));
        // Every line ends with CR LF, and the text is UTF-8.
        EXPECT_FALSE(p.contains(QRegularExpression("[^\r]\n")));
        QFile f(bi::RutaReporte());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("Reproducci\xc3\xb3n"));
    }
    EXPECT_EQ(llamadas, 2);
    // A pair without a family: head, header and end.
    const QStringList sola = lineas(pagina(4, 1));
    EXPECT_EQ(sola.mid(sola.size() - 4), (QStringList{"</TABLE>", "</BODY>", "</HTML>", ""}));
}

TEST_F(PaginaTest, AFamilyThatFailsLeavesThePageClosedForTheNextRun) {
    bi::RegistrarFamilia(1, 1, {[](EscritorReporte& w) {
                                    w.linea("<H2>mitad</H2>");
                                    throw Error(nerr::DiskError, "fallo de prueba");
                                },
                                {}});
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort);
        pagina();
    }
    EXPECT_EQ(g_parametrosInforme.g_iArchivoReporte, nullptr);
    bi::RegistrarFamilia(1, 1, {[](EscritorReporte& w) { w.linea("<H2>entera</H2>"); }, {}});
    const QString p = pagina();
    EXPECT_TRUE(p.contains("<H2>entera</H2>\r\n</BODY>\r\n</HTML>\r\n"));
    EXPECT_FALSE(p.contains("mitad"));
}

TEST_F(PaginaTest, AProductivityFamilyGetsItsSubjectsFirstRow) {
    db().exec("CREATE TABLE InformeProductividad (numero INTEGER, valor DOUBLE)");
    for (int n = 1; n <= 120; ++n) db().exec("INSERT INTO InformeProductividad (numero) VALUES (?)", {n * 10});
    qint16 preparado = 0;
    qint32 fila = 0;
    for (qint16 sujeto : {1, 2, 3})
        bi::RegistrarFamilia(2, sujeto, {[&](EscritorReporte&) { fila = g_parametrosInforme.g_iFilaInicialProductividad; },
                                         [&](qint16 s) { preparado = s; }});
    const std::pair<qint16, qint32> casos[] = {{1, 10}, {2, 700}, {3, 970}};
    for (const auto& [sujeto, esperada] : casos) {
        pagina(2, sujeto);
        EXPECT_EQ(preparado, sujeto);
        EXPECT_EQ(fila, esperada) << sujeto;
    }
    bi::OlvidarFamilia(2, 1);
    bi::OlvidarFamilia(2, 3);
}

// ---- The catalogue and its printer ----------------------------------------------------------

std::vector<int> rango(int desde, int hasta, std::set<int> sin = {}) {
    std::vector<int> r;
    for (int i = desde; i <= hasta; ++i)
        if (!sin.count(i)) r.push_back(i);
    return r;
}

TEST(Catalogo, EachReportPrintsItsCodesOnceInOrder) {
    using bi::Catalogo;
    const struct {
        Catalogo c;
        std::vector<int> codigos;
    } casos[] = {
        {Catalogo::Poblacion, rango(1, 88)},       {Catalogo::Reproduccion, rango(89, 168, {155})},
        {Catalogo::Leche, rango(151, 176)},        {Catalogo::Carne, rango(175, 254)},
        {Catalogo::OPU, rango(255, 305)},          {Catalogo::CalorServicio, rango(91, 152)},
        {Catalogo::MercadoLeche, rango(175, 198)}, {Catalogo::Clima, rango(1, 25)},
        {Catalogo::Dron, rango(1, 16)},
    };
    for (const auto& c : casos) EXPECT_EQ(bi::Codigos(c.c), c.codigos) << int(c.c);
    // The members of a family differ only where their pages do.
    const struct {
        Catalogo c;
        bi::Variante v;
        int codigo;
    } variantes[] = {{Catalogo::Poblacion, bi::Variante::Parto, 16},
                     {Catalogo::Reproduccion, bi::Variante::Genetica, 150},
                     {Catalogo::Leche, bi::Variante::Parto, 159},
                     {Catalogo::Leche, bi::Variante::Genetica, 159}};
    for (const auto& v : variantes)
        for (int codigo : bi::Codigos(v.c))
            EXPECT_EQ(bi::Etiqueta(v.c, codigo, v.v) == bi::Etiqueta(v.c, codigo), codigo != v.codigo) << codigo;
}

TEST(Catalogo, SeriesCodesFindTheirRows) {
    const std::pair<int, std::optional<int>> casos[] = {
        {1, 1},     {88, 88},   {127, 127}, {128, 146}, {136, 154}, {137, std::nullopt}, {138, 156},
        {150, 168}, {151, 151}, {157, 157}, {158, 160}, {163, 165}, {174, 176},          {175, 175},
        {254, 254}, {255, std::nullopt},    {256, std::nullopt},
    };
    for (const auto& [serie, fila] : casos) EXPECT_EQ(bi::FilaDeCodigoSerie(serie), fila) << serie;
}

class ImpresionTest : public PaginaTest {
protected:
    // Every cell of every row: code × 100 + column.
    void llenar() {
        for (int c = 1; c <= 12; ++c) {
            std::map<int, double> v;
            for (int codigo = 1; codigo <= 305; ++codigo) v[codigo] = codigo * 100 + c;
            bi::EscribirColumna(c, v);
        }
    }
    QStringList imprimir(int columnas, bi::Variante v = bi::Variante::Tiempo) {
        auto& p = g_parametrosInforme;
        p.g_iNumeroColumnasInforme = qint16(columnas);
        informe::LlenarVentanasColumnas(p);
        bi::RegistrarFamilia(1, 1, {[&](EscritorReporte& w) {
                                        bi::ImprimirCatalogo(w, "<H2>Población por tiempo</H2>", bi::Catalogo::Poblacion,
                                                             v, columnas, bi::EncabezadoPorTiempo(p));
                                    },
                                    {}});
        const QStringList l = lineas(pagina());
        const int desde = l.indexOf("<H2>Población por tiempo</H2>"), hasta = l.indexOf("<HR color='White'>");
        return l.mid(desde, hasta - desde + 1);
    }
    // The value cells of the line with this id.
    static QStringList celdas(const QStringList& l, const QString& id) {
        int i = 0;
        while (i < l.size() && !l[i].startsWith("<TR class='Normal' id='" + id + "'")) ++i;
        QStringList r;
        for (int k = i + 2; k < l.size() && l[k] != "</TR>"; ++k) r << l[k];
        return r;
    }
};

TEST_F(ImpresionTest, RowsAreTakenByTheirCodeNotByTheirPlace) {
    llenar();
    const QStringList doce = imprimir(12);
    EXPECT_EQ(doce.size(), 90 * 12 + 525);  // the population page's lines for N columns
    db().exec("DELETE FROM InformePorTiempo WHERE \"Número\" = 20");
    const QStringList l = imprimir(3);
    EXPECT_EQ(celdas(l, "Fila21"), (QStringList{"<TD>2101.</TD>", "<TD>2102.</TD>", "<TD>2103.</TD>"}));
    EXPECT_EQ(celdas(l, "Fila20"), (QStringList{"<TD></TD>", "<TD></TD>", "<TD></TD>"}));
    EXPECT_EQ(celdas(l, "Fila88"), (QStringList{"<TD>8801.</TD>", "<TD>8802.</TD>", "<TD>8803.</TD>"}));
    EXPECT_EQ(l.at(2), "<TR id='Desde'>");
    EXPECT_EQ(l.at(4), "<TH  width='16.25%'>oct-01-2023</TH>");
    EXPECT_EQ(l.at(6), "<TH  width='16.25%'>dic-01-2023</TH>");
}

TEST_F(ImpresionTest, ValuesFollowTheirRowsPattern) {
    bi::EscribirColumna(1, {{19, 0.456}, {20, 0.456}, {21, 0}, {22, std::nan("")}, {1, 1234.5}, {2, -3}});
    const QStringList l = imprimir(1);
    EXPECT_EQ(celdas(l, "Fila19"), QStringList{"<TD>.46</TD>"});
    EXPECT_EQ(celdas(l, "Fila20"), QStringList{"<TD>.5</TD>"});
    EXPECT_EQ(celdas(l, "Fila21"), QStringList{"<TD>.</TD>"});
    EXPECT_EQ(celdas(l, "Fila22"), QStringList{"<TD></TD>"});
    EXPECT_EQ(celdas(l, "Fila1"), QStringList{"<TD>1234.5</TD>"});
    EXPECT_EQ(celdas(l, "Fila2"), QStringList{"<TD>-3.</TD>"});
}

}  // namespace
}  // namespace corv::test

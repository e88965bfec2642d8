// Clicks and keys in real pages shown in the program's viewers, bound to the main window:
// report, economic, balance, series, custom-report and tree pages written to the marks the
// page writers use, and a listing written by the listing engine itself.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>

#include "app/frmPrincipal.h"
#include "comun/CParametrosVarios.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "informes_soporte.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "listings/frmGraficas.h"
#include "listings/frmListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "reports/filter/frmReportes.h"
#include "app/cinta.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/chart/chartview.h"
#include "platform/core/paths.h"
#include "platform/web/pageview.h"
#include "reports/viewer/basIndicadorArbol.h"
#include "reports/viewer/basSimuladores.h"
#include "reports/viewer/frmFactsIndicArbol.h"
#include "reports/ventanas/frmInforme.h"

namespace corv::test {
namespace {

bool esperar(const std::function<bool()>& listo, int ms = 30000) {
    QEventLoop loop;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, &loop, [&] {
        if (listo()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    sondeo.start(10);
    if (!listo()) loop.exec();
    return listo();
}

void pausa(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const char* const kCabeza = "<HTML><HEAD><META http-equiv='Content-Type' content='text/html; charset=utf-8'></HEAD><BODY>";
const char* const kPie = "</BODY></HTML>";

// A report by time of two chapters, as the report writers mark them.
QString capitulo(const QString& titulo, int base) {
    QString h = "<H2>" + titulo + "</H2><TABLE border='1'>"
                "<TR id='Desde'><TD>Desde</TD><TD>ene-01-2023</TD><TD>feb-01-2023</TD><TD>mar-01-2023</TD></TR>"
                "<TR id='Hasta'><TD>Hasta</TD><TD>ene-31-2023</TD><TD>feb-28-2023</TD><TD>mar-31-2023</TD></TR>";
    for (int n = 10; n <= 20; ++n)
        h += QStringLiteral("<TR class='Normal' id='Fila%1' onmouseover=\"style.cursor='hand'\"><TD><NOBR>&nbsp;&nbsp;%2 %1"
                            "</NOBR></TD><TD>%3</TD><TD>-</TD><TD>1,%4</TD></TR>")
                 .arg(n)
                 .arg(titulo)
                 .arg(base + n)
                 .arg(base + n, 3, 10, QLatin1Char('0'));
    h += "<TR><TD>Curva</TD><TD name='LecheMes' id='LecheMes1'><img src='res/Graficos.jpg'></TD>"
         "<TD name='LecheMes' id='LecheMes2'><img src='res/Graficos.jpg'></TD>"
         "<TD name='LecheMes' id='LecheMes3'><img id='imgLeche3' src='res/Graficos.jpg'></TD></TR></TABLE>";
    return h;
}

// The milk-sale window as the click reaches it: by name, with the invoice's number.
class FacturaDePrueba : public QWidget {
    Q_OBJECT
public:
    FacturaDePrueba() { setObjectName("frmMercadoLeche"); }
    Q_INVOKABLE void cargarDatosLeche(double id) { cargada = id; }
    double cargada = 0;
};

class VisorPaginasTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        CParametrosVarios::NullInstancia();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1200, 900);
        principal->show();
        frmDetallePotrero::alMostrar = [this](frmDetallePotrero& f) { potreros << f.PotreroActual(); };
    }
    void TearDown() override {
        frmDetallePotrero::alMostrar = nullptr;
        basSimuladores::RegistrarRecalcularArbol({});
        ventanas::olvidarTodas();
        principal.reset();
        CParametrosVarios::NullInstancia();
        InformesTest::TearDown();
    }

    // The page in the data folder, in a new viewer, bound to the main window once loaded.
    frmInforme* mostrar(const QString& cuerpo) {
        const QString ruta = paths::dataFile(QStringLiteral("prueba%1.htm").arg(++paginas));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QString::fromLatin1(kCabeza) + cuerpo + QString::fromLatin1(kPie)).toUtf8());
        f.close();
        frmInforme* visor = frmInforme::Mostrar(ruta);
        EXPECT_TRUE(visor->webInforme->waitForLoad());
        EXPECT_EQ(principal->m_docHTML, visor->webInforme);
        return visor;
    }

    // Runs a user's action in the bound page without waiting for it, as a user's click
    // comes: the handlers then run while no script of the test is waited for.
    void accion(const QString& js) { principal->m_docHTML->view()->page()->runJavaScript(js); }
    // Clicks the first element the selector finds in the bound page.
    void clic(const QString& selector) { accion(QStringLiteral("document.querySelector(\"%1\").click()").arg(selector)); }
    void tecla(const QString& selector, int codigo) {
        accion(QStringLiteral("document.querySelector(\"%1\").dispatchEvent(new KeyboardEvent('keyup', "
                              "{keyCode: %2, bubbles: true}))")
                   .arg(selector)
                   .arg(codigo));
    }

    QList<frmGraficas*> graficas() {
        QList<frmGraficas*> r;
        for (QMdiSubWindow* s : principal->mdi()->subWindowList(QMdiArea::CreationOrder))
            if (auto* g = qobject_cast<frmGraficas*>(s->widget())) r << g;
        return r;
    }
    // Clicks and waits for the chart window the click opens.
    frmGraficas* grafica(const QString& selector) {
        const int antes = int(graficas().size());
        clic(selector);
        esperar([&] { return graficas().size() > antes; });
        return graficas().size() > antes ? graficas().last() : nullptr;
    }
    static QStringList puntos(frmGraficas* g) {
        QStringList r;
        for (const auto& p : g->MyChart->content().series(0).points())
            r << p.argument.toString() + "=" + (p.value ? QString::number(*p.value, 'g', 12) : QString("-"));
        return r;
    }

    std::unique_ptr<frmPrincipal> principal;
    QList<qint32> potreros;
    int paginas = 0;
};

// Each test clicks once for each window it opens: in the offscreen page engine the page
// behind a newly shown window may answer the next reads late.
TEST_F(VisorPaginasTest, ARowOfTheSecondChapterChartsThatChapter) {
    mostrar(capitulo("Vacas", 0) + capitulo("Novillas", 100));
    // A cell of the second chapter's row 12: that chapter's labels and values.
    accion("document.querySelectorAll(\"[id='Fila12']\")[1].cells[1].click()");
    esperar([&] { return graficas().size() == 1; });
    ASSERT_EQ(graficas().size(), 1);
    frmGraficas* g = graficas().last();
    EXPECT_EQ(g->windowTitle(), QString(QChar(0xA0)) + QChar(0xA0) + "Novillas 12");
    EXPECT_EQ(puntos(g), QStringList({"ene-01-2023-ene-31-2023=112", "feb-01-2023-feb-28-2023=0",
                                      "mar-01-2023-mar-31-2023=1112"}));
    EXPECT_EQ(g->MyChart->content().diagram().axisX().title(), "Periodo");
    EXPECT_EQ(g->m_Tipo, 0);
}

TEST_F(VisorPaginasTest, TheWrappedCaptionOfTheFirstChapterChartsTheFirstChapter) {
    mostrar(capitulo("Vacas", 0) + capitulo("Novillas", 100));
    frmGraficas* primero = grafica("[id='Fila12'] nobr");
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(puntos(primero).first(), "ene-01-2023-ene-31-2023=12");
}

TEST_F(VisorPaginasTest, ASeriesCellChartsItsColumnOfItsChapter) {
    mostrar(capitulo("Vacas", 0) + capitulo("Novillas", 100));
    // The lactation chart of column 3 of the second chapter.
    accion("document.querySelectorAll(\"[id='LecheMes3'] img\")[1].click()");
    esperar([&] { return !graficas().isEmpty(); });
    ASSERT_FALSE(graficas().isEmpty());
    frmGraficas* leche = graficas().last();
    EXPECT_EQ(leche->windowTitle(), "Producción de Leche - mar-01-2023 - mar-31-2023");
    EXPECT_EQ(leche->m_Tipo, 5);
    const QStringList p = puntos(leche);
    ASSERT_EQ(p.size(), 11);
    EXPECT_EQ(p.first(), QString(QChar(0xA0)) + QChar(0xA0) + "Novillas 10=1110");
}

class VisorListadoTest : public VisorPaginasTest {
protected:
    // A listing of the listing engine in the main window's viewer, bound.
    void listar() {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, EsPajilla) VALUES "
                  "(1000, 'Lola', -1, '2020-01-01', -1, 0), (2000, 'Nube', -1, '2021-01-01', -1, 0), "
                  "(3000, 'Trueno', 0, '2019-01-01', -1, 0)");
        paths::prepareDataDir();
        basListados::PasosListados(79);
        auto* visor = qobject_cast<frmListado*>(fListadoActual.data());
        ASSERT_NE(visor, nullptr);  // each run in its own viewer
        ASSERT_TRUE(visor->webListado->waitForLoad());
        ASSERT_TRUE(esperar([&] { return principal->m_docHTML == visor->webListado; }));
    }
};

TEST_F(VisorListadoTest, TheNameOfAnAnimalOpensHerCard) {
    ASSERT_NO_FATAL_FAILURE(listar());
    clic("[id='Animal000000002000'] nobr");
    ASSERT_TRUE(esperar([] { return ventanas::buscar("frmAnimal") != nullptr; }));
    EXPECT_EQ(g_lIDAnimalActual, 2000);
    ventanas::cerrar("frmAnimal");
}

TEST_F(VisorListadoTest, ATotalHeadingChartsOneBarPerValue) {
    ASSERT_NO_FATAL_FAILURE(listar());
    // The total heading of "Sexo": one bar per sex.
    frmGraficas* g = grafica("#totalColumna5");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), "Sexo");
    EXPECT_EQ(g->m_Tipo, 4);
    QList<double> cuentas;
    for (const auto& p : g->MyChart->content().series(0).points()) cuentas << p.value.value_or(-1);
    std::sort(cuentas.begin(), cuentas.end());
    EXPECT_EQ(cuentas, QList<double>({1, 2}));  // one male, two females
}

TEST_F(VisorListadoTest, TheInventoryOfCowsPastTheirFirstCalvingAndItsViewerAfterASecondListing) {
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente, EsPajilla) VALUES "
              "(1000, 'Lola', -1, '2016-01-01', -1, 0), (2000, 'Nube', -1, '2018-01-01', -1, 0), "
              "(3000, 'Trueno', 0, '2016-01-01', -1, 0)");
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1000, 1, '2019-01-01'), (1000, 2, '2020-06-01'), "
              "(2000, 1, '2021-01-01')");
    paths::prepareDataDir();
    {
        // "Inventario General" with "Ver Filtro": the females past their first calving.
        Guion g({en<frmPeriodoProyeccion>([](frmPeriodoProyeccion& d) {
                     d.chkFiltro->setChecked(true);
                     d.cmdAceptar_Click();
                 }),
                 en<frmReportes>([](frmReportes& w) {
                     w.SeleccionarCualitativo("Sexo");
                     for (int i = 0; i < w.lstIncluir->count(); ++i)
                         if (w.lstIncluir->item(i)->text() == "Hembras") w.lstIncluir->item(i)->setCheckState(Qt::Checked);
                     w.cuantitativos.value("NumeroParto")[0]->setText("1");
                     w.cmdTerminar_Click();
                 })});
        const auto accion = cinta::accionDe(808);
        ASSERT_TRUE(accion);
        accion(*principal);
    }
    auto* primero = qobject_cast<frmListado*>(fListadoActual.data());
    ASSERT_NE(primero, nullptr);
    ASSERT_TRUE(primero->webListado->waitForLoad());
    ASSERT_TRUE(esperar([&] { return principal->m_docHTML == primero->webListado; }));
    const QString pagina = primero->webListado->html();
    EXPECT_TRUE(pagina.contains("Animal000000001000"));
    EXPECT_FALSE(pagina.contains("Animal000000002000"));
    EXPECT_FALSE(pagina.contains("Animal000000003000"));

    // Her name opens her card; a total heading charts one bar per value of its column.
    clic("[id='Animal000000001000'] nobr");
    ASSERT_TRUE(esperar([] { return ventanas::buscar("frmAnimal") != nullptr; }));
    EXPECT_EQ(g_lIDAnimalActual, 1000);
    ventanas::cerrar("frmAnimal");
    frmGraficas* g = grafica("[id^='totalColumna']");
    ASSERT_NE(g, nullptr);
    double total = 0;
    for (const auto& p : g->MyChart->content().series(0).points()) total += p.value.value_or(0);
    EXPECT_EQ(total, 1);

    // A second listing takes the bond; activating the first viewer gives it back.
    basListados::PasosListados(79);
    auto* segundo = qobject_cast<frmListado*>(fListadoActual.data());
    ASSERT_NE(segundo, nullptr);
    ASSERT_NE(segundo, primero);
    ASSERT_TRUE(segundo->webListado->waitForLoad());
    ASSERT_TRUE(esperar([&] { return principal->m_docHTML == segundo->webListado; }));
    QMdiSubWindow* marco = nullptr;
    for (QMdiSubWindow* s : principal->mdi()->subWindowList())
        if (s->widget() == primero) marco = s;
    ASSERT_NE(marco, nullptr);
    principal->mdi()->setActiveSubWindow(marco);
    ASSERT_TRUE(esperar([&] { return principal->m_docHTML == primero->webListado; }));
    g_lIDAnimalActual = 0;
    clic("[id='Animal000000001000'] nobr");
    ASSERT_TRUE(esperar([] { return ventanas::buscar("frmAnimal") != nullptr; }));
    EXPECT_EQ(g_lIDAnimalActual, 1000);
    ventanas::cerrar("frmAnimal");
}

TEST_F(VisorPaginasTest, EconomicRowsAndTheMineralBalanceAreCharted) {
    QString h = "<TABLE><TR id='Economia General-Encabezado'><TD>Concepto</TD><TD>Rubro</TD>";
    for (int m = 1; m <= 12; ++m) h += QStringLiteral("<TD>M%1</TD>").arg(m);
    h += "<TD>Total</TD></TR><TR id='Economia General-TOTAL EGRESOS'><TD colspan=2>TOTAL EGRESOS</TD>";
    for (int m = 1; m <= 12; ++m) h += m == 1 ? QStringLiteral("<TD>1,234,567</TD>") : QStringLiteral("<TD>-</TD>");
    h += "<TD>1,234,567</TD></TR></TABLE>";
    h += "<TABLE><TR id='trBalancePorcentajeHd'><TD></TD>";
    for (int k = 1; k <= 10; ++k) h += QStringLiteral("<TD>Min%1</TD>").arg(k);
    h += "</TR><TR id='trBalancePorcentaje'><TD></TD>";
    for (int k = 1; k <= 10; ++k) h += QStringLiteral("<TD><input value='%1'></TD>").arg(k * 5);
    h += "</TR></TABLE><LABEL id='lblBalancePorcentaje'>Balance</LABEL>";
    mostrar(h);

    frmGraficas* e = grafica("[id='Economia General-TOTAL EGRESOS'] td");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "TOTAL EGRESOS");
    const QStringList p = puntos(e);
    ASSERT_EQ(p.size(), 12);
    EXPECT_EQ(p.first(), "M1=1234.567");
    EXPECT_EQ(p.last(), "M12=0");

    // The balance reads what the boxes hold now.
    principal->m_docHTML->evaluate("document.querySelectorAll('#trBalancePorcentaje input')[1].value = '7.5'; 1");
    frmGraficas* b = grafica("#lblBalancePorcentaje");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), "Balance porcentaje");
    const QStringList m = puntos(b);
    ASSERT_EQ(m.size(), 10);
    EXPECT_EQ(m.at(0), "Min1=5");
    EXPECT_EQ(m.at(1), "Min2=7.5");
}

const char* const kFichas =
    "<TABLE><TR id='Potrero000000000007'><TD>Norte</TD></TR>"
    "<TR id='Potrero000000009999'><TD>Ninguno</TD></TR>"
    "<TR id='IDSocio125'><TD>Socio</TD></TR><TR id='MercadoLeche000000000042'><TD>Factura</TD></TR>"
    "<TR class='Normal' id='Fila3' idfiltro='4'><TD>Servicios</TD><TD idmes='1'><SUBRPT>7</SUBRPT></TD></TR>"
    "<TR id='Desde'><TD>x</TD><TD>ene-01-2023</TD></TR></TABLE>";

TEST_F(VisorPaginasTest, APaddockRowOpensOnlyAPaddockOfTheFarm) {
    db().exec("DELETE FROM Potreros WHERE IDPotrero = 7");
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (7, 'Norte')");
    mostrar(kFichas);
    clic("[id='Potrero000000009999'] td");  // no such paddock: nothing
    pausa(300);
    EXPECT_TRUE(potreros.isEmpty());
    clic("[id='Potrero000000000007'] td");
    ASSERT_TRUE(esperar([&] { return !potreros.isEmpty(); }));
    EXPECT_EQ(potreros, QList<qint32>{7});
}

TEST_F(VisorPaginasTest, MembersAndMilkSalesAreNotAvailableYet) {
    mostrar(kFichas);
    for (const char* fila : {"[id='IDSocio125'] td", "[id='MercadoLeche000000000042'] td"}) {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
        clic(fila);
        EXPECT_TRUE(esperar([&] { return sp->pending() == 0; })) << fila;
    }
}

TEST_F(VisorPaginasTest, AMemberRowOpensTheMemberWindowOnItsNumber) {
    ventanas::registrar("frmSocio", [] {
        auto* w = new QWidget;
        w->setObjectName("frmSocio");
        return w;
    });
    mostrar(kFichas);
    clic("[id='IDSocio125'] td");
    ASSERT_TRUE(esperar([] { return ventanas::buscar("frmSocio") != nullptr; }));
    EXPECT_EQ(ventanas::buscar("frmSocio")->property("codSocio").toString(), "125");
}

TEST_F(VisorPaginasTest, AMilkSaleRowLoadsItsInvoice) {
    ventanas::registrar("frmMercadoLeche", [] { return new FacturaDePrueba; });
    mostrar(kFichas);
    clic("[id='MercadoLeche000000000042'] td");
    ASSERT_TRUE(esperar([] {
        auto* f = qobject_cast<FacturaDePrueba*>(ventanas::buscar("frmMercadoLeche"));
        return f && f->cargada != 0;
    }));
    EXPECT_EQ(qobject_cast<FacturaDePrueba*>(ventanas::buscar("frmMercadoLeche"))->cargada, 42.0);
}

TEST_F(VisorPaginasTest, ATreePageRecomputesAndItsLabelsOpenTheIndicatorWindow) {
    QStringList recalculos;
    basSimuladores::RegistrarRecalcularArbol([&](web::PageDocument& p, const QString& id, const QString& factor) {
        recalculos << p.value("TipoArbol") + "|" + id + "|" + factor;
    });
    mostrar("<INPUT name=TipoArbol id=tiparbol type=hidden value=Ceba>"
            "<DIV id='marco'><SPAN class=LabelStyle name='Edad Concepción Novillas' id=lblEdadConcepcionNovillas>Edad</SPAN>"
            "<SPAN class=LabelStyle name='Peso Destete' id=lblPesoDestete>Peso</SPAN>"
            "<SPAN class=LabelStyle name='TipoArbol' id=lblTipo>x</SPAN><SPAN class=LabelStyle id=lblSinNombre>y</SPAN>"
            "<INPUT id=txtPeso type=text value='350'><INPUT id=chkUno type=checkbox></DIV>");

    tecla("#txtPeso", 13);
    ASSERT_TRUE(esperar([&] { return recalculos.size() == 1; }));
    EXPECT_EQ(recalculos.first(), "Ceba||");
    EXPECT_EQ(principal->panel("TotalAnimales")->text(), "350");
    tecla("#txtPeso", 65);  // another key: nothing
    clic("#chkUno");        // a check box: nothing
    clic("#marco");         // anywhere else of the tree: recomputed
    ASSERT_TRUE(esperar([&] { return recalculos.size() == 2; }));
    pausa(200);
    EXPECT_EQ(recalculos.size(), 2);

    clic("#lblPesoDestete");
    ASSERT_TRUE(esperar([&] { return principal->Indicador() != nullptr; }));
    frmFactsIndicArbol* ind = principal->Indicador();
    EXPECT_EQ(ind->m_strFactor, "lblPesoDestete");
    EXPECT_EQ(ind->Label3->text(), "Peso Destete respecto a ");
    EXPECT_EQ(ind->Label3->textFormat(), Qt::PlainText);
    EXPECT_EQ(ventana::Height(ind), basIndicadorArbol::kAltoArbol);
    EXPECT_EQ(ind->txtIntervalo->text(), "20");
    EXPECT_EQ(ind->txtPorcentaje->text(), "20");
    EXPECT_TRUE(ind->cmdGraficar->isEnabled());
    ASSERT_EQ(ind->cboVariable->count(), 2);  // named labels only, never "TipoArbol"
    EXPECT_EQ(ind->cboVariable->itemText(0), "Edad Concepción Novillas");
    EXPECT_EQ(ind->cboVariable->itemText(1), "Peso Destete");
    const int posicion = ind->cboVariable->itemData(1).toInt();
    EXPECT_EQ(principal->m_docHTML->evaluate(QStringLiteral("document.getElementsByTagName('*')[%1].id").arg(posicion))
                  .toString(),
              "lblPesoDestete");

    // The next click closes it, whatever it then does.
    QPointer<frmFactsIndicArbol> abierta = ind;
    clic("#marco");
    ASSERT_TRUE(esperar([&] { return abierta.isNull(); }));
    EXPECT_EQ(principal->Indicador(), nullptr);
}

TEST_F(VisorPaginasTest, OutsideATreeTheIndicatorWindowIsShortAndNothingIsRecomputed) {
    int recalculos = 0;
    basSimuladores::RegistrarRecalcularArbol([&](web::PageDocument&, const QString&, const QString&) { ++recalculos; });
    mostrar("<DIV id='marco'><SPAN class=LabelStyle id=lblTasa>Tasa</SPAN><INPUT id=txtX type=text></DIV>");
    clic("#lblTasa");
    ASSERT_TRUE(esperar([&] { return principal->Indicador() != nullptr; }));
    EXPECT_EQ(ventana::Height(principal->Indicador()), basIndicadorArbol::kAltoSinArbol);
    EXPECT_EQ(principal->Indicador()->cboVariable->count(), 0);
    EXPECT_FALSE(principal->Indicador()->cmdGraficar->isEnabled());
    tecla("#txtX", 13);  // Enter in any input of the bound page asks for the recalculation
    clic("#marco");
    esperar([&] { return recalculos > 0 && principal->Indicador() == nullptr; });
    EXPECT_EQ(recalculos, 1);
}

TEST_F(VisorPaginasTest, SaveAsWritesTheActivePageAsUtf8HtmlAndAWindowWithoutPageGoesToThePrinter) {
    frmInforme* visor = mostrar("<H2>Población de Ñandúes</H2>");
    auto* marco = qobject_cast<QMdiSubWindow*>(visor->parentWidget());
    ASSERT_NE(marco, nullptr);
    principal->mdi()->setActiveSubWindow(marco);
    QTemporaryDir dir;
    const QString ruta = dir.filePath("copia.htm");
    {
        ScopedPrompter sp;
        sp->expectSaveFile("");  // cancelled: nothing written
        principal->mnuArGuardarComo_Click();
        EXPECT_EQ(sp->pending(), 0u);
        EXPECT_FALSE(QFile::exists(ruta));
        sp->expectSaveFile(ruta);
        principal->mnuArGuardarComo_Click();
        EXPECT_EQ(sp->pending(), 0u);
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("Poblaci\xC3\xB3" "n de \xC3\x91" "and\xC3\xBA" "es"));  // UTF-8 bytes
    EXPECT_TRUE(QString::fromUtf8(bytes).contains("<h2>Población de Ñandúes</h2>", Qt::CaseInsensitive));

    // A child window with no page: its picture, after the printer dialog (here cancelled).
    auto* sinPagina = new QWidget;
    sinPagina->setObjectName("frmSinPagina");
    QMdiSubWindow* otro = principal->mdi()->addSubWindow(sinPagina);
    otro->show();
    principal->mdi()->setActiveSubWindow(otro);
    ScopedPrompter sp;
    sp->expectPrinter(false);
    principal->mnuArGuardarComo_Click();
    EXPECT_EQ(sp->pending(), 0u);
    otro->close();
}

TEST(PosicionIndicador, NearTheActiveWindowsCornerWithinTheScreensBand) {
    namespace bi = basIndicadorArbol;
    const qint32 pantalla = 12000;  // twips
    const struct {
        const char* caso;
        bi::Medidas activa;
        qint32 ancho, alto;
        QPoint lugar;
    } casos[] = {
        {"a large window: near its bottom right corner", {1000, 5000, 12000, 6000}, 4000, 4680, {8600, 6880}},
        {"a tree's taller window", {1000, 5000, 12000, 8000}, 4000, 7300, {8600, 7133}},
        {"a narrow window: its left edge plus 20", {1000, 4000, 3000, 6000}, 4000, 4680, {1020, 5880}},
        {"a short window: its top plus 250", {500, 5000, 9000, 2000}, 4000, 4680, {5100, 5250}},
        {"near the top: a third of the screen", {500, 0, 9000, 3000}, 4000, 4680, {5100, 4000}},
        {"near the bottom: 0.6 of the screen", {500, 9000, 9000, 3000}, 4000, 4680, {5100, 7200}},
        {"beyond 16 bits", {40000, 30000, 40000, 20000}, 4000, 4680, {75600, 7200}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(bi::PosicionIndicador(c.activa, c.ancho, c.alto, pantalla), c.lugar) << c.caso;
}

TEST(FactoresArbol, NamedLabelsInPageOrderWithTheirPositions) {
    namespace bi = basIndicadorArbol;
    const QList<web::PageElement> todos = {
        {"HTML", {}, {}, {}, 0},          {"SPAN", "lblA", "Alfa", {}, 1},   {"INPUT", "tiparbol", "TipoArbol", {}, 2},
        {"SPAN", "lblT", "TipoArbol", {}, 3}, {"SPAN", "lblB", "", {}, 4},   {"DIV", "d", "Beta", {}, 5},
        {"SPAN", "lblC", "Alfa", {}, 6},
    };
    const auto f = bi::FactoresArbol(todos);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].nombre, "Alfa");
    EXPECT_EQ(f[0].posicion, 1);
    EXPECT_EQ(f[1].nombre, "Alfa");
    EXPECT_EQ(f[1].posicion, 6);
}

}  // namespace
}  // namespace corv::test

#include "test_visor_paginas.moc"

// The report commands of the ribbon end to end, offscreen: dialogs, dispatcher, page and
// viewers bound to the main window, with test families standing for the report families.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/CParametrosVarios.h"
#include "comun/RegistroVentanas.h"
#include "comun/basPasswords.h"
#include "informes_soporte.h"
#include "listings/basListados_ejecucion.h"
#include "platform/web/pageview.h"
#include "reports/engine/basInformes_arboles.h"
#include "reports/engine/basInformes_contadores.h"
#include "reports/engine/basInformes_criterios.h"
#include "reports/engine/basInformes_impresion.h"
#include "reports/engine/basInformes_poblacion.h"
#include "reports/engine/basInformes_reporte.h"
#include "reports/ventanas/frmFiltroInformes.h"
#include "reports/ventanas/frmGenetica.h"
#include "reports/ventanas/frmInforme.h"
#include "reports/ventanas/frmIntervaloAnalisisArboles.h"
#include "reports/ventanas/frmPartos.h"
#include "reports/ventanas/frmPeriodoInforme.h"
#include "sync/frmOpcionesWeb.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

// A population family by time that stands for the real one: per column, the analysed
// population (Incluidos), the animals with a parity window (TempParto) and the animals
// with a membership window (IncluidosDinamicos), in rows 1 to 3; every other row 0.
void familiaPorTiempo(EscritorReporte& w) {
    auto& p = g_parametrosInforme;
    bi::NumeroDiasVacaEnOrdeno();
    bi::GenerarSeleccionadosInformes();
    p.g_bFiltroPartoInforme = bi::CalcularIntervaloPorParto();
    informe::LlenarVentanasColumnas(p);
    const int n = p.g_iNumeroColumnasInforme;
    auto& db = BaseFinca();
    for (int i = 0; i < n; ++i) {
        const auto v = informe::VentanaColumna(p, i);
        p.g_bFiltroDinamicoInforme = bi::GenerarSeleccionadosDinamicos(v.desde, v.hasta);
        std::map<int, double> valores;
        for (int codigo = 4; codigo <= 88; ++codigo) valores[codigo] = 0;
        valores[1] = db.scalar("SELECT count(*) FROM Incluidos").toDouble();
        valores[2] = db.scalar("SELECT count(*) FROM TempParto").toDouble();
        valores[3] = db.scalar("SELECT count(DISTINCT IDAnimal) FROM IncluidosDinamicos").toDouble();
        bi::EscribirColumna(n - i, valores);
    }
    bi::ImprimirCatalogo(w, "<H2>Población por tiempo</H2>", bi::Catalogo::Poblacion, bi::Variante::Tiempo, n,
                         bi::EncabezadoPorTiempo(p));
}

// A population family by parity: per column, its parity alone, and the animals in it.
void familiaPorParto(EscritorReporte& w) {
    auto& p = g_parametrosInforme;
    bi::ApartadoCriteriosParto apartado;
    const int n = p.g_iNumeroColumnasInforme;
    bi::EncabezadoColumnas e;
    e.primeraDesde = e.primeraHasta = "N° de Parto";
    for (int c = 1; c <= n; ++c) {
        const int parto = p.g_iPartoInicialInforme + c - 1;
        bi::AgregarCriterioParto("Poblacion", "NumeroParto", QString("=%1").arg(parto), 2);
        bi::GenerarSeleccionadosInformes();
        p.g_bFiltroPartoInforme = bi::CalcularIntervaloPorParto();
        bi::EscribirColumna(c, {{1, BaseFinca().scalar("SELECT count(*) FROM TempParto").toDouble()}});
        bi::EliminarCriterio("Poblacion", "NumeroParto", "", 2);
        e.desde << QString::number(parto);
        e.hasta << QString::number(parto);
    }
    bi::ImprimirCatalogo(w, "<H2>Población de Animales por Parto</H2>", bi::Catalogo::Poblacion, bi::Variante::Parto, n, e);
}

class LanzadoresTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        CParametrosVarios::NullInstancia();
        principal = std::make_unique<frmPrincipal>();
        principal->show();
        db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', 'La Esperanza'), "
                  "('txtNomProp0', 'Ana Gómez')");
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Lote 1'), (2, 'Lote 2')");
        // Three cows, a heifer and a bull; two cows in "Lote 1" for part of the year.
        animal(1, "Aurora", true, "2016-01-01", D("2016-01-01"));
        parto(1, 1, "2019-02-01");
        parto(1, 2, "2023-06-01");
        animal(2, "Brisa", true, "2016-01-01", D("2016-01-01"));
        parto(2, 1, "2020-03-01");
        animal(3, "Canela", true, "2016-01-01", D("2016-01-01"));
        parto(3, 1, "2021-04-01");
        animal(4, "Dalia", true, "2023-01-01", D("2023-01-01"));
        animal(5, "Trueno", false, "2016-01-01", D("2016-01-01"));
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                  "(1, 1, '2023-03-10', NULL), (1, 2, '2022-01-01', '2023-02-15'), (1, 5, '2020-01-01', NULL)");
    }
    void TearDown() override {
        for (qint16 t : {1, 3, 5}) bi::OlvidarFamilia(t, 1);
        bi::OlvidarArbol("DinamicaPoblacional");
        ventanas::olvidarTodas();
        principal.reset();
        CParametrosVarios::NullInstancia();
        InformesTest::TearDown();
    }
    QList<frmInforme*> visores() {
        QList<frmInforme*> r;
        for (QMdiSubWindow* s : principal->mdi()->subWindowList(QMdiArea::CreationOrder))
            if (auto* v = qobject_cast<frmInforme*>(s->widget()); v && v != principal->visorInicio()) r << v;
        return r;
    }
    void ejecutar(int id) {
        const auto accion = cinta::accionDe(id);
        ASSERT_TRUE(accion) << id;
        accion(*principal);
    }
    static QStringList celdas(const QString& pagina, const QString& id) {
        const QStringList l = pagina.split("\r\n");
        int i = 0;
        while (i < l.size() && !l[i].startsWith("<TR class='Normal' id='" + id + "'")) ++i;
        QStringList r;
        for (int k = i + 2; k < l.size() && l[k] != "</TR>"; ++k) r << l[k];
        return r;
    }
    static void marcar(frmFiltroInformes& f, const QString& criterio, const QString& valor) {
        f.SeleccionarCualitativo(criterio);
        for (int i = 0; i < f.lstIncluir->count(); ++i)
            if (f.lstIncluir->item(i)->text() == valor) f.lstIncluir->item(i)->setCheckState(Qt::Checked);
    }
    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(LanzadoresTest, APopulationReportByTimeFromTheRibbonToItsBoundPage) {
    bi::RegistrarFamilia(1, 1, {familiaPorTiempo, {}});
    {
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
                         d.dtpFechaFinal->setDate(D("2023-12-31"));
                         d.txtNumeroPeriodos->setText("13");
                         {
                             ScopedPrompter sp;
                             sp->expectMsgBox(ui::vbOK, "Máximo 12 Columnas.");
                             d.cmdAceptar_Click();
                         }
                         d.txtNumeroPeriodos->setText("12");
                         d.chkFiltro->setChecked(true);
                         d.cmdAceptar_Click();
                     }),
                     en<frmFiltroInformes>([&](frmFiltroInformes& f) {
                         marcar(f, "Grupo", "Lote 1");
                         marcar(f, "Sexo", "Hembras");
                         f.SeleccionarSubsistema("Reproduccion");
                         f.txtNumeroParto[0]->setText("1");
                         f.txtNumeroParto_Change(0);
                         f.cmdTerminar_Click();
                     })});
        ejecutar(821);
    }
    EXPECT_EQ(g_iTipoReporte, 1);
    EXPECT_TRUE(g_parametrosInforme.g_bVerFiltroInforme);
    ASSERT_EQ(visores().size(), 1);
    frmInforme* primero = visores().first();
    // The run holds until its page is loaded and bound.
    EXPECT_TRUE(basListados::EjecucionEnCurso());
    ASSERT_TRUE(primero->webInforme->waitForLoad());
    EXPECT_FALSE(basListados::EjecucionEnCurso());
    EXPECT_EQ(principal->m_docHTML, primero->webInforme);
    EXPECT_EQ(primero->webInforme->url(), QUrl::fromLocalFile(bi::RutaReporte()));

    const QString pagina = leer(bi::RutaReporte());
    EXPECT_TRUE(pagina.contains("<H1>Finca: La Esperanza</H1>\r\n<P>Ana Gómez</P>\r\n<H1>Sin Titulo</H1>"));
    EXPECT_TRUE(pagina.contains("<TD width='50%' align='right'>01-ene-2023 a 31-dic-2023</TD>"));
    // Females that calved (a parity criterion keeps the reproductive females; the group is
    // read by the windows): Aurora, Brisa and Canela.
    EXPECT_EQ(celdas(pagina, "Fila1"), QStringList(12, "<TD>3.</TD>"));
    // "Mayor que 1": only Aurora has a window (from her second calving, 1 June).
    EXPECT_EQ(celdas(pagina, "Fila2"), QStringList(12, "<TD>1.</TD>"));
    // In "Lote 1" and past her first calving: Aurora from June on (Brisa left the group in
    // February, but never calved a second time).
    EXPECT_EQ(celdas(pagina, "Fila3"), QStringList(5, "<TD>.</TD>") + QStringList(7, "<TD>1.</TD>"));
    EXPECT_EQ(primero->webInforme->innerText("Desde").isEmpty(), false);

    // A second run opens a second viewer; activating the first binds it again.
    {
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
            d.dtpFechaFinal->setDate(D("2023-12-31"));
            d.txtNumeroPeriodos->setText("3");
            d.cmdAceptar_Click();
        })});
        ejecutar(821);
    }
    ASSERT_EQ(visores().size(), 2);
    frmInforme* segundo = visores().last();
    ASSERT_TRUE(segundo->webInforme->waitForLoad());
    EXPECT_EQ(principal->m_docHTML, segundo->webInforme);
    EXPECT_TRUE(leer(bi::RutaReporte()).contains("01-oct-2023 a 31-dic-2023"));
    principal->mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(primero->parentWidget()));
    EXPECT_EQ(principal->m_docHTML, primero->webInforme);
    // The first viewer keeps its own page: twelve columns.
    EXPECT_TRUE(primero->webInforme->html().contains("dic-01-2023"));
    EXPECT_TRUE(primero->webInforme->html().contains("ene-01-2023"));
}

TEST_F(LanzadoresTest, ByParityEachColumnIsItsOwnParity) {
    bi::RegistrarFamilia(7, 1, {familiaPorParto, {}});
    {
        Guion guion({en<frmPartos>([](frmPartos& d) {
                         EXPECT_EQ(d.windowTitle(), "Datos Partos");
                         d.txtNumeroParto[0]->setText("0");
                         d.txtNumeroParto[1]->setText("3");
                         d.chkFiltro->setChecked(true);
                         d.cmdAceptar_Click();
                     }),
                     en<frmFiltroInformes>([](frmFiltroInformes& f) {
                         f.SeleccionarSubsistema("Reproduccion");
                         f.txtNumeroParto[1]->setText("3");
                         f.cmdTerminar_Click();
                     })});
        ejecutar(823);
    }
    EXPECT_EQ(g_iTipoReporte, 5);
    ASSERT_EQ(visores().size(), 1);
    ASSERT_TRUE(visores().first()->webInforme->waitForLoad());
    const QString pagina = leer(bi::RutaReporte());
    // Parity 1: the three cows; parity 2: Aurora alone.
    EXPECT_EQ(celdas(pagina, "Fila1"), (QStringList{"<TD>3.</TD>", "<TD>1.</TD>"}));
    EXPECT_TRUE(pagina.contains("INVENTARIO TOTAL"));
    // The user's criterion is back after the run.
    EXPECT_EQ(db().scalar("SELECT Valor FROM Filtro WHERE Item = 'NumeroParto'").toString(), "<3");
}

TEST_F(LanzadoresTest, ACommandWhoseReportIsNotBuiltSaysSoBeforeAnyDialog) {
    const int comandos[] = {821, 1010, 1113, 516, 517, 515, 509, 823, 937, 1012, 1115,
                            824, 938, 1014, 1117, 825, 939, 1016, 1119, 822, 1114, 1011};
    for (int id : comandos) {
        Guion sinDialogos({});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
        ejecutar(id);
        EXPECT_FALSE(basListados::EjecucionEnCurso()) << id;
    }
    EXPECT_TRUE(visores().isEmpty());
}

TEST_F(LanzadoresTest, OneRunAtATimeAndCancelledDialogsLeaveEverythingAsItWas) {
    bi::RegistrarFamilia(1, 1, {familiaPorTiempo, {}});
    criterio("Poblacion", "Sexo", 1, "Machos");
    {
        // Cancelled period: no page, Filtro untouched.
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) { d.cmdCancelar_Click(); })});
        ejecutar(821);
    }
    EXPECT_TRUE(visores().isEmpty());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Filtro").toInt(), 1);
    {
        // Filter cancelled: no page; the answer is kept.
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
                         d.chkFiltro->setChecked(true);
                         d.cmdAceptar_Click();
                     }),
                     en<frmFiltroInformes>([](frmFiltroInformes& f) { f.cmdCancel_Click(); })});
        ejecutar(821);
    }
    EXPECT_TRUE(visores().isEmpty());
    EXPECT_FALSE(g_parametrosInforme.g_bVerFiltroInforme);
    {
        // Without "Ver Filtro" the criteria of an earlier run go.
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) { d.cmdAceptar_Click(); })});
        ejecutar(821);
    }
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Filtro").toInt(), 0);
    ASSERT_EQ(visores().size(), 1);
    // While the page loads, another report command does nothing.
    {
        Guion sinDialogos({});
        ejecutar(1010);
        ejecutar(821);
    }
    ASSERT_TRUE(visores().first()->webInforme->waitForLoad());
    EXPECT_EQ(visores().size(), 1);
}

TEST_F(LanzadoresTest, SireAndTreeCommands) {
    db().exec("DELETE FROM Razas");  // the template's own breeds
    db().exec("INSERT INTO Razas (IDRaza, Nombre) VALUES (1, 'Holstein')");
    bi::RegistrarFamilia(5, 1, {[](EscritorReporte& w) { w.linea("<H2>por raza</H2>"); }, {}});
    {
        Guion guion({en<FrmToro>([](FrmToro& d) {
                         EXPECT_EQ(d.windowTitle(), "Datos Toro Padre Población");
                         d.cboRazaPrincipal->setCurrentIndex(0);
                         d.cmdAceptar_Click();
                     }),
                     en<frmFiltroToro>([](frmFiltroToro& f) { f.cmdTerminar_Click(); })});
        ejecutar(825);
    }
    ASSERT_EQ(visores().size(), 1);
    ASSERT_TRUE(visores().last()->webInforme->waitForLoad());
    EXPECT_TRUE(leer(bi::RutaReporte()).contains("<H2>por raza</H2>"));

    criterio("Poblacion", "Sexo", 1, "Machos");
    int arboles = 0;
    bi::RegistrarArbol("DinamicaPoblacional", [&] {
        ++arboles;
        EXPECT_EQ(db().scalar("SELECT count(*) FROM Filtro").toInt(), 0);  // no filter asked: emptied
        EXPECT_EQ(g_parametrosInforme.g_iNumeroColumnasInforme, 0);
        EscritorReporte w(bi::RutaReporte());
        w.linea("<HTML><BODY>arbol</BODY></HTML>");
    });
    {
        Guion guion({en<frmIntervaloAnalisisArboles>([](frmIntervaloAnalisisArboles& d) { d.cmdAceptar_Click(); })});
        ejecutar(822);
    }
    EXPECT_EQ(arboles, 1);
    EXPECT_EQ(g_iTipoReporte, 2);
    ASSERT_EQ(visores().size(), 2);
    ASSERT_TRUE(visores().last()->webInforme->waitForLoad());
}

TEST_F(LanzadoresTest, TheEconomicReportAsksForThePasswordOncePerOpenedFarm) {
    // First time: the password is defined, then the report's dialog (not built yet).
    {
        Guion guion({en<frmCrearClave>([](frmCrearClave& d) {
            d.txtPassword->setText("Econo#2024");
            d.txtConfirmacionPassword->setText("Econo#2024");
            d.cmdAceptar_Click();
        })});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
        ejecutar(1314);
    }
    EXPECT_TRUE(principal->bAutenticadoEconomia);
    // Once the dialog registers, the next command opens it without asking.
    int abiertas = 0;
    ventanas::registrar("frmActividades", [&] {
        ++abiertas;
        auto* d = new QDialog;
        d->setObjectName("frmActividades");
        return d;
    });
    {
        Guion guion({[](QWidget* w) { EXPECT_EQ(w->objectName(), "frmActividades"); }});
        ejecutar(1315);
    }
    EXPECT_EQ(abiertas, 1);
    // Closing the farm clears the flag: the password is asked again; Cancel ends it quietly.
    principal->bAutenticadoEconomia = false;
    {
        Guion guion({en<frmAutenticar>([](frmAutenticar& d) { d.cmdCancelar_Click(); })});
        ejecutar(1315);
    }
    EXPECT_EQ(abiertas, 1);
    EXPECT_FALSE(principal->bAutenticadoEconomia);
}

TEST_F(LanzadoresTest, TheNewReportCommandsWhoseReportsComeLaterSaySoBeforeAnyDialog) {
    // By time without their family, the reproduction tree, the expert analysis, the nutrition
    // pages (not shipped yet), the simulators, the multi-farm pages without their writer and
    // the general event entry.
    const int comandos[] = {935, 943, 940, 1320, 936, 518, 1501, 1502, 1503, 1504, 550, 554, 551, 552, 553, 707,
                            708, 827, 942, 1018, 1121, 1122, 1436, 1437, 1438, 1439, 1440, 1441, 1442, 1443, 521};
    for (int id : comandos) {
        Guion sinDialogos({});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
        ejecutar(id);
        EXPECT_EQ(sp->pending(), 0u) << id;
        EXPECT_FALSE(basListados::EjecucionEnCurso()) << id;
    }
    EXPECT_TRUE(visores().isEmpty());
}

TEST_F(LanzadoresTest, AMultiFarmComparisonNeedsTheFarmsWebCode) {
    int escritos = 0;
    bi::RegistrarPaginaMultifinca("GeneraWebTiempoPob", [&](bool) { ++escritos; });
    const struct {
        const char* caso;
        const char* codigo;  // nullptr: no row
        bool habilitada;
    } casos[] = {
        {"no row", nullptr, false}, {"empty", "", false}, {"zero", "0", false},
        {"negative", "-4", false},  {"text", "abc", false}, {"a code", "1234", true},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM DatosFinca WHERE Control = 'txtCodigoWeb'");
        if (c.codigo) db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtCodigoWeb', ?)", {c.codigo});
        EXPECT_EQ(principal->fnHabilitarMultifinca(), c.habilitada) << c.caso;
    }
    db().exec("DELETE FROM DatosFinca WHERE Control = 'txtCodigoWeb'");
    {
        Guion sinDialogos({});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "primero debe ejecutar la opción");
        ejecutar(1436);
        EXPECT_EQ(sp->pending(), 0u);
    }
    EXPECT_EQ(escritos, 0);
    EXPECT_FALSE(basListados::EjecucionEnCurso());
    EXPECT_TRUE(visores().isEmpty());
    bi::OlvidarPaginaMultifinca("GeneraWebTiempoPob");
}

TEST_F(LanzadoresTest, ReproductionByTimeAsksThePeriodAndOpensANewBoundViewer) {
    int columnas = 0;
    bi::RegistrarFamilia(1, 2, {[&](EscritorReporte& w) {
                                    columnas = g_parametrosInforme.g_iNumeroColumnasInforme;
                                    w.linea("<H2>Reproducción por tiempo</H2>");
                                },
                                {}});
    for (int vez = 1; vez <= 2; ++vez) {
        Guion guion({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
            EXPECT_TRUE(d.chkFiltro->isVisibleTo(&d));  // "Ver Filtro" is offered
            d.dtpFechaFinal->setDate(D("2023-12-31"));
            d.txtNumeroPeriodos->setText("4");
            d.cmdAceptar_Click();
        })});
        ejecutar(935);
        ASSERT_EQ(visores().size(), vez);
        // The run is held until the page is bound: then the next may start.
        ASSERT_TRUE(visores().last()->webInforme->waitForLoad());
        EXPECT_EQ(principal->m_docHTML, visores().last()->webInforme);
    }
    EXPECT_EQ(columnas, 4);
    EXPECT_EQ(g_parametrosInforme.g_iModoInforme, 1);
    // Each run its own viewer; the newest is the one bound once loaded.
    const auto v = visores();
    ASSERT_EQ(v.size(), 2);
    EXPECT_TRUE(v[1]->webInforme->html().contains("Reproducción por tiempo"));
    EXPECT_FALSE(basListados::EjecucionEnCurso());
    bi::OlvidarFamilia(1, 2);
}

TEST_F(LanzadoresTest, TheOptionsDialogHandsMediansOrSumsToTheWriterAndItsCancelWritesNothing) {
    db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtCodigoWeb', '1234')");
    QList<bool> arbol, tiempo;
    const auto escribir = [](const QString& ruta, const char* cuerpo) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cuerpo);
    };
    bi::RegistrarPaginaMultifinca("ImprimirArbolWebReproduccion", [&](bool medianas) {
        arbol << medianas;
        escribir(bi::RutaReporte(), "<H2>Arbol</H2>");
    });
    bi::RegistrarPaginaMultifinca("GeneraWebTiempoPob", [&](bool medianas) {
        tiempo << medianas;
        escribir(bi::RutaMultifinca(), "<H2>Población</H2>");
    });
    const auto elegir = [](bool sumas, bool aceptar) {
        return en<frmOpcionesWeb>([sumas, aceptar](frmOpcionesWeb& d) {
            EXPECT_TRUE(d.radMediana->isChecked());  // medians unless the user changes it
            if (sumas) d.radSumatoria->click();
            (aceptar ? d.cmdAceptar : d.cmdCancelar)->click();
        });
    };
    {
        Guion g({elegir(false, false)});
        ejecutar(1436);
    }
    EXPECT_TRUE(tiempo.isEmpty());
    EXPECT_TRUE(visores().isEmpty());
    EXPECT_FALSE(basListados::EjecucionEnCurso());
    {
        Guion g({elegir(true, true)});
        ejecutar(1436);
    }
    ASSERT_EQ(visores().size(), 1);
    ASSERT_TRUE(visores().first()->webInforme->waitForLoad());  // the run is then given back
    {
        Guion g({elegir(false, true)});
        ejecutar(1438);
    }
    EXPECT_EQ(tiempo, QList<bool>({false}));
    EXPECT_EQ(arbol, QList<bool>({true}));
    // A page by time in Multifinca.htm, a tree in Reporte.htm, each in a new viewer.
    const auto v = visores();
    ASSERT_EQ(v.size(), 2);
    ASSERT_TRUE(v[1]->webInforme->waitForLoad());
    EXPECT_EQ(v[0]->webInforme->url(), QUrl::fromLocalFile(bi::RutaMultifinca()));
    EXPECT_EQ(v[1]->webInforme->url(), QUrl::fromLocalFile(bi::RutaReporte()));
    bi::OlvidarPaginaMultifinca("ImprimirArbolWebReproduccion");
    bi::OlvidarPaginaMultifinca("GeneraWebTiempoPob");
}

TEST_F(LanzadoresTest, TheRoleDecidesTheCommandsNoButtonBears) {
    // The custom report and the general event entry are the restricted technicians' loss;
    // the multi-farm comparisons stay with every role. Checked in the launcher itself.
    const struct {
        int rol;
        int id;
        bool permitido;
    } casos[] = {
        {0, 1350, true},  {0, 521, true},   {0, 1436, true},   {0, 1443, true},   {9, 1350, true},
        {8, 521, true},   {14, 1350, true}, {17, 521, true},   {10, 1350, false}, {12, 1350, false},
        {10, 521, false}, {12, 521, false}, {10, 1436, true},  {12, 1443, true},  {10, 1440, true},
        {10, 0, true},    {10, 1435, true}, {12, 1444, true},
    };
    const int antes = g_iRol;
    for (const auto& c : casos) {
        g_iRol = c.rol;
        EXPECT_EQ(frmPrincipal::ComandoPermitido(c.id), c.permitido) << c.rol << " " << c.id;
    }
    // Refused: nothing is said, no run is taken, no window opens.
    g_iRol = 10;
    for (int id : {1350, 521}) {
        Guion sinDialogos({});
        ScopedPrompter sp;
        ejecutar(id);
        EXPECT_EQ(sp->pending(), 0u) << id;
        EXPECT_FALSE(basListados::EjecucionEnCurso()) << id;
    }
    // Allowed: the comparison reaches its gate.
    bi::RegistrarPaginaMultifinca("GeneraWebTiempoPob", [](bool) {});
    {
        Guion sinDialogos({});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "primero debe ejecutar la opción");
        ejecutar(1436);
        EXPECT_EQ(sp->pending(), 0u);
    }
    bi::OlvidarPaginaMultifinca("GeneraWebTiempoPob");
    g_iRol = antes;
}

}  // namespace
}  // namespace corv::test

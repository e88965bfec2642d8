// The filter wizard in report mode, through its window: what it offers, the parity rows,
// the paddock list, the type's period dialog and its cancel, the refusals, the double
// click, and the custom report it writes with every ticked chapter on one page.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "app/frmPrincipal.h"
#include "comun/CParametrosVarios.h"
#include "comun/RegistroVentanas.h"
#include "informes_soporte.h"
#include "listings/basListados.h"
#include "reports/engine/basInformes_reporte.h"
#include "reports/filter/frmReportes.h"
#include "reports/ventanas/frmPeriodoInforme.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

class AsistenteInformeTest : public InformesTest {
protected:
    void SetUp() override {
        InformesTest::SetUp();
        CParametrosVarios::NullInstancia();
        bModoListado = false;
        g_bGenerandoListado = false;
        principal = std::make_unique<frmPrincipal>();
        principal->show();
        animal(1, "Aurora", true, "2016-01-01", D("2016-01-01"));
        animal(2, "Trueno", false, "2016-01-01", D("2016-01-01"));
        db().exec("DELETE FROM Potreros WHERE IDPotrero IN (7, 8)");
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (7, 'Norte'), (8, 'Sur')");
        // Each chapter writes its heading and the criteria it was written under.
        for (qint16 sujeto : {1, 3})
            bi::RegistrarFamilia(1, sujeto, {[this, sujeto](EscritorReporte& w) {
                                                 ++escritos;
                                                 w.linea(QStringLiteral("<H2>Capítulo %1</H2>").arg(sujeto));
                                                 w.linea("<P>" + criterios().join(";") + "</P>");
                                             },
                                             {}});
    }
    void TearDown() override {
        for (qint16 sujeto : {1, 3}) bi::OlvidarFamilia(1, sujeto);
        ventanas::olvidarTodas();
        principal.reset();
        CParametrosVarios::NullInstancia();
        InformesTest::TearDown();
    }
    QStringList criterios() {
        QStringList r;
        auto q = db().query("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY rowid");
        while (q.next())
            r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}
                     .join("|");
        return r;
    }
    static QStringList claves(QTabBar* t) {
        QStringList r;
        for (int i = 0; i < t->count(); ++i) r << t->tabData(i).toString();
        return r;
    }
    static QStringList textos(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static QStringList marcadas(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
    static void tildar(QListWidget* l, const QString& texto) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == texto) l->item(i)->setCheckState(Qt::Checked);
    }
    std::unique_ptr<frmPrincipal> principal;
    int escritos = 0;
};

TEST_F(AsistenteInformeTest, ReportModeOffersOnlyWhatTheReportsReadAndADoubleClickChangesNothing) {
    frmReportes w;
    w.Form_Load();
    w.show();
    EXPECT_EQ(w.vPaso, 1);  // the report type first
    EXPECT_EQ(claves(w.tabSubSistema), QStringList({"Poblacion", "Praderas"}));
    w.cmdNext_Click();
    EXPECT_EQ(w.vPaso, 2);
    // Arriving at the criteria shows the selected subject's own tabs.
    EXPECT_EQ(claves(w.tabCualitativos),
              QStringList({"Grupo", "Identificación", "Sexo", "Toro Padre", "Vaca Madre", "Familia"}));
    EXPECT_FALSE(w.chkInvertirSeleccion->isVisibleTo(&w));
    for (auto it = w.cuantitativos.cbegin(); it != w.cuantitativos.cend(); ++it)
        for (QLineEdit* caja : it.value()) EXPECT_EQ(caja->isVisibleTo(&w), it.key() == "NumeroParto") << it.key().toStdString();

    w.SeleccionarSubsistema("Praderas");
    EXPECT_EQ(claves(w.tabCualitativos), QStringList({"Pradera"}));
    EXPECT_TRUE(textos(w.lstIncluir).contains("Norte"));
    EXPECT_TRUE(textos(w.lstIncluir).contains("Sur"));
    tildar(w.lstIncluir, "Norte");
    EXPECT_EQ(criterios(), QStringList({"Praderas|Pradera|1|Norte"}));

    w.SeleccionarSubsistema("Poblacion");
    w.SeleccionarCualitativo("Sexo");
    tildar(w.lstIncluir, "Hembras");
    const QStringList antes = criterios();
    ASSERT_EQ(antes.size(), 2);
    // A double click on another value: neither Filtro nor the marks change.
    const int otra = int(textos(w.lstIncluir).indexOf("Machos"));
    ASSERT_GE(otra, 0);
    w.lstIncluir_DblClick(otra);
    EXPECT_EQ(criterios(), antes);
    EXPECT_EQ(marcadas(w.lstIncluir), QStringList({"Hembras"}));
    w.cmdCancel_Click();
    EXPECT_TRUE(criterios().isEmpty());
}

TEST_F(AsistenteInformeTest, TheFinishRefusesWithoutTypeOrChapterAsksThePeriodAndWritesOnePage) {
    frmReportes w;
    w.Form_Load();
    w.setWindowModality(Qt::NonModal);  // only the dialogs it opens are the script's
    w.show();
    w.cmdNext_Click();
    w.SeleccionarCualitativo("Sexo");
    tildar(w.lstIncluir, "Hembras");
    const QStringList sexo = criterios();
    ASSERT_EQ(sexo.size(), 1);
    w.cuantitativos.value("NumeroParto")[0]->setText("1");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Debe seleccionar el tipo de reporte");
        w.cmdTerminar_Click();
        w.optTipo[0]->setChecked(true);  // "Tiempo"
        for (QCheckBox* c : w.chkCapitulo) c->setChecked(false);  // all ticked when it opens
        sp->expectMsgBox(ui::vbOK, "Debe seleccionar los capítulos");
        w.cmdTerminar_Click();
        EXPECT_EQ(sp->pending(), 0u);
    }
    EXPECT_TRUE(w.isVisible());
    w.chkCapitulo[0]->setChecked(true);  // "Población"
    w.chkCapitulo[2]->setChecked(true);  // "Producción"
    {
        // The period dialog of the type, its filter box hidden; a cancel leaves the wizard open.
        Guion g({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
            EXPECT_FALSE(d.chkFiltro->isVisibleTo(&d));
            d.cmdCancelar_Click();
        })});
        w.cmdTerminar_Click();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(escritos, 0);
    EXPECT_EQ(criterios(), sexo);
    {
        Guion g({en<frmPeriodoInforme>([](frmPeriodoInforme& d) {
            d.dtpFechaFinal->setDate(D("2023-12-31"));
            d.txtNumeroPeriodos->setText("3");
            d.cmdAceptar_Click();
        })});
        w.cmdTerminar_Click();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(escritos, 2);
    EXPECT_EQ(g_parametrosInforme.g_iNumeroColumnasInforme, 3);
    // One page: both chapters in order, each written under the sex and the parity bound.
    const QString pagina = leer(bi::RutaReporte());
    const qsizetype uno = pagina.indexOf("<H2>Capítulo 1</H2>");
    const qsizetype tres = pagina.indexOf("<H2>Capítulo 3</H2>");
    ASSERT_GE(uno, 0);
    EXPECT_GT(tres, uno);
    EXPECT_EQ(pagina.count("</HTML>", Qt::CaseInsensitive), 1);
    EXPECT_EQ(pagina.count("<P>" + sexo.first() + ";Poblacion|NumeroParto|2|>1</P>"), 2);
    EXPECT_TRUE(criterios().isEmpty());  // every way out empties Filtro
}

}  // namespace
}  // namespace corv::test

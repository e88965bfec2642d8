// The print command: the page of a browser window, a chart, or the window as a picture,
// on a printer that writes a PDF file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "comun/Globales.h"
#include "app/frmPrincipal.h"
#include "comun/basFunciones_formularios.h"
#include "listings/frmGraficas.h"
#include "platform/chart/chartview.h"
#include "platform/web/pageview.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

QString TextoPrueba(int d) { return QStringLiteral("0a 1m %1d").arg(d); }

// The scripted answers, with the chosen printer pointed at a PDF file; remembers the
// document name each print job gave.
class PromptPdf : public test::ScriptedPrompter {
public:
    QString pdf;
    QStringList documentos;
    bool choosePrinter(QPrinter& printer) override {
        documentos << printer.docName();
        if (!ScriptedPrompter::choosePrinter(printer)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

class ImprimirTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto p = std::make_unique<PromptPdf>();
        prompt = p.get();
        prompt->pdf = dir.filePath(QStringLiteral("salida.pdf"));
        anterior = ui::setPrompter(std::move(p));
        w.show();
    }
    void TearDown() override { ui::setPrompter(std::move(anterior)); }

    // A child window holding controls with these names, in this order, made active.
    QMdiSubWindow* ventana(const QString& titulo, const QStringList& nombres) {
        auto* f = new QWidget;
        f->setObjectName(QStringLiteral("frmPrueba"));
        auto* capa = new QVBoxLayout(f);
        for (const QString& n : nombres) {
            QWidget* c = nullptr;
            if (n.left(3).toLower() == QLatin1String("web")) {
                auto* pv = new web::PageView(f);
                pv->setHtml(QStringLiteral("<html><body><h1>Listado de prueba</h1></body></html>"));
                EXPECT_TRUE(pv->waitForLoad());
                c = pv;
            } else if (n.endsWith(QLatin1String("hart"))) {
                auto* grafica = new chart::ChartView(f);
                grafica->content().addSeries(QStringLiteral("Pesaje")).addPoint(QStringLiteral("0a 1m 0d"), 40.0);
                c = grafica;
            } else {
                c = new QLabel(QStringLiteral("Ventana de prueba"), f);
            }
            c->setObjectName(n);
            capa->addWidget(c);
        }
        QMdiSubWindow* s = w.mdi()->addSubWindow(f);
        s->setWindowTitle(titulo);
        s->resize(500, 400);
        s->show();
        w.mdi()->setActiveSubWindow(s);
        return s;
    }

    bool pdfEscrito() const {
        const QFileInfo fi(prompt->pdf);
        return fi.exists() && fi.size() > 0;
    }

    QTemporaryDir dir;
    PromptPdf* prompt = nullptr;
    std::unique_ptr<ui::Prompter> anterior;
    frmPrincipal w;
};

TEST_F(ImprimirTest, TheKindOfWindowIsTakenFromItsFirstRecognisedControl) {
    struct Caso {
        QStringList controles;
        const char* imprime;  // "pagina", "grafica" or "ventana"
    };
    const Caso casos[] = {
        {{QStringLiteral("lblTitulo"), QStringLiteral("webListado")}, "pagina"},
        {{QStringLiteral("WEBHistoria")}, "pagina"},  // the first three letters, any case
        {{QStringLiteral("MyChart")}, "grafica"},
        {{QStringLiteral("mychart")}, "ventana"},  // the chart's name is exact
        {{QStringLiteral("grfLeche"), QStringLiteral("lblNota")}, "ventana"},
        {{QStringLiteral("MyChart"), QStringLiteral("webInforme")}, "grafica"},  // first in order wins
        {{QStringLiteral("webInforme"), QStringLiteral("MyChart")}, "pagina"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controles.join(QLatin1Char(',')).toStdString());
        QFile::remove(prompt->pdf);
        prompt->documentos.clear();
        QMdiSubWindow* s = ventana(QStringLiteral("Ventana %1").arg(c.controles.join(QLatin1Char(' '))), c.controles);
        prompt->expectPrinter(true);
        w.mnuArImprimir_Click();
        EXPECT_TRUE(pdfEscrito());
        ASSERT_EQ(prompt->documentos.size(), 1);
        const QString doc = prompt->documentos.first();
        const QString imprime = QString::fromUtf8(c.imprime);
        if (imprime == QLatin1String("grafica")) EXPECT_EQ(doc, QStringLiteral("Imprimir"));
        else if (imprime == QLatin1String("ventana")) EXPECT_EQ(doc, s->windowTitle());
        else EXPECT_TRUE(doc != QLatin1String("Imprimir") && doc != s->windowTitle()) << doc.toStdString();
        s->close();
    }
}

TEST_F(ImprimirTest, CancellingThePrinterDialogPrintsNothingAndSaysNothing) {
    for (const QStringList& controles :
         {QStringList{QStringLiteral("webInforme")}, QStringList{QStringLiteral("MyChart")},
          QStringList{QStringLiteral("lblNota")}}) {
        SCOPED_TRACE(controles.first().toStdString());
        QMdiSubWindow* s = ventana(QStringLiteral("Cancelada"), controles);
        prompt->expectPrinter(false);
        w.mnuArImprimir_Click();  // any other prompt fails the test
        EXPECT_FALSE(QFileInfo::exists(prompt->pdf));
        EXPECT_EQ(prompt->pending(), 0u);
        s->close();
    }
}

TEST_F(ImprimirTest, AChartWindowPrintsItsChartStraightAfterBeingDrawn) {
    auto* ventana = new frmGraficas;
    ventana->setWindowTitle(QStringLiteral("Pesajes - Animal Lola"));
    auto& serie = ventana->MyChart->content().addSeries(QStringLiteral("Pesaje"));
    for (int d = 0; d < 5; ++d) serie.addPoint(TextoPrueba(d), 40.0 + d);
    serie.setStyle(chart::Style::Line);
    basFunciones::mostrarFormulario(ventana);
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    ASSERT_TRUE(marco);
    w.mdi()->setActiveSubWindow(marco);
    prompt->expectPrinter(true);
    w.mnuArImprimir_Click();
    EXPECT_TRUE(pdfEscrito());
    ASSERT_EQ(prompt->documentos.size(), 1);
    EXPECT_EQ(prompt->documentos.first(), QStringLiteral("Imprimir"));
    marco->close();
}

TEST_F(ImprimirTest, TheHomePageViewerPrintsItsPage) {
    w.cargarWeb();
    ASSERT_TRUE(w.webInforme()->waitForLoad());
    w.mdi()->setActiveSubWindow(w.frmInforme());
    prompt->expectPrinter(true);
    w.mnuArImprimir_Click();
    EXPECT_TRUE(pdfEscrito());
}

}  // namespace

// The page reads the report handlers need (a row's cells, a table's body rows, the first
// children's values, every element, the clicked element's HTML), the chapter scope of a
// page with several chapters, and the gate that keeps pages from elsewhere away.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/web/pageview.h"

using corv::web::PageEvent;
using corv::web::PageView;
using corv::web::ScopedPageScope;

namespace {

bool esperar(const std::function<bool()>& listo, int ms = 10000) {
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

int numeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        return e.numero();
    }
    return 0;
}

const char* const kPagina = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
<TABLE id='tablaDatos1'><THEAD><TR><TH>Animal</TH><TH>Peso</TH></TR></THEAD>
<TBODY><TR id='Animal000000000012'><TD><NOBR>Lola</NOBR></TD><TD>1,200</TD></TR>
<TR><TD>Nube</TD><TD>2</TD></TR></TBODY></TABLE>
<TABLE id='sinCuerpo'></TABLE>
<H2>Población</H2>
<TABLE><TR id='Desde'><TD>Periodo</TD><TD>ene-01-2023</TD></TR>
<TR class='Normal' id='Fila1'><TD>&nbsp;&nbsp;Vacas</TD><TD id='c1'>5</TD></TR></TABLE>
<H2>Reproducción</H2>
<TABLE><TR id='Desde'><TD>Periodo</TD><TD>feb-01-2023</TD></TR>
<TR class='Normal' id='Fila1' idfiltro='4'><TD>Servicios</TD><TD idmes='1'><SUBRPT id='s2'>7</SUBRPT></TD></TR></TABLE>
<TABLE><TR id='trBalancePorcentaje'><TD>x</TD><TD> <input value='3.5'></TD><TD></TD></TR></TABLE>
<INPUT name=TipoArbol id=tiparbol type=hidden value=Ceba>
<SPAN class=LabelStyle name='Edad Concepción' id=lblEdad>edad</SPAN>
</body></html>)";

class LecturasVista : public ::testing::Test {
protected:
    // The page lies in the data folder, as the program's pages do.
    LecturasVista() : dir(corv::paths::dataDir() + QStringLiteral("/lecturas-XXXXXX")) {}
    void SetUp() override {
        QObject::connect(&vista, &PageView::pageEvent, [this](const PageEvent& e) { eventos.push_back(e); });
        vista.resize(640, 480);
        vista.show();
        abrir(dir.filePath(QStringLiteral("pagina.htm")));
    }

    void abrir(const QString& ruta) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPagina);
        f.close();
        eventos.clear();
        vista.navigate(ruta);
        ASSERT_TRUE(vista.waitForLoad());
    }

    // Clicks the element with this id and returns the event the page sent.
    PageEvent clic(const QString& id) {
        const size_t antes = eventos.size();
        vista.evaluate(QStringLiteral("document.getElementById('%1').click()").arg(id));
        esperar([&] { return eventos.size() > antes; });
        return eventos.size() > antes ? eventos.back() : PageEvent{};
    }

    QTemporaryDir dir;
    PageView vista;
    std::vector<PageEvent> eventos;
};

TEST_F(LecturasVista, RowsTablesValuesAndElementsComeWholeInOneRead) {
    EXPECT_EQ(vista.cellTexts("Animal000000000012"), QStringList({"Lola", "1,200"}));
    EXPECT_EQ(vista.bodyRows("tablaDatos1"), QList<QStringList>({{"Lola", "1,200"}, {"Nube", "2"}}));
    // Chosen cells only; a cell the row lacks is a null text.
    const QList<QStringList> dos = vista.bodyRows("tablaDatos1", {1, 5});
    ASSERT_EQ(dos.size(), 2);
    EXPECT_EQ(dos[0][0], "1,200");
    EXPECT_TRUE(dos[0][1].isNull());
    EXPECT_TRUE(vista.bodyRows("sinCuerpo").isEmpty());
    EXPECT_EQ(vista.firstChildValues("trBalancePorcentaje"), QStringList({"", "3.5", ""}));
    // The labels keep the page's non-breaking spaces.
    EXPECT_EQ(vista.cellTexts("Fila1").first(), QString(QChar(0xA0)) + QChar(0xA0) + "Vacas");

    const auto todos = vista.allElements();
    ASSERT_FALSE(todos.isEmpty());
    EXPECT_EQ(todos.first().tag, "HTML");
    int marcador = -1, etiqueta = -1;
    for (int i = 0; i < todos.size(); ++i) {
        EXPECT_EQ(todos[i].position, i);
        if (todos[i].name == "TipoArbol") marcador = i;
        if (todos[i].id == "lblEdad") etiqueta = i;
    }
    EXPECT_GT(marcador, 0);
    EXPECT_GT(etiqueta, marcador);
    EXPECT_EQ(todos[etiqueta].tag, "SPAN");
    EXPECT_EQ(todos[etiqueta].name, "Edad Concepción");
    // "By id" also finds by name, as the tree marker is sought.
    EXPECT_TRUE(vista.exists("TipoArbol"));
    EXPECT_EQ(vista.address(), vista.url().toString());
    EXPECT_EQ(numeroError([&] { vista.cellTexts("noHay"); }), corv::nerr::ObjectNotSet);
    EXPECT_EQ(numeroError([&] { vista.bodyRows("noHay"); }), corv::nerr::ObjectNotSet);
}

TEST_F(LecturasVista, TheClickedElementIsReadFromItsEventAndTheChapterScopesTheIds) {
    const PageEvent e = clic("s2");
    ASSERT_GT(e.number, 0);
    EXPECT_EQ(e.source.tag.toUpper(), "SUBRPT");
    EXPECT_EQ(vista.sourceInnerHtml(e.number), "7");
    EXPECT_TRUE(vista.sourceInnerHtml(e.number, 1).toUpper().contains("<SUBRPT"));
    EXPECT_EQ(e.parents[0].attributes.value("idmes"), "1");
    EXPECT_EQ(numeroError([&] { vista.sourceInnerHtml(e.number + 500); }), corv::nerr::ObjectNotSet);

    // Without a scope the first chapter answers; within the clicked one's scope, its own.
    EXPECT_EQ(vista.cellTexts("Desde")[1], "ene-01-2023");
    {
        ScopedPageScope ambito(vista, e.number, "Desde");
        EXPECT_EQ(vista.cellTexts("Desde")[1], "feb-01-2023");
        EXPECT_EQ(vista.cellTexts("Fila1")[0], "Servicios");
        EXPECT_EQ(vista.attribute("Fila1", "idfiltro"), "4");
        // An id before the chapter is still found.
        EXPECT_EQ(vista.cellTexts("Animal000000000012")[0], "Lola");
    }
    EXPECT_EQ(vista.cellTexts("Fila1")[0], QString(QChar(0xA0)) + QChar(0xA0) + "Vacas");

    const PageEvent primero = clic("c1");
    ScopedPageScope ambito(vista, primero.number, "Desde");
    EXPECT_EQ(vista.cellTexts("Desde")[1], "ene-01-2023");
}

TEST_F(LecturasVista, APageFromElsewhereNeitherSendsEventsNorIsRead) {
    QTemporaryDir fuera;  // outside the program and data folders
    ASSERT_TRUE(fuera.isValid());
    abrir(fuera.filePath(QStringLiteral("ajena.htm")));
    EXPECT_FALSE(vista.isLocalPage());
    vista.evaluate(QStringLiteral("document.getElementById('c1').click()"));
    esperar([] { return false; }, 400);
    EXPECT_TRUE(eventos.empty());
    EXPECT_FALSE(vista.exists("Desde"));
    for (const auto& leer : std::vector<std::function<void()>>{
             [&] { vista.innerText("Desde"); }, [&] { vista.cellTexts("Desde"); }, [&] { vista.allElements(); },
             [&] { vista.setValue("tiparbol", "x"); }, [&] { vista.bodyRows("tablaDatos1"); }})
        EXPECT_EQ(numeroError(leer), corv::nerr::ObjectNotSet);

    // Back on a page of the data folder, both work again.
    abrir(dir.filePath(QStringLiteral("otra.htm")));
    EXPECT_TRUE(vista.isLocalPage());
    EXPECT_GT(clic("c1").number, 0);
    EXPECT_EQ(vista.innerText("c1"), "5");
}

TEST(PaginaDelPrograma, HtmlGivenByTheProgramIsItsOwnPage) {
    PageView vista;
    vista.resize(300, 200);
    vista.show();
    vista.setHtml(QStringLiteral("<html><body><p id='p'>Dato</p></body></html>"));
    ASSERT_TRUE(vista.waitForLoad());
    EXPECT_TRUE(vista.isLocalPage());
    EXPECT_EQ(vista.innerText("p"), "Dato");
}

}  // namespace

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <functional>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/html.h"
#include "platform/web/pageview.h"
#include "support/scripted_prompter.h"

using corv::web::MemoryDocument;
using corv::web::PageEvent;
using corv::web::PageView;

namespace {

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(10);
    if (!done()) loop.exec();
    return done();
}

const char* const kPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Prueba</title></head>
<body style="background:#fff">
<div id="marco" class="zona">
  <form name="frmDatos" onsubmit="return false">
    <button type="button" id="cmdPrueba" data-fila="7">Calcular</button>
    <input id="txtValor" name="valor" value="inicial">
    <input name="soloNombre" value="por nombre">
    <textarea id="txtNotas"></textarea>
  </form>
  <div id="divInfo" title="ayuda">Texto <b>inicial</b></div>
</div>
</body></html>)";

int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const corv::Error& e) {
        return e.numero();
    }
    return 0;
}

class PageViewTest : public ::testing::Test {
protected:
    // The page lies in the data folder: the view talks only to the program's own pages.
    PageViewTest() : dir(corv::paths::dataDir() + QStringLiteral("/pagina-XXXXXX")) {}
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("prueba.htm"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPage);
        f.close();
        QObject::connect(&view, &PageView::pageEvent, [this](const PageEvent& e) { events.push_back(e); });
        view.resize(640, 480);
        view.show();
        view.navigate(path);
        ASSERT_TRUE(view.waitForLoad());
    }

    const PageEvent* waitForEvent(const QString& kind) {
        const PageEvent* found = nullptr;
        waitUntil([&] {
            for (const auto& e : events)
                if (e.kind == kind) found = &e;
            return found != nullptr;
        });
        return found;
    }

    QTemporaryDir dir;
    QString path;
    PageView view;
    std::vector<PageEvent> events;
};

TEST_F(PageViewTest, ClickFromThePageReachesCppWithItsElementAndParents) {
    view.evaluate(QStringLiteral("document.getElementById('cmdPrueba').click()"));
    const PageEvent* e = waitForEvent(QStringLiteral("click"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->source.id, QStringLiteral("cmdPrueba"));
    EXPECT_EQ(e->source.tag.toUpper(), QStringLiteral("BUTTON"));
    EXPECT_EQ(e->source.attributes.value(QStringLiteral("data-fila")), QStringLiteral("7"));
    EXPECT_EQ(e->innerText, QStringLiteral("Calcular"));
    QStringList chain;
    for (const auto& p : e->parents) chain << p.tag.toUpper();
    EXPECT_EQ(chain, (QStringList{QStringLiteral("FORM"), QStringLiteral("DIV"), QStringLiteral("BODY"),
                                  QStringLiteral("HTML")}));
    EXPECT_EQ(e->parents[0].name, QStringLiteral("frmDatos"));
    EXPECT_EQ(e->parents[1].id, QStringLiteral("marco"));
    EXPECT_EQ(e->parents[1].attributes.value(QStringLiteral("class")), QStringLiteral("zona"));
}

TEST_F(PageViewTest, KeyUpCarriesTheKeyCodeAndTheValue) {
    view.evaluate(QStringLiteral(
        "var t = document.getElementById('txtValor'); t.value = 'abc';"
        "t.dispatchEvent(new KeyboardEvent('keyup', {keyCode: 13, bubbles: true}))"));
    const PageEvent* e = waitForEvent(QStringLiteral("keyup"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->keyCode, 13);
    EXPECT_EQ(e->source.id, QStringLiteral("txtValor"));
    EXPECT_EQ(e->value, QStringLiteral("abc"));
}

TEST_F(PageViewTest, ValuesAndTextsRoundTripExactly) {
    view.setValue(QStringLiteral("txtValor"), QStringLiteral("O'Brien <b>"));
    EXPECT_EQ(view.value(QStringLiteral("txtValor")), QStringLiteral("O'Brien <b>"));

    const QString samples[] = {
        QStringLiteral("comillas \" y \\ barra ` ${x}"),
        QStringLiteral("línea\nnueva ñandú \u2028 fin"),
        QStringLiteral("</script><script>alert(1)</script>"),
        QStringLiteral("x"),
    };
    for (const auto& s : samples) {
        view.setValue(QStringLiteral("txtNotas"), s);
        EXPECT_EQ(view.value(QStringLiteral("txtNotas")), s);
        view.setInnerText(QStringLiteral("divInfo"), s);
        EXPECT_EQ(view.innerText(QStringLiteral("divInfo")), s);
        // Text stays text: no element is made from markup (a line break becomes <br>).
        if (!s.contains(QLatin1Char('\n'))) {
            EXPECT_EQ(view.evaluate(QStringLiteral("document.getElementById('divInfo').children.length")).toInt(), 0)
                << s.toStdString();
        }
    }
    view.setValue(QStringLiteral("txtNotas"), QString());
    EXPECT_EQ(view.value(QStringLiteral("txtNotas")), QString());
}

TEST_F(PageViewTest, ElementsAreFoundByIdOrNameAndMissingOnesFail) {
    EXPECT_EQ(view.value(QStringLiteral("valor")), QStringLiteral("inicial"));
    EXPECT_EQ(view.value(QStringLiteral("soloNombre")), QStringLiteral("por nombre"));
    EXPECT_EQ(view.attribute(QStringLiteral("divInfo"), QStringLiteral("title")), QStringLiteral("ayuda"));
    EXPECT_TRUE(view.attribute(QStringLiteral("divInfo"), QStringLiteral("lang")).isNull());
    EXPECT_EQ(view.innerText(QStringLiteral("divInfo")), QStringLiteral("Texto inicial"));
    EXPECT_TRUE(view.exists(QStringLiteral("cmdPrueba")));
    EXPECT_FALSE(view.exists(QStringLiteral("noExiste")));
    EXPECT_EQ(errorNumber([&] { view.value(QStringLiteral("noExiste")); }), corv::nerr::ObjectNotSet);
    EXPECT_EQ(errorNumber([&] { view.setInnerText(QStringLiteral(""), QStringLiteral("x")); }),
              corv::nerr::ObjectNotSet);
}

TEST_F(PageViewTest, GrabSaveAndPrint) {
    // The first frame is painted a little after the load ends.
    QImage img;
    const bool drawn = waitUntil([&] {
        img = view.grab().toImage();
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if (img.pixelColor(x, y) != Qt::white) return true;
        return false;
    });
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), view.size());
    EXPECT_TRUE(drawn) << "the page's text never showed in grab()";

    const QString saved = dir.filePath(QStringLiteral("copia.htm"));
    view.setValue(QStringLiteral("txtValor"), QStringLiteral("guardado"));
    view.saveAs(saved);
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("id=\"cmdPrueba\""));
    EXPECT_EQ(errorNumber([&] { view.saveAs(dir.filePath(QStringLiteral("no/existe/x.htm"))); }),
              corv::nerr::DiskError);

    {
        corv::test::ScopedPrompter sp;
        sp->expectPrinter(false);
        EXPECT_FALSE(view.print());
    }
    // A prompter that picks a PDF file as the printer.
    struct PdfPrompter : corv::test::ScriptedPrompter {
        QString file;
        bool choosePrinter(QPrinter& p) override {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            return true;
        }
    };
    auto pdf = std::make_unique<PdfPrompter>();
    pdf->file = dir.filePath(QStringLiteral("pagina.pdf"));
    const QString pdfFile = pdf->file;
    auto previous = corv::ui::setPrompter(std::move(pdf));
    const bool printed = view.print();
    corv::ui::setPrompter(std::move(previous));
    EXPECT_TRUE(printed);
    QFile out(pdfFile);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.read(5).startsWith("%PDF"));
}

TEST(PageView, SetHtmlShowsTheGivenPage) {
    PageView view;
    view.resize(300, 200);
    view.show();
    view.setHtml(QStringLiteral("<html><head><title>Hola</title></head><body><p id='p'>%1</p></body></html>")
                     .arg(corv::web::escapeHtml(QStringLiteral("a < b & c"))));
    ASSERT_TRUE(view.waitForLoad());
    EXPECT_EQ(view.title(), QStringLiteral("Hola"));
    EXPECT_EQ(view.innerText(QStringLiteral("p")), QStringLiteral("a < b & c"));
}

TEST(PageEvent, UnreadableMessageGivesNoEvent) {
    EXPECT_TRUE(PageEvent::fromJson("no es json").kind.isEmpty());
    EXPECT_TRUE(PageEvent::fromJson("[1,2]").kind.isEmpty());
    const PageEvent e = PageEvent::fromJson(R"({"kind":"change","source":{"tag":"SELECT","id":"cbo"}})");
    EXPECT_EQ(e.kind, QStringLiteral("change"));
    EXPECT_EQ(e.source.id, QStringLiteral("cbo"));
    EXPECT_TRUE(e.parents.isEmpty());
}

TEST(EscapeHtml, EscapesEveryMarkupCharacter) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"Vaca 123", "Vaca 123"},
        {"O'Brien <b>", "O&#39;Brien &lt;b&gt;"},
        {"a & b", "a &amp; b"},
        {"&amp;", "&amp;amp;"},
        {"\"x\"='y'", "&quot;x&quot;=&#39;y&#39;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Perú ñ", "Perú ñ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corv::web::escapeHtml(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(MemoryDocument, ActsLikeAPage) {
    MemoryDocument doc;
    doc.add({QStringLiteral("txtPeso"), QStringLiteral("peso"), QStringLiteral("350"), {}, {}});
    doc.add({{}, QStringLiteral("obs"), {}, QStringLiteral("nota"), {{QStringLiteral("title"), QStringLiteral("t")}}});
    EXPECT_EQ(doc.value(QStringLiteral("txtPeso")), QStringLiteral("350"));
    EXPECT_EQ(doc.value(QStringLiteral("peso")), QStringLiteral("350"));
    doc.setInnerText(QStringLiteral("obs"), QStringLiteral("otra"));
    EXPECT_EQ(doc.innerText(QStringLiteral("obs")), QStringLiteral("otra"));
    EXPECT_EQ(doc.attribute(QStringLiteral("obs"), QStringLiteral("title")), QStringLiteral("t"));
    // Adding the same id replaces the element.
    doc.add({QStringLiteral("txtPeso"), {}, QStringLiteral("400"), {}, {}});
    EXPECT_EQ(doc.value(QStringLiteral("txtPeso")), QStringLiteral("400"));
    EXPECT_FALSE(doc.exists(QStringLiteral("peso")));
    EXPECT_EQ(errorNumber([&] { doc.value(QStringLiteral("peso")); }), corv::nerr::ObjectNotSet);
    EXPECT_EQ(errorNumber([&] { doc.setValue(QStringLiteral("nada"), {}); }), corv::nerr::ObjectNotSet);
}

}  // namespace

TEST_F(PageViewTest, AViewShownAgainLoadsItsPageAsItIsNow) {
    QSignalSpy cargas(&view, &PageView::loadFinished);
    // Written again while the view is hidden (a listing run with the viewer closed).
    view.hide();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p id='nuevo'>Escrita de nuevo</p></body></html>");
    }
    view.show();
    ASSERT_TRUE(view.waitForLoad());
    EXPECT_EQ(cargas.count(), 1);
    EXPECT_EQ(view.innerText(QStringLiteral("nuevo")), QStringLiteral("Escrita de nuevo"));

    // A hidden parent (the viewer's window closed and opened again) counts the same.
    QWidget marco;
    view.setParent(&marco);
    view.show();
    marco.show();
    ASSERT_TRUE(view.waitForLoad());
    const int antes = cargas.count();
    marco.hide();
    marco.show();
    ASSERT_TRUE(view.waitForLoad());
    EXPECT_GT(cargas.count(), antes);
    EXPECT_EQ(view.innerText(QStringLiteral("nuevo")), QStringLiteral("Escrita de nuevo"));
    view.setParent(nullptr);
}

TEST(PageView, AnHtmlPageShownAgainIsTheSamePage) {
    PageView view;
    view.resize(300, 200);
    view.show();
    view.setHtml(QStringLiteral("<html><body><p id='p'>Inicio</p></body></html>"));
    ASSERT_TRUE(view.waitForLoad());
    QSignalSpy cargas(&view, &PageView::loadFinished);
    view.hide();
    view.show();
    ASSERT_TRUE(view.waitForLoad());
    EXPECT_EQ(cargas.count(), 1);
    EXPECT_EQ(view.innerText(QStringLiteral("p")), QStringLiteral("Inicio"));
}

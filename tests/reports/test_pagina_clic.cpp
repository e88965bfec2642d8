// What a click or a key in a report page asks for, read from the page's marks: the
// dispatch by tag and row id, the wrapped text that stands for its cell, the ids taken
// from the page, and the numbers the charts read.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <limits>

#include "comun/Globales.h"
#include "platform/web/pagedocument.h"
#include "support/farm_fixture.h"
#include "reports/viewer/basPaginaInforme.h"
#include "support/scripted_prompter.h"

namespace corv::test {
namespace {

using web::MemoryDocument;
using web::PageElement;
using web::PageEvent;
namespace bp = basPaginaInforme;

// A farm is open while pages are shown: the error controller then passes over a missing
// element silently, as the handlers rely on.
class PaginaConFinca : public FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
};
using ClicPagina = PaginaConFinca;

// Records every action asked for, as a readable call.
class Registro : public bp::AccionesPagina {
public:
    QStringList llamadas;
    int cierres = 0;

    void CerrarIndicador() override { ++cierres; }
    void GenerarGraficoFila(const QString& id) override { llamadas << "Fila(" + id + ")"; }
    void GenerarGraficoOcurrencias(qint16 c, const QString& t, const QString& d) override {
        llamadas << QStringLiteral("Ocurrencias(%1,%2,%3)").arg(c).arg(t, d);
    }
    void GenerarGraficoValores(qint16 c, const QString& t, const QString& d) override {
        llamadas << QStringLiteral("Valores(%1,%2,%3)").arg(c).arg(t, d);
    }
    void GenerarGraficoInformeEconomia(const QString& id) override { llamadas << "Economia(" + id + ")"; }
    void GenerarGraficoHorizontal(const QString& n) override { llamadas << "Horizontal(" + n + ")"; }
    void CargarFichaSocio(const QString& id) override { llamadas << "Socio(" + id + ")"; }
    void GenerarGraficoVertical(const QString& s, const QString& c) override {
        llamadas << "Vertical(" + s + "," + c + ")";
    }
    void cargaAleatoria(const QString& c) override { llamadas << "Indicador(" + c + ")"; }
    void CargarFichaAnimal(const QString& id) override { llamadas << "Animal(" + id + ")"; }
    void AbrirFichaPotrero(qint32 id) override { llamadas << QStringLiteral("Potrero(%1)").arg(id); }
    void MostrarFacturaLeche(qint32 id) override { llamadas << QStringLiteral("Leche(%1)").arg(id); }
    void GenerarListadoReporte(qint32 id, const QDate& f) override {
        llamadas << QStringLiteral("Listado(%1,%2)").arg(id).arg(f.toString(Qt::ISODate));
    }
    void GenerarListadoReporteCategorico(qint32 id, const QString& c) override {
        llamadas << QStringLiteral("Categoria(%1,%2)").arg(id).arg(c);
    }
    void RecalcularArbol() override { llamadas << "Recalcular"; }
    void MostrarControl(const QString& id) override { llamadas << "Control(" + id + ")"; }
    void MostrarEstado(const QString& t) override { llamadas << "Estado(" + t + ")"; }
};

PageElement el(const QString& tag, const QString& id = {}, QMap<QString, QString> attrs = {}) {
    return PageElement{tag, id, attrs.value("name"), attrs, -1};
}

// A click on `fuente` under `padres` (nearest first); the page keeps event 7.
PageEvent clic(const PageElement& fuente, const QList<PageElement>& padres) {
    PageEvent e;
    e.kind = "click";
    e.source = fuente;
    e.parents = padres;
    e.number = 7;
    return e;
}

// A custom report page: the column headers and a tree marker when asked.
MemoryDocument pagina(bool arbol = false) {
    MemoryDocument d;
    MemoryDocument::Element desde{"Desde", {}, {}, {}, {}};
    desde.cells = QStringList{"Periodo", "ene-01-2023", "feb-01-2023"};
    d.add(desde);
    d.add({"totalColumna3", {}, {}, "Color", {}});
    d.add({"valoresColumna12", {}, {}, "Peso", {}});
    MemoryDocument::Element serie{"LecheMes7", "LecheMes", {}, {}, {{"name", "LecheMes"}}};
    d.add(serie);
    MemoryDocument::Element otra{"Otra2", "Otra", {}, {}, {{"name", "Otra"}}};
    d.add(otra);
    MemoryDocument::Element casilla{"chkUno", {}, {}, {}, {{"type", "checkbox"}}};
    d.add(casilla);
    MemoryDocument::Element texto{"txtPeso", {}, "12", {}, {{"type", "text"}}};
    d.add(texto);
    if (arbol) d.add({"tiparbol", "TipoArbol", "Ceba", {}, {}});
    return d;
}

struct Caso {
    const char* nombre;
    PageEvent evento;
    bool arbol;
    QStringList html;  // the inner HTML of the source and its parent
    QStringList esperado;
};

TEST_F(ClicPagina, EachMarkAsksForItsActionAndNothingElseDoes) {
    const PageElement tr = el("TR"), tbody = el("TBODY"), table = el("TABLE"), body = el("BODY"), html = el("HTML");
    auto fila = [&](const QString& id, QMap<QString, QString> a = {}) { return el("TR", id, a); };
    const std::vector<Caso> casos = {
        {"outside the body", clic(html, {}), true, {}, {}},
        {"a total heading", clic(el("TH", "totalColumna3", {{"tipodato", "Cadena"}}), {tr, table}), false, {},
         {"Ocurrencias(3,Color,Cadena)"}},
        {"a value heading", clic(el("TH", "valoresColumna12", {{"tipodato", "Numero"}}), {tr}), false, {},
         {"Valores(12,Peso,Numero)"}},
        {"a heading without the mark", clic(el("TH", "Encabezado"), {tr}), false, {}, {}},
        {"a heading whose column is no number", clic(el("TH", "totalColumnaX", {{"tipodato", "Cadena"}}), {tr}),
         false, {}, {}},
        {"wrapped text in an animal's row", clic(el("NOBR"), {el("TD"), fila("Animal000000012345"), tbody}), false,
         {"Lola", "<nobr>Lola</nobr>"}, {"Animal(000000012345)"}},
        {"a cell of an animal's row", clic(el("TD"), {fila("Animal000000000009"), tbody}), false, {"x", ""},
         {"Animal(000000000009)"}},
        {"an animal id with letters", clic(el("TD"), {fila("Animal0000000000x9"), tbody}), false, {"", ""}, {}},
        {"an animal id beyond 32 bits", clic(el("TD"), {fila("Animal999999999999"), tbody}), false, {"", ""}, {}},
        {"an animal id of zero", clic(el("TD"), {fila("Animal000000000000"), tbody}), false, {"", ""}, {}},
        {"a report row", clic(el("TD"), {fila("Fila12"), tbody}), false, {"3", ""}, {"Fila(Fila12)"}},
        {"a row id with a small f", clic(el("TD"), {fila("fila12"), tbody}), false, {"3", ""}, {}},
        {"a paddock row", clic(el("TD"), {fila("Potrero000000000007"), tbody}), false, {"", ""}, {"Potrero(7)"}},
        {"the economic report", clic(el("TD"), {fila("Economia General-TOTAL EGRESOS"), tbody}), false, {"", ""},
         {"Economia(Economia General-TOTAL EGRESOS)"}},
        {"Economia without General", clic(el("TD"), {fila("Economia-TOTAL"), tbody}), false, {"", ""}, {}},
        {"a member row", clic(el("TD"), {fila("IDSocio125"), tbody}), false, {"", ""}, {"Socio(IDSocio125)"}},
        {"a member number with letters", clic(el("TD"), {fila("IDSocio12a"), tbody}), false, {"", ""}, {}},
        {"a milk sale", clic(el("TD"), {fila("MercadoLeche000000000042"), tbody}), false, {"", ""}, {"Leche(42)"}},
        {"a custom report cell by time",
         clic(el("SUBRPT"), {el("TD", {}, {{"idmes", "2"}}), fila("Fila3", {{"idfiltro", "4"}}), tbody}), false,
         {"7", "<subrpt>7</subrpt>"}, {"Listado(4,2023-02-01)"}},
        {"a custom report cell by category",
         clic(el("SUBRPTCAT"), {el("TD", {}, {{"idmes", "1"}}), fila("Fila3", {{"idfiltro", "9"}}), tbody}), false,
         {"7", "<subrptcat>7</subrptcat>"}, {"Categoria(9,ene-01-2023)"}},
        {"a custom report's caption cell", clic(el("TD"), {fila("Fila3", {{"idfiltro", "4"}}), tbody}), false,
         {"Servicios", ""}, {"Fila(Fila3)"}},
        {"a custom report cell whose column is no number",
         clic(el("SUBRPT"), {el("TD", {}, {{"idmes", "x"}}), fila("Fila3", {{"idfiltro", "4"}}), tbody}), false,
         {"7", "<subrpt>7</subrpt>"}, {}},
        {"a custom report cell without its filter",
         clic(el("SUBRPT"), {el("TD", {}, {{"idmes", "1"}}), fila("Fila3"), tbody}), false,
         {"7", "<subrpt>7</subrpt>"}, {}},
        {"a custom report cell past the header's columns",
         clic(el("SUBRPT"), {el("TD", {}, {{"idmes", "5"}}), fila("Fila3", {{"idfiltro", "4"}}), tbody}), false,
         {"7", "<subrpt>7</subrpt>"}, {}},
        {"a series chart", clic(el("IMG"), {el("TD", "LecheMes7"), tr}), false, {}, {"Vertical(LecheMes,7)"}},
        {"a picture in a cell of another name", clic(el("IMG"), {el("TD", "Otra2"), tr}), false, {}, {}},
        {"a picture in a cell without id", clic(el("IMG"), {el("TD"), tr}), false, {}, {}},
        {"an indicator label", clic(el("SPAN", "lblEdad"), {el("DIV"), body}), true, {}, {"Indicador(lblEdad)"}},
        {"a label without id", clic(el("SPAN"), {el("DIV"), body}), true, {}, {}},
        {"the balance label", clic(el("LABEL", "lblBalancePorcentaje"), {el("DIV")}), false, {},
         {"Horizontal(BalancePorcentaje)"}},
        {"another label", clic(el("LABEL", "lblOtro"), {el("DIV")}), true, {}, {}},
        {"a check box of a tree", clic(el("INPUT", "chkUno"), {el("DIV")}), true, {}, {}},
        {"a text input of a tree", clic(el("INPUT", "txtPeso"), {el("DIV")}), true, {}, {"Recalcular"}},
        {"an input without id", clic(el("INPUT"), {el("DIV")}), true, {}, {}},
        {"a text input of a listing", clic(el("INPUT", "txtPeso"), {el("DIV")}), false, {}, {}},
        {"the body of a tree", clic(body, {html}), true, {}, {"Recalcular"}},
        {"a row itself, between cells", clic(el("TR", "Fila3"), {tbody, table}), true, {}, {"Recalcular"}},
        {"the body of a listing", clic(body, {html}), false, {}, {}},
        {"the diagnostic tag", clic(el("xx", "ctl"), {body}), false, {}, {"Control(ctl)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryDocument doc = pagina(c.arbol);
        if (!c.html.isEmpty()) doc.setEventHtml(7, c.html);
        Registro r;
        bp::m_docHTML_onclick(c.evento, doc, r);
        EXPECT_EQ(r.llamadas, c.esperado);
        EXPECT_EQ(r.cierres, 1) << "every click closes the indicator window first";
    }
}

TEST_F(ClicPagina, AMissingElementEndsTheClickWithoutAMessage) {
    // No "Desde" row on a custom report page, and a heading missing from the page.
    MemoryDocument doc;
    doc.setEventHtml(7, {"7", "<subrpt>7</subrpt>"});
    ScopedPrompter sp;  // any message would fail the test
    Registro r;
    bp::m_docHTML_onclick(clic(el("SUBRPT"), {el("TD", {}, {{"idmes", "1"}}), el("TR", "Fila3", {{"idfiltro", "4"}})}),
                          doc, r);
    bp::m_docHTML_onclick(clic(el("IMG"), {el("TD", "LecheMes7"), el("TR")}), doc, r);
    EXPECT_TRUE(r.llamadas.isEmpty());
}

TEST(TeclaPagina, EnterOrTabInAnInputRecomputes) {
    const struct {
        const char* tag;
        int tecla;
        bool recalcula;
    } casos[] = {{"INPUT", 13, true}, {"INPUT", 9, true}, {"INPUT", 49, false},
                 {"INPUT", 27, false}, {"TEXTAREA", 13, false}, {"SELECT", 9, false}};
    for (const auto& c : casos) {
        PageEvent e;
        e.kind = "keyup";
        e.source = el(c.tag, "txtPeso");
        e.keyCode = c.tecla;
        e.value = "350";
        Registro r;
        bp::m_docHTML_onkeyup(e, r);
        EXPECT_EQ(r.llamadas, c.recalcula ? QStringList({"Estado(350)", "Recalcular"}) : QStringList())
            << c.tag << " " << c.tecla;
    }
}

TEST(IdDePagina, DigitsOnlyWithinTheRange) {
    const qint64 max32 = std::numeric_limits<qint32>::max();
    const struct {
        const char* texto;
        qint64 minimo, maximo;
        qint64 esperado;  // -1: refused
    } casos[] = {
        {"000000012345", 1, max32, 12345}, {"2147483647", 1, max32, max32}, {"2147483648", 1, max32, -1},
        {"0", 1, max32, -1},               {"0", 0, 32767, 0},              {"32768", 0, 32767, -1},
        {"", 0, 10, -1},                   {"12a", 0, 100, -1},             {"-3", -10, 10, -1},
        {" 5", 0, 10, -1},                 {"1 OR 1=1", 0, max32, -1},      {"٣", 0, 10, -1},
        {"9999999999999999999999", 0, max32, -1},
    };
    for (const auto& c : casos) {
        const auto v = bp::IdDePagina(QString::fromUtf8(c.texto), c.minimo, c.maximo);
        EXPECT_EQ(v ? *v : -1, c.esperado) << c.texto;
    }
}

TEST(NumeroDePagina, NumericTextOfThePages) {
    const QString nbsp(QChar(0xA0));
    const struct {
        QString texto;
        std::optional<double> numero;
    } casos[] = {
        {"1,234,567", 1234567},  {" 12.5 ", 12.5}, {nbsp + nbsp + "3", 3}, {"-2", -2}, {"+4.25", 4.25},
        {".5", 0.5},             {"7.", 7},        {"-", std::nullopt},     {"", std::nullopt},
        {"$5", std::nullopt},    {"1e3", std::nullopt}, {"abc", std::nullopt}, {"(5)", std::nullopt},
        {"1.2.3", std::nullopt}, {",5", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(bp::NumeroDePagina(c.texto), c.numero) << c.texto.toStdString();
    EXPECT_EQ(bp::NumeroInicial(nbsp + "12kg"), 12);
    EXPECT_EQ(bp::NumeroInicial("kg"), 0);
}

}  // namespace
}  // namespace corv::test

#include "platform/rtf/rtf.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <vector>

namespace {

// One run of text with the formats the note editor uses. `parrafo` opens a new paragraph first.
struct Tramo {
    Tramo(QString t = {}, QString f = {}, double p = 12, bool b_ = false, bool i_ = false, bool u_ = false,
          QColor c = {}, bool par = false)
        : texto(std::move(t)), fuente(std::move(f)), puntos(p), b(b_), i(i_), u(u_), color(c), parrafo(par) {}
    QString texto;
    QString fuente;
    double puntos = 12;
    bool b = false, i = false, u = false;
    QColor color;
    bool parrafo = false;
};

std::ostream& operator<<(std::ostream& os, const Tramo& t) {
    return os << (t.parrafo ? "¶" : "") << '"' << t.texto.toStdString() << "\" " << t.fuente.toStdString()
              << ' ' << t.puntos << (t.b ? " b" : "") << (t.i ? " i" : "") << (t.u ? " u" : "") << ' '
              << (t.color.isValid() ? t.color.name().toStdString() : "auto");
}

bool operator==(const Tramo& a, const Tramo& b) {
    return a.texto == b.texto && a.fuente == b.fuente && a.puntos == b.puntos && a.b == b.b && a.i == b.i &&
           a.u == b.u && a.color == b.color && a.parrafo == b.parrafo;
}

void construir(QTextDocument& doc, const std::vector<Tramo>& tramos) {
    QTextCursor c(&doc);
    for (const Tramo& t : tramos) {
        QTextCharFormat f;
        if (!t.fuente.isEmpty()) f.setFontFamilies(QStringList{t.fuente});
        f.setFontPointSize(t.puntos);
        if (t.b) f.setFontWeight(QFont::Bold);
        f.setFontItalic(t.i);
        f.setFontUnderline(t.u);
        if (t.color.isValid()) f.setForeground(t.color);
        if (t.parrafo) c.insertBlock(QTextBlockFormat(), f);
        c.insertText(t.texto, f);
    }
}

// The document as runs; Qt merges neighbouring fragments of equal format, so both sides
// of a comparison are taken through this.
std::vector<Tramo> tramos(const QTextDocument& doc) {
    std::vector<Tramo> out;
    bool primero = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        bool nuevo = !primero;
        primero = false;
        if (b.begin().atEnd()) out.push_back(Tramo({}, {}, 0, false, false, false, {}, nuevo));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList fams = f.fontFamilies().toStringList();
            Tramo t{it.fragment().text(), fams.isEmpty() ? doc.defaultFont().family() : fams.first(),
                    f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF(),
                    f.fontWeight() > QFont::Medium, f.fontItalic(), f.fontUnderline(),
                    f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color(), nuevo};
            nuevo = false;
            out.push_back(t);
        }
    }
    return out;
}

const QColor kRojo(200, 0, 0), kAzul(0, 60, 180);

struct Nota {
    const char* nombre;
    std::vector<Tramo> tramos;
};

std::vector<Nota> notas() {
    return {
        {"sencilla", {{u"Vacunación del lote 3 hecha."_qs, u"Arial"_qs}}},
        {"completa",
         {{u"Señal: "_qs, u"Arial"_qs, 12, true},
          {u"ternero ñandú, pingüino,\u00A0"_qs, u"Arial"_qs, 12},
          {u"cursiva"_qs, u"Arial"_qs, 12, false, true},
          {u" y "_qs, u"Arial"_qs, 12},
          {u"subrayado"_qs, u"Arial"_qs, 12, false, false, true},
          {u"Precio: 1.250 € — pagado 🐄"_qs, u"Times New Roman"_qs, 18, true, true, true, kRojo, true},
          {u"texto azul pequeño"_qs, u"Times New Roman"_qs, 8.5, false, false, false, kAzul, true},
          {u" y rojo"_qs, u"Arial"_qs, 8.5, false, false, false, kRojo},
          {u"llaves {x} y barra \\ \ttab"_qs, u"Arial"_qs, 12, false, false, false, {}, true},
          {u"primera\u2028segunda línea"_qs, u"Arial"_qs, 12, false, false, false, {}, true}}},
        {"parrafos vacios",
         {{u"uno"_qs, u"Arial"_qs},
          {u""_qs, u"Arial"_qs, 12, false, false, false, {}, true},
          {u"tres"_qs, u"Arial"_qs, 12, false, false, false, {}, true},
          {u""_qs, u"Arial"_qs, 12, false, false, false, {}, true}}},
        {"vacia", {}},
    };
}

TEST(Rtf, IdaYVueltaConservaTextoYFormatos) {
    for (const Nota& n : notas()) {
        SCOPED_TRACE(n.nombre);
        QTextDocument original;
        construir(original, n.tramos);
        const QString rtf = corv::rtf::escribir(original);

        EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg1252\\deff0"_qs)) << rtf.toStdString();
        for (const QChar c : rtf) ASSERT_LT(c.unicode(), 0x80) << "RTF must be 7-bit: " << rtf.toStdString();

        QTextDocument leido;
        corv::rtf::leer(rtf, leido);
        EXPECT_EQ(leido.toPlainText(), original.toPlainText());
        EXPECT_EQ(leido.blockCount(), original.blockCount());
        EXPECT_EQ(tramos(leido), tramos(original)) << rtf.toStdString();
        // Writing what was read gives the same RTF.
        EXPECT_EQ(corv::rtf::escribir(leido), rtf);
        EXPECT_EQ(corv::rtf::textoPlano(rtf), original.toPlainText());
    }
}

TEST(Rtf, EscapaCaracteresEspecialesYUnicode) {
    QTextDocument doc;
    construir(doc, {{u"a\\b{c}ñ€🐄\u0101"_qs, u"Arial"_qs}});
    const QString rtf = corv::rtf::escribir(doc);
    EXPECT_TRUE(rtf.contains(u"a\\\\b\\{c\\}"_qs));
    EXPECT_TRUE(rtf.contains(u"\\u241\\'f1"_qs));             // ñ with its cp1252 byte
    EXPECT_TRUE(rtf.contains(u"\\u8364\\'80"_qs));            // € is 0x80 in cp1252
    EXPECT_TRUE(rtf.contains(u"\\u-10179?\\u-9212?"_qs));     // surrogate pair, signed
    EXPECT_TRUE(rtf.contains(u"\\u257?"_qs));                 // ā has no cp1252 byte
}

QString envolver(const char* cuerpo) {
    return u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"_qs + QString::fromUtf8(cuerpo) +
           u"}"_qs;
}

TEST(Rtf, LeeEscapes) {
    const struct {
        const char* rtf;
        QString texto;
    } casos[] = {
        {R"(\'f1and\'fa \'80)", u"ñandú €"_qs},
        {R"(\'93hola\'94 \'85)", u"“hola” …"_qs},
        {R"(\u241?and\u250\'fa)", u"ñandú"_qs},
        {R"(\uc2\u8364 EU fin)", u"€ fin"_qs},
        {R"(\uc0\u8364 fin)", u"€fin"_qs},
        {R"(\u-10179?\u-9212?)", u"🐄"_qs},
        {R"(\u241{\b x})", u"ñx"_qs},  // the skip stops at a group
        {R"(\\ \{ \} a\~b)", u"\\ { } a b"_qs},  // toPlainText turns the no-break space into a space
        {R"(a\tab b\line c\par d)", u"a\tb\nc\nd"_qs},
        {R"(a\emdash b\endash c\lquote d\rquote \ldblquote e\rdblquote \bullet)", u"a—b–c‘d’“e”•"_qs},
        {R"(a{\*\foo oculto {anidado}}b{\*\generator Riched20;}c)", u"abc"_qs},
        {R"(a\foo123 b\xyz-4 c\qc\sa200 d)", u"abcd"_qs},
        {"a\r\nb\\\nc", u"ab\nc"_qs},  // line ends are ignored; backslash-newline is \par
        {R"({\info{\title Nota}{\author X}}{\stylesheet{\s0 Normal;}}texto)", u"texto"_qs},
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}})", u"enlace"_qs},
        {R"(\bin3 abcdef)", u"def"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(corv::rtf::textoPlano(envolver(c.rtf)), c.texto);
    }
}

TEST(Rtf, LeeLoQueEscribenOtrosEditores) {
    // WordPad-like: \nouicompat, \viewkind, \uc1, trailing \par, CRLF.
    const QString wordpad = QString::fromUtf8(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang10 Pesaje del d\\'eda: \\b 350 kg\\b0\\par\r\n"
        "\\cf1\\i Revisar\\i0  \\ul pezu\\'f1a\\ulnone\\cf2\\f1\\fs28  ma\\'f1ana\\cf0\\f0\\fs22\\par\r\n}\r\n\0",
        -1);
    QTextDocument doc;
    corv::rtf::leer(wordpad, doc);
    EXPECT_EQ(doc.toPlainText(), u"Pesaje del día: 350 kg\nRevisar pezuña mañana"_qs);
    const std::vector<Tramo> esperado = {
        {u"Pesaje del día: "_qs, u"Calibri"_qs, 11},
        {u"350 kg"_qs, u"Calibri"_qs, 11, true},
        {u"Revisar"_qs, u"Calibri"_qs, 11, false, true, false, QColor(255, 0, 0), true},
        {u" "_qs, u"Calibri"_qs, 11, false, false, false, QColor(255, 0, 0)},
        {u"pezuña"_qs, u"Calibri"_qs, 11, false, false, true, QColor(255, 0, 0)},
        {u" mañana"_qs, u"Courier New"_qs, 14, false, false, false, QColor(0, 0, 255)},
    };
    EXPECT_EQ(tramos(doc), esperado);

    // LibreOffice-like: panose and alternative names in the font table, a stylesheet,
    // \*\generator, \info, \pard\plain paragraphs with \loch/\hich, \'hh text.
    const QString libre = QString::fromUtf8(
        "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 Symbol;}"
        "{\\f3\\fswiss\\fprq2\\fcharset0{\\*\\panose 020b0604020202020204}Liberation Sans{\\*\\falt Arial};}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}\n"
        "{\\stylesheet{\\s0\\snext0\\ql\\widctlpar\\hyphpar0\\ltrpar\\cf0\\loch\\f3\\fs24 Normal;}}"
        "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
        "{\\info{\\creatim\\yr2026\\mo12\\dy17\\hr10\\min5}{\\revtim\\yr2026}}\\deftab709\n"
        "\\viewkind5\\viewscale100\n"
        "{\\*\\pgdsctbl\n{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838 Default Page Style;}}\n"
        "\\formshade{\\*\\pgdscno0}\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1134\\margb1134"
        "\\sectd\\sbknone\\pgndec\\sftnnar\\saftnnrlc\\sectunlocked1\\pgwsxn11906\\pghsxn16838\\ftnbj\\ftnstart1"
        "\\ftnrstcont\\ftnnar\\aenddoc\\aftnrstcont\\aftnstart1\\aftnnrlc\n"
        "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\ql\\widctlpar\\hyphpar0\\ltrpar\\cf0\\loch\\f3\\fs24"
        "{\\loch Toro }{\\b\\loch Nro. 12}\n"
        "\\par \\pard\\plain \\s0\\ql\\widctlpar\\hyphpar0\\ltrpar\\cf0\\loch\\f3\\fs24{\\cf2\\fs20\\loch "
        "Vacuna aplicada \\u8364\\'80 30}\n\\par }");
    corv::rtf::leer(libre, doc);
    EXPECT_EQ(doc.toPlainText(), u"Toro Nro. 12\nVacuna aplicada € 30"_qs);
    const std::vector<Tramo> esperado2 = {
        {u"Toro "_qs, u"Liberation Sans"_qs, 12},
        {u"Nro. 12"_qs, u"Liberation Sans"_qs, 12, true},
        {u"Vacuna aplicada € 30"_qs, u"Liberation Sans"_qs, 10, false, false, false, QColor(0, 128, 0), true},
    };
    EXPECT_EQ(tramos(doc), esperado2);
}

TEST(Rtf, TextoQueNoEsRtfSeLeeComoTextoPlano) {
    const QString viejo = u"Nota antigua {con llaves} y \\barra\nsegunda línea"_qs;
    QTextDocument doc;
    corv::rtf::leer(viejo, doc);
    EXPECT_EQ(doc.toPlainText(), viejo);
    EXPECT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(corv::rtf::textoPlano(viejo), viejo);
    EXPECT_EQ(corv::rtf::textoPlano(QString()), QString());

    // Reading replaces what was there.
    corv::rtf::leer(envolver("nuevo"), doc);
    EXPECT_EQ(doc.toPlainText(), u"nuevo"_qs);
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(Rtf, EntradaMalformadaNoRompe) {
    const struct {
        QString rtf;
        QString texto;
    } casos[] = {
        {u"{\\rtf1 {\\b hola"_qs, u"hola"_qs},                    // truncated groups
        {u"{\\rtf1 a}}}}b"_qs, u"a"_qs},                          // extra braces end the document
        {u"{\\rtf1 a\\"_qs, u"a"_qs},
        {u"{\\rtf1 a\\'"_qs, u"a"_qs},
        {u"{\\rtf1 a\\'4"_qs, u"a"_qs},
        {u"{\\rtf1 a\\'zzb}"_qs, u"ab"_qs},
        {u"{\\rtf1 \\fs99999999999999999999999 x\\fs-5 y}"_qs, u"xy"_qs},
        {u"{\\rtf1 \\u99999999999 x}"_qs, QString()},  // only checked for not crashing
        {u"{\\rtf1 \\uc999999999\\u65 abcdefghijklmn}"_qs, QString()},
        {u"{\\rtf1 \\bin999999999999 x}"_qs, QString()},
        {u"{\\rtf1 \\cf99 \\f77 a}"_qs, u"a"_qs},                  // indices outside the tables
        {u"{\\rtf1 {\\fonttbl{\\f0 Arial"_qs, QString()},
        {u"{\\rtf1 {\\colortbl\\red999999999\\green-3;}\\cf1 a}"_qs, u"a"_qs},
        {u"{\\rtf1 \\thisisaverylongcontrolwordthatgoesonandonandonandon123 a}"_qs, u"a"_qs},
        {u"{\\rtf1 "_qs + QString(200000, u'{') + u"x"_qs, u"x"_qs},  // very deep nesting
        {u"{\\rtf1 a"_qs + QString(100000, u'}'), u"a"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rtf.left(80).toStdString());
        const QString t = corv::rtf::textoPlano(c.rtf);
        if (!c.texto.isNull()) {
            EXPECT_EQ(t, c.texto);
        }
    }
}

TEST(Rtf, FuzzPorCortesYBytesCambiados) {
    QTextDocument doc;
    construir(doc, notas()[1].tramos);
    const QString rtf = corv::rtf::escribir(doc);
    // Every prefix parses, and the text read never exceeds the full note's.
    const QString completo = doc.toPlainText();
    for (qsizetype n = 0; n <= rtf.size(); ++n)
        ASSERT_LE(corv::rtf::textoPlano(rtf.left(n)).size(), std::max<qsizetype>(completo.size(), n));

    QRandomGenerator rng(20261217);
    const QString alfabeto = u"{}\\';?-0123456789abfsuclpr \n\u00f1"_qs;
    for (int k = 0; k < 500; ++k) {
        QString m = rtf;
        for (int j = 0; j < 8; ++j)
            m[rng.bounded(int(m.size()))] = alfabeto[rng.bounded(int(alfabeto.size()))];
        QTextDocument d;
        corv::rtf::leer(m, d);
    }
    SUCCEED();
}

}  // namespace

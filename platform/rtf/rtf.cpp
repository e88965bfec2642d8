#include "platform/rtf/rtf.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>

namespace corv::rtf {

namespace {

// cp1252 bytes 0x80..0x9F; the five unassigned ones map to themselves, as Windows does.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar desdeCp1252(int byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(kCp1252Alto[byte - 0x80]);
    return QChar(char16_t(byte));
}

// The cp1252 byte for `c`, or -1 if it has none.
int aCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[i] == c && c >= 0x100) return 0x80 + i;
    return -1;
}

// ---------------------------------------------------------------- writer

void escaparTexto(const QString& s, QString& out) {
    for (const QChar ch : s) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'\\': out += u"\\\\"; continue;
        case u'{': out += u"\\{"; continue;
        case u'}': out += u"\\}"; continue;
        case u'\t': out += u"\\tab "; continue;
        case 0x2028: out += u"\\line "; continue;
        case 0x00A0: out += u"\\~"; continue;
        case QChar::ObjectReplacementCharacter: continue;  // images are not kept in notes
        default: break;
        }
        if (c < 0x20) continue;
        if (c < 0x80) {
            out += ch;
            continue;
        }
        // \uN takes a signed 16-bit number; surrogate pairs go as two escapes, as Word writes them.
        out += QStringLiteral("\\u%1").arg(c > 0x7FFF ? int(c) - 0x10000 : int(c));
        const int b = aCp1252(c);
        if (b >= 0x80)
            out += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
        else
            out += u'?';
    }
}

QString familiaDe(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList fams = f.fontFamilies().toStringList();
    QString fam = fams.isEmpty() ? doc.defaultFont().family() : fams.first();
    fam.remove(u';');  // ';' ends an entry of the font table
    return fam;
}

int mediosPuntos(const QTextCharFormat& f, const QTextDocument& doc) {
    double pt = f.fontPointSize();
    if (pt <= 0) pt = doc.defaultFont().pointSizeF();
    if (pt <= 0) pt = 12;
    return std::max(1, qRound(pt * 2));
}

}  // namespace

QString escribir(const QTextDocument& doc) {
    QStringList fuentes{familiaDe(QTextCharFormat(), doc)};  // \f0 is the document's font
    QList<QRgb> colores;                                       // \cf1.. ; \cf0 is automatic

    QString cuerpo;
    QString ultimo;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            const QString fam = familiaDe(f, doc);
            int nf = int(fuentes.indexOf(fam));
            if (nf < 0) {
                nf = int(fuentes.size());
                fuentes << fam;
            }
            int nc = 0;
            if (f.foreground().style() != Qt::NoBrush) {
                const QRgb rgb = f.foreground().color().rgb();
                nc = int(colores.indexOf(rgb)) + 1;
                if (nc == 0) {
                    colores << rgb;
                    nc = int(colores.size());
                }
            }
            QString cod = QStringLiteral("\\plain\\f%1\\fs%2").arg(nf).arg(mediosPuntos(f, doc));
            if (f.fontWeight() > QFont::Medium) cod += u"\\b";
            if (f.fontItalic()) cod += u"\\i";
            if (f.fontUnderline()) cod += u"\\ul";
            if (nc > 0) cod += QStringLiteral("\\cf%1").arg(nc);
            cod += u' ';
            if (cod != ultimo) {
                cuerpo += cod;
                ultimo = cod;
            }
            escaparTexto(frag.text(), cuerpo);
        }
        // Every paragraph ends in \par, as other editors write it; the reader drops the last one.
        cuerpo += u"\\par\n";
    }

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (int i = 0; i < fuentes.size(); ++i) {
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        escaparTexto(fuentes[i], out);
        out += u";}";
    }
    out += u"}\n{\\colortbl ;";
    for (const QRgb c : colores)
        out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
    out += u"}\n\\pard ";
    out += cuerpo;
    out += u'}';
    return out;
}

// ---------------------------------------------------------------- reader

namespace {

enum class Destino { Texto, Fuentes, Colores, Omitir };

struct Estado {
    Destino destino = Destino::Texto;
    int fuente = -1;  // index into the font table; -1 = \deff
    int medios = 24;  // half-points; RTF's default is 12 pt
    bool negrita = false, cursiva = false, subrayado = false;
    int color = 0;
    int uc = 1;
};

// Destinations whose text is not part of the note.
bool esDestinoOmitido(const QString& w) {
    static const QStringList lista = {
        u"info"_qs, u"stylesheet"_qs, u"pict"_qs, u"object"_qs, u"header"_qs, u"headerl"_qs,
        u"headerr"_qs, u"headerf"_qs, u"footer"_qs, u"footerl"_qs, u"footerr"_qs, u"footerf"_qs,
        u"footnote"_qs, u"listtable"_qs, u"listoverridetable"_qs, u"revtbl"_qs, u"rsidtbl"_qs,
        u"generator"_qs, u"xmlnstbl"_qs, u"themedata"_qs, u"colorschememapping"_qs,
        u"latentstyles"_qs, u"datastore"_qs, u"filetbl"_qs, u"pgdsctbl"_qs, u"fldinst"_qs,
        u"nonshppict"_qs, u"shp"_qs, u"template"_qs, u"userprops"_qs};
    return lista.contains(w);
}

class Lector {
public:
    Lector(const QString& rtf, QTextDocument& doc) : s_(rtf), cursor_(&doc) {}

    void leer() {
        pila_.push_back(Estado{});
        const qsizetype n = s_.size();
        while (p_ < n && !fin_) {
            const QChar ch = s_[p_];
            if (saltar_ > 0 && ch != u'{' && ch != u'}') {
                // Fallback characters after \uN: a char, a \'hh or a control word counts as one.
                if (ch == u'\\') {
                    ++p_;
                    controlIgnorado();
                    --saltar_;
                } else {
                    ++p_;
                    if (ch != u'\r' && ch != u'\n') --saltar_;
                }
                continue;
            }
            saltar_ = 0;
            ++p_;
            if (ch == u'{') {
                abrir();
            } else if (ch == u'}') {
                cerrar();
            } else if (ch == u'\\') {
                control();
            } else if (ch != u'\r' && ch != u'\n') {
                texto(ch);
            }
        }
        volcar();
    }

private:
    static constexpr int kMaxProfundidad = 512;

    Estado& st() { return pila_.back(); }

    void abrir() {
        if (pila_.size() >= kMaxProfundidad) {
            ++desborde_;  // deeper groups share the innermost state
            return;
        }
        pila_.push_back(pila_.back());
        grupoNuevo_ = true;
    }

    void cerrar() {
        if (desborde_ > 0) {
            --desborde_;
            return;
        }
        if (pila_.size() <= 1) {
            fin_ = true;  // the document's closing brace; anything after it is ignored
            return;
        }
        const Estado saliente = pila_.back();
        if (saliente.destino == Destino::Fuentes && pila_[pila_.size() - 2].destino == Destino::Fuentes)
            cerrarFuente();
        pila_.pop_back();
    }

    // Control word or symbol after '\\'. Returns the word (empty for symbols).
    struct Palabra {
        QString nombre;
        bool tieneNumero = false;
        int numero = 0;
    };

    Palabra palabra() {
        Palabra w;
        const qsizetype n = s_.size();
        while (p_ < n && w.nombre.size() < 32 && isLetra(s_[p_])) w.nombre += s_[p_++];
        while (p_ < n && isLetra(s_[p_])) ++p_;  // overlong words are truncated, not trusted
        bool neg = false;
        if (p_ + 1 < n && s_[p_] == u'-' && s_[p_ + 1].isDigit()) {
            neg = true;
            ++p_;
        }
        qint64 v = 0;
        while (p_ < n && s_[p_] >= u'0' && s_[p_] <= u'9') {
            w.tieneNumero = true;
            if (v < 100000000000LL) v = v * 10 + (s_[p_].unicode() - u'0');
            ++p_;
        }
        v = std::min<qint64>(v, 2000000000LL);
        w.numero = int(neg ? -v : v);
        if (p_ < n && s_[p_] == u' ') ++p_;
        return w;
    }

    static bool isLetra(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    int hex() {
        if (p_ + 2 > s_.size()) {
            p_ = s_.size();
            return -1;
        }
        bool ok = false;
        const int v = s_.mid(p_, 2).toInt(&ok, 16);
        p_ += 2;
        return ok && v >= 0 ? v : -1;
    }

    void controlIgnorado() {
        if (p_ >= s_.size()) return;
        if (isLetra(s_[p_])) {
            palabra();
        } else if (s_[p_++] == u'\'') {
            hex();
        }
    }

    void control() {
        if (p_ >= s_.size()) return;
        const bool inicioGrupo = grupoNuevo_;
        grupoNuevo_ = false;
        const QChar c = s_[p_];
        if (!isLetra(c)) {
            ++p_;
            switch (c.unicode()) {
            case u'\\': case u'{': case u'}': texto(c); break;
            case u'~': texto(QChar(0x00A0)); break;
            case u'_': texto(QChar(0x2011)); break;
            case u'*': if (inicioGrupo) st().destino = Destino::Omitir; break;
            case u'\'': {
                const int b = hex();
                if (b >= 0) texto(desdeCp1252(b));
                break;
            }
            case u'\n': case u'\r': parrafo(); break;
            default: break;  // \- optional hyphen, \| \: index marks
            }
            return;
        }
        const Palabra w = palabra();
        const QString& n = w.nombre;
        const int v = w.numero;
        Estado& e = st();
        if (n == u"par") parrafo();
        else if (n == u"line") texto(QChar(0x2028));
        else if (n == u"tab") texto(u'\t');
        else if (n == u"u") {
            texto(QChar(char16_t(v < 0 ? v + 0x10000 : v)));
            saltar_ = e.uc;
        } else if (n == u"uc") e.uc = std::clamp(v, 0, 10);
        else if (n == u"plain") {
            e.fuente = -1, e.medios = 24, e.negrita = e.cursiva = e.subrayado = false, e.color = 0;
        } else if (n == u"b") e.negrita = !w.tieneNumero || v != 0;
        else if (n == u"i") e.cursiva = !w.tieneNumero || v != 0;
        else if (n == u"ul" || n == u"uld" || n == u"uldb" || n == u"ulw" || n == u"uldash" ||
                 n == u"ulth" || n == u"ulwave")
            e.subrayado = !w.tieneNumero || v != 0;
        else if (n == u"ulnone") e.subrayado = false;
        else if (n == u"f") {
            if (e.destino == Destino::Fuentes) fuenteActual_ = v;
            else e.fuente = v;
        } else if (n == u"fs") e.medios = std::clamp(v, 2, 2000);
        else if (n == u"cf") e.color = v;
        else if (n == u"deff") deff_ = v;
        else if (n == u"fonttbl") e.destino = Destino::Fuentes;
        else if (n == u"colortbl") e.destino = Destino::Colores;
        else if (n == u"red") rojo_ = std::clamp(v, 0, 255), hayColor_ = true;
        else if (n == u"green") verde_ = std::clamp(v, 0, 255), hayColor_ = true;
        else if (n == u"blue") azul_ = std::clamp(v, 0, 255), hayColor_ = true;
        else if (n == u"emdash") texto(QChar(0x2014));
        else if (n == u"endash") texto(QChar(0x2013));
        else if (n == u"lquote") texto(QChar(0x2018));
        else if (n == u"rquote") texto(QChar(0x2019));
        else if (n == u"ldblquote") texto(QChar(0x201C));
        else if (n == u"rdblquote") texto(QChar(0x201D));
        else if (n == u"bullet") texto(QChar(0x2022));
        else if (n == u"bin") p_ = std::min<qsizetype>(s_.size(), p_ + std::max(0, v));
        else if (esDestinoOmitido(n)) e.destino = Destino::Omitir;
        // anything else (paragraph layout, page setup, ...) is not kept in notes
    }

    void texto(QChar c) {
        grupoNuevo_ = false;
        switch (st().destino) {
        case Destino::Omitir: return;
        case Destino::Fuentes:
            if (c == u';') cerrarFuente();
            else nombreFuente_ += c;
            return;
        case Destino::Colores:
            if (c == u';') {
                colores_ << (hayColor_ ? QColor(rojo_, verde_, azul_) : QColor());
                rojo_ = verde_ = azul_ = 0;
                hayColor_ = false;
            }
            return;
        case Destino::Texto: break;
        }
        QTextCharFormat f = formato();
        if (f != formatoBufer_) {
            volcar();
            formatoBufer_ = f;
        }
        bufer_ += c;
    }

    void cerrarFuente() {
        const QString nombre = nombreFuente_.trimmed();
        if (!nombre.isEmpty() && fuenteActual_ >= 0 && !fuentes_.contains(fuenteActual_))
            fuentes_.insert(fuenteActual_, nombre);
        nombreFuente_.clear();
    }

    QTextCharFormat formato() const {
        const Estado& e = pila_.back();
        QTextCharFormat f;
        const auto fam = fuentes_.constFind(e.fuente < 0 ? deff_ : e.fuente);
        if (fam != fuentes_.constEnd()) f.setFontFamilies(QStringList{*fam});
        f.setFontPointSize(e.medios / 2.0);
        if (e.negrita) f.setFontWeight(QFont::Bold);
        if (e.cursiva) f.setFontItalic(true);
        if (e.subrayado) f.setFontUnderline(true);
        if (e.color > 0 && e.color < colores_.size() && colores_[e.color].isValid())
            f.setForeground(colores_[e.color]);
        return f;
    }

    void parrafo() {
        if (st().destino != Destino::Texto) return;
        volcar();
        ++parrafos_;
    }

    // Text goes in when the format changes; a pending \par only opens a block once
    // something follows it, so the final \par editors write adds no empty paragraph.
    void volcar() {
        if (bufer_.isEmpty()) return;
        for (; parrafos_ > 0; --parrafos_) cursor_.insertBlock(QTextBlockFormat(), formatoBufer_);
        cursor_.insertText(bufer_, formatoBufer_);
        bufer_.clear();
    }

public:
    void cerrarParrafos() {
        for (; parrafos_ > 1; --parrafos_) cursor_.insertBlock(QTextBlockFormat(), formatoBufer_);
    }

private:
    const QString& s_;
    QTextCursor cursor_;
    std::vector<Estado> pila_;
    qsizetype p_ = 0;
    int saltar_ = 0;
    int desborde_ = 0;
    bool fin_ = false;
    bool grupoNuevo_ = false;
    int deff_ = 0;
    QHash<int, QString> fuentes_;
    int fuenteActual_ = -1;
    QString nombreFuente_;
    QList<QColor> colores_;
    int rojo_ = 0, verde_ = 0, azul_ = 0;
    bool hayColor_ = false;
    QString bufer_;
    QTextCharFormat formatoBufer_;
    int parrafos_ = 0;
};

}  // namespace

void leer(const QString& rtf, QTextDocument& doc) {
    const bool deshacer = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);  // loading a note is not an edit
    doc.clear();
    if (!rtf.trimmed().startsWith(u"{\\rtf")) {
        doc.setPlainText(rtf);
    } else {
        Lector l(rtf, doc);
        l.leer();
        l.cerrarParrafos();
    }
    doc.setUndoRedoEnabled(deshacer);
}

QString textoPlano(const QString& rtf) {
    QTextDocument doc;
    leer(rtf, doc);
    return doc.toPlainText();
}

}  // namespace corv::rtf

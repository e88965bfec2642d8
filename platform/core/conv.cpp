#include "platform/core/conv.h"

#include "platform/core/error.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace corv::conv {
namespace {

// A pattern's literal at position i: a character escaped by "\\" or a "quoted" run.
// Leaves i on the literal's last character.
bool quotedLiteral(const QString& p, int& i, QString& out) {
    const QChar c = p[i];
    if (c == u'\\') {
        out = i + 1 < p.size() ? QString(p[++i]) : QString();
        return true;
    }
    if (c == u'"') {
        qsizetype end = p.indexOf(u'"', i + 1);
        if (end < 0) end = p.size();
        out = p.mid(i + 1, end - i - 1);
        i = int(end);
        return true;
    }
    return false;
}

[[noreturn]] void throwOverflow() { throw Error(nerr::Overflow, QStringLiteral("Desbordamiento")); }
[[noreturn]] void throwTypeMismatch() {
    throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
}
[[noreturn]] void throwNull() { throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null")); }

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

std::string intToString(long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// ---- Decimal form of a double ------------------------------------------------------
// |x| = 0.d1d2d3... x 10^exp, at most 15 significant digits and no trailing zeros;
// an empty digit string is zero. Working on these digits (and never on the binary
// value) is what makes 2.345 round to 2.35 the way the old runtime did.
struct Decimal {
    std::string digits;
    int exp = 0;
};

void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

Decimal decompose(double x) {
    Decimal d;
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) return d;
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    ++p;  // 'e'
    const bool negExp = *p == '-';
    ++p;  // sign
    int e = 0;
    std::from_chars(p, res.ptr, e);
    d.exp = (negExp ? -e : e) + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding on the next one.
void roundKeep(Decimal& d, int keep, bool halfEven) {
    const int len = int(d.digits.size());
    if (keep >= len) return;
    if (keep < 0) {
        d = {};
        return;
    }
    const char next = d.digits[size_t(keep)];
    bool up = next > '5';
    if (next == '5') {
        const bool exactHalf = keep + 1 == len;  // trailing zeros are stripped
        up = !halfEven || !exactHalf || (keep > 0 && (d.digits[size_t(keep - 1)] - '0') % 2 == 1);
    }
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i) d.digits[size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    stripTrailingZeros(d);
}

double compose(const Decimal& d) {
    if (d.digits.empty()) return 0;
    const std::string s = "0." + d.digits + "e" + intToString(d.exp);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// ---- Reading numbers --------------------------------------------------------------

enum class Status { Ok, Invalid, Overflow };

struct Parsed {
    Status status = Status::Invalid;
    double value = 0;
};

// Value of intDigits.fracDigits x 10^e, with overflow detected before the conversion.
Parsed makeNumber(const std::string& intDigits, const std::string& fracDigits, long long e, bool neg) {
    std::string all = intDigits + fracDigits;
    const size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) return {Status::Ok, 0};
    all.erase(0, lead);
    const long long scale = e - (long long)fracDigits.size();
    const long long magnitude = (long long)all.size() + scale;  // count of integer digits
    if (magnitude > 400) return {Status::Overflow, 0};
    if (magnitude < -400) return {Status::Ok, 0};
    const std::string s = all + "e" + intToString(scale);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return {Status::Overflow, 0};
        v = 0;
    }
    if (!std::isfinite(v)) return {Status::Overflow, 0};
    return {Status::Ok, neg ? -v : v};
}

// "&H1F" / "&O17" from position `i` (at the '&'). Values that fit 16 bits are signed
// 16-bit numbers, those that fit 32 bits signed 32-bit ones, as the literals were.
// `strict` demands that the digits run to the end of the text.
Parsed parseRadix(const QString& s, int i, bool strict) {
    if (i + 1 >= s.size()) return {strict ? Status::Invalid : Status::Ok, 0};
    const QChar kind = s[i + 1].toUpper();
    const int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (radix == 0) return {strict ? Status::Invalid : Status::Ok, 0};
    quint64 v = 0;
    int j = i + 2;
    for (; j < s.size(); ++j) {
        const char16_t c = s[j].toLower().unicode();
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
        if (digit >= radix) break;
        v = v * quint64(radix) + quint64(digit);
        if (v > 0xFFFFFFFFull) return {Status::Overflow, 0};
    }
    if (strict && (j == i + 2 || j != s.size())) return {Status::Invalid, 0};
    const double value = v <= 0xFFFF ? double(qint16(quint16(v))) : double(qint32(quint32(v)));
    return {Status::Ok, value};
}

Parsed parseStrict(const QString& text) {
    const QString s = text.trimmed();
    const int n = int(s.size());
    if (n == 0) return {};
    if (s[0] == u'&') return parseRadix(s, 0, true);

    int i = 0;
    bool neg = false, sign = false, dollar = false, parenOpen = false, parenClosed = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if ((c == u'+' || c == u'-') && !sign && !parenOpen) {
            sign = true;
            neg = c == u'-';
        } else if (c == u'$' && !dollar) {
            dollar = true;
        } else if (c == u'(' && !sign && !parenOpen) {
            parenOpen = true;
            neg = true;
        } else if (c != u' ') {
            break;
        }
    }
    std::string intDigits, fracDigits;
    for (; i < n; ++i) {
        if (isAsciiDigit(s[i])) intDigits += char(s[i].unicode());
        else if (!(s[i] == u',' && !intDigits.empty())) break;
    }
    if (i < n && s[i] == u'.') {
        for (++i; i < n && isAsciiDigit(s[i]); ++i) fracDigits += char(s[i].unicode());
    }
    if (intDigits.empty() && fracDigits.empty()) return {};
    long long e = 0;
    if (i < n && QStringLiteral("eEdD").contains(s[i])) {
        bool negExp = false;
        if (++i < n && (s[i] == u'+' || s[i] == u'-')) negExp = s[i++] == u'-';
        const int start = i;
        for (; i < n && isAsciiDigit(s[i]); ++i) e = std::min(e * 10 + (s[i].unicode() - '0'), 1000000LL);
        if (i == start) return {};
        if (negExp) e = -e;
    }
    for (; i < n; ++i) {
        const QChar c = s[i];
        if ((c == u'+' || c == u'-') && !sign && !parenOpen) {
            sign = true;
            neg = c == u'-';
        } else if (c == u'$' && !dollar) {
            dollar = true;
        } else if (c == u')' && parenOpen && !parenClosed) {
            parenClosed = true;
        } else if (c != u' ') {
            return {};
        }
    }
    if (parenOpen != parenClosed) return {};
    return makeNumber(intDigits, fracDigits, e, neg);
}

// ---- Number patterns --------------------------------------------------------------

struct Token {
    enum Kind { Literal, IntDigit, FracDigit, Point, Exponent } kind;
    QString text;         // literal text, or the exponent letter
    QChar placeholder;    // '0' or '#'
    bool expPlus = false; // "E+" always writes the exponent's sign
    int expZeros = 0;     // minimum exponent digits
};

struct Section {
    std::vector<Token> tokens;
    QString fracPlaceholders;
    int nInt = 0;
    bool grouping = false, scientific = false;
    int scale = 0;    // commas dividing by 1000
    int percent = 0;  // each "%" multiplies by 100
};

QStringList splitSections(const QString& pattern) {
    QStringList parts;
    QString current;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u'"') quoted = !quoted;
        if (c == u';' && !quoted) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

Section parseSection(const QString& p) {
    Section sec;
    std::vector<int> commas;  // integer placeholders seen before each comma
    bool afterPoint = false, inExponent = false;
    auto literal = [&](const QString& t) { sec.tokens.push_back({Token::Literal, t, {}}); };
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (QString lit; quotedLiteral(p, i, lit)) {
            literal(lit);
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#';
        if (inExponent && placeholder) {
            if (c == u'0') ++sec.tokens.back().expZeros;
            continue;
        }
        inExponent = false;
        if (placeholder) {
            if (afterPoint) {
                sec.tokens.push_back({Token::FracDigit, {}, c});
                sec.fracPlaceholders += c;
            } else {
                sec.tokens.push_back({Token::IntDigit, {}, c});
                ++sec.nInt;
            }
        } else if (c == u'.' && !afterPoint && !sec.scientific) {
            sec.tokens.push_back({Token::Point, {}, {}});
            afterPoint = true;
        } else if (c == u',') {
            if (!afterPoint) commas.push_back(sec.nInt);
        } else if (c == u'%') {
            ++sec.percent;
            literal(QStringLiteral("%"));
        } else if ((c == u'E' || c == u'e') && i + 1 < p.size() && (p[i + 1] == u'+' || p[i + 1] == u'-') &&
                   !sec.scientific && sec.nInt + sec.fracPlaceholders.size() > 0) {
            Token t{Token::Exponent, QString(c), {}};
            t.expPlus = p[++i] == u'+';
            sec.tokens.push_back(t);
            sec.scientific = inExponent = true;
        } else {
            literal(QString(c));
        }
    }
    for (int at : commas) {
        if (at > 0 && at < sec.nInt) sec.grouping = true;
        else if (at > 0 && at == sec.nInt) ++sec.scale;
    }
    return sec;
}

QString renderSection(const Section& sec, double magnitude) {
    Decimal d = decompose(magnitude);
    if (!d.digits.empty()) d.exp += 2 * sec.percent - 3 * sec.scale;
    const int nFrac = int(sec.fracPlaceholders.size());
    int exponent = 0;
    if (sec.scientific) {
        const int nI = std::max(1, sec.nInt);
        if (!d.digits.empty()) {
            roundKeep(d, nI + nFrac, false);
            exponent = d.exp - nI;
            d.exp = nI;
        }
    } else {
        roundKeep(d, d.exp + nFrac, false);
    }
    const int len = int(d.digits.size());
    auto digitAt = [&](int pos) { return pos >= 0 && pos < len ? QLatin1Char(d.digits[size_t(pos)]) : QChar(u'0'); };
    QString intDigits;
    for (int pos = 0; pos < d.exp; ++pos) intDigits += digitAt(pos);
    QString fracDigits;
    for (int j = 0; j < nFrac; ++j) fracDigits += digitAt(d.exp + j);
    int lastFrac = -1;  // '#' places after it print nothing
    for (int j = 0; j < nFrac; ++j)
        if (sec.fracPlaceholders[j] == u'0' || fracDigits[j] != u'0') lastFrac = j;

    const int L = int(intDigits.size());
    int intTotal = 0;  // digits the integer part will print, for grouping
    if (sec.nInt == 0) {
        intTotal = L;
    } else {
        int k = sec.nInt;
        for (const Token& t : sec.tokens) {
            if (t.kind != Token::IntDigit) continue;
            if (k == sec.nInt && L > sec.nInt) intTotal += L - sec.nInt;
            if (k <= L || t.placeholder == u'0') ++intTotal;
            --k;
        }
    }

    QString out;
    int emitted = 0;
    auto emitDigit = [&](QChar c) {
        if (sec.grouping && emitted > 0 && (intTotal - emitted) % 3 == 0) out += u',';
        out += c;
        ++emitted;
    };
    int k = sec.nInt;  // position from the right of the next integer placeholder
    int j = 0;
    for (const Token& t : sec.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::IntDigit:
            if (k == sec.nInt)
                for (int i = 0; i < L - sec.nInt; ++i) emitDigit(intDigits[i]);
            if (k <= L) emitDigit(intDigits[L - k]);
            else if (t.placeholder == u'0') emitDigit(u'0');
            --k;
            break;
        case Token::Point:
            if (sec.nInt == 0)
                for (QChar c : intDigits) emitDigit(c);
            out += u'.';
            break;
        case Token::FracDigit:
            if (j <= lastFrac) out += fracDigits[j];
            ++j;
            break;
        case Token::Exponent: {
            out += t.text;
            if (exponent < 0) out += u'-';
            else if (t.expPlus) out += u'+';
            out += QString::number(std::abs(exponent)).rightJustified(t.expZeros, u'0');
            break;
        }
        }
    }
    return out;
}

QString namedNumberPattern(const QString& pattern) {
    static const std::pair<const char*, const char*> named[] = {
        {"currency", "$#,##0.00"}, {"fixed", "0.00"},        {"standard", "#,##0.00"},
        {"percent", "0.00%"},      {"scientific", "0.00E+00"},
    };
    const QString key = pattern.trimmed().toLower();
    for (const auto& [name, p] : named)
        if (key == QLatin1String(name)) return QLatin1String(p);
    return pattern;
}

// ---- Dates ------------------------------------------------------------------------

const QDate kSerialEpoch(1899, 12, 30);

const char* const kMonths[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                               "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMonthsShort[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                    "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kWeekdays[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
const char* const kWeekdaysShort[] = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};

int monthFromName(QString name) {
    name = name.toLower();
    if (name.endsWith(u'.')) name.chop(1);
    static const QHash<QString, int> months = [] {
        QHash<QString, int> m;
        const char* const english[] = {"january", "february", "march",     "april",   "may",      "june",
                                       "july",    "august",   "september", "october", "november", "december"};
        for (int i = 0; i < 12; ++i) {
            m.insert(QString::fromUtf8(kMonths[i]), i + 1);
            m.insert(QString::fromUtf8(kMonthsShort[i]), i + 1);
            m.insert(QLatin1String(english[i]), i + 1);
            m.insert(QLatin1String(english[i]).left(3), i + 1);
        }
        m.insert(QStringLiteral("sept"), 9);
        m.insert(QStringLiteral("setiembre"), 9);
        return m;
    }();
    return months.value(name, 0);
}

bool isFillerWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("de"),     QStringLiteral("del"),     QStringLiteral("lunes"),   QStringLiteral("martes"),
        QStringLiteral("miércoles"), QStringLiteral("miercoles"), QStringLiteral("jueves"), QStringLiteral("viernes"),
        QStringLiteral("sábado"), QStringLiteral("sabado"),  QStringLiteral("domingo"), QStringLiteral("monday"),
        QStringLiteral("tuesday"), QStringLiteral("wednesday"), QStringLiteral("thursday"), QStringLiteral("friday"),
        QStringLiteral("saturday"), QStringLiteral("sunday")};
    return words.contains(word.toLower());
}

std::optional<int> yearFrom(const QString& digits) {
    const int v = digits.toInt();
    if (digits.size() <= 2) return v < 30 ? 2000 + v : 1900 + v;
    if (digits.size() == 4 && v >= 100) return v;
    return std::nullopt;
}

std::optional<QDate> parseDatePart(const QString& text) {
    static const QRegularExpression tokenRe(QStringLiteral("\\d+|\\p{L}+\\.?"));
    static const QRegularExpression separatorsRe(QStringLiteral("^[\\s/\\-.,]+$"));
    QStringList tokens;
    qsizetype last = 0;
    auto it = tokenRe.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString gap = text.mid(last, m.capturedStart() - last);
        if (last == 0 ? !gap.trimmed().isEmpty() : !separatorsRe.match(gap).hasMatch()) return std::nullopt;
        last = m.capturedEnd();
        if (!isFillerWord(m.captured())) tokens << m.captured();
    }
    if (!text.mid(last).trimmed().isEmpty() || tokens.size() != 3) return std::nullopt;

    int monthIndex = -1;
    for (int i = 0; i < 3; ++i) {
        if (isAsciiDigit(tokens[i][0])) continue;
        if (monthIndex >= 0 || monthFromName(tokens[i]) == 0) return std::nullopt;
        monthIndex = i;
    }
    QString dayText, yearText;
    int month = 0;
    if (monthIndex < 0) {
        const bool yearFirst = tokens[0].size() == 4;
        yearText = yearFirst ? tokens[0] : tokens[2];
        dayText = yearFirst ? tokens[2] : tokens[0];
        if (tokens[1].size() > 2) return std::nullopt;
        month = tokens[1].toInt();
    } else {
        month = monthFromName(tokens[monthIndex]);
        tokens.removeAt(monthIndex);
        const bool yearFirst = monthIndex > 0 && tokens[0].size() == 4;
        yearText = yearFirst ? tokens[0] : tokens[1];
        dayText = yearFirst ? tokens[1] : tokens[0];
    }
    const auto year = yearFrom(yearText);
    if (!year || dayText.size() > 2) return std::nullopt;
    const QDate date(*year, month, dayText.toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

// Tokens of a date pattern.
struct DateToken {
    enum Kind { Literal, Day, Month, Minute, Year, Hour, Second, AmPm, Weekday, Week, Quarter } kind;
    int count = 0;
    QString text;  // literal text, or the AM/PM marker as written
};

std::vector<DateToken> parseDatePattern(const QString& p) {
    std::vector<DateToken> tokens;
    auto literal = [&](const QString& t) { tokens.push_back({DateToken::Literal, 0, t}); };
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (QString lit; quotedLiteral(p, i, lit)) {
            literal(lit);
            continue;
        }
        const QString rest = p.mid(i, 5);
        if (rest.compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DateToken::AmPm, 2, rest});
            i += 4;
            continue;
        }
        if (rest.left(4).compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DateToken::AmPm, 2, QStringLiteral("AM")});
            i += 3;
            continue;
        }
        if (rest.left(3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DateToken::AmPm, 1, rest.left(3)});
            i += 2;
            continue;
        }
        const QChar lower = c.toLower();
        int run = 1;
        while (i + run < p.size() && p[i + run].toLower() == lower) ++run;
        DateToken::Kind kind;
        switch (lower.unicode()) {
        case 'd': kind = DateToken::Day; break;
        case 'm': kind = DateToken::Month; break;
        case 'y': kind = DateToken::Year; break;
        case 'h': kind = DateToken::Hour; break;
        case 'n': kind = DateToken::Minute; break;
        case 's': kind = DateToken::Second; break;
        case 'w': kind = DateToken::Weekday; break;
        case 'q': kind = DateToken::Quarter; break;
        default: literal(QString(c)); continue;
        }
        i += run - 1;
        if (kind == DateToken::Year) {
            // "yyyy", "yy" and "y" (day of year), taken greedily.
            for (; run >= 4; run -= 4) tokens.push_back({kind, 4, {}});
            for (; run >= 2; run -= 2) tokens.push_back({kind, 2, {}});
            if (run == 1) tokens.push_back({kind, 1, {}});
            continue;
        }
        if (kind == DateToken::Weekday && run >= 2) kind = DateToken::Week;
        const int maxRun = kind == DateToken::Day ? 6 : kind == DateToken::Month ? 4 : 2;
        tokens.push_back({kind, std::min(run, maxRun), {}});
    }
    // "m"/"mm" is the minute right after an hour or right before seconds.
    auto neighbour = [&](size_t i, int step) -> const DateToken* {
        for (long j = long(i) + step; j >= 0 && j < long(tokens.size()); j += step)
            if (tokens[size_t(j)].kind != DateToken::Literal) return &tokens[size_t(j)];
        return nullptr;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != DateToken::Month || tokens[i].count > 2) continue;
        const DateToken* before = neighbour(i, -1);
        const DateToken* after = neighbour(i, 1);
        if ((before && before->kind == DateToken::Hour) || (after && after->kind == DateToken::Second))
            tokens[i].kind = DateToken::Minute;
    }
    return tokens;
}

QString renderDate(const QDate& date, const QTime& time, const QString& pattern);

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

QString renderTokens(const QDate& date, const QTime& time, const std::vector<DateToken>& tokens) {
    bool twelveHour = false;
    for (const DateToken& t : tokens) twelveHour = twelveHour || t.kind == DateToken::AmPm;
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.kind) {
        case DateToken::Literal: out += t.text; break;
        case DateToken::Day:
            switch (t.count) {
            case 1: out += QString::number(date.day()); break;
            case 2: out += two(date.day()); break;
            case 3: out += weekdayName(date.dayOfWeek(), true); break;
            case 4: out += weekdayName(date.dayOfWeek(), false); break;
            case 5: out += renderDate(date, time, QStringLiteral("Short date")); break;
            default: out += renderDate(date, time, QStringLiteral("Long date")); break;
            }
            break;
        case DateToken::Month:
            switch (t.count) {
            case 1: out += QString::number(date.month()); break;
            case 2: out += two(date.month()); break;
            case 3: out += monthName(date.month(), true); break;
            default: out += monthName(date.month(), false); break;
            }
            break;
        case DateToken::Year:
            if (t.count == 4) out += QString::number(date.year()).rightJustified(4, u'0');
            else if (t.count == 2) out += two(date.year() % 100);
            else out += QString::number(date.dayOfYear());
            break;
        case DateToken::Hour: {
            int h = time.hour();
            if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
            out += t.count == 1 ? QString::number(h) : two(h);
            break;
        }
        case DateToken::Minute: out += t.count == 1 ? QString::number(time.minute()) : two(time.minute()); break;
        case DateToken::Second: out += t.count == 1 ? QString::number(time.second()) : two(time.second()); break;
        case DateToken::AmPm: {
            const bool pm = time.hour() >= 12;
            QString marker = QLatin1String(pm ? "PM" : "AM").left(t.count);
            if (t.text[0].isLower()) marker = marker.toLower();
            out += marker;
            break;
        }
        case DateToken::Weekday: out += QString::number(date.dayOfWeek() % 7 + 1); break;
        case DateToken::Week: {
            // Week of the year, weeks starting on Sunday and week 1 holding 1 January.
            const int offset = QDate(date.year(), 1, 1).dayOfWeek() % 7;
            out += QString::number((date.dayOfYear() - 1 + offset) / 7 + 1);
            break;
        }
        case DateToken::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        }
    }
    return out;
}

QString renderDate(const QDate& date, const QTime& time, const QString& pattern) {
    const QString key = pattern.trimmed().toLower();
    QString p = pattern;
    if (key == QLatin1String("short date")) p = QStringLiteral("dd/mm/yyyy");
    else if (key == QLatin1String("medium date")) p = QStringLiteral("dd-mmm-yy");
    else if (key == QLatin1String("long date")) p = QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy");
    else if (key == QLatin1String("long time")) p = QStringLiteral("hh:nn:ss");
    else if (key == QLatin1String("medium time")) p = QStringLiteral("hh:nn AM/PM");
    else if (key == QLatin1String("short time")) p = QStringLiteral("hh:nn");
    else if (key == QLatin1String("general date") || key.isEmpty())
        p = time == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yyyy hh:nn:ss");
    return renderTokens(date, time, parseDatePattern(p));
}

// "yyyy-MM-dd" in ASCII digits, the form every stored date has: read without the regular
// expressions below (a listing of the whole herd reads tens of thousands). Null when the
// text has another form; the callers then take their general path. `separador` '/' reads
// "yyyy/MM/dd", the listings' display form, which the general reader takes the same way.
QDate isoDateFast(QStringView t, char16_t separador = u'-') {
    if (t.size() != 10 || t[4] != separador || t[7] != separador) return {};
    int v[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k)
        for (int i = starts[k]; i < starts[k] + lengths[k]; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return {};
            v[k] = v[k] * 10 + (c - u'0');
        }
    return QDate(v[0], v[1], v[2]);
}

std::optional<QDateTime> parseIso(const QString& text) {
    if (const QDate d = isoDateFast(QStringView(text).trimmed()); d.isValid()) return QDateTime(d, QTime(0, 0));
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3})\\d*)?)?)?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     m.captured(7).leftJustified(3, u'0').toInt());
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time);
}

// Integral or floating view of a value, for the strict conversions.
struct Number {
    bool integral = false;
    qint64 i = 0;
    double d = 0;
};

Number numberOf(const QVariant& v) {
    if (!v.isValid()) throwNull();
    auto fromText = [](const QString& s) {
        const Parsed p = parseStrict(s);
        if (p.status == Status::Overflow) throwOverflow();
        if (p.status != Status::Ok) throwTypeMismatch();
        return Number{false, 0, p.value};
    };
    switch (v.typeId()) {
    case QMetaType::Bool: return {true, v.toBool() ? -1 : 0, 0};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return {true, v.toLongLong(), 0};
    case QMetaType::ULongLong: {
        const quint64 u = v.toULongLong();
        if (u > quint64(std::numeric_limits<qint64>::max())) return {false, 0, double(u)};
        return {true, qint64(u), 0};
    }
    case QMetaType::Double:
    case QMetaType::Float: return {false, 0, v.toDouble()};
    case QMetaType::QString:
    case QMetaType::QChar: return fromText(v.toString());
    case QMetaType::QByteArray: return fromText(QString::fromUtf8(v.toByteArray()));
    case QMetaType::QDate: return {false, 0, toSerial(QDateTime(v.toDate(), QTime(0, 0)))};
    case QMetaType::QDateTime: return {false, 0, toSerial(v.toDateTime())};
    case QMetaType::Nullptr: throwNull();
    default: throwTypeMismatch();
    }
}

template <typename T>
T toIntegral(const QVariant& v) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    const Number n = numberOf(v);
    if (n.integral) {
        if (n.i < lo || n.i > hi) throwOverflow();
        return T(n.i);
    }
    if (!std::isfinite(n.d)) throwOverflow();
    // Half to even on the exact binary value, as the processor's conversion does.
    double r = std::floor(n.d);
    const double diff = n.d - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    if (r < double(lo) || r >= double(hi) + 1.0) throwOverflow();
    return T(r);
}

}  // namespace

// ---- Numbers ----------------------------------------------------------------------

bool isNumeric(const QString& text) { return parseStrict(text).status == Status::Ok; }

std::optional<double> parseNumber(const QString& text) {
    const Parsed p = parseStrict(text);
    if (p.status != Status::Ok) return std::nullopt;
    return p.value;
}

double toDouble(const QString& text, bool* ok) {
    const auto v = parseNumber(text);
    if (ok) *ok = v.has_value();
    return v.value_or(0);
}

double val(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;
    const int n = int(s.size());
    if (n > 0 && s[0] == u'&') {
        const Parsed p = parseRadix(s, 0, false);
        if (p.status == Status::Overflow) throwOverflow();
        return p.value;
    }
    int i = 0;
    bool neg = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) neg = s[i++] == u'-';
    std::string intDigits, fracDigits;
    for (; i < n && isAsciiDigit(s[i]); ++i) intDigits += char(s[i].unicode());
    if (i < n && s[i] == u'.')
        for (++i; i < n && isAsciiDigit(s[i]); ++i) fracDigits += char(s[i].unicode());
    if (intDigits.empty() && fracDigits.empty()) return 0;
    long long e = 0;
    if (i < n && QStringLiteral("eEdD").contains(s[i])) {
        int j = i + 1;
        bool negExp = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) negExp = s[j++] == u'-';
        for (; j < n && isAsciiDigit(s[j]); ++j) e = std::min(e * 10 + (s[j].unicode() - '0'), 1000000LL);
        if (negExp) e = -e;
    }
    const Parsed p = makeNumber(intDigits, fracDigits, e, neg);
    if (p.status == Status::Overflow) throwOverflow();
    return p.value;
}

double toNumber(const QVariant& value) {
    const Number n = numberOf(value);
    return n.integral ? double(n.i) : n.d;
}

qint16 toShortInt(const QVariant& value) { return toIntegral<qint16>(value); }
qint32 toInt(const QVariant& value) { return toIntegral<qint32>(value); }
qint64 toLong(const QVariant& value) { return toIntegral<qint64>(value); }

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = decompose(value);
    roundKeep(d, d.exp + decimals, true);
    const double r = compose(d);
    return value < 0 ? -r : r;
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = decompose(value);
    roundKeep(d, d.exp + decimals, false);
    const double r = compose(d);
    return value < 0 ? -r : r;
}

QString numberToText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    const Decimal d = decompose(value);
    if (d.digits.empty()) return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const int len = int(digits.size());
    QString out = value < 0 ? QStringLiteral("-") : QString();
    const int e10 = d.exp - 1;
    if (e10 < -4 || e10 >= 15) {
        out += digits[0];
        if (len > 1) out += QStringLiteral(".") + digits.mid(1);
        out += e10 < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QString::number(std::abs(e10)).rightJustified(2, u'0');
    } else if (d.exp <= 0) {
        out += QStringLiteral("0.") + QString(-d.exp, u'0') + digits;
    } else if (d.exp >= len) {
        out += digits + QString(d.exp - len, u'0');
    } else {
        out += digits.left(d.exp) + QStringLiteral(".") + digits.mid(d.exp);
    }
    return out;
}

QString format(double value, const QString& pattern) {
    if (!std::isfinite(value) || pattern.isEmpty() ||
        pattern.trimmed().compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return numberToText(value);
    const QStringList sections = splitSections(namedNumberPattern(pattern));
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return renderSection(parseSection(sections[1]), -value);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return renderSection(parseSection(sections[2]), 0);
    const QString body = renderSection(parseSection(sections[0]), std::fabs(value));
    return value < 0 ? QStringLiteral("-") + body : body;
}

QString formatValue(const QVariant& value, const QString& pattern) {
    if (!value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::Nullptr: return {};
    case QMetaType::QDate: return formatDate(value.toDate(), pattern);
    case QMetaType::QDateTime: return formatDateTime(value.toDateTime(), pattern);
    case QMetaType::QTime: return formatDateTime(QDateTime(kSerialEpoch, value.toTime()), pattern);
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        const QString text = value.toString();
        if (pattern.isEmpty()) return text;
        if (const Parsed p = parseStrict(text); p.status == Status::Ok) return format(p.value, pattern);
        if (const auto dt = parseDateTime(text)) return formatDateTime(*dt, pattern);
        return text;
    }
    default: break;
    }
    try {
        return format(toNumber(value), pattern);
    } catch (const Error&) {
        return value.toString();
    }
}

// ---- Dates ------------------------------------------------------------------------

std::optional<QDateTime> parseDateTime(const QString& text) {
    static const QRegularExpression timeRe(QStringLiteral(
        "(?:\\s+|(?<=\\d)T)(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3})\\d*)?)?"
        "\\s*(?:([aApP])\\.?\\s*[mM]\\.?)?\\s*$"));
    const QString s = text.trimmed();
    if (const QDate d = isoDateFast(s); d.isValid()) return QDateTime(d, QTime(0, 0));
    QString datePart = s;
    QTime time(0, 0);
    if (const auto m = timeRe.match(s); m.hasMatch()) {
        datePart = s.left(m.capturedStart());
        int hour = m.captured(1).toInt();
        const QString marker = m.captured(5).toLower();
        if (!marker.isEmpty()) {
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (marker == QLatin1String("p") ? 12 : 0);
        }
        time = QTime(hour, m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).leftJustified(3, u'0').toInt());
        if (!time.isValid()) return std::nullopt;
    }
    const auto date = parseDatePart(datePart);
    if (!date) return std::nullopt;
    return QDateTime(*date, time);
}

std::optional<QDate> parseDate(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    for (const char16_t separador : {u'-', u'/'})
        if (const QDate d = isoDateFast(t, separador); d.isValid()) return d;
    const auto dt = parseDateTime(text);
    if (!dt) return std::nullopt;
    return dt->date();
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (!date.isValid()) return {};
    return renderDate(date, QTime(0, 0), pattern);
}

QString formatDateTime(const QDateTime& dateTime, const QString& pattern) {
    if (!dateTime.isValid()) return {};
    return renderDate(dateTime.date(), dateTime.time(), pattern);
}

QString isoDate(const QDate& date) { return date.isValid() ? date.toString(u"yyyy-MM-dd") : QString(); }

QString isoDateTime(const QDateTime& dateTime) {
    return dateTime.isValid() ? dateTime.toString(u"yyyy-MM-dd HH:mm:ss") : QString();
}

std::optional<QDate> fromIso(const QString& text) {
    if (const QDate d = isoDateFast(QStringView(text).trimmed()); d.isValid()) return d;
    const auto dt = parseIso(text);
    if (!dt) return std::nullopt;
    return dt->date();
}

std::optional<QDateTime> fromIsoDateTime(const QString& text) { return parseIso(text); }

QVariant dateToDb(const QDate& date) { return date.isValid() ? QVariant(isoDate(date)) : QVariant(); }

QDate dateFromDb(const QVariant& value, bool strict) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    const QString t = value.toString().trimmed();
    if (t.isEmpty()) return {};
    if (auto d = fromIso(t)) return *d;
    if (auto d = parseDate(t)) return *d;
    if (strict) throwTypeMismatch();
    return {};
}

QDateTime dateTimeFromDb(const QVariant& value) {
    if (!value.isValid() || value.isNull()) throwNull();
    if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    const QString t = value.toString().trimmed();
    if (auto d = fromIsoDateTime(t)) return *d;
    if (auto d = parseDateTime(t)) return *d;
    throwTypeMismatch();
}

QVariant dateTimeToDb(const QDateTime& dateTime) {
    return dateTime.isValid() ? QVariant(isoDateTime(dateTime)) : QVariant();
}

double toSerial(const QDateTime& dateTime) {
    if (!dateTime.isValid()) throwNull();
    const double days = double(kSerialEpoch.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromSerial(double serial) {
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return {};
    const double days = std::trunc(serial);
    qint64 msecs = std::llround(std::fabs(serial - days) * 86400000.0);
    QDate date = kSerialEpoch.addDays(qint64(days));
    if (msecs >= 86400000) {
        msecs -= 86400000;
        date = date.addDays(serial < 0 ? -1 : 1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

// ---- Ages -------------------------------------------------------------------------

int daysBetween(const QDate& from, const QDate& to) {
    if (!from.isValid() || !to.isValid()) throwNull();
    return int(from.daysTo(to));
}

double ageInMonths(const QDate& birth, const QDate& at) { return daysBetween(birth, at) / kDaysPerMonth; }

int ageInWholeMonths(const QDate& birth, const QDate& at) { return int(std::floor(ageInMonths(birth, at))); }

QString monthName(int month, bool abbreviated) {
    if (month < 1 || month > 12) return {};
    return QString::fromUtf8(abbreviated ? kMonthsShort[month - 1] : kMonths[month - 1]);
}

QString weekdayName(int dayOfWeek, bool abbreviated) {
    if (dayOfWeek < 1 || dayOfWeek > 7) return {};
    return QString::fromUtf8(abbreviated ? kWeekdaysShort[dayOfWeek - 1] : kWeekdays[dayOfWeek - 1]);
}

}  // namespace corv::conv

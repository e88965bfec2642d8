// Per-connection SQL extensions: the collation NOCASE_ES, a Unicode case-insensitive
// LIKE (the queries were written for an engine whose LIKE ignores case) and the
// Access-style functions the queries of the system use.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/database.h"

namespace corv::db {

int compareSinCaso(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return (c > 0) - (c < 0);
}

QString escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (QChar ch : text) {
        if (ch == u'\\' || ch == u'%' || ch == u'_') out += u'\\';
        out += ch;
    }
    return out;
}

}  // namespace corv::db

namespace corv::db::detail {
namespace {

inline unsigned char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

QString utf8(const void* p, int n) { return QString::fromUtf8(static_cast<const char*>(p), n); }

// ---------- collation ----------

int collateNoCaseEs(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = n1 < n2 ? n1 : n2;
    int i = 0;
    for (; i < n; ++i) {
        const unsigned char ca = a[i], cb = b[i];
        if ((ca | cb) & 0x80) break;  // all bytes so far ASCII: i is a character boundary
        if (ca != cb) {
            const unsigned char la = asciiLower(ca), lb = asciiLower(cb);
            if (la != lb) return la < lb ? -1 : 1;
        }
    }
    if (i == n) return (n1 > n2) - (n1 < n2);
    return compareSinCaso(utf8(a + i, n1 - i), utf8(b + i, n2 - i));
}

// ---------- LIKE ----------

constexpr char32_t kAnySeq = 0xFFFFFFFF;  // %
constexpr char32_t kAnyOne = 0xFFFFFFFE;  // _
constexpr char32_t kNever = 0xFFFFFFFD;   // a trailing escape: the pattern matches nothing

// Decodes UTF-8 into case-folded code points (invalid bytes become U+FFFD).
void foldUtf8(const unsigned char* s, int n, std::vector<char32_t>& out) {
    out.clear();
    out.reserve(n);
    for (int i = 0; i < n;) {
        unsigned char c = s[i];
        if (c < 0x80) { out.push_back(asciiLower(c)); ++i; continue; }
        char32_t cp = 0xFFFD;
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (len > 1 && i + len <= n) {
            cp = c & (0x3F >> (len - 1));
            for (int k = 1; k < len; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) { cp = 0xFFFD; len = k; break; }
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
        } else {
            len = 1;
        }
        out.push_back(cp == 0xFFFD ? cp : QChar::toCaseFolded(cp));
        i += len;
    }
}

struct LikePattern {
    std::vector<char32_t> toks;
};

// esc == 0: no escape character.
LikePattern* compilePattern(const unsigned char* p, int n, char32_t esc) {
    auto* pat = new LikePattern;
    std::vector<char32_t> cps;
    foldUtf8(p, n, cps);
    pat->toks.reserve(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (esc && c == esc) {
            pat->toks.push_back(++i < cps.size() ? cps[i] : kNever);
            continue;
        }
        if (c == U'%') {
            if (pat->toks.empty() || pat->toks.back() != kAnySeq) pat->toks.push_back(kAnySeq);
        } else if (c == U'_') {
            pat->toks.push_back(kAnyOne);
        } else {
            pat->toks.push_back(c);
        }
    }
    return pat;
}

bool likeMatch(const std::vector<char32_t>& t, const std::vector<char32_t>& s) {
    const size_t m = t.size(), n = s.size();
    size_t p = 0, i = 0, starP = SIZE_MAX, starI = 0;
    while (i < n) {
        if (p < m && t[p] == kAnySeq) {
            starP = ++p;
            starI = i;
        } else if (p < m && (t[p] == kAnyOne || t[p] == s[i])) {
            ++p, ++i;
        } else if (starP != SIZE_MAX) {
            p = starP;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (p < m && t[p] == kAnySeq) ++p;
    return p == m;
}

void likeFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // like(pattern, text[, escape]) is "text LIKE pattern [ESCAPE escape]".
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    char32_t esc = 0;
    if (argc == 3) {
        std::vector<char32_t> e;
        foldUtf8(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), e);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        esc = e[0];
    }
    // The pattern is usually constant for the whole statement: compile it once.
    auto compile = [&] {
        return compilePattern(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), esc);
    };
    std::unique_ptr<LikePattern> own;
    auto* pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pat) {
        sqlite3_set_auxdata(ctx, 0, compile(), [](void* p) { delete static_cast<LikePattern*>(p); });
        pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pat) own.reset(pat = compile());  // SQLite did not keep it
    }
    thread_local std::vector<char32_t> subject;
    foldUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), subject);
    sqlite3_result_int(ctx, likeMatch(pat->toks, subject));
}

// ---------- dates ----------

struct IsoDate {
    int y = 0, m = 0, d = 0;
    const char* rest = nullptr;  // time part with its separator (" HH:MM:SS"), may be empty
    int restLen = 0;
    QDate date() const { return QDate(y, m, d); }
};

bool digits(const unsigned char* s, int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// 'yyyy-MM-dd' optionally followed by ' ' or 'T' and a time.
bool parseDate(sqlite3_value* v, IsoDate& out) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const unsigned char* s = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    if (n < 10 || s[4] != '-' || s[7] != '-') return false;
    if (!digits(s, 4, out.y) || !digits(s + 5, 2, out.m) || !digits(s + 8, 2, out.d)) return false;
    if (n > 10 && s[10] != ' ' && s[10] != 'T') return false;
    if (!QDate::isValid(out.y, out.m, out.d)) return false;
    out.rest = reinterpret_cast<const char*>(s + 10);
    out.restLen = n - 10;
    return true;
}

void resultDate(sqlite3_context* ctx, const QDate& d, const IsoDate& src) {
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return sqlite3_result_null(ctx);
    char buf[64];
    int len = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    const int keep = src.restLen < int(sizeof buf) - len ? src.restLen : int(sizeof buf) - len - 1;
    std::memcpy(buf + len, src.rest, keep);
    sqlite3_result_text(ctx, buf, len + keep, SQLITE_TRANSIENT);
}

template <int Part>
void datePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    IsoDate d;
    if (!parseDate(argv[0], d)) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, Part == 0 ? d.y : Part == 1 ? d.m : d.d);
}

enum class Unit { Day, Week, Month, Quarter, Year, Bad };

Unit unitOf(sqlite3_value* v) {
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!s) return Unit::Bad;
    const QByteArray u = QByteArray(s).toLower();
    if (u == "d" || u == "y") return Unit::Day;  // "y" (day of year) counts days too
    if (u == "ww" || u == "w") return Unit::Week;
    if (u == "m") return Unit::Month;
    if (u == "q") return Unit::Quarter;
    if (u == "yyyy") return Unit::Year;
    return Unit::Bad;
}

constexpr const char* kBadUnit = "Argumento no válido: unidad de fecha desconocida";

void dateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Unit u = unitOf(argv[0]);
    if (u == Unit::Bad) return sqlite3_result_error(ctx, kBadUnit, -1);
    IsoDate a, b;
    if (!parseDate(argv[1], a) || !parseDate(argv[2], b)) return sqlite3_result_null(ctx);
    qint64 r = 0;
    switch (u) {
    case Unit::Day: r = a.date().daysTo(b.date()); break;
    case Unit::Week: r = a.date().daysTo(b.date()) / 7; break;
    case Unit::Month: r = (b.y - a.y) * 12 + (b.m - a.m); break;
    case Unit::Quarter: r = (b.y - a.y) * 4 + ((b.m - 1) / 3 - (a.m - 1) / 3); break;
    case Unit::Year: r = b.y - a.y; break;
    case Unit::Bad: break;
    }
    sqlite3_result_int64(ctx, r);
}

void dateAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Unit u = unitOf(argv[0]);
    if (u == Unit::Bad) return sqlite3_result_error(ctx, kBadUnit, -1);
    IsoDate d;
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL || !parseDate(argv[2], d)) return sqlite3_result_null(ctx);
    const double x = sqlite3_value_double(argv[1]);
    if (!std::isfinite(x) || std::fabs(x) > 4e6) return sqlite3_result_null(ctx);
    const int n = int(std::llround(x));
    const QDate base = d.date();
    QDate r;
    switch (u) {
    case Unit::Day: r = base.addDays(n); break;
    case Unit::Week: r = base.addDays(qint64(n) * 7); break;
    case Unit::Month: r = base.addMonths(n); break;
    case Unit::Quarter: r = base.addMonths(n * 3); break;
    case Unit::Year: r = base.addYears(n); break;
    case Unit::Bad: break;
    }
    resultDate(ctx, r, d);
}

// ---------- the rest ----------

void resultQString(sqlite3_context* ctx, const QString& s) {
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// Access's truth: a non-zero number; text counts when it reads as a non-zero number.
bool truthy(sqlite3_value* v) {
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(v) != 0;
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0.0;
    default: return false;
    }
}

void iifFunc(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, truthy(argv[0]) ? argv[1] : argv[2]);
}

void nzFunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
    if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
    sqlite3_result_int(ctx, 0);
}

void nowFunc(sqlite3_context* ctx, int, sqlite3_value**) {
    resultQString(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void todayFunc(sqlite3_context* ctx, int, sqlite3_value**) {
    resultQString(ctx, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

void newGuidFunc(sqlite3_context* ctx, int, sqlite3_value**) {
    resultQString(ctx, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}

template <bool Upper>
void caseFunc(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString s = utf8(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]));
    resultQString(ctx, Upper ? s.toUpper() : s.toLower());
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);
struct FnDef {
    const char* name;
    int args;
    bool deterministic;
    Fn fn;
};

constexpr FnDef kFunctions[] = {
    {"like", 2, true, likeFunc},
    {"like", 3, true, likeFunc},
    {"iif", 3, true, iifFunc},
    {"nz", 1, true, nzFunc},
    {"nz", 2, true, nzFunc},
    {"year", 1, true, datePart<0>},
    {"month", 1, true, datePart<1>},
    {"day", 1, true, datePart<2>},
    {"datediff", 3, true, dateDiff},
    {"dateadd", 3, true, dateAdd},
    {"now", 0, false, nowFunc},
    {"today", 0, false, todayFunc},
    {"newguid", 0, false, newGuidFunc},
    {"ucase", 1, true, caseFunc<true>},
    {"lcase", 1, true, caseFunc<false>},
};

}  // namespace

void registerFunctions(sqlite3* db) {
    int rc = sqlite3_create_collation_v2(db, "NOCASE_ES", SQLITE_UTF8, nullptr, collateNoCaseEs, nullptr);
    for (const FnDef& f : kFunctions) {
        if (rc != SQLITE_OK) break;
        rc = sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                        nullptr, f.fn, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) throw sqliteError(db, rc);
}

}  // namespace corv::db::detail

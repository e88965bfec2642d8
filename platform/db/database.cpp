// The database layer over SQLCipher: opening (and keying) farm files, statements with
// bound parameters through a per-connection cache, results, transactions, introspection.
#include "platform/db/database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <limits>

#include "platform/db/connection.h"
#include "platform/db/keys_p.h"

namespace corv::db {

using detail::Handle;
using detail::Stmt;
using detail::StmtPtr;

// ======================= errors =======================

namespace detail {

Error closedError() {
    return Error(nerr::ObjectInvalid, QStringLiteral("Objeto no válido o ya no está definido."));
}

Error abortedError(const QString& cause) {
    QString text = QStringLiteral("La base de datos deshizo la transacción en curso después de un error de disco o de "
                                  "memoria; no se ejecuta nada más en ella hasta que termine.");
    if (!cause.isEmpty()) text += QStringLiteral(" (") + cause + QLatin1Char(')');
    return Error(nerr::DiskError, text);
}

Error tooFewParameters(int expected) {
    return Error(nerr::TooFewParameters, QStringLiteral("Pocos parámetros. Se esperaba %1.").arg(expected));
}

Error mapSqliteError(int ext, const QString& message) {
    const int primary = ext & 0xff;
    auto has = [&](const char* s) { return message.contains(QLatin1String(s), Qt::CaseInsensitive); };
    int num = nerr::ProviderFailure;
    const char* text = "Error de la base de datos.";
    switch (primary) {
    case SQLITE_CONSTRAINT:
        switch (ext) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            num = nerr::DuplicateKey;
            text = "Los cambios no se realizaron porque crearían valores duplicados en el índice, "
                   "la clave principal o la relación.";
            break;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            num = nerr::RelatedRowRequired;
            text = "No se puede agregar o cambiar el registro porque se necesita un registro relacionado.";
            break;
        case SQLITE_CONSTRAINT_NOTNULL:
            num = nerr::NullNotAllowed;
            text = "El campo no admite valores nulos: falta un valor obligatorio.";
            break;
        case SQLITE_CONSTRAINT_CHECK:
            num = nerr::ValidationRule;
            text = "El valor no cumple la regla de validación.";
            break;
        default: text = "Se infringió una restricción de la base de datos."; break;
        }
        break;
    case SQLITE_ERROR:
        if (has("no such table")) {
            num = nerr::TableNotFound;
            text = "No se encontró la tabla.";
        } else if (has("no such column")) {
            // An unknown name in a query is an unbound parameter to the engine our queries were written for.
            num = nerr::TooFewParameters;
            text = "Pocos parámetros: la consulta nombra un campo desconocido.";
        } else if (has("no such ")) {
            num = nerr::ObjectNotFound;
            text = "No se encontró el objeto (tabla, índice, vista o restricción).";
        } else if (has("syntax error") || has("incomplete input") || has("unrecognized token")) {
            num = nerr::SyntaxError;
            text = "Error de sintaxis en la expresión de la consulta.";
        } else if (message.startsWith(u"Argumento no válido")) {
            num = nerr::InvalidCall;
            text = "Llamada a procedimiento o argumento no válidos.";
        } else if (has("disk is full") || has("disk I/O error") || has("malformed")) {
            // A function (the export of a plain file) that failed on the disk reports it so.
            num = nerr::DiskError;
            text = "Error de disco o de red al leer o escribir la base de datos.";
        }
        break;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
        num = nerr::DiskError;
        text = "Error de disco o de red al leer o escribir la base de datos.";
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        num = nerr::InUseByAnotherUser;
        text = "La base de datos está bloqueada: otro usuario o proceso la está usando.";
        break;
    case SQLITE_READONLY:
        num = nerr::ReadOnlyFile;
        text = "No se puede modificar la base de datos: es de solo lectura.";
        break;
    case SQLITE_CANTOPEN:
        num = nerr::CannotFindFile;
        text = "No se pudo abrir el archivo de la base de datos.";
        break;
    case SQLITE_NOTADB:
        num = nerr::NotValidPassword;
        text = "La contraseña de la base de datos no es válida o el archivo no es una finca de Corvalenta.";
        break;
    case SQLITE_MISUSE: return closedError();
    case SQLITE_MISMATCH:
        num = nerr::TypeMismatch;
        text = "No coinciden los tipos de datos.";
        break;
    default: break;
    }
    QString desc = QString::fromUtf8(text);
    if (!message.isEmpty()) desc += QStringLiteral(" (") + message + QLatin1Char(')');
    return Error(num, desc);
}

bool isDamage(int ext, const QString& message) {
    const int primary = ext & 0xff;
    return primary == SQLITE_CORRUPT ||
           (primary == SQLITE_ERROR && message.contains(QLatin1String("malformed"), Qt::CaseInsensitive));
}

Error sqliteError(sqlite3* db, int rc) {
    int ext = rc;
    QString msg;
    if (db) {
        // The handle's code is the detailed form of rc unless something else ran since.
        const int dbExt = sqlite3_extended_errcode(db);
        if ((dbExt & 0xff) == (rc & 0xff)) ext = dbExt;
        msg = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        msg = QString::fromUtf8(sqlite3_errstr(rc));
    }
    return mapSqliteError(ext, msg);
}

// ======================= statements =======================

const std::shared_ptr<const QStringList>& Stmt::columnNames() {
    const int n = sqlite3_column_count(st);
    // A work table dropped and created again with other columns of the same count re-prepares
    // the cached statement under the same text: its names are compared, not only counted.
    bool iguales = names && names->size() == n && int(rawNames.size()) == n;
    for (int i = 0; iguales && i < n; ++i) {
        const char* c = sqlite3_column_name(st, i);
        iguales = c && rawNames[std::size_t(i)] == c;
    }
    if (!iguales) {
        QStringList l;
        l.reserve(n);
        rawNames.clear();
        for (int i = 0; i < n; ++i) {
            const char* c = sqlite3_column_name(st, i);
            rawNames.emplace_back(c ? c : "");
            l.append(QString::fromUtf8(c));
        }
        names = std::make_shared<const QStringList>(std::move(l));
    }
    return names;
}

void Handle::ensureOpen() const {
    if (!db) throw closedError();
}

namespace {
bool startsWithWord(const QString& sql, QLatin1String word) {
    const QString t = sql.trimmed();
    return t.startsWith(word, Qt::CaseInsensitive) && (t.size() == word.size() || !t.at(word.size()).isLetterOrNumber());
}
}  // namespace

bool Handle::ensureUsable(const QString& sql) {
    if (!db) throw closedError();
    if (!aborted) return true;
    // A transaction begun with a BEGIN of the caller's own (no Transaction object) ends
    // with the caller's ROLLBACK (nothing is left to undo) or COMMIT (refused: nothing was kept).
    if (depth == 0 && !sql.isEmpty()) {
        if (startsWithWord(sql, QLatin1String("ROLLBACK"))) {
            endAbort();
            return false;
        }
        if (startsWithWord(sql, QLatin1String("COMMIT")) || startsWithWord(sql, QLatin1String("END"))) {
            const Error e = abortedError(abortCause);
            endAbort();
            throw e;
        }
    }
    throw abortedError(abortCause);
}

void Handle::endAbort() {
    aborted = false;
    abortCause.clear();
}

const QString& Handle::savepointSql(int level, SavepointSql kind) {
    // Made once per level: a save per row does not build its texts again and again.
    while (int(savepointTexts.size()) <= level) {
        const QString name = QStringLiteral("sp_%1").arg(savepointTexts.size());
        savepointTexts.push_back({QStringLiteral("SAVEPOINT ") + name, QStringLiteral("RELEASE ") + name,
                                  QStringLiteral("ROLLBACK TO ") + name});
    }
    return savepointTexts[size_t(level)][kind];
}

Error Handle::stepFailed(int rc, bool wasInTx) {
    Error e = sqliteError(db, rc);
    if (wasInTx && db && sqlite3_get_autocommit(db) != 0 && !aborted) {
        aborted = true;
        abortCause = QString::fromUtf8(sqlite3_errmsg(db));
    }
    return e;
}

namespace {

bool onlySeparators(const char* p) {
    for (; *p; ++p)
        if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
    return true;
}

// INSERT, UPDATE, DELETE or REPLACE (possibly after WITH): the statements whose
// sqlite3_changes() count is theirs. DDL and PRAGMA leave the previous count there.
bool changesRows(sqlite3_stmt* st) {
    const char* p = sqlite3_sql(st);
    for (;;) {  // skip blanks and comments
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            p = end ? end + 2 : p + std::strlen(p);
        } else {
            break;
        }
    }
    auto starts = [&](const char* word) { return sqlite3_strnicmp(p, word, int(std::strlen(word))) == 0; };
    return starts("INSERT") || starts("UPDATE") || starts("DELETE") || starts("REPLACE") || starts("WITH");
}

StmtPtr prepare(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()) + 1, &st, &tail);
    if (rc != SQLITE_OK) throw sqliteError(db, rc);
    auto s = std::make_shared<Stmt>();
    s->st = st;
    s->sql = sql;
    s->changesRows = st && !sqlite3_stmt_readonly(st) && changesRows(st);
    s->paramCount = st ? sqlite3_bind_parameter_count(st) : 0;
    // One statement per call: anything but separators or comments after it is refused.
    while (tail && !onlySeparators(tail)) {
        sqlite3_stmt* extra = nullptr;
        rc = sqlite3_prepare_v2(db, tail, -1, &extra, &tail);
        sqlite3_finalize(extra);
        if (rc != SQLITE_OK || extra)
            throw Error(nerr::SyntaxError,
                        QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL."));
    }
    if (!st) return nullptr;
    return s;
}

}  // namespace

Stmt* Handle::acquireBrief(const QString& sql, StmtPtr& fresh) {
    ensureOpen();
    // A loop repeating one statement passes the same string: skip the hash.
    if (!lru.empty()) {
        Stmt* mru = lru.front().get();
        if (!mru->inUse && mru->sql.constData() == sql.constData() && mru->sql.size() == sql.size()) {
            mru->inUse = true;
            return mru;
        }
    }
    StmtPtr s = acquire(sql);
    if (s && !s->cached) fresh = s;
    return s.get();
}

StmtPtr Handle::acquire(const QString& sql) {
    ensureOpen();
    auto found = bySql.constFind(sql);
    if (found != bySql.constEnd()) {
        const auto it = found.value();
        if (!(*it)->inUse) {
            lru.splice(lru.begin(), lru, it);
            (*it)->inUse = true;
            (*it)->sql = sql;  // share the caller's string: its next call takes the check above
            return *it;
        }
        StmtPtr fresh = prepare(db, sql);  // the cached one belongs to a live Query
        if (fresh) fresh->inUse = true;
        return fresh;
    }
    StmtPtr s = prepare(db, sql);
    if (!s) return s;
    s->inUse = true;
    s->cached = true;
    lru.push_front(s);
    bySql.insert(sql, lru.begin());
    if (int(lru.size()) > kCacheSize) {
        // The oldest free statement leaves; one in use stays (its user holds a plain pointer).
        for (auto it = std::prev(lru.end()); it != lru.begin(); --it) {
            if ((*it)->inUse) continue;
            (*it)->cached = false;
            bySql.remove((*it)->sql);
            lru.erase(it);
            break;
        }
    }
    return s;
}

void Handle::release(const StmtPtr& s) noexcept {
    if (!s) return;
    sqlite3_reset(s->st);
    s->inUse = false;
}

void Handle::close() noexcept {
    if (!db) return;
    for (const StmtPtr& s : lru) {
        if (!s->inUse) {
            sqlite3_finalize(s->st);
            s->st = nullptr;
        }
        s->cached = false;
    }
    lru.clear();
    bySql.clear();
    sqlite3_close_v2(db);  // statements still held by Queries keep it alive until they go
    db = nullptr;
    depth = 0;
    endAbort();
}

}  // namespace detail

namespace {

// A statement borrowed from the cache for one call.
struct Lease {
    Handle& h;
    StmtPtr fresh;  // set when the statement is not the cache's
    Stmt* s;
    Lease(Handle& handle, const QString& sql) : h(handle), s(handle.acquireBrief(sql, fresh)) {}
    ~Lease() {
        if (s) {
            sqlite3_reset(s->st);
            s->inUse = false;
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
};

// The values of one call: positional ones (from Params or straight from the caller's
// braces) and named ones.
struct Values {
    const QVariant* pos = nullptr;
    int count = 0;
    const std::vector<std::pair<QString, QVariant>>* named = nullptr;

    Values(const Params& p) : pos(p.positional().constData()), count(int(p.positional().size())), named(&p.named()) {}
    Values(const QVariant* values, qsizetype n) : pos(values), count(int(n)) {}
    int total() const { return count + (named ? int(named->size()) : 0); }
    bool empty() const { return total() == 0; }
};

// Room a value needs in the text buffer, as UTF-8 (at most three bytes per UTF-16 unit).
inline qsizetype textSpace(int type, const QVariant& v) {
    switch (type) {
    case QMetaType::QString: return 3 * static_cast<const QString*>(v.constData())->size();
    case QMetaType::QDate: return 10;
    case QMetaType::QDateTime: return 19;
    case QMetaType::QTime: return 8;
    default: return 0;
    }
}

// Texts, dates and times are written as UTF-8 into one buffer sized up front (no allocation
// per value, and SQLite keeps pointers into it: it must not move until the statement is reset).
struct TextBuffer {
    QByteArray& bytes;
    char* next = nullptr;

    TextBuffer(QByteArray& b, const Values& values) : bytes(b) {
        qsizetype need = 0;
        for (int i = 0; i < values.count; ++i) need += textSpace(values.pos[i].typeId(), values.pos[i]);
        if (values.named)
            for (const auto& nv : *values.named) need += textSpace(nv.second.typeId(), nv.second);
        if (bytes.size() < need) bytes.resize(need);
        next = bytes.data();
    }
    // UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, as Qt's own encoder makes it.
    void utf8(const QString& s) {
        const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
        const char16_t* const end = p + s.size();
        char* o = next;
        while (p != end) {
            const char16_t c = *p++;
            if (c < 0x80) {
                *o++ = char(c);
            } else if (c < 0x800) {
                *o++ = char(0xC0 | (c >> 6));
                *o++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
                const char32_t u = QChar::surrogateToUcs4(c, *p++);
                *o++ = char(0xF0 | (u >> 18));
                *o++ = char(0x80 | ((u >> 12) & 0x3F));
                *o++ = char(0x80 | ((u >> 6) & 0x3F));
                *o++ = char(0x80 | (u & 0x3F));
            } else {
                const char16_t w = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c;
                *o++ = char(0xE0 | (w >> 12));
                *o++ = char(0x80 | ((w >> 6) & 0x3F));
                *o++ = char(0x80 | (w & 0x3F));
            }
        }
        next = o;
    }
    int bind(sqlite3_stmt* st, int i, const QString& s) {
        char* start = next;
        utf8(s);
        return sqlite3_bind_text(st, i, start ? start : "", int(next - start), SQLITE_STATIC);
    }
    // Writes n digits of v, zero-padded.
    void digits(int v, int n) {
        for (int k = n - 1; k >= 0; --k) {
            next[k] = char('0' + v % 10);
            v /= 10;
        }
        next += n;
    }
    void put(char c) { *next++ = c; }
    void date(const QDate& d) {
        digits(d.year(), 4);
        put('-');
        digits(d.month(), 2);
        put('-');
        digits(d.day(), 2);
    }
    void time(const QTime& t) {
        digits(t.hour(), 2);
        put(':');
        digits(t.minute(), 2);
        put(':');
        digits(t.second(), 2);
    }
    int bindWritten(sqlite3_stmt* st, int i, char* start) {
        return sqlite3_bind_text(st, i, start, int(next - start), SQLITE_STATIC);
    }
};

// The stored value itself: QVariant's to...() conversions go through QMetaType::convert.
template <class T>
inline T as(const QVariant& v) {
    return *static_cast<const T*>(v.constData());
}

int bindValue(sqlite3_stmt* st, int i, const QVariant& v, TextBuffer& texts) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return sqlite3_bind_null(st, i);
    case QMetaType::QString: return texts.bind(st, i, *static_cast<const QString*>(v.constData()));
    case QMetaType::Bool: return sqlite3_bind_int64(st, i, as<bool>(v) ? -1 : 0);
    case QMetaType::Int: return sqlite3_bind_int64(st, i, as<int>(v));
    case QMetaType::LongLong: return sqlite3_bind_int64(st, i, as<qlonglong>(v));
    case QMetaType::Double: return sqlite3_bind_double(st, i, as<double>(v));
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong u = as<qulonglong>(v);
        return u > qulonglong(std::numeric_limits<qint64>::max()) ? sqlite3_bind_double(st, i, double(u))
                                                                   : sqlite3_bind_int64(st, i, qint64(u));
    }
    case QMetaType::Float: return sqlite3_bind_double(st, i, as<float>(v));
    case QMetaType::QByteArray: {
        // The blob stays alive in the caller's values (a Query keeps a copy) until the reset.
        const auto* b = static_cast<const QByteArray*>(v.constData());
        if (b->isEmpty()) return sqlite3_bind_zeroblob(st, i, 0);
        return sqlite3_bind_blob(st, i, b->constData(), int(b->size()), SQLITE_STATIC);
    }
    case QMetaType::QDate: {
        const QDate& d = *static_cast<const QDate*>(v.constData());
        if (!d.isValid() || d.year() < 0 || d.year() > 9999) {
            if (!d.isValid()) return sqlite3_bind_null(st, i);
            const QByteArray t = d.toString(Qt::ISODate).toUtf8();
            return sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        char* start = texts.next;
        texts.date(d);
        return texts.bindWritten(st, i, start);
    }
    case QMetaType::QDateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid()) return sqlite3_bind_null(st, i);
        const QDate d = dt.date();
        if (d.year() < 0 || d.year() > 9999) {
            const QByteArray t = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            return sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        char* start = texts.next;
        texts.date(d);
        texts.put(' ');
        texts.time(dt.time());
        return texts.bindWritten(st, i, start);
    }
    case QMetaType::QTime: {
        const QTime& t = *static_cast<const QTime*>(v.constData());
        if (!t.isValid()) return sqlite3_bind_null(st, i);
        char* start = texts.next;
        texts.time(t);
        return texts.bindWritten(st, i, start);
    }
    default: {
        if (!v.canConvert<QString>())
            throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos de datos: valor de parámetro "
                                                           "de un tipo que la base de datos no guarda."));
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

int namedIndex(sqlite3_stmt* st, const QString& name) {
    const QByteArray n = name.toUtf8();
    int idx = sqlite3_bind_parameter_index(st, n.constData());
    if (!idx && !n.isEmpty() && n[0] != ':' && n[0] != '@' && n[0] != '$') {
        for (char prefix : {':', '@', '$'})
            if ((idx = sqlite3_bind_parameter_index(st, (prefix + n).constData()))) break;
    }
    return idx;
}

// Binds every parameter; the values must match the statement's parameters exactly.
void bindParams(sqlite3* db, const Stmt& s, const Values& values, QByteArray& textBuffer) {
    sqlite3_stmt* st = s.st;
    const int count = s.paramCount;
    if (values.total() != count) throw detail::tooFewParameters(count);
    if (!count) return;
    TextBuffer texts(textBuffer, values);
    int rc = SQLITE_OK;
    for (int i = 0; i < values.count && rc == SQLITE_OK; ++i) rc = bindValue(st, i + 1, values.pos[i], texts);
    if (values.named && !values.named->empty()) {
        std::vector<bool> bound(size_t(count) + 1, false);
        for (int i = 1; i <= values.count; ++i) bound[i] = true;
        for (const auto& [name, value] : *values.named) {
            const int idx = namedIndex(st, name);
            if (!idx || bound[idx]) throw detail::tooFewParameters(count);
            bound[idx] = true;
            if (rc == SQLITE_OK) rc = bindValue(st, idx, value, texts);
        }
    }
    if (rc != SQLITE_OK) throw detail::sqliteError(db, rc);
}

inline QVariant columnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(st, i)));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st, i)));
    }
    default: return QVariant();
    }
}

Row materialise(Stmt& s) {
    const int n = sqlite3_column_count(s.st);
    QVector<QVariant> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i) values.append(columnValue(s.st, i));
    return Row(s.columnNames(), std::move(values));
}

Error noCurrentRow() { return Error(nerr::NoCurrentRow, QStringLiteral("No hay registro activo.")); }

Error itemNotFound(const QString& name) {
    return Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(name));
}

int indexIn(const QStringList& names, const QString& name) {
    for (int i = 0; i < names.size(); ++i)
        if (names[i].size() == name.size() && names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    for (int i = 0; i < names.size(); ++i)  // folding may change the length (rare)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Runs a leased statement to its first row; false when it has none.
bool stepFirst(Handle& h, Stmt& s) {
    const bool inTx = h.inTx();
    const int rc = sqlite3_step(s.st);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw h.stepFailed(rc, inTx);
}

}  // namespace

// ======================= Row =======================

QString Row::name(int i) const {
    if (!names_ || i < 0 || i >= names_->size()) throw itemNotFound(QString::number(i));
    return names_->at(i);
}

int Row::indexOf(const QString& name) const { return names_ ? indexIn(*names_, name) : -1; }

const QVariant& Row::value(int i) const {
    if (i < 0 || i >= values_.size()) throw itemNotFound(QString::number(i));
    return values_[i];
}

const QVariant& Row::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) throw itemNotFound(name);
    return values_[i];
}

// ======================= Query =======================

struct Query::Impl {
    std::shared_ptr<Handle> h;
    StmtPtr s;
    Params params;     // the bound blobs live here while the statement runs
    QByteArray texts;  // and the bound texts, as UTF-8
    std::shared_ptr<const QStringList> names;
    enum State { Before, OnRow, End } state = Before;
    bool firstHasRow = false;

    ~Impl() { finish(); }
    void finish() noexcept {
        if (s) h->release(s);
        s.reset();
    }
    void check() const {
        if (!h || !h->db) throw detail::closedError();
    }
    sqlite3_stmt* current() const {
        check();
        if (state != OnRow) throw noCurrentRow();
        return s->st;
    }
};

Query::Query() = default;
Query::~Query() = default;
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;

bool Query::next() {
    if (!d) throw detail::closedError();
    d->check();
    switch (d->state) {
    case Impl::End: return false;
    case Impl::Before:
        d->state = d->firstHasRow ? Impl::OnRow : Impl::End;
        return d->firstHasRow;
    case Impl::OnRow: break;
    }
    d->h->ensureUsable();
    const bool inTx = d->h->inTx();
    const int rc = sqlite3_step(d->s->st);
    if (rc == SQLITE_ROW) return true;
    d->state = Impl::End;
    if (rc == SQLITE_DONE) {
        d->finish();
        return false;
    }
    Error e = d->h->stepFailed(rc, inTx);
    d->finish();
    throw e;
}

int Query::columnCount() const { return columnNames().size(); }

QString Query::columnName(int i) const {
    const QStringList& n = columnNames();
    if (i < 0 || i >= n.size()) throw itemNotFound(QString::number(i));
    return n[i];
}

const QStringList& Query::columnNames() const {
    static const QStringList kNone;
    if (!d) throw detail::closedError();
    return d->names ? *d->names : kNone;
}

int Query::indexOf(const QString& name) const { return indexIn(columnNames(), name); }

QVariant Query::value(int i) const {
    if (!d) throw detail::closedError();
    sqlite3_stmt* st = d->current();
    if (i < 0 || i >= d->names->size()) throw itemNotFound(QString::number(i));
    return columnValue(st, i);
}

QVariant Query::value(const QString& name) const {
    if (!d) throw detail::closedError();
    sqlite3_stmt* st = d->current();
    const int i = indexIn(*d->names, name);
    if (i < 0) throw itemNotFound(name);
    return columnValue(st, i);
}

Row Query::row() const {
    if (!d) throw detail::closedError();
    d->current();
    return materialise(*d->s);
}

std::vector<Row> Query::all() {
    std::vector<Row> rows;
    while (next()) rows.push_back(row());
    return rows;
}

// ======================= opening =======================

namespace {

constexpr int kDatabaseExists = 3204;
constexpr int kBusyTimeoutMs = 2000;

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The failure of the first read of a file: a damaged one is told apart.
[[noreturn]] void throwOpenFailure(sqlite3* db, int rc) {
    const Error e = detail::sqliteError(db, rc);
    if (db && detail::isDamage(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))))
        throw DamagedFile(e.numero(), e.descripcion());
    throw e;
}

Error notAFarm() {
    return Error(nerr::NotValidPassword,
                 QStringLiteral("La contraseña de la base de datos no es válida o el archivo no es una finca de Corvalenta."));
}

// An sqlite3 handle owned until it is handed to a Handle.
struct RawDb {
    sqlite3* db = nullptr;
    RawDb() = default;
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    ~RawDb() { close(); }
    void close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    sqlite3* release() { return std::exchange(db, nullptr); }

    // Opens without reading anything: SQLite reads the file at the first statement.
    int open(const QString& path, int flags) {
        close();
        const QByteArray name = QFile::encodeName(path);
        int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
        if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
        return rc;
    }
    int applyKey() {
        keys::ScopedKey key;
        return sqlite3_key(db, key.bytes.constData(), int(key.bytes.size()));
    }
    // Reads the schema: the check that the key (or the lack of one) fits the file.
    int probe() { return step("SELECT count(*) FROM sqlite_master"); }

    // One statement with text parameters; its first column of the first row in *out.
    int step(const char* sql, std::initializer_list<QByteArray> texts = {}, QVariant* out = nullptr) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        int i = 0;
        for (const QByteArray& t : texts)
            if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, ++i, t.constData(), int(t.size()), SQLITE_STATIC);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                if (out && !out->isValid()) *out = columnValue(st, 0);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    }
    void run(const char* sql, std::initializer_list<QByteArray> texts = {}, QVariant* out = nullptr) {
        const int rc = step(sql, texts, out);
        if (rc != SQLITE_OK) throw detail::sqliteError(db, rc);
    }
    QVariant value(const char* sql) {
        QVariant v;
        run(sql, {}, &v);
        return v;
    }
    QStringList tableNames() {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw detail::sqliteError(db, rc);
        return out;
    }
    std::vector<qint64> rowCounts(const QStringList& tables) {
        std::vector<qint64> counts;
        for (const QString& t : tables)
            counts.push_back(value(("SELECT count(*) FROM " + Database::quoteIdentifier(t)).toUtf8().constData()).toLongLong());
        return counts;
    }
};

void syncFolder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary copy a plain file's encryption writes beside it (".<name>.XXXXXX"), and
// that copy's journal.
QRegularExpression temporaryCopyPattern(const QString& fileName) {
    return QRegularExpression(QStringLiteral("^\\.") + QRegularExpression::escape(fileName) +
                              QStringLiteral("\\.[A-Za-z0-9]{6}(-journal)?$"));
}

// Removes what an encryption in place of this file left when its process was killed: the
// temporary copies and their journals. A copy still being written is locked (flock) by
// the process writing it, and stays with its journal.
void removeStaleCopies(const QString& target) {
    const QFileInfo info(target);
    const QDir dir = info.absoluteDir();
    const QRegularExpression pattern = temporaryCopyPattern(info.fileName());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList journals;
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch()) continue;
        if (name.endsWith(QLatin1String("-journal"))) {
            journals << name;
            continue;
        }
        const QByteArray copy = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(copy.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(copy.constData());
            ::unlink((copy + "-journal").constData());
        }
        ::close(fd);
    }
    // A journal whose copy is gone belongs to nobody.
    for (const QString& name : journals) {
        const QString copy = dir.filePath(name.chopped(int(qstrlen("-journal"))));
        if (!QFileInfo::exists(copy)) QFile::remove(dir.filePath(name));
    }
}

// Gives a plain SQLite file the installation's key: an encrypted copy beside it, checked,
// then renamed over the original. On any failure the original is left as it was.
void protectPlainFile(RawDb& plain, const QString& path) {
    const QFileInfo info(path);
    QTemporaryFile tmpFile(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    tmpFile.setAutoRemove(false);
    if (!tmpFile.open())
        throw Error(nerr::ReadOnlyFile,
                    QStringLiteral("No se pudo proteger la finca con la contraseña de la base de datos: no se puede "
                                   "escribir en la carpeta %1.").arg(native(info.absolutePath())));
    // Held (with the file open) until the copy is in place: the next open of this farm by
    // another process leaves a copy in use alone and removes one whose writer was killed.
    ::flock(tmpFile.handle(), LOCK_EX);
    const QString tmp = tmpFile.fileName();
    auto discard = [&] {
        QFile::remove(tmp);
        QFile::remove(tmp + QStringLiteral("-journal"));
    };
    bool damaged = false;
    try {
        detail::registerFunctions(plain.db);  // indexes may use NOCASE_ES
        const QStringList tables = plain.tableNames();
        const std::vector<qint64> counts = plain.rowCounts(tables);
        const qint64 userVersion = plain.value("PRAGMA user_version").toLongLong();
        {
            keys::ScopedKey key;
            plain.run("ATTACH DATABASE ? AS cifrada KEY ?", {QFile::encodeName(tmp), key.bytes});
        }
        // The copy is written with the layer's page cache, as farm files are used.
        plain.run("PRAGMA cifrada.cache_size = -32768");
        int rc = plain.step("SELECT sqlcipher_export('cifrada')");
        if (rc == SQLITE_OK)
            rc = plain.step(QByteArray("PRAGMA cifrada.user_version = " + QByteArray::number(userVersion)).constData());
        // The failure is read now: the DETACH below replaces the connection's message.
        std::optional<Error> failure;
        if (rc != SQLITE_OK) {
            damaged = detail::isDamage(sqlite3_extended_errcode(plain.db), QString::fromUtf8(sqlite3_errmsg(plain.db)));
            failure = detail::sqliteError(plain.db, rc);
        }
        const int detach = plain.step("DETACH DATABASE cifrada");
        if (!failure && detach != SQLITE_OK) failure = detail::sqliteError(plain.db, detach);
        if (failure) throw *failure;

        RawDb check;
        if ((rc = check.open(tmp, SQLITE_OPEN_READONLY)) != SQLITE_OK || (rc = check.applyKey()) != SQLITE_OK)
            throw detail::sqliteError(check.db, rc);
        detail::registerFunctions(check.db);
        // The copy is read back whole: every page must decrypt and authenticate, every tree
        // be sound (quick_check), and every table hold the rows of the original. The export
        // built the indexes itself from those rows, so the slower check of every index entry
        // against its row (integrity_check, two to three times the export) adds nothing here.
        check.run("PRAGMA cache_size = -32768");
        if (check.value("PRAGMA quick_check").toString() != QLatin1String("ok") || check.tableNames() != tables ||
            check.rowCounts(tables) != counts)
            throw Error(nerr::DiskError, QStringLiteral("La copia cifrada no coincide con el original."));
        check.close();
        plain.close();

        QFile::setPermissions(tmp, QFile::permissions(path));
        if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0)
            throw Error(nerr::DiskError, QStringLiteral("No se pudo reemplazar el archivo original."));
        syncFolder(info.absolutePath());
    } catch (const Error& e) {
        discard();
        const QString text = QStringLiteral("No se pudo proteger la finca %1 con la contraseña de la base de datos; "
                                            "el archivo original no se modificó. %2")
                                 .arg(native(path), e.descripcion());
        if (damaged) throw DamagedFile(e.numero(), text);
        throw Error(e.numero(), text);
    } catch (...) {
        discard();
        throw;
    }
}

}  // namespace

bool isPlainFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool cipherAvailable() { return !cipherVersion().isEmpty(); }

QString cipherVersion() {
    static const QString version = [] {
        RawDb r;
        if (r.open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) return QString();
        QVariant v;
        r.step("PRAGMA cipher_version", {}, &v);
        return v.toString();
    }();
    return version;
}

Database::Database(std::unique_ptr<detail::Connection> c) : c_(std::move(c)) {}

// Queries share the handle: it closes with the last of them, or at close().
Database::~Database() = default;

std::shared_ptr<Database> Database::open(const QString& path, const OpenOptions& o) {
    const bool keyed = o.key == KeyMode::Installation;
    if (keyed && !cipherAvailable())
        throw Error(nerr::ProviderFailure,
                    QStringLiteral("La biblioteca de la base de datos no admite cifrado: no se abren fincas."));
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (!exists && (!o.create || o.readOnly))
        throw Error(nerr::CannotFindFile, QStringLiteral("No se encontró el archivo: %1").arg(native(path)));
    const int flags = o.readOnly ? SQLITE_OPEN_READONLY
                                 : SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);

    // The file itself, when the path is a symbolic link: an encryption in place replaces
    // the target, never the link.
    const QString target = exists ? info.canonicalFilePath() : path;
    if (keyed && exists && !o.readOnly) removeStaleCopies(target);

    RawDb r;
    int rc = r.open(path, flags);
    if (rc == SQLITE_OK && keyed) rc = r.applyKey();
    if (rc == SQLITE_OK) rc = r.probe();
    bool encrypted = keyed;
    bool converted = false;
    if (rc == SQLITE_NOTADB && keyed && exists) {
        // Not readable with the key: a plain SQLite file gets it, anything else is refused untouched.
        r.close();
        if ((rc = r.open(path, flags)) == SQLITE_OK) rc = r.probe();
        if (rc == SQLITE_NOTADB) throw notAFarm();
        if (rc != SQLITE_OK) throwOpenFailure(r.db, rc);
        if (o.protectPlainFile && !o.readOnly) {
            if (sqlite3_db_readonly(r.db, "main") == 1)
                throw Error(nerr::ReadOnlyFile,
                            QStringLiteral("No se puede poner la contraseña de la base de datos a la finca %1: "
                                           "el archivo es de solo lectura.").arg(native(path)));
            protectPlainFile(r, target);
            converted = true;
            if ((rc = r.open(path, flags)) == SQLITE_OK && (rc = r.applyKey()) == SQLITE_OK) rc = r.probe();
        } else {
            encrypted = false;
            rc = SQLITE_OK;
        }
    }
    if (rc == SQLITE_NOTADB) throw notAFarm();
    if (rc == SQLITE_CANTOPEN)
        throw Error(nerr::CannotFindFile, QStringLiteral("No se pudo abrir el archivo: %1").arg(native(path)));
    if (rc != SQLITE_OK) throwOpenFailure(r.db, rc);

    detail::registerFunctions(r.db);
    // The page cache holds decrypted pages: a farm file's working set fits, so a page is
    // decrypted once instead of at every read (SQLite's default is about 2 MB).
    r.step("PRAGMA cache_size = -32768");
    if (!exists) {
        // Write the first page now, so a created file exists on disk (with its key) at once.
        rc = r.step("PRAGMA user_version = 0");
        if (rc != SQLITE_OK) {
            Error e = detail::sqliteError(r.db, rc);
            r.close();
            QFile::remove(path);
            throw e;
        }
    }
    auto h = std::make_shared<Handle>();
    h->db = r.release();
    h->path = path;
    h->encrypted = encrypted;
    h->converted = converted;
    auto c = std::make_unique<detail::Connection>();
    c->h = std::move(h);
    return std::shared_ptr<Database>(new Database(std::move(c)));
}

std::shared_ptr<Database> Database::create(const QString& path, KeyMode key) {
    if (QFileInfo::exists(path))
        throw Error(kDatabaseExists, QStringLiteral("La base de datos ya existe: %1").arg(native(path)));
    OpenOptions o;
    o.key = key;
    o.create = true;
    return open(path, o);
}

void Database::close() { c_->h->close(); }
bool Database::isOpen() const { return c_->h->db != nullptr; }
const QString& Database::path() const { return c_->h->path; }
bool Database::encrypted() const { return c_->h->encrypted; }
bool Database::encryptedOnOpen() const { return c_->h->converted; }
detail::Connection& Database::connection() const { return *c_; }

// ======================= statements =======================

namespace {

int execValues(Handle& h, const QString& sql, const Values& values) {
    if (!h.ensureUsable(sql)) return 0;
    Lease l(h, sql);
    if (!l.s) {
        if (!values.empty()) throw detail::tooFewParameters(0);
        return 0;
    }
    bindParams(h.db, *l.s, values, h.texts);
    const bool inTx = h.inTx();
    int rc;
    while ((rc = sqlite3_step(l.s->st)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) throw h.stepFailed(rc, inTx);
    return l.s->changesRows ? sqlite3_changes(h.db) : 0;
}

std::optional<Row> firstRowValues(Handle& h, const QString& sql, const Values& values) {
    h.ensureUsable();
    Lease l(h, sql);
    if (!l.s) return std::nullopt;
    bindParams(h.db, *l.s, values, h.texts);
    if (!stepFirst(h, *l.s)) return std::nullopt;
    return materialise(*l.s);
}

QVariant scalarValues(Handle& h, const QString& sql, const Values& values) {
    h.ensureUsable();
    Lease l(h, sql);
    if (!l.s) return {};
    bindParams(h.db, *l.s, values, h.texts);
    if (!stepFirst(h, *l.s) || sqlite3_column_count(l.s->st) == 0) return {};
    return columnValue(l.s->st, 0);
}

}  // namespace

int Database::exec(const QString& sql, const Params& params) { return execValues(*c_->h, sql, params); }
int Database::exec(const QString& sql, std::initializer_list<QVariant> values) {
    return execValues(*c_->h, sql, Values(values.begin(), qsizetype(values.size())));
}

void Database::execScript(const QString& sql) {
    Handle& h = *c_->h;
    if (!h.ensureUsable(sql)) return;
    const bool inTx = h.inTx();
    char* err = nullptr;
    const int rc = sqlite3_exec(h.db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) throw h.stepFailed(rc, inTx);
}

Query Database::query(const QString& sql, const Params& params) {
    Handle& h = *c_->h;
    h.ensureUsable();
    Query q;
    q.d = std::make_unique<Query::Impl>();
    Query::Impl& d = *q.d;
    d.h = c_->h;
    d.params = params;
    d.s = h.acquire(sql);
    if (!d.s) {
        if (!params.empty()) throw detail::tooFewParameters(0);
        return q;
    }
    bindParams(h.db, *d.s, d.params, d.texts);
    d.firstHasRow = stepFirst(h, *d.s);
    // Named after the first step: a statement the engine re-prepared there for a schema
    // change names its new columns.
    d.names = d.s->columnNames();
    if (!d.firstHasRow) d.finish();
    return q;
}

std::optional<Row> Database::firstRow(const QString& sql, const Params& params) {
    return firstRowValues(*c_->h, sql, params);
}
std::optional<Row> Database::firstRow(const QString& sql, std::initializer_list<QVariant> values) {
    return firstRowValues(*c_->h, sql, Values(values.begin(), qsizetype(values.size())));
}

QVariant Database::scalar(const QString& sql, const Params& params) { return scalarValues(*c_->h, sql, params); }
QVariant Database::scalar(const QString& sql, std::initializer_list<QVariant> values) {
    return scalarValues(*c_->h, sql, Values(values.begin(), qsizetype(values.size())));
}

qint64 Database::lastInsertId() const {
    c_->h->ensureOpen();
    return sqlite3_last_insert_rowid(c_->h->db);
}

int Database::changes() const {
    c_->h->ensureOpen();
    return sqlite3_changes(c_->h->db);
}

// ======================= transactions =======================

Transaction Database::transaction() { return Transaction(*this); }

bool Database::inTransaction() const {
    const Handle& h = *c_->h;
    h.ensureOpen();
    return h.aborted || sqlite3_get_autocommit(h.db) == 0;
}

bool Database::transactionAborted() const { return c_->h->aborted; }

Transaction::Transaction(Database& db) : db_(&db) {
    Handle& h = *db.c_->h;
    h.ensureUsable();
    if (sqlite3_get_autocommit(h.db)) {
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        h.depth = 1;
        ++h.serial;
    } else {
        level_ = h.depth + 1;
        db.exec(h.savepointSql(level_, Handle::Savepoint));
        ++h.depth;
    }
    serial_ = h.serial;
}

Transaction::~Transaction() {
    if (done_ || !db_) return;
    try {
        rollback();
    } catch (...) {
        // A destructor must not throw; SQLite already ended the transaction when this fails.
    }
}

Transaction::Transaction(Transaction&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)),
      level_(o.level_),
      serial_(o.serial_),
      done_(std::exchange(o.done_, true)) {}

void Transaction::commit() {
    if (done_ || !db_) return;
    Handle& h = *db_->c_->h;
    h.ensureOpen();
    // Nothing of an aborted transaction is left to keep: the caller hears of it here, and
    // the transaction ends with rollback() or the destructor.
    if (h.aborted) throw detail::abortedError(h.abortCause);
    if (serial_ != h.serial || h.depth == 0)
        throw Error(nerr::ProviderFailure, QStringLiteral("La transacción ya había terminado; no se guardó nada."));
    if (level_ == 0) {
        db_->exec(QStringLiteral("COMMIT"));
        h.depth = 0;
    } else {
        db_->exec(h.savepointSql(level_, Handle::Release));
        --h.depth;
    }
    done_ = true;
}

void Transaction::rollback() {
    if (done_ || !db_) return;
    done_ = true;
    Handle& h = *db_->c_->h;
    h.ensureOpen();
    if (serial_ != h.serial || h.depth == 0) return;  // an outer transaction ended already
    const bool ended = h.aborted || sqlite3_get_autocommit(h.db);  // the engine undid it already
    if (level_ == 0) {
        h.depth = 0;
        h.endAbort();
        if (!ended) db_->exec(QStringLiteral("ROLLBACK"));
    } else {
        --h.depth;
        if (ended) return;
        db_->exec(h.savepointSql(level_, Handle::RollbackTo));
        db_->exec(h.savepointSql(level_, Handle::Release));
    }
}

// ======================= id lists =======================

IdList::IdList(Database& db, const QList<qint32>& ids) : h_(db.c_->h) {
    QList<qint64> wide;
    wide.reserve(ids.size());
    for (qint32 id : ids) wide.append(id);
    fill(db, wide);
}

IdList::IdList(Database& db, const QList<qint64>& ids) : h_(db.c_->h) { fill(db, ids); }

void IdList::fill(Database& db, const QList<qint64>& ids) {
    Handle& h = *h_;
    h.ensureUsable();
    table_ = QStringLiteral("temp.\"corv_ids_%1\"").arg(++h.idLists);
    db.exec(QStringLiteral("CREATE TEMP TABLE ") + table_ + QStringLiteral(" (ID INTEGER PRIMARY KEY)"));
    try {
        const QString insert = QStringLiteral("INSERT OR IGNORE INTO ") + table_ + QStringLiteral(" (ID) VALUES (?)");
        Transaction t(db);  // one write for the whole list
        for (qint64 id : ids) count_ += db.exec(insert, {id});
        t.commit();
    } catch (...) {
        try {
            db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        } catch (const Error&) {
        }
        throw;
    }
}

IdList::~IdList() {
    // The connection may have gone (the farm closed) or be inside an aborted transaction:
    // then the table went with it, or goes with the connection.
    if (!h_ || !h_->db || h_->aborted) return;
    const QByteArray drop = (QStringLiteral("DROP TABLE IF EXISTS ") + table_).toUtf8();
    sqlite3_exec(h_->db, drop.constData(), nullptr, nullptr, nullptr);
}

// ======================= introspection =======================

namespace {

template <class F>
void eachRow(Handle& h, const QString& sql, const Params& params, F f) {
    h.ensureUsable();
    Lease l(h, sql);
    if (!l.s) return;
    bindParams(h.db, *l.s, params, h.texts);
    const bool inTx = h.inTx();
    int rc;
    while ((rc = sqlite3_step(l.s->st)) == SQLITE_ROW) f(l.s->st);
    if (rc != SQLITE_DONE) throw h.stepFailed(rc, inTx);
}

QString textAt(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

QStringList namesOfType(Handle& h, const char* type) {
    QStringList out;
    eachRow(h,
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND substr(name, 1, 7) <> 'sqlite_' "
                           "ORDER BY name COLLATE NOCASE"),
            {QString::fromLatin1(type)}, [&](sqlite3_stmt* st) { out << textAt(st, 0); });
    return out;
}

bool existsOfType(Handle& h, const char* type, const QString& name) {
    bool found = false;
    eachRow(h, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
            {QString::fromLatin1(type), name}, [&](sqlite3_stmt*) { found = true; });
    return found;
}

}  // namespace

QStringList Database::tables() const { return namesOfType(*c_->h, "table"); }
QStringList Database::views() const { return namesOfType(*c_->h, "view"); }
bool Database::tableExists(const QString& name) const { return existsOfType(*c_->h, "table", name); }
bool Database::viewExists(const QString& name) const { return existsOfType(*c_->h, "view", name); }

std::vector<ColumnInfo> Database::columns(const QString& table) const {
    std::vector<ColumnInfo> out;
    eachRow(*c_->h, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)), {}, [&](sqlite3_stmt* st) {
        ColumnInfo c;
        c.name = textAt(st, 1);
        c.type = textAt(st, 2);
        c.notNull = sqlite3_column_int(st, 3) != 0;
        if (sqlite3_column_type(st, 4) != SQLITE_NULL) c.defaultValue = textAt(st, 4);
        c.primaryKey = sqlite3_column_int(st, 5);
        out.push_back(std::move(c));
    });
    return out;
}

bool Database::columnExists(const QString& table, const QString& column) const {
    for (const ColumnInfo& c : columns(table))
        if (compareSinCaso(c.name, column) == 0) return true;
    return false;
}

std::vector<IndexInfo> Database::indexes(const QString& table) const {
    Handle& h = *c_->h;
    std::vector<IndexInfo> out;
    // index_list: seq, name, unique, origin ('c' CREATE INDEX, 'u' UNIQUE, 'pk' PRIMARY KEY), partial
    eachRow(h, QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(table)), {}, [&](sqlite3_stmt* st) {
        IndexInfo ix;
        ix.name = textAt(st, 1);
        ix.unique = sqlite3_column_int(st, 2) != 0;
        ix.primaryKey = textAt(st, 3) == QLatin1String("pk");
        out.push_back(std::move(ix));
    });
    for (IndexInfo& ix : out) {
        eachRow(h, QStringLiteral("PRAGMA index_info(%1)").arg(quoteIdentifier(ix.name)), {},
                [&](sqlite3_stmt* st) { ix.columns << textAt(st, 2); });
        eachRow(h, QStringLiteral("SELECT tbl_name, sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                {ix.name}, [&](sqlite3_stmt* st) {
                    ix.table = textAt(st, 0);
                    ix.sql = textAt(st, 1);  // NULL (empty) for the implicit indexes
                });
        if (ix.table.isEmpty()) ix.table = table;
    }
    std::sort(out.begin(), out.end(), [](const IndexInfo& a, const IndexInfo& b) { return compareSinCaso(a.name, b.name) < 0; });
    return out;
}

std::vector<ViewInfo> Database::viewInfos() const {
    std::vector<ViewInfo> out;
    eachRow(*c_->h, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view' ORDER BY name COLLATE NOCASE"),
            {}, [&](sqlite3_stmt* st) { out.push_back({textAt(st, 0), textAt(st, 1)}); });
    return out;
}

QString Database::quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace corv::db

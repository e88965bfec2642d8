#pragma once
// Internals of a database connection, shared by Database, Query and Transaction,
// and by the few platform parts that need the raw handle (grid, upgrade).
#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <list>
#include <vector>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/error.h"

namespace corv::db::detail {

// A prepared statement and the column names of its result (shared with every Row).
struct Stmt {
    sqlite3_stmt* st = nullptr;
    QString sql;
    std::shared_ptr<const QStringList> names;
    std::vector<std::string> rawNames;  // the engine's names behind `names`
    bool inUse = false;   // handed to a caller; never handed out twice
    bool cached = false;  // owned by the cache (else finalized when its user drops it); never evicted in use
    bool changesRows = false;  // INSERT/UPDATE/DELETE: exec() reports sqlite3_changes()
    int paramCount = 0;

    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(st); }
    // The names, rebuilt when a schema change altered them.
    const std::shared_ptr<const QStringList>& columnNames();
};
using StmtPtr = std::shared_ptr<Stmt>;

// The sqlite3 handle with its statement cache. Queries hold it too, so a result never
// dangles; after close() `db` is null and every use fails with 3420.
struct Handle {
    sqlite3* db = nullptr;
    QString path;
    bool encrypted = false;
    bool converted = false;  // this open gave a plain file the installation's key
    int depth = 0;  // open transaction levels (0: none; above 1: savepoints)
    quint64 serial = 0;  // counts outermost transactions, so a stale nested one knows it is over
    // The engine rolled the open transaction back by itself (disk full, I/O error, out of
    // memory): every statement is refused until the outermost Transaction ends.
    bool aborted = false;
    int idLists = 0;  // names the next IdList's table
    QString abortCause;  // SQLite's message for the failure that ended it

    QByteArray texts;  // UTF-8 of the texts bound by exec/firstRow/scalar (reused, never shrinks)

    static constexpr int kCacheSize = 64;
    std::list<StmtPtr> lru;  // most recently used first
    QHash<QString, std::list<StmtPtr>::iterator> bySql;

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }

    void ensureOpen() const;  // 3420 when closed
    // ensureOpen, and 3043 while an aborted transaction has not ended. `sql` lets a
    // caller's own ROLLBACK or COMMIT end an aborted transaction it began with BEGIN:
    // false for such a ROLLBACK, which has nothing left to do.
    bool ensureUsable(const QString& sql = {});
    enum SavepointSql { Savepoint, Release, RollbackTo };
    // The statement of a nested transaction's level (1 and above).
    const QString& savepointSql(int level, SavepointSql kind);
    std::vector<std::array<QString, 3>> savepointTexts;
    void endAbort();
    // The error of a failed step. With `inTx` (a transaction was open before the step) and
    // the engine back in autocommit, the transaction is marked aborted.
    Error stepFailed(int rc, bool inTx);
    bool inTx() const { return db && sqlite3_get_autocommit(db) == 0; }
    // A statement for `sql` marked in use: the cached one when free, else a new one.
    // Null when the text holds no statement (empty or only a comment).
    StmtPtr acquire(const QString& sql);
    // The same for a use that ends within the call (exec, firstRow, scalar), without
    // reference counting: a statement in use is never evicted; `fresh` owns an uncached one.
    Stmt* acquireBrief(const QString& sql, StmtPtr& fresh);
    void release(const StmtPtr& s) noexcept;
    void close() noexcept;
};

struct Connection {
    std::shared_ptr<Handle> h;
    sqlite3* raw() const { return h ? h->db : nullptr; }
};

// The one mapping from an SQLite failure to the system's error numbers. The text is a
// Spanish description followed by SQLite's own message; it never holds bound values.
Error sqliteError(sqlite3* db, int rc);
// A failure that means the file's pages are damaged or missing.
bool isDamage(int extendedCode, const QString& message);
Error mapSqliteError(int extendedCode, const QString& message);
Error closedError();
Error abortedError(const QString& cause);
Error tooFewParameters(int expected);

// Collation NOCASE_ES, the case-insensitive LIKE and the Access-style functions.
void registerFunctions(sqlite3* db);

}  // namespace corv::db::detail

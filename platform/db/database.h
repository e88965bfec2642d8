#pragma once
// The database layer: the only way any part of the program reaches a farm file.
// A farm file is an SQLCipher database keyed with the installation's password.
//
// Values are QVariant: an invalid QVariant is SQL NULL (distinct from an empty
// QString); integers come back as qlonglong, reals as double, text as QString,
// blobs as QByteArray. On binding, bool is stored as -1/0 (the system's true is -1),
// QDate as 'yyyy-MM-dd', QDateTime as 'yyyy-MM-dd HH:mm:ss', an invalid date as NULL.
//
// Every failure is a corv::Error with the system's error number (platform/core/error.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/error.h"

namespace corv::db {

namespace detail {
struct Connection;
struct Handle;
struct Stmt;
}  // namespace detail

// Bound parameters: positional (?) in order, or named (:name / @name / $name).
class Params {
public:
    Params() = default;
    Params(std::initializer_list<QVariant> positional) : positional_(positional) {}
    static Params named(std::initializer_list<std::pair<QString, QVariant>> values) {
        Params p;
        for (const auto& v : values) p.named_.push_back(v);
        return p;
    }
    Params& add(const QVariant& v) { positional_.push_back(v); return *this; }
    // The name as written in the SQL, with its prefix (":nombre").
    Params& set(const QString& name, const QVariant& v) { named_.emplace_back(name, v); return *this; }

    const QVector<QVariant>& positional() const { return positional_; }
    const std::vector<std::pair<QString, QVariant>>& named() const { return named_; }
    bool empty() const { return positional_.isEmpty() && named_.empty(); }

private:
    QVector<QVariant> positional_;
    std::vector<std::pair<QString, QVariant>> named_;
};

// One materialised row: values with the column names of its result.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, QVector<QVariant> values)
        : names_(std::move(names)), values_(std::move(values)) {}
    int count() const { return values_.size(); }
    QString name(int i) const;
    int indexOf(const QString& name) const;  // case-insensitive; -1 when missing
    bool has(const QString& name) const { return indexOf(name) >= 0; }
    // A missing column fails with 3265 (item not found), a bad position with 3265 too.
    const QVariant& value(int i) const;
    const QVariant& value(const QString& name) const;
    const QVariant& operator[](const QString& name) const { return value(name); }
    const QVariant& operator[](int i) const { return value(i); }
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    const QVector<QVariant>& values() const { return values_; }

private:
    std::shared_ptr<const QStringList> names_;
    QVector<QVariant> values_;
};

// Forward-only result of a statement. Fields are read from the current row after next().
class Query {
public:
    Query();
    ~Query();
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool next();  // moves to the next row; false at the end
    int columnCount() const;
    QString columnName(int i) const;
    const QStringList& columnNames() const;
    int indexOf(const QString& name) const;  // case-insensitive; -1 when missing
    // Value of the current row; before the first or after the last row: 3021.
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    Row row() const;  // the current row, materialised
    std::vector<Row> all();  // the remaining rows

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> d;
};

struct ColumnInfo {
    QString name;
    QString type;          // declared type as written
    QVariant defaultValue; // the default's SQL text, or NULL
    bool notNull = false;
    int primaryKey = 0;    // position in the primary key, 0 when not part of it
};

struct IndexInfo {
    QString name;
    QString table;
    bool unique = false;
    bool primaryKey = false;    // the implicit index of a PRIMARY KEY (not for an INTEGER PRIMARY KEY,
                                // which has none: see ColumnInfo::primaryKey)
    QStringList columns;
    QString sql;                // CREATE INDEX text; empty for implicit ones (PRIMARY KEY, UNIQUE)
};

struct ViewInfo {
    QString name;
    QString sql;
};

enum class KeyMode {
    Installation,  // the installation's database password (farm files)
    None,          // a plain SQLite file (the template, export targets)
};

struct OpenOptions {
    KeyMode key = KeyMode::Installation;
    bool readOnly = false;
    bool create = false;  // create the file when missing
    // For KeyMode::Installation: a plain SQLite file found at the path gets the
    // installation's password (encrypted copy, verified, then atomically replaced).
    bool protectPlainFile = true;
};

// A file the key fits (or a plain SQLite file) whose pages are damaged or missing, as in a
// truncated copy: opening it fails with this error (3043), never with a wrong-key one.
class DamagedFile : public Error {
public:
    using Error::Error;
};

class Transaction;

class Database {
public:
    // Opens (or creates) a database file. Fails with:
    // 3024 missing file (without create), 3031 wrong password or not a farm file,
    // 3051 not writable, 3043 disk failure (DamagedFile when the file is damaged).
    // Nothing is written on failure. A path that is a symbolic link opens its target, and
    // an encryption in place replaces the target. Opening a farm file for writing removes
    // what an encryption in place of it left when its process was killed.
    static std::shared_ptr<Database> open(const QString& path, const OpenOptions& options = {});
    static std::shared_ptr<Database> create(const QString& path, KeyMode key = KeyMode::Installation);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    bool isOpen() const;
    const QString& path() const;
    bool encrypted() const;
    // True when this open gave a plain SQLite file the installation's key.
    bool encryptedOnOpen() const;

    // Runs one statement; returns the number of rows changed. Values in braces
    // (`exec(sql, {a, b})`) are bound where they stand, without a copy.
    int exec(const QString& sql, const Params& params = {});
    int exec(const QString& sql, std::initializer_list<QVariant> values);
    // Runs several statements with no parameters (schema scripts).
    void execScript(const QString& sql);
    Query query(const QString& sql, const Params& params = {});
    std::optional<Row> firstRow(const QString& sql, const Params& params = {});
    std::optional<Row> firstRow(const QString& sql, std::initializer_list<QVariant> values);
    // First column of the first row; NULL (invalid) when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    QVariant scalar(const QString& sql, std::initializer_list<QVariant> values);
    qint64 lastInsertId() const;
    int changes() const;

    Transaction transaction();
    // True while a transaction is open, an aborted one included.
    bool inTransaction() const;
    // True when the engine itself rolled the open transaction back after a failure (disk
    // full, I/O error, out of memory). Until the outermost Transaction ends, every
    // statement on this connection fails with 3043 and commit() fails: nothing of the
    // transaction was kept, and nothing runs outside it by mistake.
    bool transactionAborted() const;

    // Introspection for the farm-file upgrade.
    QStringList tables() const;  // user tables, without sqlite_ internals
    QStringList views() const;
    bool tableExists(const QString& name) const;
    bool viewExists(const QString& name) const;
    std::vector<ColumnInfo> columns(const QString& table) const;
    bool columnExists(const QString& table, const QString& column) const;
    std::vector<IndexInfo> indexes(const QString& table) const;
    std::vector<ViewInfo> viewInfos() const;

    // Identifier quoting for names taken from fixed lists or from the introspected schema.
    static QString quoteIdentifier(const QString& name);

    detail::Connection& connection() const;  // for the platform only (grid, upgrade)

private:
    explicit Database(std::unique_ptr<detail::Connection> c);
    friend class Transaction;
    friend class IdList;
    std::unique_ptr<detail::Connection> c_;
};

// A list of ids for one or more statements: a temporary table of the connection (kept in
// memory) with one column ID INTEGER PRIMARY KEY, duplicates dropped. Statements join it
// or test `IDAnimal IN (SELECT ID FROM <table()>)` instead of binding one parameter per id,
// which SQLite limits to 999. The table goes when the list does; its name is the layer's.
//
//   db::IdList lista(db, ids);
//   db.query("SELECT ... FROM Servicios s JOIN " + lista.table() + " l ON l.ID = s.IDAnimal");
class IdList {
public:
    IdList(Database& db, const QList<qint32>& ids);
    IdList(Database& db, const QList<qint64>& ids);
    ~IdList();
    IdList(const IdList&) = delete;
    IdList& operator=(const IdList&) = delete;

    const QString& table() const { return table_; }  // quoted, schema-qualified
    int count() const { return count_; }             // distinct ids

private:
    void fill(Database& db, const QList<qint64>& ids);
    std::shared_ptr<detail::Handle> h_;
    QString table_;
    int count_ = 0;
};

// Rolls back unless committed. Nested transactions become savepoints. After the engine
// rolled the transaction back by itself (see Database::transactionAborted) commit() fails
// with 3043; the outermost one ending (rollback or destructor) makes the connection usable.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(Transaction&&) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    void commit();
    void rollback();

private:
    Database* db_;
    int level_ = 0;  // 0: the outermost transaction; above: the savepoint's level
    quint64 serial_ = 0;  // the outermost transaction this one belongs to
    bool done_ = false;
};

// The installation's key. Derived once per process from the password setting
// (platform/settings) and then used as a raw key for every file.
namespace keys {
// Sets the password the layer uses; derives the raw key now. The password is not kept.
void setInstallationPassword(const QString& password);
// Keeps the password and derives the key from it only when a farm file is first opened
// (test runs, where most processes open none). A later setInstallationPassword wins.
void setInstallationPasswordDeferred(const QString& password);
bool hasInstallationKey();
// The raw key as SQLCipher's blob literal text (x'...'), for tools and tests only.
QByteArray rawKeyLiteral();
void clear();
}  // namespace keys

// True when the file is a plain (unencrypted) SQLite database: it starts with SQLite's header.
bool isPlainFile(const QString& path);

// True when the linked library is SQLCipher (PRAGMA cipher_version answers).
// Farm files are refused when it is not.
bool cipherAvailable();
QString cipherVersion();

// Case-insensitive comparison of Spanish text ("PERÚ" = "perú"), as the collation
// NOCASE_ES and the LIKE of every connection do.
int compareSinCaso(const QString& a, const QString& b);
// Escapes % and _ (and the escape character \) for a LIKE pattern with ESCAPE '\'.
QString escapeLike(const QString& text);

}  // namespace corv::db

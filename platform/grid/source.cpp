#include "platform/grid/source.h"

#include <QDateTime>
#include <algorithm>

#include "platform/db/connection.h"

namespace corv::grid::detail {

int RowStore::indexOf(Bookmark b) const {
    const auto it = std::lower_bound(rows.begin(), rows.end(), b,
                                     [](const StoredRow& r, Bookmark v) { return r.bookmark < v; });
    return it != rows.end() && it->bookmark == b ? int(it - rows.begin()) : -1;
}

// ---- Reading a SELECT statement ---------------------------------------------------

namespace {

struct Token {
    enum Kind { Word, Quoted, String, Punct } kind;
    int begin, end, depth;
    QString text;  // words upper-cased, quoted identifiers without their quotes
};

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    const int n = int(s.size());
    int i = 0, depth = 0;
    auto quoted = [&](QChar close, Token::Kind kind) {
        QString text;
        int j = i + 1;
        for (; j < n; ++j) {
            if (s[j] != close) {
                text += s[j];
                continue;
            }
            if (close != u']' && j + 1 < n && s[j + 1] == close) {
                text += close;
                ++j;
                continue;
            }
            break;
        }
        out.push_back({kind, i, std::min(j + 1, n), depth, text});
        i = j + 1;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int e = int(s.indexOf(QStringLiteral("*/"), i + 2));
            i = e < 0 ? n : e + 2;
        } else if (c == u'\'') {
            quoted(u'\'', Token::String);
        } else if (c == u'"' || c == u'`') {
            quoted(c, Token::Quoted);
        } else if (c == u'[') {
            quoted(u']', Token::Quoted);
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_' || s[j] == u'$')) ++j;
            out.push_back({Token::Word, i, j, depth, s.mid(i, j - i).toUpper()});
            i = j;
        } else {
            if (c == u')') --depth;
            out.push_back({Token::Punct, i, i + 1, depth, QString(c)});
            if (c == u'(') ++depth;
            ++i;
        }
    }
    return out;
}

bool isWord(const Token& t, std::initializer_list<const char*> words) {
    if (t.kind != Token::Word || t.depth != 0) return false;
    for (const char* w : words)
        if (t.text == QLatin1String(w)) return true;
    return false;
}

bool isName(const Token& t) { return t.kind == Token::Word || t.kind == Token::Quoted; }

}  // namespace

std::optional<SingleTableSelect> parseSingleTableSelect(const QString& sql) {
    const std::vector<Token> toks = tokenize(sql);
    // One statement: a trailing ";" is allowed, nothing after it.
    size_t count = toks.size();
    for (size_t i = 0; i < toks.size(); ++i)
        if (toks[i].kind == Token::Punct && toks[i].text == u";" && toks[i].depth == 0) {
            count = i;
            for (size_t j = i; j < toks.size(); ++j)
                if (toks[j].text != u";") return std::nullopt;
            break;
        }
    if (count < 4 || !isWord(toks[0], {"SELECT"}) || isWord(toks[1], {"DISTINCT", "ALL"})) return std::nullopt;
    size_t from = 0;
    for (size_t i = 1; i < count && !from; ++i)
        if (isWord(toks[i], {"FROM"})) from = i;
    if (!from) return std::nullopt;
    size_t tail = count;
    for (size_t i = from + 1; i < count && tail == count; ++i)
        if (isWord(toks[i], {"WHERE", "GROUP", "HAVING", "ORDER", "LIMIT", "UNION", "INTERSECT", "EXCEPT", "WINDOW"}))
            tail = i;
    for (size_t i = tail; i < count; ++i)
        if (isWord(toks[i], {"GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "WINDOW"})) return std::nullopt;

    // The source: `table`, `table alias` or `table AS alias`; anything else (a join, a
    // list of tables, a subquery) is not one table.
    const size_t n = tail - from - 1;
    const Token* t = &toks[from + 1];
    SingleTableSelect out;
    if (n < 1 || n > 3 || !isName(t[0])) return std::nullopt;
    out.table = t[0].kind == Token::Quoted ? t[0].text : sql.mid(t[0].begin, t[0].end - t[0].begin);
    if (n == 2) {
        if (!isName(t[1]) || isWord(t[1], {"AS"})) return std::nullopt;
        out.alias = t[1].kind == Token::Quoted ? t[1].text : sql.mid(t[1].begin, t[1].end - t[1].begin);
    } else if (n == 3) {
        if (!isWord(t[1], {"AS"}) || !isName(t[2])) return std::nullopt;
        out.alias = t[2].kind == Token::Quoted ? t[2].text : sql.mid(t[2].begin, t[2].end - t[2].begin);
    }
    const int endPos = count < toks.size() ? toks[count].begin : int(sql.size());
    const int tailPos = tail < count ? toks[tail].begin : endPos;
    out.list = sql.mid(toks[0].end, toks[from].begin - toks[0].end).trimmed();
    out.from = sql.mid(toks[from].end, tailPos - toks[from].end).trimmed();
    out.tail = sql.mid(tailPos, endPos - tailPos).trimmed();
    return out;
}

// ---- Query sources ----------------------------------------------------------------

namespace {

Error notUpdatable(const QString& why) {
    return Error(nerr::InvalidCall, QStringLiteral("La consulta de la rejilla no es actualizable: %1").arg(why));
}

Error rowGone() {
    return Error(nerr::NoCurrentRow, QStringLiteral("El registro ya no existe en la tabla."));
}

class QuerySource : public Source {
public:
    QuerySource(std::shared_ptr<db::Database> db, const QString& sql, const db::Params& params, bool updatable)
        : db_(std::move(db)), params_(params), updatable_(updatable), sql_(sql) {
        if (!db_) throw Error(nerr::ObjectNotSet, QStringLiteral("La rejilla no tiene base de datos."));
        if (updatable_) prepareWrites(sql);
        readMetadata();
    }

    bool updatable() const override { return updatable_; }
    QString table() const override { return table_; }
    const std::vector<FieldInfo>& fields() const override { return fields_; }

    void read(RowStore& store) override {
        db::Query q = db_->query(sql_, params_);
        std::vector<StoredRow> rows;
        while (q.next()) rows.push_back({store.next++, q.row().values()});
        store.fields = q.columnNames();
        store.shownFields = int(fields_.size());
        store.rows = std::move(rows);
    }

    QVector<QVariant> insert(const QVector<QVariant>& values, const QVector<bool>& changed) override {
        requireUpdatable();
        QStringList cols, marks;
        db::Params p;
        for (const auto& [name, value] : writes(values, changed)) {
            cols << db::Database::quoteIdentifier(name);
            marks << QStringLiteral("?");
            p.add(value);
        }
        const QString table = db::Database::quoteIdentifier(table_);
        db_->exec(cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                 : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(table, cols.join(u','), marks.join(u',')),
                  p);
        if (!withoutRowid_) return reread(QStringLiteral("%1.rowid = ?").arg(qualifier_), {db_->lastInsertId()});
        return rereadByKey(values);
    }

    QVector<QVariant> update(int, const QVector<QVariant>& stored, const QVector<QVariant>& values,
                             const QVector<bool>& changed) override {
        requireUpdatable();
        auto sets = writes(values, changed);
        if (sets.empty()) return stored;
        if (!modificado_.isEmpty() &&
            std::none_of(sets.begin(), sets.end(), [&](const auto& s) { return s.first == modificado_; }))
            sets.emplace_back(modificado_, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QStringList assign;
        db::Params p;
        for (const auto& [name, value] : sets) {
            assign << db::Database::quoteIdentifier(name) + QStringLiteral(" = ?");
            p.add(value);
        }
        const auto [where, keys] = identity(stored);
        for (const QVariant& k : keys) p.add(k);
        if (db_->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(db::Database::quoteIdentifier(table_), assign.join(QStringLiteral(", ")), where),
                      p) == 0)
            throw rowGone();
        if (withoutRowid_) return rereadByKey(values);
        // The rowid only changes when the table's INTEGER PRIMARY KEY (its alias) changed.
        QVariant rowid = stored.last();
        if (rowidAliasField_ >= 0 && changed[rowidAliasField_]) rowid = values[rowidAliasField_];
        return reread(QStringLiteral("%1.rowid = ?").arg(qualifier_), {rowid});
    }

    void remove(int, const QVector<QVariant>& stored, const DeletionLog& log) override {
        requireUpdatable();
        const auto [where, keys] = identity(stored);
        db::Params p;
        for (const QVariant& k : keys) p.add(k);
        const QString table = db::Database::quoteIdentifier(table_);
        db::Transaction t(*db_);
        if (log)
            if (const auto row = db_->firstRow(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), p))
                log(*db_, *row);
        if (db_->exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where), p) == 0) throw rowGone();
        t.commit();
    }

private:
    void requireUpdatable() const {
        if (!updatable_) throw Error(dataerr::ReadOnly, QStringLiteral("La rejilla es de solo lectura."));
    }

    // Finds the one table, how its rows are identified, and appends the identity fields.
    void prepareWrites(const QString& sql) {
        const auto parsed = parseSingleTableSelect(sql);
        if (!parsed) throw notUpdatable(QStringLiteral("no es una consulta simple sobre una sola tabla."));
        // The database's own error first, for a missing table or a bad statement.
        sqlite3_finalize(prepare(sql));
        for (const QString& t : db_->tables())
            if (t.compare(parsed->table, Qt::CaseInsensitive) == 0) table_ = t;
        if (table_.isEmpty()) throw notUpdatable(QStringLiteral("%1 no es una tabla.").arg(parsed->table));

        const std::vector<db::ColumnInfo> cols = db_->columns(table_);
        std::vector<db::ColumnInfo> pk;
        for (const auto& c : cols) {
            if (c.primaryKey > 0) pk.push_back(c);
            if (c.name.compare(QLatin1String("Modificado"), Qt::CaseInsensitive) == 0) modificado_ = c.name;
        }
        std::sort(pk.begin(), pk.end(), [](const auto& a, const auto& b) { return a.primaryKey < b.primaryKey; });
        const QString ddl = db_->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                        {table_}).toString();
        withoutRowid_ = ddl.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive);

        if (!pk.empty()) {
            for (const auto& c : pk) idColumns_ << c.name;
            if (pk.size() == 1 && pk.front().type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0 &&
                !withoutRowid_)
                rowidAlias_ = pk.front().name;
        } else {
            // No key: the GUID column, else only the rowid.
            for (const auto& c : cols)
                if (c.name.startsWith(QLatin1String("Guid"), Qt::CaseInsensitive)) {
                    idColumns_ << c.name;
                    break;
                }
        }
        qualifier_ = db::Database::quoteIdentifier(parsed->alias.isEmpty() ? table_ : parsed->alias);
        QStringList hidden;
        for (const QString& c : idColumns_) hidden << qualifier_ + u'.' + db::Database::quoteIdentifier(c);
        if (!withoutRowid_) hidden << qualifier_ + QStringLiteral(".rowid");
        for (int i = 0; i < hidden.size(); ++i) hidden[i] += QStringLiteral(" AS \"corv_id%1\"").arg(i);
        hiddenCount_ = int(hidden.size());
        selectHead_ = QStringLiteral("SELECT %1, %2 FROM %3").arg(parsed->list, hidden.join(QStringLiteral(", ")), parsed->from);
        sql_ = parsed->tail.isEmpty() ? selectHead_ : selectHead_ + u' ' + parsed->tail;
    }

    // Names, declared types and origins of the result columns, from the prepared statement.
    sqlite3_stmt* prepare(const QString& sql) const {
        sqlite3* raw = db_->connection().raw();
        if (!raw) throw db::detail::closedError();
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(raw, text.constData(), int(text.size()), &st, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            throw db::detail::sqliteError(raw, rc);
        }
        if (!st) throw Error(nerr::SyntaxError, QStringLiteral("La consulta de la rejilla está vacía."));
        return st;
    }

    void readMetadata() {
        sqlite3_stmt* st = prepare(sql_);
        const int shown = sqlite3_column_count(st) - hiddenCount_;
        for (int i = 0; i < shown; ++i) {
            FieldInfo f;
            f.name = QString::fromUtf8(sqlite3_column_name(st, i));
            f.declType = QString::fromUtf8(sqlite3_column_decltype(st, i));
            const char* table = sqlite3_column_table_name(st, i);
            const char* origin = sqlite3_column_origin_name(st, i);
            if (updatable_ && table && origin && table_.compare(QString::fromUtf8(table), Qt::CaseInsensitive) == 0) {
                f.writable = true;
                origins_ << QString::fromUtf8(origin);
                if (!rowidAlias_.isEmpty() && origins_.last().compare(rowidAlias_, Qt::CaseInsensitive) == 0)
                    rowidAliasField_ = i;
            } else {
                origins_ << QString();
            }
            fields_.push_back(f);
        }
        sqlite3_finalize(st);
    }

    // The table columns to write and their values: the changed writable fields, each
    // column once (the last field naming it wins).
    std::vector<std::pair<QString, QVariant>> writes(const QVector<QVariant>& values, const QVector<bool>& changed) const {
        std::vector<std::pair<QString, QVariant>> out;
        for (int i = 0; i < int(fields_.size()); ++i) {
            if (!fields_[i].writable || !changed[i]) continue;
            auto same = std::find_if(out.begin(), out.end(), [&](const auto& w) {
                return w.first.compare(origins_[i], Qt::CaseInsensitive) == 0;
            });
            if (same != out.end()) same->second = values[i];
            else out.emplace_back(origins_[i], values[i]);
        }
        return out;
    }

    // WHERE text and values that find a stored row: its key, else its GUID, else its rowid
    // (also when the key or GUID of that row is NULL).
    std::pair<QString, QVector<QVariant>> identity(const QVector<QVariant>& stored) const {
        const int first = int(fields_.size());
        QStringList conds;
        QVector<QVariant> keys;
        for (int i = 0; i < idColumns_.size(); ++i) {
            const QVariant& v = stored[first + i];
            if (!v.isValid()) {
                conds.clear();
                keys.clear();
                break;
            }
            conds << db::Database::quoteIdentifier(idColumns_[i]) + QStringLiteral(" = ?");
            keys << v;
        }
        if (conds.isEmpty()) {
            if (withoutRowid_) throw rowGone();
            conds << QStringLiteral("rowid = ?");
            keys << stored.last();
        }
        return {conds.join(QStringLiteral(" AND ")), keys};
    }

    QVector<QVariant> reread(const QString& where, const db::Params& p) {
        const auto row = db_->firstRow(selectHead_ + QStringLiteral(" WHERE ") + where, p);
        if (!row) throw rowGone();
        return row->values();
    }

    // A table without rowid: the key as the written values hold it.
    QVector<QVariant> rereadByKey(const QVector<QVariant>& values) {
        QStringList conds;
        db::Params p;
        for (const QString& k : idColumns_) {
            const int f = int(origins_.indexOf(k));
            if (f < 0) throw rowGone();
            conds << QStringLiteral("%1.%2 = ?").arg(qualifier_, db::Database::quoteIdentifier(k));
            p.add(values[f]);
        }
        return reread(conds.join(QStringLiteral(" AND ")), p);
    }

    std::shared_ptr<db::Database> db_;
    db::Params params_;
    bool updatable_;
    QString sql_;         // as run: with the identity fields appended
    QString selectHead_;  // SELECT fields, identity FROM source (no condition)
    QString table_, qualifier_, modificado_, rowidAlias_;
    QStringList idColumns_;
    bool withoutRowid_ = false;
    int hiddenCount_ = 0;
    int rowidAliasField_ = -1;
    std::vector<FieldInfo> fields_;
    QStringList origins_;  // table column of each shown field; empty when not writable
};

// ---- Array source -----------------------------------------------------------------

class ArraySource : public Source {
public:
    explicit ArraySource(std::shared_ptr<XArray> a) : a_(std::move(a)) {
        if (!a_) throw Error(nerr::ObjectNotSet, QStringLiteral("La rejilla no tiene arreglo."));
    }
    bool updatable() const override { return true; }
    const std::vector<FieldInfo>& fields() const override { return fields_; }

    void read(RowStore& store) override {
        const int rows = a_->rowCount(), cols = a_->columnCount();
        fields_.assign(size_t(cols), FieldInfo{QString(), QString(), true});
        std::vector<StoredRow> out;
        out.reserve(size_t(rows));
        for (int r = 0; r < rows; ++r) out.push_back({store.next++, rowValues(r)});
        store.fields = QStringList();
        for (int c = 0; c < cols; ++c) store.fields << QString();
        store.shownFields = cols;
        store.rows = std::move(out);
    }

    QVector<QVariant> insert(const QVector<QVariant>& values, const QVector<bool>&) override {
        const int r = a_->rowCount();
        a_->insertRows(a_->lowerBound(1) + r);
        for (int c = 0; c < a_->columnCount() && c < values.size(); ++c)
            a_->setValue(a_->lowerBound(1) + r, a_->lowerBound(2) + c, values[c]);
        return rowValues(r);
    }

    QVector<QVariant> update(int row, const QVector<QVariant>&, const QVector<QVariant>& values,
                             const QVector<bool>& changed) override {
        for (int c = 0; c < a_->columnCount() && c < values.size(); ++c)
            if (changed[c]) a_->setValue(a_->lowerBound(1) + row, a_->lowerBound(2) + c, values[c]);
        return rowValues(row);
    }

    void remove(int row, const QVector<QVariant>&, const DeletionLog&) override {
        a_->deleteRows(a_->lowerBound(1) + row);
    }

private:
    QVector<QVariant> rowValues(int r) const {
        QVector<QVariant> v(a_->columnCount());
        for (int c = 0; c < v.size(); ++c) v[c] = a_->value(a_->lowerBound(1) + r, a_->lowerBound(2) + c);
        return v;
    }
    std::shared_ptr<XArray> a_;
    std::vector<FieldInfo> fields_;
};

}  // namespace

std::unique_ptr<Source> makeQuerySource(std::shared_ptr<db::Database> db, const QString& sql,
                                        const db::Params& params, bool updatable) {
    return std::make_unique<QuerySource>(std::move(db), sql, params, updatable);
}

std::unique_ptr<Source> makeArraySource(std::shared_ptr<XArray> array) {
    return std::make_unique<ArraySource>(std::move(array));
}

}  // namespace corv::grid::detail

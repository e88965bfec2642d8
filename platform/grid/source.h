#pragma once
// Where a grid's rows come from and go to: an updatable query over one table, a read-only
// query, or an array. Internal to the grid.
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

#include "platform/grid/datagrid.h"

namespace corv::grid::detail {

struct StoredRow {
    Bookmark bookmark;
    QVector<QVariant> values;  // the shown fields, then the hidden identity fields
};

struct RowStore {
    QStringList fields;  // every field, hidden ones last
    int shownFields = 0;
    std::vector<StoredRow> rows;  // bookmarks ascend: rows are only appended or removed
    Bookmark next = 1;
    int indexOf(Bookmark b) const;
};

struct FieldInfo {
    QString name;
    QString declType;
    bool writable = false;
};

class Source {
public:
    virtual ~Source() = default;
    virtual bool updatable() const = 0;
    virtual QString table() const { return {}; }
    virtual const std::vector<FieldInfo>& fields() const = 0;  // the shown ones
    // Replaces the store's rows with a fresh read.
    virtual void read(RowStore& store) = 0;
    // Each returns the row as stored afterwards (every field, hidden ones too).
    virtual QVector<QVariant> insert(const QVector<QVariant>& values, const QVector<bool>& changed) = 0;
    virtual QVector<QVariant> update(int row, const QVector<QVariant>& stored, const QVector<QVariant>& values,
                                     const QVector<bool>& changed) = 0;
    virtual void remove(int row, const QVector<QVariant>& stored, const DeletionLog& log) = 0;
};

std::unique_ptr<Source> makeQuerySource(std::shared_ptr<db::Database> db, const QString& sql,
                                        const db::Params& params, bool updatable);
std::unique_ptr<Source> makeArraySource(std::shared_ptr<XArray> array);

// Parts of a `SELECT list FROM table [alias] tail` statement; nullopt when the statement
// is not a plain select over one table.
struct SingleTableSelect {
    QString list, from, tail;
    QString table, alias;
};
std::optional<SingleTableSelect> parseSingleTableSelect(const QString& sql);

}  // namespace corv::grid::detail

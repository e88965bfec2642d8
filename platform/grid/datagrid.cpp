#include "platform/grid/datagrid.h"

#include <QDateTime>
#include <algorithm>
#include <atomic>

#include "platform/core/conv.h"
#include "platform/grid/source.h"
#include "platform/ui/prompter.h"

namespace corv::grid {

namespace {

Error noColumn(const QString& what) {
    return Error(nerr::ItemNotFound, QStringLiteral("La rejilla no tiene la columna %1.").arg(what));
}

Error noRow() { return Error(nerr::NoCurrentRow, QStringLiteral("La rejilla no tiene un registro activo.")); }

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Numbers as the system holds them: true is -1.
std::optional<double> numberOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return v.toDouble();
    default: return std::nullopt;
    }
}

// Loose equality of stored values: numbers as numbers, texts without case.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b)) return isNull(a) && isNull(b);
    const auto x = numberOf(a), y = numberOf(b);
    if (x && y) return *x == *y;
    return db::compareSinCaso(a.toString(), b.toString()) == 0;
}

GridColumn::Kind kindOf(const QString& declType) {
    const QString t = declType.toUpper();
    using K = GridColumn::Kind;
    if (t.isEmpty()) return K::Any;
    if (t.contains(u"BOOL") || t.contains(u"BIT")) return K::Boolean;
    if (t.contains(u"DATETIME") || t.contains(u"TIMESTAMP")) return K::DateTime;
    if (t.contains(u"DATE")) return K::Date;
    if (t.contains(u"TIME")) return K::DateTime;
    if (t.contains(u"INT")) return K::Integer;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT") || t.contains(u"MEMO")) return K::Text;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB") || t.contains(u"NUM") ||
        t.contains(u"DEC") || t.contains(u"MONEY") || t.contains(u"CURR") || t.contains(u"SINGLE"))
        return K::Real;
    return K::Any;
}

// ISO text of a date column as a date, so number formats and the editor see a date.
QVariant asDate(const QVariant& v) {
    if (v.typeId() != QMetaType::QString) return v;
    const QString s = v.toString();
    if (s.size() == 10) {
        if (const auto d = conv::fromIso(s)) return *d;
    } else if (const auto dt = conv::fromIsoDateTime(s)) {
        return *dt;
    }
    return v;
}

QString plainText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Double: case QMetaType::Float: return conv::numberToText(v.toDouble());
    case QMetaType::QDate: return conv::formatDate(v.toDate(), QStringLiteral("dd/mm/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return conv::formatDateTime(dt, dt.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                                  : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    }
    default: return v.toString();
    }
}

QString dataErrorText(int number, const QString& detail) {
    switch (number) {
    case dataerr::DuplicateKey: return QStringLiteral("Ya existe un registro con esos datos.");
    case dataerr::RefusedPair: return QStringLiteral("El registro no cumple una regla de validación de la tabla.");
    default: return detail;
    }
}

int dataErrorOf(const Error& e) {
    if (e.numero() == nerr::DuplicateKey) return dataerr::DuplicateKey;
    if (e.numero() == nerr::ValidationRule) return dataerr::RefusedPair;
    return dataerr::RefusedWrite;
}

}  // namespace

// ---- ValueList ----------------------------------------------------------------------

namespace {

std::atomic<quint64> g_stamps{0};

// Texts compared as db::compareSinCaso compares them.
QString folded(const QString& t) { return t.toCaseFolded(); }

// 0 and -0 are the same number, and so must be their keys.
double numberKey(double d) { return d == 0 ? 0.0 : d; }

}  // namespace

// First positions by each way sameValue() and findText() compare: numbers, the texts of
// the items that are no number, the texts of every item, and the trimmed item texts.
struct ValueList::Index {
    QHash<double, int> numbers;
    QHash<QString, int> textsNotNumbers;
    QHash<QString, int> texts;
    QHash<QString, int> itemTexts;
    int firstNull = -1;

    // The item at position i, after every item before it: a key keeps its first position.
    void add(const ValueItem& item, int i) {
        first(itemTexts, folded(item.text.trimmed()), i);
        if (isNull(item.value)) {
            if (firstNull < 0) firstNull = i;
            return;
        }
        const QString t = folded(item.value.toString());
        if (const auto n = numberOf(item.value)) first(numbers, numberKey(*n), i);
        else first(textsNotNumbers, t, i);
        first(texts, t, i);
    }

private:
    template <class K>
    static void first(QHash<K, int>& h, const K& k, int i) {
        if (!h.contains(k)) h.insert(k, i);
    }
};

ValueList::ValueList() : stamp_(++g_stamps) {}

void ValueList::add(const QVariant& value, const QString& text) {
    items_.push_back({value, text});
    stamp_ = ++g_stamps;
    // A copy may share the index: it is then rebuilt on the next look-up.
    if (index_ && index_.use_count() == 1) index_->add(items_.back(), int(items_.size()) - 1);
    else index_.reset();
}

void ValueList::clear() {
    items_.clear();
    index_.reset();
    stamp_ = ++g_stamps;
}

const ValueList::Index& ValueList::index() const {
    if (!index_) {
        auto x = std::make_shared<Index>();
        x->texts.reserve(qsizetype(items_.size()));
        x->itemTexts.reserve(qsizetype(items_.size()));
        for (size_t i = 0; i < items_.size(); ++i) x->add(items_[i], int(i));
        index_ = std::move(x);
    }
    return *index_;
}

std::vector<int> ValueList::shownOrder() const {
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    if (presentation_ == Presentation::SortedComboBox) {
        // Folded once, then compared as they are: the order of db::compareSinCaso at a
        // fraction of its cost for a list of the whole herd.
        std::vector<QString> keys(items_.size());
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = folded(items_[i].text);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return QString::compare(keys[size_t(a)], keys[size_t(b)]) < 0; });
    }
    return order;
}

int ValueList::find(const QVariant& value) const {
    if (items_.empty()) return -1;
    const Index& x = index();
    if (isNull(value)) return x.firstNull;
    const QString t = folded(value.toString());
    if (const auto n = numberOf(value)) {
        // A number equals a number item by value and any other item by its text.
        const int a = x.numbers.value(numberKey(*n), -1), b = x.textsNotNumbers.value(t, -1);
        return a < 0 ? b : (b < 0 ? a : std::min(a, b));
    }
    return x.texts.value(t, -1);
}

int ValueList::findText(const QString& text) const {
    if (items_.empty()) return -1;
    return index().itemTexts.value(folded(text.trimmed()), -1);
}

// ---- GridColumn ---------------------------------------------------------------------

int GridColumn::index() const {
    for (int i = 0; i < grid_->columnCount(); ++i)
        if (grid_->columns_[size_t(i)].get() == this) return i;
    return -1;
}

void GridColumn::changed() { grid_->columnSettingChanged(this); }

void GridColumn::setCaption(const QString& caption) { caption_ = caption.isNull() ? QStringLiteral("") : caption; changed(); }
void GridColumn::setWidth(int twips) { width_ = twips; changed(); }
void GridColumn::setNumberFormat(const QString& pattern) { numberFormat_ = pattern; changed(); }
void GridColumn::setAlignment(Align a) { align_ = a; changed(); }
void GridColumn::setHeadingAlignment(Align a) { headAlign_ = a; changed(); }
void GridColumn::setVisible(bool v) { visible_ = v; changed(); }
void GridColumn::setLocked(bool v) { locked_ = v; changed(); }
void GridColumn::setMaxLength(int chars) { maxLength_ = std::max(0, chars); changed(); }
void GridColumn::setDefaultValue(const QVariant& v) { default_ = v; }
void GridColumn::setButton(bool v) { button_ = v; changed(); }
void GridColumn::setAutoDropDown(bool v) { autoDropDown_ = v; changed(); }
void GridColumn::setEmptyAsNull(bool v) { emptyAsNull_ = v; }
void GridColumn::addItem(const QVariant& value, const QString& text) { list_.add(value, text); changed(); }
void GridColumn::clearItems() { list_.clear(); changed(); }
void GridColumn::setTranslate(bool v) { list_.translate_ = v; changed(); }
void GridColumn::setValidate(bool v) { list_.validate_ = v; }
void GridColumn::setPresentation(Presentation p) {
    list_.presentation_ = p;
    list_.stamp_ = ++g_stamps;  // the drop-down's order may change
    changed();
}

QVariant GridColumn::value() const { return grid_->cellValue(grid_->row_, index()); }
QString GridColumn::text() const { return grid_->cellText(grid_->row_, index()); }
void GridColumn::setValue(const QVariant& v) { grid_->setCellValue(grid_->row_, index(), v); }

void GridColumn::setText(const QString& text) {
    const auto v = parse(text);
    if (!v) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos."));
    setValue(*v);
}

QVariant GridColumn::cellValue(Bookmark b) const {
    const int r = grid_->rowOf(b);
    if (r < 0) throw Error(dataerr::InvalidBookmark, QStringLiteral("El marcador no es válido."));
    return grid_->cellValue(r, index());
}

QString GridColumn::cellText(Bookmark b) const { return displayText(cellValue(b)); }

QString GridColumn::displayText(const QVariant& v) const {
    if (isNull(v)) return {};
    if (list_.translate_)
        if (const int i = list_.find(v); i >= 0) return list_.items_[size_t(i)].text;
    if (!numberFormat_.isEmpty()) return conv::formatValue(asDate(v), numberFormat_);
    return editText(v);
}

QString GridColumn::editText(const QVariant& v) const {
    if (isNull(v)) return {};
    if (list_.translate_)
        if (const int i = list_.find(v); i >= 0) return list_.items_[size_t(i)].text;
    return plainText(kind_ == Kind::Date || kind_ == Kind::DateTime ? asDate(v) : v);
}

std::optional<QVariant> GridColumn::parse(const QString& typed) const {
    const QString text = maxLength_ > 0 ? typed.left(maxLength_) : typed;
    if (list_.count() > 0) {
        const int item = list_.translate_ ? list_.findText(text) : list_.find(text);
        if (item >= 0) return list_.items_[size_t(item)].value;
        if (list_.validate_ && !(text.trimmed().isEmpty() && emptyAsNull_)) return std::nullopt;
    }
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        if (emptyAsNull_) return QVariant();
        if (kind_ == Kind::Any || kind_ == Kind::Text) return QVariant(text);
        return std::nullopt;  // a number or a date column cannot hold an empty text
    }
    try {
        switch (kind_) {
        case Kind::Any:
        case Kind::Text: return QVariant(text);
        case Kind::Integer:
        case Kind::Boolean: {
            const auto d = conv::parseNumber(t);
            if (!d) return std::nullopt;
            return QVariant(qlonglong(conv::toLong(QVariant(*d))));
        }
        case Kind::Real: {
            const auto d = conv::parseNumber(t);
            return d ? std::optional<QVariant>(QVariant(*d)) : std::nullopt;
        }
        case Kind::Date:
        case Kind::DateTime: {
            const auto dt = conv::parseDateTime(t);
            if (!dt) return std::nullopt;
            return QVariant(kind_ == Kind::Date ? conv::isoDate(dt->date()) : conv::isoDateTime(*dt));
        }
        }
    } catch (const Error&) {  // overflow
    }
    return std::nullopt;
}

// ---- GridCursor ---------------------------------------------------------------------

int GridCursor::count() const { return int(store_->rows.size()); }

bool GridCursor::seek(Bookmark b) {
    const int i = store_->indexOf(b);
    if (i < 0) return false;
    pos_ = i;
    return true;
}

void GridCursor::moveTo(Bookmark b) {
    if (!seek(b)) throw Error(dataerr::InvalidBookmark, QStringLiteral("No se puede ir al registro indicado."));
}

bool GridCursor::moveFirst() {
    pos_ = 0;
    return !eof();
}

bool GridCursor::moveNext() {
    if (pos_ < count()) ++pos_;
    return !eof();
}

bool GridCursor::eof() const { return pos_ >= count(); }

Bookmark GridCursor::bookmark() const { return eof() ? kNoBookmark : store_->rows[size_t(pos_)].bookmark; }

QVariant GridCursor::value(int field) const {
    if (eof()) throw noRow();
    if (field < 0 || field >= store_->shownFields) throw noColumn(QString::number(field));
    return store_->rows[size_t(pos_)].values[field];
}

QVariant GridCursor::value(const QString& field) const {
    for (int i = 0; i < store_->shownFields; ++i)
        if (store_->fields[i].compare(field, Qt::CaseInsensitive) == 0) return value(i);
    throw noColumn(field);
}

// ---- DataGrid: binding ----------------------------------------------------------------

DataGrid::DataGrid(QObject* parent) : QObject(parent), store_(std::make_shared<detail::RowStore>()) {}

DataGrid::~DataGrid() = default;

void DataGrid::bindQuery(std::shared_ptr<db::Database> db, const QString& sql, const db::Params& params, Layout layout) {
    bind(detail::makeQuerySource(std::move(db), sql, params, true), layout);
    array_.reset();
}

void DataGrid::bindReadOnly(std::shared_ptr<db::Database> db, const QString& sql, const db::Params& params,
                            Layout layout) {
    bind(detail::makeQuerySource(std::move(db), sql, params, false), layout);
    array_.reset();
}

void DataGrid::bindArray(std::shared_ptr<XArray> array, Layout layout) {
    auto source = detail::makeArraySource(array);
    bind(std::move(source), layout);
    array_ = std::move(array);
}

void DataGrid::bind(std::unique_ptr<detail::Source> source, Layout layout) {
    // Reads into a fresh store first: a failing read leaves the grid as it was.
    auto fresh = std::make_shared<detail::RowStore>();
    fresh->next = store_->next;
    source->read(*fresh);
    source_ = std::move(source);
    *store_ = std::move(*fresh);
    reload(layout);
}

void DataGrid::rebind() {
    if (!source_) return;
    source_->read(*store_);
    reload(Layout::Keep);
}

void DataGrid::reload(Layout layout) {
    ++generation_;
    edit_ = Edit();
    pending_.reset();
    refused_ = false;
    const auto& fields = source_->fields();
    if (layout == Layout::Reset || columns_.empty()) {
        columns_.clear();
        for (size_t i = 0; i < fields.size(); ++i) {
            auto c = std::unique_ptr<GridColumn>(new GridColumn(this));
            c->id_ = nextColumnId_++;
            c->field_ = int(i);
            c->fieldName_ = fields[i].name;
            columns_.push_back(std::move(c));
        }
    } else {
        // Kept columns find their field by name (arrays, whose fields have none, by position).
        for (auto& c : columns_) {
            if (c->field_ < 0 && c->fieldName_.isEmpty()) continue;
            int found = -1;
            for (size_t i = 0; i < fields.size() && found < 0; ++i)
                if (c->fieldName_.isEmpty() ? int(i) == c->field_ : fields[i].name.compare(c->fieldName_, Qt::CaseInsensitive) == 0)
                    found = int(i);
            c->field_ = found;
        }
    }
    for (auto& c : columns_) {
        c->writable_ = c->field_ < 0 ? true : fields[size_t(c->field_)].writable;
        c->kind_ = c->field_ < 0 ? GridColumn::Kind::Any : kindOf(fields[size_t(c->field_)].declType);
    }
    row_ = 0;
    col_ = std::clamp(col_, 0, std::max(0, columnCount() - 1));
    emit layoutReset();
}

void DataGrid::unbind() {
    ++generation_;
    source_.reset();
    array_.reset();
    store_->rows.clear();
    edit_ = Edit();
    pending_.reset();
    for (auto& c : columns_) c->field_ = -1;
    row_ = 0;
    emit layoutReset();
}

bool DataGrid::isBound() const { return source_ != nullptr; }
bool DataGrid::isUpdatable() const { return source_ && source_->updatable(); }
QString DataGrid::baseTable() const { return source_ ? source_->table() : QString(); }

// ---- Columns ----------------------------------------------------------------------

void DataGrid::checkColumn(int index) const {
    if (index < 0 || index >= columnCount()) throw noColumn(QString::number(index));
}

GridColumn& DataGrid::column(int index) {
    checkColumn(index);
    return *columns_[size_t(index)];
}

const GridColumn& DataGrid::column(int index) const {
    checkColumn(index);
    return *columns_[size_t(index)];
}

GridColumn& DataGrid::column(const QString& fieldName) {
    const int i = indexOf(fieldName);
    if (i < 0) throw noColumn(fieldName);
    return *columns_[size_t(i)];
}

int DataGrid::indexOf(const QString& fieldName) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[size_t(i)]->field_ >= 0 &&
            columns_[size_t(i)]->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataGrid::indexOfCaption(const QString& caption) const {
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[size_t(i)]->caption() == caption) return i;
    return -1;
}

GridColumn& DataGrid::insertColumn(int position, const QString& caption) {
    position = std::clamp(position, 0, columnCount());
    auto c = std::unique_ptr<GridColumn>(new GridColumn(this));
    c->id_ = nextColumnId_++;
    c->caption_ = caption.isNull() ? QStringLiteral("") : caption;
    GridColumn& ref = *c;
    columns_.insert(columns_.begin() + position, std::move(c));
    if (edit_.active && edit_.col >= position) ++edit_.col;
    if (col_ >= position && columnCount() > 1) ++col_;
    emit layoutReset();
    return ref;
}

void DataGrid::removeColumn(int index) {
    checkColumn(index);
    if (edit_.active && edit_.col == index) endEdit();
    if (edit_.active && edit_.col > index) --edit_.col;
    columns_.erase(columns_.begin() + index);
    if (col_ > index || col_ >= columnCount()) col_ = std::max(0, col_ - 1);
    emit layoutReset();
}

void DataGrid::clearColumns() {
    if (edit_.active) endEdit();
    columns_.clear();
    col_ = 0;
    emit layoutReset();
}

void DataGrid::columnSettingChanged(const GridColumn* c) {
    const int i = c->index();
    if (i >= 0) emit columnChanged(i);
}

// ---- Settings ---------------------------------------------------------------------

bool DataGrid::allowAddNew() const { return allowAdd_ && isUpdatable(); }
bool DataGrid::allowUpdate() const { return allowUpdate_ && isUpdatable(); }
bool DataGrid::allowDelete() const { return allowDelete_ && isUpdatable(); }

void DataGrid::setAllowAddNew(bool v) {
    if (v == allowAdd_) return;
    allowAdd_ = v;
    emit layoutReset();  // the add row appears or goes
}

void DataGrid::setAllowUpdate(bool v) { allowUpdate_ = v; emit settingsChanged(); }
void DataGrid::setAllowDelete(bool v) { allowDelete_ = v; emit settingsChanged(); }
void DataGrid::setEnabled(bool v) { enabled_ = v; emit settingsChanged(); }
void DataGrid::setVisible(bool v) { visible_ = v; emit settingsChanged(); }
void DataGrid::setRowHeight(int twips) { rowHeight_ = twips; emit settingsChanged(); }
void DataGrid::setFontSize(int points) { fontSize_ = points; emit settingsChanged(); }
void DataGrid::setHeadingFontSize(int points) { headFontSize_ = points; emit settingsChanged(); }
void DataGrid::setFetchRowStyle(bool v) { fetchRowStyle_ = v; refresh(); }

void DataGrid::setTabletMode(bool on) {
    tablet_ = on;
    rowHeight_ = on ? 320 : 0;
    fontSize_ = headFontSize_ = on ? 12 : 0;
    emit settingsChanged();
}

DeletionLog DataGrid::registroEliminado(const QString& nombreTabla) {
    return [nombreTabla](db::Database& db, const db::Row& row) {
        for (int i = 0; i < row.count(); ++i) {
            if (!row.name(i).startsWith(QLatin1String("Guid"), Qt::CaseInsensitive)) continue;
            if (isNull(row.value(i))) return;
            db.exec(QStringLiteral("INSERT INTO RegistroEliminado (NombreTabla, FechaModificacion, GuidRegistro) "
                                   "VALUES (?, ?, ?)"),
                    {nombreTabla, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     row.value(i)});
            return;
        }
    };
}

// ---- Rows and cells ----------------------------------------------------------------

int DataGrid::rowCount() const { return int(store_->rows.size()) + (pending_ && pending_->isNew ? 1 : 0); }

int DataGrid::displayRowCount() const { return rowCount() + (allowAddNew() ? 1 : 0); }

bool DataGrid::isPendingNewRow(int row) const { return pending_ && pending_->isNew && pending_->row == row; }

bool DataGrid::rowDirty() const { return pending_ && pending_->dirty; }

Bookmark DataGrid::bookmarkAt(int row) const {
    if (row >= 0 && row < int(store_->rows.size())) return store_->rows[size_t(row)].bookmark;
    return isPendingNewRow(row) ? pending_->bookmark : kNoBookmark;
}

int DataGrid::rowOf(Bookmark b) const {
    if (pending_ && pending_->isNew && pending_->bookmark == b) return pending_->row;
    return store_->indexOf(b);
}

bool DataGrid::setBookmark(Bookmark b) {
    const int r = rowOf(b);
    return r >= 0 && setCurrentCell(r, col_);
}

QVariant DataGrid::storedValue(int row, const GridColumn& c) const {
    if (pending_ && pending_->row == row) return pending_->values[c.field_];
    if (row >= 0 && row < int(store_->rows.size())) return store_->rows[size_t(row)].values[c.field_];
    return {};
}

QVariant DataGrid::fetchUnbound(int row, int col, QVariant value) const {
    const Bookmark b = bookmarkAt(row);
    const_cast<DataGrid*>(this)->raise([&](GridEvents& e) { e.UnboundColumnFetch(b, col, value); });
    return value;
}

QVariant DataGrid::cellValue(int row, int col) const {
    checkColumn(col);
    const GridColumn& c = *columns_[size_t(col)];
    if (edit_.active && row == row_ && col == edit_.col) {
        if (edit_.byValue) return edit_.value;
        const auto v = c.parse(edit_.text);
        return v ? *v : QVariant(edit_.text);
    }
    if (c.field_ >= 0) return storedValue(row, c);
    if (pending_ && pending_->row == row && pending_->unbound.contains(c.id_)) return pending_->unbound.value(c.id_);
    if (row < 0 || row >= rowCount()) return {};
    return fetchUnbound(row, col, QVariant());
}

QString DataGrid::cellText(int row, int col) const {
    if (edit_.active && row == row_ && col == edit_.col) return edit_.text;
    return column(col).displayText(cellValue(row, col));
}

bool DataGrid::cellChecked(int row, int col) const {
    const GridColumn& c = column(col);
    const QVariant v = cellValue(row, col);
    if (c.list_.count() >= 2) return sameValue(v, c.list_.items()[1].value);
    const auto n = numberOf(v);
    return n && *n != 0;
}

RowStyle DataGrid::rowStyle(int row) const {
    RowStyle s;
    if (fetchRowStyle_ && row < rowCount()) {
        const Bookmark b = bookmarkAt(row);
        const_cast<DataGrid*>(this)->raise([&](GridEvents& e) { e.FetchRowStyle(b, s); });
    }
    return s;
}

QString DataGrid::cellTip(int row, int col) const {
    QString tip;
    const Bookmark b = bookmarkAt(row);
    const_cast<DataGrid*>(this)->raise([&](GridEvents& e) { e.FetchCellTip(b, col, tip); });
    return tip;
}

GridCursor DataGrid::clone() const { return GridCursor(store_); }

// ---- The pending row ----------------------------------------------------------------

DataGrid::Pending& DataGrid::pendingFor(int row) {
    if (pending_) {
        if (pending_->row != row) throw noRow();  // only one row is edited at a time
        return *pending_;
    }
    if (row < 0 || row >= int(store_->rows.size())) throw noRow();
    Pending p;
    p.row = row;
    p.bookmark = store_->rows[size_t(row)].bookmark;
    p.values = store_->rows[size_t(row)].values;
    p.changed = QVector<bool>(p.values.size(), false);
    pending_ = std::move(p);
    return *pending_;
}

void DataGrid::dropPending() {
    if (!pending_) return;
    const int row = pending_->row;
    if (pending_->isNew) {
        // The model sees the add row go: the pending row turns back into it.
        const int gone = allowAddNew() ? row + 1 : row;
        emit rowsAboutToBeRemoved(gone, gone);
        pending_.reset();
        emit rowsRemoved();
    } else {
        pending_.reset();
        emit rowsChanged(row, row);
    }
}

void DataGrid::setCellValue(int row, int col, const QVariant& v) {
    GridColumn& c = column(col);
    if (!source_) throw noRow();
    if (c.field_ >= 0 && !source_->updatable())
        throw Error(dataerr::ReadOnly, QStringLiteral("La rejilla es de solo lectura."));
    if (row < 0 || row >= rowCount()) throw noRow();
    if (edit_.active && row == row_ && col == edit_.col) {
        edit_.byValue = true;
        edit_.value = v;
        edit_.text = c.editText(v);
        emit editChanged();
        return;
    }
    if (pending_ && pending_->row != row) throw noRow();  // only the current row is edited
    Pending& p = pendingFor(row);
    if (c.field_ >= 0) {
        p.values[c.field_] = v;
        p.changed[c.field_] = true;
    } else {
        p.unbound.insert(c.id_, v);
    }
    p.dirty = true;
    emit rowsChanged(row, row);
}

// ---- Events ---------------------------------------------------------------------------

void DataGrid::addObserver(GridEvents* e) {
    if (e && std::find(observers_.begin(), observers_.end(), e) == observers_.end()) observers_.push_back(e);
}

void DataGrid::removeObserver(GridEvents* e) { observers_.erase(std::remove(observers_.begin(), observers_.end(), e), observers_.end()); }

void DataGrid::raise(const std::function<void(GridEvents&)>& f) {
    const auto observers = observers_;  // a handler may remove itself
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(++x) {}
        ~Depth() { --d; }
    } depth(eventDepth_);
    for (GridEvents* o : observers) f(*o);
}

void DataGrid::raiseError(int number, int response, const QString& message) {
    raise([&](GridEvents& e) { e.Error(number, response); });
    if (response != 0) {
        ++eventDepth_;  // the box takes the focus; that is no focus loss of the grid
        ui::msgBox(message, ui::vbOKOnly | ui::vbExclamation);
        --eventDepth_;
    }
}

// ---- Editing ---------------------------------------------------------------------------

void DataGrid::setEditText(const QString& text) {
    if (!edit_.active) return;
    const int max = columns_[size_t(edit_.col)]->maxLength_;
    edit_.text = max > 0 ? text.left(max) : text;
    edit_.byValue = false;
    emit editTextChanged(edit_.text);
}

void DataGrid::setSelection(int start, int length) {
    if (!edit_.active) {
        pendingSelection_ = {start, length};
        return;
    }
    edit_.selStart = std::clamp(start, 0, int(edit_.text.size()));
    edit_.selLength = std::clamp(length, 0, int(edit_.text.size()) - edit_.selStart);
    emit editChanged();
}

void DataGrid::endEdit() {
    edit_.active = false;
    edit_.byValue = false;
    emit editChanged();
}

bool DataGrid::beginEdit(int keyAscii) {
    if (edit_.active) return true;
    if (!source_ || !enabled_ || col_ < 0 || col_ >= columnCount()) return false;
    const bool add = isAddRow(row_);
    if (add || isPendingNewRow(row_) ? !allowAddNew() : !allowUpdate()) return false;
    refused_ = false;
    const unsigned g = generation_;
    const int row = row_, col = col_;
    auto moved = [&] { return g != generation_ || row != row_ || col != col_; };
    bool cancel = false;
    raise([&](GridEvents& e) { e.BeforeColEdit(col, keyAscii, cancel); });
    if (moved() || cancel) return false;
    if (columns_[size_t(col)]->locked_ || !columns_[size_t(col)]->writable_) return false;

    QVariant before = add ? QVariant() : cellValue(row, col);
    if (add) {
        cancel = false;
        raise([&](GridEvents& e) { e.BeforeInsert(cancel); });
        if (moved() || cancel) return false;
        Pending p;
        p.row = int(store_->rows.size());
        p.isNew = true;
        p.bookmark = store_->next++;
        p.values = QVector<QVariant>(store_->fields.size());
        p.changed = QVector<bool>(store_->fields.size(), false);
        for (const auto& k : columns_) {
            if (!k->default_.isValid()) continue;
            if (k->field_ >= 0) {
                p.values[k->field_] = k->default_;
                p.changed[k->field_] = true;
            } else {
                p.unbound.insert(k->id_, k->default_);
            }
        }
        // For the model the add row becomes this row and a new add row appears below it.
        emit rowsAboutToBeInserted(p.row + 1, p.row + 1);
        pending_ = std::move(p);
        emit rowsInserted();
        before = cellValue(row, col);
        const Bookmark bm = pending_->bookmark;
        raise([](GridEvents& e) { e.OnAddNew(); });
        if (moved() || !pending_ || pending_->bookmark != bm) return false;
    }
    const QVariant now = cellValue(row, col);
    edit_ = Edit();
    edit_.active = true;
    edit_.col = col;
    edit_.text = edit_.startText = columns_[size_t(col)]->editText(now);
    // A value a handler put in the cell while the edit started is kept: the key that
    // started the edit is then dropped.
    edit_.keepKey = sameValue(before, now);
    if (pendingSelection_) {
        edit_.selStart = std::clamp(pendingSelection_->first, 0, int(edit_.text.size()));
        edit_.selLength = std::clamp(pendingSelection_->second, 0, int(edit_.text.size()) - edit_.selStart);
        pendingSelection_.reset();
    } else if (keyAscii != 0 && edit_.keepKey) {
        edit_.selLength = int(edit_.text.size());  // typing replaces the cell
    } else {
        edit_.selStart = int(edit_.text.size());
    }
    emit editChanged();
    return true;
}

bool DataGrid::commitEdit() {
    if (!edit_.active) return true;
    refused_ = false;
    const int row = row_, col = edit_.col;
    GridColumn& c = *columns_[size_t(col)];
    const unsigned g = generation_;
    if (!edit_.byValue && edit_.text == edit_.startText) {
        endEdit();
        raise([&](GridEvents& e) { e.AfterColEdit(col); });
        return true;
    }
    QVariant value;
    if (edit_.byValue) {
        value = edit_.value;
    } else if (const auto parsed = c.parse(edit_.text)) {
        value = *parsed;
    } else {
        endEdit();
        refused_ = true;
        raiseError(dataerr::InvalidValue, 1, QStringLiteral("El valor no es válido para la columna %1.").arg(c.caption()));
        raise([&](GridEvents& e) { e.AfterColEdit(col); });
        return false;
    }
    endEdit();
    Pending& p = pendingFor(row);
    const int id = c.id_, field = c.field_;  // the column itself may go in a handler
    const QVariant old = cellValue(row, col);
    const bool hadChange = field >= 0 ? p.changed[field] : p.unbound.contains(id);
    const QVariant held = field >= 0 ? QVariant() : p.unbound.value(id);
    if (field >= 0) {
        p.values[field] = value;
        p.changed[field] = true;
    } else {
        p.unbound.insert(id, value);
    }
    const Bookmark bm = p.bookmark;
    emit rowsChanged(row, row);
    bool cancel = false;
    raise([&](GridEvents& e) { e.BeforeColUpdate(col, old, cancel); });
    if (g != generation_ || !pending_ || pending_->bookmark != bm) return false;
    if (cancel) {
        // The column returns to what it held before the edit.
        if (field >= 0) {
            pending_->values[field] = old;
            pending_->changed[field] = hadChange;
        } else if (hadChange) {
            pending_->unbound.insert(id, held);
        } else {
            pending_->unbound.remove(id);
        }
        emit rowsChanged(row, row);
        refused_ = true;
        raise([&](GridEvents& e) { e.AfterColEdit(col); });
        return false;
    }
    pending_->dirty = true;
    raise([&](GridEvents& e) { e.AfterColUpdate(col); });
    raise([&](GridEvents& e) { e.AfterColEdit(col); });
    return true;
}

void DataGrid::cancelEdit() {
    if (!edit_.active) return;
    const int col = edit_.col;
    endEdit();
    emit rowsChanged(row_, row_);
    raise([&](GridEvents& e) { e.AfterColEdit(col); });
}

void DataGrid::cancelRowEdit() {
    cancelEdit();
    dropPending();
    if (row_ >= displayRowCount()) row_ = std::max(0, displayRowCount() - 1);
    emit currentMoved(row_, col_);
}

bool DataGrid::pickItem(int item) {
    if (col_ < 0 || col_ >= columnCount()) return false;
    const GridColumn& c = *columns_[size_t(col_)];
    if (item < 0 || item >= c.list_.count()) return false;
    if (!edit_.active && !beginEdit(0)) return false;
    const int col = edit_.col;
    edit_.byValue = true;
    edit_.value = c.list_.items()[size_t(item)].value;
    edit_.text = c.editText(edit_.value);
    emit editChanged();
    raise([&](GridEvents& e) { e.ComboSelect(col); });
    return true;
}

bool DataGrid::toggleCheck() {
    if (col_ < 0 || col_ >= columnCount()) return false;
    if (!edit_.active && !beginEdit(0)) return false;
    const GridColumn& c = *columns_[size_t(edit_.col)];
    const bool on = !cellChecked(row_, edit_.col);
    QVariant v = c.list_.count() >= 2 ? c.list_.items()[on ? 1 : 0].value : QVariant(qlonglong(on ? -1 : 0));
    edit_.byValue = true;
    edit_.value = v;
    edit_.text = c.editText(v);
    return commitEdit();
}

bool DataGrid::editCell(int col, const QString& text) {
    if (col != col_ && !setCol(col)) return false;
    if (!beginEdit(0)) return false;
    setEditText(text);
    return commitEdit();
}

bool DataGrid::editCellValue(int col, const QVariant& value) {
    if (col != col_ && !setCol(col)) return false;
    if (!beginEdit(0)) return false;
    edit_.byValue = true;
    edit_.value = value;
    edit_.text = columns_[size_t(col_)]->editText(value);
    return commitEdit();
}

bool DataGrid::addNew() {
    if (!allowAddNew()) return false;
    if (!isAddRow(row_) && !setCurrentCell(rowCount(), col_)) return false;
    if (isPendingNewRow(row_)) return true;
    return beginEdit(0);
}

// ---- Moving, writing, deleting ---------------------------------------------------------

bool DataGrid::setCurrentCell(int row, int col) {
    row = std::clamp(row, 0, std::max(0, displayRowCount() - 1));
    col = std::clamp(col, 0, std::max(0, columnCount() - 1));
    if (row == row_ && col == col_) return true;
    const unsigned g = generation_;
    const int fromRow = row_, fromCol = col_;
    const Bookmark lastRow = bookmarkAt(row_);
    const bool toAddRow = row >= rowCount();
    if (edit_.active && !commitEdit()) return false;
    if (g != generation_ || row_ != fromRow || col_ != fromCol) return false;  // a handler moved or re-bound
    if (row != row_) {
        if (!leaveRow()) return false;
        if (g != generation_ || row_ != fromRow || col_ != fromCol) return false;
        if (toAddRow) row = rowCount();
    }
    row_ = row;
    col_ = col;
    emit currentMoved(row_, col_);
    raise([&](GridEvents& e) { e.RowColChange(lastRow, fromCol); });
    return true;
}

bool DataGrid::leaveRow() {
    if (!pending_) return true;
    if (!pending_->dirty) {
        dropPending();  // nothing changed: a new row is abandoned, an old one stays as it is
        return true;
    }
    return writeRow();
}

bool DataGrid::writeRow() {
    refused_ = false;
    const unsigned g = generation_;
    const Bookmark bm = pending_->bookmark;
    bool cancel = false;
    raise([&](GridEvents& e) { e.BeforeUpdate(cancel); });
    const auto ended = [this](bool written) { raise([written](GridEvents& e) { e.WriteEnd(written); }); };
    if (g != generation_ || !pending_ || pending_->bookmark != bm) {
        ended(false);
        return false;
    }
    if (cancel) {
        refused_ = true;
        raiseError(dataerr::RefusedWrite, 0, QStringLiteral("El registro no se guardó."));
        ended(false);
        return false;
    }
    const Pending p = *pending_;
    QVector<QVariant> fresh;
    try {
        fresh = p.isNew ? source_->insert(p.values, p.changed)
                        : source_->update(p.row, store_->rows[size_t(p.row)].values, p.values, p.changed);
    } catch (const Error& e) {
        refused_ = true;
        const int number = dataErrorOf(e);
        raiseError(number, 1, dataErrorText(number, QStringLiteral("No se pudo guardar el registro.\n") + e.descripcion()));
        ended(false);
        return false;
    }
    if (p.isNew) store_->rows.push_back({p.bookmark, fresh});
    else store_->rows[size_t(p.row)].values = fresh;
    pending_.reset();
    emit rowsChanged(p.row, p.row);
    ended(true);
    raise([](GridEvents& e) { e.AfterUpdate(); });
    if (p.isNew) raise([](GridEvents& e) { e.AfterInsert(); });
    return true;
}

void DataGrid::commitRow() {
    if (edit_.active && !commitEdit())
        throw Error(dataerr::RefusedWrite, QStringLiteral("No se aceptó el valor de la celda; el registro no se guardó."));
    if (!pending_) return;
    if (!pending_->dirty) {
        dropPending();
        return;
    }
    if (!writeRow()) throw Error(dataerr::RefusedWrite, QStringLiteral("El registro no se guardó."));
}

bool DataGrid::deleteRow() {
    if (!source_) return false;
    refused_ = false;
    cancelEdit();
    const int row = row_;
    if (isPendingNewRow(row)) {  // a row not yet written: only the add is dropped
        dropPending();
        emit currentMoved(row_, col_);
        return true;
    }
    if (row >= int(store_->rows.size()) || !allowDelete()) return false;
    const unsigned g = generation_;
    const Bookmark bm = bookmarkAt(row);
    bool cancel = false;
    raise([&](GridEvents& e) { e.BeforeDelete(cancel); });
    if (g != generation_ || row_ != row || bookmarkAt(row) != bm || cancel) return false;
    if (pending_) dropPending();
    try {
        source_->remove(row, store_->rows[size_t(row)].values, deletionLog_);
    } catch (const Error& e) {
        refused_ = true;
        const int number = dataErrorOf(e);
        raiseError(number, 1, dataErrorText(number, QStringLiteral("No se pudo eliminar el registro.\n") + e.descripcion()));
        return false;
    }
    emit rowsAboutToBeRemoved(row, row);
    store_->rows.erase(store_->rows.begin() + row);
    emit rowsRemoved();
    row_ = std::clamp(row_, 0, std::max(0, displayRowCount() - 1));
    emit currentMoved(row_, col_);
    raise([](GridEvents& e) { e.AfterDelete(); });
    return true;
}

// ---- Other user actions ----------------------------------------------------------------

void DataGrid::clickButton() {
    const int col = col_;
    raise([&](GridEvents& e) { e.ButtonClick(col); });
}

void DataGrid::headClick(int col) { raise([&](GridEvents& e) { e.HeadClick(col); }); }

void DataGrid::dblClick() { raise([](GridEvents& e) { e.DblClick(); }); }

int DataGrid::keyPress(int keyAscii) {
    raise([&](GridEvents& e) { e.KeyPress(keyAscii); });
    return keyAscii;
}

void DataGrid::lostFocus() {
    if (edit_.active) commitEdit();
    raise([](GridEvents& e) { e.LostFocus(); });
}

void DataGrid::refresh() {
    if (displayRowCount() > 0) emit rowsChanged(0, displayRowCount() - 1);
}

}  // namespace corv::grid

#include "platform/grid/gridview.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace corv::grid {

namespace {

Qt::Alignment alignmentOf(Align a, bool number) {
    switch (a) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignCenter;
    case Align::General: break;
    }
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::UInt: case QMetaType::ULongLong: return true;
    default: return false;
    }
}

bool isCheckColumn(const GridColumn& c) { return c.valueList().presentation() == Presentation::CheckBox; }

int keyCodeOf(const QKeyEvent* e) {
    const QString t = e->text();
    return t.size() == 1 && t[0].unicode() >= 32 ? int(t[0].unicode()) : 0;
}

}  // namespace

// ---- Model ----------------------------------------------------------------------------

GridModel::GridModel(DataGrid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    connect(grid, &DataGrid::layoutReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(grid, &DataGrid::rowsAboutToBeInserted, this, [this](int f, int l) { beginInsertRows({}, f, l); });
    connect(grid, &DataGrid::rowsInserted, this, [this] { endInsertRows(); });
    connect(grid, &DataGrid::rowsAboutToBeRemoved, this, [this](int f, int l) { beginRemoveRows({}, f, l); });
    connect(grid, &DataGrid::rowsRemoved, this, [this] { endRemoveRows(); });
    auto rows = [this](int first, int last) {
        if (columnCount() > 0 && first <= last && first < rowCount())
            emit dataChanged(index(first, 0), index(std::min(last, rowCount() - 1), columnCount() - 1));
    };
    connect(grid, &DataGrid::rowsChanged, this, rows);
    connect(grid, &DataGrid::columnChanged, this, [this](int col) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        if (rowCount() > 0) emit dataChanged(index(0, col), index(rowCount() - 1, col));
    });
    connect(grid, &DataGrid::settingsChanged, this, [this, rows] { rows(0, rowCount() - 1); });
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->displayRowCount(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->columnCount(); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= grid_->columnCount()) return {};
    const int r = index.row(), c = index.column();
    const GridColumn& col = grid_->column(c);
    const bool real = r < grid_->rowCount();  // not the empty add row
    switch (role) {
    case Qt::DisplayRole:
        return isCheckColumn(col) ? QVariant() : QVariant(grid_->cellText(r, c));
    case Qt::EditRole: return grid_->cellText(r, c);
    case Qt::CheckStateRole:
        if (!isCheckColumn(col) || !real) return {};
        return grid_->cellChecked(r, c) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Unbound cells are not fetched just to be aligned.
        return QVariant::fromValue(alignmentOf(col.alignment(), real && col.isBound() && isNumber(grid_->cellValue(r, c))));
    case Qt::FontRole: {
        if (grid_->fontSize() <= 0 && !grid_->fetchRowStyle()) return {};
        QFont f = QApplication::font();
        if (grid_->fontSize() > 0) f.setPointSize(grid_->fontSize());
        if (real && grid_->rowStyle(r).bold) f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole: {
        const QColor bg = real ? grid_->rowStyle(r).background : QColor();
        return bg.isValid() ? QVariant(bg) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor fg = real ? grid_->rowStyle(r).foreground : QColor();
        return fg.isValid() ? QVariant(fg) : QVariant();
    }
    case Qt::ToolTipRole: {
        const QString tip = real ? grid_->cellTip(r, c) : QString();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole) return {};
        if (grid_->isAddRow(section)) return QStringLiteral("*");
        return section == grid_->row() && grid_->rowDirty() ? QStringLiteral("✎") : QString();
    }
    if (section < 0 || section >= grid_->columnCount()) return {};
    const GridColumn& c = grid_->column(section);
    switch (role) {
    case Qt::DisplayRole: return c.caption();
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignmentOf(c.headingAlignment(), false));
    case Qt::FontRole: {
        if (grid_->headingFontSize() <= 0) return {};
        QFont f = QApplication::font();
        f.setPointSize(grid_->headingFontSize());
        return f;
    }
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable;
    if (grid_->isEnabled()) f |= Qt::ItemIsEnabled;
    const GridColumn& c = grid_->column(index.column());
    const bool adding = index.row() >= grid_->rowCount() || grid_->isPendingNewRow(index.row());
    // Editable as far as the view is concerned: BeforeColEdit may still unlock or refuse.
    if (!isCheckColumn(c) && c.isWritable() && (adding ? grid_->allowAddNew() : grid_->allowUpdate()))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---- Drop-down items -----------------------------------------------------------------

ValueListModel::ValueListModel(const ValueList& list, QObject* parent)
    : QAbstractListModel(parent), items_(list.shownOrder()), stamp_(list.stamp()) {
    texts_.reserve(qsizetype(items_.size()));
    for (int i : items_) texts_ << list.items()[size_t(i)].text;
}

int ValueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(items_.size())) return {};
    switch (role) {
    case Qt::DisplayRole: case Qt::EditRole: return texts_[index.row()];
    case Qt::UserRole: return items_[size_t(index.row())];
    default: return {};
    }
}

// ---- Delegate -------------------------------------------------------------------------

GridDelegate::GridDelegate(DataGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

ValueListModel* GridDelegate::valueListModel(const GridColumn& column) const {
    QPointer<ValueListModel>& m = lists_[column.index()];
    if (!m || m->stamp() != column.valueList().stamp()) {
        // An editor still open keeps the old items until it closes.
        if (m && !(editor_ && qobject_cast<QComboBox*>(editor_) &&
                   static_cast<QComboBox*>(editor_.data())->model() == m.data()))
            delete m.data();
        m = new ValueListModel(column.valueList(), const_cast<GridDelegate*>(this));
    }
    return m;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const GridColumn& c = grid_->column(index.column());
    QWidget* w = nullptr;
    if (c.valueList().isDropDown()) {
        auto* combo = new QComboBox(parent);
        // The items come from a model built once per state of the list: a column offering
        // the whole herd opens its editor as fast as a short one. The cell gives the size.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setModel(valueListModel(c));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditText(grid_->editText());
        if (c.maxLength() > 0) combo->lineEdit()->setMaxLength(c.maxLength());
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { grid_->setEditText(t); });
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo](int i) {
            grid_->pickItem(combo->itemData(i).toInt());
        });
        if (c.autoDropDown()) QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        w = combo;
    } else {
        auto* line = new QLineEdit(parent);
        if (c.maxLength() > 0) line->setMaxLength(c.maxLength());
        line->setFrame(false);
        connect(line, &QLineEdit::textEdited, this, [this](const QString& t) { grid_->setEditText(t); });
        w = line;
    }
    w->installEventFilter(const_cast<GridDelegate*>(this));
    editor_ = w;
    return w;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex&) const {
    // Called again on every change of the row: the user's cursor is left alone then.
    applyEdit(editor, selectionSet_ != editor);
}

void GridDelegate::applyEdit(QWidget* editor, bool withSelection) const {
    if (!grid_->editActive() || !editor) return;
    QLineEdit* line = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
    if (!line) return;
    if (line->text() != grid_->editText()) line->setText(grid_->editText());
    if (!withSelection) return;
    selectionSet_ = editor;
    if (grid_->selLength() > 0) line->setSelection(grid_->selStart(), grid_->selLength());
    else line->setCursorPosition(grid_->selStart());
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor_ == editor) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    refused_ = grid_->editActive() && !grid_->commitEdit();
}

QRect GridDelegate::buttonRect(const QRect& cell) {
    const int w = std::min(cell.height(), cell.width());
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const GridColumn& c = grid_->column(index.column());
    if (isCheckColumn(c)) {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.displayAlignment = Qt::AlignCenter;
        QStyledItemDelegate::paint(painter, o, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (c.hasButton() && index.row() == grid_->row() && index.column() == grid_->col()) {
        QStyleOptionButton b;
        b.rect = buttonRect(option.rect);
        b.text = QStringLiteral("…");
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &b, painter);
    }
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() != Qt::LeftButton) return false;
    const GridColumn& c = grid_->column(index.column());
    const bool current = index.row() == grid_->row() && index.column() == grid_->col();
    if (isCheckColumn(c) && current && index.row() < grid_->displayRowCount()) {
        grid_->toggleCheck();
        return true;
    }
    if (c.hasButton() && current && buttonRect(option.rect).contains(m->position().toPoint())) {
        grid_->clickButton();
        return true;
    }
    return false;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    // Every character typed into the editor goes through KeyPress first.
    if (event->type() == QEvent::KeyPress && !forwarding_) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (const int code = keyCodeOf(k)) {
            const int after = grid_->keyPress(code);
            if (after == 0) return true;
            if (after != code) {
                QLineEdit* line = qobject_cast<QLineEdit*>(object);
                if (auto* combo = qobject_cast<QComboBox*>(object)) line = combo->lineEdit();
                if (line) {
                    line->insert(QString(QChar(after)));
                    grid_->setEditText(line->text());
                }
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---- View ---------------------------------------------------------------------------------

GridView::GridView(DataGrid* grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)), delegate_(new GridDelegate(grid, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    verticalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { grid_->headClick(col); });
    connect(grid, &DataGrid::layoutReset, this, [this] {
        applyColumns();
        syncCurrent();
    });
    connect(grid, &DataGrid::columnChanged, this, &GridView::applyColumn);
    connect(grid, &DataGrid::settingsChanged, this, &GridView::applySettings);
    connect(grid, &DataGrid::currentMoved, this, &GridView::syncCurrent);
    connect(grid, &DataGrid::editChanged, this, &GridView::editStateChanged);
    connect(qApp, &QApplication::focusChanged, this, &GridView::focusMoved);
    applyColumns();
    applySettings();
    syncCurrent();
}

GridView::~GridView() { disconnect(qApp, nullptr, this, nullptr); }

int GridView::twipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

void GridView::setGeometryTwips(int left, int top, int width, int height) {
    const int dpi = logicalDpiX();
    setGeometry(twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi), twipsToPixels(height, dpi));
}

void GridView::setSizeTwips(int width, int height) {
    resize(twipsToPixels(width, logicalDpiX()), twipsToPixels(height, logicalDpiY()));
}

void GridView::applyColumn(int col) {
    if (col < 0 || col >= grid_->columnCount()) return;
    const GridColumn& c = grid_->column(col);
    setColumnHidden(col, !c.isVisible());
    setColumnWidth(col, c.width() >= 0 ? twipsToPixels(c.width(), logicalDpiX())
                                       : horizontalHeader()->defaultSectionSize());
}

void GridView::applyColumns() {
    for (int i = 0; i < grid_->columnCount(); ++i) applyColumn(i);
}

void GridView::applySettings() {
    QFont f = QApplication::font();
    if (grid_->fontSize() > 0) f.setPointSize(grid_->fontSize());
    setFont(f);
    QFont h = QApplication::font();
    if (grid_->headingFontSize() > 0) h.setPointSize(grid_->headingFontSize());
    horizontalHeader()->setFont(h);
    const int rh = grid_->rowHeight() > 0 ? twipsToPixels(grid_->rowHeight(), logicalDpiY())
                                          : fontMetrics().height() + 8;
    verticalHeader()->setDefaultSectionSize(rh);
    setEnabled(grid_->isEnabled());
    if (grid_->isVisible() != !isHidden()) setVisible(grid_->isVisible());
}

void GridView::syncCurrent() {
    if (syncing_) return;
    syncing_ = true;
    const QModelIndex i = model_->index(grid_->row(), grid_->col());
    if (i.isValid() && i != currentIndex()) setCurrentIndex(i);
    syncing_ = false;
}

void GridView::editStateChanged() {
    QPointer<QWidget> editor = delegate_->editor();
    if (!editor) return;
    if (grid_->editActive()) return delegate_->applyEdit(editor, true);
    // The edit ended outside the editor (a handler moved or re-bound): once the view is
    // done with what it is doing, an editor still open goes without committing.
    QTimer::singleShot(0, this, [this, editor] {
        if (!editor || grid_->editActive() || delegate_->editor() != editor) return;
        syncing_ = true;
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        syncing_ = false;
    });
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid() || state() == QAbstractItemView::EditingState || syncing_)
        return QTableView::edit(index, trigger, event);
    if (trigger != AllEditTriggers && !(editTriggers() & trigger)) return QTableView::edit(index, trigger, event);
    if (!(model_->flags(index) & Qt::ItemIsEditable)) return false;
    if ((index.row() != grid_->row() || index.column() != grid_->col()) &&
        !grid_->setCurrentCell(index.row(), index.column()))
        return false;
    const int key = event && event->type() == QEvent::KeyPress ? keyCodeOf(static_cast<QKeyEvent*>(event)) : 0;
    if (!grid_->beginEdit(key)) return false;
    const QModelIndex at = model_->index(grid_->row(), grid_->col());
    const bool opened = QTableView::edit(at, AllEditTriggers, nullptr);
    if (!opened) {
        grid_->cancelEdit();
        return false;
    }
    // The key that started the edit has been through KeyPress already.
    if (key != 0 && grid_->startKeyKept() && delegate_->editor()) {
        delegate_->setForwarding(true);
        QCoreApplication::sendEvent(delegate_->editor(), event);
        delegate_->setForwarding(false);
    }
    return true;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    delegate_->clearRefused();
    inCurrentChanged_ = true;
    QTableView::currentChanged(current, previous);  // commits the editor of the previous cell
    inCurrentChanged_ = false;
    if (syncing_ || !current.isValid()) return;
    const bool refused = delegate_->commitRefused();
    delegate_->clearRefused();
    if (!refused && (current.row() != grid_->row() || current.column() != grid_->col()))
        grid_->setCurrentCell(current.row(), current.column());
    syncCurrent();
    viewport()->update();
    verticalHeader()->viewport()->update();
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (syncing_) return QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        grid_->cancelEdit();
        return QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const bool refused = delegate_->commitRefused();
    if (!inCurrentChanged_) delegate_->clearRefused();
    if (refused) return QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // Tab moves to the next cell without starting to edit it.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        const QModelIndex next = moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious,
                                            Qt::NoModifier);
        if (next.isValid()) setCurrentIndex(next);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (const int code = keyCodeOf(event)) {
        const int after = grid_->keyPress(code);
        if (after == 0) return;
        if (after != code) {
            QKeyEvent changed(event->type(), 0, event->modifiers(), QString(QChar(after)));
            return QTableView::keyPressEvent(&changed);
        }
    }
    const bool checkCell = grid_->columnCount() > 0 && isCheckColumn(grid_->column(grid_->col()));
    switch (event->key()) {
    case Qt::Key_Delete:
        // A row goes only when it is selected whole (its heading) or with Ctrl+Delete.
        if ((event->modifiers() & Qt::ControlModifier) || selectionModel()->isRowSelected(currentIndex().row(), {})) {
            grid_->deleteRow();
            return;
        }
        break;
    case Qt::Key_Escape:
        grid_->cancelRowEdit();
        return;
    case Qt::Key_Space:
        if (checkCell) {
            grid_->toggleCheck();
            return;
        }
        break;
    default: break;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    grid_->dblClick();
}

bool GridView::contains(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void GridView::focusMoved(QWidget* old, QWidget* now) {
    // Only a move to another control counts: not a message box shown from an event, not
    // another application.
    if (!contains(old) || !now || contains(now) || grid_->inEvent() || QApplication::activeModalWidget()) return;
    grid_->lostFocus();
}

}  // namespace corv::grid

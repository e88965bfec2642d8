#pragma once
// The editable data grid of every data window, without a screen: columns, rows in memory,
// the current cell, the pending row, the event protocol and the write-back to the farm
// file. GridView (gridview.h) only shows it and forwards the user's actions here, so
// tests and code drive exactly what the keyboard and the mouse drive.
//
// Three bindings: an updatable query over one table (bindQuery), a read-only query
// (bindReadOnly) and an in-memory array (bindArray). Rows are read once, in one pass;
// showing and scrolling never go back to the database. The order of the events is
// described in platform/grid/GRID.md.
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/grid/xarray.h"

namespace corv::grid {

// Stable identity of a row for the life of a binding; rows keep theirs while others are
// added or deleted. A re-bind gives new ones.
using Bookmark = qint64;
inline constexpr Bookmark kNoBookmark = -1;

// The numbers the grid gives its data errors (Error event) and its run-time errors.
namespace dataerr {
inline constexpr int RefusedWrite = 6160;     // a row that could not be written
inline constexpr int InvalidValue = 6156;     // a typed value the column cannot hold
inline constexpr int DuplicateKey = -1605;    // the database's 3022
inline constexpr int RefusedPair = -3703;     // a CHECK rule of the table (3317)
inline constexpr int InvalidBookmark = 3001;  // a cursor moved to a row that is not there
inline constexpr int ReadOnly = 3027;         // a value set in a read-only binding
}  // namespace dataerr

enum class Align { General, Left, Right, Center };  // General: numbers right, text left

// How a value list is offered in its cells; the numbers are those the list fillers pass.
enum class Presentation { Normal = 0, ComboBox = 2, SortedComboBox = 3, CheckBox = 4 };

struct ValueItem {
    QVariant value;
    QString text;
};

class ValueList {
public:
    ValueList();
    const std::vector<ValueItem>& items() const { return items_; }
    int count() const { return int(items_.size()); }
    bool translate() const { return translate_; }
    bool validate() const { return validate_; }
    Presentation presentation() const { return presentation_; }
    bool isDropDown() const {
        return presentation_ == Presentation::ComboBox || presentation_ == Presentation::SortedComboBox;
    }
    // Item positions in the order the drop-down shows them (sorted by text when asked).
    std::vector<int> shownOrder() const;
    // The first item whose value equals `value` (numbers compare as numbers, texts without
    // case). Both look-ups are hashed: a column offering the whole herd costs no more per
    // cell than one offering three reasons.
    int find(const QVariant& value) const;
    int findText(const QString& text) const;  // without case and surrounding blanks
    // Changes with every change of the items or of their order, and is never given to two
    // different lists: the drop-down editor keeps what it built while this stays the same.
    quint64 stamp() const { return stamp_; }

private:
    friend class GridColumn;
    struct Index;
    void add(const QVariant& value, const QString& text);
    void clear();
    const Index& index() const;

    std::vector<ValueItem> items_;
    bool translate_ = false;
    bool validate_ = false;
    Presentation presentation_ = Presentation::Normal;
    quint64 stamp_ = 0;
    // Built on the first look-up and kept up to date by add(); shared (never changed) by copies.
    mutable std::shared_ptr<Index> index_;
};

class DataGrid;

class GridColumn {
public:
    int index() const;
    bool isBound() const { return field_ >= 0; }
    const QString& fieldName() const { return fieldName_; }  // empty for an unbound column
    // False for a computed field, a field of another table, or a read-only binding.
    bool isWritable() const { return writable_; }

    // A column without a caption shows its field name.
    QString caption() const { return caption_.isNull() ? fieldName_ : caption_; }
    void setCaption(const QString& caption);
    int width() const { return width_; }  // twips; -1: the grid's default
    void setWidth(int twips);
    const QString& numberFormat() const { return numberFormat_; }
    void setNumberFormat(const QString& pattern);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    Align headingAlignment() const { return headAlign_; }
    void setHeadingAlignment(Align a);
    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    bool isLocked() const { return locked_; }
    void setLocked(bool v);
    int maxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int chars);
    const QVariant& defaultValue() const { return default_; }
    void setDefaultValue(const QVariant& v);
    bool hasButton() const { return button_; }
    void setButton(bool v);
    bool autoDropDown() const { return autoDropDown_; }
    void setAutoDropDown(bool v);
    bool emptyAsNull() const { return emptyAsNull_; }
    void setEmptyAsNull(bool v);

    // Value list.
    const ValueList& valueList() const { return list_; }
    void addItem(const QVariant& value, const QString& text);
    void clearItems();
    void setTranslate(bool v);
    void setValidate(bool v);
    void setPresentation(Presentation p);

    // The cell of the current row: while it is being edited, the value being edited.
    QVariant value() const;
    QString text() const;
    // Changes the cell of the current row as a handler does: no column events, the row
    // becomes pending and is written when it is left. setText translates back through
    // the value list and converts to the field's type (13 when it cannot).
    void setValue(const QVariant& v);
    void setText(const QString& text);
    QVariant cellValue(Bookmark b) const;
    QString cellText(Bookmark b) const;

    // The text a value shows in this column: the list's text when translated, else the
    // value through the number format (dates as dd/mm/yyyy when no format is given).
    QString displayText(const QVariant& v) const;
    // The text the editor starts with: no number format, dates as dd/mm/yyyy.
    QString editText(const QVariant& v) const;
    // Converts typed text to the value stored; nullopt when the column cannot hold it.
    std::optional<QVariant> parse(const QString& text) const;

    enum class Kind { Any, Text, Integer, Real, Boolean, Date, DateTime };
    Kind kind() const { return kind_; }

private:
    friend class DataGrid;
    explicit GridColumn(DataGrid* grid) : grid_(grid) {}
    void changed();

    DataGrid* grid_;
    int id_ = 0;       // stable, for the unbound values of the pending row
    int field_ = -1;   // position in the row's values; -1 unbound
    QString fieldName_;
    bool writable_ = true;
    Kind kind_ = Kind::Any;
    QString caption_;
    int width_ = -1;
    QString numberFormat_;
    Align align_ = Align::General, headAlign_ = Align::General;
    bool visible_ = true, locked_ = false, button_ = false, autoDropDown_ = false, emptyAsNull_ = false;
    int maxLength_ = 0;
    QVariant default_;
    ValueList list_;
};

struct RowStyle {
    QColor background, foreground;  // invalid: the grid's own
    bool bold = false;
};

// What a window handles. Every method has an empty default; cancel flags start false.
class GridEvents {
public:
    virtual ~GridEvents() = default;
    virtual void BeforeColEdit(int col, int keyAscii, bool& cancel) {}
    virtual void AfterColEdit(int col) {}
    virtual void BeforeColUpdate(int col, const QVariant& oldValue, bool& cancel) {}
    virtual void AfterColUpdate(int col) {}
    virtual void BeforeUpdate(bool& cancel) {}
    virtual void AfterUpdate() {}
    // The end of every write that BeforeUpdate began: true right after the row was written
    // (before AfterUpdate), false when it was refused, failed, or the row went away under
    // BeforeUpdate. A window that opens a transaction in BeforeUpdate closes it here.
    virtual void WriteEnd(bool written) {}
    virtual void BeforeInsert(bool& cancel) {}
    virtual void AfterInsert() {}
    virtual void OnAddNew() {}
    virtual void BeforeDelete(bool& cancel) {}
    virtual void AfterDelete() {}
    virtual void RowColChange(Bookmark lastRow, int lastCol) {}
    virtual void ComboSelect(int col) {}
    virtual void ButtonClick(int col) {}
    virtual void HeadClick(int col) {}
    virtual void DblClick() {}
    virtual void UnboundColumnFetch(Bookmark bookmark, int col, QVariant& value) {}
    virtual void KeyPress(int& keyAscii) {}
    virtual void LostFocus() {}
    // response starts at 1 (0 for a write refused by BeforeUpdate); 0 on return
    // suppresses the grid's own message.
    virtual void Error(int dataError, int& response) {}
    // Only while DataGrid::fetchRowStyle() is on.
    virtual void FetchRowStyle(Bookmark bookmark, RowStyle& style) {}
    virtual void FetchCellTip(Bookmark bookmark, int col, QString& tip) {}
};

namespace detail {
struct RowStore;
class Source;
}  // namespace detail

// A second cursor over the grid's stored rows (not the cells being edited), with a
// position of its own. It follows re-binds of its grid and outlives it.
class GridCursor {
public:
    int count() const;
    bool seek(Bookmark b);    // false when the row is not there (the position stays)
    void moveTo(Bookmark b);  // 3001 when the row is not there
    bool moveFirst();
    bool moveNext();
    bool eof() const;
    Bookmark bookmark() const;
    QVariant value(int field) const;            // 3021 without a current row, 3265 bad field
    QVariant value(const QString& field) const;

private:
    friend class DataGrid;
    explicit GridCursor(std::shared_ptr<const detail::RowStore> s) : store_(std::move(s)) {}
    std::shared_ptr<const detail::RowStore> store_;
    int pos_ = 0;
};

// Runs inside the transaction of a deletion with the table's whole stored row; a throw
// cancels the deletion.
using DeletionLog = std::function<void(db::Database&, const db::Row&)>;

class DataGrid : public QObject {
    Q_OBJECT
public:
    explicit DataGrid(QObject* parent = nullptr);
    ~DataGrid() override;

    // ---- Binding ------------------------------------------------------------------
    // Reset builds one column per field of the source, headed by the field name; Keep
    // keeps the columns (bound ones find their field again by name).
    enum class Layout { Reset, Keep };
    // `SELECT list FROM table [alias] [WHERE ...] [ORDER BY ...]` over exactly one table
    // (no join, DISTINCT, GROUP BY or compound): the grid inserts, updates and deletes
    // its rows. Fields that are computed or come from another table are read-only.
    // Fails with 5 for any other query, or with the database's error.
    void bindQuery(std::shared_ptr<db::Database> db, const QString& sql, const db::Params& params = {},
                   Layout layout = Layout::Reset);
    // Any query; every field read-only, no adding or deleting.
    void bindReadOnly(std::shared_ptr<db::Database> db, const QString& sql, const db::Params& params = {},
                      Layout layout = Layout::Reset);
    // The array's columns are the grid's; edits, new rows and deletions go to the array.
    void bindArray(std::shared_ptr<XArray> array, Layout layout = Layout::Reset);
    // Reads the source again, keeping the columns; the pending edit is dropped.
    void rebind();
    void unbind();  // no source, no rows; the columns stay
    bool isBound() const;
    bool isUpdatable() const;
    QString baseTable() const;  // the table an updatable query writes to
    const std::shared_ptr<XArray>& array() const { return array_; }

    // ---- Columns ------------------------------------------------------------------
    int columnCount() const { return int(columns_.size()); }
    GridColumn& column(int index);  // 3265 when out of range
    const GridColumn& column(int index) const;
    GridColumn& column(const QString& fieldName);  // 3265 when no column holds it
    int indexOf(const QString& fieldName) const;   // -1 when none
    int indexOfCaption(const QString& caption) const;
    GridColumn& insertColumn(int position, const QString& caption = {});  // unbound
    void removeColumn(int index);
    void clearColumns();

    // ---- Settings -----------------------------------------------------------------
    bool allowAddNew() const;
    void setAllowAddNew(bool v);
    bool allowUpdate() const;
    void setAllowUpdate(bool v);
    bool allowDelete() const;
    void setAllowDelete(bool v);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool v);
    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    // Tablet mode: 12-point fonts and 320-twip rows; off: the grid's defaults (0).
    void setTabletMode(bool on);
    bool tabletMode() const { return tablet_; }
    int rowHeight() const { return rowHeight_; }  // twips; 0 default
    void setRowHeight(int twips);
    int fontSize() const { return fontSize_; }   // points; 0 default
    int headingFontSize() const { return headFontSize_; }
    void setFontSize(int points);
    void setHeadingFontSize(int points);
    bool fetchRowStyle() const { return fetchRowStyle_; }
    void setFetchRowStyle(bool v);
    void setDeletionLog(DeletionLog log) { deletionLog_ = std::move(log); }
    // A deletion log that writes the row's RegistroEliminado entry (NombreTabla,
    // FechaModificacion now, GuidRegistro the first Guid column) when it has a GUID.
    static DeletionLog registroEliminado(const QString& nombreTabla);

    // ---- Rows and the current cell ------------------------------------------------
    int rowCount() const;         // stored rows plus a new row being entered
    int displayRowCount() const;  // rowCount() plus the empty add row when adding is allowed
    bool isAddRow(int row) const { return row == rowCount(); }
    bool isPendingNewRow(int row) const;
    int row() const { return row_; }
    int col() const { return col_; }
    // Moves as the user does: the cell being edited is updated first and, when the row
    // changes, the pending row is written; false when any of it was refused.
    bool setCurrentCell(int row, int col);
    bool setRow(int row) { return setCurrentCell(row, col_); }
    bool setCol(int col) { return setCurrentCell(row_, col); }
    Bookmark bookmark() const { return bookmarkAt(row_); }
    Bookmark bookmarkAt(int row) const;  // kNoBookmark for the empty add row
    int rowOf(Bookmark b) const;         // -1 when not there
    bool setBookmark(Bookmark b);
    QVariant cellValue(int row, int col) const;
    QString cellText(int row, int col) const;
    // A check-box cell: ticked when it holds the list's second item (with two or more
    // items), else when its value is not 0.
    bool cellChecked(int row, int col) const;
    RowStyle rowStyle(int row) const;
    QString cellTip(int row, int col) const;
    GridCursor clone() const;

    // ---- The pending row and the cell being edited ---------------------------------
    bool editActive() const { return edit_.active; }
    bool rowDirty() const;
    const QString& editText() const { return edit_.text; }
    void setEditText(const QString& text);  // what the editor holds now
    int selStart() const { return edit_.selStart; }
    int selLength() const { return edit_.selLength; }
    QString selText() const { return edit_.text.mid(edit_.selStart, edit_.selLength); }
    void setSelection(int start, int length);
    // True when the key that started the edit goes into the editor; false when a handler
    // put a value in the cell while the edit started (the key is then dropped).
    bool startKeyKept() const { return edit_.keepKey; }
    // True when the last cell update (or row write) was refused: the cursor stays.
    bool lastRefused() const { return refused_; }

    // ---- Actions (the keyboard and mouse, or code) ---------------------------------
    bool beginEdit(int keyAscii = 0);  // on the current cell
    bool commitEdit();                 // leaves the cell: the cell update
    void cancelEdit();                 // Esc in the cell: the cell returns to its value
    void cancelRowEdit();              // Esc on the row: the pending row is dropped
    // A choice from the drop-down of the current cell (item position in the list):
    // the cell holds the item's value, ComboSelect runs; the update comes when the cell
    // is left.
    bool pickItem(int item);
    bool toggleCheck();  // a click on the check box of the current cell
    // As the user would: moves to the column of the current row, edits, leaves the cell.
    bool editCell(int col, const QString& text);
    bool editCellValue(int col, const QVariant& value);
    bool addNew();     // moves to the add row and starts a new row
    bool deleteRow();  // the current row, from the farm file (or the array)
    // Writes the pending row now; throws 6160 when it is refused or fails.
    void commitRow();
    void clickButton();
    void headClick(int col);
    void dblClick();
    int keyPress(int keyAscii);  // the code the handlers leave (0: the key is dropped)
    void lostFocus();
    void refresh();  // repaint: every shown cell is asked for again

    void addObserver(GridEvents* e);
    void removeObserver(GridEvents* e);
    bool inEvent() const { return eventDepth_ > 0; }  // a handler is running

signals:
    void layoutReset();                       // columns or the whole row set changed
    void columnChanged(int col);              // a column's settings or list
    void rowsChanged(int first, int last);    // values of these rows
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted();
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved();
    void currentMoved(int row, int col);
    void editChanged();                       // an edit started, ended, or its text changed
    void editTextChanged(const QString& text);  // the text typed into the cell being edited
    void settingsChanged();

private:
    friend class GridColumn;
    struct Pending {
        int row = -1;
        Bookmark bookmark = kNoBookmark;
        bool isNew = false;
        bool dirty = false;
        QVector<QVariant> values;
        QVector<bool> changed;
        QHash<int, QVariant> unbound;  // by column id
    };
    struct Edit {
        bool active = false;
        int col = -1;
        QString text, startText;
        bool byValue = false;  // value set by a pick, a toggle, code or a handler
        QVariant value;
        bool keepKey = true;
        int selStart = 0, selLength = 0;
    };

    void bind(std::unique_ptr<detail::Source> source, Layout layout);
    void reload(Layout layout);
    void raise(const std::function<void(GridEvents&)>& f);
    void raiseError(int number, int response, const QString& message);
    Pending& pendingFor(int row);
    void dropPending();
    bool leaveRow();
    bool writeRow();
    QVariant storedValue(int row, const GridColumn& c) const;
    QVariant fetchUnbound(int row, int col, QVariant value) const;
    void setCellValue(int row, int col, const QVariant& v);
    void endEdit();
    void checkColumn(int index) const;
    void columnSettingChanged(const GridColumn* c);

    std::unique_ptr<detail::Source> source_;
    std::shared_ptr<detail::RowStore> store_;
    std::shared_ptr<XArray> array_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    std::vector<GridEvents*> observers_;
    std::optional<Pending> pending_;
    Edit edit_;
    std::optional<std::pair<int, int>> pendingSelection_;  // set before the edit opened
    int row_ = 0, col_ = 0;
    int nextColumnId_ = 1;
    unsigned generation_ = 0;  // changes when the rows are replaced under an event
    bool refused_ = false;
    int eventDepth_ = 0;
    bool allowAdd_ = true, allowUpdate_ = true, allowDelete_ = true;
    bool enabled_ = true, visible_ = true, tablet_ = false, fetchRowStyle_ = false;
    int rowHeight_ = 0, fontSize_ = 0, headFontSize_ = 0;
    DeletionLog deletionLog_;
};

}  // namespace corv::grid

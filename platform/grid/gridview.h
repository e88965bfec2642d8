#pragma once
// The grid on screen: a QTableView over a DataGrid. It only shows the controller's cells
// and hands every user action to it (edits, drop-down picks, check boxes, cell buttons,
// heading clicks, deletions, Esc, focus loss); the controller decides and raises events.
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <map>
#include <vector>

#include "platform/grid/datagrid.h"

namespace corv::grid {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(DataGrid* grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    DataGrid* grid_;
};

// The items of a drop-down column in the order the drop-down shows them: display text,
// and the item's position in the value list as Qt::UserRole.
class ValueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    ValueListModel(const ValueList& list, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    quint64 stamp() const { return stamp_; }

private:
    QStringList texts_;
    std::vector<int> items_;
    quint64 stamp_;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(DataGrid* grid, QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    QWidget* editor() const { return editor_; }
    // Puts the controller's edit text (and, when asked, its selection) into the editor.
    void applyEdit(QWidget* editor, bool withSelection) const;
    bool commitRefused() const { return refused_; }
    // The drop-down items of a column, built once for each state of its value list.
    ValueListModel* valueListModel(const GridColumn& column) const;
    void clearRefused() { refused_ = false; }
    // The key that opened the editor is passed on without a second KeyPress.
    void setForwarding(bool on) { forwarding_ = on; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    static QRect buttonRect(const QRect& cell);
    DataGrid* grid_;
    mutable QPointer<QWidget> editor_;
    mutable QPointer<QWidget> selectionSet_;  // the editor that got its first selection
    mutable bool refused_ = false;
    bool forwarding_ = false;
    mutable std::map<int, QPointer<ValueListModel>> lists_;  // by column position
};

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(DataGrid* grid, QWidget* parent = nullptr);
    ~GridView() override;
    DataGrid* grid() const { return grid_; }
    GridModel* gridModel() const { return model_; }
    // Position and size in twips (at the screen's logical resolution).
    void setGeometryTwips(int left, int top, int width, int height);
    void setSizeTwips(int width, int height);
    static int twipsToPixels(int twips, int dpi);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applySettings();
    void applyColumn(int col);
    void applyColumns();
    void syncCurrent();
    void editStateChanged();
    void focusMoved(QWidget* old, QWidget* now);
    bool contains(const QWidget* w) const;

    DataGrid* grid_;
    GridModel* model_;
    GridDelegate* delegate_;
    bool syncing_ = false;
    bool inCurrentChanged_ = false;
};

}  // namespace corv::grid

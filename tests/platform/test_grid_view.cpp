// The grid on screen (offscreen): typing goes through the controller and leaving the row
// writes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include "platform/grid/gridview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv::grid;

namespace {

class Log : public GridEvents {
public:
    QStringList events;
    void BeforeColEdit(int col, int key, bool&) override { events << QStringLiteral("BeforeColEdit(%1,%2)").arg(col).arg(key); }
    void OnAddNew() override { events << QStringLiteral("OnAddNew"); }
    void KeyPress(int& key) override { events << QStringLiteral("KeyPress(%1)").arg(key); }
    void BeforeColUpdate(int col, const QVariant& old, bool&) override {
        events << QStringLiteral("BeforeColUpdate(%1,%2)").arg(col).arg(old.toString());
    }
    void AfterColEdit(int col) override { events << QStringLiteral("AfterColEdit(%1)").arg(col); }
    void BeforeUpdate(bool&) override { events << QStringLiteral("BeforeUpdate"); }
    void AfterUpdate() override { events << QStringLiteral("AfterUpdate"); }
    void AfterInsert() override { events << QStringLiteral("AfterInsert"); }
    void RowColChange(Bookmark, int col) override { events << QStringLiteral("RowColChange(%1)").arg(col); }
    void ComboSelect(int col) override { events << QStringLiteral("ComboSelect(%1)").arg(col); }
    void HeadClick(int col) override { events << QStringLiteral("HeadClick(%1)").arg(col); }
    void LostFocus() override { events << QStringLiteral("LostFocus"); }
    void BeforeDelete(bool&) override { events << QStringLiteral("BeforeDelete"); }
    void FetchRowStyle(Bookmark, RowStyle& style) override { style.background = Qt::yellow; }
    void FetchCellTip(Bookmark, int col, QString& tip) override {
        if (col == 1) tip = QStringLiteral("Clase del registro");
    }
};

class GridViewTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        db().execScript(QStringLiteral(
            "CREATE TABLE VistaPrueba (ID INTEGER PRIMARY KEY, Texto VARCHAR(30), Clase INTEGER);"
            "INSERT INTO VistaPrueba VALUES (1, 'uno', 1), (2, 'dos', 2);"));
        grid.bindQuery(farm.db(), QStringLiteral("SELECT Texto, Clase FROM VistaPrueba ORDER BY ID"));
        GridColumn& clase = grid.column(1);
        clase.setTranslate(true);
        clase.setPresentation(Presentation::SortedComboBox);
        clase.addItem(1, QStringLiteral("Primera"));
        clase.addItem(2, QStringLiteral("Segunda"));
        grid.column(0).setWidth(1500);
        grid.addObserver(&log);
        view = std::make_unique<GridView>(&grid);
        view->resize(400, 200);
        view->show();
        view->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override { view.reset(); }
    QString texto(int id) {
        return db().scalar(QStringLiteral("SELECT Texto FROM VistaPrueba WHERE ID = ?"), {id}).toString();
    }

    corv::test::ScopedPrompter prompter;
    DataGrid grid;
    Log log;
    std::unique_ptr<GridView> view;
};

TEST_F(GridViewTest, TypingIntoACellAndLeavingTheRowWritesIt) {
    view->setCurrentIndex(view->model()->index(1, 0));
    ASSERT_EQ(grid.row(), 1);
    log.events.clear();
    QTest::keyClick(view.get(), Qt::Key_N, Qt::NoModifier);  // starts the edit; the key replaces the text
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("uevo"));
    EXPECT_EQ(editor->text(), "nuevo");
    EXPECT_EQ(texto(2), "dos");
    QTest::keyClick(editor, Qt::Key_Up);  // leaves the row
    QApplication::processEvents();
    EXPECT_EQ(texto(2), "nuevo");
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(log.events, (QStringList{"KeyPress(110)", "BeforeColEdit(0,110)", "KeyPress(117)", "KeyPress(101)",
                                       "KeyPress(118)", "KeyPress(111)", "BeforeColUpdate(0,dos)", "AfterColEdit(0)",
                                       "BeforeUpdate", "AfterUpdate", "RowColChange(0)"}));
}

TEST_F(GridViewTest, ANewRowIsTypedInTheAddRowAndThePickTranslated) {
    const int addRow = grid.rowCount();
    ASSERT_EQ(view->model()->rowCount(), addRow + 1);
    view->setCurrentIndex(view->model()->index(addRow, 1));
    log.events.clear();
    QTest::keyClick(view.get(), Qt::Key_F2);
    auto* combo = view->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Primera");
    emit combo->activated(1);  // "Segunda"
    EXPECT_EQ(grid.column(1).value().toInt(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // to the cell before, no edit
    QApplication::processEvents();
    EXPECT_EQ(grid.row(), addRow);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_FALSE(grid.editActive());
    view->setCurrentIndex(view->model()->index(0, 0));  // leaves the new row
    QApplication::processEvents();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VistaPrueba WHERE Clase = 2")).toInt(), 2);
    EXPECT_EQ(view->model()->data(view->model()->index(addRow, 1), Qt::DisplayRole).toString(), "Segunda");
    EXPECT_TRUE(log.events.contains(QStringLiteral("AfterInsert")));
    EXPECT_EQ(log.events.mid(0, 4), (QStringList{"BeforeColEdit(1,0)", "OnAddNew", "ComboSelect(1)", "BeforeColUpdate(1,)"}));
}

TEST_F(GridViewTest, TheDropDownIsBuiltOncePerStateOfItsList) {
    auto* delegado = qobject_cast<GridDelegate*>(view->itemDelegate());
    ASSERT_NE(delegado, nullptr);
    GridColumn& clase = grid.column(1);
    ValueListModel* primero = delegado->valueListModel(clase);
    EXPECT_EQ(delegado->valueListModel(clase), primero);  // nothing changed: the same items

    // The editor shows that model; a change of the list builds the next one, in order.
    view->setCurrentIndex(view->model()->index(0, 1));
    QTest::keyClick(view.get(), Qt::Key_F2);
    auto* combo = view->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->model(), primero);
    QTest::keyClick(combo, Qt::Key_Escape);
    QApplication::processEvents();
    clase.addItem(3, QStringLiteral("Alfa"));
    ValueListModel* segundo = delegado->valueListModel(clase);
    ASSERT_NE(segundo, primero);
    ASSERT_EQ(segundo->rowCount(), 3);
    EXPECT_EQ(segundo->data(segundo->index(0), Qt::DisplayRole).toString(), "Alfa");
    EXPECT_EQ(segundo->data(segundo->index(0), Qt::UserRole).toInt(), 2);  // its place in the list
    clase.setPresentation(Presentation::ComboBox);  // the list's own order
    ValueListModel* tercero = delegado->valueListModel(clase);
    EXPECT_EQ(tercero->data(tercero->index(0), Qt::DisplayRole).toString(), "Primera");
}

TEST_F(GridViewTest, LeavingTheGridConfirmsTheCellButNotTheRow) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    view->setParent(&window);
    const auto release = qScopeGuard([this] { view->setParent(nullptr); });  // the fixture owns the view
    window.show();
    QApplication::setActiveWindow(&window);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view.get(), Qt::Key_Z);
    ASSERT_TRUE(grid.editActive());
    log.events.clear();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(grid.editActive());
    EXPECT_EQ(grid.cellText(0, 0), "z");
    EXPECT_TRUE(grid.rowDirty());
    EXPECT_EQ(texto(1), "uno");
    EXPECT_EQ(log.events.last(), "LostFocus");
}

TEST_F(GridViewTest, SizesAreTwipsAndTabletModeEnlarges) {
    const int dpi = view->logicalDpiX();
    EXPECT_EQ(view->columnWidth(0), GridView::twipsToPixels(1500, dpi));
    EXPECT_EQ(GridView::twipsToPixels(1500, 96), 100);
    grid.setTabletMode(true);
    EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), GridView::twipsToPixels(320, view->logicalDpiY()));
    EXPECT_EQ(view->font().pointSize(), 12);
    grid.column(0).setVisible(false);
    EXPECT_TRUE(view->isColumnHidden(0));
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    EXPECT_TRUE(log.events.contains(QStringLiteral("HeadClick(1)")));

    const QModelIndex cell = view->model()->index(0, 1);
    EXPECT_FALSE(view->model()->data(cell, Qt::BackgroundRole).isValid());
    grid.setFetchRowStyle(true);
    EXPECT_EQ(view->model()->data(cell, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(view->model()->data(cell, Qt::ToolTipRole).toString(), "Clase del registro");

    // Delete removes a row only when asked plainly.
    view->setCurrentIndex(cell);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_FALSE(log.events.contains(QStringLiteral("BeforeDelete")));
    QTest::keyClick(view.get(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(log.events.contains(QStringLiteral("BeforeDelete")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VistaPrueba")).toInt(), 1);
}

}  // namespace

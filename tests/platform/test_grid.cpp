// The data grid's controller, driven as windows and users drive it, against a farm file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <set>

#include "support/farm_fixture.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/source.h"
#include "support/scripted_prompter.h"

// Readable failures for the event logs.
static void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using corv::Error;
using namespace corv::grid;
namespace ui = corv::ui;

namespace {

// Logs every event as text and cancels or answers as the test asks.
class Recorder : public GridEvents {
public:
    explicit Recorder(DataGrid& g) : grid(g) {}
    DataGrid& grid;
    QStringList log;
    std::set<QString> cancel;  // events whose Cancel is set
    int response = 0;          // what Error answers
    std::function<void(const QString&)> react;
    std::function<void(Bookmark, int, QVariant&)> fetch;
    int fetches = 0;

    void BeforeColEdit(int col, int key, bool& c) override { flag(QStringLiteral("BeforeColEdit(%1,%2)").arg(col).arg(key), c); }
    void AfterColEdit(int col) override { add(QStringLiteral("AfterColEdit(%1)").arg(col)); }
    void BeforeColUpdate(int col, const QVariant& old, bool& c) override {
        flag(QStringLiteral("BeforeColUpdate(%1,%2)").arg(col).arg(old.toString()), c);
    }
    void AfterColUpdate(int col) override { add(QStringLiteral("AfterColUpdate(%1)").arg(col)); }
    void BeforeUpdate(bool& c) override { flag(QStringLiteral("BeforeUpdate"), c); }
    void AfterUpdate() override { add(QStringLiteral("AfterUpdate")); }
    void BeforeInsert(bool& c) override { flag(QStringLiteral("BeforeInsert"), c); }
    void AfterInsert() override { add(QStringLiteral("AfterInsert")); }
    void OnAddNew() override { add(QStringLiteral("OnAddNew")); }
    void BeforeDelete(bool& c) override { flag(QStringLiteral("BeforeDelete"), c); }
    void AfterDelete() override { add(QStringLiteral("AfterDelete")); }
    void RowColChange(Bookmark last, int lastCol) override {
        add(QStringLiteral("RowColChange(%1,%2)").arg(grid.rowOf(last)).arg(lastCol));
    }
    void ComboSelect(int col) override { add(QStringLiteral("ComboSelect(%1)").arg(col)); }
    void ButtonClick(int col) override { add(QStringLiteral("ButtonClick(%1)").arg(col)); }
    void HeadClick(int col) override { add(QStringLiteral("HeadClick(%1)").arg(col)); }
    void DblClick() override { add(QStringLiteral("DblClick")); }
    void UnboundColumnFetch(Bookmark b, int col, QVariant& v) override {
        ++fetches;
        if (fetch) fetch(b, col, v);
    }
    void KeyPress(int& key) override {
        add(QStringLiteral("KeyPress(%1)").arg(key));
        if (key == 'x') key = 0;
    }
    void LostFocus() override { add(QStringLiteral("LostFocus")); }
    void Error(int number, int& r) override {
        add(QStringLiteral("Error(%1,%2)").arg(number).arg(r));
        r = response;
    }

private:
    void add(const QString& entry) {
        log << entry;
        if (react) react(entry);
    }
    void flag(const QString& entry, bool& c) {
        c = cancel.count(entry.section(u'(', 0, 0)) > 0;
        add(entry);
    }
};

class GridTest : public corv::test::FarmTest {
public:  // the case tables reach the fixture through a reference
    void SetUp() override {
        db().execScript(QStringLiteral(R"(
CREATE TABLE LotesPrueba (
    IDLote INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) NOT NULL UNIQUE,
    Peso REAL, Fecha DATE, IDRaza INTEGER, IDRaza2 INTEGER,
    Activo BOOLEAN DEFAULT -1, Modificado DATETIME,
    CHECK (IDRaza IS NULL OR IDRaza2 IS NULL OR IDRaza <> IDRaza2));
CREATE TABLE NotasPrueba (Texto VARCHAR(50), Modificado DATETIME,
    GuidNota TEXT DEFAULT ('{' || hex(randomblob(8)) || '}'));
CREATE TABLE LecturasPrueba (Lector VARCHAR(20), Valor REAL);
CREATE TABLE RazasPrueba (IDRaza INTEGER PRIMARY KEY, Nombre VARCHAR(50));
INSERT INTO RazasPrueba VALUES (1, 'Holstein'), (2, 'Brahman'), (3, 'Angus');
INSERT INTO LotesPrueba (Nombre, Peso, Fecha, IDRaza, Modificado) VALUES
    ('Norte', 450.5, '2024-03-05', 1, '2000-01-01 00:00:00'),
    ('Sur', 380, '2024-04-01', 2, '2000-01-01 00:00:00');
INSERT INTO NotasPrueba (Texto, GuidNota) VALUES ('sin guid', NULL);
INSERT INTO NotasPrueba (Texto) VALUES ('con guid');
INSERT INTO LecturasPrueba VALUES ('L1', 1.5), ('L2', 2.5);
)"));
        grid.addObserver(&rec);
    }

    void bindLotes() {
        grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso, IDRaza FROM LotesPrueba ORDER BY IDLote"));
        GridColumn& raza = grid.column(2);
        raza.setTranslate(true);
        raza.setPresentation(Presentation::SortedComboBox);
        for (auto r : db().query(QStringLiteral("SELECT IDRaza, Nombre FROM RazasPrueba ORDER BY IDRaza")).all())
            raza.addItem(r["IDRaza"], r["Nombre"].toString());
    }
    QVariant lote(const QString& nombre, const QString& field) {
        return db().scalar(QStringLiteral("SELECT %1 FROM LotesPrueba WHERE Nombre = ?").arg(field), {nombre});
    }
    int count(const QString& table) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    corv::test::ScopedPrompter prompter;
    DataGrid grid;
    Recorder rec{grid};
};

// ---- Binding -----------------------------------------------------------------------------

TEST(GridSelect, OnlyPlainSelectsOverOneTableAreUpdatable) {
    struct Case {
        const char* sql;
        const char* table;  // nullptr: not updatable
        const char* alias;
    } cases[] = {
        {"SELECT Fecha, IDAnimal FROM SalidaAnimales WHERE IDAnimal IS NULL", "SalidaAnimales", ""},
        {"select * from Mercado m where m.IDMercado = 3 order by 1;", "Mercado", "m"},
        {"SELECT a.x, (SELECT MAX(y) FROM B WHERE B.k = a.k) AS m FROM \"Tabla A\" AS a", "Tabla A", "a"},
        {"SELECT x FROM [Tabla] -- FROM Otra, Mas\n WHERE y = 'a FROM b, c'", "Tabla", ""},
        {"SELECT x FROM A JOIN B ON A.k = B.k", nullptr, nullptr},
        {"SELECT x FROM A, B", nullptr, nullptr},
        {"SELECT x FROM (SELECT x FROM A)", nullptr, nullptr},
        {"SELECT DISTINCT x FROM A", nullptr, nullptr},
        {"SELECT x, COUNT(*) FROM A GROUP BY x", nullptr, nullptr},
        {"SELECT x FROM A UNION SELECT x FROM B", nullptr, nullptr},
        {"WITH c AS (SELECT 1) SELECT * FROM c", nullptr, nullptr},
        {"SELECT x FROM A; DELETE FROM A", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto p = detail::parseSingleTableSelect(QString::fromUtf8(c.sql));
        ASSERT_EQ(p.has_value(), c.table != nullptr);
        if (!p) continue;
        EXPECT_EQ(p->table, QString::fromUtf8(c.table));
        EXPECT_EQ(p->alias, QString::fromUtf8(c.alias));
    }
}

TEST_F(GridTest, ColumnsComeFromTheQueryFieldsInOrder) {
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso * 2 AS Doble, IDLote FROM LotesPrueba ORDER BY Nombre"));
    ASSERT_EQ(grid.columnCount(), 3);  // the row identity stays hidden
    EXPECT_EQ(grid.column(0).caption(), "Nombre");
    EXPECT_EQ(grid.column(1).caption(), "Doble");
    EXPECT_EQ(grid.indexOf(QStringLiteral("idlote")), 2);
    EXPECT_EQ(grid.baseTable(), "LotesPrueba");
    EXPECT_TRUE(grid.column(0).isWritable());
    EXPECT_FALSE(grid.column(1).isWritable());  // computed
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.displayRowCount(), 3);  // and the add row
    EXPECT_EQ(grid.cellText(1, 0), "Sur");
    EXPECT_EQ(grid.cellText(0, 1), "901");
    EXPECT_FALSE(grid.editCell(1, QStringLiteral("5")));

    GridCursor c = grid.clone();
    ASSERT_TRUE(c.seek(grid.bookmarkAt(1)));
    EXPECT_EQ(c.value(QStringLiteral("Nombre")).toString(), "Sur");
    EXPECT_FALSE(c.seek(9999));
    try {
        c.moveTo(9999);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.numero(), dataerr::InvalidBookmark);
    }

    grid.bindReadOnly(farm.db(), QStringLiteral("SELECT l.Nombre, r.Nombre AS Raza FROM LotesPrueba l "
                                                "JOIN RazasPrueba r ON r.IDRaza = l.IDRaza ORDER BY l.Nombre"));
    EXPECT_EQ(grid.cellText(0, 1), "Holstein");
    EXPECT_FALSE(grid.isUpdatable());
    EXPECT_EQ(grid.displayRowCount(), 2);  // no add row
    EXPECT_FALSE(grid.editCell(0, QStringLiteral("x")));
    EXPECT_FALSE(grid.deleteRow());
    EXPECT_THROW(grid.column(0).setValue(QStringLiteral("x")), Error);

    struct Bad {
        const char* sql;
        int number;
    } bad[] = {
        {"SELECT l.Nombre FROM LotesPrueba l JOIN RazasPrueba r ON r.IDRaza = l.IDRaza", corv::nerr::InvalidCall},
        {"SELECT Nombre FROM NoExiste", corv::nerr::TableNotFound},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.sql);
        try {
            grid.bindQuery(farm.db(), QString::fromUtf8(b.sql));
            FAIL();
        } catch (const Error& e) {
            EXPECT_EQ(e.numero(), b.number);
        }
    }
    EXPECT_EQ(grid.cellText(0, 1), "Holstein");  // a failed bind leaves the grid as it was
}

TEST_F(GridTest, RowsAreWrittenByKeyGuidOrRowid) {
    struct Case {
        const char* table;
        const char* sql;
    } cases[] = {
        {"LotesPrueba", "SELECT Nombre FROM LotesPrueba ORDER BY IDLote"},
        {"NotasPrueba", "SELECT Texto FROM NotasPrueba ORDER BY rowid"},  // first row: NULL GUID
        {"LecturasPrueba", "SELECT Lector FROM LecturasPrueba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromUtf8(c.table);
        grid.bindQuery(farm.db(), QString::fromUtf8(c.sql));
        const QString col = grid.column(0).fieldName();
        auto has = [&](const QString& text) {
            return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, col), {text}).toInt();
        };
        ASSERT_TRUE(grid.setCurrentCell(0, 0));
        ASSERT_TRUE(grid.editCell(0, QStringLiteral("Cambiado")));
        EXPECT_EQ(has(QStringLiteral("Cambiado")), 0);  // not before the row is left
        ASSERT_TRUE(grid.setRow(1));
        EXPECT_EQ(has(QStringLiteral("Cambiado")), 1);
        EXPECT_EQ(count(table), 2);

        ASSERT_TRUE(grid.addNew());
        grid.setEditText(QStringLiteral("Nuevo"));
        grid.commitRow();
        EXPECT_EQ(has(QStringLiteral("Nuevo")), 1);
        // The new row knows its identity: editing it again changes that same row.
        ASSERT_TRUE(grid.editCell(0, QStringLiteral("Nuevo 2")));
        grid.commitRow();
        EXPECT_EQ(has(QStringLiteral("Nuevo")), 0);
        EXPECT_EQ(has(QStringLiteral("Nuevo 2")), 1);

        ASSERT_TRUE(grid.setRow(0));
        ASSERT_TRUE(grid.deleteRow());
        EXPECT_EQ(has(QStringLiteral("Cambiado")), 0);
        EXPECT_EQ(count(table), 2);
        EXPECT_EQ(grid.rowCount(), 2);
    }
}

// ---- Events ------------------------------------------------------------------------------

TEST_F(GridTest, EventsComeInTheOrderWindowsRelyOn) {
    struct Case {
        const char* name;
        int row, col;  // where the action starts
        std::function<void(GridTest&)> act;
        QStringList expected;
    } cases[] = {
        {"typed into a cell, row left", 0, 1,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.beginEdit('5'));
             t.grid.setEditText(QStringLiteral("512"));
             ASSERT_TRUE(t.grid.setRow(1));
         },
         {"BeforeColEdit(1,53)", "BeforeColUpdate(1,450.5)", "AfterColUpdate(1)", "AfterColEdit(1)", "BeforeUpdate",
          "AfterUpdate", "RowColChange(0,1)"}},
        {"picked from a drop-down, row left", 0, 2,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.pickItem(2));
             ASSERT_TRUE(t.grid.setRow(1));
         },
         {"BeforeColEdit(2,0)", "ComboSelect(2)", "holds 3", "BeforeColUpdate(2,1)", "AfterColUpdate(2)",
          "AfterColEdit(2)", "BeforeUpdate", "AfterUpdate", "RowColChange(0,2)"}},
        {"set from code, row committed", 0, 1,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.editCellValue(1, 600.0));
             t.grid.commitRow();
         },
         {"BeforeColEdit(1,0)", "BeforeColUpdate(1,512)", "AfterColUpdate(1)", "AfterColEdit(1)", "BeforeUpdate",
          "AfterUpdate"}},
        {"a new row typed and committed", 2, 0,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.beginEdit('N'));
             t.grid.setEditText(QStringLiteral("Nuevo"));
             t.grid.commitRow();
         },
         {"BeforeColEdit(0,78)", "BeforeInsert", "OnAddNew", "BeforeColUpdate(0,)", "AfterColUpdate(0)",
          "AfterColEdit(0)", "BeforeUpdate", "AfterUpdate", "AfterInsert"}},
        {"a cell left unchanged", 0, 0,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.beginEdit(0));
             ASSERT_TRUE(t.grid.setRow(1));
         },
         {"BeforeColEdit(0,0)", "AfterColEdit(0)", "RowColChange(0,0)"}},
        {"Esc in a cell", 0, 0,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.beginEdit(0));
             t.grid.setEditText(QStringLiteral("zz"));
             t.grid.cancelEdit();
             EXPECT_EQ(t.grid.cellText(0, 0), "Norte");
             EXPECT_FALSE(t.grid.rowDirty());
         },
         {"BeforeColEdit(0,0)", "AfterColEdit(0)"}},
        {"a row deleted", 1, 0, [](GridTest& t) { ASSERT_TRUE(t.grid.deleteRow()); }, {"BeforeDelete", "AfterDelete"}},
        {"keys, clicks and focus", 0, 0,
         [](GridTest& t) {
             EXPECT_EQ(t.grid.keyPress('a'), 'a');
             EXPECT_EQ(t.grid.keyPress('x'), 0);
             t.grid.headClick(2);
             t.grid.dblClick();
             t.grid.clickButton();
             t.grid.lostFocus();
         },
         {"KeyPress(97)", "KeyPress(120)", "HeadClick(2)", "DblClick", "ButtonClick(0)", "LostFocus"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        bindLotes();
        ASSERT_TRUE(grid.setCurrentCell(c.row, c.col));
        rec.log.clear();
        rec.react = [this](const QString& e) {
            if (e.startsWith(QLatin1String("ComboSelect"))) rec.log << "holds " + grid.column(2).value().toString();
        };
        c.act(*this);
        EXPECT_EQ(rec.log, c.expected);
        rec.react = nullptr;
    }
    EXPECT_EQ(lote(QStringLiteral("Nuevo"), QStringLiteral("COUNT(*)")).toInt(), 1);
    EXPECT_EQ(count(QStringLiteral("LotesPrueba")), 2);  // Sur was deleted
}

TEST_F(GridTest, TheKeyThatStartsAnEditReplacesTheCellUnlessAHandlerFilledIt) {
    bindLotes();
    struct Case {
        const char* name;
        int row;
        bool handlerFills;
        bool keyKept;
        const char* text;
        int selStart, selLength;
    } cases[] = {
        {"typing over a stored cell", 0, false, true, "Norte", 0, 5},
        {"a new row left as typed", 2, false, true, "", 0, 0},
        {"a new row whose handler puts a date", 2, true, false, "05/03/2024", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(grid.setCurrentCell(c.row, 0));
        rec.react = [&](const QString& e) {
            if (e != "OnAddNew" || !c.handlerFills) return;
            grid.column(0).setValue(QDate(2024, 3, 5));
            grid.setSelection(0, 10);
        };
        ASSERT_TRUE(grid.beginEdit(' '));
        EXPECT_EQ(grid.startKeyKept(), c.keyKept);
        EXPECT_EQ(grid.editText(), QString::fromUtf8(c.text));
        EXPECT_EQ(grid.selStart(), c.selStart);
        EXPECT_EQ(grid.selLength(), c.selLength);
        rec.react = nullptr;
        grid.cancelRowEdit();
    }
}

TEST_F(GridTest, CancelsKeepTheCellTheRowOrTheDeletion) {
    struct Case {
        const char* cancel;
        int row;
        std::function<void(GridTest&)> act;  // runs and checks
        QStringList expected;
    } cases[] = {
        {"BeforeColEdit", 0,
         [](GridTest& t) {
             EXPECT_FALSE(t.grid.editCell(1, QStringLiteral("999")));
             EXPECT_FALSE(t.grid.editActive());
         },
         {"BeforeColEdit(1,0)"}},
        {"BeforeColUpdate", 0,
         [](GridTest& t) {
             EXPECT_FALSE(t.grid.editCell(1, QStringLiteral("999")));
             EXPECT_EQ(t.grid.column(1).value().toDouble(), 450.5);  // the old value is back
             EXPECT_TRUE(t.grid.lastRefused());
             EXPECT_FALSE(t.grid.rowDirty());
         },
         {"BeforeColEdit(1,0)", "BeforeColUpdate(1,450.5)", "AfterColEdit(1)"}},
        {"BeforeUpdate", 0,
         [](GridTest& t) {
             ASSERT_TRUE(t.grid.editCell(1, QStringLiteral("999")));
             EXPECT_FALSE(t.grid.setRow(1));
             EXPECT_EQ(t.grid.row(), 0);
             EXPECT_TRUE(t.grid.rowDirty());
             try {
                 t.grid.commitRow();
                 ADD_FAILURE() << "commitRow must refuse";
             } catch (const Error& e) {
                 EXPECT_EQ(e.numero(), dataerr::RefusedWrite);
             }
             EXPECT_EQ(t.lote(QStringLiteral("Norte"), QStringLiteral("Peso")).toDouble(), 450.5);
         },
         {"BeforeColEdit(1,0)", "BeforeColUpdate(1,450.5)", "AfterColUpdate(1)", "AfterColEdit(1)", "BeforeUpdate",
          "Error(6160,0)", "BeforeUpdate", "Error(6160,0)"}},
        {"BeforeInsert", 2,
         [](GridTest& t) {
             EXPECT_FALSE(t.grid.beginEdit('a'));
             EXPECT_EQ(t.grid.rowCount(), 2);
         },
         {"BeforeColEdit(1,97)", "BeforeInsert"}},
        {"BeforeDelete", 0,
         [](GridTest& t) {
             EXPECT_FALSE(t.grid.deleteRow());
             EXPECT_EQ(t.count(QStringLiteral("LotesPrueba")), 2);
         },
         {"BeforeDelete"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.cancel);
        bindLotes();
        ASSERT_TRUE(grid.setCurrentCell(c.row, 1));
        rec.log.clear();
        rec.cancel = {QString::fromUtf8(c.cancel)};
        c.act(*this);
        EXPECT_EQ(rec.log, c.expected);
    }
}

TEST_F(GridTest, WriteFailuresComeToTheErrorEventWithTheirNumbers) {
    struct Case {
        const char* name;
        std::function<void(DataGrid&)> act;
        int number;
    } cases[] = {
        {"duplicate key", [](DataGrid& g) { g.editCell(0, QStringLiteral("Norte")); g.setRow(0); }, dataerr::DuplicateKey},
        {"refused pair",
         [](DataGrid& g) {
             g.editCellValue(3, 2);  // IDRaza2 equal to the row's IDRaza
             g.setRow(0);
         },
         dataerr::RefusedPair},
        {"NOT NULL", [](DataGrid& g) { g.setRow(2); g.editCell(1, QStringLiteral("10")); g.setRow(0); }, dataerr::RefusedWrite},
        {"text in a number column", [](DataGrid& g) { g.editCell(1, QStringLiteral("abc")); }, dataerr::InvalidValue},
        {"emptied number cell", [](DataGrid& g) { g.editCell(1, QString()); }, dataerr::InvalidValue},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso, IDRaza, IDRaza2 FROM LotesPrueba ORDER BY IDLote"));
        ASSERT_TRUE(grid.setCurrentCell(1, 0));
        rec.log.clear();
        c.act(grid);
        EXPECT_TRUE(rec.log.contains(QStringLiteral("Error(%1,1)").arg(c.number))) << rec.log.join(u' ').toStdString();
        EXPECT_TRUE(grid.lastRefused());
    }
    EXPECT_EQ(lote(QStringLiteral("Sur"), QStringLiteral("Peso")).toDouble(), 380.0);

    // An answer other than 0 lets the grid show its own message.
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre FROM LotesPrueba ORDER BY IDLote"));
    rec.response = 1;
    prompter->expectMsgBox(ui::vbOK, QStringLiteral("Ya existe"));
    grid.setRow(1);
    grid.editCell(0, QStringLiteral("Norte"));
    EXPECT_THROW(grid.commitRow(), Error);
    EXPECT_EQ(prompter->pending(), 0u);
    // Emptying a number cell stores NULL when the column asks for it.
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso FROM LotesPrueba ORDER BY IDLote"));
    grid.column(1).setEmptyAsNull(true);
    ASSERT_TRUE(grid.editCell(1, QStringLiteral(" ")));
    grid.commitRow();
    EXPECT_FALSE(lote(QStringLiteral("Norte"), QStringLiteral("Peso")).isValid());
}

// ---- Columns and value lists ---------------------------------------------------------------

TEST_F(GridTest, ValueListsTranslateValidateAndPresent) {
    bindLotes();
    GridColumn& raza = grid.column(2);
    EXPECT_EQ(grid.cellText(1, 2), "Brahman");
    std::vector<int> sorted = raza.valueList().shownOrder();
    EXPECT_EQ(sorted, (std::vector<int>{2, 1, 0}));  // Angus, Brahman, Holstein
    raza.setPresentation(Presentation::ComboBox);
    EXPECT_EQ(raza.valueList().shownOrder(), (std::vector<int>{0, 1, 2}));

    struct Case {
        const char* typed;
        bool validate;
        QVariant stored;  // invalid: refused with 6156
    } cases[] = {
        {"angus ", false, 3}, {"2", false, 2}, {"Jersey", false, {}}, {"Jersey", true, {}}, {"9", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        raza.setValidate(c.validate);
        const bool ok = grid.editCell(2, QString::fromUtf8(c.typed));
        EXPECT_EQ(ok, c.stored.isValid());
        if (ok) EXPECT_EQ(raza.value().toInt(), c.stored.toInt());
        else EXPECT_EQ(rec.log.last(), "AfterColEdit(2)");
    }
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), QStringLiteral("Error(6156,1)")), 3);
    raza.setValidate(false);

    raza.setTranslate(false);
    EXPECT_EQ(grid.cellText(1, 2), "2");
    raza.setTranslate(true);
    raza.clearItems();
    EXPECT_EQ(grid.cellText(1, 2), "2");  // a value without an item shows itself
    raza.addItem(2, QStringLiteral("Cebú"));
    EXPECT_EQ(grid.cellText(1, 2), "Cebú");

    // Check boxes: -1/0, or the list's two values.
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Activo, IDRaza2 FROM LotesPrueba ORDER BY IDLote"));
    grid.column(1).setPresentation(Presentation::CheckBox);
    GridColumn& dos = grid.column(2);
    dos.setPresentation(Presentation::CheckBox);
    dos.setTranslate(true);
    dos.addItem(0, QStringLiteral("No"));
    dos.addItem(3, QStringLiteral("Sí"));
    ASSERT_TRUE(grid.setCurrentCell(0, 1));
    EXPECT_TRUE(grid.cellChecked(0, 1));
    ASSERT_TRUE(grid.toggleCheck());
    EXPECT_EQ(grid.column(1).value().toInt(), 0);
    ASSERT_TRUE(grid.setCol(2));
    ASSERT_TRUE(grid.toggleCheck());
    EXPECT_EQ(dos.value().toInt(), 3);
    EXPECT_EQ(dos.text(), "Sí");
    grid.commitRow();
    EXPECT_EQ(lote(QStringLiteral("Norte"), QStringLiteral("Activo")).toInt(), 0);
    EXPECT_EQ(lote(QStringLiteral("Norte"), QStringLiteral("IDRaza2")).toInt(), 3);
}

TEST_F(GridTest, ColumnSettingsShapeWhatIsShownAndStored) {
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso, Fecha, IDLote FROM LotesPrueba ORDER BY IDLote"));
    GridColumn& calc = grid.insertColumn(1, QStringLiteral("Calculada"));
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.indexOf(QStringLiteral("Peso")), 2);  // bound fields move one on
    EXPECT_EQ(calc.index(), 1);
    EXPECT_FALSE(calc.isBound());

    GridColumn& peso = grid.column(QStringLiteral("Peso"));
    GridColumn& fecha = grid.column(QStringLiteral("Fecha"));
    GridColumn& nombre = grid.column(0);
    EXPECT_EQ(fecha.text(), "05/03/2024");
    fecha.setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
    peso.setNumberFormat(QStringLiteral("Currency"));
    EXPECT_EQ(fecha.text(), "05-mar-2024");
    EXPECT_EQ(peso.text(), "$450.50");
    nombre.setCaption(QStringLiteral("Lote"));
    nombre.setWidth(1500);
    nombre.setMaxLength(4);
    EXPECT_EQ(nombre.caption(), "Lote");
    EXPECT_EQ(grid.indexOfCaption(QStringLiteral("Peso")), 2);  // no caption: the field name

    ASSERT_TRUE(grid.editCell(3, QStringLiteral("6/4/2024")));
    ASSERT_TRUE(grid.editCell(0, QStringLiteral("Nortesito")));
    grid.commitRow();
    EXPECT_EQ(lote(QStringLiteral("Nort"), QStringLiteral("Fecha")).toString(), "2024-04-06");

    // A locked column refuses the edit unless BeforeColEdit unlocks it.
    peso.setLocked(true);
    EXPECT_FALSE(grid.editCell(2, QStringLiteral("1")));
    rec.react = [&](const QString& e) {
        if (e.startsWith(QLatin1String("BeforeColEdit"))) peso.setLocked(false);
    };
    EXPECT_TRUE(grid.editCell(2, QStringLiteral("1")));
    rec.react = nullptr;
    grid.cancelRowEdit();

    // A new row starts with the columns' defaults.
    peso.setDefaultValue(0);
    ASSERT_TRUE(grid.setCurrentCell(grid.rowCount(), 0));
    ASSERT_TRUE(grid.beginEdit('C'));
    EXPECT_EQ(peso.value().toInt(), 0);
    grid.setEditText(QStringLiteral("Cent"));
    grid.commitRow();
    EXPECT_EQ(lote(QStringLiteral("Cent"), QStringLiteral("Peso")).toInt(), 0);
    EXPECT_TRUE(lote(QStringLiteral("Cent"), QStringLiteral("Fecha")).isNull());

    // Re-binding keeps the set-up, re-reads the rows and drops the pending edit.
    ASSERT_TRUE(grid.setCurrentCell(0, 0));
    grid.column(0).setValue(QStringLiteral("Zzz"));
    db().exec(QStringLiteral("INSERT INTO LotesPrueba (Nombre) VALUES ('Este')"));
    grid.rebind();
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.column(0).caption(), "Lote");
    EXPECT_EQ(grid.column(0).width(), 1500);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cellText(0, 0), "Nort");
    EXPECT_FALSE(grid.rowDirty());

    grid.removeColumn(1);
    EXPECT_EQ(grid.indexOf(QStringLiteral("Peso")), 1);
    grid.clearColumns();
    EXPECT_EQ(grid.columnCount(), 0);
    EXPECT_THROW(grid.column(0), Error);
}

TEST_F(GridTest, UnboundColumnsAreFetchedEachTimeTheyAreShown) {
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso FROM LotesPrueba ORDER BY IDLote"));
    GridCursor clone = grid.clone();
    grid.insertColumn(2, QStringLiteral("Doble"));
    rec.fetch = [&](Bookmark b, int col, QVariant& v) {
        if (col == 2 && clone.seek(b)) v = clone.value(QStringLiteral("Peso")).toDouble() * 2;
    };
    EXPECT_EQ(grid.cellText(0, 2), "901");
    EXPECT_EQ(grid.cellText(0, 2), "901");
    EXPECT_EQ(rec.fetches, 2);
    // The clone reads stored values: an edit shows once written.
    ASSERT_TRUE(grid.editCell(1, QStringLiteral("100")));
    EXPECT_EQ(grid.cellText(0, 2), "901");
    // A value typed into an unbound cell is kept with the pending row, not fetched.
    ASSERT_TRUE(grid.editCell(2, QStringLiteral("7")));
    const int before = rec.fetches;
    EXPECT_EQ(grid.column(2).value().toString(), "7");
    EXPECT_EQ(rec.fetches, before);
    ASSERT_TRUE(grid.setRow(1));
    EXPECT_EQ(grid.cellText(0, 2), "200");
}

TEST_F(GridTest, UpdatesStampModificadoAndDeletionsAreLogged) {
    grid.bindQuery(farm.db(), QStringLiteral("SELECT Texto FROM NotasPrueba ORDER BY rowid"));
    ASSERT_TRUE(grid.setRow(1));
    ASSERT_TRUE(grid.editCell(0, QStringLiteral("editada")));
    grid.commitRow();
    const QString stamp = db().scalar(QStringLiteral("SELECT Modificado FROM NotasPrueba WHERE Texto = 'editada'")).toString();
    EXPECT_EQ(stamp.left(10), QDate::currentDate().toString(Qt::ISODate));

    const QString guid = db().scalar(QStringLiteral("SELECT GuidNota FROM NotasPrueba WHERE Texto = 'editada'")).toString();
    grid.setDeletionLog([](corv::db::Database&, const corv::db::Row&) {
        throw Error(corv::nerr::DiskError, QStringLiteral("sin espacio"));
    });
    rec.log.clear();
    EXPECT_FALSE(grid.deleteRow());
    EXPECT_EQ(rec.log.last(), "Error(6160,1)");
    EXPECT_EQ(count(QStringLiteral("NotasPrueba")), 2);

    grid.setDeletionLog(DataGrid::registroEliminado(QStringLiteral("NotaPrueba")));
    ASSERT_TRUE(grid.deleteRow());
    EXPECT_EQ(count(QStringLiteral("NotasPrueba")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'NotaPrueba' "
                                         "AND GuidRegistro = ?"),
                          {guid})
                  .toInt(),
              1);
}

TEST_F(GridTest, HandlersMayMoveOrRebindInsideEvents) {
    bindLotes();
    // A drop-down reaction that moves the cursor commits the picked cell first.
    ASSERT_TRUE(grid.setCurrentCell(0, 2));
    rec.react = [&](const QString& e) {
        if (e == "ComboSelect(2)") grid.setCol(0);
    };
    ASSERT_TRUE(grid.pickItem(1));
    EXPECT_EQ(grid.col(), 0);
    EXPECT_TRUE(rec.log.contains(QStringLiteral("BeforeColUpdate(2,1)")));
    EXPECT_EQ(grid.column(2).value().toInt(), 2);

    // A row check that drops the row by re-binding: nothing is written.
    rec.react = [&](const QString& e) {
        if (e == "BeforeUpdate") grid.rebind();
    };
    EXPECT_FALSE(grid.setRow(1));
    EXPECT_FALSE(grid.rowDirty());
    EXPECT_EQ(lote(QStringLiteral("Norte"), QStringLiteral("IDRaza")).toInt(), 1);
    rec.react = nullptr;
}

// A window that opens a transaction in BeforeUpdate learns how every write it began ended:
// written, refused, failed, or the row dropped under it.
TEST_F(GridTest, EveryWriteBeforeUpdateBeganEndsOnce) {
    struct Cierre : GridEvents {
        QStringList log;
        std::function<void(bool&)> antes;
        void BeforeUpdate(bool& c) override {
            log << QStringLiteral("BeforeUpdate");
            if (antes) antes(c);
        }
        void WriteEnd(bool escrito) override { log << QStringLiteral("WriteEnd(%1)").arg(escrito); }
        void AfterUpdate() override { log << QStringLiteral("AfterUpdate"); }
        void Error(int, int& r) override { r = 0; }
    } cierre;
    grid.addObserver(&cierre);
    struct Caso {
        const char* nombre;
        std::function<void(bool&)> antes;
        QString texto;  // the name typed into row 1
        QStringList esperado;
    } casos[] = {
        {"written", nullptr, "Este", {"BeforeUpdate", "WriteEnd(1)", "AfterUpdate"}},
        {"refused", [](bool& c) { c = true; }, "Oeste", {"BeforeUpdate", "WriteEnd(0)"}},
        {"failed", nullptr, "Norte", {"BeforeUpdate", "WriteEnd(0)"}},  // a duplicate name
        {"dropped", [this](bool&) { grid.rebind(); }, "Centro", {"BeforeUpdate", "WriteEnd(0)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        grid.bindQuery(farm.db(), QStringLiteral("SELECT Nombre, Peso FROM LotesPrueba ORDER BY IDLote"));
        ASSERT_TRUE(grid.setCurrentCell(1, 0));
        ASSERT_TRUE(grid.editCell(0, c.texto));
        cierre.log.clear();
        cierre.antes = c.antes;
        grid.setRow(0);
        EXPECT_EQ(cierre.log, c.esperado);
    }
    EXPECT_EQ(lote(QStringLiteral("Este"), QStringLiteral("Peso")).toDouble(), 380.0);
    EXPECT_FALSE(lote(QStringLiteral("Oeste"), QStringLiteral("Peso")).isValid());
    grid.removeObserver(&cierre);
}

TEST_F(GridTest, SettingsGateEditing) {
    bindLotes();
    struct Case {
        const char* name;
        std::function<void(DataGrid&, bool)> set;
        int row;
    } cases[] = {
        {"allow update", [](DataGrid& g, bool v) { g.setAllowUpdate(v); }, 0},
        {"allow add", [](DataGrid& g, bool v) { g.setAllowAddNew(v); }, 2},
        {"enabled", [](DataGrid& g, bool v) { g.setEnabled(v); }, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(grid.setCurrentCell(c.row, 0));
        c.set(grid, false);
        EXPECT_FALSE(grid.beginEdit('a'));
        c.set(grid, true);
        EXPECT_TRUE(grid.beginEdit('a'));
        grid.cancelRowEdit();
    }
    grid.setAllowAddNew(false);
    EXPECT_EQ(grid.displayRowCount(), 2);
    grid.setAllowDelete(false);
    EXPECT_FALSE(grid.deleteRow());
    grid.setTabletMode(true);
    EXPECT_EQ(grid.rowHeight(), 320);
    EXPECT_EQ(grid.fontSize(), 12);
    EXPECT_EQ(grid.headingFontSize(), 12);
    grid.setTabletMode(false);
    EXPECT_EQ(grid.rowHeight(), 0);
}

// ---- The array store -----------------------------------------------------------------------

// Look-ups in a value list: the first item that compares equal, numbers as numbers, texts
// without case, whether the list was searched before an item was added or not.
TEST(GridValueList, FindsTheFirstEqualItemByValueAndByText) {
    DataGrid grid;
    GridColumn& c = grid.insertColumn(0, QStringLiteral("Lista"));
    const std::pair<QVariant, const char*> items[] = {
        {1, "Uno"},                          // 0
        {QStringLiteral("2"), "Dos"},        // 1  a number written as text
        {QStringLiteral("ABC"), "Letras"},   // 2
        {2, "Dos bis"},                      // 3  the same number again
        {QVariant(), "Nada"},                // 4
        {QString::fromUtf8("ñandú"), "  Ñandú  "},  // 5
        {true, "Verdadero"},                 // 6  the system's -1
        {QStringLiteral(" 7 "), "Siete"},    // 7
        {QDate(2024, 1, 2), "Fecha"},        // 8
        {QStringLiteral("uno"), "uno"},      // 9
        {0.0, "Cero"},                       // 10
        {QStringLiteral("true"), "Texto"},   // 11
    };
    for (const auto& [v, t] : items) c.addItem(v, QString::fromUtf8(t));

    const std::pair<QVariant, int> valores[] = {
        {1, 0}, {1.0, 0}, {QStringLiteral(" 1"), 0}, {2, 1}, {QStringLiteral("2.0"), 1},
        {QStringLiteral("abc"), 2}, {QVariant(), 4}, {QString::fromUtf8("ÑANDÚ"), 5}, {-1, 6}, {true, 6},
        {7, 7}, {QDate(2024, 1, 2), 8}, {QStringLiteral("2024-01-02"), 8}, {QStringLiteral("UNO"), 9},
        {-0.0, 10}, {0, 10}, {QStringLiteral("TRUE"), 6}, {3, -1}, {QStringLiteral("zzz"), -1},
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta)  // the second time from the index built by the first
        for (const auto& [v, i] : valores)
            EXPECT_EQ(c.valueList().find(v), i) << v.toString().toStdString() << " " << v.typeName();

    const std::pair<const char*, int> textos[] = {{"uno", 0}, {"ñandú", 5}, {"  dos ", 1}, {"DOS BIS", 3}, {"x", -1}};
    for (const auto& [t, i] : textos) EXPECT_EQ(c.valueList().findText(QString::fromUtf8(t)), i) << t;

    // Items added after a search are found, and an earlier equal item still wins.
    const ValueList antes = c.valueList();
    c.addItem(3, QStringLiteral("Tres"));
    c.addItem(QStringLiteral("3"), QStringLiteral("Tres bis"));
    c.addItem(1, QStringLiteral("Uno otra vez"));
    EXPECT_EQ(c.valueList().find(3), 12);
    EXPECT_EQ(c.valueList().find(1), 0);
    EXPECT_EQ(c.valueList().findText(QStringLiteral("tres bis")), 13);
    EXPECT_EQ(antes.find(3), -1);  // a copy keeps its own items
    EXPECT_NE(antes.stamp(), c.valueList().stamp());
    c.clearItems();
    EXPECT_EQ(c.valueList().find(1), -1);
    EXPECT_EQ(c.valueList().findText(QStringLiteral("Uno")), -1);
}

TEST(GridArray, KeepsBoundsAndValues) {
    XArray a(1, 2, 1, 2);
    a.setValue(2, 2, QStringLiteral("b"));
    EXPECT_EQ(a.count(1), 2);
    a.redim(1, 3, 1, 2, true);
    EXPECT_EQ(a.value(2, 2).toString(), "b");
    EXPECT_EQ(a.upperBound(1), 3);
    a.insertRows(1);
    EXPECT_EQ(a.value(3, 2).toString(), "b");
    a.deleteRows(1, 2);
    EXPECT_EQ(a.value(1, 2).toString(), "b");
    EXPECT_EQ(a.rowCount(), 2);
    for (auto bad : {std::pair{0, 1}, std::pair{1, 3}, std::pair{5, 1}}) {
        try {
            a.value(bad.first, bad.second);
            ADD_FAILURE();
        } catch (const Error& e) {
            EXPECT_EQ(e.numero(), 9);
        }
    }
    a.redim(0, 1, 0, 2);
    EXPECT_FALSE(a.value(0, 0).isValid());
}

TEST_F(GridTest, AnArrayIsEditedGrownAndShrunkThroughTheGrid) {
    auto a = std::make_shared<XArray>(1, 1, 1, 2);
    grid.bindArray(a);
    grid.column(0).setCaption(QStringLiteral("Nombre"));
    grid.column(1).setCaption(QStringLiteral("Microchip"));
    ASSERT_EQ(grid.columnCount(), 2);
    ASSERT_EQ(grid.rowCount(), 1);
    ASSERT_TRUE(grid.editCell(0, QStringLiteral("Lucera")));
    EXPECT_FALSE(a->value(1, 1).isValid());  // written when the row is left
    ASSERT_TRUE(grid.setCurrentCell(1, 1));
    EXPECT_EQ(a->value(1, 1).toString(), "Lucera");
    ASSERT_TRUE(grid.beginEdit('9'));
    grid.setEditText(QStringLiteral("982000"));
    grid.commitRow();
    EXPECT_EQ(a->upperBound(1), 2);
    EXPECT_EQ(a->value(2, 2).toString(), "982000");
    EXPECT_TRUE(rec.log.contains(QStringLiteral("AfterInsert")));

    // The window grows the array itself and re-binds; the layout stays.
    a->redim(1, 3, 1, 2, true);
    a->setValue(3, 1, QStringLiteral("Canela"));
    grid.rebind();
    EXPECT_EQ(grid.column(1).caption(), "Microchip");
    EXPECT_EQ(grid.cellText(2, 0), "Canela");
    ASSERT_TRUE(grid.setCurrentCell(0, 0));
    ASSERT_TRUE(grid.deleteRow());
    EXPECT_EQ(a->count(1), 2);
    EXPECT_EQ(a->value(1, 2).toString(), "982000");
}

// ---- The demonstration: a farm table with a list, a computed column and a refusal -----------

// The parameter grid of a window, as its handlers would write it.
class ParametrosWindow : public GridEvents {
public:
    explicit ParametrosWindow(DataGrid& g) : grid(g) {}
    DataGrid& grid;
    QStringList messages;

    void layout(std::shared_ptr<corv::db::Database> db) {
        grid.bindQuery(std::move(db), QStringLiteral("SELECT Nombre, Valor, Modificado FROM ParametrosVarios ORDER BY Nombre"));
        GridColumn& valor = grid.column(1);
        valor.setTranslate(true);
        valor.setPresentation(Presentation::ComboBox);
        valor.addItem(QStringLiteral("1"), QStringLiteral("Sí"));
        valor.addItem(QStringLiteral("0"), QStringLiteral("No"));
        grid.column(2).setVisible(false);
        GridColumn& largo = grid.insertColumn(2, QStringLiteral("Largo"));
        largo.setLocked(true);
        largo.setWidth(800);
    }
    void UnboundColumnFetch(Bookmark b, int col, QVariant& value) override {
        ++fetches;
        if (col == 2) value = grid.column(0).cellValue(b).toString().size();
    }
    void BeforeColUpdate(int col, const QVariant&, bool& cancel) override {
        if (col == 1 && grid.column(0).text() == "ConstruccionBase" && grid.column(1).value().toString() == "0") {
            messages << QStringLiteral("No se puede desactivar la construcción.");
            cancel = true;
        }
    }
    void Error(int number, int& response) override {
        if (number == dataerr::DuplicateKey) messages << QStringLiteral("El registro ya existe. Revise los datos.");
        response = 0;
    }
    int fetches = 0;
};

TEST_F(GridTest, DemonstrationOnTheParametersTable) {
    // The value list shows 1 as "Sí"; the template's build number is whatever it is now.
    farm.db()->exec("UPDATE ParametrosVarios SET Valor = '1' WHERE Nombre = 'ConstruccionBase'");
    ParametrosWindow w(grid);
    grid.addObserver(&w);
    w.layout(farm.db());
    const int construccion = [&] {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.cellText(r, 0) == "ConstruccionBase") return r;
        return -1;
    }();
    ASSERT_GE(construccion, 0);
    EXPECT_EQ(grid.cellText(construccion, 1), "Sí");
    EXPECT_EQ(grid.cellText(construccion, 2), "16");
    EXPECT_EQ(grid.cellText(construccion, 2), "16");
    EXPECT_EQ(w.fetches, 2);  // asked each time the cell is shown

    // The refusal: the drop-down pick returns to its old value and nothing is written.
    ASSERT_TRUE(grid.setCurrentCell(construccion, 1));
    ASSERT_TRUE(grid.pickItem(1));
    EXPECT_FALSE(grid.setCol(0));
    EXPECT_EQ(grid.cellText(construccion, 1), "Sí");
    EXPECT_EQ(w.messages, QStringList{"No se puede desactivar la construcción."});

    // An accepted change is written when the row is left, with its change stamp.
    const QString tipo = [&] {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.cellText(r, 0) == "TipoIdentificacion") return QString::number(r);
        return QString();
    }();
    ASSERT_FALSE(tipo.isEmpty());
    ASSERT_TRUE(grid.setCurrentCell(tipo.toInt(), 1));
    ASSERT_TRUE(grid.editCell(1, QStringLiteral("no")));
    ASSERT_TRUE(grid.setRow(construccion));
    const auto row = db().firstRow(QStringLiteral("SELECT Valor, Modificado FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'"));
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["Valor"].toString(), "0");
    EXPECT_EQ((*row)["Modificado"].toString().left(10), QDate::currentDate().toString(Qt::ISODate));

    // A new parameter gets its GUID from the table; a repeated name is refused quietly.
    ASSERT_TRUE(grid.addNew());
    grid.column(0).setText(QStringLiteral("Prueba"));
    grid.commitRow();
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT GuidFincaParametro FROM ParametrosVarios WHERE Nombre = 'Prueba'")).isNull());
    ASSERT_TRUE(grid.addNew());
    grid.column(0).setText(QStringLiteral("prueba"));
    EXPECT_THROW(grid.commitRow(), Error);
    EXPECT_EQ(w.messages.last(), "El registro ya existe. Revise los datos.");
    grid.cancelRowEdit();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ParametrosVarios WHERE Nombre = 'Prueba'")).toInt(), 1);
    grid.removeObserver(&w);
}

}  // namespace

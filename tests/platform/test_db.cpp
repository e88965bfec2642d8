// The database layer: error numbers, parameters, results, collation and LIKE, the SQL
// functions, transactions and introspection.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "platform/db/database.h"

using namespace corv;
using namespace corv::db;

namespace {

template <class F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.numero();
    }
    return 0;
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(file("finca.fin"));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    Database& d() { return *db; }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

// ---------- error numbers ----------

struct ErrorCase {
    const char* what;
    int numero;
    std::function<void(Database&, const QString& dir)> action;
};

TEST_F(DbTest, FailuresCarryTheSystemsErrorNumbers) {
    const char* schema =
        "CREATE TABLE t(id INTEGER PRIMARY KEY, codigo TEXT UNIQUE, nombre TEXT NOT NULL DEFAULT 'x',"
        " edad INTEGER CHECK (edad >= 0), padre INTEGER REFERENCES t(id));"
        "INSERT INTO t(id, codigo, nombre, edad) VALUES (1, 'A', 'uno', 3);";
    const ErrorCase cases[] = {
        {"duplicate unique", nerr::DuplicateKey, [](Database& db, auto&) { db.exec("INSERT INTO t(codigo) VALUES ('A')"); }},
        {"duplicate key", nerr::DuplicateKey, [](Database& db, auto&) { db.exec("INSERT INTO t(id) VALUES (1)"); }},
        {"foreign key", nerr::RelatedRowRequired,
         [](Database& db, auto&) {
             db.exec("PRAGMA foreign_keys = ON");
             db.exec("INSERT INTO t(id, padre) VALUES (2, 99)");
         }},
        {"not null", nerr::NullNotAllowed,
         [](Database& db, auto&) { db.exec("INSERT INTO t(id, nombre) VALUES (2, ?)", {QVariant()}); }},
        {"check", nerr::ValidationRule, [](Database& db, auto&) { db.exec("UPDATE t SET edad = -1"); }},
        {"missing table", nerr::TableNotFound, [](Database& db, auto&) { db.query("SELECT * FROM nada"); }},
        {"unknown column", nerr::TooFewParameters, [](Database& db, auto&) { db.scalar("SELECT nadie FROM t"); }},
        {"too few values", nerr::TooFewParameters, [](Database& db, auto&) { db.scalar("SELECT * FROM t WHERE id = ?"); }},
        {"too many values", nerr::TooFewParameters, [](Database& db, auto&) { db.exec("DELETE FROM t WHERE id = ?", {1, 2}); }},
        {"named value missing", nerr::TooFewParameters,
         [](Database& db, auto&) { db.firstRow("SELECT * FROM t WHERE id = :id", Params::named({{":otro", 1}})); }},
        {"syntax", nerr::SyntaxError, [](Database& db, auto&) { db.exec("SELEC * FROM t"); }},
        {"incomplete", nerr::SyntaxError, [](Database& db, auto&) { db.query("SELECT * FROM t WHERE ("); }},
        {"bad token", nerr::SyntaxError, [](Database& db, auto&) { db.query("SELECT 'abc"); }},
        {"two statements", nerr::SyntaxError, [](Database& db, auto&) { db.exec("DELETE FROM t; DROP TABLE t"); }},
        {"missing index", nerr::ObjectNotFound, [](Database& db, auto&) { db.exec("DROP INDEX nada"); }},
        {"missing collation", nerr::ObjectNotFound,
         [](Database& db, auto&) { db.query("SELECT * FROM t ORDER BY nombre COLLATE NADA"); }},
        {"type mismatch", nerr::TypeMismatch,
         [](Database& db, auto&) { db.exec("INSERT INTO t(id) VALUES (?)", {QStringLiteral("abc")}); }},
        {"bad date unit", nerr::InvalidCall, [](Database& db, auto&) { db.scalar("SELECT datediff('x', today(), today())"); }},
        {"no current row before next", nerr::NoCurrentRow,
         [](Database& db, auto&) { db.query("SELECT * FROM t").value(0); }},
        {"no current row after end", nerr::NoCurrentRow,
         [](Database& db, auto&) {
             Query q = db.query("SELECT * FROM t");
             while (q.next()) {}
             q.value("id");
         }},
        {"missing field", nerr::ItemNotFound, [](Database& db, auto&) { db.firstRow("SELECT * FROM t")->value("nada"); }},
        {"missing field in query", nerr::ItemNotFound,
         [](Database& db, auto&) {
             Query q = db.query("SELECT * FROM t");
             q.next();
             q.value("nada");
         }},
        {"closed database", nerr::ObjectInvalid,
         [](Database& db, auto&) {
             db.close();
             db.exec("DELETE FROM t");
         }},
        {"query after close", nerr::ObjectInvalid,
         [](Database& db, auto&) {
             Query q = db.query("SELECT * FROM t");
             db.close();
             q.next();
         }},
        {"moved-from query", nerr::ObjectInvalid,
         [](Database& db, auto&) {
             Query q = db.query("SELECT * FROM t");
             Query other = std::move(q);
             q.next();
         }},
        {"missing file", nerr::CannotFindFile, [](Database&, const QString& dir) { Database::open(dir + "/no-existe.fin"); }},
        {"read-only open", nerr::ReadOnlyFile,
         [](Database& db, auto&) {
             OpenOptions o;
             o.readOnly = true;
             Database::open(db.path(), o)->exec("DELETE FROM t");
         }},
        {"locked by another connection", nerr::InUseByAnotherUser,
         [](Database& db, auto&) {
             auto other = Database::open(db.path());
             Transaction t = other->transaction();
             db.exec("DELETE FROM t");
         }},
    };
    int n = 0;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto db = Database::create(file(QStringLiteral("e%1.fin").arg(++n)));
        db->execScript(schema);
        EXPECT_EQ(errorOf([&] { c.action(*db, dir.path()); }), c.numero);
    }
}

TEST_F(DbTest, ErrorTextsNameTheProblemButNeverTheValues) {
    d().exec("CREATE TABLE t(codigo TEXT UNIQUE)");
    d().exec("INSERT INTO t VALUES (?)", {QStringLiteral("secreto-123")});
    try {
        d().exec("INSERT INTO t VALUES (?)", {QStringLiteral("secreto-123")});
        FAIL();
    } catch (const Error& e) {
        EXPECT_FALSE(e.descripcion().contains("secreto")) << e.descripcion().toStdString();
        EXPECT_TRUE(e.descripcion().contains("t.codigo")) << e.descripcion().toStdString();
    }
    try {
        d().scalar("SELECT * FROM t WHERE codigo = ?");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.descripcion(), "Pocos parámetros. Se esperaba 1.");
    }
    try {
        Database::open(file("falta.fin"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.descripcion(), "No se encontró el archivo: " + file("falta.fin"));
    }
    EXPECT_FALSE(QFile::exists(file("falta.fin")));
}

TEST_F(DbTest, CorruptFileIsADiskError) {
    // A plain file whose second page is garbage: the header reads, the data does not.
    const QString path = file("roto.db");
    {
        auto plain = Database::create(path, KeyMode::None);
        plain->exec("CREATE TABLE t(x TEXT)");
        for (int i = 0; i < 200; ++i) plain->exec("INSERT INTO t VALUES (?)", {QString(100, QChar('a' + i % 26))});
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(4096);
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    OpenOptions o;
    o.key = KeyMode::None;
    auto db = Database::open(path, o);
    EXPECT_EQ(errorOf([&] { db->query("SELECT count(*), max(x) FROM t"); }), nerr::DiskError);
}

// ---------- parameters and values ----------

TEST_F(DbTest, ParametersAreStoredAsDataNeverAsSql) {
    d().exec("CREATE TABLE t(id INTEGER PRIMARY KEY, v)");
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    d().exec("INSERT INTO t(id, v) VALUES (?, ?)", {1, hostile});
    EXPECT_TRUE(d().tableExists("t"));
    EXPECT_EQ(d().scalar("SELECT v FROM t WHERE id = 1"), hostile);
    EXPECT_EQ(d().scalar("SELECT count(*) FROM t WHERE v = ?", {hostile}).toInt(), 1);
}

TEST_F(DbTest, ValuesRoundTripWithTheirStorageClass) {
    d().exec("CREATE TABLE t(id INTEGER PRIMARY KEY, v)");
    const QByteArray blob("a\0b\xff", 4);
    struct Case {
        QVariant in;
        QVariant out;  // what comes back
    } cases[] = {
        {QVariant(), QVariant()},
        {QString(""), QString("")},
        {QString(), QString("")},
        {true, qlonglong(-1)},
        {false, qlonglong(0)},
        {42, qlonglong(42)},
        {qlonglong(1) << 40, qlonglong(1) << 40},
        {2.5, 2.5},
        {QStringLiteral("Ñandú — 🐄"), QStringLiteral("Ñandú — 🐄")},
        {blob, blob},
        {QByteArray(), QByteArray()},
        {QDate(2024, 2, 29), QStringLiteral("2024-02-29")},
        {QDate(), QVariant()},
        {QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), QStringLiteral("2024-02-29 13:05:09")},
        {QDateTime(), QVariant()},
        {QDate(999, 1, 5), QStringLiteral("0999-01-05")},
        {QDateTime(QDate(2024, 1, 2), QTime(0, 0, 0)), QStringLiteral("2024-01-02 00:00:00")},
        {QTime(7, 3, 0), QStringLiteral("07:03:00")},
        // A lone surrogate cannot be stored as UTF-8: it becomes the replacement character.
        {QString(QChar(0xD800)) + QStringLiteral("x"), QString(QChar(0xFFFD)) + QStringLiteral("x")},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.typeName() ? c.in.typeName() : "NULL");
        d().exec("INSERT INTO t(id, v) VALUES (?, ?)", {++id, c.in});
        const QVariant got = d().scalar("SELECT v FROM t WHERE id = ?", {id});
        EXPECT_EQ(got.isValid(), c.out.isValid());
        EXPECT_EQ(got.typeId(), c.out.typeId());
        EXPECT_EQ(got, c.out);
    }
    EXPECT_EQ(d().scalar("SELECT count(*) FROM t WHERE v IS NULL").toInt(), 3);
    EXPECT_EQ(d().scalar("SELECT count(*) FROM t WHERE v = ''").toInt(), 2);
}

TEST_F(DbTest, NamedAndPositionalParameters) {
    d().exec("CREATE TABLE t(a, b)");
    d().exec("INSERT INTO t VALUES (:a, :b)", Params::named({{":b", "be"}, {":a", 1}}));
    d().exec("INSERT INTO t VALUES (@a, $b)", Params().set("a", 2).set("$b", "ce"));
    d().exec("INSERT INTO t VALUES (?, ?)", Params().add(3).add("de"));
    // One named value used twice in the statement.
    EXPECT_EQ(d().scalar("SELECT count(*) FROM t WHERE a = :n OR a = :n + 1", Params::named({{":n", 2}})).toInt(), 2);
    const auto rows = d().query("SELECT a, b FROM t ORDER BY a").all();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["b"], "be");
    EXPECT_EQ(rows[1]["B"], "ce");
    EXPECT_EQ(rows[2].value(0), qlonglong(3));
}

TEST_F(DbTest, ExecCountsChangedRowsOnly) {
    EXPECT_EQ(d().exec("CREATE TABLE t(a)"), 0);
    EXPECT_EQ(d().exec("INSERT INTO t VALUES (1)"), 1);
    EXPECT_EQ(d().lastInsertId(), 1);
    EXPECT_EQ(d().exec("INSERT INTO t SELECT a + 1 FROM t"), 1);
    EXPECT_EQ(d().exec("UPDATE t SET a = a * 10"), 2);
    EXPECT_EQ(d().exec("/* comentario */ -- y otro\n DELETE FROM t WHERE a = 20"), 1);
    EXPECT_EQ(d().exec("WITH x(v) AS (SELECT 5) INSERT INTO t SELECT v FROM x"), 1);
    EXPECT_EQ(d().exec("INSERT INTO t VALUES (20)"), 1);
    EXPECT_EQ(d().exec("SELECT * FROM t"), 0);
    EXPECT_EQ(d().exec("CREATE INDEX ix ON t(a)"), 0);
    EXPECT_EQ(d().exec("PRAGMA user_version = 3"), 0);
    EXPECT_EQ(d().exec("UPDATE t SET a = 0 WHERE a < 0"), 0);
    EXPECT_EQ(d().exec("  -- nothing to run\n"), 0);
}

// ---------- results ----------

TEST_F(DbTest, QueryReadsForwardWithFieldsByName) {
    d().execScript("CREATE TABLE Animales(IDAnimal INTEGER PRIMARY KEY, Nombre TEXT, Peso REAL);"
                   "INSERT INTO Animales VALUES (1, 'Rosa', 410.5), (2, 'Luna', NULL);");
    Query q = d().query("SELECT IDAnimal, Nombre, Peso FROM Animales ORDER BY IDAnimal");
    EXPECT_EQ(q.columnNames(), QStringList({"IDAnimal", "Nombre", "Peso"}));
    EXPECT_EQ(q.indexOf("nombre"), 1);
    EXPECT_EQ(q.indexOf("nada"), -1);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("idanimal"), qlonglong(1));
    EXPECT_EQ(q.value("PESO"), 410.5);
    const Row first = q.row();
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull("Peso"));
    EXPECT_EQ(q.value(1), "Luna");
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(first["Nombre"], "Rosa");  // a materialised row outlives its cursor position
    EXPECT_TRUE(d().query("SELECT * FROM Animales WHERE 0").all().empty());
    EXPECT_FALSE(d().firstRow("SELECT * FROM Animales WHERE IDAnimal = ?", {9}).has_value());
    EXPECT_FALSE(d().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = ?", {9}).isValid());
}

TEST_F(DbTest, QueryKeepsTheConnectionAlive) {
    d().execScript("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), (3);");
    Query q = d().query("SELECT a FROM t ORDER BY a");
    db.reset();  // the Database object goes; the connection stays for the query
    int sum = 0;
    while (q.next()) sum += q.value(0).toInt();
    EXPECT_EQ(sum, 6);
}

TEST_F(DbTest, StatementsInUseAreNotSharedAndSurviveEviction) {
    d().execScript("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), (3);");
    const QString sql = QStringLiteral("SELECT a FROM t ORDER BY a");
    // The same statement text, nested: each cursor keeps its own position.
    int pairs = 0;
    for (Query outer = d().query(sql); outer.next();)
        for (Query inner = d().query(sql); inner.next();) pairs += outer.value(0).toInt() * inner.value(0).toInt();
    EXPECT_EQ(pairs, 36);

    // A cursor whose statement is pushed out of the cache by many others keeps working.
    Query q = d().query(sql);
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 200; ++i) EXPECT_EQ(d().scalar(QStringLiteral("SELECT %1 + ?").arg(i), {1}).toInt(), i + 1);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0), qlonglong(2));
    EXPECT_EQ(d().query(sql).all().size(), 3u);
}

TEST_F(DbTest, CachedStatementsFollowSchemaChanges) {
    d().exec("CREATE TABLE t(a)");
    d().exec("INSERT INTO t VALUES (1)");
    EXPECT_EQ(d().firstRow("SELECT * FROM t")->count(), 1);
    d().exec("ALTER TABLE t ADD COLUMN b TEXT DEFAULT 'x'");
    const auto row = d().firstRow("SELECT * FROM t");
    ASSERT_EQ(row->count(), 2);
    EXPECT_EQ(row->value("b"), "x");
}

TEST_F(DbTest, ATableCreatedAgainWithOtherColumnsOfTheSameCountGivesTheirNames) {
    // What the listings' work tables do between two runs.
    d().exec("CREATE TABLE w(Animal, Raza)");
    d().exec("INSERT INTO w VALUES (1, 'HO')");
    EXPECT_EQ(d().query("SELECT * FROM w").columnNames(), (QStringList{"Animal", "Raza"}));
    EXPECT_EQ(d().firstRow("SELECT * FROM w")->value("Raza"), "HO");
    d().exec("DROP TABLE w");
    d().exec("CREATE TABLE w(Animal, Peso)");
    d().exec("INSERT INTO w VALUES (1, 300)");
    EXPECT_EQ(d().query("SELECT * FROM w").columnNames(), (QStringList{"Animal", "Peso"}));
    const auto row = d().firstRow("SELECT * FROM w");
    EXPECT_EQ(row->value("Peso").toInt(), 300);
}

TEST_F(DbTest, SeveralDatabasesOpenAtOnce) {
    auto other = Database::create(file("otra.fin"));
    d().exec("CREATE TABLE t(a)");
    other->exec("CREATE TABLE t(a)");
    d().exec("INSERT INTO t VALUES (1)");
    other->exec("INSERT INTO t VALUES (2)");
    EXPECT_EQ(d().scalar("SELECT a FROM t"), qlonglong(1));
    EXPECT_EQ(other->scalar("SELECT a FROM t"), qlonglong(2));
    other->close();
    EXPECT_FALSE(other->isOpen());
    EXPECT_TRUE(d().isOpen());
    EXPECT_EQ(errorOf([&] { Database::create(file("otra.fin")); }), 3204);
}

// ---------- collation and LIKE ----------

TEST(DbText, CompareSinCasoIgnoresCaseOfSpanishLetters) {
    EXPECT_EQ(compareSinCaso("PERÚ", "perú"), 0);
    EXPECT_EQ(compareSinCaso("Ñandú", "ñandú"), 0);
    EXPECT_LT(compareSinCaso("alfa", "BETA"), 0);
    EXPECT_GT(compareSinCaso("perúa", "PERÚ"), 0);
    EXPECT_EQ(escapeLike("50%_x\\"), "50\\%\\_x\\\\");
}

TEST_F(DbTest, CollationAgreesWithCompareSinCaso) {
    // Pairs that take the ASCII fast path, the decoding path, and both.
    const char* pairs[][2] = {{"PERÚ", "perú"}, {"Ñandú", "ñandú"}, {"abc", "ABD"}, {"abc", "ABCé"},
                              {"Zorro", "ñu"},  {"a_b", "aab"},     {"", "a"},    {"ÁRBOL", "árbol"},
                              {"abcÉx", "ABCéy"}, {"b", "A"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p[0]) + " / " + p[1]);
        const QString a = QString::fromUtf8(p[0]), b = QString::fromUtf8(p[1]);
        const int sql = d().scalar("SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE_ES THEN 0 "
                                   "WHEN ?1 < ?2 COLLATE NOCASE_ES THEN -1 ELSE 1 END",
                                   {a, b}).toInt();
        EXPECT_EQ(sql, compareSinCaso(a, b));
    }
    d().exec("CREATE TABLE t(n TEXT)");
    for (const char* n : {"beta", "ALFA", "Gamma", "alfb", "Perú", "PERÚ"})
        d().exec("INSERT INTO t VALUES (?)", {QString::fromUtf8(n)});
    QStringList order;
    for (Query q = d().query("SELECT DISTINCT n COLLATE NOCASE_ES FROM t ORDER BY 1"); q.next();)
        order << q.value(0).toString();
    ASSERT_EQ(order.size(), 5);
    EXPECT_EQ(order.mid(0, 4), QStringList({"ALFA", "alfb", "beta", "Gamma"}));
    EXPECT_EQ(order[4].toLower(), "perú");
}

TEST_F(DbTest, LikeIgnoresCaseAndHonoursEscapes) {
    struct Case {
        const char* text;
        QString pattern;
        bool escape;
        QVariant expected;
    } cases[] = {
        {"PERÚ", "pe%", false, 1},
        {"perú", "PERÚ", false, 1},
        {"Ñandú", "ñ_ndú", false, 1},
        {"Ñandú", "%NDÚ", false, 1},
        {"Ñandú", "n%", false, 0},
        {"abcabcabd", "%abd", false, 1},
        {"abc", "a%c%", false, 1},
        {"abc", "a_", false, 0},
        {"", "%", false, 1},
        {"", "_", false, 0},
        {"50%_x", escapeLike("50%_x"), true, 1},
        {"50ab_x", escapeLike("50%_x"), true, 0},
        {"50%_xy", escapeLike("50%_x"), true, 0},
        {"50%_xy", escapeLike("50%_x") + "%", true, 1},
        {"C:\\dir", escapeLike("c:\\DIR"), true, 1},
        {"abc", "abc\\", true, 0},  // a trailing escape matches nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern.toStdString());
        const QString sql = c.escape ? QStringLiteral("SELECT ? LIKE ? ESCAPE '\\'") : QStringLiteral("SELECT ? LIKE ?");
        EXPECT_EQ(d().scalar(sql, {QString::fromUtf8(c.text), c.pattern}), c.expected);
    }
    EXPECT_FALSE(d().scalar("SELECT NULL LIKE 'a%'").isValid());
    EXPECT_EQ(errorOf([&] { d().scalar("SELECT 'a' LIKE 'a' ESCAPE 'xy'"); }), nerr::ProviderFailure);
    // Patterns from a column (not constant for the statement) and many rows.
    d().execScript("CREATE TABLE p(pat TEXT); INSERT INTO p VALUES ('PE%'), ('%rú'), ('x%');");
    EXPECT_EQ(d().scalar("SELECT count(*) FROM p WHERE 'Perú' LIKE pat").toInt(), 2);
    d().exec("CREATE TABLE n(v TEXT)");
    for (const char* v : {"Rosa", "ROSALÍA", "rosé", "Ramón", "Ñata"}) d().exec("INSERT INTO n VALUES (?)", {QString::fromUtf8(v)});
    EXPECT_EQ(d().scalar("SELECT count(*) FROM n WHERE v LIKE 'ros%'").toInt(), 3);
    EXPECT_EQ(d().scalar("SELECT count(*) FROM n WHERE v LIKE 'ña%'").toInt(), 1);
}

// ---------- functions ----------

TEST_F(DbTest, AccessStyleFunctions) {
    struct Case {
        const char* sql;
        QVariant expected;
    } cases[] = {
        {"iif(1, 'a', 'b')", "a"},
        {"iif(-1, 'a', 'b')", "a"},
        {"iif(0.5, 'a', 'b')", "a"},
        {"iif(0, 'a', 'b')", "b"},
        {"iif(NULL, 'a', 'b')", "b"},
        {"iif('2', 'a', 'b')", "a"},
        {"iif('0', 'a', 'b')", "b"},
        {"iif('', 'a', 'b')", "b"},
        {"iif('abc', 'a', 'b')", "b"},
        {"iif(1 = 1, NULL, 'b')", QVariant()},
        {"nz(NULL)", qlonglong(0)},
        {"nz(NULL, 'x')", "x"},
        {"nz(5, 'x')", qlonglong(5)},
        {"nz('', 'x')", ""},
        {"year('2024-03-15')", qlonglong(2024)},
        {"month('2024-03-15')", qlonglong(3)},
        {"day('2024-03-15 10:20:30')", qlonglong(15)},
        {"year('2024-02-30')", QVariant()},
        {"month('15/03/2024')", QVariant()},
        {"day(NULL)", QVariant()},
        {"year(2024)", QVariant()},
        {"datediff('d', '2024-01-01', '2024-03-01')", qlonglong(60)},
        {"datediff('d', '2024-03-01', '2024-01-01')", qlonglong(-60)},
        {"datediff('d', '2024-01-01 23:59:59', '2024-01-02 00:00:01')", qlonglong(1)},
        {"datediff('m', '2024-01-31', '2024-02-01')", qlonglong(1)},
        {"datediff('M', '2023-11-15', '2024-02-14')", qlonglong(3)},
        {"datediff('yyyy', '2023-12-31', '2024-01-01')", qlonglong(1)},
        {"datediff('ww', '2024-01-01', '2024-01-20')", qlonglong(2)},
        {"datediff('ww', '2024-01-20', '2024-01-01')", qlonglong(-2)},
        {"datediff('d', NULL, '2024-01-01')", QVariant()},
        {"dateadd('d', 1, '2024-02-28')", "2024-02-29"},
        {"dateadd('d', -1, '2024-03-01 08:30:00')", "2024-02-29 08:30:00"},
        {"dateadd('m', 1, '2024-01-31')", "2024-02-29"},
        {"dateadd('m', -13, '2024-01-15')", "2022-12-15"},
        {"dateadd('yyyy', 1, '2024-02-29')", "2025-02-28"},
        {"dateadd('ww', 2, '2024-12-25')", "2025-01-08"},
        {"dateadd('d', NULL, '2024-01-01')", QVariant()},
        {"dateadd('d', 1, 'mañana')", QVariant()},
        {"ucase('ñandú perú')", "ÑANDÚ PERÚ"},
        {"lcase('ÁRBOL Ñ')", "árbol ñ"},
        {"ucase(NULL)", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant got = d().scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.sql));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(got.typeId(), c.expected.typeId());
    }
}

TEST_F(DbTest, ClockAndGuidFunctions) {
    const QString guid = d().scalar("SELECT newguid()").toString();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(guid).hasMatch())
        << guid.toStdString();
    EXPECT_NE(d().scalar("SELECT newguid()").toString(), guid);

    const QString now = d().scalar("SELECT now()").toString();
    const QDateTime parsed = QDateTime::fromString(now, "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(parsed.isValid()) << now.toStdString();
    EXPECT_LE(qAbs(parsed.secsTo(QDateTime::currentDateTime())), 5);
    const QString today = d().scalar("SELECT today()").toString();
    EXPECT_TRUE(today == QDate::currentDate().toString("yyyy-MM-dd") || today == now.left(10));
}

// ---------- transactions ----------

TEST_F(DbTest, TransactionsCommitRollBackAndNest) {
    d().exec("CREATE TABLE t(a)");
    auto values = [&] {
        QStringList out;
        for (Query q = d().query("SELECT a FROM t ORDER BY a"); q.next();) out << q.value(0).toString();
        return out.join(',');
    };
    {
        Transaction t = d().transaction();
        EXPECT_TRUE(d().inTransaction());
        d().exec("INSERT INTO t VALUES ('perdido')");
    }  // not committed: rolled back
    EXPECT_FALSE(d().inTransaction());
    EXPECT_EQ(values(), "");

    {
        Transaction outer = d().transaction();
        d().exec("INSERT INTO t VALUES ('a')");
        {
            Transaction inner = d().transaction();
            d().exec("INSERT INTO t VALUES ('b')");
        }  // the savepoint goes, the outer work stays
        {
            Transaction inner = d().transaction();
            d().exec("INSERT INTO t VALUES ('c')");
            inner.commit();
        }
        EXPECT_TRUE(d().inTransaction());
        outer.commit();
    }
    EXPECT_EQ(values(), "a,c");

    {
        Transaction outer = d().transaction();
        Transaction inner = d().transaction();
        d().exec("INSERT INTO t VALUES ('d')");
        inner.commit();
        outer.rollback();
        outer.rollback();  // twice is harmless
    }
    EXPECT_EQ(values(), "a,c");

    // A failing statement undoes itself only; the transaction goes on.
    {
        Transaction t = d().transaction();
        d().exec("INSERT INTO t VALUES ('e')");
        EXPECT_EQ(errorOf([&] { d().exec("INSERT INTO nada VALUES (1)"); }), nerr::TableNotFound);
        t.commit();
    }
    EXPECT_EQ(values(), "a,c,e");

    // Closing under an open transaction: the destructor must not throw.
    {
        Transaction t = d().transaction();
        d().exec("INSERT INTO t VALUES ('f')");
        d().close();
    }
    db = Database::open(file("finca.fin"));
    EXPECT_EQ(values(), "a,c,e");
}

// ---------- id lists ----------

TEST_F(DbTest, IdListsJoinAnyNumberOfIdsAndGoWithTheirObject) {
    d().exec("CREATE TABLE Servicios(IDAnimal INTEGER, Fecha TEXT)");
    d().execScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                   "INSERT INTO Servicios SELECT i, '2025-05-10' FROM n;");
    QList<qint32> ids;
    for (qint32 i = 1; i <= 5000; ++i) ids << i;
    ids << 7 << 7 << 9000;  // repeated, and one with no rows

    QString tabla;
    {
        IdList lista(d(), ids);
        tabla = lista.table();
        EXPECT_EQ(lista.count(), 5001);
        EXPECT_EQ(d().scalar("SELECT count(*) FROM Servicios WHERE IDAnimal IN (SELECT ID FROM " + lista.table() +
                             ") AND Fecha = ?",
                             {QStringLiteral("2025-05-10")})
                      .toInt(),
                  5000);
        EXPECT_EQ(d().scalar("SELECT count(*) FROM Servicios s JOIN " + lista.table() + " l ON l.ID = s.IDAnimal")
                      .toInt(),
                  5000);
        // Two lists at once keep apart; an empty one selects nothing.
        IdList otra(d(), QList<qint64>{6000});
        IdList vacia(d(), QList<qint32>{});
        EXPECT_NE(otra.table(), lista.table());
        EXPECT_EQ(d().scalar("SELECT count(*) FROM Servicios WHERE IDAnimal IN (SELECT ID FROM " + otra.table() + ")")
                      .toInt(),
                  1);
        EXPECT_EQ(d().scalar("SELECT count(*) FROM Servicios WHERE IDAnimal IN (SELECT ID FROM " + vacia.table() + ")")
                      .toInt(),
                  0);
    }
    // The table went with its list; the farm file never held it.
    EXPECT_EQ(errorOf([&] { d().scalar("SELECT count(*) FROM " + tabla); }), nerr::TableNotFound);
    EXPECT_EQ(d().scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'corv_ids%'").toInt(), 0);

    // Inside a transaction the list is part of it; a list outliving its connection is harmless.
    {
        Transaction t = d().transaction();
        IdList lista(d(), ids);
        d().exec("DELETE FROM Servicios WHERE IDAnimal IN (SELECT ID FROM " + lista.table() + ")");
        t.commit();
    }
    EXPECT_EQ(d().scalar("SELECT count(*) FROM Servicios").toInt(), 1000);
    auto sobrante = std::make_unique<IdList>(d(), ids);
    d().close();
    EXPECT_NO_THROW(sobrante.reset());
}

// ---------- introspection ----------

TEST_F(DbTest, IntrospectionOfASmallSchema) {
    d().execScript(
        "CREATE TABLE Animales(IDAnimal INTEGER PRIMARY KEY, Codigo TEXT NOT NULL DEFAULT '',"
        " Peso REAL DEFAULT 0, Nota TEXT, UNIQUE(Nota));"
        "CREATE UNIQUE INDEX ixCodigo ON Animales(Codigo);"
        "CREATE INDEX ixPeso ON Animales(Peso, Nota);"
        "CREATE TABLE Pk2(a TEXT, b TEXT, PRIMARY KEY(a, b));"
        "CREATE TABLE \"Tabla \"\"rara\"\"\"(x);"
        "CREATE VIEW vAnimales AS SELECT IDAnimal FROM Animales;");
    EXPECT_EQ(d().tables(), QStringList({"Animales", "Pk2", "Tabla \"rara\""}));
    EXPECT_EQ(d().views(), QStringList({"vAnimales"}));
    EXPECT_TRUE(d().tableExists("animales"));
    EXPECT_FALSE(d().tableExists("vAnimales"));
    EXPECT_TRUE(d().viewExists("VANIMALES"));
    EXPECT_TRUE(d().columnExists("Animales", "peso"));
    EXPECT_FALSE(d().columnExists("Animales", "Edad"));
    EXPECT_TRUE(d().columns("NoExiste").empty());

    const auto cols = d().columns("Animales");
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0].name, "IDAnimal");
    EXPECT_EQ(cols[0].type, "INTEGER");
    EXPECT_EQ(cols[0].primaryKey, 1);
    EXPECT_TRUE(cols[1].notNull);
    EXPECT_EQ(cols[1].defaultValue, "''");
    EXPECT_EQ(cols[2].defaultValue, "0");
    EXPECT_FALSE(cols[3].defaultValue.isValid());
    EXPECT_FALSE(cols[3].notNull);

    const auto ix = d().indexes("Animales");
    ASSERT_EQ(ix.size(), 3u);
    EXPECT_EQ(ix[0].name, "ixCodigo");
    EXPECT_TRUE(ix[0].unique);
    EXPECT_TRUE(ix[0].sql.startsWith("CREATE UNIQUE INDEX"));
    EXPECT_EQ(ix[0].table, "Animales");
    EXPECT_EQ(ix[1].columns, QStringList({"Peso", "Nota"}));
    EXPECT_FALSE(ix[1].unique);
    EXPECT_TRUE(ix[2].name.startsWith("sqlite_autoindex_"));
    EXPECT_TRUE(ix[2].unique);
    EXPECT_FALSE(ix[2].primaryKey);
    EXPECT_TRUE(ix[2].sql.isEmpty());
    const auto pk = d().indexes("Pk2");
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_TRUE(pk[0].primaryKey);
    EXPECT_EQ(pk[0].columns, QStringList({"a", "b"}));

    const auto views = d().viewInfos();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].sql.contains("SELECT IDAnimal FROM Animales"));

    EXPECT_EQ(Database::quoteIdentifier("a\"b"), "\"a\"\"b\"");
    const QString rara = Database::quoteIdentifier("Tabla \"rara\"");
    d().exec("INSERT INTO " + rara + " VALUES (1)");
    EXPECT_EQ(d().columns("Tabla \"rara\"").size(), 1u);
    EXPECT_EQ(d().scalar("SELECT count(*) FROM " + rara).toInt(), 1);
}

}  // namespace

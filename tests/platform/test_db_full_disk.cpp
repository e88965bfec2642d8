// A transaction that the engine rolls back by itself (the disk fills up, a write fails):
// nothing of it is kept, nothing after it commits on its own, and the connection works
// again once the transaction ends.
#include <gtest/gtest.h>

#include <functional>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "support/file_size_limit.h"

using namespace corv;
using namespace corv::db;
using corv::test::FileSizeLimit;

namespace {

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.numero();
    }
    return 0;
}

// Runs its action when the last owner lets go.
struct Undo {
    std::function<void()> action;
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() {
        if (action) action();
    }
};

struct FullCase {
    const char* what;
    // Makes the next writes of this connection fail; returns the guard that undoes it.
    std::function<std::shared_ptr<void>(Database&, const QString& path)> fill;
};

class FullDisk : public ::testing::TestWithParam<FullCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("finca.fin");
        db = Database::create(path);
        db->exec("CREATE TABLE Pesajes(IDAnimal INTEGER, Peso REAL, Nota TEXT)");
        db->exec("INSERT INTO Pesajes VALUES (1, 250.0, 'antes')");
        // A small page cache spills to the file while the transaction runs, as a large one does.
        db->exec("PRAGMA cache_size = 16");
    }
    qint64 count() { return db->scalar("SELECT count(*) FROM Pesajes").toLongLong(); }

    // Inserts until a write fails inside the transaction; returns the failure's number.
    int fillUntilFailure(Transaction& t, int& inserted) {
        (void)t;
        for (inserted = 0; inserted < 200000; ++inserted) {
            const int n = errorOf([&] {
                db->exec("INSERT INTO Pesajes VALUES (?, ?, ?)", {inserted + 2, 300.0, QString(200, QChar(u'x'))});
            });
            if (n) return n;
        }
        return 0;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> db;
};

TEST_P(FullDisk, NothingOfTheTransactionIsKeptAndNothingAfterItCommitsAlone) {
    int inserted = 0;
    {
        auto guard = GetParam().fill(*db, path);
        ASSERT_TRUE(guard);
        Transaction t = db->transaction();
        ASSERT_EQ(fillUntilFailure(t, inserted), nerr::DiskError);
        ASSERT_GT(inserted, 0);
        EXPECT_TRUE(db->transactionAborted());
        EXPECT_TRUE(db->inTransaction());

        // Every statement is refused while the transaction has not ended, whatever its form.
        const std::pair<const char*, std::function<void()>> refused[] = {
            {"exec", [&] { db->exec("INSERT INTO Pesajes VALUES (99, 1.0, 'suelta')"); }},
            {"script", [&] { db->execScript("INSERT INTO Pesajes VALUES (98, 1.0, 'suelta');"); }},
            {"query", [&] { db->query("SELECT count(*) FROM Pesajes"); }},
            {"scalar", [&] { db->scalar("SELECT count(*) FROM Pesajes"); }},
            {"firstRow", [&] { db->firstRow("SELECT * FROM Pesajes"); }},
            {"nested transaction", [&] { Transaction inner = db->transaction(); }},
            {"introspection", [&] { db->tables(); }},
            {"commit", [&] { t.commit(); }},
        };
        for (const auto& [what, action] : refused) EXPECT_EQ(errorOf(action), nerr::DiskError) << what;
    }
    // The outermost transaction ended: the connection works again, with the rows as they were.
    EXPECT_FALSE(db->transactionAborted());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(), 1);
    db->exec("INSERT INTO Pesajes VALUES (2, 260.0, 'después')");
    db->close();
    db = Database::open(path);
    EXPECT_EQ(db->scalar("SELECT group_concat(Nota) FROM Pesajes"), "antes,después");
    EXPECT_EQ(db->scalar("PRAGMA integrity_check"), "ok");
}

TEST_P(FullDisk, NestedTransactionsEndQuietlyAndTheOutermostReleasesTheConnection) {
    auto guard = GetParam().fill(*db, path);
    ASSERT_TRUE(guard);
    Transaction outer = db->transaction();
    {
        Transaction inner = db->transaction();
        int inserted = 0;
        ASSERT_EQ(fillUntilFailure(inner, inserted), nerr::DiskError);
        EXPECT_EQ(errorOf([&] { inner.commit(); }), nerr::DiskError);
    }  // the savepoint's end neither throws nor releases the connection
    EXPECT_TRUE(db->transactionAborted());
    EXPECT_EQ(errorOf([&] { db->exec("INSERT INTO Pesajes VALUES (99, 1.0, 'suelta')"); }), nerr::DiskError);
    EXPECT_EQ(errorOf([&] { outer.commit(); }), nerr::DiskError);
    outer.rollback();
    guard.reset();
    EXPECT_FALSE(db->transactionAborted());
    EXPECT_EQ(count(), 1);
}

TEST_P(FullDisk, ATransactionBegunByHandEndsWithItsOwnRollbackOrCommit) {
    for (const char* end : {"ROLLBACK", "COMMIT"}) {
        SCOPED_TRACE(end);
        auto guard = GetParam().fill(*db, path);
        ASSERT_TRUE(guard);
        db->exec("BEGIN IMMEDIATE");
        Transaction none = db->transaction();  // a savepoint inside the caller's transaction
        int inserted = 0;
        ASSERT_EQ(fillUntilFailure(none, inserted), nerr::DiskError);
        none.rollback();
        EXPECT_EQ(errorOf([&] { db->exec("INSERT INTO Pesajes VALUES (99, 1.0, 'suelta')"); }), nerr::DiskError);
        const int n = errorOf([&] { db->exec(end); });
        EXPECT_EQ(n, QByteArray(end) == "COMMIT" ? nerr::DiskError : 0);
        guard.reset();
        EXPECT_FALSE(db->transactionAborted());
        EXPECT_EQ(count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FullDisk,
    ::testing::Values(
        // A real limit on the file's size: the page writes fail half-way through the transaction.
        FullCase{"FileSizeLimit",
                 [](Database& db, const QString& path) -> std::shared_ptr<void> {
                     db.scalar("PRAGMA schema_version");  // the file is written up to here
                     auto limit = std::make_shared<FileSizeLimit>(QFileInfo(path).size() + 64 * 1024 + 100);
                     if (!limit->ok()) return nullptr;
                     return limit;
                 }},
        // The engine's own "database or disk is full".
        FullCase{"PageLimit",
                 [](Database& db, const QString&) -> std::shared_ptr<void> {
                     const qint64 pages = db.scalar("PRAGMA page_count").toLongLong();
                     db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 40));
                     auto undo = std::make_shared<Undo>();
                     undo->action = [&db] {
                         if (db.isOpen()) db.exec("PRAGMA max_page_count = 1073741823");
                     };
                     return undo;
                 }}),
    [](const ::testing::TestParamInfo<FullCase>& info) { return std::string(info.param.what); });

}  // namespace

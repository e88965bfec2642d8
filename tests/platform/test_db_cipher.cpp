// Farm files are encrypted with the installation's key: created that way, plain files
// converted on opening, and anything else refused without touching it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <functional>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "support/file_size_limit.h"

using namespace corv;
using namespace corv::db;

namespace {

QByteArray head(const QString& path, int n = 16) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

QByteArray hashOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

const QByteArray kPlainHeader("SQLite format 3\0", 16);

int errorOf(const std::function<void()>& f, QString* text = nullptr) {
    try {
        f();
    } catch (const Error& e) {
        if (text) *text = e.descripcion();
        return e.numero();
    }
    return 0;
}

OpenOptions plainMode() {
    OpenOptions o;
    o.key = KeyMode::None;
    return o;
}

class CipherTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // A plain SQLite file with a schema that uses the layer's collation, and some rows.
    QString makePlain(const QString& name, int rows = 500) {
        const QString path = file(name);
        auto db = Database::create(path, KeyMode::None);
        db->execScript("CREATE TABLE Animales(ID INTEGER PRIMARY KEY, Nombre TEXT COLLATE NOCASE_ES, Peso REAL);"
                       "CREATE INDEX ixNombre ON Animales(Nombre);"
                       "CREATE TABLE Vacia(x);"
                       "CREATE VIEW vPesados AS SELECT * FROM Animales WHERE Peso > 400;"
                       "PRAGMA user_version = 7;");
        Transaction t = db->transaction();
        for (int i = 0; i < rows; ++i)
            db->exec("INSERT INTO Animales(Nombre, Peso) VALUES (?, ?)", {QStringLiteral("Vaca Ñ %1").arg(i), 300.0 + i});
        t.commit();
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CipherTest, TheLinkedLibraryEncrypts) {
    EXPECT_TRUE(cipherAvailable());
    EXPECT_FALSE(cipherVersion().isEmpty());
    const QByteArray key = keys::rawKeyLiteral();
    EXPECT_TRUE(QRegularExpression("^x'[0-9A-F]{64}'$").match(QString::fromLatin1(key)).hasMatch());
}

TEST_F(CipherTest, NewFarmFilesAreEncrypted) {
    const QString path = file("nueva.fin");
    {
        auto db = Database::create(path);
        EXPECT_TRUE(db->encrypted());
        db->execScript("CREATE TABLE t(a); INSERT INTO t VALUES ('dato visible');");
    }
    const QByteArray bytes = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_FALSE(bytes.startsWith(kPlainHeader));
    EXPECT_FALSE(bytes.contains("dato visible"));
    EXPECT_EQ(errorOf([&] { Database::open(path, plainMode()); }), nerr::NotValidPassword);
    EXPECT_EQ(Database::open(path)->scalar("SELECT a FROM t"), "dato visible");
}

TEST_F(CipherTest, PlainFileIsEncryptedOnOpeningWithItsDataIntact) {
    const QString path = makePlain("plana.fin");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_EQ(head(path), kPlainHeader);

    auto db = Database::open(path);
    EXPECT_TRUE(db->encrypted());
    EXPECT_NE(head(path), kPlainHeader);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Animales").toInt(), 500);
    EXPECT_EQ(db->scalar("SELECT Peso FROM Animales WHERE Nombre = 'VACA ñ 42'"), 342.0);  // index with NOCASE_ES
    EXPECT_EQ(db->scalar("SELECT count(*) FROM vPesados").toInt(), 399);
    EXPECT_EQ(db->scalar("PRAGMA user_version").toInt(), 7);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(entries(), QStringList({"plana.fin"}));  // no temporary file left behind
    const auto ownerGroupOther = QFile::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    db->close();
    EXPECT_EQ(errorOf([&] { Database::open(path, plainMode()); }), nerr::NotValidPassword);
}

TEST_F(CipherTest, PlainFileStaysPlainWhenReadOnlyOrNotToBeProtected) {
    const QString path = makePlain("plana.fin", 3);
    const QByteArray before = hashOf(path);
    OpenOptions readOnly;
    readOnly.readOnly = true;
    OpenOptions keep;
    keep.protectPlainFile = false;
    for (const OpenOptions& o : {readOnly, keep}) {
        auto db = Database::open(path, o);
        EXPECT_FALSE(db->encrypted());
        EXPECT_EQ(db->scalar("SELECT count(*) FROM Animales").toInt(), 3);
    }
    EXPECT_EQ(hashOf(path), before);
}

TEST_F(CipherTest, WrongKeyOrForeignFileIsRefusedUntouched) {
    const QString farm = file("finca.fin");
    Database::create(farm)->exec("CREATE TABLE t(a)");
    const QString junk = file("basura.fin");
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray noise(8192, Qt::Uninitialized);
        for (char& c : noise) c = char(QRandomGenerator::global()->bounded(256));
        f.write(noise);
    }
    const QString text = file("nota.fin");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es una base de datos\n");
    }
    const QByteArray key = keys::rawKeyLiteral();
    const QStringList files = entries();

    auto refused = [&](const QString& path, const OpenOptions& o) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = hashOf(path);
        QString message;
        EXPECT_EQ(errorOf([&] { Database::open(path, o); }, &message), nerr::NotValidPassword);
        EXPECT_EQ(message, "La contraseña de la base de datos no es válida o el archivo no es una finca de Corvalenta.");
        EXPECT_EQ(hashOf(path), before);
        EXPECT_EQ(entries(), files);
    };
    refused(junk, {});
    refused(text, {});
    refused(junk, plainMode());

    keys::setInstallationPassword("otra clave");
    EXPECT_NE(keys::rawKeyLiteral(), key);
    refused(farm, {});
    keys::setInstallationPassword(settings::databasePassword());
    ASSERT_EQ(keys::rawKeyLiteral(), key);
    EXPECT_NO_THROW(Database::open(farm));
}

TEST_F(CipherTest, FailedConversionLeavesTheOriginal) {
    // Readable header and schema, unreadable table pages: the export fails half-way.
    const QString path = makePlain("rota.fin", 2000);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(16384, '\x5a'));
    }
    const QByteArray before = hashOf(path);
    QString message;
    const int n = errorOf([&] { Database::open(path); }, &message);
    EXPECT_EQ(n, nerr::DiskError) << message.toStdString();
    EXPECT_TRUE(message.contains("el archivo original no se modificó")) << message.toStdString();
    EXPECT_FALSE(message.contains(QString::fromLatin1(keys::rawKeyLiteral().mid(2, 64)), Qt::CaseInsensitive));
    EXPECT_EQ(hashOf(path), before);
    EXPECT_EQ(entries(), QStringList({"rota.fin"}));
}

TEST_F(CipherTest, DamagedFarmFileIsADiskErrorNotAWrongKey) {
    const QString path = file("danada.fin");
    {
        auto db = Database::create(path);
        db->exec("CREATE TABLE t(x TEXT)");
        Transaction t = db->transaction();
        for (int i = 0; i < 2000; ++i) db->exec("INSERT INTO t VALUES (?)", {QString(100, 'a')});
        t.commit();
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(4096, 'Z'));
    }
    auto db = Database::open(path);  // the first page is intact: the key is right
    EXPECT_EQ(errorOf([&] { db->scalar("SELECT count(*), max(x) FROM t"); }), nerr::DiskError);
}

TEST_F(CipherTest, PlainFileReachedThroughALinkIsEncryptedWhereItLies) {
    QDir().mkpath(file("fincas"));
    const QString target = makePlain("fincas/plana.fin");
    const QString link = file("acceso.fin");
    ASSERT_TRUE(QFile::link(target, link));

    auto db = Database::open(link);
    EXPECT_TRUE(db->encrypted());
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Animales").toInt(), 500);
    db->close();
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_NE(head(target), kPlainHeader) << "no farm data is left in clear";
    EXPECT_EQ(QDir(file("fincas")).entryList(QDir::Files | QDir::Hidden), QStringList({"plana.fin"}));
    EXPECT_EQ(Database::open(target)->scalar("SELECT count(*) FROM Animales").toInt(), 500);
}

TEST_F(CipherTest, AFullDiskDuringTheEncryptionIsADiskErrorWithItsCause) {
    const QString path = makePlain("plana.fin", 10000);
    const QByteArray before = hashOf(path);
    QString message;
    int n = 0;
    {
        // The plain file is read whole; its encrypted copy cannot be written past half its size.
        test::FileSizeLimit full(QFileInfo(path).size() / 2);
        ASSERT_TRUE(full.ok());
        n = errorOf([&] { Database::open(path); }, &message);
    }
    EXPECT_EQ(n, nerr::DiskError) << message.toStdString();
    EXPECT_TRUE(message.contains("disk") && !message.contains("not an error")) << message.toStdString();
    EXPECT_TRUE(message.contains("el archivo original no se modificó")) << message.toStdString();
    EXPECT_EQ(hashOf(path), before);
    EXPECT_EQ(entries(), QStringList({"plana.fin"}));
}

TEST_F(CipherTest, AnEncryptionKilledAtAnyMomentLeavesNothingAfterTheNextOpen) {
    const QString path = makePlain("plana.fin", 10000);
    const QString pristine = file("original.bkp");
    ASSERT_TRUE(QFile::copy(path, pristine));
    QElapsedTimer clock;
    clock.start();
    Database::open(path)->close();
    const qint64 whole = std::max<qint64>(clock.elapsed(), 20);

    QStringList leftBehind;
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                Database::open(path)->close();
            } catch (...) {
            }
            _exit(0);
        }
        // Anywhere from the start to the end of the work, spread over the runs.
        usleep(useconds_t((whole * 1000 * (run + 1)) / 11));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (const QString& e : entries())
            if (e != "plana.fin" && e != "original.bkp") leftBehind << e;

        // The next open finds the farm whole (plain or already encrypted) and clears the rest.
        auto db = Database::open(path);
        EXPECT_TRUE(db->encrypted());
        EXPECT_EQ(db->scalar("SELECT count(*) FROM Animales").toInt(), 10000);
        db->close();
        EXPECT_EQ(entries().join(", ").toStdString(), "original.bkp, plana.fin");
    }
    // The runs did stop the encryption half-way, or they show nothing.
    EXPECT_FALSE(leftBehind.isEmpty());
}

TEST_F(CipherTest, ACopyBeingWrittenByAnotherProcessIsLeftAlone) {
    // A temporary copy that its writer still holds is not stale.
    const QString path = file("finca.fin");
    Database::create(path)->exec("CREATE TABLE t(a)");
    const QString copy = file(".finca.fin.Ab12Cd");
    QFile held(copy);
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int fd = ::open(QFile::encodeName(copy).constData(), O_RDWR);
        flock(fd, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    QFile journal(copy + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    const QString orphan = file(".finca.fin.Zz99Yy-journal");
    QFile(orphan).open(QIODevice::WriteOnly);
    const QString other = file(".otra.fin.Ab12Cd");
    QFile(other).open(QIODevice::WriteOnly);

    Database::open(path)->close();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(copy + "-journal"));
    EXPECT_FALSE(QFile::exists(orphan));
    EXPECT_TRUE(QFile::exists(other)) << "another farm's copy is not this farm's business";

    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    Database::open(path)->close();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QFile::exists(copy + "-journal"));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(CipherTest, TruncatedFilesAreDamagedNotAWrongKey) {
    const QString farm = file("finca.fin");
    {
        auto db = Database::create(farm);
        db->exec("CREATE TABLE t(x TEXT)");
        for (int i = 0; i < 60; ++i) db->exec(QStringLiteral("CREATE TABLE t%1(a, b, c)").arg(i));
        Transaction t = db->transaction();
        for (int i = 0; i < 2000; ++i) db->exec("INSERT INTO t VALUES (?)", {QString(100, 'a')});
        t.commit();
    }
    const QString plain = makePlain("plana.fin", 2000);
    for (const QString& original : {farm, plain}) {
        for (qint64 size : {4096, 8192}) {
            SCOPED_TRACE((original + " " + QString::number(size)).toStdString());
            const QString cut = file("cortada.fin");
            QFile::remove(cut);
            ASSERT_TRUE(QFile::copy(original, cut));
            ASSERT_TRUE(QFile::resize(cut, size));
            const QByteArray before = hashOf(cut);
            bool damaged = false;
            QString message;
            try {
                Database::open(cut)->scalar("SELECT count(*) FROM t");
            } catch (const DamagedFile& e) {
                damaged = true;
                message = e.descripcion();
            } catch (const Error& e) {
                message = e.descripcion();
            }
            EXPECT_TRUE(damaged) << message.toStdString();
            EXPECT_EQ(hashOf(cut), before);
        }
    }
}

TEST_F(CipherTest, CommandLineToolNeedsTheKey) {
    const QString tool = QStringLiteral("/usr/bin/sqlcipher");
    if (!QFile::exists(tool)) GTEST_SKIP() << "sqlcipher command-line tool not installed";
    const QString path = file("finca.fin");
    Database::create(path)->execScript("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), (3);");

    // The key goes through stdin, never on the command line.
    auto run = [&](const QByteArray& sql) {
        QProcess p;
        p.start(tool, {path});
        EXPECT_TRUE(p.waitForStarted());
        p.write(sql);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(10000));
        return p.readAllStandardOutput().trimmed() + p.readAllStandardError().trimmed();
    };
    const QByteArray without = run("SELECT count(*) FROM t;\n");
    EXPECT_FALSE(without.startsWith("3"));
    EXPECT_TRUE(without.contains("not a database")) << without.toStdString();
    EXPECT_EQ(run("PRAGMA key = \"" + keys::rawKeyLiteral() + "\";\nSELECT count(*) FROM t;\n"), "3");
}

}  // namespace

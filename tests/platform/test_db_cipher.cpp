// Farm files are encrypted with the installation's key: created that way, plain files
// converted on opening, and anything else refused without touching it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <functional>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/settings/settings.h"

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

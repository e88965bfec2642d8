#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/paths.h"
#include "platform/settings/settings.h"

namespace s = corv::settings;
namespace p = corv::paths;

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Points the program and config folders at temporary ones for one test.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        oldProgram = p::programDir();
        oldConfig = p::configDir();
        oldData = p::dataDir();
        p::setProgramDir(tmp.filePath("programa"));
        p::setConfigDir(tmp.filePath("config"));
        p::setDataDir(tmp.filePath("datos"));
        QDir().mkpath(tmp.filePath("programa"));
        s::reload();
    }
    void TearDown() override {
        p::setProgramDir(oldProgram);
        p::setConfigDir(oldConfig);
        p::setDataDir(oldData);
        s::reload();
    }
    QTemporaryDir tmp;
    QString oldProgram, oldConfig, oldData;
};

// The file's mode bits, as the system reports them.
int modo(const QString& path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

}  // namespace

TEST_F(FoldersTest, SettingsFilesAreReadableByTheUserOnly) {
    // Written new, written again, and an older file readable by others: all 0600.
    s::saveText(s::kApp, s::kSection, "UsuarioExterno", "ana");
    EXPECT_EQ(modo(s::userSettingsFile()), 0600);
    s::saveText(s::kApp, s::kSection, "PasswordExterno", "pbkdf2-sha256$1$c2Fs$aGFzaA");
    EXPECT_EQ(modo(s::userSettingsFile()), 0600);
    ASSERT_TRUE(QFile::setPermissions(s::userSettingsFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                                 QFile::ReadOther));
    s::reload();
    s::remove(s::kApp, s::kSection, "UsuarioExterno");
    EXPECT_EQ(modo(s::userSettingsFile()), 0600);
    EXPECT_EQ(s::getText(s::kApp, s::kSection, "PasswordExterno"), "pbkdf2-sha256$1$c2Fs$aGFzaA");

    s::setInstallation(s::kServidorCorreo, "smtp.example.org");
    EXPECT_EQ(modo(s::installationUserFile()), 0600);
}

TEST_F(FoldersTest, UserSettingsRoundTripAndMissingValues) {
    const QString winpos = QStringLiteral("SOFTWARE\\Tessalin\\Corvalenta V2021\\Winpos");
    s::saveText(s::kApp, s::kSection, "UltimoArchivo", "/fincas/Hacienda Ñandú.fin");
    s::saveText(s::kApp, winpos, "frmPrincipal", "120,45,9000,12000");
    s::saveNumber(s::kApp, s::kSection, "TipoIdentifica", 7);

    s::reload();  // read back from the file, not from memory
    EXPECT_EQ(s::getText(s::kApp, s::kSection, "UltimoArchivo"), "/fincas/Hacienda Ñandú.fin");
    EXPECT_EQ(s::getText(s::kApp, winpos, "frmPrincipal"), "120,45,9000,12000");
    EXPECT_EQ(s::getNumber(s::kApp, s::kSection, "TipoIdentifica"), 7);
    // A value under one key path does not leak into another.
    EXPECT_FALSE(s::getValue(s::kApp, s::kSection, "frmPrincipal").isValid());

    const QVariant missing = s::getValue(s::kApp, s::kSection, "NoExiste");
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.toString(), QString());
    EXPECT_EQ(missing.toInt(), 0);
    EXPECT_EQ(s::getText(s::kApp, s::kSection, "NoExiste", "x"), "x");
    EXPECT_EQ(s::getNumber(s::kApp, s::kSection, "UltimoArchivo", -1), -1);  // not a number

    s::remove(s::kApp, s::kSection, "TipoIdentifica");
    EXPECT_FALSE(s::getValue(s::kApp, s::kSection, "TipoIdentifica").isValid());
}

TEST_F(FoldersTest, InstallationDefaultsComeFromTheShippedFileAndUserOverrides) {
    writeFile(tmp.filePath("programa/corvalenta.ini"),
              "[Correo]\nServidorCorreo=smtp.ejemplo.test\nUsuarioCorreo=finca\n");
    s::reload();
    EXPECT_EQ(s::installation(s::kServidorCorreo), "smtp.ejemplo.test");
    EXPECT_EQ(s::installation(s::kPasswordCorreo, "ninguna"), "ninguna");

    s::setInstallation(s::kServidorCorreo, "otro.ejemplo.test");
    EXPECT_EQ(s::installation(s::kServidorCorreo), "otro.ejemplo.test");
    EXPECT_EQ(s::installation(s::kUsuarioCorreo), "finca");
    // The shipped file is never written.
    QFile shipped(tmp.filePath("programa/corvalenta.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_FALSE(shipped.readAll().contains("otro"));
    // The user's file may hold secrets: readable by its owner only.
    const auto perms = QFile::permissions(s::installationUserFile());
    EXPECT_TRUE(perms & QFile::ReadOwner);
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST_F(FoldersTest, DatabasePasswordIsMadeOnceWhenNoFileSetsOne) {
    writeFile(tmp.filePath("programa/corvalenta.ini"), "[BaseDatos]\nClave=\n");
    s::reload();
    const QString first = s::databasePassword();
    EXPECT_GE(first.size(), 24);
    s::reload();
    EXPECT_EQ(s::databasePassword(), first);

    // An installation that sets it uses it on every machine alike.
    QFile::remove(s::installationUserFile());
    writeFile(tmp.filePath("programa/corvalenta.ini"), "[BaseDatos]\nClave=compartida\n");
    s::reload();
    EXPECT_EQ(s::databasePassword(), "compartida");
}

TEST_F(FoldersTest, DataFolderReceivesStylesAndScriptsOfTheProgramFolder) {
    writeFile(tmp.filePath("programa/styles/corvalenta.css"), "body{}");
    writeFile(tmp.filePath("programa/js/orden.js"), "var a;");
    writeFile(tmp.filePath("programa/pFinca.bkp"), "x");
    p::prepareDataDir();
    EXPECT_TRUE(QFile::exists(p::dataFile("styles/corvalenta.css")));
    EXPECT_TRUE(QFile::exists(p::dataFile("js/orden.js")));
    EXPECT_FALSE(QFile::exists(p::dataFile("pFinca.bkp")));

    // A newer program file replaces the copy.
    writeFile(tmp.filePath("programa/styles/corvalenta.css"), "body{color:red}");
    p::prepareDataDir();
    QFile copy(p::dataFile("styles/corvalenta.css"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("body{color:red}"));
    EXPECT_EQ(p::programFile("Corvalenta.html"), tmp.filePath("programa") + "/Corvalenta.html");
}

// main() of every test executable: a QApplication without a screen, and the program's
// folders and installation settings pointed at a fresh temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/preparado.h"
#include "support/scripted_prompter.h"

int main(int argc, char** argv) {
    // Test files in memory where the machine has it: every commit of a farm file on disk
    // waits for the disk, and a suite of thousands of tests pays that thousands of times.
    // A TMPDIR or CORV_TEST_TMPDIR of the caller's wins.
    if (!qEnvironmentVariableIsEmpty("CORV_TEST_TMPDIR")) {
        qputenv("TMPDIR", qgetenv("CORV_TEST_TMPDIR"));
    } else if (qEnvironmentVariableIsEmpty("TMPDIR")) {
        const QFileInfo memoria(QStringLiteral("/dev/shm"));
        if (memoria.isDir() && memoria.isWritable()) qputenv("TMPDIR", "/dev/shm");
    }
    // ctest's ENVIRONMENT property keeps only the first variable: set them here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-first-run --disable-background-networking");
    QTemporaryDir runtime;  // Qt wants a private runtime folder; CI has none
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalenta"));
    QApplication::setOrganizationName(QStringLiteral("Corvalenta"));

    QTemporaryDir tmp;
    if (!tmp.isValid()) return 2;
    const QString data = tmp.filePath(QStringLiteral("datos"));
    const QString config = tmp.filePath(QStringLiteral("config"));
    QDir().mkpath(data);
    QDir().mkpath(config);
    // Child processes started by tests (the program itself) use the same folders.
    qputenv("CORVALENTA_PROGRAM_DIR", QByteArrayLiteral(CORV_TEST_PROGRAM_DIR));
    qputenv("CORVALENTA_DATA_DIR", data.toLocal8Bit());
    qputenv("CORVALENTA_CONFIG_DIR", config.toLocal8Bit());
    corv::paths::setProgramDir(QStringLiteral(CORV_TEST_PROGRAM_DIR));
    corv::paths::setDataDir(data);
    corv::paths::setConfigDir(config);
    corv::settings::reload();

    // A random installation password for this run (the test run's shared one when it was
    // prepared): no test depends on a fixed one. The key is derived from it when a test first
    // opens a farm file, so tests that open none skip the derivation.
    // Tests that point the settings at another folder keep this password.
    const QString clave = corv::test::preparado::iniciar();
    corv::settings::setInstallation(corv::settings::kClaveBaseDatos, clave);
    corv::db::keys::setInstallationPasswordDeferred(clave);

    // A prompt that no test expects fails at once instead of waiting for a click.
    corv::ui::setPrompter(std::make_unique<corv::test::ScriptedPrompter>());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

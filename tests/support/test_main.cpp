// main() of every test executable: a QApplication without a screen, and the program's
// folders and installation settings pointed at a fresh temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

int main(int argc, char** argv) {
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

    // A random installation password for this run: no test depends on a fixed one.
    const QString password = QString::number(QRandomGenerator::system()->generate64(), 36);
    corv::settings::setInstallation(corv::settings::kClaveBaseDatos, password);
    corv::db::keys::setInstallationPassword(corv::settings::databasePassword());

    // A prompt that no test expects fails at once instead of waiting for a click.
    corv::ui::setPrompter(std::make_unique<corv::test::ScriptedPrompter>());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

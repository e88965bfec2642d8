#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "app/frmPrincipal.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"

int main(int argc, char** argv) {
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalenta"));
    QApplication::setOrganizationName(QStringLiteral("Corvalenta"));

    QCommandLineParser parser;
    // For tests: leave as soon as the window is up with its home page.
    const QCommandLineOption salirAlCargar(QStringLiteral("salir-al-cargar"));
    parser.addOption(salirAlCargar);
    parser.process(app);

    corv::ui::setPrompter(std::make_unique<corv::ui::QtPrompter>());
    if (!corv::db::cipherAvailable()) {
        corv::ui::msgBox(
            QStringLiteral("La biblioteca de cifrado no está disponible: no se pueden abrir fincas."),
            corv::ui::vbCritical);
        return 1;
    }
    corv::paths::prepareDataDir();
    corv::db::keys::setInstallationPassword(corv::settings::databasePassword());

    frmPrincipal principal;
    if (parser.isSet(salirAlCargar)) {
        QObject::connect(&principal, &frmPrincipal::inicioCargado, &app, [&principal](bool ok) {
            QCoreApplication::exit(ok && principal.isVisible() ? 0 : 3);
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    }
    principal.show();
    return app.exec();
}

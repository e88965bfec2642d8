#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/ui/traducciones.h"

int main(int argc, char** argv) {
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalenta"));
    QApplication::setOrganizationName(QStringLiteral("Corvalenta"));
    // Qt's own dialogs and buttons speak Spanish like the rest of the program.
    corv::ui::instalarTraducciones();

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

    // The role and the association profile are fixed before the main window loads.
    corv::cinta::CargarPerfilInstalacion();
    frmPrincipal principal;
    // For tests: once the home page is up and the window shown, leave by the exit command.
    bool inicioListo = false, inicioOk = false;
    const auto salir = [&principal, &inicioOk] {
        if (!inicioOk || !principal.isVisible()) {
            QCoreApplication::exit(3);
            return;
        }
        principal.mnuArSalir_Click();
        QCoreApplication::exit(principal.isVisible() ? 4 : 0);
    };
    if (parser.isSet(salirAlCargar)) {
        QObject::connect(&principal, &frmPrincipal::inicioCargado, &app, [&, salir](bool ok) {
            inicioListo = true;
            inicioOk = ok;
            if (principal.isVisible()) QTimer::singleShot(0, &app, salir);
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(3); });
    }
    principal.MDIForm_Load();
    // The external login refused or cancelled: the window unloaded itself.
    if (principal.property("descargado").toBool()) return 0;
    principal.show();
    if (inicioListo) QTimer::singleShot(0, &app, salir);
    return app.exec();
}

#pragma once
// Settings in place of the registry and of values built into the program.
//
// User settings: text and number values by application, section and key, kept in the
// user's configuration folder (one INI file). Window positions, display kind, the last
// farm file and the other per-user values of the system live here.
//
// Installation settings: read from "corvalenta.ini" in the program folder (its defaults
// live in that file) and overridden per user by "instalacion.ini" in the user's
// configuration folder, which is kept readable by the user only. Secrets (the farm
// files' database password, the mail password) are read here and never logged.
#include <QString>
#include <QVariant>

namespace corv::settings {

// --- per-user settings ---
QString getText(const QString& app, const QString& section, const QString& key,
                const QString& def = {});
void saveText(const QString& app, const QString& section, const QString& key, const QString& value);
qint32 getNumber(const QString& app, const QString& section, const QString& key, qint32 def = 0);
void saveNumber(const QString& app, const QString& section, const QString& key, qint32 value);
// A missing value is an invalid QVariant (empty text, 0 as a number).
QVariant getValue(const QString& app, const QString& section, const QString& key);
void remove(const QString& app, const QString& section, const QString& key);

// The application name of the program's own settings.
inline const QString kApp = QStringLiteral("Corvalenta V2021");
inline const QString kSection = QStringLiteral("Settings");

// --- installation settings (section/key, e.g. "BaseDatos/Clave") ---
QString installation(const QString& key, const QString& def = {});
// Writes a per-user override (file mode 0600).
void setInstallation(const QString& key, const QString& value);

// Known installation keys.
inline const QString kClaveBaseDatos = QStringLiteral("BaseDatos/Clave");
inline const QString kServidorCorreo = QStringLiteral("Correo/ServidorCorreo");
inline const QString kUsuarioCorreo = QStringLiteral("Correo/UsuarioCorreo");
inline const QString kPasswordCorreo = QStringLiteral("Correo/PasswordCorreo");

// The farm files' password: the installation setting; when no file sets one, a random
// password is made once and kept in the user's override file.
QString databasePassword();

// Files used; tests point them at temporary files.
QString userSettingsFile();
QString installationFile();      // in the program folder
QString installationUserFile();  // per-user override
void reload();                   // forget cached values (after a test changes folders)

}  // namespace corv::settings

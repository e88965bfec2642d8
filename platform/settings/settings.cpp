#include "platform/settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <memory>

#include "platform/core/paths.h"

namespace corv::settings {
namespace {

std::unique_ptr<QSettings> g_user, g_inst, g_instUser;

constexpr QFileDevice::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

// Creates the file readable by the user only, or takes an existing one back to that: it
// holds the external user's name and password hash.
void makePrivate(const QString& file) {
    if (!QFile::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly, kPrivate)) f.close();
    }
    QFile::setPermissions(file, kPrivate);
}

QSettings& userStore() {
    if (!g_user) g_user = std::make_unique<QSettings>(userSettingsFile(), QSettings::IniFormat);
    return *g_user;
}

// Writes the user's settings to their file, which stays private.
void syncUserStore() {
    const QString file = userSettingsFile();
    makePrivate(file);
    userStore().sync();
    QFile::setPermissions(file, kPrivate);
}

QSettings& instStore() {
    if (!g_inst) g_inst = std::make_unique<QSettings>(installationFile(), QSettings::IniFormat);
    return *g_inst;
}

QSettings& instUserStore() {
    if (!g_instUser) g_instUser = std::make_unique<QSettings>(installationUserFile(), QSettings::IniFormat);
    return *g_instUser;
}

// "SOFTWARE\Tessalin\X\Winpos" and "Settings" alike become nested groups.
QString keyPath(const QString& app, const QString& section, const QString& key) {
    QString s = app + '/' + section;
    s.replace('\\', '/');
    QString k = key;
    k.replace('/', '_').replace('\\', '_');
    return s + '/' + k;
}

}  // namespace

QString userSettingsFile() { return paths::configDir() + QStringLiteral("/corvalenta.conf"); }
QString installationFile() { return paths::programFile(QStringLiteral("corvalenta.ini")); }
QString installationUserFile() { return paths::configDir() + QStringLiteral("/instalacion.ini"); }

void reload() {
    g_user.reset();
    g_inst.reset();
    g_instUser.reset();
}

QVariant getValue(const QString& app, const QString& section, const QString& key) {
    return userStore().value(keyPath(app, section, key));
}

QString getText(const QString& app, const QString& section, const QString& key, const QString& def) {
    const QVariant v = getValue(app, section, key);
    return v.isValid() ? v.toString() : def;
}

void saveText(const QString& app, const QString& section, const QString& key, const QString& value) {
    userStore().setValue(keyPath(app, section, key), value);
    syncUserStore();
}

qint32 getNumber(const QString& app, const QString& section, const QString& key, qint32 def) {
    const QVariant v = getValue(app, section, key);
    if (!v.isValid()) return def;
    bool ok = false;
    const qint32 n = v.toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

void saveNumber(const QString& app, const QString& section, const QString& key, qint32 value) {
    saveText(app, section, key, QString::number(value));
}

void remove(const QString& app, const QString& section, const QString& key) {
    userStore().remove(keyPath(app, section, key));
    syncUserStore();
}

QString installation(const QString& key, const QString& def) {
    const QVariant own = instUserStore().value(key);
    if (own.isValid() && !own.toString().isEmpty()) return own.toString();
    const QVariant shipped = instStore().value(key);
    if (shipped.isValid() && !shipped.toString().isEmpty()) return shipped.toString();
    return def;
}

void setInstallation(const QString& key, const QString& value) {
    const QString file = installationUserFile();
    // Created private before any secret is written into it.
    makePrivate(file);
    instUserStore().setValue(key, value);
    instUserStore().sync();
    QFile::setPermissions(file, kPrivate);
}

QString databasePassword() {
    QString pw = installation(kClaveBaseDatos);
    if (pw.isEmpty()) {
        QByteArray raw(24, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
        pw = QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        setInstallation(kClaveBaseDatos, pw);
    }
    return pw;
}

}  // namespace corv::settings

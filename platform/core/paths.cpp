#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace corv::paths {
namespace {

QString g_program, g_data, g_config;

QString fromEnv(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

QString ensure(const QString& dir) {
    QDir().mkpath(dir);
    return dir;
}

// Copies a folder tree, replacing files whose copy is missing or older.
void syncTree(const QString& from, const QString& to) {
    if (!QFileInfo(from).isDir()) return;
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QDir(from).relativeFilePath(src).prepend('/');
        const QFileInfo si(src), di(dst);
        if (di.exists() && di.lastModified() >= si.lastModified() && di.size() == si.size()) continue;
        QDir().mkpath(di.absolutePath());
        QFile::remove(dst);
        QFile::copy(src, dst);
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

}  // namespace

QString programDir() {
    if (!g_program.isEmpty()) return g_program;
    const QString env = fromEnv("CORVALENTA_PROGRAM_DIR");
    if (!env.isEmpty()) return env;
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
}

QString dataDir() {
    QString dir = g_data;
    if (dir.isEmpty()) dir = fromEnv("CORVALENTA_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvalenta");
    return ensure(dir);
}

QString configDir() {
    QString dir = g_config;
    if (dir.isEmpty()) dir = fromEnv("CORVALENTA_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Corvalenta");
    return ensure(dir);
}

QString programFile(const QString& relative) { return programDir() + '/' + relative; }
QString dataFile(const QString& relative) { return dataDir() + '/' + relative; }

void prepareDataDir() {
    for (const char* sub : {"styles", "js"})
        syncTree(programFile(QLatin1String(sub)), dataFile(QLatin1String(sub)));
}

void setProgramDir(const QString& dir) { g_program = dir; }
void setDataDir(const QString& dir) { g_data = dir; }
void setConfigDir(const QString& dir) { g_config = dir; }

}  // namespace corv::paths

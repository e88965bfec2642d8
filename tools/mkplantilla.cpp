// mkplantilla <output.bkp> <file.sql>...
// Builds the template farm database from the schema scripts, applied in the order given.
// The template is a plain SQLite file: the program keys every farm file made from it
// with the installation's password when it first opens it.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "platform/db/database.h"

namespace {

// Only SQLite built-ins, so the defaults work on any connection.
const QString kGuid = QStringLiteral(
    "('{' || upper(hex(randomblob(4))) || '-' || upper(hex(randomblob(2))) || '-' || "
    "upper(hex(randomblob(2))) || '-' || upper(hex(randomblob(2))) || '-' || "
    "upper(hex(randomblob(6))) || '}')");
const QString kAhora = QStringLiteral("(datetime('now','localtime'))");

QString expandMacros(QString sql) {
    sql.replace(QLatin1String("{{GUID}}"), kGuid);
    sql.replace(QLatin1String("{{AHORA}}"), kAhora);
    return sql;
}

void removeWithCompanions(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
}

int fail(const QString& where, const QString& message) {
    std::fprintf(stderr, "mkplantilla: %s: %s\n", qUtf8Printable(where), qUtf8Printable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: mkplantilla <output.bkp> <file.sql>...\n");
        return 2;
    }
    const QString output = args.at(1);
    // Built under another name and renamed at the end: a failed build leaves no template.
    const QString temp = output + QStringLiteral(".tmp");
    removeWithCompanions(output);
    removeWithCompanions(temp);

    QString current = output;
    try {
        auto db = corv::db::Database::create(temp, corv::db::KeyMode::None);
        {
            auto tx = db->transaction();
            for (int i = 2; i < args.size(); ++i) {
                current = args.at(i);
                QFile file(current);
                if (!file.open(QIODevice::ReadOnly))
                    throw corv::Error(corv::nerr::FileNotFound, file.errorString());
                const QString sql = expandMacros(QString::fromUtf8(file.readAll()));
                if (sql.contains(QLatin1String("{{")))
                    throw corv::Error(corv::nerr::SyntaxError, QStringLiteral("unknown macro"));
                db->execScript(sql);
            }
            current = output;
            tx.commit();
        }
        const QString check = db->scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        if (check != QLatin1String("ok"))
            throw corv::Error(corv::nerr::DiskError, QStringLiteral("integrity check: ") + check);
        db->exec(QStringLiteral("VACUUM"));
        db->close();
    } catch (const corv::Error& e) {
        removeWithCompanions(temp);
        return fail(current, QStringLiteral("error %1: %2").arg(e.numero()).arg(e.descripcion()));
    } catch (const std::exception& e) {
        removeWithCompanions(temp);
        return fail(current, QString::fromLocal8Bit(e.what()));
    }

    if (!QFile::rename(temp, output)) {
        removeWithCompanions(temp);
        return fail(output, QStringLiteral("cannot rename the built file"));
    }
    return 0;
}

#include "support/preparado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "platform/core/error.h"
#include "platform/db/database.h"

namespace corv::test::preparado {
namespace {

const QString kClave = QStringLiteral("clave");
const QString kFinca = QStringLiteral("Prueba.fin");
const QString kSello = QStringLiteral("plantilla");

QString plantillaActual() { return QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"); }

// Size and last change of the template: a rebuilt template makes the folder stale.
QString sello(const QString& plantilla) {
    const QFileInfo fi(plantilla);
    return QString::number(fi.size()) + QLatin1Char(' ') + QString::number(fi.lastModified().toMSecsSinceEpoch());
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

void escribirPrivado(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    // Owner-only before anything is written into it.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(contenido) != contenido.size())
        throw Error(nerr::DiskError, QStringLiteral("No se pudo escribir %1").arg(ruta));
}

// The template keyed with the installation's key, at `ruta`.
void cifrarPlantilla(const QString& plantilla, const QString& ruta) {
    const QString temporal = ruta + QStringLiteral(".tmp");
    QFile::remove(temporal);
    if (!QFile::copy(plantilla, temporal))
        throw Error(nerr::FileNotFound, QStringLiteral("No se pudo copiar la plantilla %1").arg(plantilla));
    QFile::setPermissions(temporal, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db::Database::open(temporal)->close();
    QFile::remove(ruta);
    if (!QFile::rename(temporal, ruta)) throw Error(nerr::DiskError, QStringLiteral("No se pudo dejar %1").arg(ruta));
}

QString g_finca;  // the shared farm file; empty: this process prepares its own

}  // namespace

QString iniciar() {
    const QDir carpeta(QStringLiteral(CORV_TEST_PREPARADO));
    const QByteArray clave = leer(carpeta.filePath(kClave));
    if (!clave.isEmpty() && QFile::exists(carpeta.filePath(kFinca)) &&
        leer(carpeta.filePath(kSello)) == sello(plantillaActual()).toUtf8()) {
        g_finca = carpeta.filePath(kFinca);
        return QString::fromUtf8(clave);
    }
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

QString finca() {
    if (!g_finca.isEmpty()) return g_finca;
    static std::unique_ptr<QTemporaryDir> propia;
    static QString ruta;
    if (ruta.isEmpty()) {
        propia = std::make_unique<QTemporaryDir>();
        if (!propia->isValid()) throw Error(nerr::DiskError, QStringLiteral("no temporary folder"));
        cifrarPlantilla(plantillaActual(), propia->filePath(kFinca));
        ruta = propia->filePath(kFinca);
    }
    return ruta;
}

void preparar(const QString& ruta, const QString& plantilla) {
    QDir().mkpath(ruta);
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QDir carpeta(ruta);
    QFile::remove(carpeta.filePath(kSello));  // stale until the end
    const QString clave = QString::number(QRandomGenerator::system()->generate64(), 36);
    escribirPrivado(carpeta.filePath(kClave), clave.toUtf8());
    db::keys::setInstallationPassword(clave);
    cifrarPlantilla(plantilla, carpeta.filePath(kFinca));
    escribirPrivado(carpeta.filePath(kSello), sello(plantilla).toUtf8());
}

}  // namespace corv::test::preparado

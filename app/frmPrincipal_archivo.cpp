#include "app/frmPrincipal_archivo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSaveFile>
#include <cstdio>

#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_archivos.h"
#include "comun/basFunciones_formularios.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"

namespace corv::archivo {
namespace {

constexpr int kErrorRutaArchivo = 75;  // path or file access error

QByteArray resumen(const QString& ruta, qint64* tamano) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(kErrorRutaArchivo, QStringLiteral("No se puede leer el archivo %1").arg(QDir::toNativeSeparators(ruta)));
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        throw Error(nerr::DiskError, QStringLiteral("Error leyendo el archivo %1").arg(QDir::toNativeSeparators(ruta)));
    if (tamano) *tamano = f.size();
    return h.result();
}

}  // namespace

PunteroOcupado::PunteroOcupado() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    procesarMensajes();
}

PunteroOcupado::~PunteroOcupado() { restaurar(); }

void PunteroOcupado::restaurar() {
    if (!activo_) return;
    activo_ = false;
    QApplication::restoreOverrideCursor();
}

void procesarMensajes() { QCoreApplication::processEvents(); }

QString carpetaDialogos() { return corv::ui::startFolder(); }

void copiarVerificado(const QString& origen, const QString& destino, bool conservarFecha) {
    const QFileInfo fo(origen);
    if (!fo.exists() || !fo.isFile())
        throw Error(nerr::FileNotFound, QStringLiteral("No se encontró el archivo %1").arg(QDir::toNativeSeparators(origen)));
    const QFileInfo fd(destino);
    if (fd.fileName().isEmpty() || !fd.absoluteDir().exists())
        throw Error(kErrorRutaArchivo, QStringLiteral("La carpeta de destino no existe: %1").arg(QDir::toNativeSeparators(fd.absolutePath())));

    // The copy is written whole beside the target and moved over it only once checked,
    // so a failure leaves the target (often the farm file itself) untouched.
    QFile in(origen);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(kErrorRutaArchivo, QStringLiteral("No se puede leer el archivo %1").arg(QDir::toNativeSeparators(origen)));
    QSaveFile out(fd.absoluteFilePath());
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        throw Error(kErrorRutaArchivo, QStringLiteral("No se puede escribir en %1: %2")
                                           .arg(QDir::toNativeSeparators(destino), out.errorString()));
    QCryptographicHash hOrigen(QCryptographicHash::Sha256);
    qint64 total = 0;
    QByteArray bloque;
    while (!(bloque = in.read(1 << 20)).isEmpty()) {
        hOrigen.addData(bloque);
        total += bloque.size();
        if (out.write(bloque) != bloque.size()) {
            out.cancelWriting();
            throw Error(nerr::DiskError, QStringLiteral("No se pudo escribir la copia %1: %2")
                                             .arg(QDir::toNativeSeparators(destino), out.errorString()));
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        throw Error(nerr::DiskError, QStringLiteral("Error leyendo el archivo %1").arg(QDir::toNativeSeparators(origen)));
    }
    if (total != in.size()) {
        out.cancelWriting();
        throw Error(nerr::DiskError, QStringLiteral("El archivo %1 cambió mientras se copiaba").arg(QDir::toNativeSeparators(origen)));
    }
    if (!out.commit())
        throw Error(nerr::DiskError, QStringLiteral("No se pudo escribir la copia %1: %2")
                                         .arg(QDir::toNativeSeparators(destino), out.errorString()));

    // Read the copy back from the disk: what the user keeps must equal the farm file.
    qint64 tamanoCopia = -1;
    if (resumen(fd.absoluteFilePath(), &tamanoCopia) != hOrigen.result() || tamanoCopia != total)
        throw Error(nerr::DiskError, QStringLiteral("La copia %1 no coincide con el original").arg(QDir::toNativeSeparators(destino)));

    QFile copia(fd.absoluteFilePath());
    copia.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (conservarFecha && copia.open(QIODevice::ReadWrite)) {
        copia.setFileTime(fo.lastModified(), QFileDevice::FileModificationTime);
        copia.close();
    }
}

bool mismoArchivo(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.absoluteFilePath() == fb.absoluteFilePath()) return true;
    if (!fa.exists() || !fb.exists()) return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

bool descargarVentanas() {
    // The farm window asks whether to close the farm: ask before anything else goes.
    if (QWidget* potreros = basFunciones::formularioCargado(QStringLiteral("frmPotreros")))
        if (!basFunciones::descargarFormulario(potreros)) return false;
    QList<QPointer<QWidget>> pendientes;
    for (QWidget* w : basFunciones::formulariosCargados())
        if (w != g_frmPrincipal) pendientes.append(w);
    for (const auto& w : pendientes)
        if (w && !basFunciones::descargarFormulario(w)) return false;
    borrarVentanasCerradas();
    return true;
}

void borrarVentanasCerradas() {
    // A closed window is deleted by the event loop; until then it could be found and shown
    // again by the next farm's opening, which runs before the loop turns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    procesarMensajes();
}

QWidget* mostrarUnaVez(QWidget* formulario) {
    QWidget* abierto = nullptr;
    for (QWidget* w : basFunciones::formulariosCargados())
        if (w != formulario && ventana::Nombre(w) == formulario->objectName()) abierto = w;
    if (abierto) {
        delete formulario;
        return basFunciones::mostrarFormulario(abierto);
    }
    return basFunciones::mostrarFormulario(formulario);
}

std::shared_ptr<db::Database> abrirArchivoFinca(const QString& ruta) {
    db::OpenOptions sinProteger;
    sinProteger.protectPlainFile = false;
    auto base = db::Database::open(ruta, sinProteger);
    if (!base->tableExists(QStringLiteral("ParametrosVarios"))) {
        base->close();
        throw Error(nerr::NotValidPassword, QStringLiteral("El archivo no es una finca de Corvalenta."));
    }
    if (!base->encrypted()) {
        base->close();
        base = db::Database::open(ruta);
    }
    return base;
}

void liberarFinca() {
    // An animal being edited or a pending breed belongs to the farm being closed.
    g_estadoAnimal.reiniciar();
    if (g_dbFinca) {
        const QString ruta = g_dbFinca->path();
        bool cerrada = false;
        try {
            if (g_dbFinca->isOpen()) {
                g_dbFinca->close();
                cerrada = true;
            }
        } catch (...) {
            // Closing an already broken connection: nothing left to release.
        }
        g_dbFinca.reset();
        if (cerrada) recordarCierre(ruta);
    }
}

namespace {

const QString kSeccionCierres = QStringLiteral("FincasCerradas");

// The settings key of a farm file: a mark of its full path.
QString claveCierre(const QString& ruta) {
    const QFileInfo fi(ruta);
    const QString completa = fi.canonicalFilePath().isEmpty() ? fi.absoluteFilePath() : fi.canonicalFilePath();
    return QString::fromLatin1(QCryptographicHash::hash(completa.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString huella(const QString& ruta) {
    const QFileInfo fi(ruta);
    if (!fi.exists()) return {};
    return QStringLiteral("%1:%2").arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch());
}

QStringList tablasPlantilla() {
    static QStringList tablas;
    if (tablas.isEmpty()) {
        try {
            db::OpenOptions o;
            o.key = db::KeyMode::None;
            o.readOnly = true;
            tablas = db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), o)->tables();
        } catch (const Error&) {
            // Without the template only the pages are checked.
        }
    }
    return tablas;
}

}  // namespace

void recordarCierre(const QString& ruta) {
    const QString h = huella(ruta);
    if (h.isEmpty()) return;
    try {
        settings::saveText(settings::kApp, kSeccionCierres, claveCierre(ruta), h);
    } catch (...) {
        // Without the record the next opening checks the whole file: slower, never wrong.
    }
}

EstadoFinca revisarArchivoFinca(db::Database& base) {
    EstadoFinca estado;
    const QString ruta = base.path();
    try {
        QStringList propias = base.tables();
        for (QString& t : propias) t = t.toLower();
        for (const QString& t : tablasPlantilla())
            if (!propias.contains(t.toLower())) estado.faltantes << t;

        // A file cut short loses its last pages: its header still counts them.
        const qint64 paginas = base.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        const qint64 tamanoPagina = base.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        if (paginas * tamanoPagina > QFileInfo(ruta).size()) estado.danada = true;

        try {
            estado.construccion = base.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios "
                                                             "WHERE Nombre = 'ConstruccionBase'"))
                                      .toInt();
        } catch (const Error&) {
            // Without its parameters the file is judged by its tables and pages alone.
        }

        const QString registrada = settings::getText(settings::kApp, kSeccionCierres, claveCierre(ruta));
        if (!estado.danada && (registrada.isEmpty() || registrada != huella(ruta)))
            estado.danada = base.scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok");
    } catch (const Error&) {
        estado.danada = true;  // a page that cannot be read
    }
    return estado;
}

}  // namespace corv::archivo

#include "app/actualizador/actualizador.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "comun/actualizador/comparacion.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"


namespace corv::basActualizador {

namespace {

const QString kObjeto = QStringLiteral("basActualizador");
const QString kTitulo = QStringLiteral("Actualización de una Finca Corval");

void plantillaNoValida() {
    ui::msgBox(QStringLiteral("La plantilla de su programa no puede ser\r\nreconocida.  Restaurela o comuníquese con "
                              "\r\nsu proveedor del programa."),
               ui::vbCritical + ui::vbOKOnly, QStringLiteral("El Formato de la Plantilla no es Válido"));
}

void cerrarBases() {
    if (g_dbPlantilla) g_dbPlantilla->close();
    g_dbPlantilla.reset();
    archivo::liberarFinca();
}

// Where the copy taken before an upgrade goes: the user's BackupCorval folder, under the
// farm's name, the word "actualizacion" and the time, never over an earlier copy.
QString rutaCopia(const QString& ruta) {
    const QString carpeta = paths::dataFile(QStringLiteral("BackupCorval"));
    if (!QDir().mkpath(carpeta))
        throw Error(75, QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(carpeta)));
    const QString base = QStringLiteral("%1_antes_actualizacion_%2")
                             .arg(QFileInfo(ruta).completeBaseName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString nombre = QDir(carpeta).filePath(base + QStringLiteral(".fin"));
    for (int i = 2; QFileInfo::exists(nombre); ++i)
        nombre = QDir(carpeta).filePath(QStringLiteral("%1_%2.fin").arg(base).arg(i));
    return nombre;
}

bool tablaDeTrabajo(const QString& t) {
    return t.startsWith(QLatin1String("_bkp"), Qt::CaseInsensitive) ||
           t.compare(QLatin1String("ReporteActualizador"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("EliminadosActualizador"), Qt::CaseInsensitive) == 0;
}

using Conteos = std::map<QString, qint64>;

Conteos contarFilas(db::Database& db) {
    Conteos c;
    for (const QString& t : db.tables())
        if (!tablaDeTrabajo(t))
            c[t.toLower()] = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoteIdentifier(t)))
                                 .toLongLong();
    return c;
}

// What the run must have achieved before it is kept: the template's tables, columns and
// saved queries in the farm file, the build stamp, and no table with fewer rows than it
// had after the clean-up.
QString comprobar(db::Database& finca, db::Database& plantilla, const Conteos& antes) {
    for (const QString& t : plantilla.tables()) {
        if (!finca.tableExists(t)) return QStringLiteral("Falta la tabla %1.").arg(t);
        for (const db::ColumnInfo& c : plantilla.columns(t))
            if (!finca.columnExists(t, c.name)) return QStringLiteral("Falta el campo %1 de la tabla %2.").arg(c.name, t);
    }
    for (const db::ViewInfo& v : plantilla.viewInfos())
        if (v.name != QLatin1String("ej_Categorias") && !finca.viewExists(v.name))
            return QStringLiteral("Falta la consulta %1.").arg(v.name);
    const Conteos despues = contarFilas(finca);
    for (const auto& [tabla, n] : antes) {
        const auto it = despues.find(tabla);
        if (it == despues.end()) return QStringLiteral("Desapareció la tabla %1.").arg(tabla);
        if (it->second < n)
            return QStringLiteral("La tabla %1 quedó con %2 registros de %3.").arg(tabla).arg(it->second).arg(n);
    }
    if (finca.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'")).toString() !=
        QString::number(RevisionPrograma()))
        return QStringLiteral("No se pudo registrar la construcción de la finca.");
    return {};
}

// The steps in their fixed order. Stops at the first that fails: the whole run is undone
// anyway, so going on would only add messages.
QString motivoDe(const QString& motivo) {
    return motivo.isEmpty() ? QStringLiteral("Un paso de la actualización no terminó.") : motivo;
}

QString ejecutarPasos(db::Database& finca) {
    if (!BorrarReporteAnterior()) return motivoDe(UltimoFalloComparacion());
    if (!EliminarTablasBackup() || !EliminarDatosInconsistentes()) return motivoDe(UltimoFallo());
    const Conteos antes = contarFilas(finca);
    if (!EliminarRelaciones() || !EliminarIndices()) return motivoDe(UltimoFallo());
    if (!CompararTablas()) return motivoDe(UltimoFalloComparacion());
    if (!IgualarIndices() || !IgualarConsultas()) return motivoDe(UltimoFallo());
    RegistrarNumeroVersion();
    if (!ActualizarIdentificacion() || !ActualizarModificado()) return motivoDe(UltimoFallo());
    return comprobar(finca, *g_dbPlantilla, antes);
}

QByteArray resumenArchivo(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return h.result();
}

// After a transaction the engine undid by itself, with every connection closed: the farm
// file must equal the copy taken before the run. When it does not (the undo could not
// finish and left its journal), the copy replaces it. False when that failed too.
bool volverALaCopia(const QString& ruta, const QString& copia) {
    const QString diario = ruta + QStringLiteral("-journal");
    const QByteArray original = resumenArchivo(copia);
    if (original.isEmpty()) return false;
    if (!QFileInfo::exists(diario) && resumenArchivo(ruta) == original) return true;
    try {
        archivo::copiarVerificado(copia, ruta, true);
    } catch (const Error&) {
        return false;
    }
    // The journal held the undo of the run: over the copy it must never be played.
    QFile::remove(diario);
    return !QFileInfo::exists(diario) && resumenArchivo(ruta) == original;
}

}  // namespace

void ActualizarArchivoFinca(const QString& ruta) {
    Procedimiento p(QStringLiteral("mnuArActualizarVersionArchivo_Click"), kObjeto);
    archivo::PunteroOcupado puntero;

    // Opening it as a farm file gives a plain file the installation's password; a file
    // that cannot be opened stops the command here, before any step.
    p.paso = 2;
    std::shared_ptr<db::Database> base;
    QString rechazo;
    if (!p.ejecutar([&] {
            try {
                base = archivo::abrirArchivoFinca(ruta);
                // A damaged file is not upgraded: the steps would copy what is left of it.
                if (archivo::revisarArchivoFinca(*base).danada) {
                    base->close();
                    base.reset();
                    rechazo = archivo::kFincaDanada;
                }
            } catch (const db::DamagedFile&) {
                rechazo = archivo::kFincaDanada;
            } catch (const Error& e) {
                if (e.numero() != nerr::NotValidPassword && e.numero() != nerr::InUseByAnotherUser) throw;
                rechazo = e.descripcion();
            }
        }))
        return;
    if (!base) {
        puntero.restaurar();
        ui::msgBox(QStringLiteral("No se pudo abrir la finca %1.\n%2").arg(QDir::toNativeSeparators(ruta), rechazo),
                   ui::vbExclamation, kTitulo);
        return;
    }
    base->close();
    base.reset();

    p.paso = 4;
    if (!p.ejecutar([&] {
            db::OpenOptions o;
            o.key = db::KeyMode::None;
            o.readOnly = true;
            g_dbPlantilla = db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), o);
        }))
        return;
    p.paso = 5;
    bool plantillaValida = false;
    p.ejecutar([&] { plantillaValida = g_dbPlantilla && !g_dbPlantilla->tables().isEmpty(); });
    if (!plantillaValida) {
        cerrarBases();
        puntero.restaurar();
        plantillaNoValida();
        return;
    }

    // The copy is taken and checked before anything is written; without it nothing runs.
    p.paso = 6;
    QString copia;
    bool copiada = false;
    if (!p.ejecutar([&] {
            copia = rutaCopia(ruta);
            archivo::copiarVerificado(ruta, copia, true);
            copiada = true;
        }))
        return;
    if (!copiada) {
        cerrarBases();
        puntero.restaurar();
        ui::msgBox(QStringLiteral("No se pudo sacar la copia de seguridad de la finca; la finca no se actualizó."),
                   ui::vbExclamation + ui::vbOKOnly, kTitulo);
        return;
    }

    p.paso = 7;
    if (!p.ejecutar([&] { g_dbFinca = archivo::abrirArchivoFinca(ruta); })) return;
    if (!fincaAbierta()) {
        cerrarBases();
        return;
    }

    p.paso = 8;
    LimpiarFallo();
    QString motivo;
    bool anulada = false;  // the engine undid the transaction by itself (a full disk, a failed write)
    try {
        // Begun here with the steps: a file that is read-only or in use fails like a step.
        db::Transaction t = g_dbFinca->transaction();
        try {
            motivo = ejecutarPasos(*g_dbFinca);
        } catch (const Error& e) {
            motivo = e.descripcion();
        } catch (const std::exception& e) {
            motivo = QString::fromUtf8(e.what());
        }
        if (motivo.isEmpty()) {
            // Not through the controller: its "go on" would take a failed commit for a kept one.
            try {
                t.commit();
            } catch (const Error& e) {
                motivo = QStringLiteral("No se pudieron guardar los cambios. ") + e.descripcion();
            }
        }
        anulada = g_dbFinca->transactionAborted();
        if (!motivo.isEmpty()) {
            try {
                t.rollback();
            } catch (const Error&) {
                anulada = true;  // the undo itself failed: only the copy is sure
            }
        }
    } catch (const Error& e) {
        motivo = e.descripcion();
    }

    cerrarBases();
    puntero.restaurar();
    if (motivo.isEmpty()) {
        ui::msgBox(QStringLiteral("La comparación ha terminado con éxito"), ui::vbInformation + ui::vbOKOnly,
                   QStringLiteral("Ejecución finalizada"));
        return;
    }
    if (anulada && !volverALaCopia(ruta, copia)) {
        ui::msgBox(QStringLiteral("La actualización de la finca no se completó y no se pudo devolver la finca a como "
                                  "estaba.\n%1\nRestaure la copia de seguridad sacada antes de actualizar, que está en:\n%2")
                       .arg(motivo, QDir::toNativeSeparators(copia)),
                   ui::vbCritical + ui::vbOKOnly, kTitulo);
        return;
    }
    ui::msgBox(QStringLiteral("La actualización de la finca no se completó y la finca quedó como estaba.\n%1\n"
                              "La copia de seguridad sacada antes de actualizar está en:\n%2")
                   .arg(motivo, QDir::toNativeSeparators(copia)),
               ui::vbCritical + ui::vbOKOnly, kTitulo);
}

}  // namespace corv::basActualizador

#include "comun/basFunciones_archivos.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegTool.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/xlsx/workbook.h"

namespace corv::basFunciones {
namespace {

const QString kModulo = QStringLiteral("basFunciones");

VisorTexto& visor() {
    static VisorTexto v;
    return v;
}

Error errorArchivo(const QString& ruta, const QString& detalle) {
    return Error(xlsx::kPathError, QStringLiteral("Error de acceso a la ruta o el archivo: %1 (%2)")
                                       .arg(QDir::toNativeSeparators(ruta), detalle));
}

// Replaces the file's content with `datos`.
void escribirArchivo(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw errorArchivo(ruta, f.errorString());
    if (f.write(datos) != datos.size()) throw errorArchivo(ruta, f.errorString());
    f.close();
    if (f.error() != QFileDevice::NoError) throw errorArchivo(ruta, f.errorString());
}

qsizetype ultimoSeparador(const QString& ruta) {
    return std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
}

// Deletes one file, asking to retry while it cannot be deleted. False: the user gave up.
bool borrar(const QString& ruta) {
    for (;;) {
        const QFileInfo fi(ruta);
        if (!fi.exists() && !fi.isSymLink()) return true;  // nothing to delete is no failure
        if (fi.isDir() && !fi.isSymLink()) return true;   // not a file: nothing matches
        if (QFile::remove(ruta)) return true;
        if (ui::msgBox(QStringLiteral("El archivo no se puede eliminar, por que está siendo usado."),
                       ui::vbRetryCancel + ui::vbCritical) != ui::vbRetry)
            return false;
    }
}

// An extension is a name part only: no folders, no patterns.
bool extensionValida(const QString& ext) {
    if (ext.isEmpty() || ext == QLatin1String(".") || ext == QLatin1String("..")) return false;
    for (QChar c : ext)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
            c.unicode() < 0x20)
            return false;
    return !ext.startsWith(QLatin1Char('.'));
}

// Dates are stored as ISO text: they go to the sheet as dates.
void escribirCelda(xlsx::Sheet& hoja, int fila, int columna, const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        if (t.size() == 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
            if (const auto d = conv::fromIso(t)) return hoja.writeDate(fila, columna, *d);
        } else if (t.size() == 19 && t.at(4) == QLatin1Char('-') && t.at(10) == QLatin1Char(' ')) {
            if (const auto dt = conv::fromIsoDateTime(t)) return hoja.writeDateTime(fila, columna, *dt);
        }
    }
    hoja.writeValue(fila, columna, v);
}

}  // namespace

QString CarpetaEscritorio() { return RegTool::ObtenerCarpetaEscritorio(); }

void setVisorTexto(VisorTexto v) { visor() = std::move(v); }

bool MostrarEnVisor(const QString& ruta) {
    if (visor()) return visor()(ruta);
    // The desktop picks the viewer; the path travels as a URL, never through a shell.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

void GenerarArchivoLog(const QString& texto, const QString& nombre, bool abrir) {
    Procedimiento p(QStringLiteral("GenerarArchivoLog"), kModulo);
    p.paso = 1;
    const QString carpeta = CarpetaEscritorio();
    // The log stays in the desktop folder whatever the name holds.
    const QString base = QFileInfo(nombre + QStringLiteral(".txt")).fileName();
    const QString ruta = QDir(carpeta).filePath(base);
    if (!p.ejecutar([&] {
            if (base == QLatin1String(".txt") || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')))
                throw Error(nerr::BadFileName, QStringLiteral("Nombre de archivo incorrecto: %1").arg(nombre));
            QDir().mkpath(carpeta);
            escribirArchivo(ruta, (texto + QStringLiteral("\r\n")).toUtf8());
        }))
        return;
    if (abrir) p.ejecutar([&] { MostrarEnVisor(ruta); });
}

void MostrarArchivoLog(const QString& texto) {
    Procedimiento p(QStringLiteral("MostrarArchivoLog"), kModulo);
    p.paso = 1;
    const QString ruta = paths::dataFile(QStringLiteral("log.txt"));
    if (!p.ejecutar([&] { escribirArchivo(ruta, texto.toUtf8()); })) return;
    p.ejecutar([&] { MostrarEnVisor(ruta); });
}

QString AbrirArchivoExplorador(const QString& descripcion, const QString& extension, const QString& titulo,
                               const QString& archivoInicial, const QString& carpetaInicial) {
    ui::FileDialogSpec spec;
    spec.title = titulo;
    spec.filter = descripcion + QStringLiteral("|*.") + extension;
    spec.initialDir = carpetaInicial.isEmpty() ? paths::programDir() : carpetaInicial;
    spec.fileName = archivoInicial;
    return ui::prompter().openFile(spec);  // empty when cancelled
}

qint16 CrearCarpeta(const QString& carpeta) {
    Procedimiento p(QStringLiteral("CrearCarpeta"), kModulo);
    p.paso = 1;
    if (QFileInfo(carpeta).isDir()) return 1;
    bool creada = false;
    if (!p.ejecutar([&] {
            if (carpeta.trimmed().isEmpty())
                throw Error(nerr::BadFileName, QStringLiteral("Nombre de archivo incorrecto"));
            QDir padre = QFileInfo(QDir::cleanPath(carpeta)).dir();
            if (!padre.exists())
                throw Error(76, QStringLiteral("No se encontró la ruta de acceso: %1").arg(QDir::toNativeSeparators(padre.path())));
            if (!QDir().mkdir(carpeta))
                throw Error(75, QStringLiteral("Error de acceso a la ruta o el archivo: %1").arg(QDir::toNativeSeparators(carpeta)));
            creada = true;
        }))
        return 3;
    // After an ignored failure the folder is reported as created only when it exists.
    return creada || QFileInfo(carpeta).isDir() ? 2 : 3;
}

void EliminarArchivo(const QString& ruta) {
    Procedimiento p(QStringLiteral("EliminarArchivo"), kModulo);
    p.paso = 1;
    p.ejecutar([&] { borrar(ruta); });
}

void EliminarArchivosCarpeta(const QString& carpeta, const QString& extension) {
    Procedimiento p(QStringLiteral("EliminarArchivosCarpeta"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        if (!extensionValida(extension))
            throw Error(nerr::BadFileName, QStringLiteral("Nombre de archivo incorrecto: *.%1").arg(extension));
        const QDir dir(carpeta);
        if (carpeta.isEmpty() || !dir.exists()) return;
        const QString fin = QLatin1Char('.') + extension;
        const auto archivos = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& fi : archivos) {
            if (!fi.fileName().endsWith(fin, Qt::CaseInsensitive) || fi.fileName().size() <= fin.size()) continue;
            if (!borrar(fi.absoluteFilePath())) return;
        }
    });
}

QString ObtenerNombreArchivo(const QString& ruta, bool conExtension) {
    Procedimiento p(QStringLiteral("ObtenerNombreArchivo"), kModulo);
    p.paso = 1;
    const QString nombre = ruta.mid(ultimoSeparador(ruta) + 1);
    if (conExtension) return nombre;
    QString resultado;
    p.ejecutar([&] {
        if (nombre.size() < 4)
            throw Error(nerr::InvalidCall, QStringLiteral("Llamada a procedimiento o argumento no válido"));
        resultado = nombre.left(nombre.size() - 4);
    });
    return resultado;
}

void MoverArchivo(const QString& origen, const QString& destino) {
    // The file stays where it was when it cannot be moved (an existing destination too).
    QFile::rename(origen, destino);
}

void GenerarArchivoExcel(const QString& sql, const QString& ruta, const QString& titulo, const QString& asunto,
                         const QString& autor, const db::Params& parametros) {
    Procedimiento p(QStringLiteral("GenerarArchivoExcel"), kModulo);
    p.paso = 1;
    std::optional<db::Query> q;
    if (!p.ejecutar([&] {
            if (!fincaAbierta())
                throw objetoNoEstablecido();
            q.emplace(g_dbFinca->query(sql, parametros));
        }))
        return;

    p.paso = 2;
    std::optional<xlsx::Workbook> libro;
    xlsx::Sheet* hoja = nullptr;
    if (!p.ejecutar([&] {
            libro.emplace(ruta);
            hoja = &libro->addSheet(QStringLiteral("Hoja1"));
            libro->setProperties({titulo, asunto, autor});
        }))
        return;
    if (!hoja) return;

    // 32-bit: a query of any length fits (the sheet itself stops at 1,048,576 rows).
    qint32 fila = 1;
    bool hayFila = false;
    if (q && !p.ejecutar([&] { hayFila = q->next(); })) return;
    if (hayFila) {
        const int columnas = q->columnCount();
        for (int c = 0; c < columnas; ++c)
            if (!p.ejecutar([&] { hoja->writeText(fila, c + 1, q->columnName(c)); })) return;
    }
    ++fila;
    while (hayFila) {
        const int columnas = q->columnCount();
        for (int c = 0; c < columnas; ++c)
            if (!p.ejecutar([&] { escribirCelda(*hoja, fila, c + 1, q->value(c)); })) return;
        if (!p.ejecutar([&] { hayFila = q->next(); })) return;
        ++fila;
    }
    q.reset();

    p.paso = 3;
    p.ejecutar([&] { libro->close(); });
}

std::shared_ptr<db::Database> AbrirBaseDatos(const QString& ruta) {
    Procedimiento p(QStringLiteral("AbrirBaseDatos"), kModulo);
    p.paso = 1;
    std::shared_ptr<db::Database> base;
    // Open exclusively elsewhere, or another password: no message, no database.
    p.ejecutar([&] { base = db::Database::open(ruta, db::OpenOptions{}); },
               {nerr::InUseByAnotherUser, nerr::NotValidPassword});
    return base;
}

QString NivelAnterior(const QString& ruta) {
    const qsizetype i = ultimoSeparador(ruta);
    return i < 0 ? QString() : ruta.left(i + 1);
}

}  // namespace corv::basFunciones

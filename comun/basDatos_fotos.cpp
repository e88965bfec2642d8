#include "comun/basDatos_fotos.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

#include "comun/Globales.h"
#include "comun/basDatos_entrada.h"
#include "platform/core/paths.h"

namespace corv::basDatos {

QString CarpetaFotos() { return QDir(paths::dataDir()).filePath(QStringLiteral("Fotos")); }

QString ParteFincaFoto(const QString& nombreFinca) {
    QString parte = LimpiarNombreArchivo(nombreFinca);
    if (parte.size() >= 4 && parte.right(4) == QLatin1String(".fin")) parte.chop(4);
    return parte;
}

QString RutaFotoAnimal(const QString& nombreFinca, const QString& textoAnimal) {
    const QString nombre = ParteFincaFoto(nombreFinca) + QStringLiteral("__") + LimpiarNombreArchivo(textoAnimal) +
                           QStringLiteral(".jpg");
    // The cleaned parts hold no separator; the check keeps any name inside Fotos all the same.
    return RutaEnCarpeta(CarpetaFotos(), nombre);
}

QString NombreFincaAbierta() {
    if (g_frmPrincipal) {
        const QString nombre = g_frmPrincipal->property("m_sNomFinca").toString();
        if (!nombre.isEmpty()) return nombre;
    }
    QString nombre = QFileInfo(g_sRutaFinca).fileName();
    if (nombre.endsWith(QLatin1String(".fin"), Qt::CaseInsensitive)) nombre.chop(4);
    return nombre;
}

}  // namespace corv::basDatos

#include "comun/ControlErrores.h"

#include <QDateTime>
#include <QFile>

#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("ControlErrores");
const QString kProc = QStringLiteral("ManejoErrores");

int caja() {
    return ui::msgBox(QStringLiteral("Error en los Datos Ingresados por el Usuario."),
                      ui::vbAbortRetryIgnore + ui::vbInformation + ui::vbDefaultButton3,
                      QStringLiteral("Inconsistencias en la Información Ingresada"));
}

int mensajeFijo(const QString& texto, int devuelve) {
    ui::msgBox(texto, ui::vbOKOnly);
    return devuelve;
}

// One line of the fallback log for a failure of the controller itself.
void lineaErrCrit(int numero, const QString& descripcion, int pasoControlador, qint32 idAnimal) {
    QFile f(rutaErrCrit());
    const bool nuevo = !f.exists();
    if (!f.open(QIODevice::Append)) return;  // failures writing this file are ignored
    QByteArray out;
    if (nuevo) {
        const QDate hoy = QDate::currentDate();
        out += QStringLiteral("Registro de errores críticos iniciado en: %1 %2 de %3\r\n")
                   .arg(conv::monthName(hoy.month()))
                   .arg(hoy.day())
                   .arg(hoy.year())
                   .toUtf8();
        out += "COD.ERR    DESCRIPCION            OBJETO    PROCEDIMIENTO    PASO    IDANIMAL    FECHA-HORA\r\n";
    }
    const QStringList campos = {QString::number(numero), descripcion, kObjeto, kProc,
                                QString::number(pasoControlador), QString::number(idAnimal),
                                conv::formatDateTime(QDateTime::currentDateTime(), QStringLiteral("dd/mm/yyyy hh:nn:ss"))};
    out += campos.join(QStringLiteral(";    ")).toUtf8() + "\r\n";
    f.write(out);
}

enum class Registro { Hecho, Abandonado, ErrorDisco };

// Writes one row of RegistroErrores. The system wrote the row in ten steps (open the
// record set, add, seven fields, save); when the table cannot be written, each of those
// steps failed and left its own line in the fallback log.
Registro registrar(qint32 numero, const QString& descripcion, const QString& procedimiento,
                   const QString& objeto, qint16 paso, qint32 idAnimal, int pasoControlador) {
    try {
        g_dbFinca->exec(QStringLiteral("INSERT INTO RegistroErrores (Numero, Descripcion, Objeto, Procedimiento, "
                                       "Paso, IDAnimal, Fecha_Hora) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {numero, descripcion.left(255), objeto.left(50), procedimiento.left(50),
                         static_cast<int>(paso), idAnimal, QDateTime::currentDateTime()});
        return Registro::Hecho;
    } catch (const Error& e) {
        if (e.numero() == nerr::ObjectInvalid) return Registro::Abandonado;
        lineaErrCrit(e.numero(), e.descripcion(), pasoControlador, idAnimal);
        if (e.numero() == nerr::DiskError) return Registro::ErrorDisco;
        // The record set never opened: the nine steps after it failed on an unset object.
        for (int i = 0; i < 9; ++i)
            lineaErrCrit(nerr::ObjectNotSet, QStringLiteral("Variable de objeto o bloque With no establecido"),
                         pasoControlador, idAnimal);
        return Registro::Hecho;
    } catch (const std::exception& e) {
        lineaErrCrit(nerr::InvalidCall, QString::fromUtf8(e.what()), pasoControlador, idAnimal);
        return Registro::Hecho;
    }
}

}  // namespace

QString rutaErrCrit() { return paths::dataFile(QStringLiteral("ErrCrit.txt")); }

int ManejoErrores(qint32 numero, const QString& descripcion, const QString& procedimiento,
                  const QString& objeto, qint16 paso, qint32 idAnimal) {
    try {
        if (!fincaAbierta()) return caja();

        switch (numero) {
        case 380: return caja();
        case 381:
            return mensajeFijo(QStringLiteral("Faltan Datos,(Por ejemplo los datos del Criador en el formualrio del botón de la casita!!)"), kContinuar);
        case 53: return mensajeFijo(QStringLiteral("No se encontró el archivo"), kSalir);
        case 5:
            return mensajeFijo(QStringLiteral("No se encontraron datos.  Repita la operación\n"
                                              "y si el problema persiste reinicie el programa."),
                               kContinuar);
        case 3022:
            return mensajeFijo(QStringLiteral("Por Favor Revise Las Razas De los Animales Transferidos. Se Encontró Una "
                                              "Incompatibilidad Menor Entre Las Razas De Las Bases De Datos"),
                               kContinuar);
        case 3113:
            return mensajeFijo(QStringLiteral("Por Favor Borre  y Reingrese el Dato, Hubo una Incompatibilidad Menor."),
                               kContinuar);
        case 91: case 3021: case 3061: case 3075: case 3076: case 3371: case 3376: case 3705: case 1004: case 13:
            return kContinuar;
        default: break;
        }

        if (numero == 0) {
            const Registro r = registrar(0, QStringLiteral("Falta un \"Exit Sub\" o un \"Exit Function\" en el procedimiento"),
                                         procedimiento, objeto, 0, 0, 4);
            // A closed handle abandons the row and asks, as for every other number.
            if (r == Registro::Abandonado) return caja();
            return r == Registro::ErrorDisco ? kContinuar : kSalir;
        }
        if (numero == -1) {
            registrar(-1, descripcion, procedimiento, objeto, 0, 0, 104);
            return kSalir;
        }
        if (registrar(numero, descripcion, procedimiento, objeto, paso, idAnimal, 5) == Registro::ErrorDisco)
            return kContinuar;
        return caja();
    } catch (...) {
        // Only the box itself can get here; the controller never lets a failure escape.
        lineaErrCrit(nerr::InvalidCall, QStringLiteral("Falla al mostrar el mensaje"), 6, idAnimal);
        return kSalir;
    }
}

}  // namespace corv

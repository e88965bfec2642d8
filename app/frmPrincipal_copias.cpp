// The user's own copies of the farm file: the monthly reminder, the copy to a place the
// user chooses, and the restore of such a copy as the working farm file.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Error;
using corv::Procedimiento;
namespace archivo = corv::archivo;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
const QString kParametro = QStringLiteral("FechaUltimaCopiaExterna");
const QString kRecomendacion = QStringLiteral("Se recomienda grabar en un CD, memoria USB u otro dispositivo externo.");

// Where the user's copies are proposed: the home folder (the machine has no drive root
// of its own for the user).
QString carpetaCopias() { return QDir::homePath(); }

}  // namespace

void corv::archivo::registrarCopiaExterna(corv::db::Database& db) {
    const QString hoy = corv::conv::isoDate(QDate::currentDate());
    corv::db::Transaction t(db);
    const int n = db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = ? WHERE Nombre = ?"),
                          {hoy, QDateTime::currentDateTime(), kParametro});
    if (n == 0)
        db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {kParametro, hoy});
    t.commit();
}

bool frmPrincipal::EsTiempoCopia(qint16& dias) {
    Procedimiento p(QStringLiteral("EsTiempoCopia"), kObjeto);
    bool resultado = false;
    p.paso = 1;
    std::optional<corv::db::Row> fila;
    if (!p.ejecutar([&] {
            fila = corv::g_dbFinca->firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                             {kParametro});
        }))
        return resultado;

    p.paso = 2;
    if (!fila) {
        p.ejecutar([&] {
            corv::g_dbFinca->exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, NULL)"),
                                  {kParametro});
        });
        dias = 0;
        return true;
    }
    p.paso = 3;
    if (fila->isNull(QStringLiteral("Valor"))) {
        dias = 0;
        return true;
    }
    p.paso = 4;
    p.ejecutar([&] {
        const QString texto = fila->value(QStringLiteral("Valor")).toString();
        const auto fecha = corv::conv::parseDate(texto);
        if (!fecha) throw Error(corv::nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
        const QDate hoy = QDate::currentDate();
        const int meses = (hoy.year() * 12 + hoy.month()) - (fecha->year() * 12 + fecha->month());
        if (meses > 1) {
            dias = static_cast<qint16>(std::min<qint64>(fecha->daysTo(hoy), 32767));
            resultado = true;
        }
    });
    return resultado;
}

void frmPrincipal::SacarCopiaExterna(const QString& ruta, bool recordatorio) {
    Procedimiento p(QStringLiteral("SacarCopiaExterna"), kObjeto);
    p.paso = 1;
    if (!corv::fincaAbierta()) return;
    if (recordatorio) {
        qint16 dias = 0;
        if (!EsTiempoCopia(dias)) return;
        const QString pregunta =
            dias == 0 ? QStringLiteral("Es tiempo de sacar backup de su base de datos. Desea hacerlo en este momento? ")
                      : QStringLiteral("Han pasado %1 días desde el último backup. Desea sacar backup en este momento? ").arg(dias);
        if (ui::msgBox(pregunta + QStringLiteral("(") + kRecomendacion + QStringLiteral(")"), ui::vbYesNo + ui::vbInformation) != ui::vbYes)
            return;
    } else {
        ui::msgBox(kRecomendacion, ui::vbInformation + ui::vbOKOnly);
    }

    p.paso = 2;
    ui::FileDialogSpec spec;
    spec.filter = archivo::kFiltroFincas;
    spec.initialDir = carpetaCopias();
    spec.fileName = nombreArchivo(ruta);
    QString destino;
    for (;;) {
        destino = ui::prompter().saveFile(spec);
        if (destino.isEmpty()) return;
        // Copying the farm file onto itself would replace the open file under its connection.
        if (!archivo::mismoArchivo(destino, ruta)) break;
        ui::msgBox(QStringLiteral("El archivo destino debe ser diferente al original"), ui::vbCritical);
    }
    m_sTituloArchivo = QFileInfo(destino).fileName();

    p.paso = 3;
    archivo::PunteroOcupado puntero;
    bool copiado = false;
    if (!p.ejecutar([&] {
            archivo::copiarVerificado(ruta, destino);
            copiado = true;
        }))
        return;
    puntero.restaurar();
    // Only a copy that was checked counts as a backup.
    if (!copiado) return;

    p.paso = 4;
    if (!p.ejecutar([&] { archivo::registrarCopiaExterna(*corv::g_dbFinca); })) return;

    p.paso = 5;
    ui::msgBox(QStringLiteral("El backup se realizó con éxito"), ui::vbOKOnly);
}

void frmPrincipal::RestaurarCopiaExterna() {
    Procedimiento p(QStringLiteral("RestaurarCopiaExterna"), kObjeto);
    p.paso = 1;
    if (ui::msgBox(QStringLiteral("Seleccione el archivo a restaurar"), ui::vbOKCancel) == ui::vbCancel) return;

    p.paso = 2;
    ui::FileDialogSpec abrir;
    abrir.filter = archivo::kFiltroFincas;
    abrir.initialDir = carpetaCopias();
    const QString origen = ui::prompter().openFile(abrir);
    if (origen.isEmpty()) return;

    p.paso = 3;
    // The restored file goes by default where the working farm file is.
    const QString carpetaDestino = corv::g_sRutaFinca.isEmpty() ? QDir::homePath()
                                                                : QFileInfo(corv::g_sRutaFinca).absolutePath();
    if (ui::msgBox(QStringLiteral("Seleccione la carpeta destino. La ruta por defecto es ") + QDir::toNativeSeparators(carpetaDestino),
                   ui::vbOKCancel) == ui::vbCancel)
        return;

    p.paso = 4;
    ui::FileDialogSpec guardar;
    guardar.filter = archivo::kFiltroFincas;
    guardar.initialDir = carpetaDestino;
    guardar.fileName = QFileInfo(origen).fileName();
    const QString destino = ui::prompter().saveFile(guardar);
    if (destino.isEmpty()) return;

    p.paso = 5;
    const bool existe = QFileInfo::exists(destino);
    if (existe && ui::msgBox(QStringLiteral("El archivo destino ya existe. Desea sobreescribirlo?"), ui::vbYesNo) != ui::vbYes)
        return;

    // The open farm is closed before anything is copied: the target may be its own file.
    p.paso = 6;
    if (!AbrirArchivoUltimo()) return;

    p.paso = 7;
    archivo::PunteroOcupado puntero;
    bool copiado = false;
    if (!p.ejecutar([&] {
            archivo::copiarVerificado(origen, destino);
            copiado = true;
        }))
        return;
    puntero.restaurar();
    if (!copiado) return;
    ui::msgBox(QStringLiteral("La base de datos se ha restaurado con éxito."), ui::vbOKOnly);

    // A copy onto a new name is left for the user to open with the Open command.
    if (!existe) return;

    p.paso = 8;
    m_sTituloArchivo = QFileInfo(destino).fileName();
    if (!AbrirBaseDatos(destino)) return;

    p.paso = 9;
    p.ejecutar([&] { archivo::registrarCopiaExterna(*corv::g_dbFinca); });
}

void frmPrincipal::mnuArSacarCopia_Click() { SacarCopiaExterna(corv::g_sRutaFinca, false); }

void frmPrincipal::mnuArRestaurar_Click() { RestaurarCopiaExterna(); }

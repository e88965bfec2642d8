// The two export commands: a custom listing into a workbook, and the farm's topic
// tables into a database, each on a fresh copy of its template from the program folder.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "app/basInformeAccess.h"
#include "comun/ControlErrores.h"
#include "app/frmPrincipal.h"
#include "listings/basListados.h"
#include "listings/frmListados.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");

// The main window's busy pointer for the length of a command (its dialogs keep theirs).
struct CursorOcupado {
    explicit CursorOcupado(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
    ~CursorOcupado() { w_->unsetCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;

private:
    QWidget* w_;
};

// The target's name, with the filter's extension when the user typed none. Empty when
// the box was cancelled.
QString pedirDestino(const QString& titulo, const QString& filtro, const QString& extension) {
    corv::ui::FileDialogSpec spec;
    spec.title = titulo;
    spec.filter = filtro;
    spec.initialDir = corv::paths::programDir();
    // A save box: the user types a new name or picks an existing file to replace.
    QString ruta = corv::ui::prompter().saveFile(spec);
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty()) ruta += QLatin1Char('.') + extension;
    return ruta;
}

// Replaces `destino` with a copy of the template `plantilla` of the program folder.
void copiarPlantilla(const QString& plantilla, const QString& destino) {
    const QString origen = corv::paths::programFile(plantilla);
    if (!QFileInfo(origen).isFile())
        throw corv::Error(corv::nerr::FileNotFound, QStringLiteral("No se encontró el archivo: ") + plantilla);
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        throw corv::Error(70, QStringLiteral("Permiso denegado: ") + destino);
    if (!QFile::copy(origen, destino))
        throw corv::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") + destino);
    // The copy must be writable even when the installed template is not.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner | QFile::ReadOwner);
}

}  // namespace

void frmPrincipal::mnuCargaElectronica_Click() {
    corv::Procedimiento p(QStringLiteral("mnuCargaElectronica_Click"), kObjeto);
    CursorOcupado cursor(this);
    corv::bListadoCancelado = false;
    corv::iNumeroListado = 35;

    p.paso = 1;
    bool aceptado = false;
    {
        frmPeriodoProyeccion periodo(this);
        // The export always goes to a workbook: the option is set and kept out of reach.
        periodo.chkExcel->setChecked(true);
        periodo.chkExcel->setVisible(false);
        periodo.chkIdentAlterna->setVisible(false);
        aceptado = periodo.exec() == QDialog::Accepted;
    }
    // Closing the dialog by its frame is a cancel too.
    if (!aceptado || corv::bListadoCancelado) return;
    if (!corv::bListadoExcel) return;

    p.paso = 2;
    const QString ruta = pedirDestino(QStringLiteral("Nombre de la hoja de cálculo destino"),
                                      QStringLiteral("Archivos de excel 2007|*.xlsx"), QStringLiteral("xlsx"));
    if (ruta.isEmpty()) return;

    p.paso = 3;
    bool copiado = false;
    if (!p.ejecutar([&] {
            copiarPlantilla(QStringLiteral("Plantilla.excel"), ruta);
            copiado = true;
        }))
        return;
    if (!copiado) return;
    corv::sArchivoExcelListado = ruta;

    p.paso = 4;
    frmListados asistente(this);
    asistente.cmdNext->setEnabled(true);
    asistente.exec();
}

void frmPrincipal::ExportarAltamar() {
    corv::Procedimiento p(QStringLiteral("ExportarAltamar"), kObjeto);
    CursorOcupado cursor(this);
    corv::bListadoCancelado = false;
    corv::iNumeroListado = 75;

    p.paso = 1;
    bool aceptado = false;
    {
        frmPeriodoProyeccion periodo(this);
        periodo.chkExcel->setVisible(false);
        periodo.chkFiltro->setVisible(false);
        periodo.chkIdentAlterna->setVisible(false);
        periodo.cmdIntervalo->setVisible(false);
        aceptado = periodo.exec() == QDialog::Accepted;
    }
    if (!aceptado || corv::bListadoCancelado) return;

    p.paso = 2;
    // The target is a plain SQLite database made from the export template.
    const QString ruta = pedirDestino(QStringLiteral("Nombre de la base de datos destino"),
                                      QStringLiteral("Bases de datos de exportación SQLite|*.db"), QStringLiteral("db"));
    if (ruta.isEmpty()) return;
    // The template is copied over the chosen file: never over the open farm.
    if (corv::fincaAbierta() && QFileInfo::exists(ruta) &&
        QFileInfo(ruta).canonicalFilePath() == QFileInfo(corv::g_dbFinca->path()).canonicalFilePath()) {
        unsetCursor();
        corv::ui::msgBox(QStringLiteral("La base de datos destino no puede ser el archivo de la finca abierta. "
                                        "Indique otro nombre."),
                         corv::ui::vbExclamation);
        return;
    }

    p.paso = 3;
    bool copiado = false;
    if (!p.ejecutar([&] {
            copiarPlantilla(QStringLiteral("Plantilla.access"), ruta);
            copiado = true;
        }))
        return;
    if (!copiado) return;

    p.paso = 4;
    bool exportado = false;
    QStringList fallidos;
    p.ejecutar([&] { exportado = corv::basInformeAccess::GenerarInformeAccess(ruta, &fallidos); });
    unsetCursor();
    // Success is told only when every topic went in whole.
    if (exportado)
        corv::ui::msgBox(QStringLiteral("Base de datos generada correctamente."), corv::ui::vbOKOnly);
    else if (!fallidos.isEmpty())
        corv::ui::msgBox(QStringLiteral("La base de datos se generó, pero estos temas no se exportaron completos: "
                                        "%1. Revise el registro de errores.")
                             .arg(fallidos.join(QStringLiteral(", "))),
                         corv::ui::vbExclamation);
    else
        corv::ui::msgBox(QStringLiteral("No se pudo generar la base de datos de exportación. "
                                        "Revise el registro de errores."),
                         corv::ui::vbExclamation);
}

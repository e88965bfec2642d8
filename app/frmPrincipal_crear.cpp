// Creating a farm file: an empty one from the template, or one to be filled from the
// central web copy; with a farm open, "Sincronizar" synchronises it instead.
#include <QFileInfo>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/RegistroVentanas.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "sync/frmSincronizacionWeb.h"

using corv::Procedimiento;
namespace archivo = corv::archivo;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
const QString kPista = QStringLiteral("Si desea abrir una finca, diríjase al menú Archivo - Abrir finca");

// The dialog that names the new farm file. It accepts names that do not exist yet.
QString elegirArchivoNuevo() {
    ui::FileDialogSpec spec;
    spec.title = QStringLiteral("Crear nueva finca en Corval");
    spec.filter = archivo::kFiltroFincas;
    spec.initialDir = archivo::carpetaDialogos();
    return ui::prompter().saveFile(spec);
}

// Shows the synchronisation window modally, prepared for a full download or for the
// open farm.
void mostrarSincronizacion(bool descargaTotal) {
    frmSincronizacionWeb ventana(Principal());
    ventana.m_DescargaTotal = descargaTotal;
    ventana.CargarUsuario();
    ventana.exec();
}

// Steps shared by both commands once the file is chosen: confirm a replacement, copy the
// template, open the copy and stamp it. False when nothing was created.
bool crearFinca(frmPrincipal& w, Procedimiento& p, const QString& ruta, archivo::PunteroOcupado& puntero) {
    p.paso = 9;
    if (QFileInfo::exists(ruta)) {
        p.paso = 10;
        const int r = ui::msgBox(QStringLiteral("La finca ") + ruta + QStringLiteral(" ya existe") + QStringLiteral("\n") +
                                     QStringLiteral("Si reemplaza esta finca perderá toda la información que haya en ella.") +
                                     QStringLiteral("\n\n") + QStringLiteral("¿Está seguro que desea reemplazarla?"),
                                 ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
        if (r != ui::vbYes) {
            p.paso = 11;
            puntero.restaurar();
            ui::msgBox(kPista, ui::vbInformation);
            return false;
        }
    }

    p.paso = 12;
    archivo::procesarMensajes();
    bool copiado = false;
    if (!p.ejecutar([&] {
            archivo::copiarVerificado(corv::paths::programFile(QStringLiteral("pFinca.bkp")), ruta);
            copiado = true;
        }))
        return false;
    if (!copiado) return false;
    w.m_sTituloArchivo = QFileInfo(ruta).fileName();
    if (!w.AbrirBaseDatos(ruta)) return false;
    if (!p.ejecutar([&] { corv::settings::saveText(corv::settings::kApp, corv::settings::kSection,
                                                   QStringLiteral("UltimoArchivo"), ruta); }))
        return false;
    corv::cinta::MostrarArchivoReciente();

    corv::basActualizador::RegistrarNumeroVersion();
    // A farm made minutes ago has nothing to back up yet: it counts as copied today.
    p.ejecutar([&] { archivo::registrarCopiaExterna(*corv::g_dbFinca); });
    p.paso = 13;
    return true;
}

}  // namespace

void frmPrincipal::mnuNueva_Click() {
    Procedimiento p(QStringLiteral("mnuNueva_Click"), kObjeto);
    p.paso = 1;
    archivo::PunteroOcupado puntero;
    const QString ruta = elegirArchivoNuevo();
    p.paso = 2;
    if (ruta.isEmpty()) return;

    p.paso = 3;
    // A refused close of the farm window cancels the command.
    if (corv::g_dbFinca && !AbrirArchivoUltimo()) return;

    crearFinca(*this, p, ruta, puntero);
}

void frmPrincipal::SincronizacionSistemaCentralizado() {
    Procedimiento p(QStringLiteral("SincronizacionSistemaCentralizado"), kObjeto);
    if (!corv::g_dbFinca) {
        p.paso = 1;
        archivo::PunteroOcupado puntero;
        const QString ruta = elegirArchivoNuevo();
        p.paso = 2;
        if (ruta.isEmpty()) return;
        p.paso = 3;
        if (!crearFinca(*this, p, ruta, puntero)) return;
        puntero.restaurar();
        mostrarSincronizacion(true);
        return;
    }

    p.paso = 1;
    QVariant codigo;
    bool hayFila = false;
    if (!p.ejecutar([&] {
            const auto fila = corv::g_dbFinca->firstRow(
                QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {QStringLiteral("txtCodigoWeb")});
            hayFila = fila.has_value();
            if (fila) codigo = fila->value(QStringLiteral("Valor"));
        }))
        return;

    p.paso = 2;
    if (hayFila && codigo.isValid()) {
        mostrarSincronizacion(false);
        mnuHeMultifinca_Click();
        return;
    }
    ui::msgBox(QStringLiteral("Va a sincronizar por primera vez. Se ejecutará la sincronización a multifinca. "
                              "Por favor al finalizar el proceso vuelva a sincronizar."),
               ui::vbOKOnly);
    mnuHeMultifinca_Click();
}

void frmPrincipal::mnuHeMultifinca_Click() {
    // The exchange with the multi-farm service comes with its own subsystem; until then
    // the user is told so, and nothing is stored.
    corv::ventanas::NoDisponible();
}

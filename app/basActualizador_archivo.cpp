#include "app/basActualizador_archivo.h"

#include <QDir>

#include "app/comun/ControlErrores.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace corv::basActualizador {
namespace {

const QString kConstruccion = QStringLiteral("ConstruccionBase");

QString construccion(db::Database& base) {
    return base.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {kConstruccion})
        .toString()
        .trimmed();
}

void plantillaNoValida() {
    ui::msgBox(QStringLiteral("La plantilla de su programa no puede ser\r\nreconocida.  Restaurela o comuníquese con "
                              "\r\nsu proveedor del programa."),
               ui::vbCritical + ui::vbOKOnly, QStringLiteral("El Formato de la Plantilla no es Válido"));
}

}  // namespace

void ActualizarArchivoFinca(const QString& ruta) {
    Procedimiento p(QStringLiteral("mnuArActualizarVersionArchivo_Click"), QStringLiteral("basActualizador"));
    archivo::PunteroOcupado puntero;

    p.paso = 1;
    std::shared_ptr<db::Database> finca;
    QString rechazo;
    if (!p.ejecutar([&] {
            try {
                finca = archivo::abrirArchivoFinca(ruta);
            } catch (const Error& e) {
                if (e.numero() != nerr::NotValidPassword && e.numero() != nerr::InUseByAnotherUser) throw;
                rechazo = e.descripcion();
            }
        }))
        return;
    if (!finca) {
        // Nothing to compare: the file could not be opened as a farm file.
        puntero.restaurar();
        if (!rechazo.isEmpty())
            ui::msgBox(QStringLiteral("No se pudo abrir la finca %1.\n%2").arg(QDir::toNativeSeparators(ruta), rechazo),
                       ui::vbExclamation, QStringLiteral("Actualización de una Finca Corval"));
        return;
    }

    p.paso = 2;
    QString deFinca;
    if (!p.ejecutar([&] { deFinca = construccion(*finca); })) return;

    p.paso = 3;
    std::shared_ptr<db::Database> plantilla;
    QString dePlantilla;
    if (!p.ejecutar([&] {
            db::OpenOptions o;
            o.key = db::KeyMode::None;
            o.readOnly = true;
            plantilla = db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), o);
            dePlantilla = construccion(*plantilla);
        }))
        return;
    if (plantilla) plantilla->close();
    finca->close();
    puntero.restaurar();

    p.paso = 4;
    if (dePlantilla.isEmpty()) {
        plantillaNoValida();
        return;
    }
    if (deFinca == dePlantilla) {
        ui::msgBox(QStringLiteral("La finca ya está en la versión actual (construcción %1).").arg(dePlantilla),
                   ui::vbInformation + ui::vbOKOnly, QStringLiteral("Ejecución finalizada"));
        return;
    }
    ui::msgBox(QStringLiteral("La finca es de la construcción %1 y el programa usa la construcción %2.\n"
                              "La conversión de fincas a la versión actual no está disponible en esta versión "
                              "del programa; la finca no se convirtió.")
                   .arg(deFinca.isEmpty() ? QStringLiteral("(desconocida)") : deFinca, dePlantilla),
               ui::vbExclamation + ui::vbOKOnly, QStringLiteral("Archivo de Finca Desactualizado"));
}

}  // namespace corv::basActualizador

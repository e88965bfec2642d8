// Farm-file maintenance: the traceability rebuild, the upgrade launcher and its report,
// the notes, closing the farm, and the repair of duplicate calvings run at every opening.
#include <QDateTime>
#include <QFileInfo>
#include <vector>

#include "app/basActualizador_archivo.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_registros.h"
#include "app/frmListaTemas.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "app/frmReporteActualizador.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace archivo = corv::archivo;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
constexpr int kCodigoPartos = 103;

// A value of the farm record: missing when there is no row, it is NULL, or blank.
QVariant valorDatosFinca(const QString& control) {
    const QVariant v = corv::g_dbFinca->scalar(
        QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ? LIMIT 1"), {control});
    if (!v.isValid() || v.toString().trimmed().isEmpty()) return QVariant();
    return v.toString();
}

}  // namespace

void frmPrincipal::mnuArActualizarTrazabilidad_Click() {
    Procedimiento p(QStringLiteral("mnuArActualizarTrazabilidad_Click"), kObjeto);
    p.paso = 1;
    if (!corv::fincaAbierta()) return;
    QVariant valores[4];
    const QString controles[4] = {QStringLiteral("txtNomFinca"), QStringLiteral("cboDepto"),
                                  QStringLiteral("cboMpio"), QStringLiteral("txtVereda")};
    for (int i = 0; i < 4; ++i)
        if (!p.ejecutar([&] { valores[i] = valorDatosFinca(controles[i]); })) return;

    p.paso = 2;
    const QString ruta = corv::g_dbFinca->path();
    const QVariant baseDatos = QFileInfo(ruta).fileName();

    p.paso = 3;
    archivo::PunteroOcupado puntero;
    p.paso = 4;
    const auto params = [&] {
        return corv::db::Params::named({{QStringLiteral(":finca"), valores[0]},
                                        {QStringLiteral(":base"), baseDatos},
                                        {QStringLiteral(":depto"), valores[1]},
                                        {QStringLiteral(":mpio"), valores[2]},
                                        {QStringLiteral(":vereda"), valores[3]}});
    };
    if (!p.ejecutar([&] {
            corv::g_dbFinca->exec(
                QStringLiteral(
                    "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, "
                    "Vereda, FechaEntrada, FechaSalida) "
                    "SELECT a.IDAnimal, :finca, :base, :depto, :mpio, :vereda, "
                    "(SELECT Max(e.Fecha) FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal), NULL "
                    "FROM Animales a WHERE a.Presente <> 0 AND NOT EXISTS "
                    "(SELECT 1 FROM Trazabilidad t WHERE t.IDAnimal = a.IDAnimal AND t.FechaSalida IS NULL)"),
                params());
        }))
        return;

    p.paso = 5;
    if (!p.ejecutar([&] {
            auto pr = params();
            pr.set(QStringLiteral(":ahora"), QDateTime::currentDateTime());
            corv::g_dbFinca->exec(
                QStringLiteral("UPDATE Trazabilidad SET NombreFinca = :finca, NombreBaseDatos = :base, "
                               "Departamento = :depto, Municipio = :mpio, Vereda = :vereda, Modificado = :ahora "
                               "WHERE FechaSalida IS NULL AND IDAnimal IN "
                               "(SELECT IDAnimal FROM Animales WHERE Presente <> 0)"),
                pr);
        }))
        return;

    p.paso = 6;
    puntero.restaurar();
    ui::msgBox(QStringLiteral("Actualizacion de la trazabilidad terminada"), ui::vbOKOnly);
}

void frmPrincipal::mnuArActualizarVersionArchivo_Click() {
    Procedimiento p(QStringLiteral("mnuArActualizarVersionArchivo_Click"), kObjeto);
    p.paso = 1;
    archivo::PunteroOcupado puntero;
    p.paso = 2;
    ui::msgBox(QStringLiteral("Indique el archivo de finca (*.fin) que desea actualizar"),
               ui::vbInformation + ui::vbOKOnly, QStringLiteral("Actualización de una Finca Corval"));
    p.paso = 3;
    ui::FileDialogSpec spec;
    spec.filter = archivo::kFiltroFincas;
    spec.initialDir = archivo::carpetaDialogos();
    const QString ruta = ui::prompter().openFile(spec);
    if (ruta.isEmpty()) return;
    m_sTituloArchivo = QFileInfo(ruta).fileName();
    p.paso = 4;
    corv::basActualizador::ActualizarArchivoFinca(ruta);
}

void frmPrincipal::mnuArActualizarVersionReporte_Click() {
    Procedimiento p(QStringLiteral("mnuArActualizarVersionReporte_Click"), kObjeto);
    p.paso = 1;
    if (!corv::fincaAbierta()) return;
    p.ejecutar([] { archivo::mostrarUnaVez(new frmReporteActualizador); });
}

void frmPrincipal::mnuArAnotaciones_Click() {
    if (!corv::fincaAbierta()) return;
    archivo::mostrarUnaVez(new frmListaTemas);
}

void frmPrincipal::mnuArCerrar_Click() {
    // The farm window's own unload asks and closes the farm.
    if (QWidget* potreros = corv::basFunciones::formularioCargado(QStringLiteral("frmPotreros")))
        if (corv::basFunciones::descargarFormulario(potreros)) archivo::borrarVentanasCerradas();
}

void frmPrincipal::EliminarPartosDuplicados() {
    // Logged under the open command, which runs it.
    Procedimiento p(QStringLiteral("mnuArAbrir_Click"), kObjeto);
    if (!corv::fincaAbierta()) return;
    corv::db::Database& db = *corv::g_dbFinca;

    p.paso = 1;
    std::vector<std::pair<qint64, qint64>> grupos;
    if (!p.ejecutar([&] {
            auto q = db.query(QStringLiteral("SELECT IDAnimal, IDParto FROM Partos GROUP BY IDAnimal, IDParto "
                                             "HAVING Count(*) > 1"));
            while (q.next())
                grupos.emplace_back(q.value(QStringLiteral("IDAnimal")).toLongLong(),
                                    q.value(QStringLiteral("IDParto")).toLongLong());
        }))
        return;

    for (const auto& [animal, parto] : grupos) {
        p.paso = 2;
        int sinCria = 0, conCria = 0;
        qint64 cria = 0;
        if (!p.ejecutar([&] {
                auto q = db.query(QStringLiteral("SELECT Nz(IDCria, 0) AS Cria FROM Partos WHERE IDAnimal = ? AND IDParto = ?"),
                                  {animal, parto});
                while (q.next()) {
                    const qint64 c = q.value(QStringLiteral("Cria")).toLongLong();
                    if (c == 0) {
                        ++sinCria;
                    } else {
                        ++conCria;
                        cria = c;
                    }
                }
            }))
            return;

        // The rows to remove, by the first case that applies; their log rows and the
        // deletion stand or fall together.
        p.paso = 3;
        if (!p.ejecutar([&] {
                if (sinCria == 1) {
                    corv::basFunciones::EliminarRegistrando(db, kCodigoPartos, "GuidParto",
                                                           "IDAnimal = ? AND IDParto = ? AND Nz(IDCria, 0) = 0",
                                                           {animal, parto});
                } else if (conCria == 1) {
                    corv::basFunciones::EliminarRegistrando(db, kCodigoPartos, "GuidParto",
                                                           "IDAnimal = ? AND IDParto = ? AND Nz(IDCria, 0) <> ?",
                                                           {animal, parto, cria});
                } else {
                    // The earliest-modified row stays, with any that share its stamp.
                    corv::basFunciones::EliminarRegistrando(
                        db, kCodigoPartos, "GuidParto",
                        "IDAnimal = ? AND IDParto = ? AND Modificado <> "
                        "(SELECT Min(m.Modificado) FROM Partos m WHERE m.IDAnimal = ? AND m.IDParto = ?)",
                        {animal, parto, animal, parto});
                }
            }))
            return;
    }
}

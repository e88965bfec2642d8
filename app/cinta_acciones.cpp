// The commands the main window carries out itself: the farm map, the drone analyses, the
// display kind, the calculator, the animal card, the registration check, the indicator
// series and the windows of technicians' visits and climate records. Windows of other
// subsystems are reached by name through the window registry; one the program does not
// have yet says so.
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTabBar>

#include "app/cinta.h"
#include "app/frmGranja.h"
#include "app/frmNavegador.h"
#include "app/frmPrincipal.h"
#include "comun/CDatosFinca.h"
#include "comun/ControlErrores.h"
#include "comun/RegTool.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_archivos.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "entry/frmDatos.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"

namespace corv::cinta {
namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
const QString kClaveDispositivo = QStringLiteral("SOFTWARE\\VELDA\\Corvalenta V2021");

void guardarTipoDispositivo(const QString& tipo) {
    Procedimiento p(tipo == QLatin1String("Tablet") ? QStringLiteral("SeleccionarPantallaTablet")
                                                   : QStringLiteral("SeleccionarPantallaComputador"),
                    kObjeto);
    p.paso = 1;
    const int r = ui::msgBox(QStringLiteral("Este cambio se reflejará cuando inicie de nuevo el aplicativo. Se cerrará "
                                            "Corvalenta. ¿Está seguro de continuar?"),
                             ui::vbOKCancel);
    if (r != ui::vbOK) return;
    p.paso = 2;
    if (!p.ejecutar([] { RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, kClaveDispositivo); })) return;
    if (!p.ejecutar([&] {
            RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, kClaveDispositivo, QStringLiteral("TipoDispositivo"), tipo,
                                 RegTool::REG_SZ);
        }))
        return;
    p.paso = 3;
    // The next start reads the new kind; closing the main window ends the program.
    p.ejecutar([] {
        if (frmPrincipal* principal = Principal()) principal->mnuArSalir_Click();
    });
}

// The data-entry grid on the animals offered for an inspection, as the visit request
// opens it: one tab, the window in front, 15000 by 8000 twips, centred.
void mostrarAnimalesInspeccion() {
    Procedimiento p(QStringLiteral("MostrarAnimalesInspeccion"), QStringLiteral("frmSolicitarVisita"));
    p.paso = 1;
    g_estadoAnimal.bSalidaGrabada = false;
    frmDatos* d = nullptr;
    if (!p.ejecutar([&] {
            d = frmDatos::AbrirEn(QStringLiteral("AnimalesInspeccion"), QStringLiteral("Animales para inspección"));
        }))
        return;
    if (!d) return;
    p.paso = 2;
    p.ejecutar([&] {
        ventana::setWidth(d, 15000);
        ventana::setHeight(d, 8000);
        basFunciones::CentrarFormulario(d);
    });
}

}  // namespace

void mnuHePantallaInicial_Click() {
    if (frmPrincipal* principal = Principal()) principal->cargarWeb();
}

void MostrarVentana(const QString& nombre) {
    if (!ventanas::registrada(nombre) && !ventanas::buscar(nombre)) {
        NoDisponible();
        return;
    }
    ventanas::abrir(nombre);
}

// ---- Map, drone, display kind, calculator ------------------------------------------------------

void MostrarMapa() {
    Procedimiento p(QStringLiteral("MostrarMapa"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { navegador::MostrarMapa(); });
}

QString VentanaDron(int modo) {
    switch (modo) {
    case 0: return QStringLiteral("frmGraficaDron");
    case 1: return QStringLiteral("frmGraficaDronAforo");
    case 2: return QStringLiteral("frmGraficaDronCO2");
    case 3: return QStringLiteral("frmGraficaDronMineralQuimico");
    default: return {};
    }
}

void ImagenDron(int modo) {
    const QString nombre = VentanaDron(modo);
    if (nombre.isEmpty()) return;
    // Without the analysis window there is nothing to do with a photograph: say so first.
    if (!ventanas::registrada(nombre)) {
        NoDisponible();
        return;
    }
    Procedimiento p(QStringLiteral("ImagenDron"), kObjeto);
    p.paso = 1;
    QString ruta;
    if (!p.ejecutar([&] {
            ui::FileDialogSpec spec;
            // Photographs come as .jpg in any letter case.
            spec.filter = QStringLiteral("Archivos de Imagen JPG|*.[jJ][pP][gG]");
            spec.initialDir = basFunciones::NivelAnterior(QDir::toNativeSeparators(paths::programDir()));
            ruta = ui::prompter().openFile(spec);
        }))
        return;
    if (ruta.isEmpty()) {
        if (g_frmPrincipal) g_frmPrincipal->unsetCursor();
        return;
    }
    p.paso = 2;
    QWidget* w = nullptr;
    if (!p.ejecutar([&] { w = ventanas::obtener(nombre); })) return;
    if (!w) return;
    p.paso = 3;
    if (!p.ejecutar([&] { w->setProperty("m_RutaArchivo", ruta); })) return;
    if (!p.ejecutar([&] { ventanas::invocar(w, "ProcesarImagen"); })) return;
    if (!p.ejecutar([&] { ventanas::invocar(w, "PintarProteina"); })) return;
    p.ejecutar([&] { ventanas::abrir(nombre); });
}

void SeleccionarPantallaTablet() { guardarTipoDispositivo(QStringLiteral("Tablet")); }

void SeleccionarPantallaComputador() { guardarTipoDispositivo(QStringLiteral("Computador")); }

void AbrirCalculadora() {
    // The program is an installation setting, started on its own with an argument list:
    // nothing of it goes through a shell.
    const QString programa = settings::installation(kClaveCalculadora).trimmed();
    const QFileInfo info(programa);
    if (programa.isEmpty() || !info.isAbsolute()) {
        ui::msgBox(QStringLiteral("La instalación no tiene configurada una calculadora (Programa/Calculadora)."),
                   ui::vbInformation);
        return;
    }
    if (!info.isFile() || !info.isExecutable() || !QProcess::startDetached(info.absoluteFilePath(), {}))
        ui::msgBox(QStringLiteral("No se pudo iniciar la calculadora de la instalación: ") + programa, ui::vbExclamation);
}

// ---- The animal card and the association's registration -----------------------------------------

void MostrarFichaAnimal() {
    // The card opened from the ribbon works for no exit the card recorded.
    g_estadoAnimal.bSalidaGrabada = false;
    if (QWidget* ficha = basFunciones::formularioCargado(QStringLiteral("frmAnimal"))) {
        QWidget* exterior = ventana::exterior(ficha);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(exterior); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        exterior->raise();
        exterior->activateWindow();
        return;
    }
    basFunciones::mostrarFormulario(new frmAnimal);
}

qint32 VisitaActivaOAprobada(const QDate& fecha) {
    if (!fincaAbierta()) return 0;
    const QDate d = fecha.isValid() ? fecha : QDate::currentDate();
    const auto fila = BaseFinca().firstRow(QStringLiteral("SELECT IDTecnicoReporteLM FROM TecnicoReporteLM "
                                                          "WHERE Estado IN (1, 2, 5) AND date(FechaInicio) <= date(?) "
                                                          "ORDER BY FechaTentativa DESC LIMIT 1"),
                                           {d});
    return fila ? fila->value(QStringLiteral("IDTecnicoReporteLM")).toInt() : 0;
}

void AnimalesParaRegistro() {
    Procedimiento p(QStringLiteral("AnimalesParaRegistro"), kObjeto);
    p.paso = 1;
    QString tecnico;
    if (!p.ejecutar([&] { tecnico = CDatosFinca::Instancia()->TecnicoNombre(); })) return;
    // Only the empty text fails: a name of blanks passes.
    if (tecnico.isEmpty()) {
        ui::msgBox(QStringLiteral("No ha ingresado el nombre del Técnico de la finca."), ui::vbInformation);
        p.paso = 2;
        p.ejecutar([] {
            frmGranja::Mostrar(frmGranja::TituloPropiedades());
            if (frmGranja* g = frmGranja::Cargado()) {
                g->tabGranja->setCurrentIndex(1);  // the owner's and technician's data
                g->tabGranja_Click();
                if (QWidget* panel = g->picGranja(2)) panel->raise();
            }
        });
        return;
    }
    if (g_iPerfilAsociacion != 2 && g_iPerfilAsociacion != 4) {
        MostrarVentana(QStringLiteral("frmAnimalRegistro"));
        return;
    }
    p.paso = 3;
    qint32 visita = 0;
    if (!p.ejecutar([&] { visita = VisitaActivaOAprobada(); })) return;
    if (visita != 0) {
        MostrarVentana(QStringLiteral("frmAnimalRegistroLM"));
        return;
    }
    ui::msgBox(QStringLiteral("El sistema no registra una visita activa o aprobada por la asociación. \n"
                              "Sincronice el sistema. En caso de persistir el problema, debe comunicar el problema a "
                              "la asociación"),
               ui::vbCritical);
}

// ---- Indicator series, visits, climate ------------------------------------------------------------

void AbrirSeleccionVideodata(int tipoIndicador) {
    const QString nombre = QStringLiteral("frmSeleccionVideodata");
    if (!ventanas::registrada(nombre)) {
        NoDisponible();
        return;
    }
    Procedimiento p(QStringLiteral("AbrirSeleccionVideodata"), kObjeto);
    p.paso = 1;
    // Every command starts the wizard afresh, whatever state it was left in.
    if (!p.ejecutar([&] { ventanas::cerrar(nombre); })) return;
    p.paso = 2;
    QWidget* w = nullptr;
    if (!p.ejecutar([&] { w = ventanas::obtener(nombre); })) return;
    if (!w) return;
    if (!p.ejecutar([&] { ventanas::invocar(w, "InicializarFormulario", {tipoIndicador}); })) return;
    p.paso = 3;
    p.ejecutar([&] { ventanas::abrir(nombre); });
}

void AbrirEventosVideodata() { MostrarVentana(QStringLiteral("frmEventos")); }

void SolicitarVisitaTecnicoLM() {
    Procedimiento p(QStringLiteral("SolicitarVisitaTecnicoLM"), kObjeto);
    p.paso = 1;
    p.ejecutar([] {
        // The visit request opens the grid on the animals to inspect; while the program
        // has no request window the grid opens the same way by itself.
        if (QWidget* w = ventanas::registrada(QStringLiteral("frmSolicitarVisita"))
                             ? ventanas::obtener(QStringLiteral("frmSolicitarVisita"))
                             : nullptr;
            w && ventanas::invocar(w, "MostrarAnimalesInspeccion"))
            return;
        mostrarAnimalesInspeccion();
    });
}

void RevisarVisitasTecnicasLM() {
    const QString nombre = QStringLiteral("frmVisitaTecnica");
    g_estadoAnimal.bSalidaGrabada = false;
    if (!ventanas::registrada(nombre)) {
        NoDisponible();
        return;
    }
    Procedimiento p(QStringLiteral("RevisarVisitasTecnicasLM"), kObjeto);
    p.paso = 1;
    QWidget* w = nullptr;
    if (!p.ejecutar([&] { w = ventanas::abrir(nombre); })) return;
    p.paso = 2;
    if (w) p.ejecutar([&] { basFunciones::CentrarFormulario(w); });
}

void AbrirRegistroHumedadTemperatura() { MostrarVentana(QStringLiteral("frmITH")); }

void AbrirLectorITH() {
    const QString nombre = QStringLiteral("frmCargaITH");
    if (!ventanas::registrada(nombre)) {
        NoDisponible();
        return;
    }
    ventanas::abrirModal(nombre);
}

}  // namespace corv::cinta

// The listing commands of the ribbon: each id runs a numbered listing through the listing
// run, or goes first through the accounting or economy password, or prepares the dialog
// of another subsystem that writes its own listing (supplies, semen, income and expenses),
// or opens the custom listing and report wizards. A command whose dialog, wizard or routine
// the program does not have yet says so before anything else.
#include "app/cinta_listados.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>

#include "app/frmPrincipal.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basPasswords.h"
#include "listings/basListados.h"
#include "listings/basListados_catalogo.h"
#include "listings/basListados_pasos.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "comun/ParametrosInforme.h"

namespace corv::cinta {
namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");

void listado(qint16 numero) { basListados::PasosListados(numero); }

bool registrado(const char* nombre) { return ventanas::registrada(QString::fromLatin1(nombre)); }

template <class T>
T* hijo(QWidget& w, const char* nombre) {
    return w.findChild<T*>(QString::fromLatin1(nombre));
}

void fechas(QWidget& w, const QDate& inicio, const QDate& fin) {
    if (auto* d = hijo<QDateEdit>(w, "dtpFechaIni"); d && inicio.isValid()) d->setDate(inicio);
    if (auto* d = hijo<QDateEdit>(w, "dtpFechaFin"); d && fin.isValid()) d->setDate(fin);
}

void ocultar(QWidget& w, std::initializer_list<const char*> nombres, bool deshabilitar = false) {
    for (const char* n : nombres)
        if (auto* c = hijo<QWidget>(w, n)) {
            c->setVisible(false);
            if (deshabilitar) c->setEnabled(false);
        }
}

// A window of another subsystem opened not modal; false when the program has none yet.
bool abrirNoModal(const char* nombre, const std::function<void(QWidget&)>& preparar = {}) {
    if (!registrado(nombre)) return false;
    QWidget* w = ventanas::buscar(QString::fromLatin1(nombre));
    if (!w) w = ventanas::nueva(QString::fromLatin1(nombre));
    if (!w) return false;
    if (preparar) preparar(*w);
    ventanas::mostrar(w);
    return true;
}

}  // namespace

// ---- The handlers ----------------------------------------------------------------------------

void mnuLiPobla_Click(frmPrincipal&, qint16 Index) {
    if (Index == 36) {
        if (!basListados::EjecutarRutina(QStringLiteral("ListTrazabilidad"))) NoDisponible();
    } else if (Index == 52) {
        if (!basListados::EjecutarRutina(QStringLiteral("ListIdentificaciones"))) NoDisponible();
    } else {
        listado(Index);
    }
}

// Before listings 58 and 60 the recipients of every OPU session are numbered again.
void mnuLiOPUReceptoras_Click(frmPrincipal&, qint16 Index) {
    if (!basListados::Disponible(Index) || !basListados::RutinaRegistrada(QStringLiteral("NumerarReceptoras"))) {
        NoDisponible();
        return;
    }
    basListados::EjecutarRutina(QStringLiteral("NumerarReceptoras"));
    listado(Index);
}

void mnuLiCont_Click(frmPrincipal& f, qint16 Index) {
    if (!basListados::Disponible(Index)) {
        NoDisponible();
        return;
    }
    if (!basPasswords::pedirContabilidad(f.bAutenticadoContabilidad)) return;
    listado(Index);
}

void mnuLiEcon_Click(frmPrincipal& f, qint16 Index) {
    if (Index == 30) {
        if (!basListados::Disponible(30)) return NoDisponible();
        if (!basPasswords::pedirEconomia(f.bAutenticadoEconomia)) return;
        listado(30);
        return;
    }
    if (Index != 28 && Index != 29) return;
    if (!registrado("frmPeriodoListado")) return NoDisponible();
    if (!basPasswords::pedirEconomia(f.bAutenticadoEconomia)) return;
    const QDate hoy = QDate::currentDate();
    auto preparar = [&](QWidget& w) {
        // The caption tells the dialog which listing to write.
        w.setWindowTitle(Index == 28 ? QStringLiteral("Ingresos") : QStringLiteral("Egresos"));
        fechas(w, hoy.addDays(-30), hoy);
    };
    if (Index == 28) basListados::MostrarModal(QStringLiteral("frmPeriodoListado"), preparar);
    else abrirNoModal("frmPeriodoListado", preparar);
}

void mnuLiMerLeche_Click(frmPrincipal&, qint16) {
    if (!abrirNoModal("frmFiltroLeche")) NoDisponible();
}

void mnuLiKardex_Click(frmPrincipal&, qint16 Index) {
    struct Fila {
        qint16 index, tipo;
        const char* titulo;
        bool inicio;
    };
    static const Fila kFilas[] = {{31, 2, "Entradas", true},     {32, 3, "Salidas", true},
                                  {33, 1, "Saldos", false},      {91, 4, "Movimientos", true},
                                  {92, 5, "Ficha Insumo", true}, {99, 6, "Movimientos", true}};
    const Fila* fila = nullptr;
    for (const Fila& f : kFilas)
        if (f.index == Index) fila = &f;
    if (!fila) return;
    if (!registrado("frmPeriodoListadoKardex")) return NoDisponible();
    const QDate hoy = QDate::currentDate();
    basListados::MostrarModal(QStringLiteral("frmPeriodoListadoKardex"), [&](QWidget& w) {
        w.setProperty("TipoListado", fila->tipo);
        w.setWindowTitle(QString::fromUtf8(fila->titulo));
        fechas(w, fila->inicio ? hoy.addMonths(-1) : QDate(), hoy);
    });
}

void mnuLiSemen_Click(frmPrincipal&, qint16 Index) {
    if (Index < 34 || Index > 36) return;
    if (!registrado("frmPeriodoListadoSemen")) return NoDisponible();
    const QDate hoy = QDate::currentDate();
    basListados::MostrarModal(QStringLiteral("frmPeriodoListadoSemen"), [&](QWidget& w) {
        w.resize(w.width(), 5300 / 15);  // 5300 twips
        if (Index == 36) {
            w.setWindowTitle(QStringLiteral("Saldos"));
            fechas(w, QDate(), hoy);
            ocultar(w, {"dtpFechaIni", "Label3", "Label4"});
            ocultar(w, {"cboActividad", "cboConcepto"}, true);
            if (auto* c = hijo<QCheckBox>(w, "chkExcluirNulos")) c->setVisible(true);
        } else {
            w.setWindowTitle(Index == 34 ? QStringLiteral("Semen Entradas") : QStringLiteral("Semen Salidas"));
            fechas(w, hoy.addDays(-30), hoy);
            ocultar(w, {"Label3"});
            ocultar(w, {"cboActividad"}, true);
            if (auto* c = hijo<QWidget>(w, "cboConcepto")) c->setEnabled(true);
        }
    });
}

void mnuLiCustom_Click(frmPrincipal& f) {
    const bool anova = iNumeroListado == 69;
    const QString asistente = anova ? QStringLiteral("frmListadosAnova") : QStringLiteral("frmListados");
    if (!ventanas::registrada(asistente)) return NoDisponible();
    Procedimiento p(QStringLiteral("mnuLiCustom_Click"), kObjeto);
    f.setCursor(Qt::WaitCursor);
    struct Restaurar {
        frmPrincipal& f;
        ~Restaurar() { f.unsetCursor(); }
    } restaurar{f};
    bListadoCancelado = false;
    p.paso = 1;
    basListados::MostrarModal(QStringLiteral("frmPeriodoProyeccion"), [](QWidget& w) {
        if (auto* c = hijo<QCheckBox>(w, "chkExcel")) {
            c->setVisible(true);
            c->setChecked(false);
        }
        ocultar(w, {"chkIdentAlterna"});
    });
    if (bListadoCancelado) return;
    p.paso = 2;
    if (bListadoExcel) {
        // A new workbook is written by the listing: the save dialog confirms a name in use.
        ui::FileDialogSpec d;
        d.title = QStringLiteral("Nombre de la hoja de cálculo destino");
        d.filter = QStringLiteral("Archivos de excel 2007|*.xlsx");
        d.initialDir = paths::dataDir();
        QString ruta = ui::prompter().saveFile(d);
        if (ruta.isEmpty()) return;
        if (!ruta.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) ruta += QStringLiteral(".xlsx");
        sArchivoExcelListado = ruta;
    }
    p.paso = 3;
    p.ejecutar([&] { basListados::MostrarModal(asistente); });
}

void mnuLiVentana_Click(const char* ventana) {
    if (!abrirNoModal(ventana)) NoDisponible();
}

void mnuExportarReporte_Click(frmPrincipal&) {
    if (!basListados::RutinaRegistrada(QStringLiteral("ExportarReportePersonalizado"))) return NoDisponible();
    ui::FileDialogSpec d;
    d.title = QStringLiteral("Exportar Reportes Personalizados");
    d.filter = QStringLiteral("Archivos de finca Corval|*.fin");
    d.initialDir = paths::programDir();
    const QString ruta = ui::prompter().openFile(d);
    if (ruta.isEmpty()) return;
    if (QFileInfo(ruta).absoluteFilePath() == QFileInfo(g_sRutaFinca).absoluteFilePath()) {
        ui::msgBox(QStringLiteral("No se puede transferir reportes personalizados a la misma finca."), ui::vbOKOnly);
        return;
    }
    basListados::EjecutarRutina(QStringLiteral("ExportarReportePersonalizado"), {ruta});
}

// ---- The command table ------------------------------------------------------------------------

namespace {

using Manejador = void (*)(frmPrincipal&, qint16);
void porNumero(frmPrincipal&, qint16 Index) { listado(Index); }

struct FilaListado {
    int id;
    Manejador manejador;
    qint16 index;
    qint16 tipoInforme = 0;  // written first ("Heredabilidad")
};

const FilaListado kListados[] = {
    // mnuLiPobla_Click
    {808, mnuLiPobla_Click, 1},   {810, mnuLiPobla_Click, 2},   {811, mnuLiPobla_Click, 3},
    {812, mnuLiPobla_Click, 4},   {813, mnuLiPobla_Click, 5},   {814, mnuLiPobla_Click, 6},
    {815, mnuLiPobla_Click, 7},   {809, mnuLiPobla_Click, 80},  {828, mnuLiPobla_Click, 81},
    {829, mnuLiPobla_Click, 82},  {1336, mnuLiPobla_Click, 93}, {1337, mnuLiPobla_Click, 94},
    {816, mnuLiPobla_Click, 36},  {817, mnuLiPobla_Click, 52},
    // mnuLiPyNP_Click, mnuLiEpdAcc_Click, mnuLiMonitor_Click
    {818, porNumero, 41}, {819, porNumero, 43}, {820, porNumero, 51},
    // mnuLiRep_Click, mnuLiMonitorReprod_Click, mnuLiMonitorPalp_Click
    {916, porNumero, 8},  {917, porNumero, 9},  {918, porNumero, 10}, {919, porNumero, 11}, {920, porNumero, 12},
    {922, porNumero, 13}, {923, porNumero, 14}, {921, porNumero, 66}, {944, porNumero, 95}, {933, porNumero, 49},
    {934, porNumero, 63},
    // The OPU and IVF listings
    {925, porNumero, 55}, {926, porNumero, 56}, {927, porNumero, 57}, {928, mnuLiOPUReceptoras_Click, 58},
    {929, porNumero, 59}, {930, mnuLiOPUReceptoras_Click, 60}, {931, porNumero, 61},
    // mnuLiProd_Click, mnuLiMonitorProd_Click
    {1006, porNumero, 15}, {1007, porNumero, 16}, {1008, porNumero, 17}, {1107, porNumero, 18},
    {1015, porNumero, 68, 5}, {1019, porNumero, 101}, {1020, porNumero, 102}, {1009, porNumero, 50},
    // mnuLiProdCarne_Click, mnuLiMonitorPeso_Click
    {1109, porNumero, 19}, {1110, porNumero, 20}, {1108, porNumero, 47}, {1111, porNumero, 74},
    {1123, porNumero, 83}, {1124, porNumero, 84}, {1112, porNumero, 53},
    // mnuLiProductividad_Click
    {1303, porNumero, 36}, {1304, porNumero, 37}, {1118, porNumero, 67, 5},
    // mnuLiSalu_Click, mnuLiAbor_Click, mnuLiMonitorMastitis_Click
    {1206, porNumero, 21}, {1207, porNumero, 22}, {1208, porNumero, 23}, {1209, porNumero, 24},
    {1214, porNumero, 103}, {1210, porNumero, 46}, {1211, porNumero, 65},
    // mnuLiAlim_Click, mnuLiTransEntrantes_Click, mnuLiTransSalientes_Click, mnuLiLluvias_Click
    {703, porNumero, 25}, {704, porNumero, 26}, {617, porNumero, 27}, {523, porNumero, 96}, {524, porNumero, 100},
    {527, porNumero, 106}, {528, porNumero, 108}, {705, porNumero, 39}, {706, porNumero, 40}, {503, porNumero, 77},
    // mnuLiCalendario_Click
    {1301, porNumero, 34},
    // mnuLiCont_Click: the accounting password first
    {1328, mnuLiCont_Click, 85}, {1329, mnuLiCont_Click, 86}, {1330, mnuLiCont_Click, 87},
    {1331, mnuLiCont_Click, 88}, {1332, mnuLiCont_Click, 89}, {1333, mnuLiCont_Click, 90},
    {1341, mnuLiCont_Click, 97}, {1342, mnuLiCont_Click, 98},
    // mnuLiEcon_Click: the economy password first
    {1310, mnuLiEcon_Click, 28}, {1311, mnuLiEcon_Click, 29}, {1312, mnuLiEcon_Click, 30},
    // mnuLiMerLeche_Click, mnuLiKardex_Click, mnuLiSemen_Click
    {1318, mnuLiMerLeche_Click, 43},
    {606, mnuLiKardex_Click, 31}, {607, mnuLiKardex_Click, 32}, {608, mnuLiKardex_Click, 33},
    {609, mnuLiKardex_Click, 91}, {610, mnuLiKardex_Click, 92}, {621, mnuLiKardex_Click, 99},
    {614, mnuLiSemen_Click, 34}, {615, mnuLiSemen_Click, 35}, {616, mnuLiSemen_Click, 36},
};

}  // namespace

void RegistrarComandosListados(QMap<int, Accion>& tabla) {
    for (const FilaListado& l : kListados)
        tabla.insert(l.id, [l](frmPrincipal& f) {
            if (l.tipoInforme) g_iTipoReporte = l.tipoInforme;
            l.manejador(f, l.index);
        });
    // The custom listing and the analysis of variance share their handler; the number says which.
    tabla.insert(1305, [](frmPrincipal& f) {
        iNumeroListado = 35;
        mnuLiCustom_Click(f);
    });
    tabla.insert(519, [](frmPrincipal& f) {
        iNumeroListado = 69;
        mnuLiCustom_Click(f);
    });
    tabla.insert(1345, [](frmPrincipal&) { mnuLiVentana_Click("frmPersonalizadoAsistente"); });
    tabla.insert(1346, [](frmPrincipal&) { mnuLiVentana_Click("frmPersonalizadoAsistenteCategoria"); });
    tabla.insert(1344, [](frmPrincipal&) { mnuLiVentana_Click("frmFiltroPersonalizado"); });
    tabla.insert(1349, [](frmPrincipal& f) { mnuExportarReporte_Click(f); });
}

QList<int> IdsComandosListados() {
    QList<int> ids;
    for (const FilaListado& l : kListados) ids << l.id;
    ids << 1305 << 519 << 1345 << 1346 << 1344 << 1349;
    return ids;
}

}  // namespace corv::cinta

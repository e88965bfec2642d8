#include "entry/frmDatos.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

#include "comun/CUsuario.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "comun/RegistroVentanas.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"
#include "comun/basSincronizador_tablas.h"

using corv::grid::DataGrid;

namespace {

const QString kObjeto = QStringLiteral("frmDatos");
constexpr int kRolClave = Qt::UserRole;
constexpr qint32 kSincronizacionUsuario = 148;

QPointer<frmDatos> g_cargado;

// The kinds the window knows, compared in this order with the selected tab's key.
struct Disposicion {
    const char* clave;
    void (frmDatos::*alistar)();
};
const Disposicion kDisposiciones[] = {
    {"Usuarios", &frmDatos::AlistarRejillaUsuarios},
};

}  // namespace

frmDatos::frmDatos(QWidget* parent) : QWidget(parent), tabDatos(new QTabBar(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Entrada de datos"));
    tabDatos->setObjectName(QStringLiteral("tabDatos"));
    vwDatos = new corv::grid::GridView(&grdDatos, this);
    vwDatos->setObjectName(QStringLiteral("grdDatos"));
    grdDatos.setObjectName(QStringLiteral("grdDatos"));
    grdDatos.addObserver(this);

    auto* caja = new QVBoxLayout(this);
    caja->addWidget(tabDatos);
    caja->addWidget(vwDatos, 1);

    // A tab chosen by the user runs the kind switch; openers select through
    // SeleccionarPestana, which runs it itself.
    connect(tabDatos, &QTabBar::tabBarClicked, this, [this](int indice) {
        if (indice >= 0) SeleccionarPestana(indice);
    });
    g_cargado = this;
    Form_Load();
}

frmDatos::~frmDatos() {
    grdDatos.removeObserver(this);
    // The view paints from the grid, which is destroyed before the window's children.
    delete vwDatos;
    vwDatos = nullptr;
}

frmDatos* frmDatos::Cargado() { return g_cargado.data(); }

frmDatos* frmDatos::Mostrar() {
    if (!corv::fincaAbierta()) return nullptr;
    frmDatos* w = Cargado();
    if (w) {
        corv::basFunciones::mostrarFormulario(w);
        return w;
    }
    w = new frmDatos;
    corv::basFunciones::mostrarFormulario(w);
    return w;
}

frmDatos* frmDatos::AbrirEn(const QString& clave, const QString& titulo) {
    if (!corv::fincaAbierta()) return nullptr;
    frmDatos* w = Cargado();
    // The kind shown before leaves its pending row written (or the user keeps it).
    if (w && !w->EscribirFilaPendiente()) return w;
    if (!w) w = Mostrar();
    if (!w) return nullptr;
    w->LimpiarPestanas();
    w->AgregarPestana(clave, titulo);
    Mostrar();
    w->SeleccionarPestana(0);
    return w;
}

// ---- Tabs ---------------------------------------------------------------------------------

void frmDatos::LimpiarPestanas() {
    const QSignalBlocker bloqueo(tabDatos);
    while (tabDatos->count() > 0) tabDatos->removeTab(tabDatos->count() - 1);
}

void frmDatos::AgregarPestana(const QString& clave, const QString& titulo) {
    const QSignalBlocker bloqueo(tabDatos);
    const int i = tabDatos->addTab(titulo);
    tabDatos->setTabData(i, clave);
}

void frmDatos::SeleccionarPestana(int indice) {
    if (indice < 0 || indice >= tabDatos->count()) return;
    if (indice != tabDatos->currentIndex() && !EscribirFilaPendiente()) return;
    {
        const QSignalBlocker bloqueo(tabDatos);
        tabDatos->setCurrentIndex(indice);
    }
    tabDatos_Click();
}

QString frmDatos::ClaveActual() const {
    const int i = tabDatos->currentIndex();
    return i < 0 ? QString() : tabDatos->tabData(i).toString();
}

QString frmDatos::TituloActual() const {
    const int i = tabDatos->currentIndex();
    return i < 0 ? QString() : tabDatos->tabText(i);
}

// ---- Loading and the kind switch -----------------------------------------------------------

void frmDatos::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { corv::basFunciones::ModificarDisenoGrid(grdDatos); });
}

bool frmDatos::TieneDisposicion(const QString& clave) {
    for (const Disposicion& d : kDisposiciones)
        if (clave == QLatin1String(d.clave)) return true;
    return false;
}

void frmDatos::ReiniciarRejilla() {
    grdDatos.cancelEdit();
    grdDatos.cancelRowEdit();
    grdDatos.unbind();
    grdDatos.clearColumns();
    grdDatos.setDeletionLog({});
}

void frmDatos::tabDatos_Click() {
    corv::Procedimiento p(QStringLiteral("tabDatos_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { ReiniciarRejilla(); })) return;
    p.paso = 2;
    const QString clave = ClaveActual();
    for (const Disposicion& d : kDisposiciones) {
        if (clave != QLatin1String(d.clave)) continue;
        p.ejecutar([&] { (this->*d.alistar)(); });
        return;
    }
}

// ---- Layouts -------------------------------------------------------------------------------

void frmDatos::AlistarRejillaUsuarios() {
    // Every step hands its failure to the controller: retry repeats it, ignore goes on with
    // the next setting, abort leaves the grid as far as it got.
    corv::Procedimiento p(QStringLiteral("AlistarRejillaUsuarios"), kObjeto);
    const auto paso = [&p](qint16 n, auto&& f) {
        p.paso = n;
        return p.ejecutar(f);
    };
    if (!paso(1, [&] {
            if (!corv::fincaAbierta()) throw corv::objetoNoEstablecido();
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT IDUsuario, Usuario, Nombre, Modificado, GuidUsuario "
                                              "FROM USUARIO ORDER BY Usuario"));
        }))
        return;
    // A deleted user reaches the web copy through the deletion log.
    if (!paso(2, [&] {
            grdDatos.setDeletionLog(DataGrid::registroEliminado(
                corv::basSincronizador::ObtenerNombreTabla(kSincronizacionUsuario)));
        }))
        return;
    if (!paso(3, [&] { grdDatos.column(0).setVisible(false); })) return;
    if (!paso(4, [&] {
            auto& c = grdDatos.column(1);
            c.setWidth(2000);
            c.setCaption(QStringLiteral("Usuario"));
            c.setHeadingAlignment(corv::grid::Align::Center);
            c.setAlignment(corv::grid::Align::Left);
            c.setMaxLength(50);
        }))
        return;
    if (!paso(5, [&] {
            auto& c = grdDatos.column(2);
            c.setWidth(4000);
            c.setCaption(QStringLiteral("Nombre"));
            c.setHeadingAlignment(corv::grid::Align::Center);
            c.setAlignment(corv::grid::Align::Left);
            c.setMaxLength(100);
        }))
        return;
    // Passwords are never typed into the grid: the button opens the password dialog.
    if (!paso(6, [&] {
            auto& c = grdDatos.insertColumn(3, QStringLiteral("Definir Contraseña"));
            c.setWidth(1800);
            c.setHeadingAlignment(corv::grid::Align::Center);
            c.setButton(true);
            c.setLocked(true);
        }))
        return;
    if (!paso(7, [&] { grdDatos.column(QStringLiteral("Modificado")).setVisible(false); })) return;
    paso(8, [&] { grdDatos.column(QStringLiteral("GuidUsuario")).setVisible(false); });
}

// ---- Grid events ---------------------------------------------------------------------------

void frmDatos::BeforeColEdit(int col, int keyAscii, bool& cancel) {
    corv::Procedimiento p(QStringLiteral("grdDatos_BeforeColEdit"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (ClaveActual() != QLatin1String("Usuarios")) return;
        // A new row takes the column's default when it is written.
        if (grdDatos.isAddRow(grdDatos.row())) return;
        const int i = grdDatos.indexOf(QStringLiteral("Modificado"));
        if (i >= 0 && i != col)
            grdDatos.column(i).setValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    });
}

void frmDatos::BeforeUpdate(bool& cancel) {
    if (ClaveActual() != QLatin1String("Usuarios")) return;
    const QString mensaje = corv::basUsuario::ValidarGridUsuario(grdDatos);
    if (mensaje.isEmpty()) return;
    corv::ui::msgBox(mensaje, corv::ui::vbOKOnly);
    cancel = true;
}

void frmDatos::ButtonClick(int col) {
    if (ClaveActual() != QLatin1String("Usuarios")) return;
    DefinirContrasena();
}

bool frmDatos::EscribirFilaPendiente() {
    if (!grdDatos.isBound()) return true;
    if (grdDatos.editActive() && !grdDatos.commitEdit()) return false;
    if (!grdDatos.rowDirty()) return true;
    try {
        grdDatos.commitRow();
    } catch (const corv::Error&) {
        return false;  // the row check or the grid has told the user why
    }
    return true;
}

void frmDatos::DefinirContrasena() {
    // The dialog finds the user by the login name: a name typed but not yet stored could
    // be another user's, so the row is written (and checked) first.
    if (!EscribirFilaPendiente()) return;
    QString usuario;
    corv::Procedimiento p(QStringLiteral("grdDatos_ButtonClick"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            const int i = grdDatos.indexOf(QStringLiteral("Usuario"));
            if (i >= 0 && !grdDatos.isAddRow(grdDatos.row())) usuario = grdDatos.cellValue(grdDatos.row(), i).toString();
        }))
        return;
    // The users' password dialog is the program's (app): opened by name, modal.
    corv::ventanas::abrirCon(QStringLiteral("frmConfirmarPassword"), {usuario});
    grdDatos.refresh();
}

void frmDatos::closeEvent(QCloseEvent* e) {
    // A typed row is written when the window closes; one the check refuses keeps it open.
    if (!EscribirFilaPendiente()) {
        e->ignore();
        return;
    }
    e->accept();
}

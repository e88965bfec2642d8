#include "entry/frmDatos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "comun/CUsuario.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmDatos_p.h"
#include "herd/GlobalesAnimal.h"
#include "comun/RegistroVentanas.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"
#include "comun/basSincronizador_tablas.h"

using corv::grid::DataGrid;
using corv::datos::kObjeto;

namespace {

constexpr qint32 kSincronizacionUsuario = 148;

QPointer<frmDatos> g_cargado;

// The kinds the window knows, compared in this order with the selected tab's key.
struct Disposicion {
    const char* clave;
    void (frmDatos::*alistar)();
};
const Disposicion kDisposiciones[] = {
    {"Calores", &frmDatos::AlistarRejillaCalores},
    {"Palpaciones", &frmDatos::AlistarRejillaPalpaciones},
    {"Partos", &frmDatos::AlistarRejillaPartos},
    {"Castraciones", &frmDatos::AlistarRejillaCastraciones},
    {"Transferencia", &frmDatos::AlistarRejillaTransferencia},
    {"Ordeno", &frmDatos::AlistarRejillaOrdeno},
    {"Leche", &frmDatos::AlistarRejillaLeche},
    {"Peso", &frmDatos::AlistarRejillaPeso},
    {"Destetes", &frmDatos::AlistarRejillaDestetes},
    {"Secado", &frmDatos::AlistarRejillaSecado},
    {"Preventiva", &frmDatos::AlistarRejillaPreventiva},
    {"Curativa", &frmDatos::AlistarRejillaCurativa},
    {"Mastitis", &frmDatos::AlistarRejillaMastitis},
    {"CondicionCorporal", &frmDatos::AlistarRejillaCondicionCorporal},
    {"Visitas", &frmDatos::AlistarRejillaVisitas},
    {"Mercado", &frmDatos::AlistarRejillaMercado},
    {"MedicionUltrasonido", &frmDatos::AlistarRejillaMedicionUltrasonido},
    {"Proveedores", &frmDatos::AlistarRejillaProveedores},
    {"Capitalizacion", &frmDatos::AlistarRejillaCapitalizacion},
    {"Valorizacion", nullptr},  // takes the animal: see tabDatos_Click
    {"Insumos", &frmDatos::AlistarRejillaInsumos},
    {"Eventos", &frmDatos::AlistarRejillaEventos},
    {"AnimalesInspeccion", &frmDatos::AlistarRejillaAnimalesRegistro},
    {"VisitasInspeccion", &frmDatos::AlistarRejillaVisitasInspeccion},
    {"DispositivoRumitag", &frmDatos::AlistarRejillaDispositivoRumitag},
    {"ProgramarToros", &frmDatos::AlistarRejillaProgramarToros},
    {"RegistroDispositivo", &frmDatos::AlistarRejillaDispositivo},
    {"Cojeras", &frmDatos::AlistarRejillaCojeras},
    {"Destinos", &frmDatos::AlistarRejillaDestinos},
    {"Usuarios", &frmDatos::AlistarRejillaUsuarios},
    {"Limite", &frmDatos::AlistarRejillaLimiteElementos},
    {"Correo", &frmDatos::AlistarRejillaCorreo},
};

const Disposicion* disposicion(const QString& clave) {
    for (const Disposicion& d : kDisposiciones)
        if (clave == QLatin1String(d.clave)) return &d;
    return nullptr;
}

const char* const kMesesCortos[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

}  // namespace

frmDatos::frmDatos(QWidget* parent) : QWidget(parent), tabDatos(new QTabBar(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Entrada de datos"));
    tabDatos->setObjectName(QStringLiteral("tabDatos"));
    vwDatos = new corv::grid::GridView(&grdDatos, this);
    vwDatos->setObjectName(QStringLiteral("grdDatos"));
    grdDatos.setObjectName(QStringLiteral("grdDatos"));
    grdDatos.addObserver(this);

    const auto nombrar = [](QWidget* w, const char* nombre) {
        w->setObjectName(QString::fromLatin1(nombre));
        w->hide();
    };
    rdoAdicionar = new QRadioButton(QStringLiteral("&Adicionar"), this);
    nombrar(rdoAdicionar, "rdoAdicionar");
    rdoConsultar = new QRadioButton(QStringLiteral("&Consultar"), this);
    nombrar(rdoConsultar, "rdoConsultar");
    Label1 = new QLabel(QStringLiteral("Ordenar por"), this);
    nombrar(Label1, "Label1");
    cboOrdenar = new QComboBox(this);
    nombrar(cboOrdenar, "cboOrdenar");
    cboAnno = new QComboBox(this);
    nombrar(cboAnno, "cboAnno");
    cboMes = new QComboBox(this);
    nombrar(cboMes, "cboMes");
    cboOtro = new QComboBox(this);
    nombrar(cboOtro, "cboOtro");
    lblFechaInicial = new QLabel(QStringLiteral("Fecha Inicial"), this);
    nombrar(lblFechaInicial, "lblFechaInicial");
    lblFechaFinal = new QLabel(QStringLiteral("Fecha Final"), this);
    nombrar(lblFechaFinal, "lblFechaFinal");
    dtpFechaInicial = new QDateEdit(this);
    nombrar(dtpFechaInicial, "dtpFechaInicial");
    dtpFechaFinal = new QDateEdit(this);
    nombrar(dtpFechaFinal, "dtpFechaFinal");
    for (QDateEdit* d : {dtpFechaInicial, dtpFechaFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    chkTodos = new QCheckBox(QStringLiteral("Incluir animales con número de registro por aprobar"), this);
    nombrar(chkTodos, "chkTodos");
    cmdCancel = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    // The month list is fixed: the blank entry (every month) and the twelve months.
    cboMes->addItem(QString(), 0);
    for (int m = 1; m <= 12; ++m) cboMes->addItem(QString::fromLatin1(kMesesCortos[m - 1]), m);

    // A tab chosen by the user runs the kind switch; openers select through
    // SeleccionarPestana, which runs it itself.
    connect(tabDatos, &QTabBar::tabBarClicked, this, [this](int indice) {
        if (indice >= 0) SeleccionarPestana(indice);
    });
    connect(rdoAdicionar, &QRadioButton::clicked, this, [this] { rdoAdicionar_Click(); });
    connect(rdoConsultar, &QRadioButton::clicked, this, [this] { rdoConsultar_Click(); });
    connect(cboAnno, &QComboBox::activated, this, [this] { cboAnno_Click(); });
    connect(cboMes, &QComboBox::activated, this, [this] { cboMes_Click(); });
    connect(cboOtro, &QComboBox::activated, this, [this] { cboOtro_Click(); });
    connect(cboOrdenar, &QComboBox::activated, this, [this] { cboOrdenar_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    resize(11000 / 15, 6000 / 15);
    g_cargado = this;
    Form_Load();
    Colocar();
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
    QWidget* marco = corv::basFunciones::mostrarFormulario(w);
    // Coming back to the window runs its kind again, as the system did on activation.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea())
        QObject::connect(sub->mdiArea(), &QMdiArea::subWindowActivated, w, [w, sub](QMdiSubWindow* activa) {
            if (activa == sub) w->Form_Activate();
        });
    return w;
}

frmDatos* frmDatos::AbrirEn(const QString& clave, const QString& titulo, const QString& ayuda) {
    if (!corv::fincaAbierta()) return nullptr;
    frmDatos* w = Cargado();
    // The kind shown before leaves its pending row written (or the user keeps it).
    if (w && !w->EscribirFilaPendiente()) return w;
    if (!w) w = Mostrar();
    if (!w) return nullptr;
    w->LimpiarPestanas();
    w->AgregarPestana(clave, titulo, ayuda);
    Mostrar();
    w->SeleccionarPestana(0);
    return w;
}

// ---- Tabs ---------------------------------------------------------------------------------

void frmDatos::LimpiarPestanas() {
    const QSignalBlocker bloqueo(tabDatos);
    while (tabDatos->count() > 0) tabDatos->removeTab(tabDatos->count() - 1);
}

void frmDatos::AgregarPestana(const QString& clave, const QString& titulo, const QString& ayuda) {
    const QSignalBlocker bloqueo(tabDatos);
    const int i = tabDatos->addTab(titulo);
    tabDatos->setTabData(i, clave);
    if (!ayuda.isEmpty()) tabDatos->setTabToolTip(i, ayuda);
}

void frmDatos::SeleccionarPestana(int indice) {
    if (indice < 0 || indice >= tabDatos->count()) return;
    if (indice != tabDatos->currentIndex() && !EscribirFilaPendiente()) return;
    {
        const QSignalBlocker bloqueo(tabDatos);
        tabDatos->setCurrentIndex(indice);
    }
    seleccionNueva_ = true;
    tabDatos_Click();
    seleccionNueva_ = false;
}

QString frmDatos::ClaveActual() const {
    const int i = tabDatos->currentIndex();
    return i < 0 ? QString() : tabDatos->tabData(i).toString();
}

QString frmDatos::TituloActual() const {
    const int i = tabDatos->currentIndex();
    return i < 0 ? QString() : tabDatos->tabText(i);
}

// ---- Loading, activation and the kind switch ---------------------------------------------------

void frmDatos::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    const QDate hoy = QDate::currentDate();
    FechaUltimoRegistro = hoy;
    iTeclaInicioEdicion = -1;
    dtpFechaInicial->setDate(hoy.addYears(-2));
    dtpFechaFinal->setDate(hoy);
    p.ejecutar([&] { corv::basFunciones::ModificarDisenoGrid(grdDatos); });
}

void frmDatos::Form_Activate() {
    if (enConmutacion_ || tabDatos->count() == 0) return;
    corv::Procedimiento p(QStringLiteral("Form_Activate"), kObjeto);
    p.paso = 1;
    bReemplazarCalor = false;
    // Back to the first tab. A kind that asked to keep its grid keeps it (the rows another
    // window shows in it stay), as leaving the grid does.
    if (tabDatos->currentIndex() != 0) {
        if (!p.ejecutar([&] { SeleccionarPestana(0); })) return;
    } else if (!bNoRecargar) {
        if (!p.ejecutar([&] { tabDatos_Click(); })) return;
    }
    p.paso = 2;
    if (!bNoRecargar && !corv::g_estadoAnimal.bSalidaGrabada) p.ejecutar([&] { tabDatos_Click(); });
}

bool frmDatos::TieneDisposicion(const QString& clave) { return disposicion(clave) != nullptr; }

QStringList frmDatos::Claves() {
    QStringList l;
    for (const Disposicion& d : kDisposiciones) l << QString::fromLatin1(d.clave);
    return l;
}

void frmDatos::ReiniciarRejilla() {
    grdDatos.cancelEdit();
    grdDatos.cancelRowEdit();
    grdDatos.unbind();
    grdDatos.clearColumns();
    grdDatos.setDeletionLog({});
    codigoTabla_ = 0;
    grdDatos.setAllowAddNew(true);
    grdDatos.setAllowUpdate(true);
    grdDatos.setAllowDelete(true);
}

void frmDatos::RegistrarEliminados(qint32 codigoSincronizacion) {
    codigoTabla_ = codigoSincronizacion;
    grdDatos.setDeletionLog(
        DataGrid::registroEliminado(corv::basSincronizador::ObtenerNombreTabla(codigoSincronizacion)));
}

void frmDatos::tabDatos_Click() {
    if (enConmutacion_) return;
    // A row typed before is written first; one the checks refuse keeps the grid as it is.
    if (!EscribirFilaPendiente()) return;
    enConmutacion_ = true;
    struct Fin {
        bool& f;
        ~Fin() { f = false; }
    } fin{enConmutacion_};

    corv::Procedimiento p(QStringLiteral("tabDatos_Click"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { ReiniciarRejilla(); })) return;
    const QString clave = ClaveActual();
    p.paso = 2;
    if (!p.ejecutar([&] { MostrarFiltros(clave); })) return;
    p.paso = 3;
    // While the grid works for the animal card it lays out the card's new calving,
    // whatever the tab; otherwise a choice made in the kind shown before is forgotten.
    const bool desdeFicha = corv::g_estadoAnimal.bSalidaGrabada;
    if (!desdeFicha) corv::g_bComboSeleccionado = false;
    const Disposicion* d = desdeFicha ? disposicion(QStringLiteral("Partos")) : disposicion(clave);
    if (!d) return;
    if (!p.ejecutar([&] {
            if (d->alistar) (this->*d->alistar)();
            else AlistarRejillaValorizacion(lIDAnimal);
        }))
        return;
    p.ejecutar([&] { PrepararBorrado(desdeFicha ? QStringLiteral("Partos") : clave); });
}

// ---- Filters -----------------------------------------------------------------------------------

void frmDatos::MostrarFiltros(const QString& clave) {
    const bool mercado = clave == QLatin1String("Mercado");
    const bool inspeccion = clave == QLatin1String("AnimalesInspeccion");
    if (mercado && !rdoAdicionar->isChecked() && !rdoConsultar->isChecked()) rdoAdicionar->setChecked(true);
    const bool consulta = mercado && rdoConsultar->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(rdoAdicionar), static_cast<QWidget*>(rdoConsultar),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(cboOrdenar)})
        w->setVisible(mercado);
    for (QWidget* w : {cboAnno, cboMes, cboOtro}) w->setVisible(consulta);
    for (QWidget* w : {static_cast<QWidget*>(lblFechaInicial), static_cast<QWidget*>(lblFechaFinal),
                       static_cast<QWidget*>(dtpFechaInicial), static_cast<QWidget*>(dtpFechaFinal),
                       static_cast<QWidget*>(chkTodos)})
        w->setVisible(inspeccion);
    if (mercado) {
        topPestanas_ = 460;
        topRejilla_ = 840;
    } else if (inspeccion) {
        topPestanas_ = 480;
        topRejilla_ = 900;
    } else {
        topPestanas_ = 20;
        topRejilla_ = 380;
    }
    Colocar();
}

void frmDatos::Colocar() {
    namespace v = corv::ventana;
    const double ancho = v::ScaleWidth(this);
    const double alto = v::ScaleHeight(this);
    // The filter band above the tabs: options and order on the first line, the other
    // lists (or the dates and the box) beside them.
    const auto poner = [](QWidget* w, double izq, double arriba, double ancho, double alto) {
        v::setLeft(w, izq);
        v::setTop(w, arriba);
        v::setWidth(w, ancho);
        v::setHeight(w, alto);
    };
    poner(rdoAdicionar, 60, 40, 1400, 300);
    poner(rdoConsultar, 1500, 40, 1400, 300);
    poner(Label1, 3000, 60, 1100, 300);
    poner(cboOrdenar, 4100, 40, 2600, 330);
    poner(cboAnno, 6800, 40, 1100, 330);
    poner(cboMes, 8000, 40, 1000, 330);
    poner(cboOtro, 9100, 40, 2400, 330);
    poner(lblFechaInicial, 60, 60, 1100, 300);
    poner(dtpFechaInicial, 1200, 40, 1600, 330);
    poner(lblFechaFinal, 3000, 60, 1000, 300);
    poner(dtpFechaFinal, 4050, 40, 1600, 330);
    poner(chkTodos, 5900, 40, 5000, 330);
    // Nothing while the window is minimised or too low to hold the tabs and the button.
    if (isMinimized() || alto <= 735) return;
    const double altoPestanas = tabDatos->sizeHint().height() * v::twipsPorPixelY(this);
    const double anchoPestanas = std::max(0.0, ancho - 240);
    poner(tabDatos, 0, topPestanas_, anchoPestanas, altoPestanas);
    // The grid sits under the tabs, 240 twips narrower, 480 twips shorter than their area.
    poner(vwDatos, 0, topRejilla_, std::max(0.0, anchoPestanas - 240), std::max(0.0, alto - 1480));
    poner(cmdCancel, ancho - 1095, alto - 495, 975, 375);
}

void frmDatos::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Colocar();
}

void frmDatos::rdoAdicionar_Click() {
    for (QWidget* w : {cboAnno, cboMes, cboOtro}) w->setVisible(false);
    tabDatos_Click();
}

void frmDatos::rdoConsultar_Click() {
    for (QWidget* w : {cboAnno, cboMes, cboOtro}) w->setVisible(true);
    tabDatos_Click();
}

void frmDatos::cboAnno_Click() { tabDatos_Click(); }
void frmDatos::cboMes_Click() { tabDatos_Click(); }
void frmDatos::cboOtro_Click() { tabDatos_Click(); }
void frmDatos::cboOrdenar_Click() { tabDatos_Click(); }

// ---- The users kind ----------------------------------------------------------------------------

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
    if (!paso(2, [&] { RegistrarEliminados(kSincronizacionUsuario); })) return;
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
            // Every row reads "Definir Contraseña" (UnboundColumnFetch).
            auto& c = grdDatos.insertColumn(3, QStringLiteral("Contraseña"));
            c.setWidth(1800);
            c.setHeadingAlignment(corv::grid::Align::Center);
            c.setButton(true);
            c.setLocked(true);
        }))
        return;
    if (!paso(7, [&] { grdDatos.column(QStringLiteral("Modificado")).setVisible(false); })) return;
    paso(8, [&] { grdDatos.column(QStringLiteral("GuidUsuario")).setVisible(false); });
}

// ---- Grid events -------------------------------------------------------------------------------

void frmDatos::ButtonClick(int col) {
    if (ClaveActual() != QLatin1String("Usuarios")) return;
    DefinirContrasena();
}

void frmDatos::LostFocus() {
    // Leaving the grid lays the kind out again, unless a kind shown in the window asked
    // to keep it; the row typed is written first.
    if (bNoRecargar || enConmutacion_) return;
    if (!EscribirFilaPendiente()) return;
    grdDatos.rebind();
    tabDatos_Click();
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

bool frmDatos::FilaEnEdicion() const { return grdDatos.isBound() && (grdDatos.editActive() || grdDatos.rowDirty()); }

bool frmDatos::PerderFilaEnEdicion() {
    if (!FilaEnEdicion()) return true;
    if (!corv::datos::preguntar(QStringLiteral("Quiere perder el registro que está modificando?"))) {
        vwDatos->setFocus();
        return false;
    }
    vwDatos->setFocus();
    grdDatos.cancelEdit();
    grdDatos.rebind();
    return true;
}

void frmDatos::Cerrar() {
    if (QWidget* marco = corv::ventana::exterior(this); marco && marco != this) marco->close();
    else close();
}

void frmDatos::cmdCancel_Click() {
    corv::Procedimiento p(QStringLiteral("cmdCancel_Click"), kObjeto);
    p.paso = 1;
    const QString clave = ClaveActual();
    if (FilaEnEdicion()) {
        if (!PerderFilaEnEdicion()) return;
        // The rows typed are dropped; the window stays for another try, unless the visits
        // or the animal card's calving were being entered.
        if (clave == QLatin1String("Visitas") || corv::g_estadoAnimal.bSalidaGrabada) Cerrar();
        return;
    }
    if (clave == QLatin1String("AnimalesInspeccion")) {
        p.paso = 2;
        if (ValidarAnimalesSeleccionados()) {
            // The visit request goes on with the animals marked here.
            if (corv::ventanas::registrada(QStringLiteral("frmSolicitarVisita")))
                p.ejecutar([] { corv::ventanas::abrir(QStringLiteral("frmSolicitarVisita")); });
            Cerrar();
            return;
        }
        if (corv::datos::preguntar(
                QStringLiteral("No ha seleccionado animales para ser registrados. Desea cerrar la ventana?")))
            Cerrar();
        return;
    }
    Cerrar();
}

bool frmDatos::ValidarAnimalesSeleccionados() {
    corv::Procedimiento p(QStringLiteral("ValidarAnimalesSeleccionados"), kObjeto);
    p.paso = 1;
    bool hay = false;
    p.ejecutar([&] {
        hay = !corv::BaseFinca()
                   .scalar(QStringLiteral("SELECT 1 FROM tmpAnimalesRegistro WHERE Seleccionado <> 0 LIMIT 1"))
                   .isNull();
    });
    return hay;
}

frmDatos* frmDatos::CargarDestinosClientes() {
    corv::Procedimiento p(QStringLiteral("CargarDestinosClientes"), kObjeto);
    p.paso = 1;
    corv::g_estadoAnimal.bSalidaGrabada = false;
    frmDatos* d = nullptr;
    p.ejecutar([&] { d = AbrirEn(QStringLiteral("Destinos"), QStringLiteral("Destinos/Clientes")); });
    return d;
}

void frmDatos::closeEvent(QCloseEvent* e) {
    // Whatever closes the window: a row in edit is lost only when the user says so. The
    // recording login goes in every case: the next row asks for it again.
    const bool cerrar = PerderFilaEnEdicion();
    oLoginInterno.reset();
    if (!cerrar) {
        e->ignore();
        return;
    }
    TerminarTransaccion(false);
    e->accept();
}

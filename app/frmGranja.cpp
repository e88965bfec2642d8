#include "app/frmGranja.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/conv.h"
#include "platform/grid/gridview.h"
#include "platform/ui/numeros.h"
#include "platform/ui/prompter.h"
#include "comun/basSincronizador_tablas.h"

using corv::Procedimiento;
using corv::grid::DataGrid;

namespace {

const QString kObjeto = QStringLiteral("frmGranja");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kPerfilAN = 4;
constexpr int kDesconectado = static_cast<int>(0x80010108);

template <class W>
W* nombrado(W* w, const char* nombre) {
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QLineEdit* caja(const char* nombre) { return nombrado(new QLineEdit, nombre); }

QComboBox* lista(const char* nombre, bool escribible) {
    auto* c = nombrado(new QComboBox, nombre);
    c->setEditable(escribible);
    // Typed text never becomes an entry by itself: leaving the list decides.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (escribible) c->setCompleter(nullptr);
    return c;
}

bool esCajaTexto(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

QString textoDe(const QWidget* w) {
    if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    return {};
}

}  // namespace

// The additional-data grid paints its cells grey while it is locked.
class frmGranja::EventosAdicionales : public corv::grid::GridEvents {
public:
    explicit EventosAdicionales(frmGranja* f) : f_(f) {}
    void FetchRowStyle(corv::grid::Bookmark, corv::grid::RowStyle& estilo) override {
        const QPalette paleta = QApplication::palette();
        if (f_->m_bAdicionalesBloqueada) {
            estilo.background = paleta.color(QPalette::Inactive, QPalette::Window);
            estilo.foreground = paleta.color(QPalette::Disabled, QPalette::Text);
        } else {
            estilo.background = Qt::white;
            estilo.foreground = Qt::black;
        }
    }

private:
    frmGranja* f_;
};

const QStringList& frmGranja::ClavesRegistro() { return corv::CDatosFinca::ClavesRegistro(); }

frmGranja::frmGranja(QWidget* parent) : QWidget(parent), m_eventosAdicionales(new EventosAdicionales(this)) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Información de la Finca"));
    construir();

    grdTopografia.setDeletionLog(DataGrid::registroEliminado(corv::basSincronizador::ObtenerNombreTabla(39)));
    grdEquipos.setDeletionLog(DataGrid::registroEliminado(corv::basSincronizador::ObtenerNombreTabla(38)));
    grdAdicionales.setDeletionLog(DataGrid::registroEliminado(corv::basSincronizador::ObtenerNombreTabla(36)));
    grdAdicionales.addObserver(m_eventosAdicionales);
    grdAdicionales.setFetchRowStyle(true);

    // The data controls: every named text box, list and check box of the window.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (!(n.startsWith(QLatin1String("txt")) || n.startsWith(QLatin1String("cbo")) ||
              n.startsWith(QLatin1String("chk"))))
            continue;
        if (esCajaTexto(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) m_controles.insert(n, w);
    }
}

frmGranja::~frmGranja() {
    // No focus handler runs while the controls go.
    for (QWidget* w : {static_cast<QWidget*>(cboPais), static_cast<QWidget*>(cboDepto),
                       static_cast<QWidget*>(cboMpio), static_cast<QWidget*>(txtNomFinca),
                       static_cast<QWidget*>(lblWeb)})
        w->removeEventFilter(this);
    grdAdicionales.removeObserver(m_eventosAdicionales);
    delete m_eventosAdicionales;
}

void frmGranja::construir() {
    auto* raiz = new QVBoxLayout(this);

    tabGranja = nombrado(new QTabBar, "tabGranja");
    const struct {
        const char* texto;
        const char* ayuda;
    } pestanas[] = {{"Generales", nullptr},
                    {"Propietario", nullptr},
                    {"Clima", "Clima y topografía"},
                    {"Equipos", "Instalaciones y equipos"},
                    {"Agua", "Fuentes de agua"},
                    {"Adicionales", "Datos Adicionales de la Finca"}};
    for (const auto& p : pestanas) {
        const int i = tabGranja->addTab(QString::fromUtf8(p.texto));
        if (p.ayuda) tabGranja->setTabToolTip(i, QString::fromUtf8(p.ayuda));
    }
    raiz->addWidget(tabGranja);
    pilaPaginas = nombrado(new QStackedWidget, "pilaPaginas");
    raiz->addWidget(pilaPaginas, 1);
    QWidget* paginas[6];
    for (int i = 0; i < 6; ++i) {
        paginas[i] = nombrado(new QWidget, "picGranja");
        paginas[i]->setProperty("Index", i + 1);
        pilaPaginas->addWidget(paginas[i]);
    }

    // Tab 1
    {
        auto* f = new QFormLayout(paginas[0]);
        txtNomFinca = caja("txtNomFinca");
        f->addRow(QStringLiteral("Nombre granja :"), txtNomFinca);
        cboPais = lista("cboPais", true);
        f->addRow(QStringLiteral("País:"), cboPais);
        cboDepto = lista("cboDepto", true);
        f->addRow(QStringLiteral("Depto o Estado:"), cboDepto);
        cboMpio = lista("cboMpio", true);
        f->addRow(QStringLiteral("Municipio :"), cboMpio);
        txtVereda = caja("txtVereda");
        f->addRow(QStringLiteral("Vereda o Localidad :"), txtVereda);
        txtLatitud = caja("txtLatitud");
        f->addRow(QStringLiteral("Latitud :"), txtLatitud);
        txtLongitud = caja("txtLongitud");
        f->addRow(QStringLiteral("Longitud :"), txtLongitud);
        txtHectareas = caja("txtHectareas");
        f->addRow(QStringLiteral("Hectáreas :"), txtHectareas);
        cboExplotacion = lista("cboExplotacion", true);
        f->addRow(QStringLiteral("Explotación :"), cboExplotacion);
        lblWeb = nombrado(new QLabel(QStringLiteral("Usuario Web :")), "lblWeb");
        lblWeb->installEventFilter(this);
        pilaWeb = nombrado(new QStackedWidget, "pilaWeb");
        pilaWeb->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        txtAliasFinca = caja("txtAliasFinca");
        txtCodigoWeb = caja("txtCodigoWeb");
        txtCodigoWeb->setReadOnly(true);
        pilaWeb->addWidget(txtAliasFinca);
        pilaWeb->addWidget(txtCodigoWeb);
        pilaWeb->setCurrentWidget(txtAliasFinca);
        f->addRow(lblWeb, pilaWeb);
        auto* filaClave = new QHBoxLayout;
        txtPassword = caja("txtPassword");
        txtPassword->setEchoMode(QLineEdit::Password);
        cmdRecordarContrasena = nombrado(new QPushButton(QStringLiteral("?")), "cmdRecordarContrasena");
        filaClave->addWidget(txtPassword, 1);
        filaClave->addWidget(cmdRecordarContrasena);
        f->addRow(QStringLiteral("Contraseña Web :"), filaClave);
    }

    // Tab 2
    {
        auto* f = new QFormLayout(paginas[1]);
        cboQuien = lista("cboQuien", false);
        f->addRow(QString(), cboQuien);
        const auto pila = [](const char* nombre, QWidget* propietario, QWidget* tecnico) {
            auto* s = nombrado(new QStackedWidget, nombre);
            s->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            s->addWidget(propietario);
            s->addWidget(tecnico);
            return s;
        };
        txtNomProp0 = caja("txtNomProp0");
        txtNomProp1 = caja("txtNomProp1");
        txtDirecProp0 = nombrado(new QPlainTextEdit, "txtDirecProp0");
        txtDirecProp1 = nombrado(new QPlainTextEdit, "txtDirecProp1");
        for (QPlainTextEdit* d : {txtDirecProp0, txtDirecProp1}) {
            d->setTabChangesFocus(true);
            d->setFixedHeight(d->fontMetrics().lineSpacing() * 2 + 12);
        }
        txtTelProp0 = caja("txtTelProp0");
        txtTelProp1 = caja("txtTelProp1");
        txtMailProp0 = caja("txtMailProp0");
        txtMailProp1 = caja("txtMailProp1");
        pilaNombre = pila("pilaNombre", txtNomProp0, txtNomProp1);
        pilaDireccion = pila("pilaDireccion", txtDirecProp0, txtDirecProp1);
        pilaTelefono = pila("pilaTelefono", txtTelProp0, txtTelProp1);
        pilaMail = pila("pilaMail", txtMailProp0, txtMailProp1);
        pilaDireccion->setFixedHeight(txtDirecProp0->maximumHeight());
        f->addRow(QStringLiteral("Nombre :"), pilaNombre);
        f->addRow(QStringLiteral("Dirección :"), pilaDireccion);
        f->addRow(QStringLiteral("Teléfono :"), pilaTelefono);
        f->addRow(QStringLiteral("e-Mail"), pilaMail);
        lblPwdTecnico = nombrado(new QLabel(QStringLiteral("Contraseña")), "lblPwdTecnico");
        auto* filaClave = new QHBoxLayout;
        txtPwdTecnico = caja("txtPwdTecnico");
        txtPwdTecnico->setEchoMode(QLineEdit::Password);
        cmdRecordarContrasenaTecnico =
            nombrado(new QPushButton(QStringLiteral("?")), "cmdRecordarContrasenaTecnico");
        filaClave->addWidget(txtPwdTecnico, 1);
        filaClave->addWidget(cmdRecordarContrasenaTecnico);
        f->addRow(lblPwdTecnico, filaClave);
        txtPrefijoProductor = caja("txtPrefijoProductor");
        f->addRow(QStringLiteral("Prefijo productor"), txtPrefijoProductor);
        lblMiembroClave = nombrado(new QLabel(QStringLiteral("Miebro clave")), "lblMiembroClave");
        txtMiembroClave = caja("txtMiembroClave");
        f->addRow(lblMiembroClave, txtMiembroClave);
        lblMiembroClave->setVisible(false);
        txtMiembroClave->setVisible(false);
    }

    // Tab 3
    {
        auto* v = new QVBoxLayout(paginas[2]);
        auto* f = new QFormLayout;
        txtAltura = caja("txtAltura");
        f->addRow(QStringLiteral("Altura  msnm:"), txtAltura);
        txtPrecipitacion = caja("txtPrecipitacion");
        f->addRow(QStringLiteral("Precipitación :"), txtPrecipitacion);
        auto* temperaturas = new QHBoxLayout;
        txtTempMax = caja("txtTempMax");
        txtTempMin = caja("txtTempMin");
        temperaturas->addWidget(txtTempMax);
        temperaturas->addWidget(new QLabel(QStringLiteral("mín :")));
        temperaturas->addWidget(txtTempMin);
        f->addRow(QStringLiteral("Temp. máxima :"), temperaturas);
        txtHumRel = caja("txtHumRel");
        f->addRow(QStringLiteral("Humedad rel :"), txtHumRel);
        v->addLayout(f);
        v->addWidget(new QLabel(QStringLiteral("Topografía")));
        vwTopografia = nombrado(new corv::grid::GridView(&grdTopografia), "grdTopografia");
        v->addWidget(vwTopografia, 1);
    }

    // Tab 4
    {
        auto* v = new QVBoxLayout(paginas[3]);
        vwEquipos = nombrado(new corv::grid::GridView(&grdEquipos), "grdEquipos");
        v->addWidget(vwEquipos);
    }

    // Tab 5
    {
        auto* v = new QVBoxLayout(paginas[4]);
        fraAgua = nombrado(new QGroupBox(QStringLiteral("Fuentes de agua")), "fraAgua");
        auto* g = new QGridLayout(fraAgua);
        chkPozo = nombrado(new QCheckBox(QStringLiteral("Pozo profundo")), "chkPozo");
        chkRio = nombrado(new QCheckBox(QStringLiteral("Río")), "chkRio");
        chkRiego = nombrado(new QCheckBox(QStringLiteral("Distrito de riego")), "chkRiego");
        chkSuperficiales = nombrado(new QCheckBox(QStringLiteral("Aguas superficiales")), "chkSuperficiales");
        chkAcueducto = nombrado(new QCheckBox(QStringLiteral("Acueducto")), "chkAcueducto");
        chkOtras = nombrado(new QCheckBox(QStringLiteral("Otras")), "chkOtras");
        int i = 0;
        for (QCheckBox* c : {chkPozo, chkRio, chkRiego, chkSuperficiales, chkAcueducto, chkOtras}) {
            g->addWidget(c, i % 3, i / 3);
            ++i;
        }
        v->addWidget(fraAgua);
        v->addStretch(1);
    }

    // Tab 6
    {
        auto* v = new QVBoxLayout(paginas[5]);
        vwAdicionales = nombrado(new corv::grid::GridView(&grdAdicionales), "grdAdicionales");
        v->addWidget(vwAdicionales, 1);
        cmdPersonalizar = nombrado(new QPushButton(QStringLiteral("Personalizar")), "cmdPersonalizar");
        v->addWidget(cmdPersonalizar, 0, Qt::AlignRight);
    }

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdAceptar = nombrado(new QPushButton(QStringLiteral("&Aceptar")), "cmdAceptar");
    cmdCancelar = nombrado(new QPushButton(QStringLiteral("&Cancelar")), "cmdCancelar");
    cmdAplicar = nombrado(new QPushButton(QStringLiteral("G&rabar")), "cmdAplicar");
    cmdAceptar->setDefault(true);
    cmdAplicar->setEnabled(false);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAplicar);
    raiz->addLayout(botones);

    // No password is ever mailed: the reminders are not offered.
    for (QPushButton* b : {cmdRecordarContrasena, cmdRecordarContrasenaTecnico}) {
        b->setEnabled(false);
        b->setVisible(false);
    }

    // The user's actions reach the handlers; list choices made from code call theirs
    // explicitly. The watched boxes' and the tab strip's signals also fire when code sets
    // them, as the system's change events did while loading.
    connect(tabGranja, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0) tabGranja_Click();
    });
    connect(cmdAplicar, &QPushButton::clicked, this, [this] { cmdAplicar_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdPersonalizar, &QPushButton::clicked, this, [this] { cmdPersonalizar_Click(); });
    connect(cboPais, &QComboBox::activated, this, [this] { cboPais_Click(); });
    connect(cboDepto, &QComboBox::activated, this, [this] { cboDepto_Click(); });
    connect(cboQuien, &QComboBox::activated, this, [this] { cboQuien_Click(); });
    for (QComboBox* c : {cboPais, cboDepto, cboMpio}) c->installEventFilter(this);
    txtNomFinca->installEventFilter(this);
    connect(vwTopografia, &QAbstractItemView::clicked, this, [this] { grdTopografia_Click(); });

    // Watched boxes: their text, typed or put there while loading, enables "G&rabar".
    for (QLineEdit* t : {txtNomFinca, txtVereda, txtHectareas, txtNomProp0, txtTelProp0, txtMailProp0, txtNomProp1,
                         txtTelProp1, txtMailProp1, txtAltura, txtPrecipitacion, txtHumRel})
        connect(t, &QLineEdit::textChanged, this, [this] { Cambio(); });
    for (QPlainTextEdit* t : {txtDirecProp0, txtDirecProp1})
        connect(t, &QPlainTextEdit::textChanged, this, [this] { Cambio(); });
    for (QCheckBox* c : {chkPozo, chkRio, chkRiego, chkSuperficiales, chkAcueducto, chkOtras})
        connect(c, &QCheckBox::toggled, this, [this] { Cambio(); });

    resize(520, 460);
}

QWidget* frmGranja::picGranja(int n) const {
    if (n < 1 || n > pilaPaginas->count()) return nullptr;
    return pilaPaginas->widget(n - 1);
}

int frmGranja::paginaAlFrente() const { return pilaPaginas->currentIndex() + 1; }

QString frmGranja::TituloPropiedades() {
    return QStringLiteral("Propiedades de la finca - ") + QFileInfo(corv::g_sRutaFinca).completeBaseName();
}

frmGranja* frmGranja::Cargado() {
    for (QWidget* w : corv::basFunciones::formulariosCargados())
        if (auto* f = qobject_cast<frmGranja*>(w)) return f;
    return nullptr;
}

QWidget* frmGranja::Mostrar(const QString& titulo) {
    if (!corv::fincaAbierta()) return nullptr;
    QPointer<frmGranja> nuevo = new frmGranja;
    // A loaded window is brought forward (the new one is dropped).
    QWidget* exterior = corv::archivo::mostrarUnaVez(nuevo);
    if (nuevo) nuevo->Form_Load();
    if (frmGranja* f = nuevo ? nuevo.data() : Cargado()) {
        if (!titulo.isEmpty()) f->setWindowTitle(titulo);
        f->activateWindow();
        f->setFocus();
    }
    return exterior;
}

void frmGranja::enfocar(QWidget* w) {
    m_focoPedido = w;
    if (w && isVisible()) w->setFocus();
}

void frmGranja::Cambio() { cmdAplicar->setEnabled(true); }

void frmGranja::txtNomFinca_GotFocus() { txtNomFinca->setSelection(0, txtNomFinca->text().length()); }

void frmGranja::lblWeb_DblClick() {
    const QString alias = QStringLiteral("Alias en la Web :");
    if (lblWeb->text() != alias) {
        pilaWeb->setCurrentWidget(txtAliasFinca);
        lblWeb->setText(alias);
    } else {
        pilaWeb->setCurrentWidget(txtCodigoWeb);
        lblWeb->setText(QStringLiteral("Código Web :"));
    }
}

bool frmGranja::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lblWeb && evento->type() == QEvent::MouseButtonDblClick) {
        lblWeb_DblClick();
        return true;
    }
    if (objeto == txtNomFinca && evento->type() == QEvent::FocusIn) {
        // After the box has placed its own cursor.
        QTimer::singleShot(0, this, [this] { txtNomFinca_GotFocus(); });
    }
    if (evento->type() == QEvent::FocusOut && !m_bEnFoco && isVisible()) {
        // Opening the list's own popup, or another window taking the focus, is not leaving it.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) {
            m_bEnFoco = true;
            if (objeto == cboPais) cboPais_LostFocus();
            else if (objeto == cboDepto) cboDepto_LostFocus();
            else if (objeto == cboMpio) cboMpio_LostFocus();
            m_bEnFoco = false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmGranja::keyPressEvent(QKeyEvent* evento) {
    // Enter and Esc inside a grid belong to the grid.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (qobject_cast<corv::grid::GridView*>(w)) {
            QWidget::keyPressEvent(evento);
            return;
        }
    if (evento->key() == Qt::Key_Escape) {
        cmdCancelar_Click();
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        cmdAceptar_Click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

QWidget* frmGranja::ControlDeClave(const QString& clave) const { return m_controles.value(clave); }

// ---- Loading -------------------------------------------------------------------------------

void frmGranja::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            corv::basFunciones::ModificarDisenoGrid(grdAdicionales);
            corv::basFunciones::ModificarDisenoGrid(grdEquipos);
            corv::basFunciones::ModificarDisenoGrid(grdTopografia);
        }))
        return;
    p.paso = 2;
    CompletarDatosIniciales();
    p.paso = 3;
    {
        const QSignalBlocker bloqueo(tabGranja);
        tabGranja->setCurrentIndex(0);
    }
    pilaPaginas->setCurrentIndex(0);
    p.paso = 4;
    CargarPaises();
    CargarCombos();

    // What each key held, to show a stored list text that is no entry of its list.
    QHash<QString, QString> almacenado;
    std::vector<corv::db::Row> filas;
    p.paso = 5;
    if (!p.ejecutar([&] {
            filas = corv::BaseFinca()
                        .query(QStringLiteral("SELECT Control, Valor FROM DatosFinca ORDER BY rowid"))
                        .all();
        }))
        return;
    for (const corv::db::Row& fila : filas) {
        const QString clave = fila.value(QStringLiteral("Control")).toString();
        QWidget* control = m_controles.value(clave);
        // A key without a control is kept: other parts of the system read it.
        if (!control) continue;
        const QString valor = fila.value(QStringLiteral("Valor")).toString();
        almacenado.insert(clave, valor);
        p.ejecutar([&] { ponerValor(control, clave, valor); });
    }

    // The places by their ids: each choice refills the list below it.
    p.paso = 6;
    p.ejecutar([&] {
        const auto porId = [this](QComboBox* c, qint32 id) {
            const int i = c->findData(id, corv::basFunciones::kRolItemData);
            if (i >= 0) seleccionar(c, i);
        };
        porId(cboPais, m_lIDPais);
        porId(cboDepto, m_lIDDepartamento);
        porId(cboMpio, m_lIDMunicipio);
        // A stored place that is no entry stays in view, so saving keeps it.
        for (QComboBox* c : {cboPais, cboDepto, cboMpio, cboExplotacion}) {
            const QString valor = almacenado.value(c->objectName());
            if (corv::basFunciones::ListIndex(c) < 0 && !valor.isEmpty()) c->setEditText(valor);
        }
    });
    p.paso = 7;
    if (txtAliasFinca->text() == QStringLiteral("Demostración")) txtAliasFinca->setEnabled(false);
    p.paso = 8;
    p.ejecutar([&] {
        corv::CParametrosVarios parametros;
        txtPrefijoProductor->setText(parametros.PrefijoFinca());
        if (corv::g_iPerfilAsociacion == kPerfilAN) {
            txtMiembroClave->setText(parametros.MiembroClave());
            txtMiembroClave->setVisible(true);
            lblMiembroClave->setVisible(true);
        }
    });
}

void frmGranja::ponerValor(QWidget* control, const QString& clave, const QString& valor) {
    if (auto* l = qobject_cast<QLineEdit*>(control)) {
        if (!valor.isEmpty()) l->setText(valor);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(control)) {
        if (!valor.isEmpty()) t->setPlainText(valor);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (valor.isEmpty()) return;
        for (int i = 0; i < c->count(); ++i) {
            if (c->itemText(i) != valor) continue;
            const qint32 id = c->itemData(i, corv::basFunciones::kRolItemData).toInt();
            if (clave == QLatin1String("cboPais")) m_lIDPais = id;
            else if (clave == QLatin1String("cboDepto")) m_lIDDepartamento = id;
            else if (clave == QLatin1String("cboMpio")) m_lIDMunicipio = id;
            seleccionar(c, i);
            return;
        }
    } else if (auto* k = qobject_cast<QCheckBox*>(control)) {
        k->setChecked(corv::conv::val(valor) != 0);
    }
}

void frmGranja::seleccionar(QComboBox* combo, int indice) {
    {
        const QSignalBlocker bloqueo(combo);
        combo->setCurrentIndex(indice);
    }
    if (combo == cboPais) cboPais_Click();
    else if (combo == cboDepto) cboDepto_Click();
    else if (combo == cboQuien) cboQuien_Click();
}

void frmGranja::vaciarLista(QComboBox* combo) {
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(QString());
}

void frmGranja::llenarLista(QComboBox* combo, const QString& sql, const corv::db::Params& valores,
                            const QString& campoTexto, const QString& campoId) {
    struct Entrada {
        QString texto;
        QVariant id;
    };
    std::vector<Entrada> entradas;
    auto q = corv::BaseFinca().query(sql, valores);
    while (q.next()) entradas.push_back({q.value(campoTexto).toString(), q.value(campoId)});
    // Alphabetical order of the shown text, letters before their accents and case.
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        const int c = QString::localeAwareCompare(a.texto.toCaseFolded(), b.texto.toCaseFolded());
        return c != 0 ? c < 0 : a.texto < b.texto;
    });
    vaciarLista(combo);
    const QSignalBlocker bloqueo(combo);
    for (const Entrada& e : entradas) combo->addItem(e.texto, e.id);
    // Filling chooses nothing.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(QString());
}

void frmGranja::CargarPaises() {
    Procedimiento p(QStringLiteral("CargarPaises"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        vaciarLista(cboPais);
        llenarLista(cboPais,
                    QStringLiteral("SELECT IDPais, nz(Nombre, '') || ' (' || nz(Codigo, '') || ')' AS Texto "
                                   "FROM Paises ORDER BY Codigo"),
                    {}, QStringLiteral("Texto"), QStringLiteral("IDPais"));
    });
}

void frmGranja::CargarCombos() {
    Procedimiento p(QStringLiteral("CargarCombos"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        llenarLista(cboDepto, QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos"), {},
                    QStringLiteral("NombreDepartamento"), QStringLiteral("IDDepartamento"));
    });
    p.paso = 2;
    p.ejecutar([&] {
        llenarLista(cboExplotacion, QStringLiteral("SELECT IDListaExplotacion, Descripcion FROM ListaExplotacion"),
                    {}, QStringLiteral("Descripcion"), QStringLiteral("IDListaExplotacion"));
    });
    p.paso = 3;
    {
        const QSignalBlocker bloqueo(cboQuien);
        cboQuien->clear();
        cboQuien->addItem(QStringLiteral("Propietario"));
        cboQuien->addItem(QStringLiteral("Asistente técnico"));
    }
    seleccionar(cboQuien, 0);
}

// ---- Tabs and grids --------------------------------------------------------------------------

void frmGranja::cerrarGrilla() {
    if (!m_grilla) return;
    DataGrid* g = m_grilla;
    m_grilla = nullptr;
    g->cancelEdit();
    g->cancelRowEdit();
    g->unbind();
}

void frmGranja::tabGranja_Click() {
    Procedimiento p(QStringLiteral("tabGranja_Click"), kObjeto);
    const int pestana = tabGranja->currentIndex() + 1;
    p.paso = 1;
    if (!p.ejecutar([&] { cerrarGrilla(); }, {kDesconectado})) return;
    p.paso = 2;
    pilaPaginas->setCurrentIndex(pestana - 1);
    p.paso = 3;
    p.ejecutar(
        [&] {
            auto& base = corv::g_dbFinca;
            if (!corv::fincaAbierta()) throw corv::objetoNoEstablecido();
            if (pestana == 3) {
                grdTopografia.bindQuery(base, QStringLiteral("SELECT * FROM DatosFincaTopografia"));
                auto& c0 = grdTopografia.column(0);
                c0.setCaption(QStringLiteral("Descripción"));
                c0.setWidth(2500);
                auto& c1 = grdTopografia.column(1);
                c1.setCaption(QStringLiteral("Porcentaje"));
                c1.setAlignment(corv::grid::Align::Center);
                c1.setWidth(1250);
                for (int i = 2; i < grdTopografia.columnCount(); ++i) grdTopografia.column(i).setVisible(false);
                m_grilla = &grdTopografia;
            } else if (pestana == 4) {
                grdEquipos.bindQuery(base, QStringLiteral("SELECT Nombre, Valor FROM DatosFincaEquipos"));
                auto& c0 = grdEquipos.column(0);
                c0.setCaption(QStringLiteral("Descripción"));
                c0.setWidth(2500);
                auto& c1 = grdEquipos.column(1);
                c1.setCaption(QStringLiteral("Valor"));
                c1.setHeadingAlignment(corv::grid::Align::Center);
                c1.setNumberFormat(QStringLiteral("Currency"));
                c1.setWidth(1250);
                m_grilla = &grdEquipos;
            } else if (pestana == 6) {
                grdAdicionales.bindQuery(base, QStringLiteral("SELECT * FROM DatosFincaAdicionales"));
                auto& c0 = grdAdicionales.column(0);
                c0.setCaption(QStringLiteral("Código Parámetro"));
                c0.setWidth(1000);
                auto& c1 = grdAdicionales.column(1);
                c1.setCaption(QStringLiteral("Valores"));
                c1.setWidth(1000);
                for (int i = 0; i < grdAdicionales.columnCount(); ++i) {
                    const QString campo = grdAdicionales.column(i).fieldName();
                    if (campo == QLatin1String("Creado") || campo == QLatin1String("Modificado") ||
                        campo.startsWith(QLatin1String("Guid")))
                        grdAdicionales.column(i).setVisible(false);
                }
                m_grilla = &grdAdicionales;
                vistaAdicionales(true);
            }
        },
        {kDesconectado});
}

void frmGranja::vistaAdicionales(bool bloqueada) {
    m_bAdicionalesBloqueada = bloqueada;
    for (int i = 0; i < grdAdicionales.columnCount(); ++i)
        if (grdAdicionales.column(i).isVisible()) grdAdicionales.column(i).setLocked(bloqueada);
    cmdPersonalizar->setText(bloqueada ? QStringLiteral("Personalizar") : QStringLiteral("Aceptar"));
    grdAdicionales.refresh();
}

void frmGranja::cmdPersonalizar_Click() {
    // The caption is the mode: "Aceptar" locks the grid again, "Personalizar" opens it.
    vistaAdicionales(cmdPersonalizar->text() == QLatin1String("Aceptar"));
}

bool frmGranja::escribirFilaPendiente() {
    if (!m_grilla || !m_grilla->isBound()) return true;
    if (m_grilla->editActive() && !m_grilla->commitEdit()) return false;
    if (!m_grilla->rowDirty()) return true;
    try {
        m_grilla->commitRow();
    } catch (const corv::Error&) {
        // The grid has told the user why.
        return false;
    }
    return true;
}

// ---- Validation and saving -----------------------------------------------------------------------

bool frmGranja::ValidarDatos2() {
    Procedimiento p(QStringLiteral("ValidarDatos2"), kObjeto);
    QString errores;
    bool valido = true;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    // A decimal number with "." for the decimals; a comma is not taken as thousands here.
    const auto numero = [](const QString& texto, double& valor) {
        if (!decimal.match(texto).hasMatch()) return false;
        const auto n = corv::conv::parseNumber(texto);
        if (!n) return false;
        valor = *n;
        return true;
    };
    p.paso = 1;
    p.ejecutar([&] {
        const QString latitud = txtLatitud->text().trimmed();
        double v = 0;
        if (!latitud.isEmpty() && (!numero(latitud, v) || v < -90 || v > 90)) {
            errores += kCrLf + QStringLiteral("La latitud debe ser un número decimal entre -90 y 90");
            valido = false;
        }
        const QString longitud = txtLongitud->text().trimmed();
        if (!longitud.isEmpty() && (!numero(longitud, v) || v <= -180 || v >= 180)) {
            errores += kCrLf + QStringLiteral("La longitud debe ser un número decimal mayor a -180 y menor que 180");
            valido = false;
        }
    });
    // The boxes whose value is a number: text that is no number would be stored as typed.
    p.paso = 2;
    p.ejecutar([&] {
        const std::pair<QLineEdit*, const char*> numericas[] = {
            {txtHectareas, "Hectáreas"},      {txtAltura, "Altura msnm"}, {txtPrecipitacion, "Precipitación"},
            {txtTempMax, "Temp. máxima"},     {txtTempMin, "Temp. mínima"}, {txtHumRel, "Humedad rel"},
        };
        for (const auto& [caja, nombre] : numericas) {
            if (corv::ui::esNumeroOVacio(caja->text())) continue;
            errores += kCrLf + QString::fromUtf8(nombre) + QStringLiteral(": ") + corv::ui::kDebeSerNumero;
            valido = false;
        }
    });
    if (!valido)
        corv::ui::msgBox(QStringLiteral("Hay errores en los siguientes campos:") + kCrLf + errores,
                         corv::ui::vbInformation | corv::ui::vbOKOnly, QStringLiteral("Error en Datos"));
    m_bValido = valido;
    return valido;
}

std::optional<QString> frmGranja::valorParaGuardar(QWidget* control) const {
    if (esCajaTexto(control)) return textoDe(control);  // an emptied box is stored empty
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (corv::basFunciones::ListIndex(c) >= 0) return c->currentText();
        // An emptied list clears the value; typed text that is no entry keeps the stored one.
        if (c->currentText().trimmed().isEmpty()) return QString();
        return std::nullopt;
    }
    if (auto* k = qobject_cast<QCheckBox*>(control)) return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return std::nullopt;
}

void frmGranja::cmdAplicar_Click() {
    Procedimiento p(QStringLiteral("cmdAplicar_Click"), kObjeto);
    p.paso = 1;
    if (!ValidarDatos2()) return;

    std::vector<corv::db::Row> filas;
    p.paso = 2;
    if (!p.ejecutar([&] {
            filas = corv::BaseFinca()
                        .query(QStringLiteral("SELECT rowid AS Fila, Control FROM DatosFinca ORDER BY rowid"))
                        .all();
        }))
        return;
    QSet<QString> presentes;
    for (const corv::db::Row& fila : filas) {
        const QString clave = fila.value(QStringLiteral("Control")).toString();
        presentes.insert(clave);
        QWidget* control = m_controles.value(clave);
        if (!control) continue;
        const std::optional<QString> valor = valorParaGuardar(control);
        if (!valor) continue;
        // Text, never NULL: an emptied field reads as empty everywhere.
        const QVariant texto = valor->isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(*valor);
        if (!p.ejecutar([&] {
                corv::BaseFinca().exec(
                    QStringLiteral("UPDATE DatosFinca SET Valor = ?, Modificado = now() WHERE rowid = ?"),
                    {texto, fila.value(QStringLiteral("Fila"))});
            }))
            return;
    }
    // Keys of the record without a row get one, so what was typed is not lost.
    p.paso = 3;
    for (const QString& clave : ClavesRegistro()) {
        if (presentes.contains(clave)) continue;
        QWidget* control = m_controles.value(clave);
        if (!control) continue;
        const std::optional<QString> valor = valorParaGuardar(control);
        if (!valor || valor->isEmpty()) continue;
        if (!p.ejecutar([&] {
                corv::BaseFinca().exec(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES (?, ?)"),
                                       {clave, *valor});
            }))
            return;
    }
    p.paso = 4;
    p.ejecutar([&] {
        corv::CParametrosVarios parametros;
        parametros.GuardarParametro(7, txtPrefijoProductor->text());
        if (corv::g_iPerfilAsociacion == kPerfilAN) parametros.GuardarParametro(16, txtMiembroClave->text());
    });
    p.paso = 5;
    corv::CDatosFinca::NullInstancia();
}

void frmGranja::cmdAceptar_Click() {
    cmdAplicar_Click();
    if (!m_bValido) return;
    // A grid row still being edited is written before the window goes.
    if (!escribirFilaPendiente()) return;
    corv::basFunciones::descargarFormulario(this);
}

void frmGranja::cmdCancelar_Click() {
    cerrarGrilla();
    corv::basFunciones::descargarFormulario(this);
}

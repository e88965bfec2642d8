#include "app/frmPrincipal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>

#include "app/RegistroVentanasApp.h"
#include "app/cinta.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegTool.h"
#include "comun/RegistroVentanas.h"
#include "comun/basActualizador.h"
#include "comun/basDatos_entrada.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basLocalInfo.h"
#include "app/frmConexionExterna.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "reports/ventanas/frmInforme.h"
#include "sync/frmMultifinca.h"

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");
const QString kProducto = QStringLiteral("Corvalenta V2021");
constexpr int kRolCorporacion = 17;
// A dynamic property set once the shut-down has run; main() and the tests read it.
const char* const kDescargado = "descargado";

void esperarMensajes() { QCoreApplication::processEvents(); }

// Qt's close and activation events reach the window's own handlers through this filter.
class EventosPrincipal : public QObject {
public:
    explicit EventosPrincipal(frmPrincipal* f) : QObject(f), f_(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != f_) {
            // A click on any panel of the status bar.
            if (e->type() == QEvent::MouseButtonRelease) f_->sbrPrincipal_PanelClick();
            return false;
        }
        if (e->type() == QEvent::Close) {
            if (!f_->MDIForm_Unload()) {
                e->ignore();
                return true;
            }
        } else if (e->type() == QEvent::WindowActivate) {
            f_->MDIForm_Activate();
        }
        return false;
    }

private:
    frmPrincipal* f_;
};

// The program's loaded forms other than the main window: its child windows, then the
// top-level windows named as forms (hidden ones too). Menus and tooltips are not forms.
QList<QWidget*> ventanasCargadas(frmPrincipal* principal) {
    QList<QWidget*> out;
    const QList<QMdiSubWindow*> hijas = principal->mdi()->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = hijas.crbegin(); it != hijas.crend(); ++it) out.append(*it);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == principal || out.contains(w)) continue;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog) continue;
        if (!w->objectName().startsWith(QLatin1String("frm"))) continue;
        out.append(w);
    }
    return out;
}

}  // namespace

frmPrincipal::frmPrincipal(QWidget* parent)
    : QMainWindow(parent), mdiPrincipal_(new QMdiArea(this)), mensajes_(new QLabel(this)),
      totalAnimales_(new QLabel(this)) {
    corv::g_frmPrincipal = this;
    // Lower layers reach the program's windows by name from now on.
    corv::app::registrarVentanas();
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Corvalenta"));
    setWindowIcon(QIcon(corv::paths::programFile(QStringLiteral("corvalenta.png"))));
    resize(1100, 750);

    mdiPrincipal_->setObjectName(QStringLiteral("mdiPrincipal"));
    mdiPrincipal_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiPrincipal_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiPrincipal_);

    statusBar()->setObjectName(QStringLiteral("sbrPrincipal"));
    mensajes_->setObjectName(QStringLiteral("Mensajes"));
    totalAnimales_->setObjectName(QStringLiteral("TotalAnimales"));
    totalAnimales_->setMinimumWidth(160);
    statusBar()->addWidget(mensajes_, 1);
    statusBar()->addPermanentWidget(totalAnimales_);

    // The report viewer that shows the home page stays for the whole run; closing it only
    // hides it.
    visorInicio_ = new corv::frmInforme;
    webInforme_ = visorInicio_->webInforme;
    frmInforme_ = mdiPrincipal_->addSubWindow(visorInicio_);
    frmInforme_->setObjectName(QStringLiteral("frmInforme"));
    frmInforme_->setAttribute(Qt::WA_DeleteOnClose, false);
    frmInforme_->setWindowTitle(QStringLiteral("Corvalenta"));
    frmInforme_->hide();

    connect(webInforme_, &corv::web::PageView::pageEvent, this,
            [this](const corv::web::PageEvent& e) { webInforme_PageEvent(e); });
    connect(webInforme_, &corv::web::PageView::loadFinished, this, [this](bool ok) {
        if (!esperandoInicio_) return;
        esperandoInicio_ = false;
        emit inicioCargado(ok);
    });
    auto* eventos = new EventosPrincipal(this);
    installEventFilter(eventos);
    for (QLabel* p : {mensajes_, totalAnimales_}) p->installEventFilter(eventos);
    RegistrarComandosInformes();
}

void frmPrincipal::EnlazarDocumento(QObject* pagina) {
    auto* vista = qobject_cast<corv::web::PageView*>(pagina);
    if (!vista || vista == m_docHTML) return;
    disconnect(eventosDocumento_);
    m_docHTML = vista;
    eventosDocumento_ = connect(vista, &corv::web::PageView::pageEvent, this,
                                [this](const corv::web::PageEvent& e) { m_docHTML_Evento(e); });
}

frmPrincipal::~frmPrincipal() {
    if (corv::g_frmPrincipal == this) corv::g_frmPrincipal = nullptr;
}

QLabel* frmPrincipal::panel(const QString& key) const {
    if (key == QLatin1String("Mensajes")) return mensajes_;
    if (key == QLatin1String("TotalAnimales")) return totalAnimales_;
    return nullptr;
}

void frmPrincipal::MDIForm_Load() {
    using namespace corv;
    Procedimiento p(QStringLiteral("MDIForm_Load"), kObjeto);
    p.paso = 1;
    RegistrarVentanasRegistros();

    if (g_iRol == kRolCorporacion) {
        bool seguir = false;
        if (!p.ejecutar([&] {
                frmConexionExterna dlg(this);
                dlg.mostrarModal();
                if (dlg.bCancelado) return;
                if (dlg.bAutorizado) {
                    seguir = true;
                    return;
                }
                ui::msgBox(QStringLiteral("No está autorizado para ingresar a Campolira"), ui::vbOKOnly);
            }))
            return;
        if (!seguir) {
            close();
            return;
        }
    }

    p.paso = 2;
    bAutenticadoEconomia = false;
    bAutenticadoContabilidad = false;
    // The user's separators are only recorded: the program never changes the system's.
    if (!p.ejecutar([] { basLocalInfo::CargaConfiguracionRegional(); })) return;
    p.paso = 3;
    if (!p.ejecutar([this] { basDatos::LoadFormPosition(this); })) return;
    // Each file command of the main window gives its dialog its own folder, and the
    // browser-emulation registry value has no meaning for the page view: nothing to do.
    p.paso = 4;
    if (!p.ejecutar([] {
            const QString tipo = RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER,
                                                        QStringLiteral("SOFTWARE\\VELDA\\") + kProducto,
                                                        QStringLiteral("TipoDispositivo"))
                                     .toString();
            g_iTipoDispositivo = tipo == QLatin1String("Tablet") ? 2 : 1;
        }))
        return;
    p.paso = 5;
    cinta::m_iTamanoFuente[0] = 0;
    cinta::m_iTamanoFuente[1] = 11;
    cinta::m_iTamanoFuente[2] = 13;
    cinta::m_iTamanoFuente[3] = 16;
    if (!p.ejecutar([] { cinta::CrearCintaOpciones(); })) return;
    p.paso = 6;
    // The window skin of the original platform has no counterpart: Qt's own style stays.
    if (!p.ejecutar([] { EstadoMenus(QStringLiteral("Inicial")); })) return;
    p.paso = 7;
    if (!p.ejecutar([] {
            const QVariant v = RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER,
                                                      QStringLiteral("SOFTWARE\\VELDA\\Corval"),
                                                      QStringLiteral("TipoIdentifica"));
            const int tipo = v.isValid() ? v.toInt() : 0;
            g_iTipoIdentificacion = tipo == 0 ? 2 : tipo;
        }))
        return;
    p.paso = 8;
    if (!p.ejecutar([] {
            basDatos::MostrarMensajeBarraEstado(QStringLiteral("Construcción del programa: ") +
                                                QString::number(basActualizador::RevisionPrograma()));
        }))
        return;
    p.paso = 9;
    if (!p.ejecutar([this] { cargarWeb(); })) return;
    p.paso = 10;
    if (!p.ejecutar([this] { MDIForm_Activate(); })) return;
    esperarMensajes();
}

void frmPrincipal::MDIForm_Activate() {
    corv::Procedimiento p(QStringLiteral("MDIForm_Activate"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] { setWindowTitle(m_sNomFinca + QStringLiteral(" - Corvalenta ")); })) return;
    esperarMensajes();
}

void frmPrincipal::cargarWeb() {
    corv::Procedimiento p(QStringLiteral("cargarWeb"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] {
            frmInforme_->show();
            // The product's web address; the program's name when the installation sets none.
            const QString direccion = corv::settings::installation(QStringLiteral("Programa/DireccionWeb")).trimmed();
            frmInforme_->setWindowTitle(direccion.isEmpty() ? QStringLiteral("Corvalenta") : direccion);
            esperandoInicio_ = true;
            webInforme_->navigate(corv::paths::programFile(QStringLiteral("Corvalenta.html")));
            webInforme_->unsetCursor();
            frmInforme_->showMaximized();
        }))
        return;
    esperarMensajes();
    esperarMensajes();
}

void frmPrincipal::webInforme_PageEvent(const corv::web::PageEvent& evento) {
    if (evento.kind != QLatin1String("click")) return;
    // The card clicked, or the card that holds the clicked text.
    QString comando = ObtenerAtributo(evento.source, QStringLiteral("data-comando"));
    for (const corv::web::PageElement& padre : evento.parents) {
        if (!comando.isEmpty()) break;
        comando = ObtenerAtributo(padre, QStringLiteral("data-comando"));
    }
    if (comando == QLatin1String("abrir")) {
        mnuArAbrir_Click();
    } else if (comando == QLatin1String("nueva")) {
        mnuNueva_Click();
    } else if (comando == QLatin1String("informes")) {
        corv::cinta::MostrarTabInformes();
    }
}

bool frmPrincipal::MDIForm_Unload() {
    using namespace corv;
    if (property(kDescargado).toBool()) return true;

    // The child windows close first, each through its own close, the farm window first:
    // a window that refuses (the farm window's question answered Cancel) cancels the exit.
    if (QWidget* potreros = findChild<QWidget*>(QStringLiteral("frmPotreros"))) {
        QPointer<QWidget> marco = ventana::exterior(potreros);
        if (marco && marco->isVisible() && !marco->close()) return false;
    }
    // The window in front first: closing it makes the area activate (and show) the one
    // behind, which must not be one already closed.
    const QList<QMdiSubWindow*> hijas = mdi()->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = hijas.crbegin(); it != hijas.crend(); ++it) {
        QPointer<QMdiSubWindow> w = *it;
        if (!w || w->isHidden()) continue;
        if (!w->close()) return false;
    }

    setProperty(kDescargado, true);
    Procedimiento p(QStringLiteral("MDIForm_Unload"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([] { basLocalInfo::DescargaConfiguracionRegional(); })) return true;
    p.paso = 2;
    // Each window gets one close; one that refuses stays until the program ends.
    for (QWidget* w : ventanasCargadas(this)) {
        QPointer<QWidget> ventana = w;
        if (!p.ejecutar([&] {
                if (ventana) ventana->close();
            }))
            return true;
    }
    p.paso = 3;
    esperarMensajes();
    p.paso = 4;
    p.ejecutar([this] { basDatos::SaveFormPosition(this); });
    return true;
}

void frmPrincipal::mnuArSalir_Click() {
    corv::Procedimiento p(QStringLiteral("mnuArSalir_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([this] { close(); });
}

void frmPrincipal::sbrPrincipal_PanelClick() {
    corv::Procedimiento p(QStringLiteral("sbrPrincipal_PanelClick"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { frmMultifinca::Mostrar(); });
}

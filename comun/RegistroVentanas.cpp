#include "comun/RegistroVentanas.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "platform/ui/prompter.h"

namespace corv::ventanas {
namespace {

QHash<QString, Fabrica>& fabricas() {
    static QHash<QString, Fabrica> f;
    return f;
}

QHash<QString, Apertura>& aperturas() {
    static QHash<QString, Apertura> a;
    return a;
}

// The first control of the window that takes the focus by tab, in tab order; the window
// itself when it has none.
QWidget* primerControl(QWidget* w) {
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        if (!w->isAncestorOf(c)) continue;
        if (c->isEnabled() && c->isVisibleTo(w) && (c->focusPolicy() & Qt::TabFocus)) return c;
    }
    return w;
}

// Runs the release of a window that holds a device each time the window closes: a close
// that is accepted hides the window right after its close event.
class Liberador : public QObject {
public:
    Liberador(QWidget* ventana, std::function<void()> liberar)
        : QObject(ventana), liberar_(std::move(liberar)) {
        ventana->installEventFilter(this);
    }
    ~Liberador() override {
        // Destroyed with its window: a window that never closed still lets its device go.
        if (!liberado_) ejecutar();
    }
    bool eventFilter(QObject*, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::Close:
            cerrando_ = true;
            // A refused close is not followed by a hide: the mark lasts for this close only.
            QTimer::singleShot(0, this, [this] { cerrando_ = false; });
            break;
        case QEvent::Hide:
            if (cerrando_) {
                cerrando_ = false;
                ejecutar();
            }
            break;
        case QEvent::Show:
            liberado_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void ejecutar() {
        liberado_ = true;
        if (liberar_) liberar_();
    }
    std::function<void()> liberar_;
    bool cerrando_ = false;
    bool liberado_ = false;
};

}  // namespace

void registrar(const QString& nombre, Fabrica fabrica) { fabricas().insert(nombre, std::move(fabrica)); }

void registrarApertura(const QString& nombre, Apertura apertura) {
    aperturas().insert(nombre, std::move(apertura));
}

void olvidarTodas() {
    fabricas().clear();
    aperturas().clear();
}

bool registrada(const QString& nombre) { return fabricas().contains(nombre) || aperturas().contains(nombre); }

QWidget* buscar(const QString& nombre) { return basFunciones::formularioCargado(nombre); }

QWidget* obtener(const QString& nombre) {
    if (QWidget* w = buscar(nombre)) return w;
    auto it = fabricas().constFind(nombre);
    if (it == fabricas().constEnd() || !*it) return nullptr;
    QWidget* w = (*it)();
    if (w && w->objectName().isEmpty()) w->setObjectName(nombre);
    return w;
}

QWidget* nueva(const QString& nombre) {
    auto it = fabricas().constFind(nombre);
    if (it == fabricas().constEnd() || !*it) return nullptr;
    QWidget* w = (*it)();
    if (w && w->objectName().isEmpty()) w->setObjectName(nombre);
    return w;
}

QWidget* abrir(const QString& nombre) {
    QWidget* w = obtener(nombre);
    if (!w) return nullptr;
    mostrar(w);
    return w;
}

bool abrirModal(const QString& nombre) {
    QWidget* w = obtener(nombre);
    if (!w) return false;
    QPointer<QWidget> guarda(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop bucle;
    QObject::connect(w, &QObject::destroyed, &bucle, &QEventLoop::quit);
    w->show();
    if (guarda && guarda->isVisible()) bucle.exec();
    return true;
}

bool abrirCon(const QString& nombre, const QVariantList& argumentos) {
    const Apertura apertura = aperturas().value(nombre);
    if (!apertura) return false;
    apertura(argumentos);
    return true;
}

bool cerrar(const QString& nombre) {
    QWidget* w = buscar(nombre);
    return !w || basFunciones::descargarFormulario(w);
}

QWidget* mostrar(QWidget* w) {
    if (!w) return nullptr;
    QWidget* marco = ventana::exterior(w);
    // A window framed once keeps its frame: framing it again would leave two child
    // windows sharing one widget, each showing and maximising the other without end.
    const bool enmarcada = marco != w || (w->isWindow() && w->isVisible());
    if (!enmarcada) {
        if (QMdiArea* mdi = basFunciones::areaPrincipal()) {
            // The area sizes a new frame by the form's size hint, which a form laid out by
            // hand (no layout) lacks: its frame came out as a bare title bar, and came back
            // so whenever a maximised window in front closed. The form's own size wins.
            const QSize propio = w->testAttribute(Qt::WA_Resized) ? w->size() : QSize();
            QMdiSubWindow* sub = mdi->addSubWindow(w);
            if (propio.isValid() && !propio.isEmpty()) sub->resize(propio.grownBy(sub->contentsMargins()));
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->setObjectName(w->objectName());
            marco = sub;
        } else {
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    alFrente(w);
    return marco;
}

void alFrente(QWidget* w) {
    if (!w) return;
    QWidget* marco = ventana::exterior(w);
    if (marco->isMinimized()) marco->showNormal();
    else if (marco->isHidden()) marco->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea()) {
        // The area shows the active window maximised when the one before was.
        sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
    } else {
        marco->raise();
        marco->activateWindow();
    }
    if (!marco->isAncestorOf(QApplication::focusWidget())) primerControl(w)->setFocus(Qt::OtherFocusReason);
}

QList<VentanaAbierta> abiertas() {
    QList<VentanaAbierta> lista;
    for (QWidget* w : basFunciones::formulariosCargados()) {
        QWidget* marco = ventana::exterior(w);
        if (marco->isHidden()) continue;
        lista.append({w, ventana::Nombre(w), marco->windowTitle()});
    }
    return lista;
}

bool cerrarTodas(const QStringList& salvo) {
    QList<QPointer<QWidget>> cargadas;
    for (QWidget* w : basFunciones::formulariosCargados()) cargadas.append(w);
    bool todas = true;
    for (auto i = cargadas.size() - 1; i >= 0; --i) {
        QWidget* w = cargadas[i];
        // Gone already with another one (a window that closes the ones it opened).
        if (!w || w == g_frmPrincipal) continue;
        if (salvo.contains(ventana::Nombre(w))) continue;
        if (!basFunciones::formulariosCargados().contains(w)) continue;
        todas = basFunciones::descargarFormulario(w) && todas;
    }
    return todas;
}

void alCerrar(QWidget* ventana, std::function<void()> liberar) {
    if (ventana) new Liberador(ventana, std::move(liberar));
}

bool invocar(QWidget* ventana, const char* metodo, const QVariantList& argumentos, QVariant* resultado) {
    if (!ventana) return false;
    const QMetaObject* mo = ventana->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() != metodo || m.parameterCount() != argumentos.size() || argumentos.size() > 4) continue;
        QVariantList args = argumentos;
        bool convierte = true;
        for (int a = 0; a < args.size(); ++a)
            convierte = convierte && args[a].convert(QMetaType(m.parameterType(a)));
        if (!convierte) continue;
        QGenericArgument g[4];
        for (int a = 0; a < args.size(); ++a) g[a] = QGenericArgument(args[a].typeName(), args[a].constData());
        const QMetaType tipo = m.returnMetaType();
        if (!resultado || !tipo.isValid() || tipo.id() == QMetaType::Void)
            return m.invoke(ventana, Qt::DirectConnection, g[0], g[1], g[2], g[3]);
        QVariant valor(tipo, nullptr);
        const bool hecho = m.invoke(ventana, Qt::DirectConnection, QGenericReturnArgument(tipo.name(), valor.data()),
                                    g[0], g[1], g[2], g[3]);
        if (hecho) *resultado = valor;
        return hecho;
    }
    return false;
}

void NoDisponible() { ui::msgBox(kNoDisponible, ui::vbInformation); }

}  // namespace corv::ventanas

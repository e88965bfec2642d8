#include "comun/basFunciones_formularios.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "comun/ControlErrores.h"
#include "comun/RegistroVentanas.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "platform/core/conv.h"

namespace corv::basFunciones {
namespace {

const QString kObjeto = QStringLiteral("basFunciones");
const char* const kDescargado = "_corvDescargado";
const char* const kOrden = "_corvOrdenCarga";

bool descargado(const QWidget* w) { return w->property(kDescargado).toBool(); }

// A window that only hides on close counts as loaded again once it is shown.
class VueltaACargar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Show || ev->type() == QEvent::ShowToParent) {
            obj->setProperty(kDescargado, QVariant());
            obj->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

qint64 ordenDe(QWidget* w) {
    static qint64 siguiente = 1;
    QVariant v = w->property(kOrden);
    if (!v.isValid()) {
        v = siguiente++;
        w->setProperty(kOrden, v);
    }
    return v.toLongLong();
}

bool esNombreFormulario(const QWidget* w) { return w->objectName().startsWith(QLatin1String("frm")); }

}  // namespace

// ---- The windowing layer --------------------------------------------------------------------

QMdiArea* areaPrincipal() {
    if (!g_frmPrincipal) return nullptr;
    if (auto* a = g_frmPrincipal->findChild<QMdiArea*>(QStringLiteral("mdiPrincipal"))) return a;
    return g_frmPrincipal->findChild<QMdiArea*>();
}

QList<QWidget*> formulariosCargados() {
    QList<QWidget*> lista;
    QWidget* principal = g_frmPrincipal;
    if (principal && !descargado(principal)) lista.append(principal);
    if (QMdiArea* mdi = areaPrincipal()) {
        for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
            if (descargado(sub)) continue;
            lista.append(sub->widget() ? sub->widget() : sub);
        }
    }
    QList<QWidget*> otras;
    if (principal)
        for (QWidget* w : principal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (esNombreFormulario(w) && !descargado(w)) otras.append(w);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != principal && esNombreFormulario(w) && !descargado(w) && !qobject_cast<QMdiSubWindow*>(w) &&
            !otras.contains(w))
            otras.append(w);
    std::stable_sort(otras.begin(), otras.end(), [](QWidget* a, QWidget* b) { return ordenDe(a) < ordenDe(b); });
    lista.append(otras);
    return lista;
}

QWidget* formularioCargado(const QString& nombre) {
    for (QWidget* w : formulariosCargados())
        if (ventana::Nombre(w) == nombre) return w;
    return nullptr;
}

bool descargarFormulario(QWidget* formulario) {
    QWidget* o = ventana::exterior(formulario);
    if (!o || descargado(o)) return true;
    const bool seBorra = o->testAttribute(Qt::WA_DeleteOnClose);
    if (!o->close()) return false;
    o->setProperty(kDescargado, true);
    if (!seBorra) o->installEventFilter(new VueltaACargar(o));
    return true;
}

QWidget* mostrarFormulario(QWidget* formulario) { return ventanas::mostrar(formulario); }

// ---- Form management ------------------------------------------------------------------------

void fnCerrarTodosFormularios() {
    Procedimiento p(QStringLiteral("fnCerrarTodosFormularios"), kObjeto);
    p.paso = 1;
    QList<QPointer<QWidget>> formularios;
    if (!p.ejecutar([&] {
            for (QWidget* w : formulariosCargados()) formularios.append(w);
        }))
        return;
    static const QStringList kQuedan = {QStringLiteral("frmPrincipal"), QStringLiteral("frmPotreros"),
                                        QStringLiteral("frmPopup")};
    for (auto i = formularios.size() - 1; i >= 0; --i) {
        if (!p.ejecutar([&] {
                QWidget* w = formularios[i];
                if (!w || descargado(ventana::exterior(w))) return;  // already gone with another one
                if (!kQuedan.contains(ventana::Nombre(w))) CerrarFormulario(w);
            }))
            return;
    }
}

void CerrarFormulario(QWidget* formulario) {
    Procedimiento p(QStringLiteral("CerrarFormulario"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (!formulario) throw objetoNoEstablecido();
            if (ventana::Nombre(formulario) == QLatin1String("frmTransferencia")) {
                QWidget* t = formulario;
                if (QWidget* dentro = ventana::exterior(formulario)->findChild<QWidget*>(QStringLiteral("frmTransferencia")))
                    t = dentro;
                ventanas::invocar(t, "VaciarDiccionarios");
            }
        }))
        return;
    p.ejecutar([&] { descargarFormulario(formulario); });
}

bool fncFormAbierto(const QString& nombre) {
    Procedimiento p(QStringLiteral("fncFormAbierto"), kObjeto);
    bool abierto = false;
    p.paso = 1;
    p.ejecutar([&] {
        for (QWidget* w : formulariosCargados())
            if (QString::compare(ventana::Nombre(w), nombre, Qt::CaseInsensitive) == 0) {
                abierto = true;
                return;
            }
    });
    return abierto;
}

void CentrarFormulario(QWidget* formulario) {
    Procedimiento p(QStringLiteral("CentrarFormulario"), kObjeto);
    p.paso = 1;
    auto principal = [] {
        if (!g_frmPrincipal) throw objetoNoEstablecido();
        return static_cast<QWidget*>(g_frmPrincipal);
    };
    // The main window's allowance for its ribbon and status bar.
    constexpr float kMargen = 3705.0f;
    if (!p.ejecutar([&] {
            const float alto = static_cast<float>(ventana::Height(principal()));
            ventana::setTop(formulario, (alto - kMargen - static_cast<float>(ventana::Height(formulario))) / 2.0f);
        }, {384}))
        return;
    p.ejecutar([&] {
        const float ancho = static_cast<float>(ventana::Width(principal()));
        ventana::setLeft(formulario, (ancho - static_cast<float>(ventana::Width(formulario))) / 2.0f);
    }, {384});
}

void CargarFichaAnimal(const QString& idAnimal, QWidget* llamador) {
    Procedimiento p(QStringLiteral("CargarFichaAnimal"), kObjeto);
    QPointer<QWidget> caller(llamador);
    // The pointer goes back to the default however the procedure ends.
    struct Puntero {
        QPointer<QWidget>& w;
        ~Puntero() {
            if (w) w->unsetCursor();
        }
    } puntero{caller};
    p.paso = 1;
    if (!p.ejecutar([&] {
            if (caller) caller->setCursor(Qt::WaitCursor);
        }))
        return;
    if (!p.ejecutar([&] { g_bAbrirFichaEnAnimal = true; })) return;
    // Text that is no number fails with 13: the card then opens on the animal it had.
    if (!p.ejecutar([&] { g_lIDAnimalActual = conv::toInt(QVariant(idAnimal)); })) return;
    if (!p.ejecutar([&] {
            ventanas::cerrar(QStringLiteral("frmAnimal"));
            QCoreApplication::processEvents();
        }))
        return;
    p.ejecutar([&] { ventanas::abrir(QStringLiteral("frmAnimal")); });
}

}  // namespace corv::basFunciones

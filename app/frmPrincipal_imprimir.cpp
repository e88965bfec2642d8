// Printing whatever the active child window shows: its page through the page view, its
// chart, or the window itself as a picture.
#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>

#include "comun/ControlErrores.h"
#include "app/frmPrincipal.h"
#include "platform/core/error.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"

namespace {

const QString kObjeto = QStringLiteral("frmPrincipal");

// The child window in front; the last one the user activated while the program is not
// the active application.
QMdiSubWindow* ventanaActiva(QMdiArea* mdi) {
    if (QMdiSubWindow* w = mdi->currentSubWindow()) return w;
    const QList<QMdiSubWindow*> pila = mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = pila.crbegin(); it != pila.crend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

// The window's controls in their order: its own widget, then each child before the
// children's children.
void controlesEnOrden(QWidget* w, QList<QWidget*>& out) {
    out.append(w);
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) controlesEnOrden(c, out);
}

// Draws the widget on the printer's page, scaled to fit and keeping its proportions.
void imprimirComoImagen(QWidget* w, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw corv::Error(482, QStringLiteral("Error de impresora"));
    const QRect pagina = painter.viewport();
    const QSize tamano = w->size().isEmpty() ? w->sizeHint() : w->size();
    if (tamano.isEmpty()) return;
    const double escala = std::min(double(pagina.width()) / tamano.width(), double(pagina.height()) / tamano.height());
    painter.scale(escala, escala);
    w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
}

}  // namespace

void frmPrincipal::mnuArImprimir_Click() {
    using namespace corv;
    enum { kOtra = 0, kNavegador = 1, kGrafica = 2 };
    Procedimiento p(QStringLiteral("mnuArImprimir_Click"), kObjeto);
    int tipo = kOtra;
    QWidget* control = nullptr;
    QMdiSubWindow* activa = nullptr;

    p.paso = 1;
    if (!p.ejecutar([&] {
            activa = ventanaActiva(mdi());
            if (!activa || !activa->widget())
                throw objetoNoEstablecido();
            QList<QWidget*> controles;
            controlesEnOrden(activa->widget(), controles);
            for (QWidget* c : controles) {
                const QString nombre = c->objectName();
                if (nombre.left(3).toLower() == QLatin1String("web")) {
                    c->setFocus();
                    tipo = kNavegador;
                    control = c;
                    break;
                }
                if (nombre == QLatin1String("MyChart")) {
                    tipo = kGrafica;
                    control = c;
                    break;
                }
            }
        }))
        return;

    p.paso = 2;
    if (tipo == kNavegador) {
        // The page view asks for the printer itself; a cancel or a failed job ends quietly.
        auto* pagina = qobject_cast<web::PageView*>(control);
        if (!pagina) pagina = control->findChild<web::PageView*>();
        if (pagina) {
            p.ejecutar([&] { pagina->print(); });
            return;
        }
        // A browser control that is not a page view is printed as the window's picture.
        tipo = kOtra;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tipo == kGrafica ? QStringLiteral("Imprimir") : activa->windowTitle());
    bool elegida = false;
    if (!p.ejecutar([&] { elegida = ui::prompter().choosePrinter(printer); })) return;
    if (!elegida) return;  // the printer dialog was cancelled

    p.paso = 3;
    QWidget* objetivo = tipo == kGrafica ? control : activa->widget();
    p.ejecutar([&] { imprimirComoImagen(objetivo, printer); });
}

void frmPrincipal::mnuArGuardarComo_Click() {
    using namespace corv;
    Procedimiento p(QStringLiteral("mnuArGuardarComo_Click"), kObjeto);
    p.paso = 0;
    QMdiSubWindow* activa = ventanaActiva(mdi());
    if (!activa || !activa->widget()) return;  // no child window: nothing happens

    // Every control whose name begins with "web" takes the focus in turn; the last keeps it.
    QWidget* navegador = nullptr;
    QList<QWidget*> controles;
    controlesEnOrden(activa->widget(), controles);
    for (QWidget* c : controles)
        if (c->objectName().left(3).toLower() == QLatin1String("web")) {
            c->setFocus();
            navegador = c;
        }
    auto* pagina = qobject_cast<web::PageView*>(navegador);
    if (!pagina && navegador) pagina = navegador->findChild<web::PageView*>();

    if (pagina) {
        // The page as it stands, as a UTF-8 HTML file the user names; a cancel saves nothing.
        QString ruta;
        ui::FileDialogSpec spec;
        spec.title = QStringLiteral("Guardar como");
        spec.filter = QStringLiteral("Página web|*.htm;*.html");
        spec.fileName = activa->windowTitle() + QStringLiteral(".htm");
        if (!p.ejecutar([&] { ruta = ui::prompter().saveFile(spec); })) return;
        if (ruta.isEmpty()) return;
        p.ejecutar([&] { pagina->saveAs(ruta); });
        return;
    }

    // A window without a page: its picture, after the printer dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(activa->windowTitle());
    bool elegida = false;
    if (!p.ejecutar([&] { elegida = ui::prompter().choosePrinter(printer); })) return;
    if (!elegida) return;
    p.ejecutar([&] { imprimirComoImagen(activa->widget(), printer); });
}

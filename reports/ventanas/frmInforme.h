#pragma once
// The report viewer: a window whose only control is the page view webInforme, which fills
// it. When the window becomes the active one, and when its page has loaded, it hands its
// page to the main window, whose click handling then serves that page.
//
// Each report run shows its page in a new viewer; earlier ones keep the page they loaded.
// The main window keeps one more instance for the whole run: the home page, which also
// serves the commands that show fixed pages.
#include <QPointer>
#include <QWidget>

#include "listings/basListados_ejecucion.h"

class QMdiSubWindow;

namespace corv::web {
class PageView;
}

namespace corv {

class frmInforme : public QWidget {
    Q_OBJECT
public:
    explicit frmInforme(QWidget* parent = nullptr);

    corv::web::PageView* webInforme;

    // A new viewer in the main window, sent to the page at `ruta`. The run's turn is held
    // until the page has loaded and is bound.
    static frmInforme* Mostrar(const QString& ruta, basListados::TurnoEjecucion turno = {});
    // The main window's own viewer (the program-wide instance) under that caption, sent to
    // the page at `ruta`, in front; a new viewer when there is no main window.
    static frmInforme* MostrarPrincipal(const QString& ruta, const QString& titulo,
                                        basListados::TurnoEjecucion turno = {});

    // The page view follows the window's inner size.
    void Form_Resize();
    // Hands the page to the main window.
    void Form_Activate();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QPointer<QMdiSubWindow> marco_;
    basListados::TurnoEjecucion turno_;
};

}  // namespace corv

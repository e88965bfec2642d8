#pragma once
// The multi-farm window: a page view (webInforme) that fills the window, in which the
// multi-farm pages run. Shown not modal, a new one each time. It is never bound to the main
// window's page handlers. When the comparison service's median page has loaded, it says so.
#include <QUrl>
#include <QWidget>

namespace corv::web {
class PageView;
}

class frmMultifinca : public QWidget {
    Q_OBJECT
public:
    explicit frmMultifinca(QWidget* parent = nullptr);

    // A new window, shown not modal as a child of the main window.
    static frmMultifinca* Mostrar();

    corv::web::PageView* webInforme() const { return webInforme_; }

    // A page finished loading: the service's median page (exactly "https://" + the
    // installation's multi-farm host + "/multifinca/calculo_medianas.php") is acknowledged
    // with "Recibido Análisis Multifinca".
    void webInforme_DocumentComplete(const QUrl& direccion);
    // The address of the service's median page; empty while the installation names no host.
    static QString DireccionMedianas();

private:
    corv::web::PageView* webInforme_;
};

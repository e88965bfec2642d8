#pragma once
// The multi-farm window: a page view (webInforme) that fills the window, in which the
// multi-farm pages run. Shown not modal, a new one each time.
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

private:
    corv::web::PageView* webInforme_;
};

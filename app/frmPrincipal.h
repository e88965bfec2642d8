#pragma once
// The program's only top-level window: a multiple-document frame that holds every other
// window as a child, with the status bar and the report viewer showing the home page.
#include <QMainWindow>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace corv::web {
class PageView;
}

class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    QMdiArea* mdi() const { return mdiPrincipal_; }
    // The status-bar panel with this key ("Mensajes", "TotalAnimales"); null when unknown.
    QLabel* panel(const QString& key) const;
    // The report viewer's window and its page.
    QMdiSubWindow* frmInforme() const { return frmInforme_; }
    corv::web::PageView* webInforme() const { return webInforme_; }

    // Shows the home page in the report viewer.
    void cargarWeb();

signals:
    // The home page finished loading (ok false: it could not be loaded).
    void inicioCargado(bool ok);

private:
    QMdiArea* mdiPrincipal_;
    QLabel* mensajes_;
    QLabel* totalAnimales_;
    QMdiSubWindow* frmInforme_;
    corv::web::PageView* webInforme_;
    bool esperandoInicio_ = false;
};

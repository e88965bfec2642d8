#pragma once
// The listing viewer: the page a listing writer left, in a child window of the main
// window, with "Imprimir" and (for the custom listing) "Enviar a grupo". Each run shows its
// page in a viewer of its own, which keeps that page when later listings rewrite
// Informe.htm: the viewer takes a copy of the file when it loads it. The main window's
// click handling serves the page of the viewer in front.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "listings/basListados_visor.h"

class QMdiSubWindow;
class QPushButton;

namespace corv::web {
class PageView;
}

class frmListado : public QWidget, public corv::basListados::VisorListado {
    Q_OBJECT
public:
    explicit frmListado(QWidget* parent = nullptr);
    ~frmListado() override;

    QPushButton* cmdPrint;
    QPushButton* cmdEnviarAGrupo;
    corv::web::PageView* webListado;

    // The page file this viewer shows (its own copy of Informe.htm); empty before it loads.
    QString Pagina() const { return pagina_; }
    bool Cargada() const { return cargada_; }

    void CargarPagina() override;
    void MostrarEnviarAGrupo() override;

    // Hands the page to the main window's click handling.
    void Form_Activate();
    // Prints the page with the print dialog; a dialog closed without printing is no error.
    void cmdPrint_Click();
    // Enters the listed animals into the groups the user confirms, each animal once.
    void cmdEnviarAGrupo_Click();

protected:
    bool event(QEvent* e) override;

private:
    void alCargar(bool ok);
    QString pagina_;
    bool cargada_ = false;
    // The child-window frame whose activation binds the page: switching between child
    // windows activates no top-level window, so no WindowActivate reaches the viewer.
    QPointer<QMdiSubWindow> marco_;
};

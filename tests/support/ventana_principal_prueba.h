#pragma once
// A main window as the common services see it: "frmPrincipal" with its child-window
// area "mdiPrincipal" and the status-bar panel "Mensajes", installed as g_frmPrincipal.
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "comun/Globales.h"

namespace corv::test {

class VentanaPrincipalDePrueba {
public:
    VentanaPrincipalDePrueba() {
        ventana.setObjectName(QStringLiteral("frmPrincipal"));
        mdi = new QMdiArea(&ventana);
        mdi->setObjectName(QStringLiteral("mdiPrincipal"));
        ventana.setCentralWidget(mdi);
        mensajes = new QLabel(&ventana);
        mensajes->setObjectName(QStringLiteral("Mensajes"));
        ventana.statusBar()->addWidget(mensajes, 1);
        ventana.resize(1000, 800);
        anterior_ = corv::g_frmPrincipal;
        corv::g_frmPrincipal = &ventana;
    }
    ~VentanaPrincipalDePrueba() { corv::g_frmPrincipal = anterior_; }

    // A child window holding a new widget of that name.
    QMdiSubWindow* hija(QWidget* formulario) {
        QMdiSubWindow* sub = mdi->addSubWindow(formulario);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        return sub;
    }

    QMainWindow ventana;
    QMdiArea* mdi;
    QLabel* mensajes;

private:
    QMainWindow* anterior_;
};

}  // namespace corv::test

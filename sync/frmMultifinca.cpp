#include "sync/frmMultifinca.h"

#include <QVBoxLayout>

#include "comun/basFunciones_formularios.h"
#include "platform/web/pageview.h"

frmMultifinca::frmMultifinca(QWidget* parent) : QWidget(parent), webInforme_(new corv::web::PageView(this)) {
    setObjectName(QStringLiteral("frmMultifinca"));
    setWindowTitle(QStringLiteral("Proceso Multifinca"));
    webInforme_->setObjectName(QStringLiteral("webInforme"));
    // The page follows the window's size.
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(webInforme_);
    resize(800, 600);
}

frmMultifinca* frmMultifinca::Mostrar() {
    auto* f = new frmMultifinca;
    corv::basFunciones::mostrarFormulario(f);
    return f;
}

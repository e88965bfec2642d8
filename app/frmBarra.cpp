#include "app/frmBarra.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmBarra::frmBarra(QWidget* parent)
    : QDialog(parent), lbMensaje(new QLabel(QStringLiteral("Avance del Proceso.."), this)),
      ProgressBar1(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmBarra"));
    setWindowTitle(QStringLiteral("Corvalenta"));
    setModal(false);
    // Closed by its caller only: a close from the frame would leave the work half shown.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    lbMensaje->setObjectName(QStringLiteral("lbMensaje"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lbMensaje);
    v->addWidget(ProgressBar1);
    resize(360, 90);
}

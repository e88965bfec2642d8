#include "app/frmPrincipal.h"

#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "app/comun/Globales.h"
#include "platform/core/paths.h"
#include "platform/web/pageview.h"

frmPrincipal::frmPrincipal(QWidget* parent)
    : QMainWindow(parent), mdiPrincipal_(new QMdiArea(this)), mensajes_(new QLabel(this)),
      totalAnimales_(new QLabel(this)) {
    corv::g_frmPrincipal = this;
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Corvalenta"));
    setWindowIcon(QIcon(corv::paths::programFile(QStringLiteral("corvalenta.png"))));
    resize(1100, 750);

    mdiPrincipal_->setObjectName(QStringLiteral("mdiPrincipal"));
    mdiPrincipal_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiPrincipal_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiPrincipal_);

    statusBar()->setObjectName(QStringLiteral("sbrPrincipal"));
    mensajes_->setObjectName(QStringLiteral("Mensajes"));
    totalAnimales_->setObjectName(QStringLiteral("TotalAnimales"));
    totalAnimales_->setMinimumWidth(160);
    statusBar()->addWidget(mensajes_, 1);
    statusBar()->addPermanentWidget(totalAnimales_);

    // The viewer stays for the whole run; closing it only hides it.
    webInforme_ = new corv::web::PageView;
    webInforme_->setObjectName(QStringLiteral("webInforme"));
    frmInforme_ = mdiPrincipal_->addSubWindow(webInforme_);
    frmInforme_->setObjectName(QStringLiteral("frmInforme"));
    frmInforme_->setAttribute(Qt::WA_DeleteOnClose, false);
    frmInforme_->setWindowTitle(QStringLiteral("Corvalenta"));

    connect(webInforme_, &corv::web::PageView::loadFinished, this, [this](bool ok) {
        if (!esperandoInicio_) return;
        esperandoInicio_ = false;
        emit inicioCargado(ok);
    });
    cargarWeb();
}

frmPrincipal::~frmPrincipal() {
    if (corv::g_frmPrincipal == this) corv::g_frmPrincipal = nullptr;
}

QLabel* frmPrincipal::panel(const QString& key) const {
    if (key == QLatin1String("Mensajes")) return mensajes_;
    if (key == QLatin1String("TotalAnimales")) return totalAnimales_;
    return nullptr;
}

void frmPrincipal::cargarWeb() {
    frmInforme_->show();
    esperandoInicio_ = true;
    webInforme_->navigate(corv::paths::programFile(QStringLiteral("Corvalenta.html")));
    frmInforme_->showMaximized();
}

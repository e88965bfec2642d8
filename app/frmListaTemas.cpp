#include "app/frmListaTemas.h"

#include <QTreeWidget>
#include <QVBoxLayout>

frmListaTemas::frmListaTemas(QWidget* parent) : QWidget(parent), trvListaTemas(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("frmListaTemas"));
    setWindowTitle(QStringLiteral("Temas"));
    trvListaTemas->setObjectName(QStringLiteral("trvListaTemas"));
    trvListaTemas->setHeaderHidden(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(trvListaTemas);
    resize(300, 420);
}

#include "herd/health/frmPartoNumero.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

frmPartoNumero::frmPartoNumero(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(QStringLiteral("frmPartoNumero"));
    setWindowTitle(QStringLiteral("Partos"));
    setModal(true);
    lblTitulo = new QLabel(QStringLiteral("Seleccione los partos que desee incluir en la gráfica"), this);
    ListPartos = new QListWidget(this);
    ListPartos->setObjectName(QStringLiteral("ListPartos"));
    CmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdOK);
    botones->addWidget(cmdCancel);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(lblTitulo);
    caja->addWidget(ListPartos);
    caja->addLayout(botones);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPartoNumero::CargarDatos() {
    corv::Procedimiento p(QStringLiteral("CargarDatos"), QStringLiteral("frmPartoNumero"));
    p.paso = 0;
    ListPartos->clear();
    p.ejecutar([&] {
        auto q = corv::BaseFinca().query(
            QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? AND IDParto > 0 ORDER BY IDParto"), {lIDAnimal});
        while (q.next()) {
            auto* item = new QListWidgetItem(QString::number(corv::conv::toInt(q.value(QStringLiteral("IDParto")))), ListPartos);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    });
}

QList<qint32> frmPartoNumero::PartosMarcados() const {
    QList<qint32> numeros;
    for (int i = 0; i < ListPartos->count(); ++i)
        if (ListPartos->item(i)->checkState() == Qt::Checked) numeros << ListPartos->item(i)->text().toInt();
    return numeros;
}

void frmPartoNumero::CmdOK_Click() {
    if (PartosMarcados().isEmpty()) {
        corv::ui::msgBox(QStringLiteral("Debe seleccionar un parto de la lista"), corv::ui::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    bAceptar = true;
    hide();
}

void frmPartoNumero::cmdCancel_Click() {
    bAceptar = false;
    hide();
}

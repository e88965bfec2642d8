#include "listings/frmIncluidos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/basListados.h"
#include "platform/ui/prompter.h"

namespace {
const QString kObjeto = QStringLiteral("frmIncluidos");
}

frmIncluidos::frmIncluidos(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Animales incluidos"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("La siguiente lista muestra los animales que cumplieron con sus criterios de "
                                       "filtro.  Seleccione aquel para el cual quiere ver el historial."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    lstIncluidos = new QListWidget(this);
    lstIncluidos->setObjectName(QStringLiteral("lstIncluidos"));
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(lstIncluidos);
    todo->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(lstIncluidos, &QListWidget::itemDoubleClicked, this, [this] { cmdAceptar_Click(); });
    Form_Load();
}

void frmIncluidos::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    bCancel = false;
    lstIncluidos->clear();
    p.paso = 1;
    p.ejecutar([&] {
        // The selected animals still present, each with its name, in one read.
        auto q = corv::BaseFinca().query(
            QStringLiteral("SELECT i.IDAnimal, a.Nombre FROM Incluidos i LEFT JOIN Animales a ON a.IDAnimal = i.IDAnimal "
                           "WHERE i.IDAnimal IN (SELECT IDAnimal FROM sb_Presentes) ORDER BY i.rowid"));
        QStringList nombres;
        QList<qint32> ids;
        while (q.next()) {
            ids << q.value(0).toInt();
            nombres << (q.value(1).isValid() ? q.value(1).toString() : QString());
        }
        lstIncluidos->addItems(nombres);
        for (int i = 0; i < ids.size(); ++i) lstIncluidos->item(i)->setData(Qt::UserRole, ids[i]);
    });
}

void frmIncluidos::cmdAceptar_Click() {
    if (lstIncluidos->count() == 0) {
        cmdCancelar_Click();
        return;
    }
    QListWidgetItem* elegido = lstIncluidos->currentItem();
    if (!elegido || !elegido->isSelected()) {
        corv::ui::msgBox(QStringLiteral("Seleccione el animal para el cual quiere ver el historial."),
                         corv::ui::vbInformation, QStringLiteral("Animales incluidos"));
        return;
    }
    corv::lIDAnimalHistoria = elegido->data(Qt::UserRole).toInt();
    bCancel = false;
    accept();
}

void frmIncluidos::cmdCancelar_Click() {
    bCancel = true;
    reject();
}

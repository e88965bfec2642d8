#include "sync/frmOpcionesWeb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace {
const QString kObjeto = QStringLiteral("frmOpcionesWeb");
}

frmOpcionesWeb::frmOpcionesWeb(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Opciones"));
    setModal(true);
    radMediana = new QRadioButton(QStringLiteral("Ver &Medianas"));
    radMediana->setObjectName(QStringLiteral("radMediana"));
    radSumatoria = new QRadioButton(QStringLiteral("Ver &Sumatoria"));
    radSumatoria->setObjectName(QStringLiteral("radSumatoria"));
    radMediana->setChecked(true);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Seleccione la Opción de su preferencia")));
    raiz->addWidget(radMediana);
    raiz->addWidget(radSumatoria);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);
    connect(radMediana, &QRadioButton::clicked, this, [this] { radMediana_Click(); });
    connect(radSumatoria, &QRadioButton::clicked, this, [this] { radSumatoria_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

void frmOpcionesWeb::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    QWidget* principal = corv::g_frmPrincipal;
    if (!principal) return;
    adjustSize();
    p.ejecutar([&] {
        const QPoint centro = principal->geometry().center();
        move(centro.x() - width() / 2, centro.y() - height() / 2);
    });
}

void frmOpcionesWeb::radMediana_Click() { bolIndicador = true; }
void frmOpcionesWeb::radSumatoria_Click() { bolIndicador = false; }

void frmOpcionesWeb::cmdAceptar_Click() {
    bolFlag = true;
    hide();
    QDialog::accept();
}

void frmOpcionesWeb::cmdCancelar_Click() {
    bolFlag = false;
    QDialog::reject();
}

void frmOpcionesWeb::reject() { cmdCancelar_Click(); }

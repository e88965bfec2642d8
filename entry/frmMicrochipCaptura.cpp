#include "entry/frmMicrochipCaptura.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMicrochipCaptura::frmMicrochipCaptura(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMicrochipCaptura"));
    setWindowTitle(QStringLiteral("Captura de microchip"));
    auto* capa = new QVBoxLayout(this);
    lblEstado = new QLabel(this);
    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    txtMicrochip = new QLineEdit(this);
    txtMicrochip->setObjectName(QStringLiteral("txtMicrochip"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    capa->addWidget(lblEstado);
    capa->addWidget(txtMicrochip);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

frmMicrochipCaptura::~frmMicrochipCaptura() {
    if (lector_) lector_->cerrar();
}

void frmMicrochipCaptura::mostrarModal() {
    lector_ = corv::nuevoLectorEtiquetas();
    if (!lector_) {
        lblEstado->setText(QStringLiteral("No hay un lector de chapetas conectado: digite el microchip."));
    } else {
        QString error;
        if (lector_->abrir([this](const QString& codigo) { EtiquetaLeida(codigo); }, error)) {
            lblEstado->setText(QStringLiteral("Acerque el lector al animal."));
        } else {
            lblEstado->setText(error);
            lector_.reset();
        }
    }
    exec();
    if (lector_) lector_->cerrar();
    lector_.reset();
}

void frmMicrochipCaptura::EtiquetaLeida(const QString& codigo) { txtMicrochip->setText(codigo.trimmed()); }

void frmMicrochipCaptura::cmdAceptar_Click() {
    bolAceptar = true;
    m_SerialCode = txtMicrochip->text().trimmed();
    accept();
}

void frmMicrochipCaptura::cmdCancelar_Click() {
    bolAceptar = false;
    m_SerialCode.clear();
    reject();
}

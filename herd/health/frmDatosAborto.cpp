#include "herd/health/frmDatosAborto.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/Globales.h"
#include "platform/core/conv.h"

frmDatosAborto::frmDatosAborto(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(QStringLiteral("frmDatosAborto"));
    setWindowTitle(QStringLiteral("Edad"));
    setModal(true);
    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setWordWrap(true);
    Label1 = new QLabel(QStringLiteral("Edad"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtEdadAborto = new QLineEdit(this);
    txtEdadAborto->setObjectName(QStringLiteral("txtEdadAborto"));
    Label2 = new QLabel(QStringLiteral("Observaciones"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtObservaciones = new QLineEdit(this);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblMensaje, 0, 0, 1, 2);
    rejilla->addWidget(Label1, 1, 0);
    rejilla->addWidget(txtEdadAborto, 1, 1);
    rejilla->addWidget(Label2, 2, 0);
    rejilla->addWidget(txtObservaciones, 2, 1);
    rejilla->addWidget(cmdAceptar, 3, 1, Qt::AlignRight);

    txtEdadAborto->installEventFilter(this);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
}

bool frmDatosAborto::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtEdadAborto && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab || tecla->key() == Qt::Key_Return ||
            tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Escape)
            return QDialog::eventFilter(objeto, evento);
        const QString texto = tecla->text();
        int codigo = texto.isEmpty() ? 0 : texto.at(0).unicode();
        if (tecla->key() == Qt::Key_Backspace) codigo = 8;
        txtEdadAborto_KeyPress(codigo);
        if (codigo == 0) return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmDatosAborto::txtEdadAborto_KeyPress(int& keyAscii) {
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

void frmDatosAborto::cmdAceptar_Click() {
    const QString texto = txtEdadAborto->text();
    // A number that reads whole as a number: "45" closes, "" or "4a" keep the dialog open.
    if (!corv::conv::isNumeric(texto) || corv::conv::toDouble(texto) != corv::conv::val(texto)) return;
    aceptado_ = true;
    accept();
}

qint32 frmDatosAborto::Edad() const {
    const QString texto = txtEdadAborto->text();
    if (!corv::conv::isNumeric(texto)) return 0;
    const double n = corv::conv::toDouble(texto);
    if (n < -2147483648.0 || n > 2147483647.0) return 0;
    return corv::conv::toInt(QVariant(n));
}

QString frmDatosAborto::Observaciones() const { return txtObservaciones->text(); }

#include "platform/ui/credenciales.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corv::ui {

void armarDialogoCredenciales(QDialog* dialogo, QLineEdit* txtUsuario, QLineEdit* txtPassword,
                              QPushButton* cmdAceptar, QPushButton* cmdCancelar, const QString& aviso) {
    dialogo->setModal(true);
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAceptar->setDefault(true);

    auto* grid = new QGridLayout(dialogo);
    int fila = 0;
    if (!aviso.isEmpty()) grid->addWidget(new QLabel(aviso, dialogo), fila++, 0);
    grid->addWidget(new QLabel(QStringLiteral("Usuario"), dialogo), fila++, 0);
    grid->addWidget(txtUsuario, fila++, 0);
    grid->addWidget(new QLabel(QStringLiteral("Contraseña"), dialogo), fila++, 0);
    grid->addWidget(txtPassword, fila++, 0);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    grid->addLayout(botones, fila, 0);
}

}  // namespace corv::ui

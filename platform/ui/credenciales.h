#pragma once
// The layout the program's login dialogs share: an optional notice, "Usuario" and
// "Contraseña" boxes (the password masked), then "Aceptar" and "Cancelar".
#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

namespace corv::ui {

void armarDialogoCredenciales(QDialog* dialogo, QLineEdit* txtUsuario, QLineEdit* txtPassword,
                              QPushButton* cmdAceptar, QPushButton* cmdCancelar, const QString& aviso = {});

}  // namespace corv::ui

#include "comun/basRegistroWindows.h"

#include "platform/password/password.h"
#include "platform/settings/settings.h"

namespace corv::basRegistroWindows {

QString LeerRegistro(const QString& clave) { return settings::getText(settings::kApp, kSeccion, clave); }

void GuardarRegistro(const QString& clave, const QString& valor) {
    settings::saveText(settings::kApp, kSeccion, clave, valor);
}

void GuardarCredencialesExternas(const QString& usuario, const QString& clave) {
    GuardarRegistro(kUsuarioExterno, usuario);
    GuardarRegistro(kPasswordExterno, password::hash(clave));
}

}  // namespace corv::basRegistroWindows

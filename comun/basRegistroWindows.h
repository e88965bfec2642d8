#pragma once
// The per-user section "Registro" of the program's settings: the last user of the
// recording login and the external credentials accepted last on this computer.
// Errors of the settings store are not caught here; the callers' handlers take them.
#include <QString>

namespace corv::basRegistroWindows {

inline const QString kSeccion = QStringLiteral("Registro");
inline const QString kUsuarioUltimo = QStringLiteral("UsuarioUltimo");
inline const QString kUsuarioExterno = QStringLiteral("UsuarioExterno");
inline const QString kPasswordExterno = QStringLiteral("PasswordExterno");

// The value of `clave` in the section, or "" when it was never written.
QString LeerRegistro(const QString& clave);
void GuardarRegistro(const QString& clave, const QString& valor);

// Stores the user name as typed and a salted hash of the password (never the password).
void GuardarCredencialesExternas(const QString& usuario, const QString& clave);

}  // namespace corv::basRegistroWindows

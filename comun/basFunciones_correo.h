#pragma once
// E-mail with an HTML body through the installation's mail account.
#include <QString>

namespace corv::basFunciones {

// Failure numbers of the mail transport, as the error controller receives them.
inline constexpr qint32 kCorreoSinDestinatario = static_cast<qint32>(0x8004020C);
inline constexpr qint32 kCorreoRechazado = static_cast<qint32>(0x80040211);
inline constexpr qint32 kCorreoSinConexion = static_cast<qint32>(0x80040213);

// Sends one message (from `de` to `para`, HTML `cuerpo` unchanged) over SMTP with TLS.
// A missing recipient and a refused message are told to the user here; any other
// failure goes to the error controller. Nothing is passed on to the caller.
void SendEmail(const QString& de, const QString& para, const QString& asunto, const QString& cuerpo);

}  // namespace corv::basFunciones

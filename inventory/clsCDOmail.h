#pragma once
// Sends one plain-text mail and reports the outcome as a result, a number and a Spanish
// message, without raising an error for the usual failures. Over the platform's SMTP
// client: the connection is always encrypted and the server's certificate verified,
// whatever `ssl` holds (a plain connection would carry the password in clear).
#include <QString>
#include <QVariant>

namespace corv {

class clsCDOmail {
public:
    // Failure numbers (NumeroError).
    static constexpr qint32 kSinConexion = 100;
    static constexpr qint32 kSinPuerto = 200;
    static constexpr qint32 kSinAdjunto = 300;
    static constexpr qint32 kServidorIncorrecto = static_cast<qint32>(0x80040213);
    static constexpr qint32 kRechazado = static_cast<qint32>(0x80040211);

    // True when the message was handed to the server; else Error and NumeroError say why.
    bool Enviar_Backup();

    QString servidor;
    QString para;  // recipients separated by ";"
    QString de;
    QString Asunto;
    QString Mensaje;  // plain text
    QString Adjunto;  // path of one file to attach; empty for none
    QVariant puerto;  // a number, or a text that reads as one
    QString Usuario;
    QString Password;
    bool UseAuntentificacion = false;
    bool UseSecureConnection = false;  // kept; the send does not read it
    bool ssl = false;
    bool tls = false;                  // kept; the send does not read it
    QString caFile;                    // CA certificates for a private server; empty: the system's
    bool starttls = false;             // STARTTLS instead of TLS from the first byte

    QString Error;
    qint32 NumeroError = 0;

    // Whether the machine has a network connection to reach `host`.
    static bool HayConexion(const QString& host);
};

}  // namespace corv

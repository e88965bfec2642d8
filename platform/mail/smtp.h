#pragma once
// Mail submission over SMTP with TLS, on libcurl.
//
// The connection is always encrypted: TLS from the first byte (SMTPS, port 465) or
// STARTTLS required before anything else is said. The server's certificate is always
// verified; a test server's self-signed certificate is accepted only when its CA file
// is named explicitly. The password is handed to libcurl and to nothing else: it is
// never logged nor put in a result text.
#include <QString>
#include <QStringList>

namespace corv::mail {

enum class Security {
    Tls,       // SMTPS: TLS from the start of the connection
    StartTls,  // plain connection upgraded with STARTTLS, which must succeed
};

struct Account {
    QString host;          // host name or address only
    int port = 465;
    Security security = Security::Tls;
    QString user;          // empty: no authentication
    QString password;
    QString caFile;        // CA certificates (PEM) trusted instead of the system's; empty: the system's
    int connectTimeoutSeconds = 60;
    int timeoutSeconds = 180;  // the whole transaction
};

struct Message {
    QString from;        // "addr" or "Name <addr>"
    QString to;          // one or more addresses separated by ";" or ","
    QString subject;
    QString body;
    bool html = true;    // text/html, else text/plain
    QStringList attachments;  // paths of files sent with the message
};

enum class Status {
    Ok,
    NoRecipient,         // nothing to send to: no connection was made
    Refused,             // the server refused the login, a recipient or the message
    ConnectFailed,       // the server could not be reached or the TLS session not set up
    CertificateFailed,   // the server's certificate could not be verified
    InvalidSettings,     // host, port or an address is not usable
    Failed,              // any other failure
};

struct Result {
    Status status = Status::Failed;
    QString detail;          // a Spanish description, with the server's reply when there is one
    int curlCode = 0;
    long smtpCode = 0;       // last SMTP reply code, 0 when none
    bool ok() const { return status == Status::Ok; }
};

// Sends one message. Never throws. An attachment that cannot be read fails with
// InvalidSettings before any connection is made.
Result send(const Account& account, const Message& message);

// The account of the installation's settings (ServidorCorreo, UsuarioCorreo,
// PasswordCorreo, Correo/PuertoCorreo, Correo/SeguridadCorreo "ssl" or "starttls",
// Correo/CertificadoCorreo: a CA file for a private server).
Account installationAccount();

// Installation keys besides settings::kServidorCorreo, kUsuarioCorreo, kPasswordCorreo.
inline const QString kPuertoCorreo = QStringLiteral("Correo/PuertoCorreo");
inline const QString kSeguridadCorreo = QStringLiteral("Correo/SeguridadCorreo");
inline const QString kCertificadoCorreo = QStringLiteral("Correo/CertificadoCorreo");

// Helpers, public for tests.
QStringList splitAddresses(const QString& list);  // the bare addresses of a list
QString bareAddress(const QString& mailbox);      // "Ana <a@x.co>" -> "a@x.co"
// The message as sent; false (and `error`) when an attachment cannot be read.
bool buildMessage(const Message& message, const QString& messageIdDomain, QByteArray& out, QString* error = nullptr);

}  // namespace corv::mail

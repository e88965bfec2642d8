#pragma once
// Synchronous HTTP(S) client on libcurl. Network failures come back as a Response with
// its error kind; corv::Error is thrown only for a malformed Request (a programming error).
// Certificates are always verified: a test server's own CA may be trusted through
// Request::caFile, but checks can never be switched off. Bodies and headers are never
// logged, since requests may carry passwords.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace corv::http {

using Header = QPair<QByteArray, QByteArray>;  // name, value

struct Timeouts {
    int connectMs = 10000;  // until the TCP (and TLS) connection is up
    int totalMs = 30000;    // the whole exchange, connection included
};

struct Request {
    QString url;                      // http:// or https:// only
    QByteArray method = "POST";       // "GET" or "POST"
    QList<Header> headers;            // sent as given; no CR/LF allowed
    QByteArray body;                  // sent with POST; must be empty for GET
    Timeouts timeouts;
    bool followRedirects = false;     // a 3xx is returned as is unless asked
    qint64 maxReplyBytes = 8 * 1024 * 1024;
    QString caFile;                   // extra PEM CA(s) trusted besides the system's
};

enum class ErrorKind { None, Timeout, ConnectionRefused, Tls, Other };

struct Response {
    int status = 0;              // HTTP status; 0 when no reply arrived
    QList<Header> headers;       // of the last reply, in order
    QByteArray body;
    ErrorKind error = ErrorKind::None;
    QString errorText;           // Spanish, for the user; empty when error == None
    QString detail;              // libcurl's technical message, for the error log

    bool ok() const { return error == ErrorKind::None && status >= 200 && status < 300; }
    // First header of that name (case-insensitive); null when absent.
    QByteArray header(const QByteArray& name) const;
};

// Performs the request on the calling thread. Throws corv::Error (InvalidCall) for a
// malformed Request; never for network failures.
Response send(const Request& request);

}  // namespace corv::http

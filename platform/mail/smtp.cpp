#include "platform/mail/smtp.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cstring>
#include <mutex>

#include "platform/settings/settings.h"

namespace corv::mail {
namespace {

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header texts never carry a line break: it would start a header of the caller's making.
QString oneLine(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

bool isPlainAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// RFC 2047 encoded words (UTF-8, base64), each at most 75 characters, folded.
QByteArray encodeWords(const QString& text) {
    if (isPlainAscii(text)) return text.toLatin1();
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    // 45 bytes of UTF-8 give 60 characters of base64: the word stays under 75.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray c = text.mid(i, n).toUtf8();
        if (chunk.size() + c.size() > 45) flush();
        chunk += c;
        i += n;
    }
    flush();
    return out;
}

// "Name <addr>" with the name encoded when needed; a bare address as it is.
QByteArray encodeMailbox(const QString& mailbox) {
    const QString m = oneLine(mailbox).trimmed();
    const qsizetype lt = m.lastIndexOf(QLatin1Char('<'));
    if (lt <= 0) return m.toUtf8();
    QString name = m.left(lt).trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    const QString addr = m.mid(lt);
    if (isPlainAscii(name)) {
        QString q = name;
        q.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        q.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return "\"" + q.toLatin1() + "\" " + addr.toUtf8();
    }
    return encodeWords(name) + " " + addr.toUtf8();
}

bool validAddress(const QString& a) {
    static const QRegularExpression re(QStringLiteral("^[^\\s<>()\\[\\],;:\"@]+@[^\\s<>()\\[\\],;:\"@]+$"));
    return re.match(a).hasMatch();
}

bool validHost(const QString& h) {
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$|^[0-9A-Fa-f:]+$"));
    return !h.isEmpty() && h.size() <= 253 && re.match(h).hasMatch();
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readBody(char* buffer, size_t size, size_t nitems, void* user) {
    auto* u = static_cast<Upload*>(user);
    const size_t room = size * nitems;
    const size_t left = static_cast<size_t>(u->data.size() - u->pos);
    const size_t n = left < room ? left : room;
    if (n > 0) std::memcpy(buffer, u->data.constData() + u->pos, n);
    u->pos += static_cast<qsizetype>(n);
    return n;
}

Result fromCurl(CURLcode rc, long smtp, const char* errbuf) {
    Result r;
    r.curlCode = rc;
    r.smtpCode = smtp;
    const QString why = QString::fromUtf8(*errbuf ? errbuf : curl_easy_strerror(rc));
    switch (rc) {
    case CURLE_OK:
        r.status = Status::Ok;
        return r;
    case CURLE_LOGIN_DENIED:
        r.status = Status::Refused;
        r.detail = QStringLiteral("El servidor de correo rechazó el usuario o la contraseña (%1)").arg(why);
        return r;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        r.status = Status::CertificateFailed;
        r.detail = QStringLiteral("No se pudo verificar el certificado del servidor de correo (%1)").arg(why);
        return r;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
        r.status = Status::ConnectFailed;
        r.detail = QStringLiteral("No se pudo establecer la conexión con el servidor de correo (%1)").arg(why);
        return r;
    case CURLE_OPERATION_TIMEDOUT:
        if (smtp == 0) {
            r.status = Status::ConnectFailed;
            r.detail = QStringLiteral("El servidor de correo no respondió a tiempo (%1)").arg(why);
            return r;
        }
        break;
    default: break;
    }
    if (smtp >= 400) {
        r.status = Status::Refused;
        r.detail = QStringLiteral("El servidor de correo rechazó el mensaje (%1: %2)").arg(smtp).arg(why);
    } else {
        r.status = Status::Failed;
        r.detail = QStringLiteral("Error enviando el correo (%1)").arg(why);
    }
    return r;
}

Result invalid(const QString& detail) {
    Result r;
    r.status = Status::InvalidSettings;
    r.detail = detail;
    return r;
}

}  // namespace

QString bareAddress(const QString& mailbox) {
    const QString m = mailbox.trimmed();
    const qsizetype lt = m.lastIndexOf(QLatin1Char('<'));
    const qsizetype gt = m.lastIndexOf(QLatin1Char('>'));
    if (lt >= 0 && gt > lt) return m.mid(lt + 1, gt - lt - 1).trimmed();
    return m;
}

QStringList splitAddresses(const QString& list) {
    QStringList out;
    for (const QString& part : list.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        const QString a = bareAddress(part);
        if (!a.isEmpty()) out << a;
    }
    return out;
}

namespace {

void appendBase64(QByteArray& out, const QByteArray& data) {
    const QByteArray b64 = data.toBase64();
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + "\r\n";
}

}  // namespace

bool buildMessage(const Message& m, const QString& domain, QByteArray& h, QString* error) {
    h.clear();
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    h += "From: " + encodeMailbox(m.from) + "\r\n";
    QList<QByteArray> to;
    for (const QString& part : oneLine(m.to).split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty()) to << encodeMailbox(part);
    h += "To: " + to.join(",\r\n ") + "\r\n";
    h += "Subject: " + encodeWords(oneLine(m.subject)) + "\r\n";
    h += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
         (domain.isEmpty() ? QByteArray("corvalenta") : oneLine(domain).toLatin1()) + ">\r\n";
    h += "MIME-Version: 1.0\r\n";
    const QByteArray tipo = m.html ? "Content-Type: text/html; charset=UTF-8\r\n" : "Content-Type: text/plain; charset=UTF-8\r\n";
    if (m.attachments.isEmpty()) {
        h += tipo + "Content-Transfer-Encoding: base64\r\n\r\n";
        appendBase64(h, m.body.toUtf8());
        return true;
    }
    const QByteArray limite = "=_corv_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    h += "Content-Type: multipart/mixed; boundary=\"" + limite + "\"\r\n\r\n";
    h += "--" + limite + "\r\n" + tipo + "Content-Transfer-Encoding: base64\r\n\r\n";
    appendBase64(h, m.body.toUtf8());
    for (const QString& ruta : m.attachments) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error) *error = QStringLiteral("No se pudo leer el archivo adjunto: %1").arg(ruta);
            return false;
        }
        const QString nombre = QFileInfo(ruta).fileName();
        const QByteArray n = encodeWords(oneLine(nombre));
        h += "--" + limite + "\r\n";
        h += "Content-Type: application/octet-stream; name=\"" + n + "\"\r\n";
        h += "Content-Disposition: attachment; filename=\"" + n + "\"\r\n";
        h += "Content-Transfer-Encoding: base64\r\n\r\n";
        appendBase64(h, f.readAll());
    }
    h += "--" + limite + "--\r\n";
    return true;
}

Result send(const Account& a, const Message& m) {
    const QStringList rcpts = splitAddresses(m.to);
    if (rcpts.isEmpty()) {
        Result r;
        r.status = Status::NoRecipient;
        r.detail = QStringLiteral("El mensaje no tiene destinatario");
        return r;
    }
    for (const QString& r : rcpts)
        if (!validAddress(r)) return invalid(QStringLiteral("Dirección de correo no válida: %1").arg(r));
    const QString from = bareAddress(m.from);
    if (!validAddress(from)) return invalid(QStringLiteral("Dirección del remitente no válida: %1").arg(from));
    if (!validHost(a.host)) return invalid(QStringLiteral("El servidor de correo no está configurado o no es válido"));
    if (a.port < 1 || a.port > 65535) return invalid(QStringLiteral("El puerto del servidor de correo no es válido"));

    initCurl();
    CURL* c = curl_easy_init();
    if (!c) {
        Result r;
        r.detail = QStringLiteral("No se pudo iniciar el envío de correo");
        return r;
    }
    const QString host = a.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + a.host + QLatin1Char(']') : a.host;
    const QByteArray url = ((a.security == Security::Tls ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) +
                            host + QLatin1Char(':') + QString::number(a.port))
                               .toUtf8();
    const QByteArray mailFrom = "<" + from.toUtf8() + ">";
    curl_slist* rcptList = nullptr;
    for (const QString& r : rcpts) rcptList = curl_slist_append(rcptList, ("<" + r.toUtf8() + ">").constData());
    Upload body;
    QString adjunto;
    if (!buildMessage(m, from.section(QLatin1Char('@'), 1), body.data, &adjunto)) {
        curl_slist_free_all(rcptList);
        curl_easy_cleanup(c);
        return invalid(adjunto);
    }
    const QByteArray user = a.user.toUtf8();
    QByteArray password = a.password.toUtf8();
    const QByteArray ca = a.caFile.toLocal8Bit();
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcptList);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(c, CURLOPT_READDATA, &body);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.data.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(a.connectTimeoutSeconds > 0 ? a.connectTimeoutSeconds : 60));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(a.timeoutSeconds > 0 ? a.timeoutSeconds : 180));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);

    const CURLcode rc = curl_easy_perform(c);
    long smtp = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &smtp);
    curl_slist_free_all(rcptList);
    curl_easy_cleanup(c);
    password.fill('\0');
    return fromCurl(rc, smtp, errbuf);
}

Account installationAccount() {
    Account a;
    a.host = settings::installation(settings::kServidorCorreo).trimmed();
    a.user = settings::installation(settings::kUsuarioCorreo).trimmed();
    a.password = settings::installation(settings::kPasswordCorreo);
    bool ok = false;
    const QString puerto = settings::installation(kPuertoCorreo).trimmed();
    const int port = puerto.isEmpty() ? 465 : puerto.toInt(&ok);
    a.port = puerto.isEmpty() || ok ? port : 0;
    a.security = settings::installation(kSeguridadCorreo).trimmed().compare(QLatin1String("starttls"), Qt::CaseInsensitive) == 0
                     ? Security::StartTls
                     : Security::Tls;
    a.caFile = settings::installation(kCertificadoCorreo).trimmed();
    return a;
}

}  // namespace corv::mail

#include "platform/http/http.h"

#include "platform/core/error.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace corv::http {

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Error invalid(const QString& why) { return Error(nerr::InvalidCall, QStringLiteral("Petición HTTP no válida: ") + why); }

bool hasLineBreak(const QByteArray& s) { return s.contains('\r') || s.contains('\n') || s.contains('\0'); }

void validate(const Request& r) {
    const QUrl url(r.url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw invalid(QStringLiteral("dirección"));
    if (r.method != "GET" && r.method != "POST") throw invalid(QStringLiteral("método"));
    if (r.method == "GET" && !r.body.isEmpty()) throw invalid(QStringLiteral("cuerpo en GET"));
    if (r.timeouts.connectMs <= 0 || r.timeouts.totalMs <= 0) throw invalid(QStringLiteral("tiempo de espera"));
    if (r.maxReplyBytes <= 0) throw invalid(QStringLiteral("tamaño máximo"));
    for (const Header& h : r.headers)
        if (h.first.isEmpty() || h.first.contains(':') || h.first.contains(' ') || hasLineBreak(h.first) ||
            hasLineBreak(h.second))
            throw invalid(QStringLiteral("cabecera"));
}

struct Transfer {
    Response* response;
    qint64 max;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 len = qint64(size * n);
    if (t->response->body.size() + len > t->max) {
        t->tooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t->response->body.append(data, len);
    return size * n;
}

size_t onHeader(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
    if (line.startsWith("HTTP/")) {
        t->response->headers.clear();  // a new reply (redirect or 100 Continue) starts
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        t->response->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * n;
}

bool isTls(CURLcode c) {
    switch (c) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return true;
    default:
        return false;
    }
}

void fail(Response& r, ErrorKind kind, const QString& text, const QString& detail = {}) {
    r.error = kind;
    r.errorText = text;
    r.detail = detail;
}

// The system's CA bundle followed by the caller's extra CA(s): trusting a test server's
// certificate must not drop the usual authorities.
bool caBundle(const QString& extraFile, QByteArray& out) {
    if (const char* system = curl_version_info(CURLVERSION_NOW)->cainfo) {
        QFile f(QString::fromLocal8Bit(system));
        if (f.open(QIODevice::ReadOnly)) out = f.readAll() + '\n';
    }
    QFile extra(extraFile);
    if (!extra.open(QIODevice::ReadOnly)) return false;
    out += extra.readAll();
    return true;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

QByteArray Response::header(const QByteArray& name) const {
    for (const Header& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

Response send(const Request& request) {
    validate(request);
    globalInit();
    Response response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        fail(response, ErrorKind::Other, QStringLiteral("No se pudo preparar la conexión HTTP."));
        return response;
    }
    CURL* c = curl.get();
    const QByteArray url = request.url.toUtf8();
    char errbuf[CURL_ERROR_SIZE] = {};
    Transfer transfer{&response, request.maxReplyBytes};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that started over https never continues in clear.
    const bool segura = QUrl(request.url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, segura ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // safe off the main thread
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(request.timeouts.connectMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeouts.totalMs));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxReplyBytes));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);

    QByteArray bundle;
    curl_blob blob{};
    if (!request.caFile.isEmpty()) {
        if (!caBundle(request.caFile, bundle)) {
            fail(response, ErrorKind::Tls, QStringLiteral("No se pudo leer el certificado de confianza indicado."));
            return response;
        }
        blob = {bundle.data(), size_t(bundle.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    }

    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    curl_slist* raw = nullptr;
    for (const Header& h : request.headers) {
        const QByteArray line = h.first + (h.second.isEmpty() ? QByteArray(";") : ": " + h.second);
        raw = curl_slist_append(raw, line.constData());
    }
    // No "Expect: 100-continue" pause before larger bodies.
    raw = curl_slist_append(raw, "Expect:");
    std::unique_ptr<curl_slist, SlistDeleter> headers(raw);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, raw);

    const CURLcode code = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    if (code == CURLE_OK) return response;

    const QString detail = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(code));
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        fail(response, ErrorKind::Other, QStringLiteral("La respuesta del servidor supera el tamaño permitido."), detail);
    else if (code == CURLE_OPERATION_TIMEDOUT)
        fail(response, ErrorKind::Timeout, QStringLiteral("El servidor no respondió a tiempo."), detail);
    else if (code == CURLE_COULDNT_CONNECT)
        fail(response, ErrorKind::ConnectionRefused, QStringLiteral("No se pudo conectar con el servidor."), detail);
    else if (isTls(code))
        fail(response, ErrorKind::Tls, QStringLiteral("No se pudo establecer una conexión segura con el servidor."),
             detail);
    else if (code == CURLE_COULDNT_RESOLVE_HOST)
        fail(response, ErrorKind::Other, QStringLiteral("No se encontró el servidor."), detail);
    else
        fail(response, ErrorKind::Other, QStringLiteral("Falló la comunicación con el servidor."), detail);
    response.body.clear();  // never hand on a partial reply
    return response;
}

}  // namespace corv::http

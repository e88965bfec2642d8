#include "comun/basServicioSOAP.h"

#include <QHostAddress>
#include <algorithm>
#include <QUrl>
#include <pugixml.hpp>

#include "comun/ControlErrores.h"
#include "comun/basRegistroWindows.h"
#include "platform/core/error.h"
#include "platform/http/http.h"
#include "platform/password/password.h"
#include "platform/settings/settings.h"

namespace corv::basServicioSOAP {

namespace {

const QString kObjeto = QStringLiteral("basServicioSOAP");
const char* const kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";

// Numbers the handler records for the failures of the request (those of the platform's
// HTTP layer: time-out, secure channel, other failure, bad address).
constexpr int kErrTiempoAgotado = -2147012894;
constexpr int kErrSeguridad = -2147012721;
constexpr int kErrComunicacion = -2147012866;
constexpr int kErrDireccion = -2147012891;

constexpr int kTiempoEsperaDefecto = 30;  // seconds

// No network, no such host, nobody listening: the service cannot be reached, and the
// offline check decides without troubling the user.
bool inalcanzable(const http::Response& r) {
    return r.error == http::ErrorKind::ConnectionRefused ||
           (r.error == http::ErrorKind::Other && r.errorText == QStringLiteral("No se encontró el servidor."));
}

// The credentials travel only over https; plain http is accepted for this machine alone.
QString direccionValida(const QString& direccion) {
    const QString d = direccion.trimmed();
    if (d.isEmpty())
        throw Error(kErrDireccion, QStringLiteral("No está configurada la dirección del servicio de validación de "
                                                  "usuarios (") + kDireccion + QStringLiteral(")."));
    const QUrl url(d, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    const QString host = url.host();
    const bool local = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                       QHostAddress(host).isLoopback();
    if (!url.isValid() || host.isEmpty() || !(esquema == u"https" || (esquema == u"http" && local)))
        throw Error(kErrDireccion,
                    QStringLiteral("La dirección del servicio de validación de usuarios debe ser https."));
    return d;
}

int tiempoEsperaMs() {
    bool ok = false;
    const int s = settings::installation(kTiempoEspera).trimmed().toInt(&ok);
    return (ok && s > 0 ? s : kTiempoEsperaDefecto) * 1000;
}

struct Escritor : pugi::xml_writer {
    QByteArray datos;
    void write(const void* data, size_t size) override { datos.append(static_cast<const char*>(data), qsizetype(size)); }
};

void textos(const pugi::xml_node& nodo, QString& salida) {
    for (pugi::xml_node n = nodo.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            salida += QString::fromUtf8(n.value());
        else if (n.type() == pugi::node_element)
            textos(n, salida);
    }
}

// The document's whole text content, as the reply is judged.
QString textoDocumento(const pugi::xml_document& documento) {
    QString s;
    textos(documento, s);
    return s.trimmed();
}

}  // namespace

QString ReemplazarCaracteresEspeciales(const QString& texto) {
    QString s = texto;
    s.replace(QLatin1Char('&'), QLatin1String("&#38;"));
    s.replace(QLatin1Char('<'), QLatin1String("&#60;"));
    s.replace(QLatin1Char('>'), QLatin1String("&#62;"));
    s.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    s.replace(QLatin1Char('"'), QLatin1String("&#34;"));
    return s;
}

QString ArmarSobreValidarUsuario(const QString& usuario, const QString& clave) {
    const QString espacio = settings::installation(kEspacioNombres).trimmed();
    if (espacio.isEmpty())
        throw Error(kErrDireccion, QStringLiteral("No está configurado el espacio de nombres del servicio de "
                                                  "validación de usuarios (") +
                                       kEspacioNombres + QStringLiteral(")."));
    pugi::xml_document doc;
    pugi::xml_node sobre = doc.append_child("soapenv:Envelope");
    sobre.append_attribute("xmlns:soapenv") = kSoapEnv;
    sobre.append_attribute("xmlns:cpl") = espacio.toUtf8().constData();
    sobre.append_child("soapenv:Header");
    pugi::xml_node operacion = sobre.append_child("soapenv:Body").append_child("cpl:validarUsuario");
    const auto campo = [&](const char* nombre, const QString& valor) {
        operacion.append_child(pugi::node_comment).set_value("Optional:");
        operacion.append_child(nombre).text().set(valor.toUtf8().constData());
    };
    // The writer escapes the values; the caller's texts stay as they are.
    campo("cpl:user", usuario);
    campo("cpl:pass", clave);
    Escritor w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromUtf8(w.datos);
}

bool InvokeWebService(const QString& sobre, const QString& direccion, std::unique_ptr<pugi::xml_document>& respuesta) {
    respuesta.reset();
    Procedimiento p(QStringLiteral("InvokeWebService"), kObjeto);
    http::Response r;
    bool hubo = false;
    p.paso = 1;
    if (!p.ejecutar([&] {
            hubo = false;
            http::Request q;
            q.url = direccionValida(direccion);
            q.method = "POST";
            q.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
            q.body = sobre.toUtf8();
            q.timeouts.totalMs = tiempoEsperaMs();
            q.timeouts.connectMs = std::min(q.timeouts.connectMs, q.timeouts.totalMs);
            r = http::send(q);
            if (r.error == http::ErrorKind::None) {
                hubo = true;
                return;
            }
            if (inalcanzable(r)) return;
            // What is recorded names the failure, never the envelope.
            const int numero = r.error == http::ErrorKind::Timeout ? kErrTiempoAgotado
                               : r.error == http::ErrorKind::Tls   ? kErrSeguridad
                                                                   : kErrComunicacion;
            throw Error(numero, r.errorText + (r.detail.isEmpty() ? QString() : QStringLiteral(" (") + r.detail +
                                                                                    QStringLiteral(")")));
        }))
        return false;
    if (!hubo) return false;

    // A reply that is not XML gives an empty document, as the platform's request object did.
    // load_buffer may leave a partial tree when it fails: start over empty.
    auto doc = std::make_unique<pugi::xml_document>();
    if (doc->load_buffer(r.body.constData(), size_t(r.body.size())).status != pugi::status_ok) doc->reset();
    respuesta = std::move(doc);
    return r.status == 200;
}

bool ValidarConexionCampolira(const QString& usuario, const QString& clave) {
    Procedimiento p(QStringLiteral("ValidarConexionCampolira"), kObjeto);
    QString sobre;
    p.paso = 1;
    if (!p.ejecutar([&] { sobre = ArmarSobreValidarUsuario(usuario, clave); })) return false;
    std::unique_ptr<pugi::xml_document> respuesta;
    p.paso = 2;
    if (!p.ejecutar([&] { InvokeWebService(sobre, settings::installation(kDireccion), respuesta); })) return false;
    // Any reply decides, whatever its status; the offline check is only for no reply.
    if (respuesta) return textoDocumento(*respuesta) == QLatin1String("#1#1");
    bool aceptado = false;
    p.paso = 3;
    if (!p.ejecutar([&] { aceptado = ValidarCredencialesGuardadas(usuario, clave); })) return false;
    return aceptado;
}

bool ValidarCredencialesGuardadas(const QString& usuario, const QString& clave) {
    const QString guardado = basRegistroWindows::LeerRegistro(basRegistroWindows::kUsuarioExterno);
    const QString hash = basRegistroWindows::LeerRegistro(basRegistroWindows::kPasswordExterno);
    // Only a hash is ever stored here; anything else is refused, never compared in clear.
    // An unknown name takes as long as a wrong password.
    if (guardado.isEmpty() || usuario != guardado || !password::esHash(hash)) {
        password::verificarSinUsuario(clave);
        return false;
    }
    return password::coincide(clave, hash);
}

}  // namespace corv::basServicioSOAP

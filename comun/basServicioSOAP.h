#pragma once
// The research corporation's user-validation service (SOAP 1.1, operation validarUsuario),
// and the offline check with the credentials accepted last on this computer.
//
// The service's address and its namespace are installation settings. Only https is used
// (plain http only to this machine's loopback address); certificates are always checked.
// The envelope carries the password: it is never logged, shown or written to an error row.
#include <QString>
#include <memory>

namespace pugi {
class xml_document;
}

namespace corv::basServicioSOAP {

// Installation settings of the service.
inline const QString kDireccion = QStringLiteral("ValidacionExterna/Direccion");
inline const QString kEspacioNombres = QStringLiteral("ValidacionExterna/EspacioNombres");
inline const QString kTiempoEspera = QStringLiteral("ValidacionExterna/TiempoEspera");  // seconds

// "&" -> "&#38;" first, then "<", ">", "'" and the quotation mark by their references.
QString ReemplazarCaracteresEspeciales(const QString& texto);

// The request envelope: one line, no XML declaration. The values are escaped by the XML
// writer, so any text the user types leaves the envelope well-formed.
QString ArmarSobreValidarUsuario(const QString& usuario, const QString& clave);

// Posts the envelope. `respuesta` receives the reply as a document (empty when the reply is
// not XML), or nothing when no reply came back. True when the HTTP status is 200. A service
// that cannot be reached gives nothing and no message; other failures go to the handler.
bool InvokeWebService(const QString& sobre, const QString& direccion, std::unique_ptr<pugi::xml_document>& respuesta);

// True when the service accepts the credentials ("#1#1"); with no reply, the offline check.
bool ValidarConexionCampolira(const QString& usuario, const QString& clave);

// The offline check: the user name exactly as stored and the password matching its hash.
bool ValidarCredencialesGuardadas(const QString& usuario, const QString& clave);

}  // namespace corv::basServicioSOAP

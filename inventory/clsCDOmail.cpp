#include "inventory/clsCDOmail.h"

#include <QApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>

#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/mail/smtp.h"

namespace corv {

bool clsCDOmail::HayConexion(const QString& host) {
    const QHostAddress direccion(host);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        (!direccion.isNull() && direccion.isLoopback()))
        return true;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) || (f & QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty()) return true;
    }
    return false;
}

bool clsCDOmail::Enviar_Backup() {
    if (!HayConexion(servidor.trimmed())) {
        Error = QStringLiteral("No se puede enviar el correo. Verificar la conexión a internet si está disponible");
        NumeroError = kSinConexion;
        return false;
    }
    const std::optional<double> numero = puerto.isValid() ? conv::parseNumber(puerto.toString()) : std::nullopt;
    if (!numero) {
        Error = QStringLiteral("No se ha indicado el puerto del servidor");
        NumeroError = kSinPuerto;
        return false;
    }
    if (!Adjunto.isEmpty() && !QFileInfo(Adjunto).isFile()) {
        Error = QStringLiteral("No se ha encontrado el archivo en la siguiente ruta: ") + Adjunto;
        NumeroError = kSinAdjunto;
        return false;
    }

    mail::Account cuenta;
    cuenta.host = servidor.trimmed();
    cuenta.port = static_cast<int>(*numero);
    cuenta.security = starttls ? mail::Security::StartTls : mail::Security::Tls;
    cuenta.caFile = caFile;
    cuenta.connectTimeoutSeconds = 10;
    if (UseAuntentificacion) {
        cuenta.user = Usuario;
        cuenta.password = Password;
    }
    mail::Message mensaje;
    mensaje.from = de;
    mensaje.to = para;
    mensaje.subject = Asunto;
    mensaje.body = Mensaje;
    mensaje.html = false;
    if (!Adjunto.isEmpty()) mensaje.attachments << Adjunto;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const mail::Result r = mail::send(cuenta, mensaje);
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();

    switch (r.status) {
    case mail::Status::Ok: return true;
    case mail::Status::ConnectFailed:
        NumeroError = kServidorIncorrecto;
        Error = QStringLiteral("Nombre del Servidor incorrecto o número de puerto incorrecto");
        return false;
    case mail::Status::Refused:
        NumeroError = kRechazado;
        Error = QStringLiteral("Error en la el nombre de usuario, o en el password ");
        return false;
    case mail::Status::NoRecipient:
        NumeroError = static_cast<qint32>(0x8004020C);
        Error = r.detail;
        return false;
    default:
        NumeroError = nerr::ProviderFailure;
        Error = r.detail;
        return false;
    }
}

}  // namespace corv

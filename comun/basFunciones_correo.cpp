#include "comun/basFunciones_correo.h"

#include "comun/ControlErrores.h"
#include "platform/mail/smtp.h"
#include "platform/ui/prompter.h"

namespace corv::basFunciones {

void SendEmail(const QString& de, const QString& para, const QString& asunto, const QString& cuerpo) {
    Procedimiento p(QStringLiteral("SendEmail"), QStringLiteral("basFunciones"));
    p.paso = 1;
    p.ejecutar([&] {
        // A fresh account and message on every call: nothing is kept between calls.
        mail::Account cuenta = mail::installationAccount();
        cuenta.connectTimeoutSeconds = 60;
        mail::Message mensaje;
        mensaje.from = de;
        mensaje.to = para;
        mensaje.subject = asunto;
        mensaje.body = cuerpo;
        mensaje.html = true;
        const mail::Result r = mail::send(cuenta, mensaje);
        switch (r.status) {
        case mail::Status::Ok: return;
        case mail::Status::NoRecipient:
            ui::msgBox(QStringLiteral("Debe parametrizar una cuenta de correo de destino"), ui::vbOKOnly);
            return;
        case mail::Status::Refused:
            ui::msgBox(QStringLiteral("Error intentando enviar el correo. Comuíquese con Corvalenta."), ui::vbOKOnly);
            return;
        case mail::Status::ConnectFailed: throw Error(kCorreoSinConexion, r.detail);
        default: throw Error(nerr::ProviderFailure, r.detail);
        }
    });
}

}  // namespace corv::basFunciones

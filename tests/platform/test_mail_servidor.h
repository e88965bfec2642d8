#pragma once
// A real SMTP server on 127.0.0.1 for tests: aiosmtpd run by the system's Python, with
// a throw-away self-signed certificate, login checking and a handler that keeps every
// accepted message as JSON. Recipients decide refusals: "rechazo-rcpt@..." is refused at
// RCPT (550), "rechazo-datos@..." at the end of DATA (554). Tests only.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

namespace corv::test {

class ServidorSmtp {
public:
    enum class Modo { Tls, StartTls };

    static constexpr const char* kUsuario = "alertas@finca.example";
    static constexpr const char* kClave = "clave-de-prueba-42";

    explicit ServidorSmtp(Modo modo = Modo::Tls) : modo_(modo) {}
    ~ServidorSmtp() { detener(); }

    // Empty on success, else why the server could not start.
    QString iniciar() {
        if (!dir_.isValid()) return QStringLiteral("sin carpeta temporal");
        QDir().mkpath(salida());
        QProcess ssl;
        ssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), clave(), QStringLiteral("-out"), certificado(), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
        if (!ssl.waitForFinished(20000) || ssl.exitCode() != 0)
            return QStringLiteral("openssl: ") + QString::fromUtf8(ssl.readAllStandardError());
        {
            QFile f(dir_.filePath(QStringLiteral("servidor.py")));
            if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("no se pudo escribir el servidor");
            f.write(kScript);
        }
        puerto_ = puertoLibre();
        proc_ = std::make_unique<QProcess>();
        proc_->setProcessChannelMode(QProcess::SeparateChannels);
        proc_->start(QStringLiteral("/usr/bin/python3"),
                     {dir_.filePath(QStringLiteral("servidor.py")),
                      modo_ == Modo::Tls ? QStringLiteral("smtps") : QStringLiteral("starttls"), QString::number(puerto_),
                      certificado(), clave(), salida(), QString::fromLatin1(kUsuario), QString::fromLatin1(kClave)});
        if (!proc_->waitForStarted(10000)) return QStringLiteral("python no arrancó");
        QByteArray salidaProc;
        for (int i = 0; i < 300 && !salidaProc.contains("LISTO"); ++i) {
            proc_->waitForReadyRead(100);
            salidaProc += proc_->readAllStandardOutput();
            if (proc_->state() != QProcess::Running)
                return QStringLiteral("el servidor terminó: ") + QString::fromUtf8(proc_->readAllStandardError());
        }
        if (!salidaProc.contains("LISTO")) return QStringLiteral("el servidor no quedó listo");
        return {};
    }

    void detener() {
        if (!proc_) return;
        proc_->closeWriteChannel();
        if (!proc_->waitForFinished(5000)) {
            proc_->kill();
            proc_->waitForFinished(2000);
        }
        proc_.reset();
    }

    int puerto() const { return puerto_; }
    QString certificado() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    QString clave() const { return dir_.filePath(QStringLiteral("key.pem")); }

    // The messages accepted so far, oldest first: from, to (list), auth, subject,
    // from_header, to_header, content_type, body, attachments, raw.
    std::vector<QJsonObject> mensajes() const {
        std::vector<QJsonObject> out;
        const QDir d(salida());
        for (const QString& n : d.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(d.filePath(n));
            if (f.open(QIODevice::ReadOnly)) out.push_back(QJsonDocument::fromJson(f.readAll()).object());
        }
        return out;
    }

    // A port where nothing listens (for connection failures).
    static int puertoLibre() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        const int p = s.serverPort();
        s.close();
        return p;
    }

private:
    QString salida() const { return dir_.filePath(QStringLiteral("recibidos")); }

    static constexpr const char* kScript = R"PY(
import sys, ssl, os, json, email, email.policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

modo, puerto, cert, key, salida, usuario, clave = sys.argv[1:8]

class Manejador:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith('rechazo-rcpt@'):
            return '550 5.1.1 Destinatario desconocido'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        if any(r.startswith('rechazo-datos@') for r in envelope.rcpt_tos):
            return '554 5.7.1 Mensaje rechazado'
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        cuerpo = msg.get_body(preferencelist=('html', 'plain'))
        adjuntos = []
        for parte in msg.iter_attachments():
            adjuntos.append({'nombre': parte.get_filename(), 'contenido': parte.get_content().decode('latin-1') if isinstance(parte.get_content(), bytes) else parte.get_content()})
        datos = {
            'from': envelope.mail_from, 'to': envelope.rcpt_tos, 'auth': bool(session.authenticated),
            'subject': str(msg['subject']), 'from_header': str(msg['from']), 'to_header': str(msg['to']),
            'content_type': cuerpo.get_content_type() if cuerpo else '',
            'body': cuerpo.get_content() if cuerpo else '',
            'attachments': adjuntos,
            'headers': [k for k in msg.keys()],
            'raw': envelope.content.decode('utf-8', 'replace'),
        }
        n = len([x for x in os.listdir(salida) if x.endswith('.json')])
        tmp = os.path.join(salida, 'm%04d.tmp' % n)
        with open(tmp, 'w', encoding='utf-8') as f:
            json.dump(datos, f)
        os.rename(tmp, os.path.join(salida, 'm%04d.json' % n))
        return '250 Message accepted for delivery'

def autenticar(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario and auth_data.password.decode() == clave:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)

ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, key)
if modo == 'smtps':
    c = Controller(Manejador(), hostname='127.0.0.1', port=int(puerto), ssl_context=ctx,
                   authenticator=autenticar, auth_require_tls=False)
else:
    c = Controller(Manejador(), hostname='127.0.0.1', port=int(puerto), tls_context=ctx,
                   require_starttls=True, authenticator=autenticar)
c.start()
print('LISTO', flush=True)
sys.stdin.read()
c.stop()
)PY";

    Modo modo_;
    QTemporaryDir dir_;
    int puerto_ = 0;
    std::unique_ptr<QProcess> proc_;
};

}  // namespace corv::test

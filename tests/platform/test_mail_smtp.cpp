// The SMTP client against a real server on 127.0.0.1 (TLS from the first byte, and
// STARTTLS): delivery with login, UTF-8 headers and an HTML body; the failures come back
// as distinct statuses and never carry the password.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/mail/smtp.h"
#include "platform/settings/settings.h"
#include "platform/test_mail_servidor.h"

using corv::mail::Status;
using corv::test::ServidorSmtp;

namespace {

class MailSmtp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        servidor = new ServidorSmtp(ServidorSmtp::Modo::Tls);
        error = servidor->iniciar();
    }
    static void TearDownTestSuite() {
        delete servidor;
        servidor = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(error.isEmpty()) << error.toStdString(); }

    static corv::mail::Account cuenta() {
        corv::mail::Account a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = servidor->puerto();
        a.user = QString::fromLatin1(ServidorSmtp::kUsuario);
        a.password = QString::fromLatin1(ServidorSmtp::kClave);
        a.caFile = servidor->certificado();
        a.connectTimeoutSeconds = 10;
        a.timeoutSeconds = 30;
        return a;
    }
    static corv::mail::Message mensaje(const QString& para) {
        corv::mail::Message m;
        m.from = QString::fromLatin1(ServidorSmtp::kUsuario);
        m.to = para;
        m.subject = QStringLiteral("Prueba");
        m.body = QStringLiteral("<p>Hola</p>");
        return m;
    }

    static ServidorSmtp* servidor;
    static QString error;
};

ServidorSmtp* MailSmtp::servidor = nullptr;
QString MailSmtp::error;

TEST_F(MailSmtp, DeliversAnHtmlMessageWithUtf8HeadersAfterLoggingIn) {
    const std::size_t antes = servidor->mensajes().size();
    corv::mail::Message m;
    m.from = QStringLiteral("Finca El Ñandú <alertas@finca.example>");
    m.to = QStringLiteral("ana@campo.example; Luis Pérez <luis@campo.example>");
    m.subject = QStringLiteral("Insumo por debajo del límite mínimo (Ivermectina 1% — frasco de 500 ml, lote Ñ-23) "
                               "con un asunto largo que se parte en varias palabras codificadas");
    m.body = QStringLiteral("<html><body><p>Vacunación pendiente: <b>ñandú</b> €</p>\n<p>línea 2</p></body></html>");
    const auto r = corv::mail::send(cuenta(), m);
    ASSERT_EQ(r.status, Status::Ok) << r.detail.toStdString();

    const auto msgs = servidor->mensajes();
    ASSERT_EQ(msgs.size(), antes + 1);
    const QJsonObject& x = msgs.back();
    EXPECT_TRUE(x[QStringLiteral("auth")].toBool());
    EXPECT_EQ(x[QStringLiteral("from")].toString(), QStringLiteral("alertas@finca.example"));
    EXPECT_EQ(x[QStringLiteral("to")].toArray(),
              (QJsonArray{QStringLiteral("ana@campo.example"), QStringLiteral("luis@campo.example")}));
    EXPECT_EQ(x[QStringLiteral("subject")].toString(), m.subject);
    EXPECT_TRUE(x[QStringLiteral("from_header")].toString().contains(QStringLiteral("Finca El Ñandú")));
    EXPECT_TRUE(x[QStringLiteral("to_header")].toString().contains(QStringLiteral("Luis Pérez")));
    EXPECT_EQ(x[QStringLiteral("content_type")].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(x[QStringLiteral("body")].toString(), m.body);  // unchanged, nothing added
}

TEST_F(MailSmtp, FailuresComeBackAsDistinctStatuses) {
    QTemporaryDir dir;
    struct Caso {
        const char* que;
        std::function<void(corv::mail::Account&, corv::mail::Message&)> preparar;
        Status esperado;
        long smtp;
    } casos[] = {
        {"no recipient", [](auto&, auto& m) { m.to = QString(); }, Status::NoRecipient, 0},
        {"only separators", [](auto&, auto& m) { m.to = QStringLiteral(" ; , "); }, Status::NoRecipient, 0},
        {"wrong password", [](auto& a, auto&) { a.password = QStringLiteral("otra-clave"); }, Status::Refused, 535},
        {"recipient refused", [](auto&, auto& m) { m.to = QStringLiteral("rechazo-rcpt@campo.example"); }, Status::Refused, 550},
        {"message refused", [](auto&, auto& m) { m.to = QStringLiteral("rechazo-datos@campo.example"); }, Status::Refused, 554},
        {"self-signed without its CA", [](auto& a, auto&) { a.caFile.clear(); }, Status::CertificateFailed, 0},
        {"nothing listening", [](auto& a, auto&) { a.port = ServidorSmtp::puertoLibre(); }, Status::ConnectFailed, 0},
        {"host with a path", [](auto& a, auto&) { a.host = QStringLiteral("servidor/otra?x=1"); }, Status::InvalidSettings, 0},
        {"empty host", [](auto& a, auto&) { a.host.clear(); }, Status::InvalidSettings, 0},
        {"port 0", [](auto& a, auto&) { a.port = 0; }, Status::InvalidSettings, 0},
        {"not an address", [](auto&, auto& m) { m.to = QStringLiteral("no es correo"); }, Status::InvalidSettings, 0},
        {"missing attachment", [&](auto&, auto& m) { m.attachments << dir.filePath(QStringLiteral("falta.txt")); },
         Status::InvalidSettings, 0},
    };
    const std::size_t antes = servidor->mensajes().size();
    for (const auto& c : casos) {
        auto a = cuenta();
        auto m = mensaje(QStringLiteral("ana@campo.example"));
        c.preparar(a, m);
        const auto r = corv::mail::send(a, m);
        EXPECT_EQ(r.status, c.esperado) << c.que << ": " << r.detail.toStdString();
        if (c.smtp) {
            EXPECT_EQ(r.smtpCode, c.smtp) << c.que;
        }
        EXPECT_FALSE(r.detail.contains(QString::fromLatin1(ServidorSmtp::kClave))) << c.que;
        EXPECT_FALSE(r.ok()) << c.que;
    }
    EXPECT_EQ(servidor->mensajes().size(), antes);  // none of them delivered anything
}

TEST_F(MailSmtp, LineBreaksInHeaderTextsStartNoHeader) {
    auto m = mensaje(QStringLiteral("ana@campo.example"));
    m.subject = QStringLiteral("Hola\r\nBcc: espia@otro.example");
    m.from = QStringLiteral("Nombre\r\nX-Inyectado: si <alertas@finca.example>");
    ASSERT_TRUE(corv::mail::send(cuenta(), m).ok());
    const QJsonObject x = servidor->mensajes().back();
    for (const auto& h : x[QStringLiteral("headers")].toArray()) {
        EXPECT_NE(h.toString().toLower(), QStringLiteral("bcc"));
        EXPECT_NE(h.toString().toLower(), QStringLiteral("x-inyectado"));
    }
    EXPECT_EQ(x[QStringLiteral("to")].toArray(), QJsonArray{QStringLiteral("ana@campo.example")});
    EXPECT_TRUE(x[QStringLiteral("subject")].toString().startsWith(QStringLiteral("Hola")));
}

TEST_F(MailSmtp, PlainTextWithAnAttachment) {
    QTemporaryDir dir;
    const QString adjunto = dir.filePath(QStringLiteral("informe ñ.txt"));
    {
        QFile f(adjunto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenido del adjunto");
    }
    auto m = mensaje(QStringLiteral("ana@campo.example"));
    m.html = false;
    m.body = QStringLiteral("Texto\r\nsimple");
    m.attachments << adjunto;
    ASSERT_TRUE(corv::mail::send(cuenta(), m).ok());
    const QJsonObject x = servidor->mensajes().back();
    EXPECT_EQ(x[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
    const QJsonArray adj = x[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(adj.size(), 1);
    EXPECT_EQ(adj[0].toObject()[QStringLiteral("nombre")].toString(), QStringLiteral("informe ñ.txt"));
    EXPECT_EQ(adj[0].toObject()[QStringLiteral("contenido")].toString(), QStringLiteral("contenido del adjunto"));
}

TEST(MailSmtpStartTls, UpgradesThePlainConnectionBeforeLoggingIn) {
    ServidorSmtp servidor(ServidorSmtp::Modo::StartTls);
    const QString error = servidor.iniciar();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    corv::mail::Account a;
    a.host = QStringLiteral("127.0.0.1");
    a.port = servidor.puerto();
    a.security = corv::mail::Security::StartTls;
    a.user = QString::fromLatin1(ServidorSmtp::kUsuario);
    a.password = QString::fromLatin1(ServidorSmtp::kClave);
    a.caFile = servidor.certificado();
    a.connectTimeoutSeconds = 10;
    corv::mail::Message m;
    m.from = a.user;
    m.to = QStringLiteral("ana@campo.example");
    m.subject = QStringLiteral("Sobre STARTTLS");
    m.body = QStringLiteral("<p>ok</p>");
    const auto r = corv::mail::send(a, m);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    ASSERT_EQ(servidor.mensajes().size(), 1u);
    EXPECT_TRUE(servidor.mensajes()[0][QStringLiteral("auth")].toBool());
}

TEST(MailCuenta, TheInstallationAccountComesFromTheSettings) {
    namespace s = corv::settings;
    struct Caso {
        QString puerto, seguridad;
        int puertoEsperado;
        corv::mail::Security seguridadEsperada;
    } casos[] = {
        {QString(), QString(), 465, corv::mail::Security::Tls},
        {QStringLiteral("587"), QStringLiteral("STARTTLS"), 587, corv::mail::Security::StartTls},
        {QStringLiteral("abc"), QStringLiteral("ssl"), 0, corv::mail::Security::Tls},  // refused when sending
    };
    s::setInstallation(s::kServidorCorreo, QStringLiteral(" smtp.finca.example "));
    s::setInstallation(s::kUsuarioCorreo, QStringLiteral("alertas@finca.example"));
    s::setInstallation(s::kPasswordCorreo, QStringLiteral("secreta"));
    for (const auto& c : casos) {
        s::setInstallation(corv::mail::kPuertoCorreo, c.puerto);
        s::setInstallation(corv::mail::kSeguridadCorreo, c.seguridad);
        const auto a = corv::mail::installationAccount();
        EXPECT_EQ(a.host, QStringLiteral("smtp.finca.example"));
        EXPECT_EQ(a.user, QStringLiteral("alertas@finca.example"));
        EXPECT_EQ(a.password, QStringLiteral("secreta"));
        EXPECT_EQ(a.port, c.puertoEsperado) << c.puerto.toStdString();
        EXPECT_EQ(a.security, c.seguridadEsperada);
    }
    for (const QString& k : {s::kServidorCorreo, s::kUsuarioCorreo, s::kPasswordCorreo, corv::mail::kPuertoCorreo,
                             corv::mail::kSeguridadCorreo})
        s::setInstallation(k, QString());
}

}  // namespace

// SendEmail against a real SMTP server on 127.0.0.1 with the installation's account:
// delivery, the two failures told to the user, and the rest through the controller.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "comun/basFunciones_correo.h"
#include "platform/mail/smtp.h"
#include "platform/settings/settings.h"
#include "platform/test_mail_servidor.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace s = corv::settings;
using corv::test::ScopedPrompter;
using corv::test::ServidorSmtp;

namespace {

class CorreoD : public corv::test::FarmTest {
protected:
    static void SetUpTestSuite() {
        servidor = new ServidorSmtp(ServidorSmtp::Modo::Tls);
        error = servidor->iniciar();
    }
    static void TearDownTestSuite() {
        delete servidor;
        servidor = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        corv::g_dbFinca = farm.db();
        cuenta(servidor->puerto());
    }
    void TearDown() override {
        for (const QString& k : {s::kServidorCorreo, s::kUsuarioCorreo, s::kPasswordCorreo, corv::mail::kPuertoCorreo,
                                 corv::mail::kCertificadoCorreo})
            s::setInstallation(k, QString());
        corv::g_dbFinca.reset();
    }
    static void cuenta(int puerto) {
        s::setInstallation(s::kServidorCorreo, QStringLiteral("127.0.0.1"));
        s::setInstallation(s::kUsuarioCorreo, QString::fromLatin1(ServidorSmtp::kUsuario));
        s::setInstallation(s::kPasswordCorreo, QString::fromLatin1(ServidorSmtp::kClave));
        s::setInstallation(corv::mail::kPuertoCorreo, QString::number(puerto));
        s::setInstallation(corv::mail::kCertificadoCorreo, servidor->certificado());
    }

    static ServidorSmtp* servidor;
    static QString error;
};

ServidorSmtp* CorreoD::servidor = nullptr;
QString CorreoD::error;

TEST_F(CorreoD, EachCallSendsItsOwnMessageWithTheBodyUnchanged) {
    const std::size_t antes = servidor->mensajes().size();
    const QString cuerpo = QStringLiteral("<p>Recordatorio: revisar la <b>vacunación</b> del lote Ñ.</p>");
    corv::basFunciones::SendEmail(QStringLiteral("propietario@finca.example"), QStringLiteral("tecnico@campo.example"),
                                  QStringLiteral("Recordatorio de la finca"), cuerpo);
    corv::basFunciones::SendEmail(QStringLiteral("otro@finca.example"), QStringLiteral("dueno@campo.example"),
                                  QStringLiteral("Segundo"), QStringLiteral("<p>dos</p>"));
    const auto msgs = servidor->mensajes();
    ASSERT_EQ(msgs.size(), antes + 2);
    const QJsonObject& a = msgs[antes];
    EXPECT_EQ(a[QStringLiteral("from")].toString(), QStringLiteral("propietario@finca.example"));  // the caller's sender
    EXPECT_EQ(a[QStringLiteral("to")].toArray(), QJsonArray{QStringLiteral("tecnico@campo.example")});
    EXPECT_EQ(a[QStringLiteral("subject")].toString(), QStringLiteral("Recordatorio de la finca"));
    EXPECT_EQ(a[QStringLiteral("content_type")].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(a[QStringLiteral("body")].toString(), cuerpo);
    EXPECT_TRUE(a[QStringLiteral("auth")].toBool());
    EXPECT_EQ(msgs[antes + 1][QStringLiteral("subject")].toString(), QStringLiteral("Segundo"));
}

TEST_F(CorreoD, NoRecipientAndARefusalAreToldToTheUser) {
    const std::size_t antes = servidor->mensajes().size();
    struct Caso {
        QString para, mensaje;
    } casos[] = {
        {QString(), QStringLiteral("Debe parametrizar una cuenta de correo de destino")},
        {QStringLiteral("rechazo-datos@campo.example"), QStringLiteral("Error intentando enviar el correo. Comuíquese con Corvalenta.")},
        {QStringLiteral("rechazo-rcpt@campo.example"), QStringLiteral("Error intentando enviar el correo. Comuíquese con Corvalenta.")},
    };
    for (const auto& c : casos) {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, c.mensaje);
        corv::basFunciones::SendEmail(QStringLiteral("a@finca.example"), c.para, QStringLiteral("x"), QStringLiteral("y"));
        ASSERT_EQ(sp->prompts().size(), 1u);
        EXPECT_EQ(sp->prompts()[0].text, c.mensaje);
        EXPECT_EQ(sp->prompts()[0].flags, corv::ui::vbOKOnly);
        EXPECT_EQ(sp->prompts()[0].title, QStringLiteral("Corvalenta"));
    }
    EXPECT_EQ(servidor->mensajes().size(), antes);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM RegistroErrores")).toInt(), 0);
}

TEST_F(CorreoD, OtherFailuresGoToTheControllerWhichMayRetry) {
    cuenta(ServidorSmtp::puertoLibre());  // nothing listens there
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbRetry, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
        sp->expectMsgBox(corv::ui::vbAbort, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
        corv::basFunciones::SendEmail(QStringLiteral("a@finca.example"), QStringLiteral("b@campo.example"),
                                      QStringLiteral("x"), QStringLiteral("y"));
    }
    auto q = db().query(QStringLiteral("SELECT Numero, Descripcion, Objeto, Procedimiento, Paso FROM RegistroErrores"));
    int filas = 0;
    while (q.next()) {
        ++filas;
        EXPECT_EQ(q.value(QStringLiteral("Numero")).toInt(), corv::basFunciones::kCorreoSinConexion);
        EXPECT_EQ(q.value(QStringLiteral("Procedimiento")).toString(), QStringLiteral("SendEmail"));
        EXPECT_EQ(q.value(QStringLiteral("Objeto")).toString(), QStringLiteral("basFunciones"));
        EXPECT_EQ(q.value(QStringLiteral("Paso")).toInt(), 1);
        EXPECT_FALSE(q.value(QStringLiteral("Descripcion")).toString().contains(QString::fromLatin1(ServidorSmtp::kClave)));
    }
    EXPECT_EQ(filas, 2);  // the retry tried again

    // No server configured: also the controller's.
    s::setInstallation(s::kServidorCorreo, QString());
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados por el Usuario."));
    corv::basFunciones::SendEmail(QStringLiteral("a@finca.example"), QStringLiteral("b@campo.example"), QStringLiteral("x"),
                                  QStringLiteral("y"));
}

}  // namespace

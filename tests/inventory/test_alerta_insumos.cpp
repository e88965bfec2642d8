// The stock of a supply item and the minimum-stock alert with its resend at opening,
// on a real farm file and a real SMTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDate>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "inventory/CKardexSalida.h"
#include "inventory/clsCDOmail.h"
#include "platform/core/conv.h"
#include "platform/mail/smtp.h"
#include "platform/settings/settings.h"
#include "platform/test_mail_servidor.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace s = corv::settings;
using corv::CKardexSalida;
using corv::test::ScopedPrompter;
using corv::test::ServidorSmtp;

namespace {

const QString kEnviado = QStringLiteral("Correo de insumo por debajo del límite enviado satisfactoriamente");
const QString kFallo = QStringLiteral("Hubo un error al intentar enviar el correo de insumo por debajo de límite.");

QString iso(const QDate& d) { return corv::conv::isoDate(d); }

class AlertaD : public corv::test::FarmTest {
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
        corv::CParametrosVarios::NullInstancia();
        s::setInstallation(s::kServidorCorreo, QStringLiteral("127.0.0.1"));
        s::setInstallation(s::kUsuarioCorreo, QString::fromLatin1(ServidorSmtp::kUsuario));
        s::setInstallation(s::kPasswordCorreo, QString::fromLatin1(ServidorSmtp::kClave));
        s::setInstallation(corv::mail::kPuertoCorreo, QString::number(servidor->puerto()));
        s::setInstallation(corv::mail::kCertificadoCorreo, servidor->certificado());
        db().exec(QStringLiteral("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (1, 'Ivermectina'), "
                                 "(2, 'Sal mineralizada')"));
        antes = servidor->mensajes().size();
    }
    void TearDown() override {
        for (const QString& k : {s::kServidorCorreo, s::kUsuarioCorreo, s::kPasswordCorreo, corv::mail::kPuertoCorreo,
                                 corv::mail::kCertificadoCorreo})
            s::setInstallation(k, QString());
        corv::CParametrosVarios::NullInstancia();
        corv::g_dbFinca.reset();
    }

    void mov(const char* tabla, int item, const QDate& fecha, double cantidad) {
        db().exec(QStringLiteral("INSERT INTO %1 (IDElemento, Fecha, Cantidad) VALUES (?, ?, ?)").arg(QLatin1String(tabla)),
                  {item, fecha, cantidad});
    }
    qint64 limite(int item, double minimo) {
        db().exec(QStringLiteral("INSERT INTO LimiteElemento (IDElemento, CantidadMinima) VALUES (?, ?)"), {item, minimo});
        return db().lastInsertId();
    }
    void destinatarios() {
        db().exec(QStringLiteral("INSERT INTO ListaCorreo (Correo) VALUES ('ana@campo.example'), ('luis@campo.example')"));
    }
    void parametroDias(const QString& valor) {
        db().exec(QStringLiteral("INSERT OR REPLACE INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasCorreoLimiteInsumo', ?)"),
                  {valor});
        corv::CParametrosVarios::NullInstancia();
    }
    std::vector<QJsonObject> nuevos() const {
        auto m = servidor->mensajes();
        return std::vector<QJsonObject>(m.begin() + static_cast<std::ptrdiff_t>(antes), m.end());
    }
    struct Registro {
        qint64 limite;
        QString fecha;
        int enviado;
    };
    std::vector<Registro> registros() {
        std::vector<Registro> out;
        auto q = db().query(QStringLiteral("SELECT IDLimiteElemento, Fecha, Enviado, TipoCorreo FROM CorreoEnviado "
                                           "ORDER BY IDCorreoEnviado"));
        while (q.next()) {
            EXPECT_EQ(q.value(QStringLiteral("TipoCorreo")).toInt(), 0);
            out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()});
        }
        return out;
    }

    static ServidorSmtp* servidor;
    static QString error;
    std::size_t antes = 0;
};

ServidorSmtp* AlertaD::servidor = nullptr;
QString AlertaD::error;

TEST_F(AlertaD, StockIsTheLatestCountPlusEntriesLessExitsSinceIt) {
    mov("EntradasKardex", 1, QDate(2024, 1, 5), 10);
    mov("SalidasKardex", 1, QDate(2024, 1, 10), 3);
    mov("InventarioKardex", 1, QDate(2024, 2, 1), 5);
    mov("InventarioKardex", 1, QDate(2024, 2, 1), 0.5);  // two counts of one day add up
    mov("EntradasKardex", 1, QDate(2024, 2, 1), 2);      // on the count day: inside the window
    mov("SalidasKardex", 1, QDate(2024, 2, 1), 1);
    mov("SalidasKardex", 1, QDate(2024, 2, 20), 0.3);
    mov("InventarioKardex", 1, QDate(2024, 3, 1), 100);  // after the dates asked: ignored
    mov("InventarioKardex", 2, QDate(2024, 1, 1), -4);   // a negative count counts as 0
    mov("EntradasKardex", 2, QDate(2024, 1, 2), 0.1);
    mov("EntradasKardex", 2, QDate(2024, 1, 3), 0.2);
    struct Caso {
        int item;
        QString fecha;
        double esperado;
    } casos[] = {
        {1, QStringLiteral("07/01/2024"), 10},  {1, QStringLiteral("2024-01-31"), 7},
        {1, QStringLiteral("15/02/2024"), 6.5}, {1, QStringLiteral("29/02/2024"), 6.2},
        {2, QStringLiteral("31/01/2024"), 0.3}, {3, QStringLiteral("31/01/2024"), 0},
        {1, QStringLiteral("01/01/2020"), 0},
    };
    for (const auto& c : casos) {
        CKardexSalida k;
        EXPECT_DOUBLE_EQ(k.ObtenerDisponibleEnFecha(c.item, c.fecha), c.esperado) << c.item << " " << c.fecha.toStdString();
    }
}

TEST_F(AlertaD, TheLowestLevelReachedIsMailedOnceAndANewLevelAtOnce) {
    destinatarios();
    const QDate hoy = QDate::currentDate();
    mov("EntradasKardex", 1, hoy.addDays(-10), 7);
    const qint64 nivel10 = limite(1, 10), nivel5 = limite(1, 5);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, kEnviado);
        CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(1);
    }
    auto m = nuevos();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][QStringLiteral("to")].toArray(),
              (QJsonArray{QStringLiteral("ana@campo.example"), QStringLiteral("luis@campo.example")}));
    EXPECT_EQ(m[0][QStringLiteral("from")].toString(), QString::fromLatin1(ServidorSmtp::kUsuario));
    EXPECT_EQ(m[0][QStringLiteral("subject")].toString(), QStringLiteral("Insumo por debajo del límite mínimo (Ivermectina)"));
    EXPECT_EQ(m[0][QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(m[0][QStringLiteral("body")].toString(),
              QStringLiteral("El insumo 'Ivermectina' está por debajo del límite mínimo de 10.\r\n\r\n"
                             "La cantidad disponible actual es: 7.\r\n\r\n\r\n"
                             "Este correo es informativo, y fue enviado automáticamente por el software Corvalenta, "
                             "a todos los interesados. \r\n"));
    auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].limite, nivel10);
    EXPECT_EQ(r[0].fecha, iso(hoy));
    EXPECT_EQ(r[0].enviado, -1);

    {
        ScopedPrompter sp;  // the same level again today: held back, nothing shown
        CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(1);
    }
    EXPECT_EQ(nuevos().size(), 1u);

    mov("SalidasKardex", 1, hoy, 3);  // 4 left: the level-5 alert goes out at once
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, kEnviado);
        CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(1);
    }
    m = nuevos();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[1][QStringLiteral("body")].toString().contains(QStringLiteral("límite mínimo de 5.")));
    EXPECT_TRUE(m[1][QStringLiteral("body")].toString().contains(QStringLiteral("actual es: 4.")));
    r = registros();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].limite, nivel5);

    // Stock exactly at a minimum alerts; above every minimum nothing happens.
    mov("EntradasKardex", 2, hoy, 20);
    limite(2, 20);
    limite(2, 3);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, kEnviado);
        CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(2);
    }
    mov("EntradasKardex", 2, hoy, 1);
    db().exec(QStringLiteral("DELETE FROM LimiteElemento WHERE IDElemento = 2 AND CantidadMinima = 20"));
    {
        ScopedPrompter sp;
        CKardexSalida k;
        EXPECT_TRUE(k.ProcesarLimiteMinimoInsumo(2));
    }
    EXPECT_EQ(nuevos().size(), 3u);
}

TEST_F(AlertaD, TheResendIntervalFollowsTheFarmParameter) {
    destinatarios();
    const QDate hoy = QDate::currentDate();
    mov("EntradasKardex", 1, hoy.addDays(-30), 1);
    struct Caso {
        QString dias;
        int haceDias;
        bool envia;
    } casos[] = {
        {QString(), 2, false}, {QString(), 3, true}, {QStringLiteral("0"), 0, true}, {QStringLiteral("5"), 4, false},
    };
    for (const auto& c : casos) {
        db().exec(QStringLiteral("DELETE FROM CorreoEnviado"));
        db().exec(QStringLiteral("DELETE FROM LimiteElemento"));
        const qint64 id = limite(1, 2);
        db().exec(QStringLiteral("INSERT INTO CorreoEnviado (IDLimiteElemento, Fecha, TipoCorreo, Enviado) VALUES (?, ?, 0, -1)"),
                  {id, hoy.addDays(-c.haceDias)});
        parametroDias(c.dias);
        const std::size_t previos = nuevos().size();
        ScopedPrompter sp;
        if (c.envia) sp->expectMsgBox(corv::ui::vbOK, kEnviado);
        CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(1);
        EXPECT_EQ(nuevos().size(), previos + (c.envia ? 1 : 0)) << c.dias.toStdString() << " " << c.haceDias;
        // A sent alert moves the limit's one sent row forward to today.
        const auto r = registros();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].fecha, iso(c.envia ? hoy : hoy.addDays(-c.haceDias)));
    }
}

TEST_F(AlertaD, AFailedAlertStaysPendingUntilAFarmOpeningSendsIt) {
    const QDate hoy = QDate::currentDate();
    mov("EntradasKardex", 1, hoy.addDays(-5), 3);
    const qint64 id = limite(1, 5);
    {
        // No recipient yet: the mail system's own text follows the message.
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, kFallo);
        CKardexSalida k;
        k.ProcesarLimiteMinimoInsumoMensaje(1);
        ASSERT_EQ(sp->prompts().size(), 1u);
        EXPECT_TRUE(sp->prompts()[0].text.startsWith(kFallo + QStringLiteral("\r\n\r\n")));
        EXPECT_FALSE(k.Error().isEmpty());
        EXPECT_TRUE(sp->prompts()[0].text.endsWith(k.Error()));
    }
    auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].enviado, 0);
    EXPECT_EQ(nuevos().size(), 0u);

    // A pending row of a deleted limit is never read again.
    db().exec(QStringLiteral("INSERT INTO CorreoEnviado (IDLimiteElemento, Fecha, TipoCorreo, Enviado) VALUES (999, ?, 0, 0)"),
              {hoy});
    // A pending row of an item whose stock rose above all its limits is marked without mail.
    mov("EntradasKardex", 2, hoy.addDays(-5), 50);
    const qint64 id2 = limite(2, 10);
    db().exec(QStringLiteral("INSERT INTO CorreoEnviado (IDLimiteElemento, Fecha, TipoCorreo, Enviado) VALUES (?, ?, 0, 0)"),
              {id2, hoy.addDays(-1)});

    destinatarios();
    {
        ScopedPrompter sp;  // the opening shows nothing
        CKardexSalida().EnviarCorreosNoEnviados();
    }
    const auto m = nuevos();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][QStringLiteral("subject")].toString(), QStringLiteral("Insumo por debajo del límite mínimo (Ivermectina)"));
    r = registros();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].limite, id);
    EXPECT_EQ(r[0].enviado, -1);  // marked, keeping its day
    EXPECT_EQ(r[0].fecha, iso(hoy));
    EXPECT_EQ(r[1].limite, 999);
    EXPECT_EQ(r[1].enviado, 0);
    EXPECT_EQ(r[2].limite, id2);
    EXPECT_EQ(r[2].enviado, -1);
    EXPECT_EQ(r[2].fecha, iso(hoy.addDays(-1)));
}

TEST(ClsCDOmailD, CheckedBeforeAnyConnection) {
    corv::clsCDOmail sinPuerto;
    sinPuerto.servidor = QStringLiteral("127.0.0.1");
    sinPuerto.puerto = QString();
    EXPECT_FALSE(sinPuerto.Enviar_Backup());
    EXPECT_EQ(sinPuerto.NumeroError, corv::clsCDOmail::kSinPuerto);
    EXPECT_EQ(sinPuerto.Error, QStringLiteral("No se ha indicado el puerto del servidor"));

    corv::clsCDOmail sinAdjunto;
    sinAdjunto.servidor = QStringLiteral("127.0.0.1");
    sinAdjunto.puerto = QStringLiteral("465");
    sinAdjunto.Adjunto = QStringLiteral("/no/existe/respaldo.zip");
    EXPECT_FALSE(sinAdjunto.Enviar_Backup());
    EXPECT_EQ(sinAdjunto.NumeroError, corv::clsCDOmail::kSinAdjunto);
    EXPECT_EQ(sinAdjunto.Error, QStringLiteral("No se ha encontrado el archivo en la siguiente ruta: /no/existe/respaldo.zip"));

    corv::clsCDOmail sinServidor;
    sinServidor.servidor = QStringLiteral("127.0.0.1");
    sinServidor.puerto = ServidorSmtp::puertoLibre();
    sinServidor.para = QStringLiteral("ana@campo.example");
    sinServidor.de = QStringLiteral("alertas@finca.example");
    EXPECT_FALSE(sinServidor.Enviar_Backup());
    EXPECT_EQ(sinServidor.NumeroError, corv::clsCDOmail::kServidorIncorrecto);
    EXPECT_EQ(sinServidor.Error, QStringLiteral("Nombre del Servidor incorrecto o número de puerto incorrecto"));
}

}  // namespace

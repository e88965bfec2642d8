// The external user validation against a cpp-httplib server on 127.0.0.1 (plain http is
// accepted for this machine only), a socket that never answers and a closed port; the
// stored credentials of the offline check; the login dialog of the research role.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <mutex>
#include <pugixml.hpp>
#include <thread>

#include "comun/CLoginInterno.h"
#include "comun/Globales.h"
#include "comun/basRegistroWindows.h"
#include "comun/basServicioSOAP.h"
#include "app/frmConexionExterna.h"
#include "platform/core/paths.h"
#include "platform/password/password.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "support/socket_local.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace soap = corv::basServicioSOAP;
namespace reg = corv::basRegistroWindows;

namespace {

using corv::test::RawSocket;

const QString kEspacio = QStringLiteral("http://corporacion.example/autenticacion");
// The box of the error controller while no farm is open.
const QString kCajaError = QStringLiteral("Error en los Datos Ingresados por el Usuario");

std::string sobreRespuesta(const std::string& resultado) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<validarUsuarioResponse xmlns=\"http://corporacion.example/autenticacion\">"
           "<validarUsuarioResult>" +
           resultado + "</validarUsuarioResult></validarUsuarioResponse></soap:Body></soap:Envelope>";
}

class ValidacionExternaTest : public ::testing::Test {
protected:
    void SetUp() override {
        rolAnterior_ = g_iRol;
        g_iRol = 17;
        limpiarRegistro();
        settings::setInstallation(soap::kEspacioNombres, kEspacio);
        settings::setInstallation(soap::kTiempoEspera, QStringLiteral("1"));
        frmConexionExterna::setValidador({});

        // /validar answers as the corporation's service: "#1#1" for ana / Clave1.
        servidor_.Post("/validar", [this](const httplib::Request& req, httplib::Response& res) {
            ++peticiones_;
            pugi::xml_document doc;
            std::string usuario, clave;
            if (doc.load_string(req.body.c_str())) {
                const pugi::xml_node op = doc.child("soapenv:Envelope").child("soapenv:Body").child("cpl:validarUsuario");
                usuario = op.child_value("cpl:user");
                clave = op.child_value("cpl:pass");
            }
            {
                std::lock_guard l(mutex_);
                visto_ = req;
                usuarioVisto_ = usuario;
                claveVista_ = clave;
            }
            res.set_content(sobreRespuesta(usuario == "ana" && clave == "Clave1" ? "#1#1" : "#0#Usuario no válido"),
                            "text/xml; charset=utf-8");
        });
        servidor_.Post("/falla", [this](const httplib::Request&, httplib::Response& res) {
            ++peticiones_;
            res.status = 500;
            res.set_content("<html><body><h1>Error del servidor</h1></body></html>", "text/html");
        });
        servidor_.Post("/fuera", [this](const httplib::Request&, httplib::Response& res) {
            ++peticiones_;
            res.status = 503;
            res.set_content("Servicio no disponible", "text/plain");
        });
        servidor_.Post("/texto", [this](const httplib::Request&, httplib::Response& res) {
            ++peticiones_;
            res.set_content("#1#1", "text/plain");
        });
        servidor_.Post("/fault", [this](const httplib::Request&, httplib::Response& res) {
            ++peticiones_;
            res.status = 500;
            res.set_content("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                            "<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Usuario desconocido"
                            "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
                            "text/xml");
        });
        puerto_ = servidor_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(puerto_, 0);
        hilo_ = std::thread([this] { servidor_.listen_after_bind(); });
        while (!servidor_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        usar("/validar");
    }
    void TearDown() override {
        servidor_.stop();
        if (hilo_.joinable()) hilo_.join();
        limpiarRegistro();
        for (const QString& k : {soap::kDireccion, soap::kEspacioNombres, soap::kTiempoEspera})
            settings::setInstallation(k, QString());
        frmConexionExterna::setValidador({});
        g_iRol = rolAnterior_;
    }
    static void limpiarRegistro() {
        for (const QString& k : {reg::kUsuarioExterno, reg::kPasswordExterno, reg::kUsuarioUltimo})
            settings::remove(settings::kApp, reg::kSeccion, k);
    }
    QString url(const char* ruta) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(puerto_).arg(QLatin1String(ruta)); }
    void usar(const char* ruta) { settings::setInstallation(soap::kDireccion, url(ruta)); }
    // The service unreachable: a port where nobody listens.
    void sinServicio() {
        RawSocket s(false);
        const int p = s.port();
        s.close();
        settings::setInstallation(soap::kDireccion, QStringLiteral("http://127.0.0.1:%1/validar").arg(p));
    }

    httplib::Server servidor_;
    std::thread hilo_;
    int puerto_ = 0;
    int rolAnterior_ = 0;
    std::atomic<int> peticiones_{0};
    std::mutex mutex_;
    httplib::Request visto_;
    std::string usuarioVisto_, claveVista_;
};

TEST(ServicioSoapExterno, SpecialCharactersAreReplacedAmpersandFirst) {
    const struct {
        QString entrada, salida;
    } casos[] = {
        {QStringLiteral("ana"), QStringLiteral("ana")},
        {QStringLiteral("a&b"), QStringLiteral("a&#38;b")},
        {QStringLiteral("<x>"), QStringLiteral("&#60;x&#62;")},
        {QStringLiteral("o'brien \"jr\""), QStringLiteral("o&#39;brien &#34;jr&#34;")},
        // An existing reference is escaped again: the ampersand goes first.
        {QStringLiteral("&#60;"), QStringLiteral("&#38;#60;")},
    };
    for (const auto& c : casos) EXPECT_EQ(soap::ReemplazarCaracteresEspeciales(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST_F(ValidacionExternaTest, EnvelopeIsOneWellFormedLineWithTheEscapedValues) {
    const QString usuario = QStringLiteral("a&b<c>'d\"ñ");
    const QString clave = QStringLiteral("</cpl:pass><x>&amp;'\"");
    const QString sobre = soap::ArmarSobreValidarUsuario(usuario, clave);
    EXPECT_FALSE(sobre.startsWith(QLatin1String("<?xml")));
    EXPECT_FALSE(sobre.contains(QLatin1Char('\n')));
    EXPECT_TRUE(sobre.startsWith(QLatin1String("<soapenv:Envelope")));
    EXPECT_EQ(sobre.count(QLatin1String("<!--Optional:-->")), 2);
    EXPECT_FALSE(sobre.contains(QLatin1String("<x>")));

    pugi::xml_document doc;
    const QByteArray utf8 = sobre.toUtf8();
    ASSERT_EQ(doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default | pugi::parse_comments).status,
              pugi::status_ok);
    const pugi::xml_node env = doc.child("soapenv:Envelope");
    EXPECT_STREQ(env.attribute("xmlns:soapenv").value(), "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_EQ(QString::fromUtf8(env.attribute("xmlns:cpl").value()), kEspacio);
    EXPECT_TRUE(env.child("soapenv:Header"));
    const pugi::xml_node op = env.child("soapenv:Body").child("cpl:validarUsuario");
    EXPECT_EQ(QString::fromUtf8(op.child_value("cpl:user")), usuario);
    EXPECT_EQ(QString::fromUtf8(op.child_value("cpl:pass")), clave);
    // Element order: comment, user, comment, pass.
    pugi::xml_node n = op.first_child();
    for (const char* esperado : {"", "cpl:user", "", "cpl:pass"}) {
        ASSERT_TRUE(n);
        EXPECT_STREQ(n.name(), esperado);
        n = n.next_sibling();
    }
}

TEST_F(ValidacionExternaTest, TheRequestIsAPostOfTheEnvelopeWithOnlyTheXmlContentType) {
    const QString usuario = QStringLiteral("an&a<'\"");
    const QString clave = QStringLiteral("Cla>ve\"ñ");
    EXPECT_FALSE(soap::ValidarConexionCampolira(usuario, clave));
    EXPECT_EQ(peticiones_, 1);
    std::lock_guard l(mutex_);
    EXPECT_EQ(visto_.get_header_value("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_FALSE(visto_.has_header("SOAPAction"));
    EXPECT_EQ(QString::fromStdString(usuarioVisto_), usuario);
    EXPECT_EQ(QString::fromStdString(claveVista_), clave);
}

TEST_F(ValidacionExternaTest, TheServiceDecidesWheneverItAnswers) {
    // A good login accepted online, then stored as the dialog does.
    EXPECT_TRUE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("Clave1")));
    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    ASSERT_TRUE(soap::ValidarCredencialesGuardadas(QStringLiteral("ana"), QStringLiteral("Clave1")));

    // Every other answer refuses, even for the credentials the offline check would accept.
    const struct {
        const char* ruta;
        const char* usuario;
        const char* clave;
    } casos[] = {
        {"/validar", "ana", "clave1"},  // the service's own refusal ("#0#...")
        {"/validar", "ANA", "Clave1"},
        {"/fault", "ana", "Clave1"},    // a SOAP fault with status 500
        {"/falla", "ana", "Clave1"},    // an HTML error page
        {"/fuera", "ana", "Clave1"},    // 503 with a text that is not XML
        {"/texto", "ana", "Clave1"},    // "#1#1" but not an XML document: its document is empty
    };
    for (const auto& c : casos) {
        usar(c.ruta);
        EXPECT_FALSE(soap::ValidarConexionCampolira(QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave)))
            << c.ruta << " " << c.usuario << "/" << c.clave;
    }
    EXPECT_EQ(peticiones_, 1 + int(std::size(casos)));
}

TEST_F(ValidacionExternaTest, InvokeGivesTheReplyDocumentAndTrueOnlyForStatus200) {
    const QString sobre = soap::ArmarSobreValidarUsuario(QStringLiteral("ana"), QStringLiteral("Clave1"));
    std::unique_ptr<pugi::xml_document> r;
    EXPECT_TRUE(soap::InvokeWebService(sobre, url("/validar"), r));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->child("soap:Envelope"));

    EXPECT_FALSE(soap::InvokeWebService(sobre, url("/fault"), r));
    ASSERT_TRUE(r) << "an error status still gives its reply";
    EXPECT_TRUE(r->child("soap:Envelope").child("soap:Body").child("soap:Fault"));

    EXPECT_FALSE(soap::InvokeWebService(sobre, url("/fuera"), r));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->first_child()) << "a reply that is not XML is an empty document";

    // Unreachable: nothing comes back and nobody is asked anything.
    RawSocket s(false);
    const int p = s.port();
    s.close();
    EXPECT_FALSE(soap::InvokeWebService(sobre, QStringLiteral("http://127.0.0.1:%1/validar").arg(p), r));
    EXPECT_FALSE(r);
}

TEST_F(ValidacionExternaTest, UnreachableServiceLeavesTheDecisionToTheStoredCredentials) {
    sinServicio();
    // Nothing ever stored: refused, even with empty boxes.
    EXPECT_FALSE(soap::ValidarConexionCampolira(QString(), QString()));
    EXPECT_FALSE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("Clave1")));

    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    const struct {
        const char* usuario;
        const char* clave;
        bool aceptado;
    } casos[] = {
        {"ana", "Clave1", true},
        {"ANA", "Clave1", false},  // the user name as stored, letter case counting
        {"ana", "clave1", false},
        {"ana", "Clave1 ", false},
        {"", "", false},
        {"otro", "Clave1", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(soap::ValidarConexionCampolira(QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave)), c.aceptado)
            << c.usuario << "/" << c.clave;
}

TEST_F(ValidacionExternaTest, StoredCredentialsHoldAHashNeverThePassword) {
    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    EXPECT_EQ(reg::LeerRegistro(reg::kUsuarioExterno), QStringLiteral("ana"));
    const QString guardado = reg::LeerRegistro(reg::kPasswordExterno);
    EXPECT_TRUE(password::esHash(guardado));
    EXPECT_FALSE(guardado.contains(QLatin1String("Clave1")));
    // The same password again gets a new salt.
    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    EXPECT_NE(reg::LeerRegistro(reg::kPasswordExterno), guardado);

    // A value in clear (never written by this program) is refused, not compared.
    reg::GuardarRegistro(reg::kPasswordExterno, QStringLiteral("Clave1"));
    EXPECT_FALSE(soap::ValidarCredencialesGuardadas(QStringLiteral("ana"), QStringLiteral("Clave1")));
    EXPECT_EQ(reg::LeerRegistro(QStringLiteral("NuncaEscrita")), QString());
}

TEST_F(ValidacionExternaTest, ASilentServiceGoesToTheHandlerThenTheOfflineCheck) {
    RawSocket mudo(true);
    settings::setInstallation(soap::kDireccion, QStringLiteral("http://127.0.0.1:%1/validar").arg(mudo.port()));
    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kCajaError);
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_TRUE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("Clave1")));
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
    }
    {
        SCOPED_TRACE("retry posts again; ignore goes on with no reply");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbRetry, kCajaError).expectMsgBox(ui::vbIgnore, kCajaError);
        EXPECT_FALSE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("otra")));
    }
}

TEST_F(ValidacionExternaTest, AnAddressThatIsNotHttpsOrNotSetIsRefusedBeforeAnythingIsSent) {
    reg::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));
    for (const QString& direccion : {QString(), QStringLiteral("http://servicio.example/validar"),
                                     QStringLiteral("ftp://127.0.0.1/validar"), QStringLiteral("no es una dirección")}) {
        settings::setInstallation(soap::kDireccion, direccion);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kCajaError);
        // The handler reported it; with no reply the offline check decides.
        EXPECT_TRUE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("Clave1")))
            << direccion.toStdString();
    }
    settings::setInstallation(soap::kEspacioNombres, QString());
    usar("/validar");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort, kCajaError);
    EXPECT_FALSE(soap::ValidarConexionCampolira(QStringLiteral("ana"), QStringLiteral("Clave1")));
    EXPECT_EQ(peticiones_, 0);
}

TEST_F(ValidacionExternaTest, TheDialogStoresOnlyAnAcceptedLogin) {
    frmConexionExterna d;
    d.txtUsuario->setText(QStringLiteral("ana"));
    d.txtPassword->setText(QStringLiteral("mala"));
    d.cmdAceptar_Click();
    EXPECT_FALSE(d.bAutorizado);
    EXPECT_FALSE(d.bCancelado);
    EXPECT_TRUE(reg::LeerRegistro(reg::kUsuarioExterno).isEmpty());
    EXPECT_TRUE(reg::LeerRegistro(reg::kPasswordExterno).isEmpty());

    d.txtPassword->setText(QStringLiteral("Clave1"));
    d.cmdAceptar_Click();
    EXPECT_TRUE(d.bAutorizado);
    EXPECT_EQ(reg::LeerRegistro(reg::kUsuarioExterno), QStringLiteral("ana"));
    EXPECT_TRUE(password::coincide(QStringLiteral("Clave1"), reg::LeerRegistro(reg::kPasswordExterno)));

    // Offline the stored login opens the program; a refusal leaves the store as it was.
    const QString guardado = reg::LeerRegistro(reg::kPasswordExterno);
    sinServicio();
    d.txtUsuario->setText(QStringLiteral("ANA"));
    d.cmdAceptar_Click();
    EXPECT_FALSE(d.bAutorizado);
    EXPECT_EQ(reg::LeerRegistro(reg::kUsuarioExterno), QStringLiteral("ana"));
    EXPECT_EQ(reg::LeerRegistro(reg::kPasswordExterno), guardado);
    d.txtUsuario->setText(QStringLiteral("ana"));
    d.cmdAceptar_Click();
    EXPECT_TRUE(d.bAutorizado);

    d.cmdCancelar_Click();
    EXPECT_TRUE(d.bCancelado);
}

TEST_F(ValidacionExternaTest, OtherRolesAskNobodyAndLoadNoLogo) {
    g_iRol = 5;
    frmConexionExterna d;
    d.Form_Load();
    EXPECT_TRUE(d.picLogoEmpresa->pixmap().isNull());
    d.txtUsuario->setText(QStringLiteral("ana"));
    d.txtPassword->setText(QStringLiteral("Clave1"));
    EXPECT_FALSE(d.AutorizadoIngreso());
    d.cmdAceptar_Click();
    EXPECT_FALSE(d.bAutorizado);
    EXPECT_EQ(peticiones_, 0);
    EXPECT_TRUE(reg::LeerRegistro(reg::kUsuarioExterno).isEmpty());
}

TEST_F(ValidacionExternaTest, TheLogoComesFromTheProgramFolderAndItsAbsenceIsReported) {
    QTemporaryDir programa;
    ASSERT_TRUE(programa.isValid());
    struct Restaurar {
        ~Restaurar() { paths::setProgramDir(QStringLiteral(CORV_TEST_PROGRAM_DIR)); }
    } restaurar;
    paths::setProgramDir(programa.path());
    {
        SCOPED_TRACE("missing: reported, the dialog loads without it");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore, kCajaError);
        frmConexionExterna d;
        d.bAutorizado = true;
        d.Form_Load();
        EXPECT_FALSE(d.bAutorizado);
        EXPECT_TRUE(d.picLogoEmpresa->pixmap().isNull());
    }
    QDir(programa.path()).mkpath(QStringLiteral("Imagenes"));
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(programa.filePath(QStringLiteral("Imagenes/LogoCampolira.jpeg")), "JPEG"));
    frmConexionExterna d;
    d.Form_Load();
    EXPECT_EQ(d.picLogoEmpresa->pixmap().size(), QSize(8, 4));
}

TEST_F(ValidacionExternaTest, TheRecordingLoginKeepsItsLastUserInTheSameSection) {
    CLoginInterno login;
    EXPECT_TRUE(login.UsuarioUltimo().isEmpty());
    reg::GuardarRegistro(reg::kUsuarioUltimo, QStringLiteral("pedro"));
    EXPECT_EQ(login.UsuarioUltimo(), QStringLiteral("pedro"));
    EXPECT_EQ(settings::getText(settings::kApp, QStringLiteral("Registro"), QStringLiteral("UsuarioUltimo")),
              QStringLiteral("pedro"));
}

}  // namespace

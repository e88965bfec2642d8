// The HTTP client against real servers on 127.0.0.1: a cpp-httplib server in a thread,
// a socket that accepts connections but never answers, and a closed port.
#include "platform/core/error.h"
#include "platform/http/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "support/socket_local.h"

using namespace corv::http;

namespace {

using corv::test::RawSocket;

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Post("/validar", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                seen_ = req;
            }
            res.set_content("#1#1", "text/plain");
        });
        server_.Get("/otra", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Finca", "Los Álamos");
            res.set_content("#0#Usuario desconocido", "text/plain; charset=utf-8");
        });
        server_.Post("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("fallo interno", "text/plain");
        });
        server_.Get("/grande", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server_.Get("/mover", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/otra"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    Request make(const char* path, const QByteArray& method = "GET", const char* scheme = "http") const {
        Request r;
        r.url = QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port_).arg(QLatin1String(path));
        r.method = method;
        r.timeouts = {2000, 2000};
        return r;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    httplib::Request seen_;
};

TEST_F(HttpTest, PostCarriesHeadersAndUtf8BodyIntact) {
    const QByteArray envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><Validar>"
        "<usuario>peñalara</usuario><clave>Contraseña€ñ&amp;</clave></Validar></soap:Body></soap:Envelope>")
                                    .toUtf8();
    Request r = make("/validar", "POST");
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:corv/Validar\""}};
    r.body = envelope;

    const Response res = send(r);
    EXPECT_TRUE(res.ok()) << res.errorText.toStdString();
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, "#1#1");
    EXPECT_EQ(res.header("content-type"), "text/plain");

    std::lock_guard lock(mutex_);
    EXPECT_EQ(seen_.method, "POST");
    EXPECT_EQ(QByteArray::fromStdString(seen_.body), envelope);
    EXPECT_EQ(seen_.get_header_value("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(seen_.get_header_value("SOAPAction"), "\"urn:corv/Validar\"");
    EXPECT_FALSE(seen_.has_header("Expect"));
}

TEST_F(HttpTest, RepliesComeBackWithStatusHeadersAndBody) {
    Response other = send(make("/otra"));
    EXPECT_TRUE(other.ok());
    EXPECT_EQ(other.body, QStringLiteral("#0#Usuario desconocido").toUtf8());
    EXPECT_EQ(QString::fromUtf8(other.header("x-finca")), QStringLiteral("Los Álamos"));
    EXPECT_TRUE(other.header("X-Ausente").isNull());

    // An error status is a reply, not a network failure.
    Response failed = send(make("/error", "POST"));
    EXPECT_EQ(failed.error, ErrorKind::None);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "fallo interno");
    EXPECT_FALSE(failed.ok());
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyWhenAsked) {
    Request r = make("/mover");
    Response res = send(r);
    EXPECT_EQ(res.error, ErrorKind::None);
    EXPECT_EQ(res.status, 302);
    EXPECT_EQ(res.header("Location"), "/otra");

    r.followRedirects = true;
    res = send(r);
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, QStringLiteral("#0#Usuario desconocido").toUtf8());
    EXPECT_TRUE(res.header("Location").isNull()) << "headers are those of the last reply";
}

TEST_F(HttpTest, ReplyLargerThanTheBoundIsRefused) {
    Request r = make("/grande");
    r.maxReplyBytes = 1024;
    const Response res = send(r);
    EXPECT_EQ(res.error, ErrorKind::Other);
    EXPECT_TRUE(res.body.isEmpty());
    EXPECT_FALSE(res.errorText.isEmpty());

    r.maxReplyBytes = 4096;
    EXPECT_EQ(send(r).body.size(), 4096);
}

TEST_F(HttpTest, HttpsToAPlainServerFailsAsTls) {
    const Response res = send(make("/otra", "GET", "https"));
    EXPECT_EQ(res.error, ErrorKind::Tls);
    EXPECT_EQ(res.status, 0);
    EXPECT_TRUE(res.body.isEmpty());
    EXPECT_FALSE(res.ok());
}

TEST_F(HttpTest, UnreadableExtraCaFileIsATlsFailure) {
    Request r = make("/otra", "GET", "https");
    r.caFile = QStringLiteral("/no/existe/ca.pem");
    EXPECT_EQ(send(r).error, ErrorKind::Tls);
}

TEST(HttpNetwork, ClosedPortIsConnectionRefused) {
    RawSocket socket(false);
    ASSERT_GT(socket.port(), 0);
    socket.close();
    Request r;
    r.url = QStringLiteral("http://127.0.0.1:%1/validar").arg(socket.port());
    r.body = "x";
    const Response res = send(r);
    EXPECT_EQ(res.error, ErrorKind::ConnectionRefused);
    EXPECT_FALSE(res.errorText.isEmpty());
}

TEST(HttpNetwork, SilentServerHitsTheTotalTimeout) {
    RawSocket socket(true);
    ASSERT_GT(socket.port(), 0);
    Request r;
    r.url = QStringLiteral("http://127.0.0.1:%1/validar").arg(socket.port());
    r.body = "<x/>";
    r.timeouts = {1000, 1200};
    const auto start = std::chrono::steady_clock::now();
    const Response res = send(r);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(res.error, ErrorKind::Timeout);
    EXPECT_EQ(res.status, 0);
    EXPECT_GE(elapsed, std::chrono::milliseconds(1000));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
}

TEST(HttpValidation, MalformedRequestsAreProgrammingErrors) {
    struct Case {
        const char* name;
        void (*spoil)(Request&);
    } const cases[] = {
        {"empty url", [](Request& r) { r.url.clear(); }},
        {"other scheme", [](Request& r) { r.url = QStringLiteral("ftp://127.0.0.1/x"); }},
        {"file scheme", [](Request& r) { r.url = QStringLiteral("file:///etc/passwd"); }},
        {"method", [](Request& r) { r.method = "PUT"; }},
        {"body with GET", [](Request& r) { r.method = "GET"; r.body = "x"; }},
        {"zero connect timeout", [](Request& r) { r.timeouts.connectMs = 0; }},
        {"negative total timeout", [](Request& r) { r.timeouts.totalMs = -1; }},
        {"zero size bound", [](Request& r) { r.maxReplyBytes = 0; }},
        {"header injection", [](Request& r) { r.headers = {{"X-A", "1\r\nX-B: 2"}}; }},
        {"colon in name", [](Request& r) { r.headers = {{"X-A: 1", "2"}}; }},
    };
    for (const Case& c : cases) {
        Request r;
        r.url = QStringLiteral("http://127.0.0.1:9/x");
        c.spoil(r);
        try {
            send(r);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const corv::Error& e) {
            EXPECT_EQ(e.numero(), corv::nerr::InvalidCall) << c.name;
        }
    }
}

}  // namespace

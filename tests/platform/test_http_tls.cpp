// Certificate checks of the HTTP client against https servers with throw-away
// self-signed certificates (the system's Python serving, openssl making the keys).
#include "platform/http/http.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corv::http;

namespace {

// Two https servers in one process: one whose certificate names 127.0.0.1, one whose
// certificate names another host; and a plain http one. "/bajar" redirects to the plain
// server, "/subir" to the first https one.
constexpr char kScript[] = R"PY(
import http.server, ssl, sys, threading
ports = []
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path in ("/bajar", "/subir"):
            destino = ("http://127.0.0.1:%d/validar" % ports[2]) if self.path == "/bajar" else \
                      ("https://127.0.0.1:%d/validar" % ports[0])
            self.send_response(302)
            self.send_header("Location", destino)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        b = b"#1#1" if isinstance(self.connection, ssl.SSLSocket) else b"plano"
        self.send_response(200)
        self.send_header("Content-Length", str(len(b)))
        self.end_headers()
        self.wfile.write(b)
    def log_message(self, *a):
        pass
for cert, key in ((sys.argv[1], sys.argv[2]), (sys.argv[3], sys.argv[4]), (None, None)):
    s = http.server.HTTPServer(("127.0.0.1", 0), H)
    s.handle_error = lambda *a: None
    if cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(cert, key)
        s.socket = ctx.wrap_socket(s.socket, server_side=True)
    ports.append(s.server_address[1])
    threading.Thread(target=s.serve_forever, daemon=True).start()
print("LISTO", ports[0], ports[1], ports[2], flush=True)
sys.stdin.read()
)PY";

class HttpsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        ready_ = makeCert("propio", "IP:127.0.0.1") && makeCert("ajeno", "DNS:otro.example") && start();
    }
    static void TearDownTestSuite() {
        if (server_) {
            server_->closeWriteChannel();  // the script ends when its stdin closes
            if (!server_->waitForFinished(3000)) server_->kill();
            delete server_;
            server_ = nullptr;
        }
        delete dir_;
    }
    void SetUp() override {
        if (!ready_) GTEST_SKIP() << "no https test server (openssl or python3 missing)";
    }

    static QString file(const QString& name) { return dir_->filePath(name); }

    static bool makeCert(const QString& name, const QString& san) {
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                 file(name + ".key"), "-out", file(name + ".pem"), "-days", "2", "-subj", "/CN=" + name, "-addext",
                 "subjectAltName=" + san});
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    static bool start() {
        server_ = new QProcess;
        server_->start(QStringLiteral("python3"), {"-c", kScript, file("propio.pem"), file("propio.key"),
                                                    file("ajeno.pem"), file("ajeno.key")});
        if (!server_->waitForStarted(10000)) return false;
        QByteArray out;
        while (!out.contains('\n') && server_->waitForReadyRead(10000)) out += server_->readAllStandardOutput();
        const QList<QByteArray> parts = out.trimmed().split(' ');
        if (parts.size() != 4 || parts[0] != "LISTO") return false;
        ownPort_ = parts[1].toInt();
        otherPort_ = parts[2].toInt();
        plainPort_ = parts[3].toInt();
        return true;
    }

    static Request get(int port, const QString& path = QStringLiteral("/validar"), const char* scheme = "https") {
        Request r;
        r.url = QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port).arg(path);
        r.method = "GET";
        r.timeouts = {3000, 5000};
        return r;
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline QProcess* server_ = nullptr;
    static inline bool ready_ = false;
    static inline int ownPort_ = 0;
    static inline int otherPort_ = 0;
    static inline int plainPort_ = 0;
};

TEST_F(HttpsTest, UntrustedCertificateIsRefused) {
    const Response res = send(get(ownPort_));
    EXPECT_EQ(res.error, ErrorKind::Tls);
    EXPECT_TRUE(res.body.isEmpty());
    EXPECT_FALSE(res.errorText.isEmpty());
}

TEST_F(HttpsTest, ExtraCaFileMakesTheServerTrusted) {
    Request r = get(ownPort_);
    r.caFile = file("propio.pem");
    const Response res = send(r);
    EXPECT_TRUE(res.ok()) << res.errorText.toStdString() << " " << res.detail.toStdString();
    EXPECT_EQ(res.body, "#1#1");
}

TEST_F(HttpsTest, TrustedCertificateForAnotherHostIsRefused) {
    Request r = get(otherPort_);
    r.caFile = file("ajeno.pem");
    EXPECT_EQ(send(r).error, ErrorKind::Tls);
}

TEST_F(HttpsTest, RedirectsNeverLeaveHttpsForPlainHttp) {
    // https to http: refused, nothing of the plain reply comes back.
    Request down = get(ownPort_, QStringLiteral("/bajar"));
    down.caFile = file("propio.pem");
    down.followRedirects = true;
    const Response refused = send(down);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error, ErrorKind::None);
    EXPECT_FALSE(refused.body.contains("plano"));

    // http to https: allowed, as from plain http to plain http.
    Request up = get(plainPort_, QStringLiteral("/subir"), "http");
    up.caFile = file("propio.pem");
    up.followRedirects = true;
    const Response upgraded = send(up);
    EXPECT_TRUE(upgraded.ok()) << upgraded.errorText.toStdString() << " " << upgraded.detail.toStdString();
    EXPECT_EQ(upgraded.body, "#1#1");
}

}  // namespace

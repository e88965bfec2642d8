// A ribbon command that fails never ends the program: the upgrade of a farm file it cannot
// write says so and closes what it opened, and any failure a command leaves unhandled
// reaches the error controller.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>

#include "app/actualizador/actualizador.h"
#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "platform/ribbon/ribbon.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

constexpr int kActualizar = 405;  // "Convertir una finca existente..."
constexpr int kPantallaInicial = 1445;

QByteArray resumen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ComandoFallido : public ::testing::Test {
protected:
    void SetUp() override {
        principal = std::make_unique<frmPrincipal>();
        cinta::CrearCintaOpciones();
        EstadoMenus(QStringLiteral("Inicial"));
        cinta = corv::cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        g_dbFinca.reset();
        basActualizador::g_dbPlantilla.reset();
        principal.reset();
    }

    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
};

struct Bloqueo {
    const char* que;
    const char* motivo;  // part of the reason the message gives
    // Makes the farm file impossible to write; returns what keeps it so, or null when it
    // cannot be done here.
    std::function<std::shared_ptr<void>(const QString& ruta)> bloquear;
};

TEST_F(ComandoFallido, TheUpgradeOfAFileItCannotWriteSaysSoAndClosesBothConnections) {
    const Bloqueo casos[] = {
        {"otro programa la está escribiendo", "bloqueada",
         [](const QString& ruta) -> std::shared_ptr<void> {
             auto otra = db::Database::open(ruta);
             otra->exec(QStringLiteral("BEGIN IMMEDIATE"));
             return otra;
         }},
        {"solo lectura", "solo lectura",
         [](const QString& ruta) -> std::shared_ptr<void> {
             QFile::setPermissions(ruta, QFileDevice::ReadOwner);
             if (::access(QFile::encodeName(ruta).constData(), W_OK) == 0) return nullptr;  // the superuser writes anyway
             return std::make_shared<int>(0);
         }},
    };
    for (const Bloqueo& caso : casos) {
        SCOPED_TRACE(caso.que);
        test::FarmFile finca;
        finca.db()->close();
        const QByteArray antes = resumen(finca.path());
        auto bloqueo = caso.bloquear(finca.path());
        if (!bloqueo) continue;

        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Indique el archivo de finca"));
        sp->expectOpenFile(finca.path());
        sp->expectMsgBox(ui::vbOK, QStringLiteral("La actualización de la finca no se completó y la finca quedó como estaba"));
        ASSERT_NO_THROW(cinta->execute(kActualizar));
        ASSERT_EQ(sp->prompts().size(), 3u);
        EXPECT_TRUE(sp->prompts().back().text.contains(QString::fromUtf8(caso.motivo)))
            << sp->prompts().back().text.toStdString();
        EXPECT_FALSE(fincaAbierta());
        EXPECT_FALSE(basActualizador::g_dbPlantilla);
        bloqueo.reset();
        EXPECT_EQ(resumen(finca.path()), antes);
    }
}

TEST_F(ComandoFallido, AFailureACommandLeavesUnhandledGoesToTheErrorController) {
    const cinta::Accion original = cinta::accionDe(kPantallaInicial);
    const std::pair<const char*, cinta::Accion> fallos[] = {
        {"error of the system", [](frmPrincipal&) { throw Error(nerr::ReadOnlyFile, QStringLiteral("solo lectura")); }},
        {"other exception", [](frmPrincipal&) { throw std::runtime_error("fallo"); }},
    };
    for (const auto& [que, accion] : fallos) {
        SCOPED_TRACE(que);
        cinta::registrarComando(kPantallaInicial, accion);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort);
        EXPECT_NO_THROW(cinta->execute(kPantallaInicial));
        EXPECT_EQ(sp->pending(), 0u);
    }
    cinta::registrarComando(kPantallaInicial, original);
}

}  // namespace

// A login answers no sooner for a user name that does not exist than for a known name with
// a wrong password: the time it takes does not tell which names exist.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

#include "comun/CUsuario.h"
#include "comun/Globales.h"
#include "comun/basRegistroWindows.h"
#include "comun/basServicioSOAP.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

// The fastest of a few runs: the cost of the work itself, whatever else the machine does.
qint64 nanosegundos(const std::function<bool()>& login) {
    qint64 mejor = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(login());
        mejor = std::min(mejor, t.nsecsElapsed());
    }
    return mejor;
}

class LoginTiempo : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
};

TEST_F(LoginTiempo, AnUnknownNameTakesAsLongAsAWrongPassword) {
    CUsuario u;
    u.Usuario = QStringLiteral("pedro");
    u.Nombre = QStringLiteral("Pedro");
    u.Password = QStringLiteral("Secreta");
    ASSERT_TRUE(u.Guardar());
    basRegistroWindows::GuardarCredencialesExternas(QStringLiteral("ana"), QStringLiteral("Clave1"));

    const struct {
        const char* que;
        std::function<bool()> conocido, desconocido;
    } casos[] = {
        {"farm user", [] { return CUsuario().ValidarUsuario(QStringLiteral("pedro"), QStringLiteral("Mala")); },
         [] { return CUsuario().ValidarUsuario(QStringLiteral("nadie"), QStringLiteral("Mala")); }},
        {"external user, saved credentials",
         [] { return basServicioSOAP::ValidarCredencialesGuardadas(QStringLiteral("ana"), QStringLiteral("Mala")); },
         [] { return basServicioSOAP::ValidarCredencialesGuardadas(QStringLiteral("nadie"), QStringLiteral("Mala")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const qint64 conocido = nanosegundos(c.conocido);
        const qint64 desconocido = nanosegundos(c.desconocido);
        // A hash check is tens of milliseconds; a look-up that finds no row is microseconds.
        EXPECT_GT(desconocido, conocido / 2) << desconocido << " ns against " << conocido << " ns";
    }
}

}  // namespace

// The road of every listing number from the ribbon: what the program cannot run yet says so
// before any dialog; what it can opens its own period dialog first; a cancelled period
// builds nothing.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/RegistroVentanasApp.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "listings/basListados.h"
#include "listings/basListados_catalogo.h"
#include "listings/basListados_pasos.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace bl = corv::basListados;

namespace {

// A period dialog that counts its openings and is cancelled.
int g_abiertos = 0;
QString g_ultimo;
class PeriodoCancelado : public QDialog {
public:
    explicit PeriodoCancelado(const char* nombre) : nombre_(QString::fromLatin1(nombre)) {}
    int exec() override {
        ++g_abiertos;
        g_ultimo = nombre_;
        corv::bListadoCancelado = true;
        return QDialog::Rejected;
    }

private:
    QString nombre_;
};

class CatalogoListados : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        corv::app::registrarVentanas();
        corv::ventanas::registrar("frmPeriodoProyeccion", [] { return new PeriodoCancelado("frmPeriodoProyeccion"); });
        corv::ventanas::registrar("frmPeriodoProyContab", [] { return new PeriodoCancelado("frmPeriodoProyContab"); });
        g_abiertos = 0;
    }
    void TearDown() override {
        delete corv::fListadoActual.data();
        corv::g_dbFinca.reset();
        corv::ventanas::olvidarTodas();
    }
    static bool conClave(int n) { return (n >= 85 && n <= 90) || n == 97 || n == 98 || n == 30; }
};

TEST_F(CatalogoListados, EveryNumberEitherSaysItIsNotAvailableOrOpensItsPeriodDialog) {
    int disponibles = 0;
    for (qint16 n = 1; n <= 111; ++n) {
        if (conClave(n)) continue;  // their passwords come first (tested with the ribbon)
        const bl::Listado* l = bl::Catalogo(n);
        ASSERT_NE(l, nullptr) << n;
        SCOPED_TRACE(n);
        corv::test::ScopedPrompter prompter;
        g_abiertos = 0;
        g_ultimo.clear();
        const bool disponible = bl::Disponible(n);
        if (!disponible) {
            prompter->expectMsgBox(corv::ui::vbOK, "Esta opción no está disponible todavía.");
            bl::PasosListados(n);
            EXPECT_EQ(g_abiertos, 0) << bl::Faltantes(n).join(", ").toStdString();
            continue;
        }
        ++disponibles;
        corv::g_dbFinca->exec("DROP TABLE IF EXISTS Personalizado");
        bl::PasosListados(n);
        if (l->fechas == bl::Fechas::Ninguna) continue;
        EXPECT_EQ(g_abiertos, 1);
        EXPECT_EQ(g_ultimo, l->fechas == bl::Fechas::Periodo ? "frmPeriodoProyeccion" : "frmPeriodoProyContab");
        // Cancelled: no table was built.
        EXPECT_FALSE(corv::g_dbFinca->tableExists("Personalizado"));
    }
    EXPECT_TRUE(bl::Disponible(1));
    EXPECT_TRUE(bl::Disponible(79));
    EXPECT_GT(disponibles, 1);
}

TEST_F(CatalogoListados, ANumberOutsideTheTableIsNotAvailable) {
    for (qint16 n : {qint16(0), qint16(112), qint16(-1)}) {
        EXPECT_EQ(bl::Catalogo(n), nullptr) << n;
        EXPECT_FALSE(bl::Disponible(n)) << n;
    }
}

}  // namespace

// Palpations: the field checks, the conception against the last calving, a pregnancy lost
// since the previous palpation (100 days and the gestation length as boundaries), the
// same-day check, the expected calving date and the gestation-day look-ups.
#include <gtest/gtest.h>

#include "herd/health/CPalpacion.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QDate kDia(2024, 6, 1);
const QString crlf = QStringLiteral("\r\n");
const QString kReabsorcion = "No se pudo ingresar el dato, pues parece haber una reabsorción embrionaria." + crlf;
const QString kAborto = "Es posible que el animal haya abortado. Verificar." + crlf;

class PalpacionTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        animal(100, QStringLiteral("Rosa"));
    }
    static void preparar(CPalpacion& p, int dias, const QDate& dia = kDia) {
        p.IDAnimal = 100;
        p.Fecha = texto(dia);
        p.DiasGestacion = dias;
    }
};

TEST_F(PalpacionTest, FieldChecks) {
    CPalpacion vacia;
    EXPECT_EQ(vacia.ValidarPalpacion(false),
              "Debe seleccionar un animal válido." + crlf + "El valor capturado no es una fecha." + crlf);
    CPalpacion manana;
    preparar(manana, 0, hoy(1));
    EXPECT_EQ(manana.ValidarDatos(), "La fecha no puede ser mayor a hoy" + crlf);
    CPalpacion negativa;
    preparar(negativa, -1, hoy());
    EXPECT_EQ(negativa.ValidarDatos(), "Los Días de Gestación no pueden ser negativos." + crlf);
    CPalpacion cero;
    preparar(cero, 0, hoy());
    EXPECT_EQ(cero.ValidarDatos(), "");
}

TEST_F(PalpacionTest, TheConceptionMayNotFallBeforeTheLastCalving) {
    parto(100, 1, kDia.addDays(-60));
    CPalpacion noventa;
    preparar(noventa, 90);
    EXPECT_EQ(noventa.ValidarPalpacion(false), "Hay un error en los días de palpación, la concepcion calculada queda antes "
                                               "de la fecha del ultimo parto" +
                                                   crlf);
    CPalpacion sesenta;
    preparar(sesenta, 60);  // conception on the calving day itself
    EXPECT_EQ(sesenta.ValidarPalpacion(false), "");
}

TEST_F(PalpacionTest, APregnancyLostSinceThePreviousPalpation) {
    struct Caso {
        const char* nombre;
        int diasAnterior, hace;  // the previous palpation's days, and how long before
        const char* reabs;
        const char* aborto;
        const char* largo;  // DiasGestacion
        QString mensajes;
    } casos[] = {
        {"alcanza 70", 40, 30, "0", "0", "283", kReabsorcion},
        {"alcanza 70 sin parámetro", 40, 30, "", "0", "283", kReabsorcion},
        {"alcanza 70 con reabsorción automática", 40, 30, "1", "0", "283", {}},
        {"alcanza 100", 70, 30, "0", "0", "283", kReabsorcion},
        {"alcanza 101", 71, 30, "0", "0", "283", kAborto},
        {"alcanza 180", 150, 30, "0", "0", "283", kAborto},
        {"alcanza 180 con aborto automático", 150, 30, "0", "1", "283", {}},
        {"alcanza 282", 252, 30, "0", "0", "283", kAborto},
        {"alcanza 283", 253, 30, "0", "0", "283", {}},
        {"alcanza 400 sin largo", 370, 30, "0", "0", "", kAborto},
        {"la anterior vacía", 0, 30, "0", "0", "283", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Palpaciones");
        parametro(QStringLiteral("RegistrarReabsorcionAutomatico"), QString::fromUtf8(c.reabs));
        parametro(QStringLiteral("RegistrarAbortoAutomatico"), QString::fromUtf8(c.aborto));
        parametro(QStringLiteral("DiasGestacion"), QString::fromUtf8(c.largo));
        palpacion(100, kDia.addDays(-c.hace), c.diasAnterior);
        CPalpacion p;
        preparar(p, 0);
        EXPECT_EQ(p.ValidarPalpacion(false), c.mensajes);
    }
}

TEST_F(PalpacionTest, ASecondPalpationOfTheDayAndTheExpectedCalving) {
    parametro(QStringLiteral("DiasGestacion"), QStringLiteral("283"));
    CPalpacion cien;
    preparar(cien, 100);
    ASSERT_TRUE(cien.Guardar(false)) << qPrintable(cien.Error);
    EXPECT_EQ(db().scalar("SELECT FechaPartoEsperado FROM Palpaciones").toString(), iso(kDia.addDays(183)));
    EXPECT_EQ(cien.ObtenerFechaPartoEsperado(), kDia.addDays(183).toString("yyyy-") +
                                                    QStringLiteral("dic-") + kDia.addDays(183).toString("dd"));

    CPalpacion otra;
    preparar(otra, 110);
    EXPECT_FALSE(otra.Guardar(false));
    EXPECT_EQ(otra.Error, "Ya existe una palpación en la misma fecha." + crlf);
    ASSERT_TRUE(otra.Guardar(true));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones"), 1);
    EXPECT_EQ(db().scalar("SELECT DiasGestacion FROM Palpaciones").toInt(), 110);

    CPalpacion vacia;
    preparar(vacia, 0, kDia.addDays(-200));
    ASSERT_TRUE(vacia.Guardar(false)) << qPrintable(vacia.Error);
    EXPECT_TRUE(db().scalar("SELECT FechaPartoEsperado FROM Palpaciones WHERE DiasGestacion = 0").isNull());
    EXPECT_FALSE(db().scalar("SELECT Creado FROM Palpaciones WHERE DiasGestacion = 0").isNull());
}

TEST_F(PalpacionTest, FindingsByTheirTextAndGestationDaysAtADate) {
    db().exec("DELETE FROM ListaHallazgos");  // the template's own rows
    db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Descripcion) VALUES (45, 'Vacia')");
    CPalpacion p;
    p.setHallazgoUtero(QStringLiteral("Vacia"));
    EXPECT_EQ(p.IDHallazgoUtero, 45);
    EXPECT_EQ(p.HallazgoUtero(), "Vacia");
    p.setHallazgoUtero(QStringLiteral("No existe"));
    EXPECT_EQ(p.IDHallazgoUtero, 0);
    EXPECT_EQ(p.HallazgoUtero(), "");

    parto(100, 1, kDia.addDays(-100));
    palpacion(100, kDia.addDays(-10), 60);
    EXPECT_EQ(p.ObtenerDiasGestacionPorUltimaPalpacionFecha(100, texto(kDia)), 70);
    db().exec("DELETE FROM Palpaciones");
    palpacion(100, kDia.addDays(-150), 60);  // before the last calving
    EXPECT_EQ(p.ObtenerDiasGestacionPorUltimaPalpacionFecha(100, texto(kDia)), 0);

    CPalpacion desdeServicio;
    preparar(desdeServicio, 0);
    EXPECT_EQ(desdeServicio.ObtenerDiasGestacion(), 0);
    servicio(100, kDia.addDays(-45));
    EXPECT_EQ(desdeServicio.ObtenerDiasGestacion(), 45);
}

}  // namespace

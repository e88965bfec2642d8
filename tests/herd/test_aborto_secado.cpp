// Abortions (foetal age, numbering, the reabsorption test at 150 days) and drying off
// (days in milk, a later or same-day drying off, the projected drying off).
#include <gtest/gtest.h>

#include "herd/events/CParto.h"
#include "herd/health/CAborto.h"
#include "herd/health/CSecado.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QString crlf = QStringLiteral("\r\n");

class AbortoSecadoTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        animal(100, QStringLiteral("Rosa"));
    }
};

TEST_F(AbortoSecadoTest, TheFoetalAgeComesFromThePalpationElseTheService) {
    const QDate dia(2024, 3, 31);
    struct Caso {
        const char* nombre;
        int palpacionAntes, dias, servicioAntes;  // 0: none
        qint16 edad;
    } casos[] = {
        {"palpada a 60 días el 1 de marzo", 30, 60, 0, 90},
        {"servida hace 40, sin palpación", 0, 0, 40, 40},
        {"ni palpación ni servicio", 0, 0, 0, 0},
        {"palpada vacía el mismo día", -1, 0, 40, 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Palpaciones");
        db().exec("DELETE FROM CaloresServicios");
        if (c.palpacionAntes > 0) palpacion(100, dia.addDays(-c.palpacionAntes), c.dias);
        if (c.palpacionAntes < 0) palpacion(100, dia, 0);
        if (c.servicioAntes) servicio(100, dia.addDays(-c.servicioAntes));
        EXPECT_EQ(CAborto().ObtenerEdadFeto(100, texto(dia)), c.edad);
    }
}

TEST_F(AbortoSecadoTest, AbortionsAreNumberedAndTheirAgeIsWorkedOut) {
    palpacion(100, QDate(2024, 3, 1), 60);
    CAborto a;
    a.IDAnimal = 100;
    a.Fecha = QStringLiteral("31/03/2024");
    a.EdadFeto = 30;  // worked out again on saving
    ASSERT_TRUE(a.Guardar());
    EXPECT_EQ(a.Aborto, 1);
    const auto fila = db().firstRow("SELECT * FROM Abortos");
    EXPECT_EQ(fila->value("EdadFeto").toInt(), 90);
    EXPECT_EQ(fila->value("Observaciones").toString(), " ");
    ASSERT_TRUE(a.Guardar());
    EXPECT_EQ(db().scalar("SELECT Aborto FROM Abortos").toInt(), 1);
    CAborto segundo;
    segundo.IDAnimal = 100;
    segundo.Fecha = QStringLiteral("2024-09-01");
    ASSERT_TRUE(segundo.Guardar());
    EXPECT_EQ(segundo.Aborto, 2);
    EXPECT_EQ(a.ObtenerAbortoPorFecha(100, QStringLiteral("01/09/2024")), 2);
    EXPECT_EQ(a.ObtenerAbortoPorFecha(100, QStringLiteral("02/09/2024")), 0);
    CAborto cargado;
    cargado.Init(100, 2);
    EXPECT_EQ(cargado.Fecha, "01/09/2024");
}

TEST_F(AbortoSecadoTest, ACalvingOfAYoungFoetusIsAReabsorption) {
    const QDate dia(2024, 6, 1);
    struct Caso {
        int palpacionAntes;
        bool reabsorcion;
    } casos[] = {{89, true}, {90, false}};  // 60 days then: 149 and 150
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palpacionAntes);
        db().exec("DELETE FROM Palpaciones");
        palpacion(100, dia.addDays(-c.palpacionAntes), 60);
        CParto p;
        p.IDAnimal = 100;
        p.Fecha = texto(dia);
        EXPECT_EQ(CAborto().EsReabsorcionEmbrionaria(p), c.reabsorcion);
    }
    CParto sinMadre;
    sinMadre.Fecha = texto(dia);
    EXPECT_FALSE(CAborto().EsReabsorcionEmbrionaria(sinMadre));
    CParto sinHistoria;
    sinHistoria.IDAnimal = 100;
    sinHistoria.Fecha = texto(dia.addDays(-400));
    EXPECT_TRUE(CAborto().EsReabsorcionEmbrionaria(sinHistoria));
}

TEST_F(AbortoSecadoTest, DryingOffChecksAndDaysInMilk) {
    CSecado manana;
    manana.IDAnimal = 100;
    manana.Fecha = texto(hoy(1));
    EXPECT_EQ(manana.ValidarDatos(), "La fecha no puede ser mayor a hoy" + crlf);
    CSecado mal;
    mal.Fecha = QStringLiteral("abc");
    EXPECT_EQ(mal.ValidarSecado(false), "El animal es inválido." + crlf + "El valor capturado no es una fecha." + crlf);

    struct Caso {
        QDate parto;
        QDate secado;
        qint16 dias;
    } casos[] = {
        {QDate(2023, 3, 1), QDate(2023, 9, 30), 213},
        {QDate(), QDate(2023, 9, 30), 0},
        {QDate(2023, 9, 30), QDate(2023, 9, 30), 0},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Partos");
        compartidos::reiniciar();
        if (c.parto.isValid()) parto(100, 1, c.parto);
        EXPECT_EQ(CSecado().ObtenerDiasLactancia(100, texto(c.secado)), c.dias);
    }
}

TEST_F(AbortoSecadoTest, ALaterOrSameDayDryingOff) {
    parto(100, 1, QDate(2024, 1, 1));
    db().exec("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia, Modificado) VALUES (100, '2024-05-10', 0, "
              "'2000-01-01 00:00:00')");
    struct Caso {
        QString fecha;
        bool omitir;
        QString mensajes;
    } casos[] = {
        {"02/05/2024", true, "Existe un secado posterior a la fecha." + crlf},
        {"10/05/2024", false, "Existe un secado en esa fecha." + crlf},
        {"10/05/2024", true, {}},
        {"20/05/2024", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.fecha));
        CSecado s;
        s.IDAnimal = 100;
        s.Fecha = c.fecha;
        EXPECT_EQ(s.Guardar(c.omitir), c.mensajes.isEmpty());
        EXPECT_EQ(s.Error, c.mensajes);
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM Secado"), 2);
    EXPECT_EQ(db().scalar("SELECT DiasLactancia FROM Secado WHERE Fecha = '2024-05-10'").toInt(), 130);
    EXPECT_NE(db().scalar("SELECT Modificado FROM Secado WHERE Fecha = '2024-05-10'").toString(), "2000-01-01 00:00:00");
    CSecado sin;
    sin.Init(100, QStringLiteral("01/01/2020"));
    EXPECT_EQ(sin.IDAnimal, 0);
    EXPECT_EQ(sin.DiasLactancia, 0);
}

TEST_F(AbortoSecadoTest, TheProjectedDryingOffIsSixtyDaysBeforeTheProjectedCalving) {
    parametro(QStringLiteral("DiasGestacion"), QStringLiteral("280"));
    // A calving recorded after the date is the projected one.
    parto(100, 1, QDate(2021, 6, 10));
    EXPECT_EQ(CSecado().ObtenerFechaProyectadaSecado(100, QDate(2021, 1, 1)), "11/04/2021");
    // Otherwise the expected calving of the palpation after the last service.
    servicio(100, QDate(2021, 9, 1));
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) VALUES "
              "(100, '2021-10-31', 60, '2022-06-07')");
    EXPECT_EQ(CParto().ObtenerFechaPartoProyectado(100, QStringLiteral("01/12/2021")), QDate(2022, 6, 7));
    EXPECT_EQ(CSecado().ObtenerFechaProyectadaSecado(100, QDate(2021, 12, 1)), "08/04/2022");
    EXPECT_EQ(CSecado().ObtenerFechaProyectadaSecado(100, QDate(2021, 10, 1)), "");  // palpated after the date
    EXPECT_EQ(CSecado().ObtenerFechaSecadoPorFecha(100, QDate(2021, 12, 1)), "");
}

}  // namespace

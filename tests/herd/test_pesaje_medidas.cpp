// Weighings and body measurements: one row per animal and day, loaded by key with the null
// rule, saved by insert or update, and the weighing's checks.
#include <gtest/gtest.h>

#include "herd/events/CMedidas.h"
#include "herd/events/CPesaje.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

class PesajeTest : public test::RegistrosTest {};

TEST_F(PesajeTest, SavingTwiceKeepsOneRowPerAnimalAndDayWithTheLastValues) {
    CPesaje p;
    p.IDAnimal = 10;
    p.Fecha = QStringLiteral("05/03/2024");
    p.Peso = 410.5;
    p.Condicion = 3;
    ASSERT_TRUE(p.Guardar());
    const auto nueva = db().firstRow("SELECT * FROM Pesajes WHERE IDAnimal = 10");
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->value("Fecha").toString(), "2024-03-05");
    EXPECT_FALSE(nueva->isNull("GuidPesaje"));
    EXPECT_FALSE(nueva->isNull("Creado"));

    db().exec("UPDATE Pesajes SET Modificado = '2000-01-01 00:00:00'");
    p.Fecha = QStringLiteral("2024-03-05");  // the milking machine's form names the same day
    p.Peso = 420;
    ASSERT_TRUE(p.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 1);
    const auto fila = db().firstRow("SELECT * FROM Pesajes WHERE IDAnimal = 10");
    EXPECT_DOUBLE_EQ(fila->value("Peso").toDouble(), 420);
    EXPECT_DOUBLE_EQ(fila->value("Condicion").toDouble(), 3);
    EXPECT_NE(fila->value("Modificado").toString().left(4), "2000");
}

TEST_F(PesajeTest, InitOfADayWithoutRowKeepsTheFieldsAndANullWeightLoadsAsMinusOne) {
    CPesaje vacio;
    vacio.Init(10, QDate(2024, 3, 5));
    EXPECT_EQ(vacio.IDAnimal, 10);
    EXPECT_EQ(vacio.Fecha, "05/03/2024");
    EXPECT_DOUBLE_EQ(vacio.Peso, 0);
    EXPECT_TRUE(vacio.GuidPesaje.isEmpty());

    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Condicion) VALUES (10, '2024-03-05', NULL, 2)");
    CPesaje nulo;
    nulo.Init(10, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(nulo.Peso, -1);
    EXPECT_DOUBLE_EQ(nulo.Condicion, 2);
    EXPECT_FALSE(nulo.GuidPesaje.isEmpty());
}

TEST_F(PesajeTest, ValidationReportsEveryFailingCheckInOrder) {
    const QString crlf = QStringLiteral("\r\n");
    struct Caso {
        const char* nombre;
        qint32 animal;
        QString fecha;
        double peso, condicion;
        QString mensajes;
    };
    const Caso casos[] = {
        {"nada", 0, {}, 0, 0, "Debe ingresar el animal." + crlf + "Debe ingresar la fecha." + crlf + "Peso inválido" + crlf},
        {"3000 kg y condición 6", 1, "01/01/2024", 3000, 6, {}},
        {"3000.5 kg", 1, "01/01/2024", 3000.5, 0, "Peso inválido" + crlf},
        {"condición 6.5", 1, "01/01/2024", 300, 6.5, "Condición corporal inválida" + crlf},
        {"fecha imposible", 1, "31/02/2024", 300, 0, "Debe ingresar una fecha válida." + crlf},
        {"la fecha cero no es fecha", 1, "30/12/1899", 300, 0, "Debe ingresar una fecha válida." + crlf},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPesaje p;
        p.IDAnimal = c.animal;
        p.Fecha = c.fecha;
        p.Peso = c.peso;
        p.Condicion = c.condicion;
        EXPECT_EQ(p.ValidarDatos(), c.mensajes.isEmpty());
        EXPECT_EQ(p.Error, c.mensajes);
    }
}

TEST_F(PesajeTest, TheLatestWeighingUpToADateAndTheSharedRecorder) {
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, ?, 300), (10, ?, 320), (10, ?, 999)",
              {iso(hoy(-20)), iso(hoy(-5)), iso(hoy(1))});
    CPesaje ultimo;
    ultimo.ObtenerUltimoPesaje(10);  // today
    EXPECT_DOUBLE_EQ(ultimo.Peso, 320);
    CPesaje antes;
    antes.ObtenerUltimoPesaje(10, hoy(-10));
    EXPECT_DOUBLE_EQ(antes.Peso, 300);
    CPesaje ninguno;
    ninguno.ObtenerUltimoPesaje(11);
    EXPECT_TRUE(ninguno.GuidPesaje.isEmpty());

    CPesaje& compartido = compartidos::pesaje();
    compartido.RegistraPesaje(10, QStringLiteral("01/01/2024"), 250);
    compartido.RegistraPesaje(12, QStringLiteral("2024-01-02"), 35);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Pesajes WHERE IDAnimal = 12 AND Fecha = '2024-01-02'").toDouble(), 35);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Pesajes WHERE IDAnimal = 10 AND Fecha = '2024-01-01'").toDouble(), 250);
}

TEST_F(PesajeTest, ScrotalMeasuresOfBothClassesShareTheirRowAndTheSacrumHeightIsKeptApart) {
    CPerimetroEscrotal perimetro;
    perimetro.IDAnimal = 20;
    perimetro.Fecha = QStringLiteral("10/05/2024");
    perimetro.PEscrotal = 34;
    ASSERT_TRUE(perimetro.Guardar());
    CCircunferenciaEscrotal circunferencia;
    circunferencia.IDAnimal = 20;
    circunferencia.Fecha = QStringLiteral("2024-05-10");
    circunferencia.PEscrotal = 36;
    ASSERT_TRUE(circunferencia.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM PEscrotal"), 1);
    CCircunferenciaEscrotal leida;
    leida.Init(20);
    EXPECT_EQ(leida.PEscrotal, 36);
    EXPECT_EQ(leida.Fecha, "10/05/2024");

    CAlturaSacro altura;
    altura.Init(20, QDate(2024, 5, 10));
    EXPECT_EQ(altura.Altura, 0);
    EXPECT_TRUE(altura.GuidAlturaSacro.isEmpty());
    altura.Altura = 128;
    ASSERT_TRUE(altura.Guardar());
    altura.Altura = -1;  // saved as it is: no check
    ASSERT_TRUE(altura.Guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ASacro"), 1);
    db().exec("UPDATE ASacro SET Altura = NULL");
    CAlturaSacro nula;
    nula.Init(20, QDate(2024, 5, 10));
    EXPECT_EQ(nula.Altura, -1);
}

}  // namespace

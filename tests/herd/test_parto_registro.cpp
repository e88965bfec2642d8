// The calving record: its look-ups, its checks as a table of cases (300 days between
// calvings, 150 days of foetal age, the calf's name), and its save with the calves it
// creates, all or nothing.
#include <gtest/gtest.h>

#include "herd/events/CParto.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QDate kParto(2024, 5, 1);
const QString crlf = QStringLiteral("\r\n");

class PartoTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        animal(100, QStringLiteral("ROSA"));
        animal(5, QStringLiteral("Toro"), false);
    }
    void preparar(CParto& p, const QDate& dia = kParto, qint32 observacion = 1) {
        p.IDAnimal = 100;
        p.Fecha = texto(dia);
        p.IDObservacion = observacion;
        p.NumParto = 1;
        p.NombreMadre = QStringLiteral("ROSA");
    }
};

TEST_F(PartoTest, LookUpsTakeTheNumberForTheCalvingInForceAndTheDayForTheLastCalving) {
    parto(100, 0, QDate());
    CParto soloCero;
    EXPECT_FALSE(soloCero.ObtenerFechaUltimoParto(100, texto(kParto)).isValid());
    EXPECT_EQ(soloCero.BuscarUltimoNumeroParto(100, kParto), 0);
    soloCero.BuscarUltimoParto(100, kParto);
    EXPECT_EQ(soloCero.IDAnimal, 0);

    parto(100, 2, QDate(2020, 5, 10));
    parto(100, 3, QDate(2020, 3, 1));
    CParto p;
    p.BuscarUltimoParto(100, QDate(2020, 6, 1));
    EXPECT_EQ(p.NumParto, 3);
    EXPECT_EQ(p.ObtenerFechaUltimoParto(100, QStringLiteral("01/06/2020")), QDate(2020, 5, 10));
    EXPECT_EQ(p.ObtenerFechaUltimoParto(100, QStringLiteral("10/05/2020")), QDate(2020, 5, 10));
    EXPECT_EQ(p.ObtenerFechaPartoPosteriorA(100, QStringLiteral("02/03/2020")), QDate(2020, 5, 10));

    CParto sinFila;
    sinFila.Init(100, QStringLiteral("01/01/2021"));
    EXPECT_EQ(sinFila.IDAnimal, 0);
    EXPECT_TRUE(sinFila.Fecha.isEmpty());
}

TEST_F(PartoTest, HowAnAnimalWasBornAndTheBirthWeights) {
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, Sexo, Peso, IDCria2, SexoCria2) "
              "VALUES (100, 1, '2023-01-01', 201, -1, 32.5, 202, 0)");
    CParto gemela;
    gemela.IDAnimal = 201;
    gemela.BuscarPartoNacimiento();
    EXPECT_EQ(gemela.TipoNacimiento(), 4);
    EXPECT_EQ(gemela.IDAnimal, 100);
    EXPECT_EQ(gemela.PesoCria1(), 32);
    gemela.GuardarDirecto();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Partos").toDouble(), 32.5);

    CParto nadie;
    nadie.IDAnimal = 999;
    nadie.BuscarPartoNacimiento();
    EXPECT_EQ(nadie.TipoNacimiento(), 0);
    EXPECT_EQ(nadie.IDAnimal, 999);
    nadie.setPesoCria1(35);
    EXPECT_EQ(nadie.PesoCria1(), 35);
}

TEST_F(PartoTest, RequiredDataOfAnEmptyCalving) {
    CParto p;
    EXPECT_EQ(p.ValidarDatos(), "No se ha ingresado a la madre." + crlf + "El valor  no es una fecha." + crlf +
                                    "Se debe ingresar la observación del parto." + crlf +
                                    "Se debe ingresar el número del parto." + crlf);
    EXPECT_EQ(p.ValidarParto(false), p.ValidarDatos());
    CParto manana;
    preparar(manana, hoy(1));
    EXPECT_EQ(manana.ValidarDatos(), "La fecha no puede ser mayor a hoy." + crlf);
    CParto hoyMismo;
    preparar(hoyMismo, hoy());
    EXPECT_EQ(hoyMismo.ValidarDatos(), "");
}

TEST_F(PartoTest, IntervalBetweenCalvingsAndTheirNumbers) {
    struct Caso {
        const char* nombre;
        QDate anterior;  // invalid: the placeholder row alone
        QDate nuevo;
        QString mensajes;
        qint32 numero;
    } casos[] = {
        {"300 días", QDate(2023, 1, 1), QDate(2023, 10, 28), {}, 5},
        {"299 días", QDate(2023, 1, 1), QDate(2023, 10, 27), "Intervalo entre partos menor a 300 días." + crlf, 9},
        {"solo la fila cero", QDate(), QDate(2023, 10, 27), {}, 1},
        {"antes del último", QDate(2023, 1, 1), QDate(2022, 12, 1),
         "Ya existe un parto posterior a esa fecha." + crlf +
             "Existe un parto registrado en la fecha 01/01/2023, que es posterior a la fecha 01/12/2022. Es recomendable "
             "verificar y/o redigitar." +
             crlf,
         9},
        {"el mismo día", QDate(2023, 1, 1), QDate(2023, 1, 1),
         "Ya existe un parto en esa fecha." + crlf + "Ya existe un parto registrado en esta fecha." + crlf, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Partos");
        parto(100, c.anterior.isValid() ? 4 : 0, c.anterior);
        CParto p;
        preparar(p, c.nuevo);
        p.NumParto = 9;
        p.NombreCria1 = QStringLiteral("Ternera");
        EXPECT_EQ(p.ValidarParto(false), c.mensajes);
        EXPECT_EQ(p.NumParto, c.numero);
    }
}

TEST_F(PartoTest, AnAbortionOfAYoungFoetusIsAReabsorption) {
    struct Caso {
        const char* nombre;
        int palpacionAntes, dias;  // 0: no palpation
        bool reabsorcion;
    } casos[] = {
        {"149 días", 89, 60, true}, {"150 días", 90, 60, false}, {"sin palpación ni servicio", 0, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Palpaciones");
        if (c.palpacionAntes) palpacion(100, kParto.addDays(-c.palpacionAntes), c.dias);
        compartidos::reiniciar();
        CParto p;
        preparar(p, kParto, 4);
        p.NumParto = 7;
        EXPECT_EQ(p.ValidarParto(false), "");
        EXPECT_EQ(p.RegistrarReabsorcionEmbrionaria, c.reabsorcion);
        EXPECT_EQ(p.NumParto, 1);
    }
}

TEST_F(PartoTest, AnAbortionOnADayThatHasOne) {
    db().exec("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (100, 1, ?)", {iso(kParto)});
    parto(100, 2, QDate(2023, 1, 1));
    CParto repetido;
    preparar(repetido, kParto, 4);
    EXPECT_EQ(repetido.ValidarParto(false), "Ya existe un aborto en esa fecha." + crlf);
    EXPECT_EQ(repetido.NumParto, 3);
    CParto omitido;
    preparar(omitido, kParto, 4);
    EXPECT_EQ(omitido.ValidarParto(true), "");
    EXPECT_EQ(omitido.NumParto, 1);

    db().exec("DELETE FROM Abortos");
    db().exec("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha) VALUES (100, 23, ?)", {iso(kParto)});
    CParto reabsorcion;
    preparar(reabsorcion, kParto, 4);
    EXPECT_EQ(reabsorcion.ValidarParto(false), "Ya existe una reabsorción embrionaria en esa fecha." + crlf);
}

TEST_F(PartoTest, TheCalfsName) {
    animal(300, QStringLiteral("Lucero"));
    struct Caso {
        const char* nombre;
        QString cria, madre;
        qint32 idCria;
        QString mensajes, resultado;
    } casos[] = {
        {"sin nombre", {}, "ROSA", 0, {}, "ROSA.2.1"},
        {"sin nombre ni madre", {}, {}, 0, "Debe ingresar el nombre de la cría 1." + crlf, {}},
        {"de otro animal", "LUCERO", "ROSA", 0, "Ya existe un animal con el nombre LUCERO." + crlf, "LUCERO"},
        {"el suyo propio", "Lucero", "ROSA", 300, {}, "Lucero"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CParto p;
        QString nombre = c.cria;
        EXPECT_EQ(p.ValidarNombreCria(nombre, c.idCria, c.madre, 1, 2), c.mensajes);
        EXPECT_EQ(nombre, c.resultado);
    }
}

TEST_F(PartoTest, TheSireIsTheBullOfAServiceLessThan295DaysBefore) {
    struct Caso {
        const char* nombre;
        int diasAntes;
        QDate partoEnMedio;
        qint32 padre;
    } casos[] = {
        {"280 días", 280, QDate(), 5},
        {"294 días", 294, QDate(), 5},
        {"295 días", 295, QDate(), 0},
        {"300 días", 300, QDate(), 0},
        {"otro parto en medio", 200, kParto.addDays(-100), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM CaloresServicios");
        db().exec("DELETE FROM Partos");
        db().exec("DELETE FROM Animales WHERE IDAnimal NOT IN (100, 5)");
        if (c.partoEnMedio.isValid()) parto(100, 1, c.partoEnMedio);
        servicio(100, kParto.addDays(-c.diasAntes), 5);
        CParto p;
        preparar(p);
        p.NumParto = 2;
        p.NombreCria1 = QStringLiteral("Cria");
        p.SexoCria1 = true;
        ASSERT_TRUE(p.Guardar(false, false)) << qPrintable(p.Error);
        const auto cria = db().firstRow("SELECT * FROM Animales WHERE Nombre = 'Cria'");
        ASSERT_TRUE(cria);
        EXPECT_EQ(cria->isNull("IDPadre") ? 0 : cria->value("IDPadre").toInt(), c.padre);
    }
}

TEST_F(PartoTest, AValidatedCalvingCreatesItsCalfWithEverythingItGets) {
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (100, 1, 1, 1), (5, 2, 1, 1)");
    servicio(100, kParto.addDays(-280), 5);
    CParto p;
    preparar(p);
    p.NombreCria1 = QStringLiteral("Rosita");
    p.SexoCria1 = true;
    p.setPesoCria1(35);
    p.IdTipoParto = 1;
    ASSERT_TRUE(p.Guardar(false, true)) << qPrintable(p.Error);
    const auto cria = db().firstRow("SELECT * FROM Animales WHERE Nombre = 'Rosita'");
    ASSERT_TRUE(cria);
    const qint32 id = cria->value("IDAnimal").toInt();
    EXPECT_EQ(cria->value("IDMadre").toInt(), 100);
    EXPECT_EQ(cria->value("IDPadre").toInt(), 5);
    EXPECT_EQ(cria->value("Nacimiento").toString(), iso(kParto));
    EXPECT_EQ(cria->value("FechaIngresoGranja").toString(), iso(kParto));
    EXPECT_EQ(cria->value("IngresoSistema").toString(), iso(hoy()));
    EXPECT_EQ(cria->value("Motivodeingreso").toInt(), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = ? AND Num1 = 1 AND Den1 = 2", {id}), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Pesajes WHERE IDAnimal = ?", {id}).toDouble(), 35);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = ? AND Fecha = ?", {id, iso(kParto)}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND IDPotrero = 1 AND FechaSalida IS NULL", {id}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {id}), 1);
    const auto fila = db().firstRow("SELECT * FROM Partos WHERE IDAnimal = 100");
    EXPECT_EQ(fila->value("IDCria").toInt(), id);
    EXPECT_EQ(fila->value("IDParto").toInt(), 1);
    EXPECT_FALSE(fila->isNull("Creado"));
}

TEST_F(PartoTest, TwinsAndCalvingsWithoutCalves) {
    CParto gemelos;
    preparar(gemelos, kParto, 2);
    gemelos.NombreCria1 = QStringLiteral("Uno");
    gemelos.SexoCria1 = true;
    gemelos.NombreCria2.clear();  // named by the mother: ROSA.1.2
    gemelos.SexoCria2 = false;
    ASSERT_TRUE(gemelos.Guardar(false, true)) << qPrintable(gemelos.Error);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'ROSA.1.2' AND Sexo = 0"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDParto = 0"), 1);  // the male gets none

    for (qint32 obs : {4, 7}) {
        SCOPED_TRACE(obs);
        db().exec("DELETE FROM Partos WHERE IDAnimal = 100");
        CParto sinCria;
        preparar(sinCria, kParto, obs);
        sinCria.NombreMadre.clear();
        ASSERT_TRUE(sinCria.Guardar(false, false)) << qPrintable(sinCria.Error);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 100"), 1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 2);
    }
    db().exec("DELETE FROM Partos WHERE IDAnimal = 100");
    CParto sinNombre;
    preparar(sinNombre);
    EXPECT_FALSE(sinNombre.Guardar(false, false));
    EXPECT_EQ(sinNombre.Error, "No se pudo crear la cría ." + crlf);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 100"), 0);
}

TEST_F(PartoTest, ATakenNameWithoutValidationGivesTheCalfTwoPluses) {
    animal(400, QStringLiteral("Rubí"));
    CParto p;
    preparar(p);
    p.NombreCria1 = QStringLiteral("Rubí");
    ASSERT_TRUE(p.Guardar(false, false));
    EXPECT_EQ(p.Error, "Identificacion repetida. El animal Rubí se creó con el nombre Rubí++" + crlf);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'Rubí++'"), 1);
    CParto validado;
    preparar(validado, kParto.addDays(-400));
    validado.NombreCria1 = QStringLiteral("Rubí");
    EXPECT_FALSE(validado.Guardar(false, true));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre LIKE 'Rubí%'"), 2);
}

TEST_F(PartoTest, AFailedSaveLeavesNoCalfAndARetryMakesNoDuplicate) {
    CParto p;
    preparar(p, kParto, 2);
    p.NombreMadre.clear();  // the second twin gets no name: its creation fails
    p.NombreCria1 = QStringLiteral("Primera");
    EXPECT_FALSE(p.Guardar(false, false));
    EXPECT_EQ(p.IdCria1, 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 0);

    p.Error.clear();
    p.NombreCria2 = QStringLiteral("Segunda");
    ASSERT_TRUE(p.Guardar(false, false)) << qPrintable(p.Error);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'Primera'"), 1);
}

TEST_F(PartoTest, ReabsorptionsAndSameDayCalvings) {
    CParto reabsorcion;
    preparar(reabsorcion);
    reabsorcion.NombreCria1 = QStringLiteral("Nadie");
    reabsorcion.RegistrarReabsorcionEmbrionaria = true;
    EXPECT_TRUE(reabsorcion.Guardar(false, false));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 0);
    EXPECT_FALSE(reabsorcion.GuardarMaquinaOrdeno(false, true));
    EXPECT_EQ(reabsorcion.Error, "Se debe registrar una reabsorción embrionaria" + crlf);

    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDObservacion, Creado) VALUES (100, 1, ?, 7, '2020-01-01 00:00:00')",
              {iso(kParto)});
    CParto mismoDia;
    preparar(mismoDia, kParto, 7);
    mismoDia.NumParto = 2;
    ASSERT_TRUE(mismoDia.Guardar(true, false));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 1);
    EXPECT_EQ(db().scalar("SELECT IDParto FROM Partos").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT Creado FROM Partos").toString(), "2020-01-01 00:00:00");
}

TEST_F(PartoTest, CalvingsCreatedFromAMomentOnAreMarkedChanged) {
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Creado, Modificado) VALUES "
              "(1, 1, '2024-03-05 09:59:59', '2000-01-01 00:00:00'), (2, 1, '2024-03-05 10:00:00', '2000-01-01 00:00:00'), "
              "(3, 0, '2024-03-05 18:00:00', '2000-01-01 00:00:00')");
    CParto().ActualizarModificado(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE Modificado = '2000-01-01 00:00:00'"), 1);
    EXPECT_EQ(db().scalar("SELECT IDAnimal FROM Partos WHERE Modificado = '2000-01-01 00:00:00'").toInt(), 1);
}

}  // namespace

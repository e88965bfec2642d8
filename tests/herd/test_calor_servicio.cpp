// Heats and services judged against the female's history, case by case at the boundaries
// (17/18 and 70/71/99/100 days since the last service; 150 days of pregnancy), with the
// switch parameters off and on, and the records a service makes when they are on.
#include <gtest/gtest.h>

#include "herd/events/CCalorServicio.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QDate kDia(2024, 6, 1);
const QString kMenos = QStringLiteral("Han trascurrido MENOS de 18 días desde el último servicio.\r\n");
const QString kMas = QStringLiteral("Han trascurrido MAS de 70 días desde el último servicio. Debería registrar una "
                                    "reabsorción embrionaria.\r\n");

class ServicioTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        animal(100, QStringLiteral("Rosa"));
        db().exec("DELETE FROM ListaHallazgos");  // the template's own rows
        db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Descripcion) VALUES (44, 'Reabsorción'), (45, 'Vacia')");
    }
    static void preparar(CCalorServicio& s, const QDate& dia = kDia) {
        s.IDAnimal = 100;
        s.Fecha = texto(dia);
        s.IDToro = 5;
        s.EsServicio = true;
    }
};

TEST_F(ServicioTest, DateChecksStopTheValidation) {
    CCalorServicio s;
    preparar(s);
    s.Fecha.clear();
    EXPECT_EQ(s.ValidarServicio(false), "Debe capturar la fecha del servicio.\r\n");
    s.Fecha = QStringLiteral("01/13/2024");
    EXPECT_EQ(s.ValidarServicio(false), "Fecha de servicio inválida.\r\n");
    s.Fecha = QStringLiteral("30/12/1899");
    EXPECT_EQ(s.ValidarServicio(false), "Fecha de servicio inválida.\r\n");
}

TEST_F(ServicioTest, ASecondServiceOnADayIsRefusedAndAHeatIsUpdated) {
    servicio(100, kDia);
    for (bool omitir : {false, true}) {
        CCalorServicio s;
        preparar(s);
        EXPECT_FALSE(s.Guardar(omitir));
        EXPECT_EQ(s.Error, "Ya existe un servicio registrado en esta fecha.\r\n");
    }
    celo(100, kDia.addDays(-40));
    CCalorServicio calor;
    preparar(calor, kDia.addDays(-40));
    calor.EsServicio = false;
    calor.IDToro = 0;
    calor.Observaciones = QStringLiteral("segunda vez");
    ASSERT_TRUE(calor.Guardar(false)) << qPrintable(calor.Error);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE Fecha = ?", {iso(kDia.addDays(-40))}), 1);
    EXPECT_EQ(db().scalar("SELECT Observaciones FROM CaloresServicios WHERE Fecha = ?", {iso(kDia.addDays(-40))}).toString(),
              "segunda vez");
}

TEST_F(ServicioTest, DaysSinceTheLastServiceWithoutAPregnancyFound) {
    struct Caso {
        int dias;
        const char* reabsorcion;  // RegistrarReabsorcionAutomatico
        QString mensajes;
        bool reabsorcionRegistrada;
    } casos[] = {
        {10, "0", kMenos, false},  {17, "1", kMenos, false}, {18, "0", {}, false},
        {70, "0", {}, false},      {71, "0", kMas, false},   {71, "", kMas, false},
        {71, "x", kMas, false},    {99, "0", kMas, false},   {100, "0", {}, false},
        {71, "1", {}, true},       {99, "-1", {}, true},     {100, "1", {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dias) + " días, parámetro '" + c.reabsorcion + "'");
        db().exec("DELETE FROM CaloresServicios");
        db().exec("DELETE FROM Curativa");
        db().exec("DELETE FROM Palpaciones");
        parametro(QStringLiteral("RegistrarReabsorcionAutomatico"), QString::fromUtf8(c.reabsorcion));
        servicio(100, kDia.addDays(-c.dias));
        CCalorServicio s;
        preparar(s);
        const bool guardado = s.Guardar(false);
        EXPECT_EQ(s.Error, c.mensajes);
        EXPECT_EQ(guardado, c.mensajes.isEmpty());
        EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE Fecha = ?", {iso(kDia)}), guardado ? 1 : 0);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 23 AND Fecha = ?", {iso(kDia)}),
                  c.reabsorcionRegistrada ? 1 : 0);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE DiasGestacion = 0 AND Fecha = ?", {iso(kDia)}),
                  c.reabsorcionRegistrada ? 1 : 0);
    }
}

TEST_F(ServicioTest, PregnancyFoundSinceThePreviousServiceOrTheConception) {
    const QString reabsorcion60 = QStringLiteral("La vaca tiene 60 días de Preñada. Debería registar una reabsorción "
                                                 "embrionaria.\r\n");
    const QString aborto160 = QStringLiteral("La vaca tiene 160 días de Preñada. Es posible que haya abortado. Se "
                                             "recomienda al usuario analizar el caso del animal y decidir si se registra "
                                             "o no un aborto para este animal.\r\n");
    struct Caso {
        const char* nombre;
        int servicioAntes;       // days before; 0: none
        int palpacionAntes, diasPalpacion;
        const char* reabs;
        const char* aborto;
        QString mensajes;
        bool palpacionVacia;
    } casos[] = {
        {"servida hace 60, preñada 40", 60, 20, 40, "0", "0", reabsorcion60, false},
        {"la misma con el parámetro", 60, 20, 40, "1", "0", {}, false},  // 60 + 40 = 100: nothing recorded
        {"preñada 149 sin servicio", 0, 89, 60, "0", "1", QStringLiteral("La vaca tiene 149 días de Preñada. Debería "
                                                                          "registar una reabsorción embrionaria.\r\n"), false},
        {"preñada 150 sin servicio", 0, 90, 60, "0", "0", QStringLiteral("La vaca tiene 150 días de Preñada. Es posible "
                                                                          "que haya abortado. Se recomienda al usuario "
                                                                          "analizar el caso del animal y decidir si se "
                                                                          "registra o no un aborto para este animal.\r\n"),
         false},
        {"preñada 160, aborto apagado", 0, 100, 60, "0", "0", aborto160, false},
        {"preñada 160, aborto encendido", 0, 100, 60, "0", "1", {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM CaloresServicios");
        db().exec("DELETE FROM Palpaciones");
        parametro(QStringLiteral("RegistrarReabsorcionAutomatico"), QString::fromUtf8(c.reabs));
        parametro(QStringLiteral("RegistrarAbortoAutomatico"), QString::fromUtf8(c.aborto));
        if (c.servicioAntes) servicio(100, kDia.addDays(-c.servicioAntes));
        palpacion(100, kDia.addDays(-c.palpacionAntes), c.diasPalpacion);
        CCalorServicio s;
        preparar(s);
        EXPECT_EQ(s.Guardar(false), c.mensajes.isEmpty());
        EXPECT_EQ(s.Error, c.mensajes);
        const auto vacia = db().firstRow("SELECT IDHallazgoUtero, EstimarPorPalpacion FROM Palpaciones WHERE "
                                         "DiasGestacion = 0 AND Fecha = ?",
                                         {iso(kDia)});
        EXPECT_EQ(vacia.has_value(), c.palpacionVacia);
        if (vacia) {
            EXPECT_EQ(vacia->value("IDHallazgoUtero").toInt(), 45);
        }
    }
}

TEST_F(ServicioTest, ARefusedAbortionPalpationLeavesTheServiceSaved) {
    parametro(QStringLiteral("RegistrarAbortoAutomatico"), QStringLiteral("1"));
    palpacion(100, kDia, 160);  // found 160 days pregnant that very day
    CCalorServicio s;
    preparar(s);
    EXPECT_FALSE(s.Guardar(false));
    EXPECT_EQ(s.Error, "No se pudo ingresar la palpación de aborto.\r\n");
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE Fecha = ?", {iso(kDia)}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones"), 1);
}

TEST_F(ServicioTest, OnlyTheLostPregnancysEmbryoTransferIsRemoved) {
    // A transfer that produced the calf of 2023 and the transfer of the pregnancy now lost.
    db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (100, '2022-09-01'), (100, ?)",
              {iso(kDia.addDays(-30))});
    parto(100, 1, QDate(2023, 6, 10));
    servicio(100, kDia.addDays(-30), 5, true);
    CCalorServicio s;
    preparar(s);
    ASSERT_TRUE(s.Guardar(false)) << qPrintable(s.Error);
    EXPECT_EQ(s.intervalo(), 30);
    const auto quedan = db().query("SELECT Fecha FROM TransferenciaEmbriones").all();
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0].value("Fecha").toString(), "2022-09-01");
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'TransferenciaEmbriones'"), 1);
}

TEST_F(ServicioTest, TheLatestServiceSinceTheLastCalving) {
    parto(100, 1, QDate(2024, 1, 10));
    servicio(100, QDate(2024, 1, 10));  // on the calving day: before this lactation
    servicio(100, QDate(2024, 3, 1), 7);
    servicio(100, kDia, 8);  // on the day asked: not before it
    CCalorServicio s;
    s.ObtenerUltimoServicio(100, texto(kDia));
    EXPECT_EQ(s.IDAnimal, 100);
    EXPECT_EQ(s.IDToro, 7);
    EXPECT_EQ(s.Fecha, "01/03/2024");
    CCalorServicio ninguno;
    ninguno.ObtenerUltimoServicio(100, QStringLiteral("01/03/2024"));
    EXPECT_EQ(ninguno.IDAnimal, 0);
    EXPECT_TRUE(ninguno.Fecha.isEmpty());
}

}  // namespace

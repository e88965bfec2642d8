// Calvings from the milking machine: completed (number, calvings without calves) and saved
// with the events their observation implies; a lost pregnancy is recorded, not refused.
#include <gtest/gtest.h>

#include "herd/events/CParto.h"
#include "herd/health/basPartos.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

const QDate kDia(2024, 6, 1);

class PartosImportadosTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        animal(100, QStringLiteral("Rosa"));
    }
    void preparar(CParto& p, qint32 observacion = 1) {
        p.IDAnimal = 100;
        p.Fecha = iso(kDia);  // the machine's form
        p.IDObservacion = observacion;
    }
};

TEST_F(PartosImportadosTest, ACalvingWithoutNamedCalvesIsSavedWithoutCalves) {
    struct Caso {
        const char* nombre;
        QString cria1, cria2;
    } casos[] = {{"-1 y vacío", "-1", {}}, {"ambos vacíos", {}, {}}, {"vacío y -1", {}, "-1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Partos");
        CParto p;
        preparar(p);
        p.NombreCria1 = c.cria1;
        p.NombreCria2 = c.cria2;
        p.SexoCria1 = true;
        EXPECT_EQ(basPartos::ProcesarParto(p, QString()), "");
        EXPECT_EQ(p.IdTipoParto, 7);
        EXPECT_EQ(p.IDObservacion, 7);
        EXPECT_FALSE(p.SexoCria1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 100 AND IDObservacion = 7 AND IDTipoParto = 7"), 1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 0);
    }
}

TEST_F(PartosImportadosTest, ANormalCalvingOfACowWithoutServicesIsNotAReabsorption) {
    CParto p;
    preparar(p);
    p.NombreCria1 = QStringLiteral("T-1");
    p.SexoCria1 = true;
    EXPECT_EQ(basPartos::ProcesarParto(p, QString()), "");
    EXPECT_FALSE(p.RegistrarReabsorcionEmbrionaria);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 100 AND IDParto = 1"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'T-1' AND IDMadre = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa"), 0);
}

TEST_F(PartosImportadosTest, TheCalvingNumberFollowsTheLastOne) {
    parto(100, 1, QDate(2021, 1, 1));
    parto(100, 2, QDate(2022, 3, 1));
    CParto p;
    preparar(p, 6);  // stillbirth
    p.NombreCria1 = QStringLiteral("T-3");
    EXPECT_EQ(basPartos::ProcesarParto(p, QString()), "");
    EXPECT_EQ(p.NumParto, 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 21 AND IDAnimal = 100"), 1);
}

TEST_F(PartosImportadosTest, ACalvingWithoutCowIsSkipped) {
    CParto p;
    preparar(p);
    p.IDAnimal = 0;
    EXPECT_EQ(basPartos::ProcesarParto(p, QString()), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 0);
}

TEST_F(PartosImportadosTest, AnAbortionIsRecordedByTheFoetusAge) {
    struct Caso {
        const char* nombre;
        int palpacionAntes;  // 60 days then; 0: no history
        bool reabsorcion;
    } casos[] = {{"149 días", 89, true}, {"150 días", 90, false}, {"edad desconocida", 0, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* t : {"Partos", "Abortos", "Curativa", "Palpaciones"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        compartidos::reiniciar();
        if (c.palpacionAntes) palpacion(100, kDia.addDays(-c.palpacionAntes), 60);
        CParto p;
        preparar(p, 4);
        p.SexoCria1 = true;
        EXPECT_EQ(basPartos::ProcesarParto(p, QStringLiteral("perdido")), "");
        if (c.reabsorcion) {
            // Recorded as what it was: the reabsorption's treatment and empty palpation.
            EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 23"), 1);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE DiasGestacion = 0 AND Fecha = ?", {iso(kDia)}), 1);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 0);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Abortos"), 0);
        } else {
            EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDObservacion = 4"), 1);
            const auto aborto = db().firstRow("SELECT * FROM Abortos");
            ASSERT_TRUE(aborto);
            EXPECT_EQ(aborto->value("Fecha").toString(), iso(kDia));
            EXPECT_EQ(aborto->value("Observaciones").toString(), "perdido");
            EXPECT_NE(aborto->value("Sexo").toInt(), 0);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 19"), 1);
        }
    }
}

TEST_F(PartosImportadosTest, ARefusedCalvingComesBackWithTheRecordsMessage) {
    parto(100, 1, kDia.addDays(-100));
    CParto p;
    preparar(p);
    p.NumParto = 2;
    p.NombreCria1 = QStringLiteral("Pronto");
    EXPECT_EQ(basPartos::ProcesarParto(p, QString()), "Intervalo entre partos menor a 300 días.\r\n\r\n");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Nombre = 'Pronto'"), 0);
}

}  // namespace

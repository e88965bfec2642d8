// The lowest battery levels of the collars, for the ribbon's indicators.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "comun/CRumitagCelos.h"
#include "comun/CRumitagGps.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

class RumitagTest : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }
    void animal(qint32 id, bool presente, int tipoDispositivo) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (?, ?, ?)",
                  {id, QStringLiteral("A%1").arg(id), presente});
        if (tipoDispositivo) db().exec("INSERT INTO RumitagImei (IDAnimal, TipoDispositivo) VALUES (?, ?)", {id, tipoDispositivo});
    }
    void posicion(qint32 animal, const QVariant& bateria) {
        db().exec("INSERT INTO RumitagGps (IDAnimal, FechaHora, Bateria) VALUES (?, '2024-05-01 08:00:00', ?)",
                  {animal, bateria});
    }
    void celo(qint32 toro, const QVariant& bateria) {
        db().exec("INSERT INTO RumitagCelos (IDHembra, IDToro, TransmisorBateria) VALUES (1, ?, ?)", {toro, bateria});
    }
};

}  // namespace

TEST_F(RumitagTest, NothingToMeasureGivesTheHighValues) {
    CRumitagGps gps;
    CRumitagCelos celos;
    EXPECT_EQ(gps.ObtenerNivelBateriaMasBajo(), 100);
    EXPECT_EQ(celos.ObtenerNivelBateriaMasBajo(), 240);
    g_dbFinca.reset();
    EXPECT_EQ(gps.ObtenerNivelBateriaMasBajo(), 100);
    EXPECT_EQ(celos.ObtenerNivelBateriaMasBajo(), 240);
}

TEST_F(RumitagTest, GpsLevelIsTheLowestLatestPositionOfPresentCollaredAnimals) {
    animal(1001, true, 3);
    animal(1002, true, 5);
    animal(1003, false, 3);  // gone from the farm
    animal(1004, true, 1);   // a transmitter, not a GPS collar
    animal(1005, true, 0);   // no device
    posicion(1001, 5.0);     // older: ignored
    posicion(1001, 60.0);
    posicion(1002, 42.5);    // halves to the even neighbour: 42
    posicion(1003, 1.0);
    posicion(1004, 2.0);
    posicion(1005, 3.0);
    CRumitagGps gps;
    EXPECT_EQ(gps.ObtenerNivelBateriaMasBajo(), 42);
    posicion(1002, QVariant());  // the latest position without a level
    EXPECT_EQ(gps.ObtenerNivelBateriaMasBajo(), 60);
}

TEST_F(RumitagTest, HarnessLevelIsTheLowestLatestDetectionOfPresentBulls) {
    animal(2001, true, 1);
    animal(2002, true, 1);
    animal(2003, false, 1);
    animal(2004, true, 3);
    celo(2001, "10");   // older: ignored
    celo(2001, "180");
    celo(2002, "97.5"); // 98
    celo(2003, "5");
    celo(2004, "6");
    CRumitagCelos celos;
    EXPECT_EQ(celos.ObtenerNivelBateriaMasBajo(), 98);
}

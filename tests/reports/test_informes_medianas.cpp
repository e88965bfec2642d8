// Medians taken in memory and through the median work tables, and the store of multi-farm
// values, on a real farm file.
#include "comun/basInformes_mediana.h"
#include "informes_soporte.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

TEST(Mediana, TheMiddleValueOrTheMeanOfTheTwoMiddleOnes) {
    const struct {
        std::vector<double> valores;
        double mediana;
    } casos[] = {
        {{}, 0}, {{7}, 7}, {{3, 1, 2}, 2}, {{1, 2, 3, 10}, 2.5}, {{4, 4}, 4}, {{-1, 5}, 2},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(bi::MedianaDe(c.valores), c.mediana) << c.valores.size();
    // More values than a 16-bit count holds.
    std::vector<double> muchos(40001);
    for (size_t i = 0; i < muchos.size(); ++i) muchos[i] = double(i);
    EXPECT_DOUBLE_EQ(bi::Mediana(muchos), 20000);
}

class MedianaTablasTest : public InformesTest {};

TEST_F(MedianaTablasTest, EachTableIsReadSortedOneAfterTheOther) {
    bi::CrearTablasMediana();
    for (double v : {9.0, 1.0, 5.0}) bi::IngresarDatoMediana(v);
    for (double v : {2.5, 0.5}) bi::IngresarDatoMediana1(v);
    bi::CargarDatosMediana();
    EXPECT_EQ(bi::g_rsMediana, (std::vector<double>{1, 5, 9}));
    EXPECT_DOUBLE_EQ(bi::Mediana(bi::g_rsMediana), 5);
    bi::CargarDatosMediana1();  // replaces the values read before
    EXPECT_DOUBLE_EQ(bi::Mediana(bi::g_rsMediana), 1.5);
    bi::BorrarTemporal();
    bi::CargarDatosMediana();
    EXPECT_TRUE(bi::g_rsMediana.empty());
}

TEST_F(MedianaTablasTest, MultiFarmValuesAreStoredInCallingOrder) {
    db().exec("DROP TABLE IF EXISTS MultifincaAciento");
    bi::DatoMultifinca("0", "0");  // creates the table, empty
    EXPECT_EQ(db().scalar("SELECT count(*) FROM MultifincaAciento").toInt(), 0);
    bi::DatoMultifinca("pobtNumHembrasLactantes_0", 12.5);
    bi::DatoMultifinca("pobtNumHembrasLactantes_0", 3);
    bi::DatoMultifinca("0", "7");  // a value other than "0" is a pair like any other
    bi::DatoMultifinca("x'); DROP TABLE Animales; --", "1");
    auto q = db().query("SELECT NomCampo, Valor FROM MultifincaAciento ORDER BY rowid");
    QStringList filas;
    while (q.next()) filas << q.value(0).toString() + "=" + q.value(1).toString();
    EXPECT_EQ(filas, (QStringList{"pobtNumHembrasLactantes_0=12.5", "pobtNumHembrasLactantes_0=3", "0=7",
                                  "x'); DROP TABLE Animales; --=1"}));
    EXPECT_TRUE(db().tableExists("Animales"));
    bi::DatoMultifinca("0", "0");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM MultifincaAciento").toInt(), 0);
}

}  // namespace
}  // namespace corv::test

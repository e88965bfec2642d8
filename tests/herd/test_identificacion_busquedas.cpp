// The identification record: its checks, the saves of one identification at a time that
// leave the others as stored, the look-ups by transponder (compared padded to 15 digits),
// name, ear tag and milking-machine code, and the shared object after the farm changes.
#include <gtest/gtest.h>

#include "herd/CIdentificacion.h"
#include "registros_soporte.h"

using namespace corv;

namespace {

class IdentificacionTest : public test::RegistrosTest {
protected:
    void fila(qint32 animal, const QString& nombre, const QString& orejera, const QString& transponder) {
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, Transponder) VALUES (?, ?, ?, ?)",
                  {animal, nombre, orejera, transponder});
    }
};

TEST_F(IdentificacionTest, AnAnimalOfNumberZeroIsRefusedAndNothingIsWritten) {
    CIdentificacion i;
    EXPECT_EQ(i.ValidarDatos(), "El animal no existe.\r\n");
    EXPECT_FALSE(i.Guardar());
    EXPECT_EQ(i.Error, "El animal no existe.\r\n");
    EXPECT_EQ(i.GrabarNombre(QStringLiteral("x")), "El animal no existe.\r\n");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Identificacion"), 0);
}

TEST_F(IdentificacionTest, TransponderMatchesAsAFifteenDigitNumber) {
    fila(1, "A", "", "123");
    fila(2, "B", "", "000000000000456");
    fila(3, "C", "", "982000123456789");
    fila(4, "D", "", "12 34");
    fila(5, "E", "", "AB-77");
    struct Caso {
        const char* buscado;
        qint32 animal;
    } casos[] = {
        {"000000000000123", 1}, {"123", 1},   {"0123", 1},  {"456", 2}, {"000000000000456", 2},
        {"982000123456789", 3}, {"12 34", 4}, {"1234", 0},  {"AB-77", 5}, {"ab-77", 5},
        {"999", 0},             {"x' OR '1'='1", 0},
    };
    CIdentificacion i;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.buscado);
        EXPECT_EQ(i.ObtenerIDAnimalPorTransponder(QString::fromUtf8(c.buscado)), c.animal);
    }
}

TEST_F(IdentificacionTest, NamesWithQuotesAreFoundAndStoredAsTyped) {
    CIdentificacion i;
    i.IDAnimal = 7;
    i.Nombre = QStringLiteral("O'Brien \"la vieja\"");
    i.Orejera = QStringLiteral("Or-7");
    ASSERT_TRUE(i.Guardar());
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Identificacion WHERE IDAnimal = 7").toString(), i.Nombre);
    EXPECT_EQ(i.ObtenerIDAnimalPorNombre(QStringLiteral("o'brien \"LA VIEJA\"")), 7);
    EXPECT_EQ(i.ObtenerIDAnimalPorOrejera(QStringLiteral("OR-7")), 7);
    EXPECT_EQ(i.ObtenerOrejeraPorIdAnimal(7), "Or-7");
    EXPECT_EQ(i.ObtenerOrejeraPorIdAnimal(8), "");
    EXPECT_EQ(i.ObtenerNombrePorIdAnimal(8), "");
}

TEST_F(IdentificacionTest, MilkingMachineCodesFollowTheFarmSetting) {
    fila(30, "1500", "", "");
    struct Caso {
        QString tipo, codigo;
        qint32 animal;
    } casos[] = {
        {"0", "1500", 1500}, {"", "1500", 1500}, {"x", "77", 77}, {"0", "abc", 0},
        {"1", "1500", 30},   {"1", "1600", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.tipo + " " + c.codigo));
        parametro(QStringLiteral("TipoIdentificacionDelaval"), c.tipo);
        EXPECT_EQ(CIdentificacion().ObtenerIDAnimalPorConfiguracionDelaval(c.codigo), c.animal);
    }
}

TEST_F(IdentificacionTest, EachSaveChangesItsOwnIdentificationOnly) {
    fila(40, "Luna", "OR-40", "111");
    CIdentificacion i;
    EXPECT_EQ(i.GrabarNombrePorId(40, QStringLiteral("Lunita")), "");
    const auto f = db().firstRow("SELECT * FROM Identificacion WHERE IDAnimal = 40");
    EXPECT_EQ(f->value("Nombre").toString(), "Lunita");
    EXPECT_EQ(f->value("Orejera").toString(), "OR-40");
    EXPECT_EQ(f->value("Transponder").toString(), "111");

    // The milking machine sets name and chip on one object, then saves each.
    CIdentificacion nueva;
    nueva.IDAnimal = 41;
    nueva.Nombre = QStringLiteral("N41");
    nueva.Transponder = QStringLiteral("222");
    EXPECT_EQ(nueva.GrabarNombreSP(), "");
    EXPECT_EQ(nueva.GrabarTransponderSP(), "");
    const auto g = db().firstRow("SELECT * FROM Identificacion WHERE IDAnimal = 41");
    EXPECT_EQ(g->value("Nombre").toString(), "N41");
    EXPECT_EQ(g->value("Transponder").toString(), "222");

    // The shared object saving for another animal carries nothing of the last one.
    CIdentificacion& compartida = compartidos::identificacion();
    EXPECT_EQ(compartida.GrabarSiniigaPorId(40, QStringLiteral("NAL-40")), "");
    EXPECT_EQ(compartida.GrabarNombrePorId(42, QStringLiteral("N42")), "");
    const auto h = db().firstRow("SELECT * FROM Identificacion WHERE IDAnimal = 42");
    EXPECT_EQ(h->value("Nombre").toString(), "N42");
    EXPECT_EQ(h->value("Orejera").toString(), "");
    EXPECT_EQ(h->value("IdentificacionNacional").toString(), "");
}

TEST_F(IdentificacionTest, TheSharedObjectFollowsTheFarmThatIsOpenNow) {
    fila(50, "Vieja", "", "");
    CIdentificacion& compartida = compartidos::identificacion();
    EXPECT_EQ(compartida.ObtenerIDAnimalPorNombre(QStringLiteral("Vieja")), 50);
    // The farm is closed and another is opened while the shared object lives on.
    test::FarmFile otra;
    otra.db()->exec("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (60, 'Nueva')");
    farm.db()->close();
    g_dbFinca = otra.db();
    EXPECT_EQ(compartida.ObtenerIDAnimalPorNombre(QStringLiteral("Nueva")), 60);
    ASSERT_TRUE(compartida.Init(60));
    EXPECT_EQ(compartida.Nombre, "Nueva");
    g_dbFinca.reset();
}

}  // namespace

// The root installation, the current installation of an animal and the two saved queries
// over grazing stays, against real farm files.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "pasture/basPotrero.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

class PotrerosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        // The installations of each test's own, in place of the template's paddock 1.
        db().exec("DELETE FROM Potreros");
    }
    void TearDown() override { g_dbFinca.reset(); }

    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    void potrero(qint32 id, const QString& nombre, const QVariant& padre) {
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre) VALUES (?, ?, ?)", {id, nombre, padre});
    }
    void estancia(qint32 potrero, qint32 animal, const QString& entrada, const QVariant& salida = {}) {
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {potrero, animal, entrada, salida});
    }
};

}  // namespace

TEST_F(PotrerosTest, MissingRootIsCreatedAboveEveryInstallation) {
    potrero(1, "Norte", QVariant());
    potrero(2, "Sur", 1);
    potrero(5, "Todos los potreros", QVariant());  // a stray row with the root's name
    const QString guid = db().scalar("SELECT GuidListaPotrero FROM Potreros WHERE IDPotrero = 5").toString();

    basPotrero::validarPotreroTodos();

    const auto raiz = db().firstRow("SELECT * FROM Potreros WHERE IDPotrero = 0");
    ASSERT_TRUE(raiz);
    EXPECT_EQ(raiz->value("Nombre").toString(), "Todos los potreros");
    EXPECT_TRUE(raiz->isNull("IDPotreroPadre"));
    EXPECT_EQ(raiz->value("Activo").toInt(), -1);
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE IDPotrero IN (1, 2) AND IDPotreroPadre = 0"
                     " AND TipoInstalacion = 1"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE IDPotrero = 5"), 0);
    const auto log = db().query("SELECT * FROM RegistroEliminado").all();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value("NombreTabla").toString(), "ListaPotrero");
    EXPECT_EQ(log[0].value("GuidRegistro").toString(), guid);

    // The tree now has one top node.
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE Activo = -1 AND IDPotreroPadre IS NULL"), 1);
}

TEST_F(PotrerosTest, ExistingRootGetsItsParentBackAndNothingElseChanges) {
    potrero(0, "Todos los potreros", 7);
    potrero(7, "Norte", 0);
    potrero(8, "Todos los potreros", 0);  // a second row with the name is left alone
    db().exec("UPDATE Potreros SET Modificado = '2000-01-01 00:00:00'");

    basPotrero::validarPotreroTodos();

    EXPECT_TRUE(db().firstRow("SELECT IDPotreroPadre FROM Potreros WHERE IDPotrero = 0")->isNull("IDPotreroPadre"));
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE Modificado > '2000-01-01 00:00:00'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE Modificado > '2000-01-01 00:00:00' AND IDPotrero = 0"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros"), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}

TEST_F(PotrerosTest, CurrentInstallationIsTheOpenStay) {
    estancia(3, 100, "2024-01-01", "2024-02-01");
    estancia(4, 100, "2024-02-01");
    estancia(3, 200, "2024-01-01", "2024-03-01");
    const struct {
        qint32 animal, potrero;
    } casos[] = {{100, 4}, {200, 0}, {300, 0}};
    for (const auto& c : casos) EXPECT_EQ(basPotrero::ObtenerPotreroActualAnimal(c.animal), c.potrero) << c.animal;
}

TEST_F(PotrerosTest, SavedQueriesGiveEveryStayWithItsLevels) {
    // Root 0 > paddock 1 > barn 2 > pen 3 > cage 4, and a top-level ranch 9.
    potrero(0, "Todos los potreros", QVariant());
    potrero(1, "Potrero", 0);
    potrero(2, "Galpon", 1);
    potrero(3, "Corral", 2);
    potrero(4, "Jaula", 3);
    potrero(9, "Hato", QVariant());
    db().exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (10, 'Luna')");
    estancia(4, 10, "2024-01-01");
    estancia(1, 10, "2023-01-01", "2024-01-01");
    estancia(9, 11, "2024-05-01");  // an animal without a row keeps its stay

    const struct {
        qint32 potrero;
        QVariant jaula, corral, galpon, granja;
        const char* nomJaula;
    } casos[] = {
        {4, 4, 3, 2, 1, "Jaula"},
        {1, 1, 0, QVariant(), QVariant(), "Potrero"},
        {9, 9, QVariant(), QVariant(), QVariant(), "Hato"},
    };
    for (const auto& c : casos) {
        const auto f = db().firstRow("SELECT * FROM cns_PastoreoGalpon WHERE IDPotrero = ?", {c.potrero});
        ASSERT_TRUE(f) << c.potrero;
        EXPECT_EQ(f->value("IDJaula"), QVariant(qlonglong(c.jaula.toLongLong()))) << c.potrero;
        for (const auto& [col, esperado] : {std::pair{"IDCorral", c.corral}, {"IDGalpon", c.galpon}, {"IDGranja", c.granja}}) {
            if (esperado.isValid())
                EXPECT_EQ(f->value(col).toLongLong(), esperado.toLongLong()) << c.potrero << col;
            else
                EXPECT_TRUE(f->isNull(col)) << c.potrero << col;
        }
        EXPECT_EQ(f->value("NomJaula").toString(), c.nomJaula);
    }
    EXPECT_EQ(db().scalar("SELECT Nombre FROM cns_PastoreoGalpon WHERE IDPotrero = 4").toString(), "Luna");

    // A node holds the stays at or below it, up to three levels down: the root sees the
    // paddock's stay, the paddock sees the cage's.
    const QString bajo = "SELECT count(*) FROM cns_PastoreoGalpon WHERE IDJaula = :n OR IDCorral = :n"
                         " OR IDGalpon = :n OR IDGranja = :n";
    EXPECT_EQ(contar(bajo, db::Params::named({{":n", 0}})), 1);
    EXPECT_EQ(contar(bajo, db::Params::named({{":n", 1}})), 2);
    EXPECT_EQ(contar(bajo, db::Params::named({{":n", 9}})), 1);

    // cns_Pastoreo: one row per stay with the animal's name.
    EXPECT_EQ(contar("SELECT count(*) FROM cns_Pastoreo"), 3);
    const auto abierta = db().firstRow("SELECT * FROM cns_Pastoreo WHERE IDAnimal = 10 AND FechaSalida IS NULL");
    ASSERT_TRUE(abierta);
    EXPECT_EQ(abierta->value("IDPotrero").toInt(), 4);
    EXPECT_EQ(abierta->value("FechaEntrada").toString(), "2024-01-01");
    EXPECT_EQ(abierta->value("Nombre").toString(), "Luna");
}

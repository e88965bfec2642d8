#include <gtest/gtest.h>

#include "support/farm_fixture.h"

using FiltroPastoreo = corv::test::FarmTest;

// The paddock filter rebuilds tmpPastoreo (drop and create); its listing source must
// still answer afterwards, one row per animal.
TEST_F(FiltroPastoreo, TheListingSourceGivesEachAnimalOnce) {
    db().exec("DROP TABLE tmpPastoreo");
    db().exec("CREATE TABLE tmpPastoreo (animal INTEGER, IDPotrero INTEGER, FechaEntrada DATE, FechaSalida DATE)");
    for (int animal : {1001, 1001, 2001})
        db().exec("INSERT INTO tmpPastoreo VALUES (?, 5, '2024-01-01', NULL)", {animal});
    auto q = db().query("SELECT Animal FROM vw_ListTmpPastoreo ORDER BY Animal");
    std::vector<qint64> animales;
    while (q.next()) animales.push_back(q.value("Animal").toLongLong());
    EXPECT_EQ(animales, (std::vector<qint64>{1001, 2001}));
}

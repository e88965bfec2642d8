#include <gtest/gtest.h>

#include "comun/basActualizador.h"
#include "platform/db/database.h"

// The upgrade compares a farm's ConstruccionBase with the program's build: a farm made
// from this template must read as current.
TEST(Version, TheTemplateCarriesTheProgramsBuildNumber) {
    corv::db::OpenOptions o;
    o.key = corv::db::KeyMode::None;
    o.readOnly = true;
    auto plantilla = corv::db::Database::open(QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"), o);
    EXPECT_EQ(plantilla->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {"ConstruccionBase"})
                  .toString(),
              QString::number(corv::basActualizador::RevisionPrograma()));
}

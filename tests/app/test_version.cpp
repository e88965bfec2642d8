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

#include "app/frmPrincipal.h"
#include "platform/web/pagedocument.h"

TEST(ObtenerAtributo, FindsTheAttributeAsTheBrowserReportsIt) {
    corv::web::PageElement td;
    td.tag = QStringLiteral("TD");
    td.attributes.insert(QStringLiteral("tipo"), QStringLiteral("Categorico"));  // lower-cased by the page
    td.attributes.insert(QStringLiteral("Valor"), QStringLiteral("x"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Tipo")), QStringLiteral("Categorico"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Valor")), QStringLiteral("x"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Otro")), QString());
}

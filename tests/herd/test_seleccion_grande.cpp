// A selection of thousands of animals (a whole herd chosen in the farm window) reaches the
// windows that list what was recorded for it: more ids than SQLite takes as parameters.
#include <gtest/gtest.h>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "herd/frmSalud.h"
#include "herd/frmServicios.h"
#include "platform/core/conv.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

const QDate kDia(2025, 5, 10);
constexpr int kAnimales = 5000;

class SeleccionGrande : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        // Females 1..5000; the odd ones had something recorded that day, and so did
        // animal 6000, which is not in the selection.
        db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                  "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente) "
                  "SELECT i, 'Vaca ' || i, -1, '2020-01-01', -1, -1 FROM n");
        for (qint32 i = 1; i <= kAnimales; ++i) seleccion << i;
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) {
            d->hide();
            delete d;
        }
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }
    QList<qint32> seleccion;
    corv::test::ScopedPrompter sp;  // an error box would fail the test
};

TEST_F(SeleccionGrande, TheServicesOfThousandsOfAnimalsAreListed) {
    db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 2 FROM n WHERE i < 5999) "
              "INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) "
              "SELECT i, ?, -1, 0 FROM n UNION ALL SELECT 6000, ?, -1, 0",
              {conv::dateToDb(kDia), conv::dateToDb(kDia)});
    frmServicios::MostrarServicios(seleccion, kDia);
    frmDatos* datos = frmDatos::Cargado();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->grdDatos.rowCount(), kAnimales / 2);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(SeleccionGrande, TheTreatmentsOfThousandsOfAnimalsAreListed) {
    db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES (901, 'Vacuna', -1)");
    db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 2 FROM n WHERE i < 5999) "
              "INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) "
              "SELECT i, 901, ?, 1 FROM n UNION ALL SELECT 6000, 901, ?, 1",
              {conv::dateToDb(kDia), conv::dateToDb(kDia)});
    frmSalud::Entrada e;
    e.fecha = kDia;
    e.idTratamiento = 901;
    frmSalud::MostrarTratamientos(e, seleccion);
    frmDatos* datos = frmDatos::Cargado();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->grdDatos.rowCount(), kAnimales / 2);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

}  // namespace

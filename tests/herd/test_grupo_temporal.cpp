// The scratch group "Temporal" of the farm window, against real farm files.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "herd/CListaGrupo.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

class GrupoTemporalTest : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }

    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    void miembro(qint32 grupo, qint32 animal, const QVariant& salida = {}) {
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, '2024-01-01', ?)",
                  {grupo, animal, salida});
    }
};

}  // namespace

TEST_F(GrupoTemporalTest, CrearGrupoTemporalMakesOneGroupOnly) {
    db().exec("INSERT INTO ListaGrupo (Descripcion) VALUES ('Lecheras')");
    EXPECT_EQ(CListaGrupo().ObtenerIDGrupoTemporal(), 0);

    const qint32 id = CListaGrupo().CrearGrupoTemporal();
    EXPECT_GT(id, 0);
    EXPECT_EQ(id, contar("SELECT max(IDGrupo) FROM ListaGrupo"));  // the id the database gave
    db().exec("UPDATE ListaGrupo SET Modificado = '2000-01-01 00:00:00'");

    EXPECT_EQ(CListaGrupo().CrearGrupoTemporal(), id);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Temporal'"), 1);
    EXPECT_EQ(CListaGrupo().ObtenerIDGrupoTemporal(), id);
    // Saving it again only refreshes its stamp; other groups are untouched.
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE Modificado > '2000-01-01 00:00:00'"), 1);
    const auto fila = db().firstRow("SELECT * FROM ListaGrupo WHERE IDGrupo = ?", {id});
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("EsGrupoMaquinaOrdeno").toInt(), 0);
    EXPECT_FALSE(fila->isNull("GuidListaGrupo"));
    EXPECT_FALSE(fila->isNull("Creado"));
}

TEST_F(GrupoTemporalTest, GuardarFindsByNameIgnoringCaseAndKeepsApostrophes) {
    CListaGrupo a;
    a.Descripcion = "Novillas d'Oro";
    ASSERT_TRUE(a.Guardar());
    CListaGrupo b;
    b.IDGrupo = 999;  // the id held before does not matter
    b.Descripcion = "NOVILLAS D'ORO";
    ASSERT_TRUE(b.Guardar());
    EXPECT_EQ(b.IDGrupo, a.IDGrupo);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo"), 1);
}

TEST_F(GrupoTemporalTest, EliminarGrupoTemporalEmptiesItAndLogsTheStays) {
    CListaGrupo g;
    g.EliminarGrupoTemporal();  // no scratch group: nothing happens
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);

    const qint32 temporal = CListaGrupo().CrearGrupoTemporal();
    CListaGrupo otro;
    otro.Descripcion = "Secas";
    ASSERT_TRUE(otro.Guardar());
    miembro(temporal, 1);
    miembro(temporal, 2, "2024-02-01");
    miembro(otro.IDGrupo, 1);

    const QStringList guids = [&] {
        QStringList l;
        for (const auto& r : db().query("SELECT GuidGrupoAnimal FROM Grupos WHERE IDGrupo = ? ORDER BY GuidGrupoAnimal",
                                        {temporal}).all())
            l << r.value(0).toString();
        return l;
    }();

    CListaGrupo().EliminarGrupoTemporal();
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = ?", {temporal}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = ?", {otro.IDGrupo}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE IDGrupo = ?", {temporal}), 1);  // the group stays

    QStringList logged;
    for (const auto& r : db().query("SELECT * FROM RegistroEliminado ORDER BY GuidRegistro").all()) {
        EXPECT_EQ(r.value("NombreTabla").toString(), "Grupos");
        logged << r.value("GuidRegistro").toString();
    }
    EXPECT_EQ(logged, guids);
}

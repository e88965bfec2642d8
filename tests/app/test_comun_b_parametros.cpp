#include <gtest/gtest.h>

#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class ParametrosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        CDatosFinca::NullInstancia();
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        CDatosFinca::NullInstancia();
        g_dbFinca.reset();
    }
    qint64 contar(const QString& sql) { return db().scalar(sql).toLongLong(); }
    QVariant valor(const QString& nombre) {
        return db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    }
};

TEST_F(ParametrosTest, LoadsKnownKeysAsTexts) {
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");  // the template's value
    db().execScript(
        "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('MapaAlIniciarPrograma', '1');"
        "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', NULL);"
        "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PuertoSensor', '3');"
        "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('VelocidadSensor', '4800');"
        "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('URLMultifinca', 'http://x');");
    CParametrosVarios p;
    EXPECT_EQ(p.MapaAlIniciarPrograma(), "1");
    EXPECT_EQ(p.DiasGestacion(), "");  // NULL
    EXPECT_EQ(p.ZoomPotrero(), "");    // missing: no default here
    EXPECT_EQ(p.PuertoSensor(), "3");
    EXPECT_EQ(p.VelocidadSensor(), "4800");
    EXPECT_EQ(p.TipoIdentificacion(), "1");  // the template's row
    EXPECT_EQ(p.Valor("URLMultifinca"), "");  // kept by other subsystems, not by the class
    EXPECT_EQ(p.Valor("ConstruccionBase"), "");
}

TEST_F(ParametrosTest, KeysAreMatchedExactly) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('zoompotrero', '5')");
    EXPECT_EQ(CParametrosVarios().ZoomPotrero(), "");
}

TEST_F(ParametrosTest, ParameterNumbersNameTheirKeys) {
    const std::pair<int, const char*> casos[] = {
        {1, "TextoTitulo"}, {6, "DiasGestacion"}, {14, "TipoIdentificacion"}, {17, "ZoomPotrero"},
        {23, "FechaSincroMaquinaOrdeno"}, {38, "MapaAlIniciarPrograma"}, {42, "TipoSincronizacionDelaval"},
        {0, ""}, {43, ""}, {-5, ""},
    };
    for (const auto& [n, clave] : casos) EXPECT_EQ(CParametrosVarios::ObtenerParametro(n), clave) << n;
}

TEST_F(ParametrosTest, GuardarParametroAddsOrUpdatesOneRowAndTheHeldValue) {
    ScopedPrompter sp;
    auto p = CParametrosVarios::Instancia();
    p->GuardarParametro(17, "4000000");
    EXPECT_EQ(valor("ZoomPotrero").toString(), "4000000");
    EXPECT_EQ(p->ZoomPotrero(), "4000000");
    db().exec("UPDATE ParametrosVarios SET Modificado = '2000-01-01 00:00:00' WHERE Nombre = 'ZoomPotrero'");
    p->GuardarParametro(17, "250000");
    EXPECT_EQ(contar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'ZoomPotrero'"), 1);
    EXPECT_EQ(valor("ZoomPotrero").toString(), "250000");
    EXPECT_GT(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'ZoomPotrero'").toString(),
              QStringLiteral("2000-01-01 00:00:00"));
    // A value with a quote is a value.
    p->GuardarParametro(1, "Finca 'La Esperanza'");
    EXPECT_EQ(valor("TextoTitulo").toString(), "Finca 'La Esperanza'");
    // No number, no row.
    const qint64 filas = contar("SELECT count(*) FROM ParametrosVarios");
    p->GuardarParametro(99, "x");
    EXPECT_EQ(contar("SELECT count(*) FROM ParametrosVarios"), filas);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(ParametrosTest, TheSharedObjectLivesUntilNullInstancia) {
    auto a = CParametrosVarios::Instancia();
    EXPECT_EQ(CParametrosVarios::Instancia(), a);
    a->setTipoIdentificacion("4");  // held only
    EXPECT_EQ(CParametrosVarios::Instancia()->TipoIdentificacion(), "4");
    EXPECT_EQ(valor("TipoIdentificacion").toString(), "1");

    // A private object's save reaches the table and the shared object alike.
    CParametrosVarios privado;
    privado.GuardarParametro(38, "1");
    EXPECT_EQ(CParametrosVarios::Instancia()->MapaAlIniciarPrograma(), "1");
    CParametrosVarios::NullInstancia();
    auto b = CParametrosVarios::Instancia();
    EXPECT_NE(b, a);
    EXPECT_EQ(b->MapaAlIniciarPrograma(), "1");
    EXPECT_EQ(b->TipoIdentificacion(), "1");
    EXPECT_EQ(a->TipoIdentificacion(), "4");  // still usable with its values
}

TEST_F(ParametrosTest, WithoutAFarmTheFailureReachesTheCallerAndTheSlotStaysEmpty) {
    g_dbFinca.reset();
    EXPECT_THROW(CParametrosVarios::Instancia(), Error);
    EXPECT_THROW(CDatosFinca::Instancia(), Error);
    g_dbFinca = farm.db();
    EXPECT_NO_THROW(CParametrosVarios::Instancia());
}

TEST_F(ParametrosTest, DatosFincaReadsTheFarmRecord) {
    db().execScript(
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', 'El Rosal');"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('cboDepto', 'Antioquia');"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('cboMpio', 'Rionegro');"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtVereda', NULL);"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtcodigoweb', '77');"  // other letter case
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('chkPozo', '0');"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('chkRio', NULL);"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtFolioProd', 'F1');");
    auto d = CDatosFinca::Instancia();
    EXPECT_EQ(d->NombreFinca(), "El Rosal");
    EXPECT_EQ(d->Departamento(), "Antioquia");
    EXPECT_EQ(d->Municipio(), "Rionegro");
    EXPECT_EQ(d->Vereda(), "");
    EXPECT_EQ(d->CodigoWeb(), "");
    EXPECT_EQ(d->Valor("chkPozo"), "No");
    EXPECT_EQ(d->Valor("chkRio"), "Si");
    EXPECT_EQ(d->Valor("chkOtras"), "");
    EXPECT_EQ(d->Valor("txtFolioProd"), "");

    db().exec("UPDATE DatosFinca SET Valor = 'La Palma' WHERE Control = 'txtNomFinca'");
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "El Rosal");
    CDatosFinca::NullInstancia();
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "La Palma");
    EXPECT_EQ(d->NombreFinca(), "El Rosal");
}

TEST_F(ParametrosTest, RegistrarNumeroVersionWritesTheBuildNumber) {
    ScopedPrompter sp;
    const QString numero = QString::number(basActualizador::RevisionPrograma());
    db().exec("UPDATE ParametrosVarios SET Modificado = '2000-01-01 00:00:00' WHERE Nombre = 'ConstruccionBase'");
    basActualizador::RegistrarNumeroVersion();
    EXPECT_EQ(valor("ConstruccionBase").toString(), numero);
    EXPECT_GT(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'").toString(),
              QStringLiteral("2000-01-01 00:00:00"));
    // A farm file without the row gets it.
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'");
    basActualizador::RegistrarNumeroVersion();
    EXPECT_EQ(contar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'"), 1);
    EXPECT_EQ(valor("ConstruccionBase").toString(), numero);
}

TEST_F(ParametrosTest, FnCopiarTablasBringsATableWithItsRowsAndIndexes) {
    ScopedPrompter sp;
    db().exec("DROP TABLE TipoIdentificacion");
    basActualizador::fnCopiarTablas("tipoidentificacion");
    EXPECT_EQ(contar("SELECT count(*) FROM TipoIdentificacion"), 7);
    EXPECT_EQ(db().scalar("SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = 7")
                  .toString(),
              "Transponder");
    db().exec("DROP TABLE DatosFinca");
    basActualizador::fnCopiarTablas("DatosFinca");
    bool indice = false;
    for (const auto& ix : db().indexes("DatosFinca")) indice |= ix.name == "IX_DatosFinca_Control";
    EXPECT_TRUE(indice);
    // A table the template lacks, or a name with "~", passes without a trace.
    basActualizador::fnCopiarTablas("NoEstaEnLaPlantilla");
    basActualizador::fnCopiarTablas("~TMPCLP1234");
    EXPECT_FALSE(db().tableExists("NoEstaEnLaPlantilla"));
    EXPECT_EQ(sp->prompts().size(), 0u);
}

}  // namespace

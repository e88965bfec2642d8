// The farm parameters and the farm record: keys and numbers, the saves and the shared
// object, substituting getters, deletion, the record's properties, the build number and
// the copy of a table from the template.
#include <gtest/gtest.h>

#include "comun/CDatosFinca.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "platform/password/password.h"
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

// ---- Getters, deletion, the shared object and the farm record --------------------------

// The same farm, with every prompt answered by script (none expected unless a test says).
class FincaParametrosTest : public ParametrosTest {
protected:
    qint64 filas(const QString& nombre) {
        return db().scalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toLongLong();
    }
    corv::test::ScopedPrompter sp;
};

TEST_F(FincaParametrosTest, SubstitutingGettersSaveOnlyWhereTheyShould) {
    db().exec("DELETE FROM ParametrosVarios");
    CParametrosVarios p;
    EXPECT_EQ(p.Titulo(), "");
    EXPECT_EQ(p.DiasAtrasProduccionPotrero(), "45");
    EXPECT_EQ(p.DiasCorreoLimiteInsumo(), "3");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM ParametrosVarios").toLongLong(), 0);  // not saved
    EXPECT_EQ(p.PeriodoCostoPromedio(), "6");
    EXPECT_EQ(valor("PeriodoCostoPromedio").toString(), "6");
    EXPECT_EQ(p.FechaCruceValidoLM(), "2015/12/31");
    EXPECT_EQ(valor("FechaCruceValidoLM").toString(), "2015/12/31");

    // A stored value is kept by the first three; any other date is overwritten.
    db().exec("UPDATE ParametrosVarios SET Valor = '2020/01/01' WHERE Nombre = 'FechaCruceValidoLM'");
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasAtrasProduccionPotrero', '10'), "
              "('PeriodoCostoPromedio2', '9')");
    db().exec("UPDATE ParametrosVarios SET Valor = '12' WHERE Nombre = 'PeriodoCostoPromedio'");
    CParametrosVarios q;
    EXPECT_EQ(q.DiasAtrasProduccionPotrero(), "10");
    EXPECT_EQ(q.PeriodoCostoPromedio(), "12");
    EXPECT_EQ(q.Valor("FechaCruceValidoLM"), "2020/01/01");  // as loaded until read
    EXPECT_EQ(q.FechaCruceValidoLM(), "2015/12/31");
    EXPECT_EQ(valor("FechaCruceValidoLM").toString(), "2015/12/31");
    EXPECT_EQ(filas("FechaCruceValidoLM"), 1);
}

TEST_F(FincaParametrosTest, PropertiesFollowTheirKeysAndSettersWriteNothing) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TextoTitulo', 'Hato'), ('UsuarioKardex', 'SI'), "
              "('TipoSincronizacionDelaval', '1'), ('PasswordDelaval', 'x1')");
    CParametrosVarios p;
    EXPECT_EQ(p.Titulo(), "Hato");
    EXPECT_EQ(p.UsuarioKardex(), "SI");
    EXPECT_EQ(p.TipoSincronizacionDelaval(), "1");
    EXPECT_EQ(p.PasswordDelaval(), "x1");
    p.setUsuarioKardex("NO");
    EXPECT_EQ(p.UsuarioKardex(), "NO");
    EXPECT_EQ(valor("UsuarioKardex").toString(), "SI");
}

TEST_F(FincaParametrosTest, EliminarParametroRemovesTheRowAndTheValue) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FechaSincroMaquinaOrdeno', '2024-05-01'), "
              "('VelocidadSensor', '9600')");
    const qint64 log = db().scalar("SELECT count(*) FROM RegistroEliminado").toLongLong();
    auto p = CParametrosVarios::Instancia();
    EXPECT_EQ(p->FechaSincroMaquinaOrdeno(), "2024-05-01");
    p->EliminarParametro(23);
    EXPECT_EQ(p->FechaSincroMaquinaOrdeno(), "");
    EXPECT_EQ(filas("FechaSincroMaquinaOrdeno"), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM RegistroEliminado").toLongLong(), log);  // no log entry
    // VelocidadSensor has no number: nothing deletes it.
    p->EliminarParametro(0);
    p->EliminarParametro(43);
    EXPECT_EQ(filas("VelocidadSensor"), 1);
    EXPECT_EQ(p->VelocidadSensor(), "9600");
}

// A save through a private object reaches the shared one at once.
TEST_F(FincaParametrosTest, APrivateSaveRefreshesTheSharedObject) {
    auto compartido = CParametrosVarios::Instancia();
    EXPECT_EQ(compartido->UsuarioKardex(), "");
    {
        CParametrosVarios privado;
        privado.GuardarParametro(35, "SI");
    }
    EXPECT_EQ(CParametrosVarios::Instancia(), compartido);
    EXPECT_EQ(compartido->UsuarioKardex(), "SI");
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('RutaDelaval', '/d')");
    CParametrosVarios otro;
    compartido->GuardarParametro(20, "/e");  // the shared object's own save
    EXPECT_EQ(compartido->RutaDelaval(), "/e");
    EXPECT_EQ(otro.RutaDelaval(), "/d");  // other private objects keep their snapshot
    CParametrosVarios().EliminarParametro(35);
    EXPECT_EQ(compartido->UsuarioKardex(), "");
}

TEST_F(FincaParametrosTest, ReportPasswordsAreStoredOnlyAsHashes) {
    CParametrosVarios p;
    p.GuardarParametro(12, "secreto1");
    const QString guardado = valor("PasswordEconomia").toString();
    EXPECT_TRUE(password::esHash(guardado));
    EXPECT_FALSE(guardado.contains("secreto1"));
    EXPECT_TRUE(password::coincide("secreto1", guardado));
    EXPECT_EQ(p.PasswordEconomia(), guardado);
    // A value already hashed is stored as given; an empty one stays empty.
    p.GuardarParametro(11, guardado);
    EXPECT_EQ(valor("PasswordContabilidad").toString(), guardado);
    p.GuardarParametro(11, "");
    EXPECT_EQ(valor("PasswordContabilidad").toString(), "");
    // The transfer password too.
    p.GuardarParametro(18, "traslado");
    EXPECT_TRUE(password::coincide("traslado", valor("ContrasenaTransferencia").toString()));
    // Other parameters keep their text (a peer's credential must be sent as it is).
    p.GuardarParametro(27, "delaval");
    EXPECT_EQ(valor("PasswordDelaval").toString(), "delaval");
}

TEST_F(FincaParametrosTest, TheFarmRecordReadsItsThirtyProperties) {
    const std::pair<const char*, const char*> filasRecord[] = {
        {"txtNomFinca", "El Rosal"}, {"cboPais", "Colombia (CO)"}, {"txtHectareas", "120"},
        {"cboExplotacion", "Leche"},  {"txtNomProp0", "Ana"},          {"txtTelProp1", "555"},
        {"txtAltura", "2100"},        {"txtHumRel", "70"},             {"chkRio", "1"},
        {"chkSuperficiales", ""},     {"chkOtras", "0"},               {"chkRiego", "1"},
        {"txtAliasFinca", "rosal"},   {"txtPwdTecnico", "t"},          {"txtLatitud", "6.1"},
        {"txtLongitud", "-75.4"},     {"TXTNOMFINCA", "otro"},         {"txtFolioProd", "F1"},
    };
    for (const auto& [c, v] : filasRecord) db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES (?, ?)", {c, v});
    CDatosFinca d;
    EXPECT_EQ(d.NombreFinca(), "El Rosal");  // other letter case ignored
    EXPECT_EQ(d.Pais(), "Colombia (CO)");
    EXPECT_EQ(d.Hectareas(), "120");
    EXPECT_EQ(d.Explotacion(), "Leche");
    EXPECT_EQ(d.PropietarioNombre(), "Ana");
    EXPECT_EQ(d.TecnicoTelefono(), "555");
    EXPECT_EQ(d.AlturaSobreNivelMar(), "2100");
    EXPECT_EQ(d.HumedadRelativa(), "70");
    EXPECT_EQ(d.AguaRio(), "Si");
    EXPECT_EQ(d.AguaSuperficial(), "Si");  // empty reads "Si"
    EXPECT_EQ(d.AguaOtras(), "No");
    EXPECT_EQ(d.AguaPozo(), "");  // no row
    EXPECT_EQ(d.AliasFinca(), "rosal");
    EXPECT_EQ(d.PasswordTecnico(), "t");
    EXPECT_EQ(d.Latitud(), "6.1");
    EXPECT_EQ(d.Longitud(), "-75.4");
    EXPECT_EQ(d.TecnicoMail(), "");
    EXPECT_EQ(d.Valor("txtFolioProd"), "");
    d.setTecnicoMail("a@b.co");
    EXPECT_EQ(d.TecnicoMail(), "a@b.co");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM DatosFinca WHERE Control = 'txtMailProp1'").toLongLong(), 0);
}

}  // namespace

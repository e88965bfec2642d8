#include <gtest/gtest.h>

#include <QDateTime>

#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

class RegistrosTest : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }

    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    qint64 errores(int numero) { return contar("SELECT count(*) FROM RegistroErrores WHERE Numero = ?", {numero}); }
};

// ---- CargarPropiedad ----

class CargarPropiedadTest : public RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        db().execScript(
            "CREATE TABLE Prueba (ID INTEGER PRIMARY KEY, Largo INTEGER, Doble DOUBLE, Texto VARCHAR(50), "
            "Fecha DATE, Si BOOLEAN, Ole BLOB, Guid TEXT);"
            "INSERT INTO Prueba (ID) VALUES (1);"
            "INSERT INTO Prueba VALUES (2, 42, 2.5, 'abc', '2024-03-05', -1, x'0102', '{AB-CD}');");
        campos = std::make_unique<CamposTabla>(db(), SqlFijo("Prueba"));
        nula = *db().firstRow("SELECT *, 1 + 1 AS Suma, NULL AS Nada FROM Prueba WHERE ID = 1");
        llena = *db().firstRow("SELECT * FROM Prueba WHERE ID = 2");
    }
    std::unique_ptr<CamposTabla> campos;
    db::Row nula, llena;
};

TEST_F(CargarPropiedadTest, DeclaredTypesGiveTheFieldCodes) {
    const std::pair<const char*, int> casos[] = {
        {"Largo", tipoCampo::Largo}, {"Doble", tipoCampo::Doble},   {"Texto", tipoCampo::Texto},
        {"Fecha", tipoCampo::FechaHora}, {"Si", tipoCampo::Booleano}, {"Ole", tipoCampo::ObjetoOLE},
        {"Guid", tipoCampo::Texto},  {"NoEsta", tipoCampo::Desconocido},
    };
    for (const auto& [columna, tipo] : casos) EXPECT_EQ(campos->tipo(columna), tipo) << columna;
    EXPECT_EQ(TipoCampoDeclarado("VARCHAR(255)"), tipoCampo::Texto);
    EXPECT_EQ(TipoCampoDeclarado("  datetime"), tipoCampo::FechaHora);
    EXPECT_EQ(TipoCampoDeclarado(""), tipoCampo::Desconocido);
}

TEST_F(CargarPropiedadTest, NullFieldsTakeTheDefaultOfTheirTypeGroup) {
    ScopedPrompter sp;  // nothing may be shown: an impossible conversion passes silently
    // Numbers: -1 whatever the destination can hold.
    qint32 l = 7;
    CargarPropiedad(l, *campos, nula, "Largo");
    EXPECT_EQ(l, -1);
    double d = 3.5;
    CargarPropiedad(d, *campos, nula, "Doble");
    EXPECT_EQ(d, -1);
    QString sl = "x";
    CargarPropiedad(sl, *campos, nula, "Largo");
    EXPECT_EQ(sl, "-1");
    // Texts and dates: the empty text.
    QString st = "x";
    CargarPropiedad(st, *campos, nula, "Texto");
    EXPECT_EQ(st, "");
    QString sf = "x";
    CargarPropiedad(sf, *campos, nula, "Fecha");
    EXPECT_EQ(sf, "");
    // The empty text cannot become a date or a number: the destination keeps its value.
    QDate f(2020, 1, 1);
    CargarPropiedad(f, *campos, nula, "Fecha");
    EXPECT_EQ(f, QDate(2020, 1, 1));
    qint16 n = 9;
    CargarPropiedad(n, *campos, nula, "Texto");
    EXPECT_EQ(n, 9);
    // An OLE object is never loaded, with or without a value.
    QVariant o = 5;
    CargarPropiedad(o, *campos, nula, "Ole");
    EXPECT_EQ(o, QVariant(5));
    CargarPropiedad(o, *campos, llena, "Ole");
    EXPECT_EQ(o, QVariant(5));
    // A NULL of a computed column has no type: the destination stays as it was.
    qint32 nada = 3;
    CargarPropiedad(nada, *campos, nula, "Nada");
    EXPECT_EQ(nada, 3);
    EXPECT_EQ(sp->prompts().size(), 0u);
    EXPECT_EQ(errores(13), 0);  // the controller passes type mismatches without a record
}

TEST_F(CargarPropiedadTest, ValuesAreConvertedToTheDestinationType) {
    ScopedPrompter sp;
    qint32 l = 0;
    CargarPropiedad(l, *campos, llena, "Largo");
    EXPECT_EQ(l, 42);
    QString s;
    CargarPropiedad(s, *campos, llena, "Largo");
    EXPECT_EQ(s, "42");
    CargarPropiedad(s, *campos, llena, "Doble");
    EXPECT_EQ(s, "2.5");
    qint16 redondeado = 0;
    CargarPropiedad(redondeado, *campos, llena, "Doble");
    EXPECT_EQ(redondeado, 2);  // half to even
    QDate f;
    CargarPropiedad(f, *campos, llena, "Fecha");
    EXPECT_EQ(f, QDate(2024, 3, 5));
    CargarPropiedad(s, *campos, llena, "Fecha");
    EXPECT_EQ(s, "2024-03-05");
    bool b = false;
    CargarPropiedad(b, *campos, llena, "Si");
    EXPECT_TRUE(b);
    CargarPropiedad(s, *campos, llena, "Guid");
    EXPECT_EQ(s, "{AB-CD}");
    qint64 suma = 0;
    CargarPropiedad(suma, *campos, nula, "Suma");  // computed: typed by its value
    EXPECT_EQ(suma, 2);
    qint32 texto = 8;
    CargarPropiedad(texto, *campos, llena, "Texto");  // "abc" is no number
    EXPECT_EQ(texto, 8);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(CargarPropiedadTest, ANullBooleanGoesToTheControllerWhichRecordsIt) {
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, "Error en los Datos Ingresados");
    bool b = true;
    CargarPropiedad(b, *campos, nula, "Si");
    EXPECT_TRUE(b);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroErrores WHERE Numero = 94 AND Procedimiento = 'CargarPropiedad' "
                     "AND Objeto = 'basFunciones' AND Paso = 1"),
              1);
}

// ---- Look-ups ----

TEST_F(RegistrosTest, HallarIdTipoFindsTheFirstRowIgnoringCase) {
    db().exec("INSERT INTO TipoIdentificacionDescripcion (IDTipoIdentificacion, Descripcion) VALUES (9, 'ORejera')");
    ScopedPrompter sp;
    struct Caso {
        const char* texto;
        double id;
    };
    const Caso casos[] = {
        {"orejera", 2},          // the first of the two rows that match
        {"Transponder", 7},
        {"no existe", -1},       // not 0
        {"x' OR '1'='1", -1},    // the text is a value, never part of the statement
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(HallarIdTipo("IDTipoIdentificacion", "TipoIdentificacionDescripcion", "Descripcion", c.texto), c.id)
            << c.texto;
        EXPECT_EQ(HallarIdTipoDBFinca("IDTipoIdentificacion", "TipoIdentificacionDescripcion", "Descripcion", c.texto),
                  c.id)
            << c.texto;
    }
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(RegistrosTest, HallarDescripcionReadsTheTextOfTheId) {
    ScopedPrompter sp;
    EXPECT_EQ(HallarDescripcion("Descripcion", "TipoIdentificacionDescripcion", "IDTipoIdentificacion", 3),
              "IdentificacionNacional");
    EXPECT_EQ(HallarDescripcionDBFinca("NombreTipoIdentificacion", "TipoIdentificacion", "IDTipoIdentificacion", 7),
              "Transponder");
    EXPECT_EQ(HallarDescripcion("Descripcion", "TipoIdentificacionDescripcion", "IDTipoIdentificacion", 99), "");
    // A missing table is passed silently by the controller: nothing found.
    EXPECT_EQ(HallarIdTipo("ID", "NoExiste", "Nombre", "a"), 0);
    EXPECT_EQ(HallarDescripcion("Nombre", "NoExiste", "ID", 1), "");
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(RegistrosTest, ANullDescriptionIsLoggedAndGivesTheEmptyText) {
    db().exec("INSERT INTO TipoIdentificacionDescripcion (IDTipoIdentificacion, Descripcion) VALUES (8, NULL)");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, "Error en los Datos Ingresados");
    EXPECT_EQ(HallarDescripcion("Descripcion", "TipoIdentificacionDescripcion", "IDTipoIdentificacion", 8), "");
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroErrores WHERE Numero = 94 AND Procedimiento = 'HallarDescripcion'"), 1);
}

TEST(RegistrosSinFinca, ALookUpWithoutAFarmAsksAndReturnsZero) {
    g_dbFinca.reset();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort, "Error en los Datos Ingresados");
    EXPECT_EQ(HallarIdTipo("IDTipoIdentificacion", "TipoIdentificacion", "NombreTipoIdentificacion", "Nombre"), 0);
    // The deletion log never shows anything; it only says it wrote nothing.
    EXPECT_FALSE(RegistrarEliminado(5, "{A}"));
    std::shared_ptr<db::Database> ninguna;
    EXPECT_FALSE(RegistrarEliminadoDao(5, "{A}", ninguna));
    EXPECT_FALSE(RegistrarEliminadosConsulta(41, "GuidFincaParametro", "Nombre = ?", {"x"}, ninguna));
}

// ---- The deletion log ----

TEST_F(RegistrosTest, RegistrarEliminadoWritesTheCatalogueNameTheGuidAndNow) {
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    EXPECT_TRUE(RegistrarEliminado(5, "{11111111-2222-3333-4444-555555555555}"));
    const QDateTime despues = QDateTime::currentDateTime().addSecs(2);
    const auto fila = db().firstRow("SELECT * FROM RegistroEliminado");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("NombreTabla").toString(), "Animales");
    EXPECT_EQ(fila->value("GuidRegistro").toString(), "{11111111-2222-3333-4444-555555555555}");
    const QDateTime cuando = QDateTime::fromString(fila->value("FechaModificacion").toString(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(cuando >= antes && cuando <= despues) << qPrintable(fila->value("FechaModificacion").toString());

    // A GUID that tries to end the statement is stored as it is.
    EXPECT_TRUE(RegistrarEliminado(41, "x'); DROP TABLE ParametrosVarios; --"));
    EXPECT_TRUE(db().tableExists("ParametrosVarios"));
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ParametrosVarios' "
                     "AND GuidRegistro = 'x''); DROP TABLE ParametrosVarios; --'"),
              1);
    // A number outside the catalogue logs a row that names no table, as the system did.
    EXPECT_TRUE(RegistrarEliminado(152, "{B}"));
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = '' AND GuidRegistro = '{B}'"), 1);
}

TEST_F(RegistrosTest, RegistrarEliminadoDaoUsesTheOpenFarmWhenGivenNone) {
    std::shared_ptr<db::Database> base;
    EXPECT_TRUE(RegistrarEliminadoDao(103, "{C}", base));
    EXPECT_EQ(base, g_dbFinca);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Partos' AND GuidRegistro = '{C}'"), 1);
}

TEST_F(RegistrosTest, RegistrarEliminadosConsultaLogsEveryRowThatMeetsTheCondition) {
    const QStringList guids = [&] {
        QStringList g;
        db::Query q = db().query("SELECT GuidTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion > 5 "
                                 "ORDER BY IDTipoIdentificacion");
        while (q.next()) g << q.value(0).toString();
        return g;
    }();
    ASSERT_EQ(guids.size(), 2);
    EXPECT_TRUE(RegistrarEliminadosConsulta(133, "GuidTipoIdentificacion", "IDTipoIdentificacion > ?", {5}, g_dbFinca));
    QStringList escritos;
    db::Query q = db().query("SELECT NombreTabla, GuidRegistro, FechaModificacion FROM RegistroEliminado ORDER BY GuidRegistro");
    QSet<QString> fechas;
    while (q.next()) {
        EXPECT_EQ(q.value("NombreTabla").toString(), "TipoIdentificacion");
        escritos << q.value("GuidRegistro").toString();
        fechas << q.value("FechaModificacion").toString();
    }
    QStringList esperados = guids;
    esperados.sort();
    EXPECT_EQ(escritos, esperados);
    EXPECT_EQ(fechas.size(), 1);

    // No row meets the condition: nothing is written.
    EXPECT_TRUE(RegistrarEliminadosConsulta(133, "GuidTipoIdentificacion", "IDTipoIdentificacion = ?", {99}, g_dbFinca));
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 2);
    // A table the farm file lacks, or an empty condition: false, nothing written.
    EXPECT_FALSE(RegistrarEliminadosConsulta(128, "GuidTecnicoInspeccionCL", "ID = ?", {1}, g_dbFinca));
    EXPECT_FALSE(RegistrarEliminadosConsulta(133, "GuidTipoIdentificacion", "", {}, g_dbFinca));
    EXPECT_FALSE(RegistrarEliminadosConsulta(-1, "GuidTipoIdentificacion", "IDTipoIdentificacion = ?", {1}, g_dbFinca));
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 2);
}

TEST_F(RegistrosTest, RegistrarEliminadosConsultaWritesIntoTheDatabaseItIsGiven) {
    corv::test::FarmFile otra;
    otra.db()->exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('Prueba', '1')");
    EXPECT_TRUE(RegistrarEliminadosConsulta(41, "GuidFincaParametro", "Nombre = :nombre",
                                            db::Params::named({{":nombre", "Prueba"}}), otra.db()));
    EXPECT_EQ(otra.db()->scalar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'ParametrosVarios'").toInt(), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}

// A deletion and its log rows are one unit: either both stay or neither.
class EliminarRegistrandoTest : public RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        for (int id : {1, 2, 3}) db().exec("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (?, ?)", {id, "A"});
    }
};

TEST_F(EliminarRegistrandoTest, LogsThenDeletesTheSameRows) {
    const QString guid = db().scalar("SELECT GuidIdentificacion FROM Identificacion WHERE IDAnimal = 2").toString();
    EXPECT_EQ(EliminarRegistrando(db(), 51, "GuidIdentificacion", "IDAnimal = ?", {2}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Identificacion' AND GuidRegistro = ?",
                     {guid}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 1);
}

TEST_F(EliminarRegistrandoTest, WhenTheLogFailsNothingIsDeleted) {
    db().execScript("CREATE TRIGGER sin_registro BEFORE INSERT ON RegistroEliminado "
                    "BEGIN SELECT RAISE(ABORT, 'registro lleno'); END;");
    EXPECT_THROW(EliminarRegistrando(db(), 51, "GuidIdentificacion", "IDAnimal <= ?", {2}), Error);
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 3);
    // The classic writers say so, so their callers can stop too.
    EXPECT_FALSE(RegistrarEliminado(51, "{D}"));
    EXPECT_FALSE(RegistrarEliminadosConsulta(51, "GuidIdentificacion", "IDAnimal = ?", {1}, g_dbFinca));
}

TEST_F(EliminarRegistrandoTest, WhenTheDeletionFailsTheLogRowsGoToo) {
    db().execScript("CREATE TRIGGER sin_borrar BEFORE DELETE ON Identificacion "
                    "BEGIN SELECT RAISE(ABORT, 'protegida'); END;");
    EXPECT_THROW(EliminarRegistrando(db(), 51, "GuidIdentificacion", "IDAnimal = ?", {1}), Error);
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}

TEST_F(EliminarRegistrandoTest, RefusesWhatWouldDeleteBlindly) {
    // No condition would delete every row; no code names no table.
    EXPECT_THROW(EliminarRegistrando(db(), 51, "GuidIdentificacion", "  ", {}), Error);
    EXPECT_THROW(EliminarRegistrando(db(), 152, "GuidIdentificacion", "IDAnimal = ?", {1}), Error);
    EXPECT_THROW(EscribirRegistroEliminado(db(), -1, "{E}"), Error);
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}

TEST_F(EliminarRegistrandoTest, InsideTheCallersTransactionTheLogRollsBackWithIt) {
    {
        db::Transaction t = db().transaction();
        EscribirRegistroEliminado(db(), 51, "{F}");
        EXPECT_EQ(EscribirRegistrosEliminados(db(), 51, "GuidIdentificacion", "IDAnimal = ?", {3}), 1);
        db().exec("DELETE FROM Identificacion WHERE IDAnimal = 3");
        // not committed
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Identificacion"), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}

// ---- Greatest common divisor ----

TEST(MaximoComunDivisor, ReducesTheValuesOfColumnsTwoAndThree) {
    using Fila = std::vector<QVariant>;
    const auto fila = [](QVariant a, QVariant b) { return Fila{QVariant(), QVariant(), a, b, QVariant()}; };
    struct Caso {
        const char* nombre;
        std::vector<Fila> arreglo;
        double mcd;
    };
    const std::vector<Caso> casos = {
        {"50 100 25 75", {fila(50, 100), fila(25, 75)}, 25},
        {"12 8", {fila(12, 8)}, 4},
        {"7 5", {fila(7, 5)}, 1},
        {"fractions", {fila(50, 25), fila(12.5, 37.5)}, 12.5},
        {"negative first", {fila(-3, 6)}, -3},
        {"all zero or empty", {fila(0, 5), fila(QVariant(), 3), fila("", 4)}, 0},
        {"no rows", {}, 0},
        {"empty column 3 counts as 0", {fila(6, QVariant()), fila(9, 3)}, 3},
        {"text numbers", {fila("40", "60")}, 20},
        {"five by five, rows skipped", {fila(50, 50), fila(0, 0), fila(25, 25), fila(0, 0), fila(0, 0)}, 25},
    };
    ScopedPrompter sp;
    for (const Caso& c : casos) EXPECT_EQ(MaximoComunDivisorArreglo(c.arreglo), c.mcd) << c.nombre;
}

}  // namespace

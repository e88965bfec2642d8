// The upgrade's table work: report, comparison against the template, levelling, copying.
#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "app/actualizador/actualizador.h"
#include "comun/actualizador/comparacion.h"
#include "app/actualizador/frmCapturaActualizador.h"
#include "comun/Globales.h"
#include "app/frmReporteActualizador.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basActualizador;
using corv::test::ScopedPrompter;

namespace {

const QString kCajaError = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

class TablasActualizador : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override {
        g_dbPlantilla.reset();
        g_dbFinca.reset();
    }
    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    qint64 filas(const QString& tabla) {
        return contar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoteIdentifier(tabla)));
    }
    qint64 reportes(const QString& tipo, const QString& accion, const QString& tabla = {}) {
        return contar(QStringLiteral("SELECT count(*) FROM ReporteActualizador WHERE TipoElemento = ? AND Accion = ? "
                                     "AND (? = '' OR NombreTabla = ?)"),
                      {tipo, accion, tabla, tabla});
    }
    bool tieneIndice(const QString& tabla, const QString& indice) {
        for (const auto& ix : db().indexes(tabla))
            if (ix.name == indice) return true;
        return false;
    }
    // A template of the test's own, plain SQLite, as the upgrade opens it.
    db::Database& plantillaPropia(const QString& sql) {
        g_dbPlantilla = db::Database::create(dir.filePath(QStringLiteral("pFinca.bkp")), db::KeyMode::None);
        g_dbPlantilla->execScript(sql);
        return *g_dbPlantilla;
    }
    QTemporaryDir dir;
};

// ---- Lists --------------------------------------------------------------------------------

TEST_F(TablasActualizador, ListsNameTheirTablesAndEveryTemplateTableHasItsFields) {
    int niveladas = 0;
    for (const auto& t : TablasNivelar()) niveladas += t.tabla.isEmpty() ? 0 : 1;
    EXPECT_EQ(TablasNivelar().size(), 91u);
    EXPECT_EQ(niveladas, 87);
    EXPECT_EQ(TablasCatalogo().size(), 31u);
    EXPECT_EQ(PosicionTablaNivelar("Animales"), 7);
    EXPECT_EQ(PosicionTablaNivelar("animales"), 0);  // letter case counts
    EXPECT_EQ(PosicionTablaNivelar(""), 0);           // the empty rows name nothing
    EXPECT_EQ(PosicionTablaCatalogo("EquivalenciaCamposMaqOrd"), 31);
    EXPECT_EQ(PosicionTablaCatalogo("Animales"), 0);
    for (const auto& t : TablasNivelar()) {
        if (t.tabla.isEmpty()) continue;
        EXPECT_EQ(PosicionTablaCatalogo(t.tabla), 0) << t.tabla.toStdString();
    }

    // The template the program ships: each listed table it holds rows of has the listed
    // fields, by which those rows are found in a farm file.
    db::OpenOptions o;
    o.key = db::KeyMode::None;
    o.readOnly = true;
    auto plantilla = db::Database::open(QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"), o);
    for (const auto* lista : {&TablasNivelar(), &TablasCatalogo()})
        for (const auto& t : *lista) {
            if (t.tabla.isEmpty() || !plantilla->tableExists(t.tabla)) continue;
            if (plantilla->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoteIdentifier(t.tabla)))
                    .toLongLong() == 0)
                continue;
            for (const QString& campo : t.campos.split(',')) {
                EXPECT_TRUE(plantilla->columnExists(t.tabla, campo)) << t.tabla.toStdString() << "." << campo.toStdString();
            }
        }
}

// ---- Report ---------------------------------------------------------------------------------

TEST_F(TablasActualizador, ReportTablesAreCreatedEmptiedAndKeepCounting) {
    ScopedPrompter sp;
    db().exec("DROP TABLE ReporteActualizador");
    db().exec("DROP TABLE EliminadosActualizador");
    ASSERT_TRUE(BorrarReporteAnterior());
    EXPECT_TRUE(db().tableExists("ReporteActualizador"));
    EXPECT_TRUE(db().tableExists("EliminadosActualizador"));

    const QString largo(130, QChar(u'é'));
    RegistrarDiferencia("Animales", "Registro", largo, "Insertar", 1);
    RegistrarDiferencia("Pesajes", "Campo", "Peso", "Agregado", 12);
    EXPECT_EQ(db().scalar("SELECT NombreElemento FROM ReporteActualizador WHERE NombreTabla = 'Animales'").toString(),
              largo.left(100));
    db().exec("INSERT INTO EliminadosActualizador VALUES (1, 'x')");

    // A second run empties both; the numbering goes on from where it stood.
    ASSERT_TRUE(BorrarReporteAnterior());
    EXPECT_EQ(filas("ReporteActualizador"), 0);
    EXPECT_EQ(filas("EliminadosActualizador"), 0);
    RegistrarDiferencia("-Consulta-", "Consulta", "vw_X", "Actualizada", 0);
    EXPECT_EQ(contar("SELECT IDReporteActualizador FROM ReporteActualizador"), 3);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

// ---- The shipped template against farms made from it -----------------------------------------

std::map<QString, qint64> cuentas(db::Database& db) {
    std::map<QString, qint64> m;
    for (const QString& t : db.tables())
        m[t] = db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoteIdentifier(t))).toLongLong();
    return m;
}

TEST_F(TablasActualizador, AFarmEqualToTheTemplateKeepsItsTablesAndRows) {
    ScopedPrompter sp;
    db().exec("INSERT INTO ListaDestino (Descripcion) VALUES ('Feria propia')");
    ASSERT_TRUE(BorrarReporteAnterior());
    const auto antes = cuentas(db());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();
    EXPECT_EQ(cuentas(db()), antes);
    EXPECT_EQ(filas("ReporteActualizador"), 0);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(TablasActualizador, AnOlderFarmIsBroughtToTheTemplateKeepingEveryRow) {
    ScopedPrompter sp;
    db::Database& f = db();
    // A levelled table without a column the template added, with a template row missing.
    f.exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PropioDeLaFinca', 'sí')");
    f.exec("DELETE FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'");
    f.exec("CREATE TABLE PV_viejo AS SELECT Nombre, Valor, Modificado, Creado FROM ParametrosVarios");
    f.exec("DROP TABLE ParametrosVarios");
    f.exec("ALTER TABLE PV_viejo RENAME TO ParametrosVarios");
    f.exec("CREATE INDEX IX_Viejo ON ParametrosVarios (Valor)");  // an index the template does not have
    const qint64 parametros = filas("ParametrosVarios");

    // A table of neither list without a column, with NULLs and dates in its rows.
    f.exec("DELETE FROM RegistroErrores");
    f.exec("INSERT INTO RegistroErrores (Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, Fecha_Hora) "
           "VALUES (3022, 'Duplicado', 'frmX', 'Guardar', 4, NULL, '2019-03-01 10:20:30')");
    f.exec("INSERT INTO RegistroErrores (Numero, Descripcion, Fecha_Hora) VALUES (13, NULL, NULL)");
    f.exec("CREATE TABLE RE_viejo (Numero INTEGER, Descripcion VARCHAR(255), Objeto VARCHAR(50), "
           "Procedimiento VARCHAR(50), IDAnimal INTEGER, Fecha_Hora DATETIME)");
    f.exec("INSERT INTO RE_viejo SELECT Numero, Descripcion, Objeto, Procedimiento, IDAnimal, Fecha_Hora "
           "FROM RegistroErrores");
    f.exec("DROP TABLE RegistroErrores");
    f.exec("ALTER TABLE RE_viejo RENAME TO RegistroErrores");

    // A catalogue with a row of the farm's own and a template row missing.
    const qint64 tipos = filas("TipoIdentificacion");
    const qint64 ultimo = contar("SELECT max(IDTipoIdentificacion) FROM TipoIdentificacion");
    f.exec("DELETE FROM TipoIdentificacion WHERE IDTipoIdentificacion = ?", {ultimo});
    f.exec("INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) VALUES (50, 'Tatuaje')");

    // A table the farm file lacks.
    f.exec("DROP TABLE ListaHallazgos");
    f.exec("DELETE FROM DatosCentralizacion WHERE NombreTabla = 'ListaHallazgos'");

    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();

    // Levelled: the column is back with a GUID in every row; every row kept; the template's row back.
    EXPECT_TRUE(f.columnExists("ParametrosVarios", "GuidFincaParametro"));
    EXPECT_EQ(filas("ParametrosVarios"), parametros + 1);
    EXPECT_EQ(contar("SELECT count(*) FROM ParametrosVarios WHERE GuidFincaParametro IS NULL"), 0);
    EXPECT_EQ(f.scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'PropioDeLaFinca'").toString(), "sí");
    EXPECT_EQ(contar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'"), 1);
    EXPECT_TRUE(tieneIndice("ParametrosVarios", "IX_ParametrosVarios_Nombre"));
    EXPECT_FALSE(tieneIndice("ParametrosVarios", "IX_Viejo"));
    EXPECT_EQ(reportes("Campo", "Agregado", "ParametrosVarios"), 1);
    EXPECT_EQ(reportes("Registro", "Insertar", "ParametrosVarios"), 1);

    // Neither list: rebuilt, not replaced; values keep their types (NULL stays NULL).
    EXPECT_TRUE(f.columnExists("RegistroErrores", "Paso"));
    EXPECT_EQ(filas("RegistroErrores"), 2);
    EXPECT_EQ(f.scalar("SELECT Fecha_Hora FROM RegistroErrores WHERE Numero = 3022").toString(), "2019-03-01 10:20:30");
    EXPECT_EQ(f.scalar("SELECT typeof(Numero) || typeof(IDAnimal) || typeof(Descripcion) FROM RegistroErrores "
                       "WHERE Numero = 13")
                  .toString(),
              "integernullnull");
    EXPECT_FALSE(f.tableExists("_bkpRegistroErrores"));

    // Catalogue: the farm's own row stays, the template's missing row comes back with its id.
    EXPECT_EQ(filas("TipoIdentificacion"), tipos + 1);
    EXPECT_EQ(f.scalar("SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = 50")
                  .toString(),
              "Tatuaje");
    EXPECT_EQ(contar("SELECT count(*) FROM TipoIdentificacion WHERE IDTipoIdentificacion = ?", {ultimo}), 1);

    // The missing table: the template's, with its synchronisation row and its report row.
    EXPECT_TRUE(f.tableExists("ListaHallazgos"));
    EXPECT_EQ(reportes("Tabla", "Agregada", "ListaHallazgos"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM DatosCentralizacion WHERE NombreTabla = 'ListaHallazgos'"), 1);

    // A second comparison finds nothing more to do.
    ASSERT_TRUE(BorrarReporteAnterior());
    const auto despues = cuentas(f);
    ASSERT_TRUE(CompararTablas());
    EXPECT_EQ(cuentas(f), despues);
    EXPECT_EQ(filas("ReporteActualizador"), 0);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

// ---- A template of the test's own -------------------------------------------------------------

TEST_F(TablasActualizador, ARefusedRowFailsTheCopyBackAndTheRowsStayInTheCopy) {
    ScopedPrompter sp;
    plantillaPropia("CREATE TABLE Medidas (ID INTEGER PRIMARY KEY, Peso REAL, Obligatorio INTEGER NOT NULL);");
    db().exec("CREATE TABLE Medidas (ID INTEGER PRIMARY KEY, Peso REAL)");
    db().exec("INSERT INTO Medidas VALUES (1, 10.5), (2, NULL)");
    ASSERT_TRUE(BorrarReporteAnterior());
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    EXPECT_FALSE(CompararTablas());
    EXPECT_FALSE(UltimoFalloComparacion().isEmpty());
    EXPECT_EQ(filas("_bkpMedidas"), 2);
    EXPECT_EQ(filas("Medidas"), 0);
    EXPECT_EQ(reportes("Campo", "Agregado", "Medidas"), 1);
}

TEST_F(TablasActualizador, ALeftOverCopyIsReplacedOnlyWhenEmpty) {
    ScopedPrompter sp;
    plantillaPropia("CREATE TABLE Medidas (ID INTEGER PRIMARY KEY, Peso REAL, Nota TEXT);");
    db().exec("CREATE TABLE Medidas (ID INTEGER PRIMARY KEY, Peso REAL)");
    db().exec("INSERT INTO Medidas VALUES (1, 10.5)");
    db().exec("CREATE TABLE _bkpMedidas (ID INTEGER, Peso REAL)");
    db().exec("INSERT INTO _bkpMedidas VALUES (2, 20)");
    ASSERT_TRUE(BorrarReporteAnterior());
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    EXPECT_FALSE(CompararTablas());
    EXPECT_EQ(filas("_bkpMedidas"), 1);
    EXPECT_EQ(filas("Medidas"), 1);
    EXPECT_FALSE(db().columnExists("Medidas", "Nota"));

    db().exec("DELETE FROM _bkpMedidas");
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();
    EXPECT_TRUE(db().columnExists("Medidas", "Nota"));
    EXPECT_EQ(filas("Medidas"), 1);
    EXPECT_FALSE(db().tableExists("_bkpMedidas"));
}

TEST_F(TablasActualizador, ATableOfNeitherListIsRebuiltWithTheTemplatesIndexesAndItsOwnRows) {
    ScopedPrompter sp;
    plantillaPropia(
        "CREATE TABLE Medidas (ID INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, Fecha DATE, Peso REAL, "
        "Nota VARCHAR(50), Extra TEXT DEFAULT 'x');"
        "CREATE INDEX IX_Medidas_Fecha ON Medidas (Fecha);"
        "CREATE UNIQUE INDEX IX_Medidas_Animal ON Medidas (IDAnimal, Fecha);"
        "CREATE TABLE MSysObjetos (A INTEGER);"
        "INSERT INTO Medidas (IDAnimal, Fecha) VALUES (99, '2001-01-01');");
    // Field names match without letter case, as SQLite's do; the farm's extra column goes.
    db().exec("CREATE TABLE Medidas (id INTEGER PRIMARY KEY, idanimal INTEGER, Fecha DATE, Peso REAL, "
              "Nota VARCHAR(20), Sobra TEXT)");
    db().exec("CREATE INDEX IX_Medidas_Fecha ON Medidas (Peso)");
    db().exec("INSERT INTO Medidas VALUES (5, 1, '2020-02-29', 12.5, 'ok', 'a'), (9, 2, NULL, NULL, NULL, NULL)");
    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();

    EXPECT_EQ(filas("Medidas"), 2);
    EXPECT_EQ(db().scalar("SELECT typeof(ID) || typeof(Fecha) || typeof(Peso) || Extra FROM Medidas WHERE ID = 5")
                  .toString(),
              "integertextrealx");
    EXPECT_EQ(db().scalar("SELECT Fecha FROM Medidas WHERE ID = 5").toString(), "2020-02-29");
    EXPECT_EQ(db().scalar("SELECT typeof(Fecha) || typeof(Peso) || typeof(Nota) FROM Medidas WHERE ID = 9").toString(),
              "nullnullnull");
    EXPECT_FALSE(db().columnExists("Medidas", "Sobra"));
    EXPECT_EQ(contar("SELECT count(*) FROM Medidas WHERE IDAnimal = 99"), 0);  // no template rows here
    QStringList columnas;
    for (const auto& ix : db().indexes("Medidas"))
        if (ix.name == "IX_Medidas_Fecha") columnas = ix.columns;
    EXPECT_EQ(columnas, QStringList{"Fecha"});
    EXPECT_TRUE(tieneIndice("Medidas", "IX_Medidas_Animal"));
    // One row per difference: the changed size and the new column; the case of a name is none.
    EXPECT_EQ(reportes("Campo", "Modificado", "Medidas"), 1);
    EXPECT_EQ(reportes("Campo", "Agregado", "Medidas"), 1);
    EXPECT_FALSE(db().tableExists("MSysObjetos"));
    // A new row takes the next number after the kept ones.
    db().exec("INSERT INTO Medidas (IDAnimal) VALUES (3)");
    EXPECT_EQ(contar("SELECT ID FROM Medidas WHERE IDAnimal = 3"), 10);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(TablasActualizador, LevellingAddsTheTemplateRowsItsKeyDoesNotFind) {
    ScopedPrompter sp;
    plantillaPropia(
        "CREATE TABLE ListaActividades (IDActividad INTEGER PRIMARY KEY, Descripcion TEXT);"
        "CREATE TABLE ListaRubros (IDRubro INTEGER PRIMARY KEY, IDActividad INTEGER, IDTipo INTEGER, "
        "IDConcepto INTEGER, Descripcion TEXT COLLATE NOCASE_ES, Activo BOOLEAN, GuidRubro TEXT DEFAULT 'g');"
        "CREATE TABLE CategoriasActividad (IDCategoria INTEGER, IDActividad INTEGER, Nombre TEXT);"
        "CREATE TABLE RazasCrucesLM (IDRaza INTEGER, GuidRazasCrucesLM TEXT, Nombre TEXT);"
        "INSERT INTO ListaActividades VALUES (1, 'Ganadería');"
        "INSERT INTO ListaRubros VALUES (70, 1, 3, 4, 'Venta de leche', -1, '{A}'), (71, 1, 3, 5, 'Vacunas', 0, '{B}');"
        "INSERT INTO CategoriasActividad VALUES (8, 2, 'Terneros');"
        "INSERT INTO RazasCrucesLM VALUES (1, '{0A-B}', 'Puro'), (2, '{0C-D}', 'Cruce');");
    db().exec("DROP TABLE IF EXISTS ListaActividades");
    db().exec("DROP TABLE IF EXISTS ListaRubros");
    db().exec("CREATE TABLE ListaActividades (IDActividad INTEGER PRIMARY KEY, Descripcion TEXT)");
    db().exec("INSERT INTO ListaActividades VALUES (40, 'Agricultura'), (41, 'Ganadería')");
    db().exec("CREATE TABLE ListaRubros (IDRubro INTEGER PRIMARY KEY, IDActividad INTEGER, IDTipo INTEGER, "
              "IDConcepto INTEGER, Descripcion TEXT, Activo BOOLEAN, GuidRubro TEXT DEFAULT 'g')");
    db().exec("INSERT INTO ListaRubros VALUES (3, 40, 1, 1, 'VACUNAS', 0, '{Z}')");
    db().exec("DROP TABLE IF EXISTS CategoriasActividad");
    db().exec("DROP TABLE IF EXISTS RazasCrucesLM");
    db().exec("CREATE TABLE CategoriasActividad (IDCategoria INTEGER, IDActividad INTEGER, Nombre TEXT)");
    db().exec("CREATE TABLE RazasCrucesLM (IDRaza INTEGER, GuidRazasCrucesLM TEXT, Nombre TEXT)");
    db().exec("INSERT INTO RazasCrucesLM VALUES (7, '{0a-b}', 'Mío')");
    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();

    // ListaRubros: the farm's "Ganadería" id; the template's type and concept; no id or GUID of the template's.
    EXPECT_EQ(filas("ListaRubros"), 2);
    const auto r = db().firstRow("SELECT * FROM ListaRubros WHERE Descripcion = 'Venta de leche'");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("IDActividad").toInt(), 41);
    EXPECT_EQ(r->value("IDTipo").toInt(), 3);
    EXPECT_EQ(r->value("IDConcepto").toInt(), 4);
    EXPECT_EQ(r->value("Activo").toInt(), -1);
    EXPECT_NE(r->value("IDRubro").toInt(), 70);
    EXPECT_EQ(r->value("GuidRubro").toString(), "g");
    // CategoriasActividad takes the template's ids.
    EXPECT_EQ(contar("SELECT count(*) FROM CategoriasActividad WHERE IDCategoria = 8 AND IDActividad = 2"), 1);
    // A GUID key is found whatever its letter case.
    EXPECT_EQ(filas("RazasCrucesLM"), 2);
    EXPECT_EQ(db().scalar("SELECT GuidRazasCrucesLM FROM RazasCrucesLM WHERE Nombre = 'Cruce'").toString(), "{0C-D}");
    EXPECT_EQ(reportes("Registro", "Insertar"), 3);
    EXPECT_EQ(db().scalar("SELECT NombreElemento FROM ReporteActualizador WHERE NombreTabla = 'CategoriasActividad'")
                  .toString(),
              "8, 2, 'Terneros'");
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(TablasActualizador, ATemplateRowAddedByANumberKeyIsFoundAgainNextTime) {
    ScopedPrompter sp;
    plantillaPropia("CREATE TABLE Grupos (IDGrupo INTEGER PRIMARY KEY, IDPadre INTEGER, Nombre TEXT);"
                    "INSERT INTO Grupos VALUES (5, 1, 'Temporal');");
    db().exec("DROP TABLE IF EXISTS Grupos");
    db().exec("CREATE TABLE Grupos (IDGrupo INTEGER PRIMARY KEY, IDPadre INTEGER, Nombre TEXT)");
    db().exec("INSERT INTO Grupos VALUES (1, NULL, 'Mío')");
    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();
    ASSERT_TRUE(CompararTablas());
    EXPECT_EQ(filas("Grupos"), 2);
    const auto r = db().firstRow("SELECT * FROM Grupos WHERE Nombre = 'Temporal'");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value("IDGrupo").toInt(), 5);
    EXPECT_TRUE(r->isNull("IDPadre"));  // other ids are the farm's to give
    EXPECT_EQ(reportes("Registro", "Insertar", "Grupos"), 1);
}

TEST_F(TablasActualizador, ACatalogueKeepsItsOwnRowsAndGetsTheMissingOnes) {
    ScopedPrompter sp;
    plantillaPropia(
        "CREATE TABLE TipoServicio (IDTipoServicio INTEGER PRIMARY KEY, Descripcion TEXT, Orden INTEGER);"
        "INSERT INTO TipoServicio VALUES (1, 'Monta', 1), (2, 'Inseminación', 2), (3, 'Transferencia', 3);");
    // The farm's copy lacks a column, and gave id 2 to a row of its own.
    db().exec("DROP TABLE IF EXISTS TipoServicio");
    db().exec("CREATE TABLE TipoServicio (IDTipoServicio INTEGER PRIMARY KEY, Descripcion TEXT)");
    db().exec("INSERT INTO TipoServicio VALUES (1, 'Monta'), (3, 'Monta dirigida')");
    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas()) << UltimoFalloComparacion().toStdString();
    EXPECT_EQ(filas("TipoServicio"), 4);
    EXPECT_EQ(db().scalar("SELECT Descripcion FROM TipoServicio WHERE IDTipoServicio = 3").toString(),
              "Monta dirigida");
    EXPECT_EQ(db().scalar("SELECT IDTipoServicio FROM TipoServicio WHERE Descripcion = 'Inseminación'").toInt(), 2);
    EXPECT_GT(db().scalar("SELECT IDTipoServicio FROM TipoServicio WHERE Descripcion = 'Transferencia'").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT Orden FROM TipoServicio WHERE Descripcion = 'Inseminación'").toInt(), 2);
    EXPECT_EQ(reportes("Registro", "Insertar", "TipoServicio"), 2);
    EXPECT_EQ(reportes("Tabla", "Agregada"), 0);

    // With every template row there and the same fields, nothing changes.
    ASSERT_TRUE(BorrarReporteAnterior());
    ASSERT_TRUE(CompararTablas());
    EXPECT_EQ(filas("TipoServicio"), 4);
    EXPECT_EQ(filas("ReporteActualizador"), 0);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(TablasActualizador, CopyingNeverReplacesAFarmTableThatHoldsRows) {
    ScopedPrompter sp;
    plantillaPropia("CREATE TABLE Lluvias2 (Fecha DATE, Milimetros REAL);"
                    "CREATE INDEX IX_Lluvias2_Fecha ON Lluvias2 (Fecha);"
                    "INSERT INTO Lluvias2 VALUES ('2020-01-01', 3.5), (NULL, NULL);");
    ASSERT_TRUE(BorrarReporteAnterior());
    fnCopiarTablas("lluvias2");
    EXPECT_EQ(filas("Lluvias2"), 2);
    EXPECT_EQ(db().scalar("SELECT typeof(Milimetros) FROM Lluvias2 WHERE Fecha = '2020-01-01'").toString(), "real");
    EXPECT_EQ(contar("SELECT count(*) FROM Lluvias2 WHERE Fecha IS NULL AND Milimetros IS NULL"), 1);
    EXPECT_TRUE(tieneIndice("Lluvias2", "IX_Lluvias2_Fecha"));
    EXPECT_EQ(contar("SELECT NumeroRegistros FROM ReporteActualizador WHERE TipoElemento = 'Tabla'"), 2);

    db().exec("INSERT INTO Lluvias2 VALUES ('2021-05-05', 1)");
    sp->expectMsgBox(ui::vbIgnore, kCajaError);
    fnCopiarTablas("Lluvias2");
    EXPECT_EQ(filas("Lluvias2"), 3);
    fnCopiarTablas("NoEstaEnLaPlantilla");  // passes without a trace
    EXPECT_EQ(sp->pending(), 0u);
}

// ---- The report window -------------------------------------------------------------------------

TEST_F(TablasActualizador, ReportWindowSharesItsWidthByTheLongestValues) {
    ScopedPrompter sp;
    {
        frmReporteActualizador vacio;
        EXPECT_EQ(vacio.grdActualizador.rowCount(), 0);
        EXPECT_EQ(vacio.lblNomFinca->text(), QStringLiteral("Finca: ") + QDir::toNativeSeparators(db().path()));
        EXPECT_FALSE(vacio.cmdDetalles->isEnabled());
        EXPECT_FALSE(vacio.cmdIngresoDatos->isEnabled());
        EXPECT_TRUE(vacio.cmdCerrar->isEnabled());
    }
    RegistrarDiferencia("Animales", "Campo", "Peso", "Agregado", 1200);
    RegistrarDiferencia("Pesajes", "Registro", "'abcdefghijkl'", "Insertar", 1);
    frmReporteActualizador f;
    ASSERT_EQ(f.grdActualizador.rowCount(), 2);
    auto& g = f.grdActualizador;
    EXPECT_FALSE(g.column("IDReporteActualizador").isVisible());
    EXPECT_FALSE(g.allowUpdate());
    EXPECT_FALSE(g.allowAddNew());
    EXPECT_FALSE(g.allowDelete());
    // Longest values: 8, 8, 14, 8, 4 characters; the grid is wider than 42 × 90 twips.
    const int ancho = f.anchoGrillaTwips();
    ASSERT_GT(ancho, 42 * 90);
    for (const auto& [col, largo] : std::vector<std::pair<QString, int>>{
             {"NombreTabla", 8}, {"TipoElemento", 8}, {"NombreElemento", 14}, {"Accion", 8}, {"NumeroRegistros", 4}}) {
        EXPECT_NEAR(g.column(col).width(), double(ancho) * largo / 42, 1.0) << col.toStdString();
        EXPECT_TRUE(g.column(col).isLocked());
    }
    // A selection does not outlive a move of the current cell.
    f.vistaActualizador->selectRow(0);
    ASSERT_TRUE(f.vistaActualizador->selectionModel()->hasSelection());
    g.setCurrentCell(1, 2);
    EXPECT_FALSE(f.vistaActualizador->selectionModel()->hasSelection());

    frmCapturaActualizador captura;
    EXPECT_EQ(captura.windowTitle(),
              QStringLiteral("Captura de Datos para los Campos Nuevos en la Versión Actual de Corval"));
    EXPECT_EQ(captura.cmdAplicar->text(), QStringLiteral("A&plicar"));

    // Resizing places the grid and the buttons by the window's size.
    f.resize(900, 600);
    f.Form_Resize();
    const int dpi = f.logicalDpiX();
    EXPECT_NEAR(f.vistaActualizador->height(), grid::GridView::twipsToPixels(600 * 1440 / dpi - 1900, dpi), 2);
    EXPECT_NEAR(f.cmdCerrar->x(), grid::GridView::twipsToPixels(900 * 1440 / dpi - 1425, dpi), 2);
    EXPECT_EQ(sp->prompts().size(), 0u);
}

}  // namespace

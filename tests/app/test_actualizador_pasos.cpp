// The upgrade's driver and its own steps: clean-up, indexes, saved queries, left-over
// copies, identification types, change stamps; and a whole run on an older farm file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "app/actualizador/actualizador.h"
#include "comun/actualizador/comparacion.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "app/frmReporteActualizador.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
namespace ba = corv::basActualizador;

namespace {

std::shared_ptr<db::Database> abrirPlantilla() {
    db::OpenOptions o;
    o.key = db::KeyMode::None;
    o.readOnly = true;
    return db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), o);
}

qint64 contar(db::Database& db, const QString& sql, const db::Params& p = {}) {
    return db.scalar(sql, p).toLongLong();
}

QByteArray resumen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class Actualizador : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        ba::g_dbPlantilla = abrirPlantilla();
        ba::LimpiarFallo();
    }
    void TearDown() override {
        g_dbFinca.reset();
        if (ba::g_dbPlantilla) ba::g_dbPlantilla->close();
        ba::g_dbPlantilla.reset();
    }
    corv::test::ScopedPrompter sp;
};

TEST_F(Actualizador, CleanUpRemovesOrphansAndSameEventDuplicatesAndLogsThem) {
    auto& d = db();
    d.exec("DROP INDEX IX_Identificacion_IDAnimal");
    d.exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (0, 'nadie'), (10, 'Lola'), (11, 'Mora')");
    // Calvings: three copies of calving 1 (the last changed stays), a placeholder with a date.
    d.exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, Modificado) VALUES "
           "(10, 1, '2020-01-01', '2021-01-01'), (10, 1, '2020-01-01', '2023-01-01'), (10, 1, '2020-01-01', NULL), "
           "(10, 2, '2021-03-01', '2021-03-01'), (10, 0, '2019-01-01', '2019-01-01'), (0, 1, '2020-01-01', NULL)");
    // Entries: the same entry twice (the unstamped one goes); a re-entry on another date stays.
    d.exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, Modificado) VALUES "
           "(10, '2018-05-01', NULL), (10, '2018-05-01', '2018-05-02'), (10, '2022-02-02', '2022-02-02'), "
           "(11, '2018-05-01', '2018-05-01'), (0, '2018-05-01', NULL)");
    d.exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, Modificado) VALUES "
           "(11, '2019-01-01', '2019-01-01'), (11, '2019-01-01', '2019-01-01'), (11, '2020-01-01', NULL)");
    // Identifications: the lower id goes even when changed later.
    d.exec("INSERT INTO Identificacion (IDIdentificacion, IDAnimal, Orejera, Modificado) VALUES "
           "(1, 10, 'A', '2024-01-01'), (2, 10, 'B', '2020-01-01'), (3, 11, 'C', NULL)");
    d.exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, 0, '2020-01-01'), (1, 10, '2020-01-01')");
    d.exec("DELETE FROM Potreros WHERE IDPotrero = 0");
    d.exec("INSERT INTO Potreros (IDPotrero, Nombre, Activo, Modificado) VALUES (0, 'Todos', 0, '2000-01-01')");
    const qint64 logAntes = contar(d, "SELECT count(*) FROM RegistroEliminado");

    ASSERT_TRUE(ba::EliminarDatosInconsistentes());

    EXPECT_EQ(contar(d, "SELECT count(*) FROM Animales WHERE IDAnimal = 0"), 0);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Pastoreo"), 1);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Partos WHERE IDAnimal = 10 AND IDParto = 1"), 1);
    EXPECT_EQ(d.scalar("SELECT Modificado FROM Partos WHERE IDAnimal = 10 AND IDParto = 1").toString(), "2023-01-01");
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Partos WHERE IDAnimal = 10 AND IDParto = 2"), 1);
    EXPECT_TRUE(d.scalar("SELECT Fecha FROM Partos WHERE IDParto = 0").isNull());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 10"), 2);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 10 AND Modificado IS NULL"), 0);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 11"), 1);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 11"), 2);
    EXPECT_EQ(d.scalar("SELECT group_concat(IDIdentificacion) FROM Identificacion").toString(), "2,3");
    EXPECT_EQ(d.scalar("SELECT Activo FROM Potreros WHERE IDPotrero = 0").toInt(), -1);
    // Every deleted row is in the deletion log: 1 animal, 1+2 calvings, 1 stay, 2 entries,
    // 1 exit, 1 identification.
    EXPECT_EQ(contar(d, "SELECT count(*) FROM RegistroEliminado") - logAntes, 9);

    // A second run finds nothing to do.
    const qint64 log = contar(d, "SELECT count(*) FROM RegistroEliminado");
    ASSERT_TRUE(ba::EliminarDatosInconsistentes());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM RegistroEliminado"), log);
}

TEST_F(Actualizador, CleanUpPassesOverTablesOfAnOldFileThatLackColumns) {
    auto& d = db();
    d.exec("CREATE TABLE v (IDEntradaAnimales INTEGER PRIMARY KEY, Fecha DATE, IDAnimal INTEGER)");
    d.exec("DROP TABLE EntradaAnimales");
    d.exec("ALTER TABLE v RENAME TO EntradaAnimales");
    d.exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (10, '2018-05-01'), (10, '2018-05-01')");
    ASSERT_TRUE(ba::EliminarDatosInconsistentes());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM EntradaAnimales"), 2);
}

TEST_F(Actualizador, IndexesAreDroppedAndEveryTemplateIndexComesBack) {
    auto& d = db();
    d.exec("CREATE INDEX IX_Propio ON Animales (Sexo)");
    ASSERT_TRUE(ba::EliminarIndices());
    for (const QString& t : d.tables())
        for (const db::IndexInfo& ix : d.indexes(t)) EXPECT_TRUE(ix.sql.isEmpty()) << ix.name.toStdString();

    ASSERT_TRUE(ba::IgualarIndices());
    auto plantilla = abrirPlantilla();
    for (const QString& t : plantilla->tables())
        for (const db::IndexInfo& ix : plantilla->indexes(t)) {
            if (ix.sql.isEmpty()) continue;
            bool esta = false;
            for (const db::IndexInfo& f : d.indexes(t)) esta = esta || f.name == ix.name;
            EXPECT_TRUE(esta) << ix.name.toStdString();  // ordinary indexes too
        }
    EXPECT_FALSE(d.firstRow("SELECT name FROM sqlite_master WHERE name = 'IX_Propio'").has_value());
    // A second pass changes nothing.
    ASSERT_TRUE(ba::IgualarIndices());
}

TEST_F(Actualizador, RowsThatBreakAUniqueIndexStopTheRunInsteadOfBeingDropped) {
    auto& d = db();
    ASSERT_TRUE(ba::EliminarIndices());
    d.exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Lola'), (2, 'Lola')");
    EXPECT_FALSE(ba::IgualarIndices());
    EXPECT_TRUE(ba::UltimoFallo().contains("IX_Animales_Nombre"));
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Animales"), 2);
}

TEST_F(Actualizador, LeftOverCopiesGoAndTheirRowsComeBackWhenTheTableNeedsThem) {
    auto& d = db();
    ASSERT_TRUE(ba::BorrarReporteAnterior());
    d.exec("CREATE TABLE _bkpUno (a)");
    d.exec("CREATE TABLE _bkpDos (a)");
    d.exec("CREATE TABLE _BKPTres (a)");
    ASSERT_TRUE(ba::EliminarTablasBackup());
    EXPECT_FALSE(d.tableExists("_bkpUno"));
    EXPECT_FALSE(d.tableExists("_bkpDos"));
    EXPECT_TRUE(d.tableExists("_BKPTres"));  // the prefix is matched as written
    EXPECT_EQ(contar(d, "SELECT count(*) FROM ReporteActualizador WHERE TipoElemento = 'Tabla Backup' "
                        "AND NombreElemento = 'Tabla' AND Accion = 'Eliminada'"),
              2);

    // A copy a levelling left: its rows go back into the table and the copy is emptied.
    d.exec("CREATE TABLE _bkpListaGrupo AS SELECT * FROM ListaGrupo WHERE 0");
    d.exec("INSERT INTO _bkpListaGrupo (IDGrupo, Descripcion) VALUES (77, 'Vacas secas')");
    ASSERT_TRUE(ba::IgualarIndices());
    EXPECT_EQ(d.scalar("SELECT Descripcion FROM ListaGrupo WHERE IDGrupo = 77").toString(), "Vacas secas");
    EXPECT_EQ(contar(d, "SELECT count(*) FROM _bkpListaGrupo"), 0);
}

TEST_F(Actualizador, SavedQueriesFollowTheTemplate) {
    auto& d = db();
    ASSERT_TRUE(ba::BorrarReporteAnterior());
    // Same text in other case and spacing: left alone. Changed text: replaced. Missing:
    // created. The farm's own: kept.
    const QString texto = d.firstRow("SELECT sql FROM sqlite_master WHERE name = 'cns_Pastoreo'")->value("sql").toString();
    d.exec("DROP VIEW cns_Pastoreo");
    d.exec(QString(texto).replace("CREATE VIEW cns_Pastoreo AS\n", "CREATE VIEW CNS_PASTOREO   AS  ").replace("\n", "\n\n  "));
    d.exec("DROP VIEW cns_PastoreoGalpon");
    d.exec("CREATE VIEW cns_PastoreoGalpon AS SELECT 1 AS IDAnimal");
    d.exec("CREATE VIEW vw_Propia AS SELECT 2 AS x");
    ASSERT_TRUE(ba::IgualarConsultas());

    auto plantilla = abrirPlantilla();
    for (const db::ViewInfo& v : plantilla->viewInfos()) {
        const auto f = d.firstRow("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE", {v.name});
        ASSERT_TRUE(f.has_value()) << v.name.toStdString();
        EXPECT_EQ(ba::NormalizarConsulta(f->value("sql").toString()), ba::NormalizarConsulta(v.sql));
    }
    EXPECT_TRUE(d.viewExists("vw_Propia"));
    EXPECT_EQ(d.scalar("SELECT group_concat(NombreElemento) FROM ReporteActualizador WHERE NombreTabla = '-Consulta-' "
                       "AND TipoElemento = 'Consulta' AND Accion = 'Actualizada'")
                  .toString(),
              "cns_PastoreoGalpon");
    // The replaced query works on the farm's tables.
    EXPECT_NO_THROW(d.scalar("SELECT count(*) FROM cns_PastoreoGalpon"));
}

TEST_F(Actualizador, IdentificationTypesAreFilledOnlyWhenThereAreNone) {
    auto& d = db();
    d.exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (10, 'Lola'), (11, NULL), (12, 'Mora')");
    d.exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (12, 'Mora', 'E-12')");

    // Types present: nothing changes.
    ASSERT_TRUE(ba::ActualizarIdentificacion());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Identificacion"), 1);

    // An emptied table hands out higher ids: the parameter takes the one "Nombre" got.
    d.exec("DELETE FROM TipoIdentificacion");
    ASSERT_TRUE(ba::ActualizarIdentificacion());
    EXPECT_EQ(d.scalar("SELECT group_concat(NombreTipoIdentificacion) FROM "
                       "(SELECT NombreTipoIdentificacion FROM TipoIdentificacion ORDER BY IDTipoIdentificacion)")
                  .toString(),
              "Nombre,Orejera,IdentificacionNacional,IdentificacionSanitaria");
    const QString idNombre =
        d.scalar("SELECT IDTipoIdentificacion FROM TipoIdentificacion WHERE NombreTipoIdentificacion = 'Nombre'").toString();
    EXPECT_GT(idNombre.toInt(), 7);
    EXPECT_EQ(d.scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString(), idNombre);
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Identificacion"), 3);
    EXPECT_TRUE(d.scalar("SELECT Nombre FROM Identificacion WHERE IDAnimal = 11").isNull());
    EXPECT_EQ(d.scalar("SELECT Orejera FROM Identificacion WHERE IDAnimal = 12").toString(), "E-12");

    ASSERT_TRUE(ba::ActualizarIdentificacion());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM TipoIdentificacion"), 4);
}

TEST_F(Actualizador, ChangeStampsFillOnlyEmptyStampsOfTheListedTables) {
    auto& d = db();
    EXPECT_EQ(ba::TablasModificado().size(), 86);
    d.exec("INSERT INTO Animales (IDAnimal, Nombre, Modificado, Creado) VALUES (1, 'a', NULL, NULL), "
           "(2, 'b', '2001-01-01', NULL)");
    d.exec("INSERT INTO RumitagGps (Modificado) VALUES (NULL)");
    ASSERT_TRUE(ba::ActualizarModificado());
    EXPECT_EQ(contar(d, "SELECT count(*) FROM Animales WHERE Modificado IS NULL OR Creado IS NULL"), 0);
    EXPECT_EQ(d.scalar("SELECT Modificado FROM Animales WHERE IDAnimal = 2").toString(), "2001-01-01");
    EXPECT_EQ(contar(d, "SELECT count(*) FROM RumitagGps WHERE Modificado IS NULL"), 1);
}

// ---- The whole run -------------------------------------------------------------------

class ActualizacionCompleta : public ::testing::Test {
protected:
    void TearDown() override {
        g_dbFinca.reset();
        ba::g_dbPlantilla.reset();
    }
    corv::test::FarmFile farm;
    corv::test::ScopedPrompter sp;
};

// Makes the farm file look like one of an older schema, with rows everywhere.
void envejecer(db::Database& d) {
    d.exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (10, 'Lola'), (11, 'Mora')");
    d.exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, Modificado) VALUES (10, '2018-05-01', NULL), "
           "(10, '2018-05-01', '2018-05-02'), (10, '2022-02-02', '2022-02-02'), (11, '2018-05-01', NULL)");
    d.exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (5, 'Novillas')");
    // A table without a column the template has, rebuilt as an old file had it.
    d.exec("CREATE TABLE ListaGrupoVieja (IDGrupo INTEGER PRIMARY KEY AUTOINCREMENT, Descripcion VARCHAR(50), "
           "Creado DATETIME, Modificado DATETIME, GuidListaGrupo TEXT)");
    d.exec("INSERT INTO ListaGrupoVieja (IDGrupo, Descripcion, Creado, Modificado, GuidListaGrupo) "
           "SELECT IDGrupo, Descripcion, Creado, Modificado, GuidListaGrupo FROM ListaGrupo");
    d.exec("DROP TABLE ListaGrupo");
    d.exec("ALTER TABLE ListaGrupoVieja RENAME TO ListaGrupo");
    // A catalogue row of the farm's own.
    d.exec("INSERT INTO ListaMotivosSalida (NombreMotivo) VALUES ('Robo')");
    // A changed index and a changed saved query.
    d.exec("DROP INDEX IX_EntradaAnimales_IDAnimal");
    d.exec("CREATE INDEX IX_EntradaAnimales_IDAnimal ON EntradaAnimales (Fecha)");
    d.exec("DROP VIEW cns_Pastoreo");
    d.exec("CREATE VIEW cns_Pastoreo AS SELECT IDAnimal FROM Pastoreo");
    d.exec("UPDATE ParametrosVarios SET Valor = '-3' WHERE Nombre = 'ConstruccionBase'");
}

TEST_F(ActualizacionCompleta, AnOlderFarmFileReachesTheTemplateSchemaAndKeepsItsRows) {
    envejecer(*farm.db());
    const qint64 motivos = contar(*farm.db(), "SELECT count(*) FROM ListaMotivosSalida");
    farm.db()->close();

    sp->expectMsgBox(ui::vbOK, "La comparación ha terminado con éxito");
    ba::ActualizarArchivoFinca(farm.path());
    EXPECT_FALSE(fincaAbierta());
    EXPECT_FALSE(ba::g_dbPlantilla);

    auto d = farm.reopen();
    auto plantilla = abrirPlantilla();
    for (const QString& t : plantilla->tables()) {
        ASSERT_TRUE(d->tableExists(t)) << t.toStdString();
        for (const db::ColumnInfo& c : plantilla->columns(t))
            EXPECT_TRUE(d->columnExists(t, c.name)) << (t + "." + c.name).toStdString();
        for (const db::IndexInfo& ix : plantilla->indexes(t)) {
            if (ix.sql.isEmpty()) continue;
            const auto f = d->firstRow("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", {ix.name});
            ASSERT_TRUE(f.has_value()) << ix.name.toStdString();
            EXPECT_EQ(f->value("sql").toString(), ix.sql);
        }
    }
    for (const db::ViewInfo& v : plantilla->viewInfos())
        EXPECT_EQ(ba::NormalizarConsulta(d->firstRow("SELECT sql FROM sqlite_master WHERE name = ?", {v.name})
                                             ->value("sql")
                                             .toString()),
                  ba::NormalizarConsulta(v.sql));
    // Rows kept: the group, the farm's own exit motive, the re-entry; the duplicate entry went.
    EXPECT_EQ(d->scalar("SELECT Descripcion FROM ListaGrupo WHERE IDGrupo = 5").toString(), "Novillas");
    EXPECT_EQ(contar(*d, "SELECT count(*) FROM ListaMotivosSalida"), motivos);
    EXPECT_EQ(contar(*d, "SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 10"), 2);
    EXPECT_EQ(contar(*d, "SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 11"), 1);
    EXPECT_EQ(d->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'").toString(),
              QString::number(ba::RevisionPrograma()));
    EXPECT_EQ(contar(*d, "SELECT count(*) FROM EntradaAnimales WHERE Modificado IS NULL OR Creado IS NULL"), 0);
    // The report tells what was done.
    EXPECT_GE(contar(*d, "SELECT count(*) FROM ReporteActualizador WHERE NombreElemento = 'cns_Pastoreo' "
                         "AND Accion = 'Actualizada'"),
              1);
    EXPECT_GE(contar(*d, "SELECT count(*) FROM ReporteActualizador WHERE NombreTabla = 'ListaGrupo'"), 1);
    // Opened as the farm, the report window lists what the run did.
    g_dbFinca = d;
    {
        frmReporteActualizador reporte;
        EXPECT_EQ(reporte.grdActualizador.rowCount(), contar(*d, "SELECT count(*) FROM ReporteActualizador"));
        EXPECT_GT(reporte.grdActualizador.rowCount(), 0);
    }
    g_dbFinca.reset();
    // The checked copy taken before the run stays.
    EXPECT_FALSE(QDir(paths::dataFile("BackupCorval")).entryList({"Prueba_antes_actualizacion_*.fin"}).isEmpty());
}

TEST_F(ActualizacionCompleta, AFailureMidwayLeavesTheFileAsItWasAndKeepsTheCopy) {
    // Two rows with the value the template indexes as unique: the index cannot be made
    // without dropping one of them, so the run is undone.
    auto& d = *farm.db();
    d.exec("DROP INDEX IX_DatosCentralizacion_NombreTabla");
    d.exec("INSERT INTO DatosCentralizacion (NombreTabla) VALUES ('Animales'), ('Animales')");
    d.exec("DROP VIEW cns_Pastoreo");
    d.exec("CREATE VIEW cns_Pastoreo AS SELECT IDAnimal FROM Pastoreo");
    d.close();
    const QByteArray antes = resumen(farm.path());
    const QDir copias(paths::dataFile("BackupCorval"));
    const QStringList previas = copias.entryList({"Prueba_antes_actualizacion_*.fin"});

    sp->expectMsgBox(ui::vbOK, "la finca quedó como estaba");
    ba::ActualizarArchivoFinca(farm.path());
    EXPECT_FALSE(fincaAbierta());

    EXPECT_EQ(resumen(farm.path()), antes);
    QStringList nuevas = copias.entryList({"Prueba_antes_actualizacion_*.fin"});
    for (const QString& n : previas) nuevas.removeAll(n);
    ASSERT_EQ(nuevas.size(), 1);
    EXPECT_EQ(resumen(copias.filePath(nuevas.first())), antes);
    auto r = farm.reopen();
    EXPECT_EQ(r->scalar("SELECT sql FROM sqlite_master WHERE name = 'cns_Pastoreo'").toString(),
              "CREATE VIEW cns_Pastoreo AS SELECT IDAnimal FROM Pastoreo");
    EXPECT_EQ(contar(*r, "SELECT count(*) FROM DatosCentralizacion WHERE NombreTabla = 'Animales'"), 2);
}

}  // namespace

// The template farm database, the tool that builds it, and farm files made from it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <set>

#include "support/farm_fixture.h"
#include "platform/core/error.h"
#include "platform/db/database.h"

using corv::db::Database;
using corv::db::KeyMode;

namespace {

const QString kPlantilla = QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp");
const QRegularExpression kGuidForm(
    QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));

bool plainSqliteHeader(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

struct ExpectedTable {
    const char* table;
    QStringList columns;  // in table order: some writers insert or read by position
};

const std::vector<ExpectedTable>& expectedTables() {
    static const std::vector<ExpectedTable> t = {
        {"RegistroErrores",
         {"Numero", "Descripcion", "Objeto", "Procedimiento", "Paso", "IDAnimal", "Fecha_Hora"}},
        {"RegistroEliminado", {"NombreTabla", "FechaModificacion", "GuidRegistro"}},
        {"ParametrosVarios", {"Nombre", "Valor", "Modificado", "Creado", "GuidFincaParametro"}},
        {"FechasListados", {"Inicial", "Final", "Proyeccion"}},
        {"DatosCentralizacion",
         {"IDDatosCentralizacion", "NombreTabla", "FechaUltimoEnvio", "FechaUltimaDescarga",
          "VersionUltimaDescarga"}},
        {"TipoIdentificacion",
         {"IDTipoIdentificacion", "NombreTipoIdentificacion", "Creado", "Modificado",
          "GuidTipoIdentificacion"}},
        {"TipoIdentificacionDescripcion", {"IDTipoIdentificacion", "Descripcion"}},
        {"Identificacion",
         {"IDIdentificacion", "IDAnimal", "Nombre", "Orejera", "IdentificacionNacional",
          "IdentificacionSanitaria", "CertificadoADN", "Transponder", "Otra", "Modificado", "Creado",
          "GuidIdentificacion"}},
        {"PastoreoVisual", {"IDAnimal"}},
    };
    return t;
}

QStringList columnNames(const Database& db, const QString& table) {
    QStringList names;
    for (const auto& c : db.columns(table)) names << c.name;
    return names;
}

std::shared_ptr<Database> openPlantilla() {
    corv::db::OpenOptions o;
    o.key = KeyMode::None;
    o.readOnly = true;
    return Database::open(kPlantilla, o);
}

}  // namespace

// --- the built template ---

TEST(Plantilla, IsAPlainSqliteFileWithTheExpectedTables) {
    ASSERT_TRUE(QFile::exists(kPlantilla)) << qPrintable(kPlantilla);
    EXPECT_TRUE(plainSqliteHeader(kPlantilla));
    auto db = openPlantilla();
    EXPECT_FALSE(db->encrypted());
    for (const auto& t : expectedTables()) {
        SCOPED_TRACE(t.table);
        ASSERT_TRUE(db->tableExists(t.table));
        EXPECT_EQ(columnNames(*db, t.table), t.columns);
    }
}

TEST(Plantilla, EveryGuidAndStampColumnHasADefault) {
    // Columns that hold another row's GUID are filled by their writers.
    const std::set<QString> foreignGuids = {QStringLiteral("RegistroEliminado.GuidRegistro")};
    auto db = openPlantilla();
    for (const QString& table : db->tables()) {
        for (const auto& c : db->columns(table)) {
            const bool guid = c.name.startsWith(QLatin1String("Guid"));
            const bool stamp = c.name == QLatin1String("Creado") || c.name == QLatin1String("Modificado");
            if ((guid && !foreignGuids.count(table + '.' + c.name)) || stamp) {
                EXPECT_TRUE(c.defaultValue.isValid()) << qPrintable(table + '.' + c.name);
            }
        }
    }
}

TEST(Plantilla, SeedRows) {
    auto db = openPlantilla();
    bool ok = false;
    EXPECT_GE(db->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {"ConstruccionBase"})
                  .toString().toInt(&ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM FechasListados").toInt(), 1);

    // Every kind names an existing column of Identificacion and has its description;
    // the kind in force is one of them.
    const QStringList identificacion = columnNames(*db, "Identificacion");
    auto q = db->query(
        "SELECT t.IDTipoIdentificacion, t.NombreTipoIdentificacion, d.Descripcion "
        "FROM TipoIdentificacion t LEFT JOIN TipoIdentificacionDescripcion d "
        "ON d.IDTipoIdentificacion = t.IDTipoIdentificacion ORDER BY t.IDTipoIdentificacion");
    int kinds = 0;
    while (q.next()) {
        ++kinds;
        const QString column = q.value("NombreTipoIdentificacion").toString();
        EXPECT_TRUE(identificacion.contains(column)) << qPrintable(column);
        EXPECT_EQ(q.value("Descripcion").toString(), column);
    }
    EXPECT_EQ(kinds, 7);
    const QString enVigor =
        db->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString();
    EXPECT_EQ(db->scalar("SELECT NombreTipoIdentificacion FROM TipoIdentificacion "
                         "WHERE IDTipoIdentificacion = ?", {enVigor.toInt()}).toString(),
              QStringLiteral("Nombre"));
}

// --- defaults and constraints, on a farm file made from the template ---

class PlantillaFarm : public corv::test::FarmTest {};

TEST_F(PlantillaFarm, InsertFillsGuidAndStamps) {
    struct Case {
        const char* table;
        const char* insert;
        const char* guid;
    };
    const Case cases[] = {
        {"ParametrosVarios", "INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, 'x')",
         "GuidFincaParametro"},
        {"TipoIdentificacion", "INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES (?)",
         "GuidTipoIdentificacion"},
        {"Identificacion", "INSERT INTO Identificacion (IDAnimal) VALUES (?)", "GuidIdentificacion"},
    };
    const QRegularExpression stampForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QStringList guids;
        for (int i : {101, 102}) {
            db().exec(c.insert, {QVariant(i).toString()});
            const auto row = db().firstRow(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(c.table),
                                           {db().lastInsertId()});
            ASSERT_TRUE(row.has_value());
            const QString guid = row->value(c.guid).toString();
            EXPECT_TRUE(kGuidForm.match(guid).hasMatch()) << qPrintable(guid);
            guids << guid;
            for (const char* stamp : {"Creado", "Modificado"}) {
                const QString text = row->value(stamp).toString();
                ASSERT_TRUE(stampForm.match(text).hasMatch()) << stamp << ": " << qPrintable(text);
                // Local time, not UTC.
                const auto when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                EXPECT_LE(std::abs(when.secsTo(now)), 120) << qPrintable(text);
            }
        }
        EXPECT_NE(guids[0], guids[1]);
    }
}

TEST_F(PlantillaFarm, OneRowPerKeyAndCaseInsensitiveNames) {
    db().exec("INSERT INTO DatosCentralizacion (NombreTabla, FechaUltimoEnvio) VALUES ('Abortos', "
              "'1800-01-01 00:00:00')");
    EXPECT_EQ(db().scalar("SELECT VersionUltimaDescarga FROM DatosCentralizacion").toInt(), 0);
    db().exec("INSERT INTO Identificacion (IDAnimal, Orejera) VALUES (7, 'Perú-1')");
    const char* duplicates[] = {
        "INSERT INTO ParametrosVarios (Nombre) VALUES ('construccionbase')",
        "INSERT INTO DatosCentralizacion (NombreTabla) VALUES ('ABORTOS')",
        "INSERT INTO Identificacion (IDAnimal) VALUES (7)",
    };
    for (const char* insert : duplicates) {
        SCOPED_TRACE(insert);
        try {
            db().exec(insert);
            ADD_FAILURE() << "duplicate accepted";
        } catch (const corv::Error& e) {
            EXPECT_EQ(e.numero(), corv::nerr::DuplicateKey);
        }
    }
    EXPECT_EQ(db().scalar("SELECT IDAnimal FROM Identificacion WHERE Orejera = 'PERÚ-1'").toInt(), 7);
}

// --- the tool ---

class Mkplantilla : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& sql) {
        QFile f(tmp.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sql);
        return f.fileName();
    }
    int run(const QStringList& sqlFiles) {
        QProcess p;
        p.start(QStringLiteral(CORV_MKPLANTILLA), QStringList{out} + sqlFiles);
        EXPECT_TRUE(p.waitForFinished(60000));
        stderrText = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir tmp;
    QString out = tmp.filePath(QStringLiteral("salida.bkp"));
    QString stderrText;
};

TEST_F(Mkplantilla, BuildsAPlainFileWithMacrosExpanded) {
    const QString a = write("00_a.sql",
                            "CREATE TABLE Uno (Nombre VARCHAR(20), GuidUno TEXT DEFAULT {{GUID}},\n"
                            "  Creado DATETIME DEFAULT {{AHORA}});\n");
    const QString b = write("10_b.sql", "-- later file sees the earlier one\nINSERT INTO Uno (Nombre) VALUES ('x');\n");
    ASSERT_EQ(run({a, b}), 0) << qPrintable(stderrText);
    EXPECT_TRUE(plainSqliteHeader(out));
    EXPECT_FALSE(QFile::exists(out + ".tmp"));
    corv::db::OpenOptions o;
    o.key = KeyMode::None;
    auto db = Database::open(out, o);
    const auto row = db->firstRow("SELECT * FROM Uno");
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(kGuidForm.match(row->value("GuidUno").toString()).hasMatch());
    EXPECT_FALSE(row->isNull("Creado"));
}

TEST_F(Mkplantilla, AFailedBuildLeavesNoFile) {
    struct Case {
        const char* name;
        QByteArray sql;  // empty: the file is not written
    };
    const Case cases[] = {
        {"syntax.sql", "CREATE TABLE Dos (a INTEGER);\nCREATE TABLA Tres (b);\n"},
        {"macro.sql", "CREATE TABLE Dos (a TEXT DEFAULT {{NADA}});\n"},
        {"duplicate.sql", "CREATE TABLE Uno (a INTEGER);\n"},
        {"missing.sql", {}},
    };
    const QString good = write("00_good.sql", "CREATE TABLE Uno (a INTEGER);\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = c.sql.isEmpty() ? tmp.filePath(c.name) : write(c.name, c.sql);
        write("salida.bkp", "an earlier template");  // replaced, not kept, by a failed build
        EXPECT_NE(run({good, bad}), 0);
        EXPECT_TRUE(stderrText.contains(c.name)) << qPrintable(stderrText);
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(QFile::exists(out + ".tmp"));
        EXPECT_FALSE(QFile::exists(out + ".tmp-journal"));
    }
}

// --- farm files made from the template ---

TEST(FarmFile, IsEncryptedAndKeepsItsRows) {
    corv::test::FarmFile farm;
    EXPECT_FALSE(plainSqliteHeader(farm.path()));
    EXPECT_TRUE(farm.db()->encrypted());
    for (const auto& t : expectedTables()) EXPECT_TRUE(farm.db()->tableExists(t.table)) << t.table;

    farm.db()->exec("INSERT INTO RegistroErrores (Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {3075, QStringLiteral("Error de sintaxis"), "frmPrincipal", "mnuNueva_Click", 2, 0});
    farm.db()->exec("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?",
                    {QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 6, 30)});

    auto db = farm.reopen();
    const auto error = db->firstRow("SELECT * FROM RegistroErrores");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->value("Numero").toInt(), 3075);
    EXPECT_EQ(error->value("Procedimiento").toString(), QStringLiteral("mnuNueva_Click"));
    EXPECT_FALSE(error->isNull("Fecha_Hora"));
    EXPECT_EQ(db->scalar("SELECT Final FROM FechasListados").toString(), QStringLiteral("2024-12-31"));

    // Without the installation's key the file cannot be read.
    corv::db::OpenOptions plain;
    plain.key = KeyMode::None;
    try {
        auto other = Database::open(farm.path(), plain);
        other->scalar("SELECT COUNT(*) FROM sqlite_master");
        ADD_FAILURE() << "opened without the key";
    } catch (const corv::Error& e) {
        EXPECT_EQ(e.numero(), corv::nerr::NotValidPassword);
    }
}

// Rows the template brings carry GUIDs written in the schema, never one drawn at build
// time: every build gives every farm file the same GUID for the same row, and the web copy
// and the transfers between farm files find catalogue rows by it.
TEST_F(Mkplantilla, EverySeedRowHasTheSameGuidInEveryBuild) {
    QDir schema(QStringLiteral(CORV_SOURCE_DIR "/schema"));
    QStringList archivos;
    for (const QString& f : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        archivos << schema.filePath(f);
    ASSERT_FALSE(archivos.isEmpty());
    ASSERT_EQ(run(archivos), 0) << qPrintable(stderrText);

    corv::db::OpenOptions o;
    o.key = KeyMode::None;
    o.readOnly = true;
    auto otra = Database::open(out, o);
    auto enviada = openPlantilla();
    int filas = 0;
    for (const QString& tabla : enviada->tables()) {
        for (const auto& c : enviada->columns(tabla)) {
            if (!c.name.startsWith(QLatin1String("Guid"))) continue;
            const QString sql = QStringLiteral("SELECT rowid AS Fila, %1 AS G FROM %2 ORDER BY rowid")
                                    .arg(Database::quoteIdentifier(c.name), Database::quoteIdentifier(tabla));
            const auto a = enviada->query(sql).all();
            const auto b = otra->query(sql).all();
            ASSERT_EQ(a.size(), b.size()) << qPrintable(tabla);
            for (size_t i = 0; i < a.size(); ++i) {
                ++filas;
                EXPECT_EQ(a[i].value("G").toString(), b[i].value("G").toString())
                    << qPrintable(tabla) << " row " << a[i].value("Fila").toLongLong();
                EXPECT_TRUE(kGuidForm.match(a[i].value("G").toString()).hasMatch()) << qPrintable(tabla);
            }
        }
    }
    EXPECT_GT(filas, 100);  // the seeded catalogues, not an empty template
}

// Files, dialogs, logs and the spreadsheet export of basFunciones, against a real farm
// file (the error controller records and asks) and real folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "comun/Globales.h"
#include "comun/basFunciones_archivos.h"
#include "platform/core/paths.h"
#include "platform/test_xlsx_lector.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace bf = corv::basFunciones;
using corv::test::LectorXlsx;
using corv::test::ScopedPrompter;

namespace {

const QString kCaja = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& datos = "x") {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(datos);
}

class ArchivosD : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        bf::setVisorTexto([this](const QString& ruta) {
            abiertos << ruta;
            return true;
        });
        // The desktop of this test: a home folder of its own.
        home = qgetenv("HOME");
        config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    void TearDown() override {
        bf::setVisorTexto(nullptr);
        qputenv("HOME", home);
        if (config.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", config);
        corv::g_dbFinca.reset();
    }
    int erroresRegistrados(const QString& procedimiento) {
        return db().scalar(QStringLiteral("SELECT count(*) FROM RegistroErrores WHERE Procedimiento = ?"),
                           {procedimiento})
            .toInt();
    }

    QTemporaryDir dir;
    QStringList abiertos;
    QByteArray home, config;
};

TEST_F(ArchivosD, LogsAreWrittenWhereTheyBelongAndShownOnlyWhenAsked) {
    const QString escritorio = bf::CarpetaEscritorio();
    bf::GenerarArchivoLog(QStringLiteral("primera línea ñ"), QStringLiteral("LogErroresMovimientosPorGPS"), false);
    const QString ruta = QDir(escritorio).filePath(QStringLiteral("LogErroresMovimientosPorGPS.txt"));
    EXPECT_EQ(leer(ruta), QStringLiteral("primera línea ñ\r\n").toUtf8());
    EXPECT_TRUE(abiertos.isEmpty());

    bf::GenerarArchivoLog(QStringLiteral("segunda"), QStringLiteral("LogErroresMovimientosPorGPS"), true);
    EXPECT_EQ(leer(ruta), QByteArray("segunda\r\n"));  // replaced, not appended
    EXPECT_EQ(abiertos, QStringList{ruta});

    bf::MostrarArchivoLog(QStringLiteral("texto sin salto"));
    const QString log = corv::paths::dataFile(QStringLiteral("log.txt"));
    EXPECT_EQ(leer(log), QByteArray("texto sin salto"));
    EXPECT_EQ(abiertos.last(), log);
    EXPECT_FALSE(QFileInfo::exists(corv::paths::programFile(QStringLiteral("log.txt"))));
}

TEST_F(ArchivosD, ALogNameCannotLeaveTheDesktop) {
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbAbort, kCaja);
    bf::GenerarArchivoLog(QStringLiteral("x"), QStringLiteral("../fuera"), true);
    EXPECT_FALSE(QFileInfo::exists(QDir(bf::CarpetaEscritorio()).filePath(QStringLiteral("../fuera.txt"))));
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(erroresRegistrados(QStringLiteral("GenerarArchivoLog")), 1);
}

// Records the open-file box's request and answers from a script.
class PrompterConDialogos : public corv::test::ScriptedPrompter {
public:
    QString openFile(const corv::ui::FileDialogSpec& spec) override {
        dialogosPedidos.push_back(spec);
        return ScriptedPrompter::openFile(spec);
    }
    std::vector<corv::ui::FileDialogSpec> dialogosPedidos;
};

TEST_F(ArchivosD, TheOpenBoxHasOneFilterAndStartsInTheProgramFolderWhenNoneIsGiven) {
    auto propio = std::make_unique<PrompterConDialogos>();
    auto* p = propio.get();
    auto anterior = corv::ui::setPrompter(std::move(propio));
    p->expectOpenFile(QStringLiteral("/fincas/elegida.fin"));
    p->expectOpenFile(QString());  // cancelled
    EXPECT_EQ(bf::AbrirArchivoExplorador(QStringLiteral("Archivo de Finca Corvalenta"), QStringLiteral("fin"),
                                         QStringLiteral("Abrir finca"), QString(), QString()),
              QStringLiteral("/fincas/elegida.fin"));
    EXPECT_EQ(bf::AbrirArchivoExplorador(QStringLiteral("Hojas"), QStringLiteral("xlsx"), QStringLiteral("Elegir"),
                                         QStringLiteral("inicial.xlsx"), dir.path()),
              QString());
    ASSERT_EQ(p->dialogosPedidos.size(), 2u);
    EXPECT_EQ(p->dialogosPedidos[0].filter, QStringLiteral("Archivo de Finca Corvalenta|*.fin"));
    EXPECT_EQ(p->dialogosPedidos[0].title, QStringLiteral("Abrir finca"));
    EXPECT_EQ(p->dialogosPedidos[0].initialDir, corv::paths::programDir());
    EXPECT_EQ(p->dialogosPedidos[1].initialDir, dir.path());
    EXPECT_EQ(p->dialogosPedidos[1].fileName, QStringLiteral("inicial.xlsx"));
    EXPECT_EQ(p->pending(), 0u);
    corv::ui::setPrompter(std::move(anterior));
}

TEST_F(ArchivosD, CrearCarpetaReportsWhatReallyHappened) {
    const QString existe = dir.filePath(QStringLiteral("existe"));
    QDir().mkpath(existe);
    EXPECT_EQ(bf::CrearCarpeta(existe), 1);
    const QString nueva = dir.filePath(QStringLiteral("existe/nueva"));
    EXPECT_EQ(bf::CrearCarpeta(nueva), 2);
    EXPECT_TRUE(QFileInfo(nueva).isDir());

    // A parent that does not exist: the controller records it and asks.
    const QString huerfana = dir.filePath(QStringLiteral("no/hay/padre"));
    for (int respuesta : {corv::ui::vbAbort, corv::ui::vbIgnore}) {
        ScopedPrompter sp;
        sp->expectMsgBox(respuesta, kCaja);
        EXPECT_EQ(bf::CrearCarpeta(huerfana), 3) << respuesta;  // ignoring does not make it "created"
        EXPECT_FALSE(QFileInfo::exists(huerfana));
    }
    EXPECT_EQ(erroresRegistrados(QStringLiteral("CrearCarpeta")), 2);
}

TEST_F(ArchivosD, WildcardDeletionStaysInItsFolderAndExtension) {
    const QDir d(dir.filePath(QStringLiteral("intercambio")));
    QDir().mkpath(d.filePath(QStringLiteral("sub")));
    for (const char* n : {"a.txt", "b.TXT", "c.txt.bak", "d.log", "sub/e.txt", "ftxt"}) escribir(d.filePath(QLatin1String(n)));
    escribir(dir.filePath(QStringLiteral("fuera.txt")));

    bf::EliminarArchivosCarpeta(d.path(), QStringLiteral("txt"));
    QStringList quedan = d.entryList(QDir::Files);
    quedan.sort();
    EXPECT_EQ(quedan, (QStringList{QStringLiteral("c.txt.bak"), QStringLiteral("d.log"), QStringLiteral("ftxt")}));
    EXPECT_TRUE(QFileInfo::exists(d.filePath(QStringLiteral("sub/e.txt"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("fuera.txt"))));

    // Nothing of that extension, or no folder at all: silent.
    bf::EliminarArchivosCarpeta(d.path(), QStringLiteral("xml"));
    bf::EliminarArchivosCarpeta(dir.filePath(QStringLiteral("no-existe")), QStringLiteral("txt"));

    // An "extension" that is a path or a pattern deletes nothing and is reported.
    for (const QString& ext : {QStringLiteral("../txt"), QStringLiteral("*"), QString(), QStringLiteral("t?t")}) {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbAbort, kCaja);
        bf::EliminarArchivosCarpeta(d.path(), ext);
    }
    EXPECT_EQ(d.entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("fuera.txt"))));
}

TEST_F(ArchivosD, DeletingOneFile) {
    const QString ruta = dir.filePath(QStringLiteral("borrar.fin"));
    escribir(ruta);
    QFile::setPermissions(ruta, QFile::ReadOwner);  // read-only files go too
    bf::EliminarArchivo(ruta);
    EXPECT_FALSE(QFileInfo::exists(ruta));
    bf::EliminarArchivo(ruta);  // no longer there: silent
}

TEST_F(ArchivosD, AFileThatCannotBeDeletedAsksToRetryOrGiveUp) {
    if (geteuid() == 0) GTEST_SKIP() << "root deletes from a read-only folder";
    const QString carpeta = dir.filePath(QStringLiteral("bloqueada"));
    QDir().mkpath(carpeta);
    const QString atrapado = carpeta + QStringLiteral("/uso.fin");
    escribir(atrapado);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbRetry, QStringLiteral("El archivo no se puede eliminar, por que está siendo usado."));
        sp->expectMsgBox(corv::ui::vbCancel, QStringLiteral("El archivo no se puede eliminar"));
        bf::EliminarArchivo(atrapado);
        EXPECT_EQ(sp->prompts().at(0).flags, corv::ui::vbRetryCancel + corv::ui::vbCritical);
    }
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo::exists(atrapado));
}

TEST_F(ArchivosD, FileNamesAndParentFolders) {
    struct Caso {
        QString ruta;
        QString con, sin;
    } casos[] = {
        {QStringLiteral("/fincas/2024/La Esperanza.fin"), QStringLiteral("La Esperanza.fin"), QStringLiteral("La Esperanza")},
        {QStringLiteral("C:\\Fincas\\finca.fin"), QStringLiteral("finca.fin"), QStringLiteral("finca")},
        {QStringLiteral("sinbarra.txt"), QStringLiteral("sinbarra.txt"), QStringLiteral("sinbarra")},
        {QStringLiteral("/datos/libro.xlsx"), QStringLiteral("libro.xlsx"), QStringLiteral("libro.")},
        {QStringLiteral("/datos/abcd"), QStringLiteral("abcd"), QString()},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(bf::ObtenerNombreArchivo(c.ruta, true), c.con) << c.ruta.toStdString();
        EXPECT_EQ(bf::ObtenerNombreArchivo(c.ruta, false), c.sin) << c.ruta.toStdString();
    }
    {
        // Shorter than its four characters: the controller's fixed message for 5, empty result.
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("No se encontraron datos."));
        EXPECT_EQ(bf::ObtenerNombreArchivo(QStringLiteral("/x/ab"), false), QString());
    }

    struct Nivel {
        QString ruta, esperado;
    } niveles[] = {
        {QStringLiteral("/usr/lib/corvalenta"), QStringLiteral("/usr/lib/")},
        {QStringLiteral("C:\\Archivos de programa\\Corval"), QStringLiteral("C:\\Archivos de programa\\")},
        {QStringLiteral("/raiz/"), QStringLiteral("/raiz/")},
        {QStringLiteral("sinbarra"), QString()},
        {QString(), QString()},
    };
    for (const auto& n : niveles) EXPECT_EQ(bf::NivelAnterior(n.ruta), n.esperado) << n.ruta.toStdString();
}

TEST_F(ArchivosD, MovingAFileNeverLosesIt) {
    const QString a = dir.filePath(QStringLiteral("a.csv")), b = dir.filePath(QStringLiteral("b.csv"));
    escribir(a, "uno");
    bf::MoverArchivo(a, b);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(leer(b), QByteArray("uno"));

    escribir(a, "dos");
    bf::MoverArchivo(a, b);  // the destination exists: both stay as they were
    EXPECT_EQ(leer(a), QByteArray("dos"));
    EXPECT_EQ(leer(b), QByteArray("uno"));
    bf::MoverArchivo(dir.filePath(QStringLiteral("no-existe")), b);  // silent
}

TEST_F(ArchivosD, TheSpreadsheetExportKeepsTypesAndGoesPastTheOld16BitLimit) {
    db().execScript(QStringLiteral(
        "CREATE TABLE Exportar (Nombre TEXT, Peso DOUBLE, Nacimiento DATE, Pesaje DATETIME, Nota TEXT);"
        "INSERT INTO Exportar VALUES ('Lucera', 452.5, '2019-04-02', '2024-03-15 06:30:00', NULL);"
        "INSERT INTO Exportar VALUES ('Alondra', 380, '2020-11-30', NULL, 'texto 2024-13-45');"
        "INSERT INTO Exportar VALUES ('Ñata', 12, NULL, NULL, 'sin peso');"));
    const QString ruta = dir.filePath(QStringLiteral("animales.xlsx"));
    bf::GenerarArchivoExcel(QStringLiteral("SELECT Nombre, Peso, Nacimiento, Pesaje, Nota FROM Exportar "
                                           "WHERE Peso > ? ORDER BY Nombre"),
                            ruta, QStringLiteral("Animales"), QStringLiteral("Exportación"), QStringLiteral("Corval"),
                            {100});
    LectorXlsx x(ruta);
    ASSERT_TRUE(x.ok());
    const QString h = QStringLiteral("Hoja1");
    EXPECT_EQ(x.hojas(), QStringList{h});
    EXPECT_EQ(x.propiedad(QStringLiteral("title")), QStringLiteral("Animales"));
    EXPECT_EQ(x.propiedad(QStringLiteral("subject")), QStringLiteral("Exportación"));
    EXPECT_EQ(x.propiedad(QStringLiteral("creator")), QStringLiteral("Corval"));
    const QStringList cabecera{QStringLiteral("Nombre"), QStringLiteral("Peso"), QStringLiteral("Nacimiento"),
                               QStringLiteral("Pesaje"), QStringLiteral("Nota")};
    for (int c = 0; c < cabecera.size(); ++c) EXPECT_EQ(x.texto(h, 1, c + 1), cabecera[c]);
    EXPECT_EQ(x.texto(h, 2, 1), QStringLiteral("Alondra"));
    EXPECT_DOUBLE_EQ(x.celda(h, 2, 2)->valor, 380);
    EXPECT_EQ(x.celda(h, 2, 3)->formato, QStringLiteral("dd/mm/yyyy"));
    EXPECT_DOUBLE_EQ(x.celda(h, 2, 3)->valor, 44165);  // 30/11/2020
    EXPECT_EQ(x.texto(h, 2, 5), QStringLiteral("texto 2024-13-45"));
    EXPECT_EQ(x.texto(h, 3, 1), QStringLiteral("Lucera"));
    EXPECT_EQ(x.celda(h, 3, 4)->formato, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_FALSE(x.celda(h, 3, 5).has_value());  // null leaves the cell empty
    EXPECT_EQ(x.ultimaFila(h), 3);

    // No row: a workbook without header.
    const QString vacio = dir.filePath(QStringLiteral("vacio.xlsx"));
    bf::GenerarArchivoExcel(QStringLiteral("SELECT * FROM Exportar WHERE 0"), vacio, QString(), QString(), QString());
    LectorXlsx xv(vacio);
    ASSERT_TRUE(xv.ok());
    EXPECT_EQ(xv.celdasEscritas(h), 0);

    // 40,000 records: past the 16-bit counter's 32,767 rows, with nothing asked.
    db().exec(QStringLiteral("CREATE TABLE Muchos (n INTEGER)"));
    db().exec(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 40000) "
                             "INSERT INTO Muchos SELECT n FROM s"));
    const QString grande = dir.filePath(QStringLiteral("grande.xlsx"));
    bf::GenerarArchivoExcel(QStringLiteral("SELECT n FROM Muchos ORDER BY n"), grande, QString(), QString(), QString());
    LectorXlsx xg(grande);
    ASSERT_TRUE(xg.ok());
    EXPECT_EQ(xg.ultimaFila(h), 40001);
    EXPECT_DOUBLE_EQ(xg.celda(h, 32768, 1)->valor, 32767);
    EXPECT_DOUBLE_EQ(xg.celda(h, 40001, 1)->valor, 40000);
}

TEST_F(ArchivosD, AnotherFarmFileOpensOrQuietlyDoesNot) {
    corv::test::FarmFile otra;
    const QString ruta = otra.path();
    otra.db()->close();
    auto abierta = bf::AbrirBaseDatos(ruta);
    ASSERT_TRUE(abierta);
    EXPECT_TRUE(abierta->tableExists(QStringLiteral("RegistroErrores")));
    abierta->close();

    const QString basura = dir.filePath(QStringLiteral("no-es-finca.fin"));
    escribir(basura, QByteArray(4096, 'z'));
    EXPECT_FALSE(bf::AbrirBaseDatos(basura));  // refuses the password: no message

    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbAbort, kCaja);
    EXPECT_FALSE(bf::AbrirBaseDatos(dir.filePath(QStringLiteral("no-existe.fin"))));
}

}  // namespace

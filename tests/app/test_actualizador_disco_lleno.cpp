// The upgrade on a disk that fills up while it runs: the farm file is left exactly as it
// was (or given back from the checked copy), and the user is told so truthfully.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/actualizador/actualizador.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompter.h"

using namespace corv;
namespace ba = corv::basActualizador;

namespace {

QByteArray resumen(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class ActualizacionDiscoLleno : public ::testing::Test {
protected:
    void TearDown() override {
        g_dbFinca.reset();
        ba::g_dbPlantilla.reset();
    }
    corv::test::FarmFile farm;
    corv::test::ScopedPrompter sp;
};

TEST_F(ActualizacionDiscoLleno, TheFarmFileStaysAsItWasAndNothingOfTheRunIsKept) {
    // An older file: a weighing table without its GUID column, rebuilt by the upgrade with
    // all its rows, and a group list without a column the template has.
    auto& d = *farm.db();
    d.exec("DROP TABLE Pesajes");
    d.exec("CREATE TABLE Pesajes (IDAnimal INTEGER, Fecha DATE, Peso DOUBLE, Modificado DATETIME, Creado DATETIME)");
    {
        db::Transaction t = d.transaction();
        for (int i = 0; i < 20000; ++i)
            d.exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Modificado, Creado) VALUES (?, '2020-01-01', ?, "
                   "'2020-01-01 10:00:00', '2020-01-01 10:00:00')",
                   {i % 700 + 1, 200.0 + i % 300});
        t.commit();
    }
    d.exec("UPDATE ParametrosVarios SET Valor = '-3' WHERE Nombre = 'ConstruccionBase'");
    d.close();
    const QByteArray antes = resumen(farm.path());
    const qint64 tamano = QFileInfo(farm.path()).size();

    sp->expectMsgBox(ui::vbOK, QStringLiteral("La actualización de la finca no se completó y la finca quedó como estaba"));
    {
        // Room for the checked copy (the file's own size) but not for the rebuilt tables.
        corv::test::FileSizeLimit limite(tamano + 32 * 1024);
        ASSERT_TRUE(limite.ok());
        ba::ActualizarArchivoFinca(farm.path());
    }
    EXPECT_EQ(sp->pending(), 0u);
    EXPECT_FALSE(fincaAbierta());
    EXPECT_FALSE(ba::g_dbPlantilla);

    EXPECT_EQ(resumen(farm.path()), antes);
    EXPECT_FALSE(QFileInfo::exists(farm.path() + "-journal"));
    auto r = farm.reopen();
    EXPECT_EQ(r->scalar("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(r->scalar("SELECT count(*) FROM Pesajes").toLongLong(), 20000);
    EXPECT_FALSE(r->columnExists("Pesajes", "GuidPesaje"));
    EXPECT_TRUE(r->tables().filter(QStringLiteral("_bkp")).isEmpty());
    EXPECT_EQ(r->scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'").toString(), "-3");
}

}  // namespace

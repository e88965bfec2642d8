// The database export: its work tables, its topics for a period, and how it copies rows
// into the target and tells what failed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "app/basInformeAccess.h"
#include "comun/Globales.h"
#include "platform/core/paths.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace bia = corv::basInformeAccess;
using corv::test::ScopedPrompter;

namespace {

QVariant d(const char* iso) { return QString::fromLatin1(iso); }

class ExportarK : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        destino = dir.filePath(QStringLiteral("destino.db"));
        ASSERT_TRUE(QFile::copy(corv::paths::programFile(QStringLiteral("Plantilla.access")), destino));
        QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
    }
    void TearDown() override { corv::g_dbFinca.reset(); }

    void animal(int id, const QString& nombre, bool hembra = true, const QVariant& ingreso = d("2020-01-01"),
                const QVariant& salida = {}) {
        db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, FechaIngresoGranja, Fechadesalida) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {id, nombre, hembra, ingreso, salida});
    }
    void servicio(int id, const char* fecha, int toro = 0, int esServicio = -1) {
        db().exec(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (?, ?, ?, ?)"),
                  {id, d(fecha), esServicio, toro ? QVariant(toro) : QVariant()});
    }
    void palpacion(int id, const char* fecha, int dias) {
        db().exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)"),
                  {id, d(fecha), dias});
    }
    void parto(int id, int numero, const char* fecha, int cria = 0) {
        db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (?, ?, ?, ?)"),
                  {id, numero, d(fecha), cria});
    }
    void periodo(const char* inicial, const char* final) {
        db().exec(QStringLiteral("DELETE FROM FechasListados"));
        db().exec(QStringLiteral("INSERT INTO FechasListados (Inicial, Final) VALUES (?, ?)"), {d(inicial), d(final)});
    }
    std::shared_ptr<corv::db::Database> abrirDestino() {
        corv::db::OpenOptions o;
        o.key = corv::db::KeyMode::None;
        o.protectPlainFile = false;
        return corv::db::Database::open(destino, o);
    }
    // The rows of one target table as "col=value|..." text, sorted.
    std::multiset<QString> filas(const QString& tabla, const QStringList& columnas) {
        auto t = abrirDestino();
        std::multiset<QString> r;
        auto q = t->query(QStringLiteral("SELECT * FROM ") + corv::db::Database::quoteIdentifier(tabla));
        while (q.next()) {
            QStringList partes;
            for (const auto& c : columnas) {
                const QVariant v = q.value(c);
                partes << (v.isValid() ? v.toString() : QStringLiteral("NULL"));
            }
            r.insert(partes.join(QLatin1Char('|')));
        }
        return r;
    }
    std::multiset<QString> temporal(const QString& sql) {
        std::multiset<QString> r;
        auto q = db().query(sql);
        while (q.next()) {
            QStringList partes;
            for (int i = 0; i < q.columnCount(); ++i)
                partes << (q.value(i).isValid() ? q.value(i).toString() : QStringLiteral("NULL"));
            r.insert(partes.join(QLatin1Char('|')));
        }
        return r;
    }

    QTemporaryDir dir;
    QString destino;
};

TEST_F(ExportarK, WorkTablesTieEachServiceToItsPalpationAndOutcome) {
    for (int id = 1; id <= 10; ++id) animal(id, QStringLiteral("V%1").arg(id));
    // 1: confirmed, calved later.
    servicio(1, "2024-01-10");
    palpacion(1, "2024-02-20", 40);
    parto(1, 1, "2024-10-15");
    // 2: palpation on the next service's date confirms neither service.
    servicio(2, "2024-01-01");
    servicio(2, "2024-02-01");
    palpacion(2, "2024-02-01", 30);
    // 3: the first palpation was empty; a later positive one does not rescue it.
    servicio(3, "2024-01-01");
    palpacion(3, "2024-02-01", 0);
    palpacion(3, "2024-03-01", 60);
    // 4: a calving on the next service's date is not this service's outcome.
    servicio(4, "2024-01-01");
    palpacion(4, "2024-02-01", 30);
    servicio(4, "2024-10-01");
    parto(4, 1, "2024-10-01");
    // 5: a heat neither starts a row nor counts as the next service.
    servicio(5, "2024-01-01", 0, 0);
    servicio(5, "2024-03-01");
    servicio(5, "2024-03-10", 0, 0);
    palpacion(5, "2024-04-01", 35);
    palpacion(5, "2024-04-01", 36);  // two palpations that day: two conception rows
    // 6: pregnant, never served.
    palpacion(6, "2024-05-01", 50);
    // 7: pregnant at the last palpation but served after it; 8: calved after it.
    palpacion(7, "2024-05-01", 50);
    servicio(7, "2024-06-01");
    palpacion(8, "2024-05-01", 50);
    parto(8, 1, "2024-06-01");
    // 9: the last service before the palpation ended in a calving.
    servicio(9, "2023-01-01");
    parto(9, 1, "2023-10-01");
    palpacion(9, "2024-01-01", 90);
    // 10: two palpations on the last date.
    servicio(10, "2024-01-01");
    palpacion(10, "2024-03-01", 60);
    palpacion(10, "2024-03-01", 61);
    // A service of an animal without a record is left out.
    servicio(99, "2024-01-01");
    palpacion(99, "2024-02-01", 30);

    ASSERT_TRUE(bia::CrearTablasTemporales());
    EXPECT_EQ(temporal(QStringLiteral("SELECT IDAnimal, FechaServicio, FechaPalpacion, FechaSiguienteServicio "
                                      "FROM TemporalConfirmacion")),
              (std::multiset<QString>{"1|2024-01-10|2024-02-20|NULL", "3|2024-01-01|2024-02-01|NULL",
                                      "4|2024-01-01|2024-02-01|2024-10-01", "5|2024-03-01|2024-04-01|NULL",
                                      "9|2023-01-01|2024-01-01|NULL", "10|2024-01-01|2024-03-01|NULL"}));
    EXPECT_EQ(temporal(QStringLiteral("SELECT IDAnimal, FechaConcepcion, DiasGestacion, FechaParto, FechaAborto "
                                      "FROM TemporalPrecocidad")),
              (std::multiset<QString>{"1|2024-01-10|40|2024-10-15|NULL", "4|2024-01-01|30|NULL|NULL",
                                      "5|2024-03-01|35|NULL|NULL", "5|2024-03-01|36|NULL|NULL",
                                      "9|2023-01-01|90|NULL|NULL", "10|2024-01-01|60|NULL|NULL",
                                      "10|2024-01-01|61|NULL|NULL"}));
    EXPECT_EQ(temporal(QStringLiteral("SELECT IDAnimal, FechaPalpacion, DiasGestacion, FechaServicio "
                                      "FROM TemporalHembraPrenada WHERE IDAnimal <> 99")),
              (std::multiset<QString>{"2|2024-02-01|30|2024-01-01", "3|2024-03-01|60|2024-01-01",
                                      "5|2024-04-01|35|2024-03-01", "5|2024-04-01|36|2024-03-01",
                                      "6|2024-05-01|50|NULL", "9|2024-01-01|90|NULL", "10|2024-03-01|60|2024-01-01",
                                      "10|2024-03-01|61|2024-01-01"}))
        << "1, 4 and 8 calved after, 7 was served after their last palpation";

    // A second run starts again from nothing.
    ASSERT_TRUE(bia::CrearTablasTemporales());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TemporalConfirmacion")).toInt(), 6);
}

TEST_F(ExportarK, TopicsFollowThePeriodAndTheirDefinitions) {
    // Catalogues.
    db().exec(QStringLiteral("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Lote A')"));
    db().exec("DELETE FROM ListaMotivosEntrada");  // the test's own rows, not the template's
    db().exec(QStringLiteral("INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (1, 'Compra')"));
    db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
    db().exec(QStringLiteral("INSERT INTO Razas (IDRaza, Nombre) VALUES (1, 'Holstein'), (2, 'Gyr')"));
    db().exec("DELETE FROM Potreros");  // the test's own rows, not the template's
    db().exec(QStringLiteral("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (5, 'La Loma')"));
    animal(1, QStringLiteral("Luna"));
    animal(2, QStringLiteral("Salida"), true, d("2020-01-01"), d("2024-01-01"));  // left exactly on Inicial
    animal(3, QStringLiteral("Toro1"), false);
    animal(4, QStringLiteral("Pajilla"), false);
    db().exec(QStringLiteral("UPDATE Animales SET EsPajilla = -1 WHERE IDAnimal = 4"));
    animal(5, QStringLiteral("Cria1"));
    db().exec(QStringLiteral("UPDATE Animales SET IDPadre = 3, IDMadre = 1 WHERE IDAnimal = 5"));
    animal(6, QStringLiteral("Cria2"));
    db().exec(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) "
                             "VALUES (1, 1, 3, 4, 2, 1, 0)"));
    periodo("2024-01-01", "2024-12-31");

    // Group stays: ending on Inicial and starting on Final are out; an open stay is in.
    db().exec(QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                             "(1, 1, '2023-06-01', '2024-01-01'), (1, 1, '2024-12-31', NULL), "
                             "(1, 1, '2023-06-01', '2024-01-02'), (1, 5, '2024-05-01', NULL)"));
    // Palpations on both ends are in, one day outside is out.
    palpacion(1, "2024-01-01", 0);
    palpacion(1, "2024-12-31", 0);
    palpacion(1, "2025-01-01", 0);
    // The placeholder row 0 is no calving.
    db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES "
                             "(1, 0, '2024-03-01', 0), (1, 1, '2024-06-01', 5)"));
    // Entries: two rows give two population rows; animal 2 left on Inicial.
    db().exec(QStringLiteral("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES "
                             "(1, '2020-01-01', 1), (1, '2022-01-01', 1), (2, '2020-01-01', 1)"));
    db().exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES "
                             "(5, 1, '2019-01-01'), (5, 2, '2023-01-01')"));
    // Services: embryo transfer wins over the straw; a straw is IATF; no bull record is out.
    servicio(1, "2024-02-01", 4);
    db().exec(QStringLiteral("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (1, '2024-02-01')"));
    servicio(1, "2024-03-01", 4);
    servicio(1, "2024-04-01", 3);
    servicio(1, "2024-05-01", 77);

    // Pregnant at her last palpation, years before the period.
    palpacion(6, "2020-01-01", 80);

    QStringList fallidos;
    {
        ScopedPrompter sp;
        ASSERT_TRUE(bia::GenerarInformeAccess(destino, &fallidos)) << fallidos.join(',').toStdString();
    }

    EXPECT_EQ(filas("Grupo", {"Nombre", "Grupo", "FechaEntrada", "FechaSalida"}),
              (std::multiset<QString>{"Luna|Lote A|2023-06-01|2024-01-02", "Cria1|Lote A|2024-05-01|NULL"}));
    EXPECT_EQ(filas("Palpacion", {"FechaPalpacion"}), (std::multiset<QString>{"2024-01-01", "2024-12-31"}));
    EXPECT_EQ(filas("Parto", {"FechaParto", "NombreMadreGenetica", "NombreCria", "NombrePadre", "MadreGeneticaRaza1",
                              "MadreGeneticaPorcentajeRaza1", "MadreGeneticaRaza2", "MadreGeneticaPorcentajeRaza2",
                              "CriaPorcentajeRaza1"}),
              (std::multiset<QString>{"2024-06-01|Luna|Cria1|Toro1|Holstein|0.75|Gyr|0|0"}));
    EXPECT_EQ(filas("Poblacion", {"Nombre", "SexoAnimal", "FechaIngresoGranja", "MotivoEntrada", "PorcentajeRaza1",
                                  "NumeroPartos"}),
              (std::multiset<QString>{"Luna|Hembra|2020-01-01|Compra|0.75|1", "Luna|Hembra|2022-01-01|Compra|0.75|1"}));
    EXPECT_EQ(filas("Rotacion", {"Nombre", "Rotacion", "FechaEntrada"}),
              (std::multiset<QString>{"Luna|La Loma|2019-01-01"}));
    EXPECT_EQ(filas("Servicio", {"Fecha", "TipoServicio", "Toro"}),
              (std::multiset<QString>{"2024-02-01|TE|Pajilla", "2024-03-01|IATF|Pajilla", "2024-04-01|Toro|Toro1"}));

    // Pregnant females do not depend on the period.
    periodo("2030-01-01", "2030-12-31");
    ASSERT_TRUE(bia::GenerarInformeAccess(destino, &fallidos));
    EXPECT_EQ(filas("HembraPrenada", {"Nombre", "DiasPrenez", "TipoServicio", "MadreGenetica"}),
              (std::multiset<QString>{"Cria2|80|Toro|Cria2", "Cria2|80|Toro|Cria2"}));  // appended by each export
    EXPECT_EQ(filas("Palpacion", {"FechaPalpacion"}).size(), 2u);  // nothing new for 2030
}

TEST_F(ExportarK, ThePeriodIsBoundNeverWrittenIntoTheQuery) {
    const QDate inicial(2024, 1, 1), final(2024, 12, 31);
    for (qint16 tema = 1; tema <= bia::kNumeroTemas; ++tema) {
        const auto c = bia::ObtenerQueryInformeAccess(tema, inicial, final);
        EXPECT_FALSE(c.sql.contains(QStringLiteral("2024"))) << tema;
        EXPECT_FALSE(c.sql.contains(QLatin1Char('#'))) << tema;
        EXPECT_NO_THROW(db().query(c.sql, c.params)) << tema;  // every topic runs on the template's schema
    }
    EXPECT_TRUE(bia::ObtenerQueryInformeAccess(0, inicial, final).sql.isEmpty());
    EXPECT_TRUE(bia::ObtenerTablaInformeAccess(12).isEmpty());
    EXPECT_EQ(bia::ObtenerTablaInformeAccess(11), QStringLiteral("ControlLechero"));
}

TEST_F(ExportarK, AColumnTheTargetLacksIsAskedPerRowAndTheRowsStillGoIn) {
    animal(1, QStringLiteral("Luna"));
    animal(2, QStringLiteral("Sol"));
    db().exec(QStringLiteral("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-02-01', 410.5), "
                             "(2, '2024-03-01', NULL)"));
    periodo("2024-01-01", "2024-12-31");
    {
        auto t = abrirDestino();
        t->exec(QStringLiteral("DROP TABLE ProduccionCarne"));
        t->exec(QStringLiteral("CREATE TABLE ProduccionCarne (Nombre TEXT, FechaPesaje DATE, Peso DOUBLE)"));
        t->exec(QStringLiteral("DROP TABLE Salud"));  // a topic table missing from the target
    }
    QStringList fallidos;
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbIgnore, QStringLiteral("Error en los Datos"));  // Condicion, row 1
        sp->expectMsgBox(corv::ui::vbIgnore, QStringLiteral("Error en los Datos"));  // Condicion, row 2
        sp->expectMsgBox(corv::ui::vbIgnore, QStringLiteral("Error en los Datos"));  // table Salud, once
        EXPECT_FALSE(bia::GenerarInformeAccess(destino, &fallidos));
    }
    EXPECT_EQ(fallidos, (QStringList{QStringLiteral("ProduccionCarne"), QStringLiteral("Salud")}));
    EXPECT_EQ(filas("ProduccionCarne", {"Nombre", "Peso"}), (std::multiset<QString>{"Luna|410.5", "Sol|NULL"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RegistroErrores")).toInt(), 3);
}

TEST_F(ExportarK, AnOlderFarmFileLackingATableFailsThatTopicOnly) {
    animal(1, QStringLiteral("Luna"));
    db().exec(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES "
                             "(1, '2024-02-01', 12.5, -1)"));
    db().exec(QStringLiteral("DROP TABLE Pesajes"));
    db().exec(QStringLiteral("DROP TABLE Abortos"));  // the work tables cannot be fully built
    periodo("2024-01-01", "2024-12-31");
    QStringList fallidos;
    {
        ScopedPrompter sp;  // a missing table is passed silently by the controller
        EXPECT_FALSE(bia::GenerarInformeAccess(destino, &fallidos));
    }
    EXPECT_EQ(fallidos, (QStringList{QStringLiteral("HembraPrenada"), QStringLiteral("Precocidad"),
                                     QStringLiteral("ProduccionCarne")}));
    EXPECT_EQ(filas("ControlLechero", {"Nombre", "Litros", "EsPrimero"}), (std::multiset<QString>{"Luna|12.5|-1"}));
}

TEST_F(ExportarK, ATargetThatCannotBeOpenedWritesNothingAndIsReported) {
    periodo("2024-01-01", "2024-12-31");
    QFile::remove(destino);
    {
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));  // not a database
    }
    QStringList fallidos;
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbIgnore, QStringLiteral("Error en los Datos"));
    EXPECT_FALSE(bia::GenerarInformeAccess(destino, &fallidos));
    EXPECT_TRUE(fallidos.isEmpty());
}

}  // namespace

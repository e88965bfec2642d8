// Deleting an animal with its history, and undoing an animal's exit.
#include <gtest/gtest.h>

#include "herd/CAnimal.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

// Every table that holds rows of an animal: the name the deletion log gives it, its key
// column(s) and its GUID column.
struct TablaHistoria {
    const char* tabla;
    const char* clave;
    const char* guid;
};
const TablaHistoria kHistoria[] = {
    {"AnimalAdicional", "IDAnimal", "GuidAnimal"},
    {"Identificacion", "IDAnimal", "GuidIdentificacion"},
    {"Pastoreo", "IDAnimal", "GuidPastoreo"},
    {"CaloresServicios", "IDAnimal", "GuidCalorServicio"},
    {"Palpaciones", "IDAnimal", "GuidPalpacion"},
    {"ControlLechero", "IDAnimal", "GuidControlLechero"},
    {"Secado", "IDAnimal", "GuidSecado"},
    {"Partos", "IDAnimal", "GuidParto"},
    {"VitFIV", "IDDonadora", "GuidInVitroFertilizacion"},
    {"VitOPU", "IDDonadora", "GuidInVitroOPU"},
    {"VitPalpaciones", "IDAnimal", "GuidInVitroPalpacion"},
    {"VitSincronizacion", "IDAnimal", "GuidInVitroSincronizacion"},
    {"TransferenciaEmbriones", "IDAnimal", "GuidTransferenciaEmbrion"},
    {"TransferenciaEmbriones", "IDMadreGenetica", "GuidTransferenciaEmbrion"},
    {"Trazabilidad", "IDAnimal", "GuidTrazabilidad"},
    {"EntradaAnimales", "IDAnimal", "GuidAnimalEntrada"},
    {"SalidaAnimales", "IDAnimal", "GuidAnimalSalida"},
    {"Pesajes", "IDAnimal", "GuidPesaje"},
    {"Destetes", "IDAnimal", "GuidDestete"},
    {"RazaAnimales", "IDAnimal", "GuidAnimalRaza"},
    {"Curativa", "IDAnimal", "GuidCurativa"},
    {"PreventivaAplicada", "IDAnimal", "GuidPreventivaAplicada"},
    {"Abortos", "IDAnimal", "GuidAborto"},
    {"CondicionCorporal", "IDAnimal", "GuidCondicionCorporal"},
    {"AnimalValorizacion", "IDAnimal", "GuidAnimalValorizacion"},
    {"Grupos", "IDAnimal", "GuidGrupoAnimal"},
    {"RumitagGps", "IDAnimal", "GuidRumitagGps"},
    {"RumitagImei", "IDAnimal", "GuidRumitagImei"},
    {"ControlMastitis", "IDAnimal", "GuidControlMastitis"},
    {"MedicionUltrasonido", "IDAnimal", "GuidMedicionUltrasonido"},
};

QString t(const char* s) { return QString::fromLatin1(s); }

class BorrarAnimalTest : public corv::test::AnimalCTest {
protected:
    // One row of every history table for the animal.
    static void historia(db::Database& d, qint32 id) {
        for (const TablaHistoria& h : kHistoria)
            d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t(h.tabla), t(h.clave)), {id});
    }
    qint64 filasDe(db::Database& d, qint32 id) {
        qint64 n = 0;
        for (const TablaHistoria& h : kHistoria)
            n += d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(t(h.tabla), t(h.clave)), {id})
                     .toLongLong();
        return n + d.scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?"), {id}).toLongLong();
    }
    qint64 registrados(db::Database& d) {
        return d.scalar(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado")).toLongLong();
    }
};

}  // namespace

TEST_F(BorrarAnimalTest, DeletesEveryRowOfTheAnimalEachWithItsLogRow) {
    animal(1000, QStringLiteral("Madre"));
    animal(2000, QStringLiteral("Cria"), 0, 1000);
    animal(3000, QStringLiteral("Otra"), 2000, 0);   // a calf of the deleted one keeps its sire
    historia(db(), 2000);
    historia(db(), 3000);
    db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDCria, IDCria2, Modificado) "
                             "VALUES (1000, 1, 7, 2000, '2000-01-01 00:00:00'), (1000, 2, 2000, 0, '2000-01-01 00:00:00')"));
    const qint64 filas = filasDe(db(), 2000);
    ASSERT_EQ(filas, static_cast<qint64>(std::size(kHistoria)) + 1);

    // What the log must hold: each deleted row's table name and GUID.
    std::vector<std::pair<QString, QString>> esperados;
    esperados.emplace_back(QStringLiteral("Animales"),
                           valor(QStringLiteral("SELECT GuidAnimal FROM Animales WHERE IDAnimal = 2000")).toString());
    for (const TablaHistoria& h : kHistoria)
        esperados.emplace_back(t(h.tabla),
                               valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 2000").arg(t(h.guid), t(h.tabla), t(h.clave)))
                                   .toString());

    CAnimal a;
    a.BorraAnimal(2000, farm.db());

    EXPECT_EQ(filasDe(db(), 2000), 0);
    EXPECT_EQ(filasDe(db(), 3000), static_cast<qint64>(std::size(kHistoria)) + 1);
    EXPECT_EQ(registrados(db()), filas);
    for (const auto& [tabla, guid] : esperados) {
        SCOPED_TRACE(tabla.toStdString());
        EXPECT_FALSE(guid.isEmpty());
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ? AND "
                                        "GuidRegistro = ? AND FechaModificacion IS NOT NULL"),
                         {tabla, guid}),
                  1);
    }
    // The dam's calvings no longer name it; its calf keeps its sire column.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDCria = 2000 OR IDCria2 = 2000")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 1000 AND "
                                    "Modificado <> '2000-01-01 00:00:00'")),
              2);
    EXPECT_EQ(valor(QStringLiteral("SELECT IDCria FROM Partos WHERE IDParto = 1")).toInt(), 7);
    EXPECT_EQ(valor(QStringLiteral("SELECT IDPadre FROM Animales WHERE IDAnimal = 3000")).toInt(), 2000);
    EXPECT_EQ(a.BaseDeDatos(), farm.db());
}

TEST_F(BorrarAnimalTest, UnknownNumberDeletesNothingButClearsCalvesOfThatNumber) {
    animal(1000, QStringLiteral("Madre"));
    historia(db(), 1000);
    db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDCria) VALUES (1000, 1, 4242)"));
    CAnimal().BorraAnimal(4242, farm.db());
    EXPECT_EQ(registrados(db()), 0);
    EXPECT_EQ(filasDe(db(), 1000), static_cast<qint64>(std::size(kHistoria)) + 2);  // and its calving
    EXPECT_EQ(valor(QStringLiteral("SELECT IDCria FROM Partos WHERE IDParto = 1")).toInt(), 0);
}

TEST_F(BorrarAnimalTest, OtherFarmFileIsTheOnlyOneTouched) {
    corv::test::FarmFile destino;
    animal(2000, QStringLiteral("Aqui"));
    historia(db(), 2000);
    animal(*destino.db(), 2000, QStringLiteral("Alla"));
    historia(*destino.db(), 2000);
    CAnimal a;
    a.BorraAnimal(2000, destino.db());
    EXPECT_EQ(filasDe(*destino.db(), 2000), 0);
    EXPECT_GT(registrados(*destino.db()), 0);
    EXPECT_EQ(filasDe(db(), 2000), static_cast<qint64>(std::size(kHistoria)) + 1);
    EXPECT_EQ(registrados(db()), 0);
    EXPECT_EQ(a.BaseDeDatos(), destino.db());
}

TEST_F(BorrarAnimalTest, FailureIsAnsweredWithNothingHalfDone) {
    animal(2000, QStringLiteral("Cria"));
    historia(db(), 2000);
    db().exec(QStringLiteral("CREATE TRIGGER NoBorrarPesajes BEFORE DELETE ON Pesajes "
                             "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    const qint64 filas = filasDe(db(), 2000);
    {
        // Leave: the whole deletion is undone, the error log row stays.
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos"));
        CAnimal().BorraAnimal(2000, farm.db());
        EXPECT_EQ(filasDe(db(), 2000), filas);
        EXPECT_EQ(registrados(db()), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroErrores WHERE Procedimiento = 'BorraAnimal'")), 1);
    }
    {
        // Go on: every other table goes; the weighing stays, and so does nothing of its log.
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos"));
        CAnimal().BorraAnimal(2000, farm.db());
        EXPECT_EQ(filasDe(db(), 2000), 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 2000")), 1);
        EXPECT_EQ(registrados(db()), filas - 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Pesajes'")), 0);
    }
}

TEST_F(BorrarAnimalTest, ClosedFarmFileIsNeverSwappedForTheOpenOne) {
    corv::test::FarmFile destino;
    animal(*destino.db(), 2000, QStringLiteral("Alla"));
    animal(2000, QStringLiteral("Aqui"));
    auto cerrada = destino.db();
    cerrada->close();
    // The object cannot be rebound to that file: the failure is reported, and the open
    // farm's animal of the same number is left alone.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos"));
    sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos"));
    CAnimal a;
    a.BorraAnimal(2000, cerrada);
    a.RevivirAnimal(2000, cerrada);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 2000")), 1);
    EXPECT_EQ(registrados(db()), 0);
    EXPECT_EQ(a.BaseDeDatos(), cerrada);
}

// ---- Revival ---------------------------------------------------------------------------

namespace {

class RevivirAnimalTest : public BorrarAnimalTest {
protected:
    void salida(db::Database& d, qint32 id, const QString& nombre, const QVariant& orejera) {
        animal(d, id, nombre);
        d.exec(QStringLiteral("UPDATE Animales SET Presente = 0, Fechadesalida = '2026-02-01', Motivosalida = 3 "
                              "WHERE IDAnimal = ?"),
               {id});
        d.exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, Modificado) "
                              "VALUES (?, ?, ?, '2000-01-01 00:00:00')"),
               {id, nombre, orejera});
        d.exec(QStringLiteral("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, '2026-02-01', 3)"),
               {id});
        d.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                              "(1, ?, '2025-01-01', '2025-06-01'), (2, ?, '2025-06-01', '2026-02-01')"),
               {id, id});
        d.exec(QStringLiteral("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada, FechaSalida) VALUES "
                              "(?, 'Esta', '2020-01-01', '2026-02-01'), (?, 'Destino', '2026-02-01', NULL)"),
               {id, id});
    }
};

}  // namespace

TEST_F(RevivirAnimalTest, UndoesTheExitEverywhere) {
    salida(db(), 2000, QStringLiteral("Luna-"), QStringLiteral("A12-"));
    const QString guidSalida = valor(QStringLiteral("SELECT GuidAnimalSalida FROM SalidaAnimales")).toString();
    const QString guidTraza =
        valor(QStringLiteral("SELECT GuidTrazabilidad FROM Trazabilidad WHERE FechaSalida IS NULL")).toString();
    CAnimal a;
    a.RevivirAnimal(2000, farm.db());

    const auto f = db().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = 2000"));
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)["Nombre"].toString(), QStringLiteral("Luna"));
    EXPECT_TRUE((*f)["Fechadesalida"].isNull());
    EXPECT_EQ((*f)["Motivosalida"].toInt(), 0);
    EXPECT_EQ((*f)["Presente"].toInt(), -1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Identificacion")).toString(), QStringLiteral("Luna"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Orejera FROM Identificacion")).toString(), QStringLiteral("A12"));
    EXPECT_EQ(a.NombreAnimal(), QStringLiteral("Luna"));
    EXPECT_EQ(a.NombreFamiliar(), QStringLiteral("A12"));

    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM SalidaAnimales")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidaAnimales' "
                                    "AND GuidRegistro = ?"),
                     {guidSalida}),
              1);
    // The last paddock stay is open again; the earlier one is not.
    EXPECT_TRUE(valor(QStringLiteral("SELECT FechaSalida FROM Pastoreo WHERE IDPotrero = 2")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT FechaSalida FROM Pastoreo WHERE IDPotrero = 1")).toString(),
              QStringLiteral("2025-06-01"));
    // The stay on the other farm is gone (logged); the stay on this farm is open again.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Trazabilidad")), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT FechaSalida FROM Trazabilidad WHERE NombreFinca = 'Esta'")).isNull());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Trazabilidad' "
                                    "AND GuidRegistro = ?"),
                     {guidTraza}),
              1);
}

TEST_F(RevivirAnimalTest, DashRulesOfNameAndEarTag) {
    struct Caso {
        const char* guiones;       // after the name
        QVariant orejera;
        const char* guionesFinal;
        const char* orejeraFinal;
        bool guardada;  // the identification was saved (new Modificado)
    };
    const Caso casos[] = {
        {"--", QStringLiteral("B7--"), "-", "B7-", true},  // exactly one dash goes
        {"", QStringLiteral("A-12"), "", "A-12", true},    // inner dash: unchanged but saved
        {"", QStringLiteral("A12"), "", "A12", false},     // no dash: not saved
        {"", QVariant(), "", "", false},
    };
    qint32 id = 100;
    for (const Caso& c : casos) {
        ++id;
        const QString base = QStringLiteral("Luna%1").arg(id);
        SCOPED_TRACE(base.toStdString());
        salida(db(), id, base + QString::fromLatin1(c.guiones), c.orejera);
        CAnimal().RevivirAnimal(id, farm.db());
        const QString nombre = base + QString::fromLatin1(c.guionesFinal);
        EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString(), nombre);
        EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Identificacion WHERE IDAnimal = ?"), {id}).toString(), nombre);
        EXPECT_EQ(valor(QStringLiteral("SELECT Orejera FROM Identificacion WHERE IDAnimal = ?"), {id}).toString(),
                  QString::fromLatin1(c.orejeraFinal));
        EXPECT_EQ(valor(QStringLiteral("SELECT Modificado <> '2000-01-01 00:00:00' FROM Identificacion "
                                       "WHERE IDAnimal = ?"),
                        {id})
                      .toInt() != 0,
                  c.guardada);
    }
}

TEST_F(RevivirAnimalTest, NameKeepsItsDashWhenAnotherAnimalBearsThePlainName) {
    animal(1, QStringLiteral("Luna"));
    salida(db(), 2000, QStringLiteral("Luna-"), QVariant());
    CAnimal().RevivirAnimal(2000, farm.db());
    EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = 2000")).toString(), QStringLiteral("Luna-"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Presente FROM Animales WHERE IDAnimal = 2000")).toInt(), -1);
}

TEST_F(RevivirAnimalTest, AnimalWithoutIdentificationSavesNone) {
    animal(2000, QStringLiteral("Sol-"));
    CAnimal().RevivirAnimal(2000, farm.db());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Identificacion")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = 2000")).toString(), QStringLiteral("Sol"));
}

TEST_F(RevivirAnimalTest, OtherFarmFileIsTheOnlyOneTouched) {
    corv::test::FarmFile destino;
    salida(*destino.db(), 2000, QStringLiteral("Luna-"), QStringLiteral("A1-"));
    salida(db(), 2000, QStringLiteral("Luna-"), QStringLiteral("A1-"));
    CAnimal().RevivirAnimal(2000, destino.db());
    EXPECT_EQ(destino.db()->scalar(QStringLiteral("SELECT Orejera FROM Identificacion")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(destino.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trazabilidad")).toInt(), 1);
    EXPECT_GT(destino.db()->scalar(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT Orejera FROM Identificacion")).toString(), QStringLiteral("A1-"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Presente FROM Animales")).toInt(), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Trazabilidad")), 2);
    EXPECT_EQ(registrados(db()), 0);
}

// ---- End to end: an animal saved, marked at its exit, revived, then deleted --------------

TEST_F(RevivirAnimalTest, SavedAnimalIsRevivedThenDeletedWithoutTrace) {
    ScopedPrompter sp;
    CAnimal nueva;
    nueva.setNombreAnimal(QStringLiteral("Estrella"));
    nueva.setNombreFamiliar(QStringLiteral("E-1"));
    nueva.setSexo(true);
    nueva.setFechaNacimiento(QDate(2024, 1, 10));
    nueva.setFechaIngresoGranja(QDate(2024, 1, 10));
    nueva.setIdMotivoIngreso(1);
    ASSERT_TRUE(nueva.GrabarAnimal());
    const qint32 id = nueva.IDAnimal();
    ASSERT_GT(id, 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ?"), {id}), 1);

    // Its exit, then the dash marks of an animal that left.
    auto salida = CAnimal().BuscarAnimal(id, false);
    ASSERT_TRUE(salida);
    salida->setPresente(false);
    salida->setFechaSalidaGranja(QDate(2026, 2, 1));
    salida->setIDMotivoSalida(3);
    ASSERT_TRUE(salida->GrabarAnimal());
    // The exit row itself is the entries-and-exits window's.
    db().exec(QStringLiteral("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, '2026-02-01', 3)"),
              {id});
    CAnimal().AsignarGuionNombreAnimal(id);
    EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString(),
              QStringLiteral("Estrella-"));

    // Revived: back in the herd under its own name.
    CAnimal revivir;
    revivir.RevivirAnimal(id, g_dbFinca);
    EXPECT_EQ(revivir.ObtenerNombreAnimal(id), QStringLiteral("Estrella"));
    EXPECT_EQ(revivir.ObtenerNombreFamiliarAnimal(id), QStringLiteral("E-1"));
    auto viva = CAnimal().BuscarAnimal(id, false);
    ASSERT_TRUE(viva);
    EXPECT_TRUE(viva->Presente());
    EXPECT_EQ(viva->NombreAnimal(), QStringLiteral("Estrella"));
    EXPECT_FALSE(viva->FechaSalidaGranja().isValid());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM SalidaAnimales WHERE IDAnimal = ?"), {id}), 0);

    // Deleted: nothing of it stays, every row is in the log, and an animal that gets its
    // number again inherits nothing.
    CAnimal().BorraAnimal(id, g_dbFinca);
    EXPECT_EQ(filasDe(db(), id), 0);
    EXPECT_GT(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Animales'")), 0);
    CAnimal otra;
    otra.setNombreAnimal(QStringLiteral("Otra"));
    otra.setFechaIngresoGranja(QDate(2026, 3, 1));
    otra.setIdMotivoIngreso(1);
    ASSERT_TRUE(otra.GrabarAnimal());
    EXPECT_EQ(otra.IDAnimal(), id);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ?"), {id}), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM SalidaAnimales WHERE IDAnimal = ?"), {id}), 0);
}

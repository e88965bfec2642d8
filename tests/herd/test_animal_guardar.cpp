// The full save of an animal, its row comparison and update, its companion rows (entry,
// exit, weaning, grazing stays, calving placeholder) and the partial saves, against real
// farm files.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"
#include "comun/basSincronizador_tablas.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString kViejo = QStringLiteral("2000-01-01 00:00:00");

class GuardarAnimalTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
        g_iPerfilAsociacion = 0;
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_estadoAnimal.reiniciar();
        g_iPerfilAsociacion = 0;
    }

    // A stored animal, in the farm since 2020-01-01.
    static void fila(db::Database& d, qint32 id, const QString& nombre, bool hembra = false, bool presente = true) {
        d.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, FechaIngresoGranja, "
                              "Modificado) VALUES (?, ?, ?, ?, '2019-06-01', '2020-01-01', ?)"),
               {id, nombre, hembra, presente, kViejo});
    }
    void fila(qint32 id, const QString& nombre, bool hembra = false, bool presente = true) {
        fila(db(), id, nombre, hembra, presente);
    }
    void poner(qint32 id, const QString& columna, const QVariant& v) {
        db().exec(QStringLiteral("UPDATE Animales SET %1 = ? WHERE IDAnimal = ?").arg(columna), {v, id});
    }
    QVariant col(qint32 id, const QString& columna) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Animales WHERE IDAnimal = ?").arg(columna), {id});
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
    // The stored animal as a search gives it.
    std::unique_ptr<CAnimal> cargado(qint32 id) {
        CAnimal buscador;
        auto a = buscador.BuscarAnimal(id, false);
        EXPECT_TRUE(a && !a->EsNuevoAnimal());
        return a;
    }
};

QString iso(const QVariant& v) { return v.toString().left(10); }

}  // namespace

// ---- The full save --------------------------------------------------------------------------

TEST_F(GuardarAnimalTest, NewAnimalIsNumberedCreatedAndWrittenWhole) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Lucero"));
    a.setFechaNacimiento(QDate(2020, 12, 1));
    a.setIdMotivoIngreso(3);
    a.setFechaIngresoGranja(QDate(2021, 1, 10));
    a.setCriador(QStringLiteral("Hacienda O'Brien"));
    a.setComentarios(QStringLiteral("manso; ' OR 1=1 --"));
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal(), 1);  // the first animal of an empty farm
    EXPECT_EQ(col(1, "Nombre").toString(), "Lucero");
    EXPECT_EQ(col(1, "Presente").toInt(), -1);
    EXPECT_EQ(iso(col(1, "Nacimiento")), "2020-12-01");
    EXPECT_EQ(col(1, "Motivodeingreso").toInt(), 3);
    EXPECT_EQ(col(1, "Criador").toString(), "Hacienda O'Brien");
    EXPECT_EQ(col(1, "Comentarios").toString(), "manso; ' OR 1=1 --");
    EXPECT_EQ(iso(col(1, "FechaIngresoGranja")), "2021-01-10");
    // Its entry row, with the real date.
    auto entrada = db().firstRow(QStringLiteral("SELECT * FROM EntradaAnimales WHERE IDAnimal = 1"));
    ASSERT_TRUE(entrada);
    EXPECT_EQ(entrada->value("Fecha").toString(), "2021-01-10");
    EXPECT_EQ(entrada->value("IDMotivoEntrada").toInt(), 3);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales")), 1);
    // The ear tag takes the name when both are empty.
    EXPECT_EQ(a.NombreFamiliar(), "Lucero");
    auto ident = db().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 1"));
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->value("Nombre").toString(), "Lucero");
    EXPECT_EQ(ident->value("Orejera").toString(), "Lucero");
    // A male: no calving placeholder.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos")), 0);

    // The next new animal gets the highest number plus 1000.
    CAnimal b;
    b.setNombreAnimal(QStringLiteral("Canela"));
    ASSERT_TRUE(b.GrabarAnimal());
    EXPECT_EQ(b.IDAnimal(), 1001);
}

TEST_F(GuardarAnimalTest, FreshObjectNamedLikeAStoredAnimalUpdatesItWithoutWipingIt) {
    fila(50, QStringLiteral("Rita"), true);
    poner(50, "Criador", QStringLiteral("El Roble"));
    poner(50, "GuidAnimalOrigen", QStringLiteral("{A1B2}"));
    poner(50, "TransferenciaEmbrion", -1);
    poner(50, "MadreReceptora", 12);
    poner(50, "EdadEmbrion", 7);
    poner(50, "FechaUltimaValorizacion", QStringLiteral("2022-02-01"));
    poner(50, "Motivodeingreso", 2);

    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Rita"));
    a.setComentarios(QStringLiteral("revisada"));
    EXPECT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal(), 50);
    EXPECT_FALSE(a.EsNuevoAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 1);
    EXPECT_EQ(col(50, "Comentarios").toString(), "revisada");
    // What the caller did not set is the stored animal's.
    EXPECT_EQ(col(50, "Sexo").toInt(), -1);
    EXPECT_EQ(iso(col(50, "Nacimiento")), "2019-06-01");
    EXPECT_EQ(iso(col(50, "FechaIngresoGranja")), "2020-01-01");
    EXPECT_EQ(col(50, "Criador").toString(), "El Roble");
    EXPECT_EQ(col(50, "Motivodeingreso").toInt(), 2);
    EXPECT_EQ(col(50, "GuidAnimalOrigen").toString(), "{A1B2}");
    EXPECT_EQ(col(50, "TransferenciaEmbrion").toInt(), -1);
    EXPECT_EQ(col(50, "MadreReceptora").toInt(), 12);
    EXPECT_EQ(col(50, "EdadEmbrion").toDouble(), 7);
    EXPECT_EQ(iso(col(50, "FechaUltimaValorizacion")), "2022-02-01");
}

TEST_F(GuardarAnimalTest, UnderAnAssociationProfileTheRegistrationNumberFindsTheRow) {
    g_iPerfilAsociacion = 1;
    fila(20, QStringLiteral("Toro Viejo"));
    poner(20, "NumAsoc", QStringLiteral("HR-555"));
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Toro Nuevo"));
    a.setNumeroRegistro(QStringLiteral("HR-555"));
    EXPECT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal(), 20);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 1);
    EXPECT_EQ(col(20, "Nombre").toString(), "Toro Nuevo");
}

TEST_F(GuardarAnimalTest, AnimalWithoutNameIsRefused) {
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("nombre"));
    CAnimal a;
    EXPECT_FALSE(a.GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Identificacion")), 0);
}

TEST_F(GuardarAnimalTest, IdentificationValuesThatDifferAreWritten) {
    fila(30, QStringLiteral("Perla"));
    db().exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, CertificadoADN, "
                             "IdentificacionNacional, Otra) VALUES (30, 'Perla', 'P-30', 'ADN-1', 'MX-1', 'otra')"));
    auto a = cargado(30);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->CertificadoADN(), "ADN-1");
    a->setCertificadoADN(QStringLiteral("ADN-2"));
    a->setNumeroSiniiga(QStringLiteral("MX-2"));
    a->setNombreFamiliar(QStringLiteral("P-31"));
    EXPECT_TRUE(a->GrabarAnimal());
    auto ident = db().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 30"));
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->value("CertificadoADN").toString(), "ADN-2");
    EXPECT_EQ(ident->value("IdentificacionNacional").toString(), "MX-2");
    EXPECT_EQ(ident->value("Orejera").toString(), "P-31");
    EXPECT_EQ(ident->value("Otra").toString(), "otra");
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Identificacion")), 1);
}

TEST_F(GuardarAnimalTest, ParentsRegistrationNumbers) {
    fila(100, QStringLiteral("Padre"));
    poner(100, "NumAsoc", QStringLiteral("P-1"));
    fila(101, QStringLiteral("Madre"), true);
    poner(101, "NumAsoc", QStringLiteral("M-1"));
    fila(102, QStringLiteral("Registrado"));
    poner(102, "NumAsoc", QStringLiteral("R-9"));
    poner(102, "RegistradoPorAsociacion", -1);

    struct Caso {
        qint32 idPadre, idMadre;
        QString asocPadre, asocMadre;
        QString padreEsperado, madreEsperado, registradoEsperado;
        bool madreIntacta;  // the dam's Modificado does not move
    };
    const Caso casos[] = {
        {100, 101, "P-2", "M-2", "P-2", "M-2", "R-9", false},     // both written
        {102, 101, "X-1", "", "P-2", "M-2", "R-9", true},         // association keeps it; empty copy not written
        {100, 101, "P-2", "M-2", "P-2", "M-2", "R-9", true},      // unchanged: not rewritten
        {0, -1, "Z-1", "Z-2", "P-2", "M-2", "R-9", true},          // no parents
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n);
        poner(101, "Modificado", kViejo);
        CAnimal a;
        a.setNombreAnimal(QStringLiteral("Cria %1").arg(++n));
        a.setIDPadre(c.idPadre);
        a.setIDMadre(c.idMadre);
        a.setNumeroAsociacionPadre(c.asocPadre);
        a.setNumeroAsociacionMadre(c.asocMadre);
        EXPECT_TRUE(a.GrabarAnimal());
        EXPECT_EQ(col(100, "NumAsoc").toString(), c.padreEsperado);
        EXPECT_EQ(col(101, "NumAsoc").toString(), c.madreEsperado);
        EXPECT_EQ(col(102, "NumAsoc").toString(), c.registradoEsperado);
        EXPECT_EQ(col(101, "Modificado").toString() == kViejo, c.madreIntacta);
    }
}

TEST_F(GuardarAnimalTest, AnimalBoundToAnotherFarmFileWritesOnlyThere) {
    corv::test::FarmFile otra;
    fila(*otra.db(), 5, QStringLiteral("Ya estaba"));
    CAnimal a;
    a.setBaseDeDatos(otra.db());
    a.setNombreAnimal(QStringLiteral("Viajera"));
    a.setSexo(true);
    a.setIdMotivoIngreso(3);
    a.setCertificadoADN(QStringLiteral("ADN-7"));
    a.setNumeroSiniiga(QStringLiteral("MX-7"));
    a.setFechaDestete(QDate(2021, 5, 1));
    EXPECT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal(), 1005);
    db::Database& d = *otra.db();
    auto ident = d.firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 1005"));
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->value("Nombre").toString(), "Viajera");
    EXPECT_EQ(ident->value("CertificadoADN").toString(), "ADN-7");
    EXPECT_EQ(ident->value("IdentificacionNacional").toString(), "MX-7");
    for (const char* t : {"EntradaAnimales", "Destetes", "Pastoreo", "Partos"})
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDAnimal = 1005").arg(QLatin1String(t)))
                      .toLongLong(),
                  1)
            << t;
    // The open farm is untouched.
    for (const char* t : {"Animales", "Identificacion", "EntradaAnimales", "Destetes", "Pastoreo", "Partos",
                          "RazaAnimales"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
}

TEST_F(GuardarAnimalTest, NumberedObjectWithoutRowWritesOnlyItsIdentificationAndFails) {
    CAnimal a;
    a.setIDAnimal(77);
    a.setEsNuevoAnimal(false);
    a.setNombreAnimal(QStringLiteral("Fantasma"));
    a.setIdMotivoIngreso(3);
    a.setFechaDestete(QDate(2021, 3, 1));
    a.setIDMotivoSalida(2);
    EXPECT_FALSE(a.GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 0);
    for (const char* t : {"EntradaAnimales", "SalidaAnimales", "Destetes", "Pastoreo"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0) << t;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Nombre FROM Identificacion WHERE IDAnimal = 77")).toString(),
              "Fantasma");
}

TEST_F(GuardarAnimalTest, SameNewObjectSavedTwiceFailsTheSecondTimeAndStaysFailed) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Doble"));
    a.setIdMotivoIngreso(3);
    a.setIDMotivoSalida(2);
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(col(1, "Motivosalida").toInt(), 2);

    // The refused insert is reported; the row is still updated, the exit reason written
    // after the failure does not turn the result back to success.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Razas"));
    a.setCriador(QStringLiteral("Segundo"));
    a.setIDMotivoSalida(4);
    EXPECT_FALSE(a.GrabarAnimal());
    EXPECT_EQ(col(1, "Criador").toString(), "Segundo");
    EXPECT_EQ(col(1, "Motivosalida").toInt(), 4);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales")), 1);
}

TEST_F(GuardarAnimalTest, ControllerAnswerActsAtTheFailingStep) {
    // A stored flag holding NULL cannot be compared: the controller asks.
    fila(90, QStringLiteral("Nula"));
    poner(90, "Cuernos", QVariant());
    {
        auto a = cargado(90);
        ASSERT_TRUE(a);
        a->setCriador(QStringLiteral("Nuevo"));
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos"));
        EXPECT_FALSE(a->GrabarAnimal());
        EXPECT_TRUE(col(90, "Criador").isNull());  // the save left before the row update
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroErrores WHERE Procedimiento = 'GrabarAnimal' "
                                        "AND Numero = 94")),
                  1);
    }
    {
        auto a = cargado(90);
        ASSERT_TRUE(a);
        a->setCriador(QStringLiteral("Nuevo"));
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos"));
        EXPECT_FALSE(a->GrabarAnimal());
        EXPECT_EQ(col(90, "Criador").toString(), "Nuevo");  // went on after the failing comparison
    }
}

// ---- Row comparison and update ----------------------------------------------------------

TEST_F(GuardarAnimalTest, NothingChangedStillUpdatesTheRow) {
    fila(40, QStringLiteral("Igual"), true);
    auto a = cargado(40);
    ASSERT_TRUE(a);
    // With no change found, a calving number without date gets its row.
    a->setNumeroParto(QStringLiteral("2"));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_NE(col(40, "Modificado").toString(), kViejo);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 40 AND IDParto = 2 AND Fecha IS NULL")),
              1);

    // A change found earlier in the save: no such row.
    db().exec(QStringLiteral("DELETE FROM Partos"));
    a = cargado(40);
    a->setNumeroParto(QStringLiteral("2"));
    a->setCriador(QStringLiteral("Otro"));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos")), 0);
}

TEST_F(GuardarAnimalTest, RowUpdateRules) {
    fila(41, QStringLiteral("Reglas"));
    poner(41, "IDPadre", 55);
    poner(41, "IDTipoCuerno", 2);
    poner(41, "FechaCastracion", QStringLiteral("2021-06-01"));
    poner(41, "IDTipoColorBN", 8);

    g_iPerfilAsociacion = 1;  // Hereford: the Angus colour goes to IDTipoColorLM
    auto a = cargado(41);
    ASSERT_TRUE(a);
    a->setIDPadre(-1);
    a->setIdTipoCuerno(-1);
    a->setPuntaje(QString());
    a->setEsCastrado(false);
    a->setIdTipoColorAN(-1);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(41, "IDPadre").toInt(), 55);  // -1: the stored sire stays
    EXPECT_EQ(col(41, "IDTipoCuerno").toInt(), 0);
    EXPECT_EQ(col(41, "Puntaje").toDouble(), 0);
    EXPECT_EQ(iso(col(41, "FechaCastracion")), "2021-06-01");
    EXPECT_EQ(col(41, "IDTipoColorLM").toInt(), 0);  // the Angus colour, 0 for -1

    a = cargado(41);
    a->setIDPadre(0);
    a->setPuntaje(QStringLiteral("7.5"));
    a->setEsCastrado(true);
    a->setFechaCastrado(QDate(2022, 2, 2));
    a->setIdTipoColorAN(5);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(41, "IDPadre").toInt(), 0);
    EXPECT_EQ(col(41, "Puntaje").toDouble(), 7.5);
    EXPECT_EQ(iso(col(41, "FechaCastracion")), "2022-02-02");
    EXPECT_EQ(col(41, "IDTipoColorLM").toInt(), 5);

    g_iPerfilAsociacion = 2;  // Limousin: its own colour, the Angus one is not written
    a = cargado(41);
    a->setIdTipoColorLM(3);
    a->setIdTipoColorAN(6);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(41, "IDTipoColorLM").toInt(), 3);
    EXPECT_EQ(col(41, "IDTipoColorBN").toInt(), 8);

    g_iPerfilAsociacion = 3;  // Brangus: its colour column, the other kept
    a = cargado(41);
    a->setIdTipoColorBN(9);
    a->setIdTipoColorAN(6);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(41, "IDTipoColorBN").toInt(), 9);
    EXPECT_EQ(col(41, "IDTipoColorLM").toInt(), 3);

    g_iPerfilAsociacion = 0;  // a score that is no number keeps the stored one
    a = cargado(41);
    a->setPuntaje(QStringLiteral("alto"));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(41, "Puntaje").toDouble(), 7.5);
}

TEST_F(GuardarAnimalTest, RegistrationFlagOnlyUnderTheAngusProfile) {
    fila(42, QStringLiteral("Angus"));
    auto a = cargado(42);
    a->setRegistradoPorAsociacion(true);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(42, "RegistradoPorAsociacion").toInt(), 0);
    g_iPerfilAsociacion = 4;
    a = cargado(42);
    a->setRegistradoPorAsociacion(true);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(42, "RegistradoPorAsociacion").toInt(), -1);
}

// ---- Companion rows: entry ------------------------------------------------------------------

TEST_F(GuardarAnimalTest, EntryRowFollowsTheFirstEntryOnly) {
    fila(70, QStringLiteral("Entra"));
    poner(70, "Motivodeingreso", 1);
    db().exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada, Modificado) VALUES "
                             "('2020-01-01', 70, 1, ?), ('2021-06-01', 70, 4, ?)"),
              {kViejo, kViejo});
    auto a = cargado(70);
    a->setIdMotivoIngreso(3);
    a->setFechaIngresoGranja(QDate(2020, 2, 2));
    EXPECT_TRUE(a->GrabarAnimal());
    auto filas = db().query(QStringLiteral("SELECT * FROM EntradaAnimales ORDER BY IDEntradaAnimales")).all();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].value("IDMotivoEntrada").toInt(), 3);
    EXPECT_EQ(filas[0].value("Fecha").toString(), "2020-02-02");
    EXPECT_NE(filas[0].value("Modificado").toString(), kViejo);
    // The re-entry is its own.
    EXPECT_EQ(filas[1].value("IDMotivoEntrada").toInt(), 4);
    EXPECT_EQ(filas[1].value("Fecha").toString(), "2021-06-01");

    // A present animal whose entry changed and that has no entry row gets one.
    fila(72, QStringLiteral("Sin entrada"));
    a = cargado(72);
    a->setIdMotivoIngreso(2);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = 72 AND IDMotivoEntrada = 2 "
                                    "AND Fecha = '2020-01-01'")),
              1);
}

TEST_F(GuardarAnimalTest, AnimalNotPresentGetsNoEntryRow) {
    fila(71, QStringLiteral("Fuera"), false, false);
    poner(71, "Motivodeingreso", 1);
    db().exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES ('2020-01-01', 71, 1)"));
    auto a = cargado(71);
    a->setIdMotivoIngreso(3);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IDMotivoEntrada FROM EntradaAnimales WHERE IDAnimal = 71")).toInt(), 1);

    CAnimal b;
    b.setNombreAnimal(QStringLiteral("Nueva fuera"));
    b.setPresente(false);
    b.setIdMotivoIngreso(3);
    EXPECT_TRUE(b.GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ?"), {b.IDAnimal()}), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = ?"), {b.IDAnimal()}), 0);
}

// ---- Companion rows: exit -------------------------------------------------------------------

class SalidaTest : public GuardarAnimalTest {
protected:
    // Animal 60 left on 2022-05-10 (reason 2); one stay ended that day, an older one earlier.
    void SetUp() override {
        GuardarAnimalTest::SetUp();
        fila(60, QStringLiteral("Salió"), false, false);
        poner(60, "Fechadesalida", QStringLiteral("2022-05-10"));
        poner(60, "Motivosalida", 2);
        db().exec(QStringLiteral("INSERT INTO SalidaAnimales (Fecha, IDAnimal, IDMotivoSalida, GuidAnimalSalida) "
                                 "VALUES ('2022-05-10', 60, 2, '{SAL-1}')"));
        db().exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                                 "(7, 60, '2022-01-01', '2022-05-10'), (3, 60, '2021-01-01', '2022-01-01')"));
    }
    QString salidaPastoreo(int potrero) {
        const QVariant v = db().scalar(
            QStringLiteral("SELECT FechaSalida FROM Pastoreo WHERE IDAnimal = 60 AND IDPotrero = ?"), {potrero});
        return v.isValid() ? v.toString() : QStringLiteral("NULL");
    }
    QString salidas() {
        QStringList l;
        for (const auto& r : db().query(QStringLiteral("SELECT Fecha FROM SalidaAnimales WHERE IDAnimal = 60")).all())
            l << r.value("Fecha").toString();
        return l.join(',');
    }
};

TEST_F(SalidaTest, OnlyTheReasonChanges) {
    auto a = cargado(60);
    a->setIDMotivoSalida(4);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(60, "Motivosalida").toInt(), 4);
    EXPECT_EQ(col(60, "Presente").toInt(), 0);
    EXPECT_EQ(iso(col(60, "Fechadesalida")), "2022-05-10");
    EXPECT_EQ(salidas(), "2022-05-10");
    EXPECT_EQ(salidaPastoreo(7), "2022-05-10");
    EXPECT_TRUE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(g_estadoAnimal.iModoEntradas, 1);
}

TEST_F(SalidaTest, ExitDateEmptiedRemovesTheExit) {
    auto a = cargado(60);
    a->setFechaSalidaGranja(QDate());
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(salidas(), "");
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE GuidRegistro = '{SAL-1}' "
                                    "AND NombreTabla = ?"),
                     {basSincronizador::ObtenerNombreTabla(13)}),
              1);
    EXPECT_EQ(salidaPastoreo(7), "NULL");        // the stay that exit closed is open again
    EXPECT_EQ(salidaPastoreo(3), "2022-01-01");  // an older stay keeps its end
    EXPECT_TRUE(col(60, "Fechadesalida").isNull());
    EXPECT_TRUE(col(60, "Motivosalida").isNull());  // the reason was not set on the object
    EXPECT_EQ(col(60, "Presente").toInt(), -1);
    EXPECT_TRUE(a->FechaSalidaTemp().isNull());
}

TEST_F(SalidaTest, ExitDateMovesWithTheSameReason) {
    for (qint32 motivo : {2, -1}) {  // the reason set alike, or not set at all
        SCOPED_TRACE(motivo);
        const QDate nueva = motivo == 2 ? QDate(2022, 6, 1) : QDate(2022, 6, 15);
        auto a = cargado(60);
        a->setIDMotivoSalida(motivo);
        a->setFechaSalidaGranja(nueva);
        EXPECT_TRUE(a->GrabarAnimal());
        EXPECT_EQ(salidas(), conv::isoDate(nueva));
        EXPECT_EQ(salidaPastoreo(7), conv::isoDate(nueva));
        EXPECT_EQ(salidaPastoreo(3), "2022-01-01");
        EXPECT_EQ(iso(col(60, "Fechadesalida")), conv::isoDate(nueva));
        EXPECT_EQ(col(60, "Motivosalida").toInt(), 2);
        EXPECT_EQ(col(60, "Presente").toInt(), 0);
    }
}

TEST_F(SalidaTest, ExitDateAndReasonChangeTogether) {
    auto a = cargado(60);
    a->setIDMotivoSalida(4);
    a->setFechaSalidaGranja(QDate(2022, 6, 1));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(salidas(), "2022-06-01");
    EXPECT_EQ(salidaPastoreo(7), "2022-06-01");
    EXPECT_EQ(iso(col(60, "Fechadesalida")), "2022-06-01");
    EXPECT_EQ(col(60, "Motivosalida").toInt(), 4);
    EXPECT_EQ(col(60, "Presente").toInt(), 0);
}

TEST_F(SalidaTest, ReasonZeroBringsTheAnimalBack) {
    auto a = cargado(60);
    a->setIDMotivoSalida(0);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(col(60, "Presente").toInt(), -1);
    EXPECT_TRUE(col(60, "Fechadesalida").isNull());
    EXPECT_EQ(col(60, "Motivosalida").toInt(), 0);
    EXPECT_EQ(salidas(), "");
    EXPECT_EQ(salidaPastoreo(7), "NULL");
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
}

TEST_F(GuardarAnimalTest, ExitReasonWithoutDateOnAPresentAnimal) {
    fila(61, QStringLiteral("Motivo solo"));
    auto a = cargado(61);
    a->setIDMotivoSalida(3);
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_TRUE(col(61, "Fechadesalida").isNull());
    EXPECT_EQ(col(61, "Motivosalida").toInt(), 3);
    EXPECT_EQ(col(61, "Presente").toInt(), 0);
    EXPECT_TRUE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(g_estadoAnimal.iModoEntradas, 1);
}

TEST_F(GuardarAnimalTest, NewExitRecordedOnlyThroughTheObject) {
    fila(62, QStringLiteral("Se va"));
    auto a = cargado(62);
    a->setIDMotivoSalida(3);
    a->setFechaSalidaGranja(QDate(2022, 7, 1));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_TRUE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(g_estadoAnimal.iModoEntradas, 1);
    EXPECT_EQ(iso(col(62, "Fechadesalida")), "2022-07-01");
    EXPECT_EQ(col(62, "Motivosalida").toInt(), 3);
    EXPECT_EQ(col(62, "Presente").toInt(), -1);  // the exit window records the exit itself
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM SalidaAnimales")), 0);
}

// ---- Companion rows: weaning ----------------------------------------------------------------

TEST_F(GuardarAnimalTest, WeaningRowFollowsTheWeaningDate) {
    fila(63, QStringLiteral("Ternero"));
    auto a = cargado(63);
    a->setFechaDestete(QDate(2021, 3, 1));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(iso(col(63, "FechaDestete")), "2021-03-01");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(Fecha) FROM Destetes WHERE IDAnimal = 63")).toString(),
              "2021-03-01");

    // A changed date moves the one row.
    a = cargado(63);
    a->setFechaDestete(QDate(2021, 4, 1));
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(Fecha) FROM Destetes WHERE IDAnimal = 63")).toString(),
              "2021-04-01");
    const QString guid = db().scalar(QStringLiteral("SELECT GuidDestete FROM Destetes WHERE IDAnimal = 63")).toString();

    // Removed: logged, deleted, and the animal has no weaning date.
    a = cargado(63);
    a->setFechaDestete(QDate());
    EXPECT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Destetes")), 0);
    EXPECT_TRUE(col(63, "FechaDestete").isNull());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RegistroEliminado WHERE GuidRegistro = ? AND NombreTabla = ?"),
                     {guid, basSincronizador::ObtenerNombreTabla(29)}),
              1);
}

// ---- Companion rows: calving placeholder ------------------------------------------------------

TEST_F(GuardarAnimalTest, CalvingWithNumberAndDateOnlyWhenTheFemaleHasNone) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Vaca"));
    a.setSexo(true);
    a.setNumeroParto(QStringLiteral("3"));
    a.setFechaParto(QDate(2022, 3, 15));
    EXPECT_TRUE(a.GrabarAnimal());
    auto filas = db().query(QStringLiteral("SELECT * FROM Partos WHERE IDAnimal = ?"), {a.IDAnimal()}).all();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].value("IDParto").toInt(), 3);
    EXPECT_EQ(filas[0].value("Fecha").toString(), "2022-03-15");

    fila(80, QStringLiteral("Con partos"), true);
    db().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (80, 1, '2021-01-01')"));
    auto b = cargado(80);
    b->setNumeroParto(QStringLiteral("3"));
    b->setFechaParto(QDate(2022, 3, 15));
    EXPECT_TRUE(b->GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 80")), 1);
}

TEST_F(GuardarAnimalTest, PlaceholderCalvingIsWrittenOnce) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Novilla"));
    a.setSexo(true);
    EXPECT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.NumeroParto(), "0");
    auto b = cargado(a.IDAnimal());
    EXPECT_TRUE(b->GrabarAnimal());
    auto filas = db().query(QStringLiteral("SELECT * FROM Partos WHERE IDAnimal = ?"), {a.IDAnimal()}).all();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].value("IDParto").toInt(), 0);
    EXPECT_TRUE(filas[0].isNull("Fecha"));

    // A male has no calving step.
    CAnimal m;
    m.setNombreAnimal(QStringLiteral("Torito"));
    EXPECT_TRUE(m.GrabarAnimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?"), {m.IDAnimal()}), 0);
}

// ---- Partial saves ----------------------------------------------------------------------------

TEST_F(GuardarAnimalTest, NameAndFamilySavesTouchOnlyTheirColumnAndModificado) {
    fila(95, QStringLiteral("Vieja"));
    poner(95, "Criador", QStringLiteral("Quieto"));
    poner(95, "Modificado", kViejo);
    auto a = cargado(95);
    a->setNombreAnimal(QStringLiteral("Nueva"));
    a->setCriador(QStringLiteral("No se escribe"));
    a->GrabarSoloNombre();
    EXPECT_EQ(col(95, "Nombre").toString(), "Nueva");
    EXPECT_EQ(col(95, "Criador").toString(), "Quieto");
    EXPECT_NE(col(95, "Modificado").toString(), kViejo);

    poner(95, "Modificado", kViejo);
    a->setFamilia(QStringLiteral("Línea A"));
    a->GrabarFamilia();
    EXPECT_EQ(col(95, "Familia").toString(), "Línea A");
    EXPECT_EQ(col(95, "Nombre").toString(), "Nueva");
    EXPECT_EQ(col(95, "Criador").toString(), "Quieto");
    EXPECT_NE(col(95, "Modificado").toString(), kViejo);
}

TEST_F(GuardarAnimalTest, IdentificationPartialSaves) {
    fila(96, QStringLiteral("Sin ident"));
    auto a = cargado(96);
    a->setNombreFamiliar(QStringLiteral("OR-96"));
    a->GrabarIdentificacion();
    auto ident = db().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 96"));
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->value("Orejera").toString(), "OR-96");
    EXPECT_EQ(ident->value("Nombre").toString(), "");

    fila(97, QStringLiteral("Con ident"));
    db().exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, CertificadoADN, Modificado) "
                             "VALUES (97, 'N-97', 'O-97', 'ADN-97', ?)"),
              {kViejo});
    a = cargado(97);
    a->setNombreFamiliar(QStringLiteral("O-98"));
    a->GrabarIdentificacion();
    ident = db().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 97"));
    EXPECT_EQ(ident->value("Orejera").toString(), "O-98");
    EXPECT_EQ(ident->value("Nombre").toString(), "N-97");
    EXPECT_EQ(ident->value("CertificadoADN").toString(), "ADN-97");
    EXPECT_EQ(ident->value("Otra").toString(), "");  // a NULL text comes back empty
    EXPECT_NE(ident->value("Modificado").toString(), kViejo);

    a->setNombreAnimal(QStringLiteral("Nombre 97"));
    a->GrabarNombreIdentificacion();
    ident = db().firstRow(QStringLiteral("SELECT * FROM Identificacion WHERE IDAnimal = 97"));
    EXPECT_EQ(ident->value("Nombre").toString(), "Nombre 97");
    EXPECT_EQ(ident->value("Orejera").toString(), "O-98");
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Identificacion")), 2);
}

TEST_F(GuardarAnimalTest, FirstGrazingStay) {
    // Not present, or no row: nothing, no message.
    fila(110, QStringLiteral("Ausente"), false, false);
    auto a = cargado(110);
    EXPECT_FALSE(a->cargarLocalizacion());
    CAnimal sinFila;
    sinFila.setIDAnimal(999);
    EXPECT_FALSE(sinFila.cargarLocalizacion());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Pastoreo")), 0);

    // No stay yet: one open stay in paddock 1 from the grazing entry date.
    fila(111, QStringLiteral("Primera"));
    a = cargado(111);
    a->setFechaEntrada(QDate(2021, 3, 15));
    EXPECT_TRUE(a->cargarLocalizacion());
    auto stay = db().firstRow(QStringLiteral("SELECT * FROM Pastoreo WHERE IDAnimal = 111"));
    ASSERT_TRUE(stay);
    EXPECT_EQ(stay->value("IDPotrero").toInt(), 1);
    EXPECT_EQ(stay->value("FechaEntrada").toString(), "2021-03-15");
    EXPECT_TRUE(stay->isNull("FechaSalida"));

    // The earliest stays begin on the farm entry date; later ones are untouched.
    fila(112, QStringLiteral("Alinear"));
    db().exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida, Modificado) VALUES "
                             "(2, 112, '2020-02-01', '2020-05-01', ?), (3, 112, '2020-02-01', NULL, ?), "
                             "(4, 112, '2020-05-01', NULL, ?)"),
              {kViejo, kViejo, kViejo});
    a = cargado(112);
    a->setFechaIngresoGranja(QDate(2020, 1, 10));
    EXPECT_TRUE(a->cargarLocalizacion());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = 112 AND FechaEntrada = '2020-01-10' "
                                    "AND Modificado <> ?"),
                     {kViejo}),
              2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FechaEntrada FROM Pastoreo WHERE IDPotrero = 4")).toString(),
              "2020-05-01");

    // A stay is never made to begin after it ended.
    a->setFechaIngresoGranja(QDate(2020, 6, 1));
    EXPECT_FALSE(a->cargarLocalizacion());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FechaEntrada FROM Pastoreo WHERE IDPotrero = 2")).toString(),
              "2020-01-10");
}

// ---- The whole road -----------------------------------------------------------------------------

TEST_F(GuardarAnimalTest, AnimalIsCreatedWithEntryWeaningGrazingAndExitRows) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Estrella"));
    a.setSexo(true);
    a.setFechaNacimiento(QDate(2020, 11, 20));
    a.setIdMotivoIngreso(3);
    a.setFechaIngresoGranja(QDate(2021, 1, 10));
    a.setFechaEntrada(QDate(2021, 1, 10));
    a.setFechaDestete(QDate(2021, 6, 1));
    ASSERT_TRUE(a.GrabarAnimal());
    const qint32 id = a.IDAnimal();
    auto hay = [&](const char* tabla) {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDAnimal = ?").arg(QLatin1String(tabla)), {id});
    };
    EXPECT_EQ(hay("EntradaAnimales"), 1);
    EXPECT_EQ(hay("Destetes"), 1);
    EXPECT_EQ(hay("Pastoreo"), 1);
    EXPECT_EQ(hay("Partos"), 1);
    EXPECT_EQ(hay("Identificacion"), 1);
    EXPECT_EQ(hay("RazaAnimales"), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = ?"), {id}).toString(),
              "2021-01-10");

    // The exits window records the exit and closes the stay; the card saves the animal.
    db().exec(QStringLiteral("INSERT INTO SalidaAnimales (Fecha, IDAnimal, IDMotivoSalida) VALUES ('2022-03-01', ?, 2)"),
              {id});
    db().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = '2022-03-01' WHERE IDAnimal = ?"), {id});
    auto b = cargado(id);
    b->setIDMotivoSalida(2);
    b->setFechaSalidaGranja(QDate(2022, 3, 1));
    EXPECT_TRUE(b->GrabarAnimal());
    EXPECT_EQ(iso(col(id, "Fechadesalida")), "2022-03-01");
    EXPECT_EQ(col(id, "Motivosalida").toInt(), 2);

    // The exit date corrected later moves the exit and the stay it closed.
    auto c = cargado(id);
    c->setIDMotivoSalida(2);
    c->setFechaSalidaGranja(QDate(2022, 3, 5));
    EXPECT_TRUE(c->GrabarAnimal());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fecha FROM SalidaAnimales WHERE IDAnimal = ?"), {id}).toString(),
              "2022-03-05");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FechaSalida FROM Pastoreo WHERE IDAnimal = ?"), {id}).toString(),
              "2022-03-05");
    EXPECT_EQ(col(id, "Presente").toInt(), 0);
    // Still one of each.
    EXPECT_EQ(hay("EntradaAnimales"), 1);
    EXPECT_EQ(hay("Destetes"), 1);
    EXPECT_EQ(hay("Partos"), 1);
    EXPECT_EQ(hay("Animales"), 1);
}

// The animal record: properties and their rules, the load from a row, numbering and
// searches, and the identification row, against real farm files.
#include <gtest/gtest.h>

#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/CIdentificacion.h"
#include "herd/GlobalesAnimal.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class AnimalRegistroTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_estadoAnimal.reiniciar();
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_estadoAnimal.reiniciar();
    }
    static void animal(db::Database& d, qint32 id, const QString& nombre, const QString& extra = {},
                       const db::Params& valores = {}) {
        d.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, Presente%1) "
                              "VALUES (%2, ?, 0, 0, '2020-01-01', -1%3)")
                   .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                   .arg(id)
                   .arg(extra.isEmpty() ? QString() : QString(QStringLiteral(", ?")).repeated(extra.count(',') + 1)),
               [&] {
                   db::Params p;
                   p.add(nombre);
                   for (const auto& v : valores.positional()) p.add(v);
                   return p;
               }());
    }
    void animal(qint32 id, const QString& nombre, const QString& extra = {}, const db::Params& valores = {}) {
        animal(db(), id, nombre, extra, valores);
    }
    qint32 idCatalogo(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toInt(); }
};

}  // namespace

// ---- Properties ----------------------------------------------------------------------------

TEST_F(AnimalRegistroTest, NewObjectStartsWithTheDefaults) {
    g_estadoAnimal.bNuevoAnimal = false;
    CAnimal a;
    EXPECT_TRUE(g_estadoAnimal.bNuevoAnimal);
    EXPECT_EQ(a.IDAnimal(), -1);
    EXPECT_TRUE(a.NombreAnimal().isEmpty());
    EXPECT_TRUE(a.Presente());
    EXPECT_TRUE(a.EsNuevoAnimal());
    EXPECT_FALSE(a.Sexo());
    EXPECT_EQ(a.SexoNombre(), "Macho");
    EXPECT_EQ(a.FechaIngresoGranja(), QDate::currentDate());
    EXPECT_EQ(a.FechaEntrada(), QDate::currentDate());
    EXPECT_TRUE(a.FechaSalidaTemp().isNull());
    EXPECT_TRUE(a.FechaNacimiento().isNull());
    EXPECT_TRUE(a.FechaDestete().isNull());
    EXPECT_EQ(a.TipoDestete(), "-1");
    EXPECT_EQ(a.RegistradoPorAsociacionSINO(), "NO");
    for (qint32 v : {a.IDPadre(), a.IDMadre(), a.idMotivoIngreso(), a.IDMotivoSalida(), a.idTipoConcepcion(),
                     a.idTipoServicio(), a.idTipoCuerno(), a.idTipoColorAN(), a.IdMadreReceptora(), a.IdTipoParto()})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(a.ValorActual(), -1);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(a.IDRaza(n), -1);
        EXPECT_EQ(a.Num(n), 0);
        EXPECT_EQ(a.Den(n), 0);
        EXPECT_EQ(a.PorcentajeRaza(n), -1);
    }
    EXPECT_EQ(a.BaseDeDatos(), farm.db());
}

TEST_F(AnimalRegistroTest, DatesAreKeptAsDaysAndReadAsText) {
    CAnimal a;
    a.setFechaNacimiento(QDate(2021, 3, 5));
    EXPECT_EQ(a.FechaNacimiento(), QDate(2021, 3, 5));
    a.setSFechaRegistro(QStringLiteral("07/08/2022"));
    EXPECT_EQ(a.FechaRegistro(), QDate(2022, 8, 7));
    EXPECT_EQ(a.sFechaRegistro(), "07/08/2022");
    a.setSFechaSalidaGranja(QString());
    EXPECT_TRUE(a.FechaSalidaGranja().isNull());
    EXPECT_EQ(a.sFechaSalidaGranja(), "");
    a.setSFechaDestete(QStringLiteral("no es fecha"));
    EXPECT_TRUE(a.FechaDestete().isNull());
}

TEST_F(AnimalRegistroTest, CodesBecomeCatalogueIds) {
    const qint32 te = idCatalogo("SELECT idTipoServicio FROM TipoServicio WHERE Descripcion = 'TRANSPLANTE DE EMBRIONES'");
    const qint32 mn = idCatalogo("SELECT idTipoServicio FROM TipoServicio WHERE Descripcion = 'MONTA NATURAL'");
    const qint32 ia = idCatalogo("SELECT IDTipoConcepcion FROM TipoConcepcion WHERE TipoConcepcion = 'IA'");
    const qint32 izq = idCatalogo("SELECT IDTipoLocalizacionTatuaje FROM TipoLocalizacionTatuaje WHERE Descripcion = 'OREJA IZQUIERDA'");
    const qint32 otro = idCatalogo("SELECT IDTipoLocalizacionTatuaje FROM TipoLocalizacionTatuaje WHERE Descripcion = 'OTRO'");
    const qint32 falso = idCatalogo("SELECT IDTipoCuerno FROM TipoCuerno WHERE Descripcion = 'CUERNO FALSO'");
    CAnimal a;
    a.setTipoServicio(QStringLiteral("te"));
    EXPECT_EQ(a.idTipoServicio(), te);
    a.setTipoServicio(QStringLiteral("MONTA NATURAL"));
    EXPECT_EQ(a.idTipoServicio(), -1);
    a.setTipoServicio(QStringLiteral("MN"));
    EXPECT_EQ(a.idTipoServicio(), mn);
    EXPECT_EQ(a.TipoServicio(), "MONTA NATURAL");

    a.setTipoConcepcion(QStringLiteral("Inseminación Artificial"));
    EXPECT_EQ(a.idTipoConcepcion(), ia);
    EXPECT_EQ(a.TipoConcepcion(), "IA");
    a.setTipoConcepcion(QStringLiteral("IA"));
    EXPECT_EQ(a.idTipoConcepcion(), -1);

    a.setTipoLocalizacionTatuaje(QString());
    EXPECT_EQ(a.idTipoLocalizacionTatuaje(), otro);
    a.setTipoLocalizacionTatuaje(QStringLiteral("o.i."));
    EXPECT_EQ(a.idTipoLocalizacionTatuaje(), izq);
    a.setTipoCuerno(QStringLiteral("pc"));
    EXPECT_EQ(a.idTipoCuerno(), falso);
    a.setTipoCuerno(QStringLiteral("sin registro"));
    EXPECT_EQ(a.idTipoCuerno(), -1);

    a.setTipoNacimiento(QStringLiteral("gds"));
    EXPECT_EQ(a.idTipoNacimiento(), 4);
    EXPECT_EQ(a.idTipoNacimientoLM(), 4);
    a.setTipoNacimiento(QString());
    EXPECT_EQ(a.idTipoNacimiento(), 6);
    EXPECT_TRUE(a.MensajeError().isEmpty());
}

TEST_F(AnimalRegistroTest, FlagTextsFollowTheirRules) {
    CAnimal a;
    a.setPresenteHF(QStringLiteral("p"));
    EXPECT_FALSE(a.Presente());
    a.setPresenteHF(QStringLiteral("P"));
    EXPECT_TRUE(a.Presente());
    a.setPresenteLM(QStringLiteral("presente"));
    EXPECT_TRUE(a.Presente());
    a.setCuernos(QString());
    EXPECT_TRUE(a.TieneCuernos());
    a.setCuernos(QStringLiteral("n"));
    EXPECT_FALSE(a.TieneCuernos());
    a.setRegistradoPorAsociacionSINO(QStringLiteral("s"));
    EXPECT_EQ(a.RegistradoPorAsociacionSINO(), "SI");
    a.setDespigmentacionOjosSINO(QStringLiteral("si"));
    EXPECT_TRUE(a.DespigmentacionOjos());
    EXPECT_EQ(a.DespigmentacionOjosSINO(), "SI");
}

TEST_F(AnimalRegistroTest, BreedFractionsAndPercentages) {
    CAnimal a;
    a.setPorcentajeRaza2(25);
    EXPECT_EQ(a.Num2(), 25);
    EXPECT_EQ(a.Den2(), 100);
    a.setNum2(30);
    EXPECT_EQ(a.PorcentajeRaza2(), 25);
    struct Caso {
        const char* texto;
        double num, den;
    } casos[] = {{"", 1, 1}, {"3/4", 3, 4}, {"75", 0, 0}, {"1/2/3", 1, 2}};
    for (const auto& c : casos) {
        a.setPureza1(QString::fromUtf8(c.texto));
        EXPECT_EQ(a.Num1(), c.num) << c.texto;
        EXPECT_EQ(a.Den1(), c.den) << c.texto;
    }
    EXPECT_THROW(a.setPureza1(QStringLiteral("x/4")), Error);
    EXPECT_THROW(a.IDRaza(5), Error);
}

TEST_F(AnimalRegistroTest, ColourCodeWritesTheColourText) {
    db().exec("INSERT INTO TipoColorAN (IDTipoColor, Sigla, Descripcion) VALUES (4, 'NG', 'NEGRO')");
    CAnimal a;
    a.setColor(QStringLiteral("ROJO"));
    a.setTipoColorAN(QString());
    EXPECT_EQ(a.Color(), "ROJO");
    a.setTipoColorAN(QStringLiteral("NG"));
    EXPECT_EQ(a.Color(), "NEGRO");
    EXPECT_EQ(a.TipoColorAN(), "NEGRO");
    a.setTipoColorAN(QStringLiteral("ZZ"));
    EXPECT_EQ(a.Color(), "");
}

TEST_F(AnimalRegistroTest, BreedsTranslateAgainstTheBoundFileAndCodesAgainstTheOpenFarm) {
    db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
    db().exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (7, 'Brahman', 'BR')");
    corv::test::FarmFile otra;
    otra.db()->exec("DELETE FROM Razas");  // the test's own rows, not the template's
    otra.db()->exec("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (9, 'Brahman rojo', 'BR')");
    otra.db()->exec("DELETE FROM TipoCuerno");
    CAnimal a;
    a.setRaza1(QStringLiteral("br"));
    EXPECT_EQ(a.IDRaza1(), 7);
    EXPECT_EQ(a.Raza1(), "Brahman");
    a.setBaseDeDatos(otra.db());
    a.setRaza1(QStringLiteral("BR"));
    EXPECT_EQ(a.IDRaza1(), 9);
    EXPECT_EQ(a.Raza1(), "Brahman rojo");
    a.setRaza2(QStringLiteral("Angus"));
    EXPECT_EQ(a.IDRaza2(), -1);
    EXPECT_EQ(a.Raza2(), "");
    a.setTipoCuerno(QStringLiteral("SI"));
    EXPECT_GT(a.idTipoCuerno(), 0);
    // Prefixes and entry reasons are the bound file's as well.
    otra.db()->exec("INSERT INTO prefijo (prefijo, idraza) VALUES ('Bra', 9)");
    a.setRazaPrefijo3(QStringLiteral("BRA"));
    EXPECT_EQ(a.IDRaza3(), 9);
    EXPECT_EQ(a.RazaPrefijo3(), "Bra");
    otra.db()->exec("DELETE FROM ListaMotivosEntrada");  // the test's own rows, not the template's
    otra.db()->exec("INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (44, 'Compra feria')");
    a.setMotivoIngreso(QStringLiteral("Compra feria"));
    EXPECT_EQ(a.idMotivoIngreso(), 44);
    EXPECT_EQ(a.MotivoIngreso(), "Compra feria");
}

// ---- The load -----------------------------------------------------------------------------

TEST_F(AnimalRegistroTest, LoadCopiesEveryColumnTheSaveWrites) {
    animal(5000, QStringLiteral("Padre"), QStringLiteral("NumAsoc"), {QStringLiteral("P-1")});
    animal(6000, QStringLiteral("Madre"), QStringLiteral("NumAsoc"), {QStringLiteral("M-1")});
    animal(1000, QStringLiteral("Lucera"),
           QStringLiteral("IDPadre, IDMadre, NumAsocPadre, NumAsocMadre, FechaDestete, Criador, Puntaje, Rep, "
                          "FechaIngresoGranja, Motivodeingreso, Fechadesalida, IDTipoColorLM, FechaRegistro, ValorIngreso, "
                          "Familia, TransferenciaEmbrion, MadreReceptora, EdadEmbrion, GuidAnimalOrigen, "
                          "FechaUltimaValorizacion, FechaCastracion"),
           {5000, 6000, QStringLiteral("col-P"), QStringLiteral("col-M"), QStringLiteral("2020-06-01"),
            QStringLiteral("Don José"), 87.5, -1, QStringLiteral("2020-02-03"), 2, QStringLiteral("2023-04-05"), 3,
            QStringLiteral("2021-01-02"), 1500000.0, QStringLiteral("F1"), -1, 6000, 7, QStringLiteral("{abc}"),
            QStringLiteral("2024-05-31"), QVariant()});
    db().exec("INSERT INTO Identificacion (IDAnimal, Orejera, CertificadoADN, IdentificacionNacional) "
              "VALUES (1000, 'OR-1', 'ADN-1', 'NAL-1')");
    db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
    db().exec("INSERT INTO Razas (IDRaza, Nombre) VALUES (3, 'Cebú')");
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (1000, 3, 1, 1)");

    CAnimal buscador;
    auto a = buscador.BuscarAnimal(1000, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->IDAnimal(), 1000);
    EXPECT_EQ(a->NombreAnimal(), "Lucera");
    EXPECT_FALSE(a->EsNuevoAnimal());
    EXPECT_EQ(a->Padre(), "Padre");
    EXPECT_EQ(a->NumeroAsociacionPadre(), "P-1");
    EXPECT_EQ(a->Madre(), "Madre");
    EXPECT_EQ(a->NumeroAsociacionMadre(), "M-1");
    EXPECT_EQ(a->FechaDestete(), QDate(2020, 6, 1));
    EXPECT_EQ(a->Criador(), "Don José");
    EXPECT_EQ(a->Puntaje(), "87.5");
    EXPECT_TRUE(a->EsReproductor());
    EXPECT_EQ(a->FechaIngresoGranja(), QDate(2020, 2, 3));
    EXPECT_EQ(a->idMotivoIngreso(), 2);
    EXPECT_EQ(a->sFechaSalidaGranja(), "05/04/2023");
    EXPECT_EQ(a->idTipoColorLM(), 3);
    EXPECT_EQ(a->idTipoColorAN(), 3);
    EXPECT_EQ(a->sFechaRegistro(), "02/01/2021");
    EXPECT_EQ(a->ValorIngreso(), 1500000.0);
    EXPECT_EQ(a->ValorActual(), -1);
    EXPECT_EQ(a->Familia(), "F1");
    EXPECT_TRUE(a->EsEmbrion());
    EXPECT_EQ(a->IdMadreReceptora(), 6000);
    EXPECT_EQ(a->EdadEmbrion(), "7");
    EXPECT_EQ(a->GuidAnimalOrigen(), "{abc}");
    EXPECT_EQ(a->FechaUltimaValorizacion(), QDate(2024, 5, 31));
    EXPECT_TRUE(a->FechaCastrado().isNull());
    EXPECT_EQ(a->IDMotivoSalida(), -1);  // not a column the load reads
    EXPECT_EQ(a->NombreFamiliar(), "OR-1");
    EXPECT_EQ(a->CertificadoADN(), "ADN-1");
    EXPECT_EQ(a->NumeroSiniiga(), "NAL-1");
    EXPECT_EQ(a->IDRaza1(), 3);
    EXPECT_EQ(a->Num1(), 1);
    // Slots written with slot 1 alone read as not set.
    EXPECT_EQ(a->IDRaza2(), -1);
    EXPECT_EQ(a->Num4(), -1);
    EXPECT_EQ(a->Raza1(), "Cebú");
    for (auto c : {CAnimal::Campo::NombreAnimal, CAnimal::Campo::Raza, CAnimal::Campo::FechaDestete})
        EXPECT_FALSE(a->asignado(c));
}

TEST_F(AnimalRegistroTest, LoadWithoutParentsOrCompleteData) {
    animal(5000, QStringLiteral("Padre"), QStringLiteral("NumAsoc"), {QStringLiteral("P-1")});
    animal(1000, QStringLiteral("Hija"), QStringLiteral("IDPadre, NumAsocPadre, IDMadre, NumAsocMadre"),
           {5000, QStringLiteral("col-P"), 777, QStringLiteral("col-M")});
    animal(1001, QStringLiteral("Otra"), QStringLiteral("IDPadre, NumAsocPadre"), {0, QStringLiteral("col-0")});
    db().exec("INSERT INTO Identificacion (IDAnimal, Orejera) VALUES (1000, 'OR-1')");
    CAnimal buscador;
    auto corto = buscador.BuscarAnimalCorto(1000, false);
    EXPECT_EQ(corto->Padre(), "");
    EXPECT_EQ(corto->NumeroAsociacionPadre(), "col-P");
    EXPECT_EQ(corto->NumeroAsociacionMadre(), "col-M");
    EXPECT_EQ(corto->NombreFamiliar(), "");
    EXPECT_EQ(corto->IDRaza1(), -1);
    // A dam that no row has: name and number empty, even with the column set.
    auto conPadres = buscador.BuscarAnimal(1000, true);
    EXPECT_EQ(conPadres->Padre(), "Padre");
    EXPECT_EQ(conPadres->Madre(), "");
    EXPECT_EQ(conPadres->NumeroAsociacionMadre(), "");
    EXPECT_EQ(conPadres->NombreFamiliar(), "OR-1");
    auto sinPadre = buscador.BuscarAnimal(1001, true);
    EXPECT_EQ(sinPadre->Padre(), "");
    EXPECT_EQ(sinPadre->NumeroAsociacionPadre(), "col-0");
}

TEST_F(AnimalRegistroTest, NullNameIsReportedAndTheLoadGoesOn) {
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, EsPajilla) VALUES (10, NULL, 'Alias', -1, 0)");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos"));
    CAnimal buscador;
    auto a = buscador.BuscarAnimal(10, false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->NombreAnimal(), "");
    EXPECT_EQ(a->NombreAlternoAnimal(), "Alias");
    EXPECT_TRUE(a->Sexo());
    EXPECT_EQ(db().scalar("SELECT Procedimiento FROM RegistroErrores").toString(), "CargarPropiedades");
}

// ---- Numbering ---------------------------------------------------------------------------

TEST_F(AnimalRegistroTest, NumberingByName) {
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Nuevo"));
    EXPECT_EQ(a.BuscarConsecutivoAnimal(), 1);
    EXPECT_TRUE(a.EsNuevoAnimal());
    EXPECT_EQ(a.ObternerSiguienteIdAnimal(), 1);

    animal(12000, QStringLiteral("Vieja"), QStringLiteral("Presente"), {0});
    animal(3000, QStringLiteral("Pajilla"), QStringLiteral("EsPajilla"), {-1});
    EXPECT_EQ(a.BuscarConsecutivoAnimal(), 13000);
    EXPECT_EQ(a.IDAnimal(), -1);  // the caller stores the number

    for (const char* nombre : {"vieja", "Pajilla"}) {
        CAnimal b;
        b.setNombreAnimal(QString::fromUtf8(nombre));
        g_estadoAnimal.bNuevoAnimal = true;
        EXPECT_EQ(b.BuscarConsecutivoAnimal(), QString(nombre) == "vieja" ? 12000 : 3000);
        EXPECT_FALSE(b.EsNuevoAnimal());
        EXPECT_FALSE(g_estadoAnimal.bNuevoAnimal);
    }

    CAnimal vacio;
    vacio.setEsNuevoAnimal(false);
    g_estadoAnimal.bNuevoAnimal = false;
    EXPECT_EQ(vacio.BuscarConsecutivoAnimal(), 0);
    EXPECT_FALSE(vacio.EsNuevoAnimal());
    EXPECT_FALSE(g_estadoAnimal.bNuevoAnimal);
    EXPECT_EQ(vacio.ObternerSiguienteIdAnimal(), 13000);
}

TEST_F(AnimalRegistroTest, NumberingByRegistrationUnderAnAssociation) {
    animal(4000, QStringLiteral("Registrada"), QStringLiteral("NumAsoc"), {QStringLiteral("HF-77")});
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Otro nombre"));
    a.setNumeroRegistro(QStringLiteral("HF-77"));
    EXPECT_EQ(a.BuscarConsecutivoAnimalAsociacion(), 4000);
    EXPECT_FALSE(a.EsNuevoAnimal());
    EXPECT_EQ(a.BuscarConsecutivoAnimal(), 5000);  // the plain numbering ignores the number

    CAnimal blanco;
    blanco.setNombreAnimal(QStringLiteral("Otro nombre"));
    blanco.setNumeroRegistro(QStringLiteral("   "));
    EXPECT_EQ(blanco.BuscarConsecutivoAnimalAsociacion(), 5000);

    CAnimal sinNombre;
    sinNombre.setNumeroRegistro(QStringLiteral("XX-1"));
    EXPECT_EQ(sinNombre.BuscarConsecutivoAnimalAsociacion(), 0);
}

TEST_F(AnimalRegistroTest, NextNumberOfAnotherFarmFile) {
    animal(12000, QStringLiteral("Aquí"));
    corv::test::FarmFile otra;
    animal(*otra.db(), 500, QStringLiteral("Allá"));
    CAnimal a;
    auto destino = otra.db();
    EXPECT_EQ(a.ObternerSiguienteIdAnimalDBFinca(destino), 1500);
    std::shared_ptr<db::Database> nulo;
    a.setBaseDeDatos(otra.db());
    EXPECT_EQ(a.ObternerSiguienteIdAnimalDBFinca(nulo), 1500);
    EXPECT_EQ(nulo, otra.db());
    EXPECT_EQ(a.ObternerSiguienteIdAnimal(), 13000);  // always the open farm
}

TEST_F(AnimalRegistroTest, AFreshObjectMatchedToARowKeepsTheStoredData) {
    animal(2000, QStringLiteral("Lola"), QStringLiteral("Color, FechaIngresoGranja, Fechadesalida"),
           {QStringLiteral("Bayo"), QStringLiteral("2019-05-05"), QStringLiteral("2024-01-01")});
    db().exec("UPDATE Animales SET Sexo = -1 WHERE IDAnimal = 2000");
    CAnimal a;
    a.setNombreAnimal(QStringLiteral("Lola"));
    a.setColor(QStringLiteral("Negro"));
    a.setIDAnimal(a.BuscarConsecutivoAnimal());
    ASSERT_EQ(a.IDAnimal(), 2000);
    ASSERT_FALSE(a.EsNuevoAnimal());
    g_estadoAnimal.bNuevoAnimal = false;
    ASSERT_TRUE(a.CompletarConFilaGuardada());
    EXPECT_FALSE(g_estadoAnimal.bNuevoAnimal);
    EXPECT_TRUE(a.Sexo());
    EXPECT_EQ(a.FechaNacimiento(), QDate(2020, 1, 1));
    EXPECT_EQ(a.FechaIngresoGranja(), QDate(2019, 5, 5));
    EXPECT_EQ(a.FechaSalidaGranja(), QDate(2024, 1, 1));
    EXPECT_EQ(a.Color(), "Negro");  // what the caller set wins
    EXPECT_TRUE(a.asignado(CAnimal::Campo::Color));

    CAnimal sinFila;
    sinFila.setIDAnimal(99);
    EXPECT_FALSE(sinFila.CompletarConFilaGuardada());
}

// ---- Searches ----------------------------------------------------------------------------

TEST_F(AnimalRegistroTest, SearchMissNumbersOnlyForANamedSearcher) {
    animal(12000, QStringLiteral("Alta"));
    CAnimal fresco;
    auto r = fresco.BuscarAnimal(555, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->IDAnimal(), -1);
    EXPECT_TRUE(r->EsNuevoAnimal());
    EXPECT_TRUE(g_estadoAnimal.bNuevoAnimal);

    CAnimal nombrado;
    nombrado.setNombreAnimal(QStringLiteral("Busco"));
    nombrado.setEsNuevoAnimal(false);
    auto n = nombrado.BuscarAnimal(555, false);
    EXPECT_EQ(n->IDAnimal(), 13000);
    EXPECT_EQ(n->NombreAnimal(), "");
    EXPECT_TRUE(nombrado.EsNuevoAnimal());

    auto hit = nombrado.BuscarAnimal(12000, false);
    EXPECT_EQ(hit->NombreAnimal(), "Alta");
    EXPECT_FALSE(nombrado.EsNuevoAnimal());
    EXPECT_FALSE(g_estadoAnimal.bNuevoAnimal);
}

TEST_F(AnimalRegistroTest, SearchesByChipRegistrationNameAndDam) {
    animal(1, QStringLiteral("Uno"), QStringLiteral("NumeroMicrochip, NumAsoc"), {QStringLiteral("CHIP-1"), QStringLiteral("123")});
    animal(2, QStringLiteral("Dos"), QStringLiteral("NumAsoc"), {QStringLiteral("ASO456ASO")});
    animal(3, QStringLiteral("Cría (2)"), QStringLiteral("IDMadre"), {1});
    animal(4, QStringLiteral("Cría7"), QStringLiteral("IDMadre"), {1});
    animal(5, QStringLiteral("Cría"), QStringLiteral("IDMadre"), {2});
    CAnimal b;
    EXPECT_EQ(b.BuscarAnimalChip(QStringLiteral("chip-1"), false)->IDAnimal(), 1);
    struct Caso {
        const char* numero;
        qint32 id;
    } casos[] = {{"123", 1}, {"ASO123", 1}, {"ASO456", 2}, {"456", -1}, {"456ASO", -1}, {"aso123", -1}};
    for (const auto& c : casos)
        EXPECT_EQ(b.BuscarAnimalNumeroRegistro(QString::fromUtf8(c.numero), false)->IDAnimal(), c.id) << c.numero;
    EXPECT_EQ(b.BuscarAnimalNombre(QStringLiteral("dos"), false)->IDAnimal(), 2);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre(QStringLiteral("Cría"), 1, false)->IDAnimal(), 3);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre(QStringLiteral("Cría"), 2, false)->IDAnimal(), 5);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre(QStringLiteral("Cría"), 9, false)->IDAnimal(), -1);
    // Wildcards in the name are plain characters.
    EXPECT_EQ(b.BuscarAnimalNombreYMadre(QStringLiteral("Cr_a"), 1, false)->IDAnimal(), -1);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre(QStringLiteral("%"), 1, false)->IDAnimal(), -1);
}

TEST_F(AnimalRegistroTest, SearchesThroughTheIdentification) {
    animal(1, QStringLiteral("Sin ficha"));
    animal(2, QStringLiteral("Con ficha (1)"));
    animal(3, QStringLiteral("Por registro"), QStringLiteral("NumAsoc"), {QStringLiteral("R-3")});
    animal(4, QStringLiteral("Por orejera"));
    db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (2, 'Ficha', 'E-2'), (4, 'Cuatro', 'E-4')");
    CAnimal b;
    EXPECT_EQ(b.BuscarAnimalNombreYNombreFamiliar(QStringLiteral("Sin ficha"), QString(), false)->IDAnimal(), -1);
    EXPECT_EQ(b.BuscarAnimalNombreYNombreFamiliar(QStringLiteral("Con ficha"), QStringLiteral("E-2"), false)->IDAnimal(), 2);

    auto r = b.BuscarAnimalIdAnimalNombreYRegistroA(QStringLiteral("Ficha"), QStringLiteral("E-4"), QStringLiteral("R-3"));
    EXPECT_EQ(r->IDAnimal(), 3);
    EXPECT_EQ(b.IDAnimal(), 3);
    EXPECT_EQ(b.BuscarAnimalIdAnimalNombreYRegistroA(QStringLiteral("Ficha"), QStringLiteral("E-4"), QString())->IDAnimal(), 2);
    EXPECT_EQ(b.BuscarAnimalIdAnimalNombreYRegistroA(QString(), QStringLiteral("E-4"), QString())->IDAnimal(), 4);
    CAnimal fresco;
    EXPECT_EQ(fresco.BuscarAnimalIdAnimalNombreYRegistroA(QString(), QString(), QString())->IDAnimal(), -1);
}

TEST_F(AnimalRegistroTest, NameCountForUniqueNames) {
    animal(1, QStringLiteral("Toro"));
    animal(2, QStringLiteral("Toro (1)"));
    animal(3, QStringLiteral("Toro--"));
    animal(4, QStringLiteral("Torito"));
    CAnimal b;
    EXPECT_TRUE(b.BuscarAnimalNombreExiste(QStringLiteral("toro")));
    EXPECT_FALSE(b.BuscarAnimalNombreExiste(QStringLiteral("Tor")));
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta(QStringLiteral("Toro")), 3);
    db().exec("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (9, 'Toro (x)')");
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta(QStringLiteral("Toro")), 3);
    db().exec("UPDATE Identificacion SET Nombre = 'Toro (7)'");
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta(QStringLiteral("Toro")), 8);
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta(QStringLiteral("T%")), 0);
}

TEST_F(AnimalRegistroTest, AnAnimalBoundToAnotherFileSearchesOnlyThatFile) {
    animal(1, QStringLiteral("Local"));
    corv::test::FarmFile otra;
    animal(*otra.db(), 700, QStringLiteral("Remota"));
    otra.db()->exec("INSERT INTO Identificacion (IDAnimal, Orejera) VALUES (700, 'R-700')");
    CAnimal b;
    b.setBaseDeDatos(otra.db());
    EXPECT_EQ(b.BuscarAnimalNombre(QStringLiteral("Local"), false)->IDAnimal(), -1);
    auto r = b.BuscarAnimalNombre(QStringLiteral("Remota"), false);
    EXPECT_EQ(r->IDAnimal(), 700);
    EXPECT_EQ(r->NombreFamiliar(), "R-700");
    EXPECT_EQ(r->BaseDeDatos(), otra.db());
}

// ---- Identification ------------------------------------------------------------------------

TEST_F(AnimalRegistroTest, IdentificationRowIsCreatedAndWrittenWhole) {
    CIdentificacion cero;
    EXPECT_FALSE(cero.Guardar());
    EXPECT_TRUE(cero.Error.contains("El animal no existe."));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Identificacion").toInt(), 0);

    CIdentificacion i;
    EXPECT_EQ(i.GrabarNombrePorId(50, QStringLiteral("Nombre-50")), "");
    EXPECT_EQ(i.GrabarCertificadoADNPorId(50, QStringLiteral("ADN-50")), "");
    EXPECT_EQ(i.GrabarSiniigaPorId(50, QStringLiteral("NAL-50")), "");
    auto fila = db().firstRow("SELECT * FROM Identificacion WHERE IDAnimal = 50");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("Nombre").toString(), "Nombre-50");
    EXPECT_EQ(fila->value("CertificadoADN").toString(), "ADN-50");
    EXPECT_EQ(fila->value("IdentificacionNacional").toString(), "NAL-50");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Identificacion").toInt(), 1);
    EXPECT_EQ(i.ObtenerIDAnimalPorNombre(QStringLiteral("nombre-50")), 50);
    EXPECT_EQ(i.ObtenerIDAnimalPorNombre(QStringLiteral("nadie")), 0);

    CIdentificacion leida;
    ASSERT_TRUE(leida.Init(50));
    EXPECT_EQ(leida.Orejera, "");
    EXPECT_EQ(leida.CertificadoADN, "ADN-50");
}

TEST_F(AnimalRegistroTest, IdentificationBoundToAnotherFileWritesOnlyThere) {
    corv::test::FarmFile otra;
    CIdentificacion i(otra.db());
    i.IDAnimal = 8;
    i.Orejera = QStringLiteral("O-8");
    ASSERT_TRUE(i.Guardar());
    EXPECT_EQ(otra.db()->scalar("SELECT Orejera FROM Identificacion WHERE IDAnimal = 8").toString(), "O-8");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Identificacion").toInt(), 0);
}

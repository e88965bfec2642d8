// Ancestors, family, and the names and ear tags of an animal.
#include <gtest/gtest.h>

#include "herd/CAnimal.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class FamiliaTest : public corv::test::AnimalCTest {
protected:
    // Animal 1 with three full generations: each animal n has sire 2n and dam 2n + 1.
    void pedigri() {
        for (qint32 n = 1; n <= 15; ++n)
            animal(n, QStringLiteral("A%1").arg(n), n <= 7 ? 2 * n : 0, n <= 7 ? 2 * n + 1 : 0);
    }
};

}  // namespace

TEST_F(FamiliaTest, EachSelectorReachesItsAncestor) {
    pedigri();
    // Pedigree order: sire side first, and at each step the sire before the dam.
    const qint32 esperado[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    CAnimal a;
    for (qint32 s = 1; s <= 12; ++s) {
        SCOPED_TRACE(s);
        const auto ancestro = s <= 4 ? a.buscarAbuelo(1, s) : a.buscarBisabuelo(1, s);
        ASSERT_TRUE(ancestro);
        EXPECT_EQ(ancestro->IDAnimal(), esperado[s - 1]);
        EXPECT_EQ(a.buscarAntepasadoNombre(1, s), QStringLiteral("A%1").arg(esperado[s - 1]));
    }
    // Selectors outside each look-up's range find nothing.
    EXPECT_FALSE(a.buscarAbuelo(1, 5));
    EXPECT_FALSE(a.buscarBisabuelo(1, 4));
}

TEST_F(FamiliaTest, UnknownParentsGiveNoneOrADash) {
    animal(1, QStringLiteral("Cria"), 0, 3);    // sire unknown
    animal(2, QStringLiteral("Otra"), 999, 3);  // sire names no animal
    animal(3, QStringLiteral("Madre"), 6, 7);
    animal(6, QStringLiteral("Abuelo"));
    animal(7, QStringLiteral("Abuela"));
    db().exec(QStringLiteral("UPDATE Animales SET NumAsoc = 'R-6' WHERE IDAnimal = 6"));
    identificacion(6, QStringLiteral("Abuelo"), QStringLiteral("E-6"));
    CAnimal a;
    for (qint32 id : {1, 2}) {
        SCOPED_TRACE(id);
        for (qint32 s : {1, 2, 5, 6, 7, 8}) {
            EXPECT_FALSE(s <= 4 ? a.buscarAbuelo(id, s) : a.buscarBisabuelo(id, s));
            EXPECT_EQ(a.buscarAntepasadoNombre(id, s), QStringLiteral("-"));
            EXPECT_EQ(a.buscarAntepasadoNombreFamiliar(id, static_cast<qint16>(s)), QStringLiteral("-"));
            EXPECT_EQ(a.buscarAntepasadoRegistro(id, static_cast<qint16>(s)), QStringLiteral("-"));
        }
        EXPECT_EQ(a.buscarAntepasadoNombre(id, 3), QStringLiteral("Abuelo"));
        EXPECT_EQ(a.buscarAntepasadoNombreFamiliar(id, 3), QStringLiteral("E-6"));
        EXPECT_EQ(a.buscarAntepasadoRegistro(id, 3), QStringLiteral("R-6"));
        // An ancestor without ear tag or registration number: "-", while its name answers.
        EXPECT_EQ(a.buscarAntepasadoNombre(id, 4), QStringLiteral("Abuela"));
        EXPECT_EQ(a.buscarAntepasadoNombreFamiliar(id, 4), QStringLiteral("-"));
        EXPECT_EQ(a.buscarAntepasadoRegistro(id, 4), QStringLiteral("-"));
    }
    EXPECT_FALSE(a.buscarAbuelo(404, 3));  // the animal itself missing
}

TEST_F(FamiliaTest, FamilyIsTheDamsElseTheProposal) {
    animal(10, QStringLiteral("Con familia"));
    animal(11, QStringLiteral("Sin familia"));
    animal(12, QStringLiteral("Familia nula"));
    db().exec(QStringLiteral("UPDATE Animales SET Familia = 'Rosas' WHERE IDAnimal = 10"));
    db().exec(QStringLiteral("UPDATE Animales SET Familia = '' WHERE IDAnimal = 11"));
    animal(1, QStringLiteral("Hija de Rosas"), 0, 10);
    animal(2, QStringLiteral("Hija sin familia"), 0, 11);
    animal(3, QStringLiteral("Hija familia nula"), 0, 12);
    animal(4, QStringLiteral("Madre desconocida"), 0, 0);
    struct Caso {
        qint32 id;
        const char* propuesta;
        const char* esperada;
    };
    const Caso casos[] = {
        {1, "Tulipanes", "Rosas"}, {1, "", "Rosas"},        {2, "Tulipanes", "Tulipanes"},
        {3, "Tulipanes", "Tulipanes"}, {4, "Tulipanes", "Tulipanes"}, {404, "Tulipanes", "Tulipanes"},
        {2, "", ""},
    };
    CAnimal a;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(a.ObtenerFamiliaAnimalPorIDAnimal(c.id, QString::fromLatin1(c.propuesta)),
                  QString::fromLatin1(c.esperada));
    }
    a.setIDAnimal(1);
    EXPECT_EQ(a.ObtenerFamiliaAnimal(QStringLiteral("X")), QStringLiteral("Rosas"));
    CAnimal nuevo;  // not numbered yet: no row, the proposal
    EXPECT_EQ(nuevo.ObtenerFamiliaAnimal(QStringLiteral("X")), QStringLiteral("X"));
}

TEST_F(FamiliaTest, ObjectOfAClosedFarmFileIsCreatedAgainOnTheOpenOne) {
    animal(10, QStringLiteral("Madre"));
    db().exec(QStringLiteral("UPDATE Animales SET Familia = 'Rosas' WHERE IDAnimal = 10"));
    animal(1, QStringLiteral("Cria"), 0, 10);
    corv::test::FarmFile otra;
    CAnimal a;
    a.setBaseDeDatos(otra.db());
    a.setNombreAnimal(QStringLiteral("Suelta"));
    otra.db()->close();
    EXPECT_EQ(a.ObtenerFamiliaAnimalPorIDAnimal(1, QString()), QStringLiteral("Rosas"));
    EXPECT_EQ(a.BaseDeDatos(), farm.db());
    EXPECT_TRUE(a.NombreAnimal().isEmpty());  // the creation step put every property back
}

TEST_F(FamiliaTest, AsignarFamiliaStoresTheDamsFamilyAndStampsTheRow) {
    animal(10, QStringLiteral("Madre"));
    db().exec(QStringLiteral("UPDATE Animales SET Familia = 'Rosas' WHERE IDAnimal = 10"));
    animal(11, QStringLiteral("Madre sin familia"));
    animal(1, QStringLiteral("Cria"), 0, 10);
    animal(2, QStringLiteral("Cria 2"), 0, 11);
    db().exec(QStringLiteral("UPDATE Animales SET Familia = 'Vieja' WHERE IDAnimal IN (1, 2)"));
    CAnimal a;
    a.AsignarFamilia(1);
    a.AsignarFamilia(2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Familia FROM Animales WHERE IDAnimal = 1")).toString(), QStringLiteral("Rosas"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Familia FROM Animales WHERE IDAnimal = 2")).toString(), QString());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (1, 2) AND "
                                    "Modificado <> '2000-01-01 00:00:00'")),
              2);
}

TEST_F(FamiliaTest, FailedFamilyLookUpDoesNotWipeTheStoredFamily) {
    animal(1, QStringLiteral("Cria"));
    db().exec(QStringLiteral("UPDATE Animales SET Familia = 'Vieja', IDMadre = NULL WHERE IDAnimal = 1"));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos"));
    CAnimal().AsignarFamilia(1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Familia FROM Animales WHERE IDAnimal = 1")).toString(), QStringLiteral("Vieja"));
}

// ---- Names and ear tags ------------------------------------------------------------------

namespace {

class NombresTest : public corv::test::AnimalCTest {
protected:
    void tipoIdentificacion(const QString& v) {
        db().exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'TipoIdentificacion'"), {v});
        CParametrosVarios::NullInstancia();
    }
    QString nombre(qint32 id) {
        return valor(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString();
    }
    QString identificado(qint32 id, const char* columna) {
        return valor(QStringLiteral("SELECT %1 FROM Identificacion WHERE IDAnimal = ?").arg(QLatin1String(columna)), {id})
            .toString();
    }
};

}  // namespace

TEST_F(NombresTest, AnimalsSharingANameGetOneMoreDashEach) {
    CAnimal a;
    for (qint32 id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        animal(id, QStringLiteral("Luna"));
        identificacion(id, QStringLiteral("Luna"), QStringLiteral("E-7"));
        a.AsignarGuionNombreAnimal(id);
        const QString marcas(id, QLatin1Char('-'));
        EXPECT_EQ(nombre(id), QStringLiteral("Luna") + marcas);
        EXPECT_EQ(identificado(id, "Nombre"), QStringLiteral("Luna") + marcas);
        EXPECT_EQ(identificado(id, "Orejera"), QStringLiteral("E-7") + marcas);  // inner dash ignored too
        EXPECT_NE(valor(QStringLiteral("SELECT Modificado FROM Animales WHERE IDAnimal = ?"), {id}).toString(),
                  QStringLiteral("2000-01-01 00:00:00"));
    }
}

TEST_F(NombresTest, MarkedNameIsNotMarkedAgainAndDashesInsideCount) {
    animal(1, QStringLiteral("Lu-na-"));
    identificacion(1, QStringLiteral("Lu-na-"), QStringLiteral("T1-"));
    animal(2, QStringLiteral("Luna"));
    CAnimal a;
    a.AsignarGuionNombreAnimal(1);
    EXPECT_EQ(nombre(1), QStringLiteral("Lu-na-"));
    EXPECT_EQ(identificado(1, "Orejera"), QStringLiteral("T1-"));
    a.AsignarGuionNombreAnimal(2);  // "Lu-na-" is the same name once dashes are ignored
    EXPECT_EQ(nombre(2), QStringLiteral("Luna--"));
}

TEST_F(NombresTest, WithoutRowsOrUnderTheResearchProfile) {
    CAnimal a;
    a.AsignarGuionNombreAnimal(404);  // no animal: nothing happens
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 0);

    animal(1, QStringLiteral("Sol"));  // no identification row: the name is still marked
    a.AsignarGuionNombreAnimal(1);
    EXPECT_EQ(nombre(1), QStringLiteral("Sol-"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Identificacion")), 0);

    animal(2, QStringLiteral("Mar"));
    g_iRol = 17;
    a.AsignarGuionNombreAnimal(2);
    EXPECT_EQ(nombre(2), QStringLiteral("Mar"));
}

TEST_F(NombresTest, EarTagAsMainIdentification) {
    tipoIdentificacion(QStringLiteral("2"));
    animal(1, QStringLiteral("T-100"));
    identificacion(1, QStringLiteral("Estrella"), QStringLiteral("T-100"));
    animal(2, QStringLiteral("T-200"));
    identificacion(2, QStringLiteral("Estrella-"), QStringLiteral("T-200"));
    animal(3, QStringLiteral("T-300"));
    identificacion(3, QStringLiteral("Sin orejera"), QVariant());
    CAnimal a;
    a.AsignarGuionNombreAnimal(1);
    EXPECT_EQ(nombre(1), QStringLiteral("T-100-"));
    EXPECT_EQ(identificado(1, "Orejera"), QStringLiteral("T-100-"));
    EXPECT_EQ(identificado(1, "Nombre"), QStringLiteral("Estrella--"));  // its own name, not the ear tag
    a.AsignarGuionNombreAnimal(3);  // no ear tag: the row holding the main identification stays
    EXPECT_EQ(nombre(3), QStringLiteral("T-300"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT Orejera FROM Identificacion WHERE IDAnimal = 3")).isNull());
}

TEST_F(NombresTest, UnreadableIdentificationKindStillMarksTheIdentification) {
    tipoIdentificacion(QStringLiteral("x"));
    animal(1, QStringLiteral("Luna"));
    identificacion(1, QStringLiteral("Luna"), QStringLiteral("E1"));
    CAnimal().AsignarGuionNombreAnimal(1);
    EXPECT_EQ(identificado(1, "Orejera"), QStringLiteral("E1-"));
    EXPECT_EQ(nombre(1), QStringLiteral("Luna"));
}

TEST_F(NombresTest, NamesAndEarTagsAreReadFromTheIdentification) {
    identificacion(1, QStringLiteral("Luna"), QStringLiteral("E1"));
    identificacion(2, QVariant(), QVariant());
    CAnimal a;
    EXPECT_EQ(a.ObtenerNombreAnimal(1), QStringLiteral("Luna"));
    EXPECT_EQ(a.ObtenerNombreFamiliarAnimal(1), QStringLiteral("E1"));
    for (qint32 id : {2, 404}) {
        EXPECT_EQ(a.ObtenerNombreAnimal(id), QString());
        EXPECT_EQ(a.ObtenerNombreFamiliarAnimal(id), QString());
    }
}

TEST_F(NombresTest, PlaceholderBullIsCreatedOnceThenFound) {
    ScopedPrompter sp;
    CAnimal a;
    const qint32 id = a.ObtenerIDToroDelaval();
    ASSERT_GT(id, 0);
    const auto f = db().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id});
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)["Nombre"].toString(), QStringLiteral("Toro Desconocido"));
    EXPECT_EQ((*f)["EsPajilla"].toInt(), -1);
    EXPECT_EQ((*f)["Presente"].toInt(), 0);
    EXPECT_EQ((*f)["Sexo"].toInt(), 0);
    EXPECT_EQ((*f)["Comentarios"].toString(), QStringLiteral("Ingreso por referencia"));
    const qint64 filas = cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales"));
    EXPECT_EQ(a.ObtenerIDToroDelaval(), id);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), filas);
}

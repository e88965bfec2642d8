// Semen straws stored as rows of Animales.
#include <gtest/gtest.h>

#include "herd/CAnimal.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class PajillaTest : public corv::test::AnimalCTest {
protected:
    void SetUp() override {
        AnimalCTest::SetUp();
        db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
        db().exec(QStringLiteral("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (3, 'Limousin', 'LI')"));
        animal(5000, QStringLiteral("Vaca Vieja"));
    }
    db::Row fila(qint32 id) {
        const auto f = db().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id});
        EXPECT_TRUE(f.has_value());
        return f.value_or(db::Row());
    }
    // The straw as the semen screens fill it.
    static void comoPantallaDeSemen(CAnimal& a, const QString& nombre) {
        a.setNombreAnimal(nombre);
        a.setEsPajilla(true);
        a.setEsReproductor(true);
        a.setFechaNacimiento(QDate(1900, 1, 1));
        a.setFechaIngresoSistema(QDate(2026, 3, 2));
        a.setIdMotivoIngreso(2);
    }
};

}  // namespace

TEST_F(PajillaTest, NewStrawIsNumberedInsertedAndUpdated) {
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("Toro Semen"));
    a.setIDRaza1(3);
    a.setNum1(1);
    a.setDen1(1);
    EXPECT_TRUE(a.GrabarPajilla());
    EXPECT_EQ(a.IDAnimal(), 6000);
    const db::Row f = fila(6000);
    EXPECT_EQ(f["Nombre"].toString(), QStringLiteral("Toro Semen"));
    EXPECT_EQ(f["Presente"].toInt(), 0);
    EXPECT_EQ(f["Vivo"].toInt(), 0);
    EXPECT_EQ(f["EsPajilla"].toInt(), -1);
    EXPECT_EQ(f["Rep"].toInt(), -1);
    EXPECT_EQ(f["Sexo"].toInt(), 0);
    EXPECT_EQ(f["Nacimiento"].toString(), QStringLiteral("1900-01-01"));
    EXPECT_EQ(f["IngresoSistema"].toString(), QStringLiteral("2026-03-02"));
    EXPECT_EQ(f["Motivodeingreso"].toInt(), 2);
    EXPECT_EQ(f["Puntaje"].toDouble(), 0.0);           // empty Puntaje stores 0
    EXPECT_TRUE(f["FechaDestete"].isNull());           // no weaning date: untouched
    EXPECT_TRUE(f["Fechadesalida"].isNull());
    EXPECT_TRUE(f["Motivosalida"].isNull());           // IDMotivoSalida -1: untouched
    // The object's own composition was validated and written for the straw's number.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal = 6000 AND IDRaza1 = 3 "
                                    "AND Num1 = 1 AND Den1 = 1")),
              1);
    EXPECT_TRUE(g_estadoAnimal.razaPendiente.vacia());
}

TEST_F(PajillaTest, NumberedStrawIsOnlyUpdated) {
    animal(7000, QStringLiteral("Pajilla Vieja"), 0, 0, true);
    db().exec(QStringLiteral("UPDATE Animales SET Presente = -1, IDPadre = 44, Motivodeingreso = 9 WHERE IDAnimal = 7000"));
    CAnimal a;
    a.setIDAnimal(7000);
    a.setEsNuevoAnimal(false);
    a.setNombreAnimal(QStringLiteral("Pajilla Vieja"));
    a.setEsPajilla(true);
    a.setNumeroAsociacionPadre(QStringLiteral("HB-1"));
    a.setPuntaje(QStringLiteral("87.5"));
    a.setFechaDestete(QDate(2025, 5, 1));
    a.setSFechaSalidaGranja(QStringLiteral("03/04/2026"));
    a.setIDMotivoSalida(6);
    {
        ScopedPrompter sp;  // no composition: four empty slots pass
        EXPECT_TRUE(a.GrabarPajilla());
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 7000")), 1);
    const db::Row f = fila(7000);
    EXPECT_EQ(f["Presente"].toInt(), 0);
    EXPECT_EQ(f["Vivo"].toInt(), 0);                   // Vivo is the insert's only
    EXPECT_EQ(f["IDPadre"].toInt(), 44);               // IDPadre -1: untouched
    EXPECT_EQ(f["NumAsocPadre"].toString(), QStringLiteral("HB-1"));
    EXPECT_EQ(f["Motivodeingreso"].toInt(), 0);        // idMotivoIngreso -1 stores 0
    EXPECT_EQ(f["Puntaje"].toDouble(), 87.5);
    EXPECT_EQ(f["FechaDestete"].toString(), QStringLiteral("2025-05-01"));
    EXPECT_EQ(f["Fechadesalida"].toString(), QStringLiteral("2026-04-03"));
    EXPECT_EQ(f["Motivosalida"].toInt(), 6);
    EXPECT_NE(f["Modificado"].toString(), QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(PajillaTest, BlankNameStoresTheNumberAfterTheInsert) {
    CAnimal a;
    a.setIDAnimal(8000);
    a.setEsNuevoAnimal(true);
    a.setNombreAnimal(QStringLiteral("   "));
    ScopedPrompter sp;  // the composition asks for a name
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe capturar el nombre y número de animal"));
    EXPECT_TRUE(a.GrabarPajilla());
    EXPECT_EQ(fila(8000)["Nombre"].toString(), QStringLiteral("8000"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales")), 0);
}

TEST_F(PajillaTest, PendingCompositionIsWrittenForTheStrawAndEmptied) {
    g_estadoAnimal.razaPendiente = RazaPendiente::crear(-1, {{{3, 1, 1}}});
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("Toro Semen"));
    a.setIDRaza1(3);  // the object's own slots are not used in this branch
    a.setNum1(5);
    a.setDen1(1);
    EXPECT_TRUE(a.GrabarPajilla());
    const auto f = db().firstRow(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = 6000"));
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)["IDRaza1"].toInt(), 3);
    EXPECT_EQ((*f)["Num1"].toInt(), 1);
    EXPECT_EQ((*f)["Den1"].toInt(), 1);
    EXPECT_EQ((*f)["IDRaza2"].toInt(), 0);
    EXPECT_EQ((*f)["Den4"].toInt(), 0);
    EXPECT_TRUE(g_estadoAnimal.razaPendiente.vacia());
}

TEST_F(PajillaTest, RejectedCompositionStillStoresTheStraw) {
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("Toro Semen"));
    a.setIDRaza1(3);
    a.setNum1(3);
    a.setDen1(2);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("no puede ser mayor a 1"));
    EXPECT_TRUE(a.GrabarPajilla());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 6000 AND EsPajilla = -1")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales")), 0);
}

TEST_F(PajillaTest, StrawNamedLikeALiveAnimalIsRefused) {
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("vaca vieja"));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("no es una pajilla"));
    EXPECT_FALSE(a.GrabarPajilla());
    EXPECT_EQ(a.IDAnimal(), -1);  // callers link the straw by this number
    const db::Row f = fila(5000);
    EXPECT_EQ(f["Presente"].toInt(), -1);
    EXPECT_EQ(f["EsPajilla"].toInt(), 0);
    EXPECT_EQ(f["Modificado"].toString(), QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(PajillaTest, StrawNamedLikeAStrawTakesItsRowAndKeepsItsData) {
    animal(7000, QStringLiteral("Toro Semen"), 0, 0, true);
    db().exec(QStringLiteral("UPDATE Animales SET Color = 'Rojo', NumAsoc = 'R-9' WHERE IDAnimal = 7000"));
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("Toro Semen"));
    ScopedPrompter sp;
    EXPECT_TRUE(a.GrabarPajilla());
    EXPECT_EQ(a.IDAnimal(), 7000);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Animales")), 2);
    const db::Row f = fila(7000);
    EXPECT_EQ(f["Color"].toString(), QStringLiteral("Rojo"));
    EXPECT_EQ(f["NumAsoc"].toString(), QStringLiteral("R-9"));
}

TEST_F(PajillaTest, ParentsRegistrationNumberIsWrittenOnlyWhenItSaysSomethingNew) {
    animal(10, QStringLiteral("Padre"));
    animal(20, QStringLiteral("Madre"));
    db().exec(QStringLiteral("UPDATE Animales SET NumAsoc = 'P-1' WHERE IDAnimal = 10"));
    db().exec(QStringLiteral("UPDATE Animales SET NumAsoc = 'M-1' WHERE IDAnimal = 20"));
    CAnimal a;
    comoPantallaDeSemen(a, QStringLiteral("Hijo Pajilla"));
    a.setIDPadre(10);
    a.setNumeroAsociacionPadre(QString());      // empty: the sire keeps P-1
    a.setIDMadre(20);
    a.setNumeroAsociacionMadre(QStringLiteral("M-2"));
    ScopedPrompter sp;
    EXPECT_TRUE(a.GrabarPajilla());
    EXPECT_EQ(valor(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = 10")).toString(), QStringLiteral("P-1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Modificado FROM Animales WHERE IDAnimal = 10")).toString(),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = 20")).toString(), QStringLiteral("M-2"));
    EXPECT_NE(valor(QStringLiteral("SELECT Modificado FROM Animales WHERE IDAnimal = 20")).toString(),
              QStringLiteral("2000-01-01 00:00:00"));
    const db::Row f = fila(a.IDAnimal());
    EXPECT_EQ(f["IDPadre"].toInt(), 10);
    EXPECT_EQ(f["IDMadre"].toInt(), 20);
    EXPECT_EQ(f["NumAsocMadre"].toString(), QStringLiteral("M-2"));

    // The same number again: the dam's row is not touched.
    db().exec(QStringLiteral("UPDATE Animales SET Modificado = '2000-01-01 00:00:00' WHERE IDAnimal = 20"));
    CAnimal b;
    comoPantallaDeSemen(b, QStringLiteral("Otra Pajilla"));
    b.setIDMadre(20);
    b.setNumeroAsociacionMadre(QStringLiteral("M-2"));
    EXPECT_TRUE(b.GrabarPajilla());
    EXPECT_EQ(valor(QStringLiteral("SELECT Modificado FROM Animales WHERE IDAnimal = 20")).toString(),
              QStringLiteral("2000-01-01 00:00:00"));
}

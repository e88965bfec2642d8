// Breed composition of an animal: validation and its messages, the pending composition and
// its write, and the composition as text.
#include <gtest/gtest.h>

#include <array>

#include "herd/CAnimal.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"
#include "test_animal_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class RazaAnimalTest : public corv::test::AnimalCTest {
protected:
    void SetUp() override {
        AnimalCTest::SetUp();
        db().exec("DELETE FROM Razas");  // the test's own rows, not the template's
        db().exec(QStringLiteral("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES "
                                 "(3, 'Limousin', 'LI'), (7, 'Fuzzy', 'FU'), (9, 'Cebu', 'CE')"));
    }
    void fila(qint32 id, const QVariantList& v) {
        db::Params p;
        p.add(id);
        for (const QVariant& x : v) p.add(x);
        db().exec(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, "
                                 "IDRaza3, Num3, Den3, IDRaza4, Num4, Den4) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  p);
    }
    QVariantList filaGuardada(qint32 id) {
        const auto f = db().firstRow(QStringLiteral("SELECT IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, "
                                                    "Den3, IDRaza4, Num4, Den4 FROM RazaAnimales WHERE IDAnimal = ?"),
                                     {id});
        QVariantList r;
        if (f)
            for (const QVariant& v : f->values()) r << v.toDouble();
        return r;
    }
};

struct Slot {
    qint32 raza;
    double num;
    double den;
};

struct CasoRaza {
    const char* descripcion;
    const char* nombre;
    qint32 id;
    std::array<Slot, 4> ranuras;
    const char* mensaje;  // nullptr: accepted
};

const Slot V{-1, 0, 0};

const CasoRaza kCasos[] = {
    {"blank name", "  ", 1001, {{{3, 1, 1}, V, V, V}}, "Debe capturar el nombre y número de animal para continuar"},
    {"number 0", "Luna", 0, {{{3, 1, 1}, V, V, V}}, "Debe capturar el nombre y número de animal para continuar"},
    {"number -1 passes the first check", "Luna", -1, {{{3, 1, 1}, V, V, V}}, nullptr},
    {"no slot in use", "Luna", 1001, {{V, V, V, V}}, nullptr},
    {"breed 0 is an empty slot", "Luna", 1001, {{{0, 3, 8}, V, V, V}}, nullptr},
    {"5/8 and 3/8", "Luna", 1001, {{{3, 5, 8}, {7, 3, 8}, V, V}}, nullptr},
    {"2/4 and 1/4", "Luna", 1001, {{{3, 2, 4}, {7, 1, 4}, V, V}}, "La suma de los porcentajes debe ser igual a 1"},
    {"3/4 and 1/2", "Luna", 1001, {{{3, 3, 4}, {7, 1, 2}, V, V}}, "Todos los denominadores deben ser iguales."},
    {"3/2", "Luna", 1001, {{{3, 3, 2}, V, V, V}},
     "La relación entre el numerador y el denominador no puede ser mayor a 1."},
    {"2/2", "Luna", 1001, {{{3, 2, 2}, V, V, V}}, nullptr},
    {"slot 1 empty, slot 2 whole", "Luna", 1001, {{V, {7, 1, 1}, V, V}}, "Todos los denominadores deben ser iguales."},
    {"4/6 1/6 1/6", "Luna", 1001, {{{3, 4, 6}, {7, 1, 6}, {9, 1, 6}, V}}, nullptr},
    {"1/10 2/10 7/10", "Luna", 1001, {{{3, 1, 10}, {7, 2, 10}, {9, 7, 10}, V}}, nullptr},
    {"7/10 1/10 2/10", "Luna", 1001, {{{3, 7, 10}, {7, 1, 10}, {9, 2, 10}, V}}, nullptr},
    {"2/10 7/10 1/10", "Luna", 1001, {{{3, 2, 10}, {7, 7, 10}, {9, 1, 10}, V}}, nullptr},
    {"fractional numerators", "Luna", 1001, {{{3, 12.5, 100}, {7, 87.5, 100}, V, V}}, nullptr},
    {"same breed twice", "Luna", 1001, {{{3, 1, 2}, {3, 1, 2}, V, V}},
     "Debe seleccionar una raza diferente a las ya seleccionadas"},
};

}  // namespace

TEST_F(RazaAnimalTest, GenerarRazaValidatesEachCase) {
    const RazaPendiente previa = RazaPendiente::crear(55, {{{9, 1, 1}}});
    for (const CasoRaza& c : kCasos) {
        SCOPED_TRACE(c.descripcion);
        g_estadoAnimal.razaPendiente = previa;
        CAnimal a;
        a.setNombreAnimal(QString::fromUtf8(c.nombre));
        a.setIDAnimal(c.id);
        for (int n = 1; n <= 4; ++n) {
            const Slot& s = c.ranuras[static_cast<std::size_t>(n - 1)];
            a.setIDRaza(n, s.raza);
            a.setNum(n, s.num);
            a.setDen(n, s.den);
        }
        ScopedPrompter sp;
        if (c.mensaje) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        const RazaPendiente r = a.GenerarRaza();
        if (c.mensaje) {
            EXPECT_TRUE(r.vacia());
            EXPECT_EQ(g_estadoAnimal.razaPendiente, previa);  // a refusal leaves the pending one
        } else {
            ASSERT_FALSE(r.vacia());
            EXPECT_EQ(r.idAnimal, c.id);
            EXPECT_EQ(g_estadoAnimal.razaPendiente, r);
            for (int n = 1; n <= 4; ++n) {
                const Slot& s = c.ranuras[static_cast<std::size_t>(n - 1)];
                const RazaPendiente::Parte esperada =
                    s.raza > 0 ? RazaPendiente::Parte{s.raza, s.num, s.den} : RazaPendiente::Parte{};
                EXPECT_EQ(r.partes[static_cast<std::size_t>(n - 1)], esperada) << "slot " << n;
            }
        }
    }
}

TEST_F(RazaAnimalTest, GenerarRazaChangesTheObjectAsTheRulesSay) {
    {
        CAnimal a;
        a.setNombreAnimal(QStringLiteral("Luna"));
        a.setIDAnimal(1001);
        a.setIDRaza1(0);
        a.setNum1(3);
        a.setDen1(8);
        EXPECT_FALSE(a.GenerarRaza().vacia());
        EXPECT_EQ(a.IDRaza1(), -1);
        EXPECT_EQ(a.Num1(), 0);
        EXPECT_EQ(a.Den1(), 0);
    }
    {
        CAnimal a;
        a.setNombreAnimal(QStringLiteral("Luna"));
        a.setIDAnimal(1001);
        a.setIDRaza1(3);
        a.setNum1(1);
        a.setDen1(2);
        a.setIDRaza2(3);
        a.setNum2(1);
        a.setDen2(2);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("raza diferente"));
        EXPECT_TRUE(a.GenerarRaza().vacia());
        EXPECT_EQ(a.IDRaza2(), -1);
        EXPECT_EQ(a.IDRaza1(), 3);
    }
}

TEST_F(RazaAnimalTest, ZeroDenominatorGoesToTheControllerAndPreparesNothing) {
    for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
        SCOPED_TRACE(respuesta);
        g_estadoAnimal.razaPendiente.vaciar();
        CAnimal a;
        a.setNombreAnimal(QStringLiteral("Luna"));
        a.setIDAnimal(1001);
        a.setIDRaza1(3);
        a.setNum1(1);
        a.setDen1(0);
        ScopedPrompter sp;
        sp->expectMsgBox(respuesta, QStringLiteral("Error en los Datos"));
        if (respuesta == ui::vbIgnore) sp->expectMsgBox(ui::vbOK, QStringLiteral("no puede ser mayor a 1"));
        EXPECT_TRUE(a.GenerarRaza().vacia());
        EXPECT_TRUE(g_estadoAnimal.razaPendiente.vacia());
    }
}

TEST_F(RazaAnimalTest, PendingCompositionIsInsertedOrUpdatedWithBoundValues) {
    // No row yet: an insert with the animal's number in place of -1.
    GrabarRazaPendiente(db(), RazaPendiente::crear(-1, {{{3, 5, 8}, {7, 3, 8}, {}, {}}}), 1001);
    EXPECT_EQ(filaGuardada(1001), (QVariantList{3., 5., 8., 7., 3., 8., 0., 0., 0., 0., 0., 0.}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales WHERE GuidAnimalRaza IS NOT NULL")), 1);

    // A row: updated in place, Modificado stamped; all-empty slots are stored as zeros.
    db().exec(QStringLiteral("UPDATE RazaAnimales SET Modificado = '2000-01-01 00:00:00'"));
    GrabarRazaPendiente(db(), RazaPendiente::crear(1001, {}), 1001);
    EXPECT_EQ(filaGuardada(1001), (QVariantList{0., 0., 0., 0., 0., 0., 0., 0., 0., 0., 0., 0.}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales")), 1);
    EXPECT_NE(valor(QStringLiteral("SELECT Modificado FROM RazaAnimales")).toString(),
              QStringLiteral("2000-01-01 00:00:00"));

    // Nothing pending writes nothing; a composition of another animal is refused.
    GrabarRazaPendiente(db(), RazaPendiente(), 2001);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal = 2001")), 0);
    EXPECT_THROW(GrabarRazaPendiente(db(), RazaPendiente::crear(55, {{{3, 1, 1}}}), 2001), Error);
    EXPECT_THROW(GrabarRazaPendiente(db(), RazaPendiente::crear(-1, {{{3, 1, 1}}}), -1), Error);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal IN (2001, 55, -1)")), 0);
}

TEST_F(RazaAnimalTest, TextFormsShowRoundedPercentagesAndNames) {
    fila(1, {3, 5, 8, 7, 3, 8, 0, 0, 0, 0, 0, 0});
    fila(2, {3, 0, 8, 7, 1, 2, 0, 0, 0, 0, 0, 0});
    fila(3, {99, 1, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0});
    fila(4, {3, 1, 8, 7, 2, 3, 9, 1, 2, QVariant(), QVariant(), QVariant()});
    fila(5, {3, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0});
    CAnimal a;
    a.setIDAnimal(1);
    EXPECT_EQ(a.BuscarRazaCorta(), QStringLiteral("62% LI 38% FU"));
    EXPECT_EQ(a.BuscarRazaCortaId(1), QStringLiteral("62% LI 38% FU"));
    EXPECT_EQ(a.BuscarRazaLarga(1), QStringLiteral("62% Limousin 38% Fuzzy"));
    EXPECT_EQ(a.BuscarRazaCortaId(2), QStringLiteral(" 50% FU"));          // begins with the blank
    EXPECT_EQ(a.BuscarRazaCortaId(3), QStringLiteral("50%  50% LI"));      // unknown breed: no name
    EXPECT_EQ(a.BuscarRazaCortaId(4), QStringLiteral("12% LI 67% FU 50% CE"));
    EXPECT_EQ(a.BuscarRazaCortaId(5), QString());                          // no numerator above 0
    EXPECT_EQ(a.BuscarRazaLarga(404), QString());                          // no row
}

TEST_F(RazaAnimalTest, TextSlotWithZeroDenominatorIsLeftOutOnGoOn) {
    fila(1, {3, 1, 0, 7, 1, 2, 0, 0, 0, 0, 0, 0});
    CAnimal a;
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos"));
        EXPECT_EQ(a.BuscarRazaCortaId(1), QStringLiteral(" 50% FU"));
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, QStringLiteral("Error en los Datos"));
        EXPECT_EQ(a.BuscarRazaCortaId(1), QString());
    }
}

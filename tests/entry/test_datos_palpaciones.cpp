// Palpations and embryo transfers typed into the data-entry grid: the gestation days typed
// (the expected calving, a pregnancy lost), the reaction to the female and to the method
// chosen, the findings typed, the row's checks, and the service a transfer records.
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace c = corv::columnas::Palpaciones;

namespace {

const QDate kDia(2024, 6, 1);

class PalpacionesTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({1, "Lola"});
        animal({2, "Toro", 0, QDate(2015, 1, 1), true, {}, false, true});
    }
    void gestacion(int dias) {
        db().exec("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'DiasGestacion'", {QString::number(dias)});
    }
    // A palpation row of Lola on the day, the female chosen (the reaction may ask).
    bool filaDeLola(const QDate& f) {
        en("Palpaciones");
        nueva(dia(f));
        return elegir(c::IDAnimal, 1);
    }
    // Types the days into the row, whatever the cell held.
    bool dias(const QString& texto) {
        g().column(c::DiasGestacion).setValue(QVariant());
        return escribir(c::DiasGestacion, texto);
    }
};

TEST_F(PalpacionesTest, AnEmptyFemaleMayHaveLostAPregnancyFoundBefore) {
    gestacion(283);
    struct Caso {
        const char* nombre;
        QVariant encontrados;  // days found 30 days before; invalid: no earlier palpation
        QString pregunta;      // the embryonic death offered (answered Yes)
        QString aviso;
    } casos[] = {
        {"70 days: embryonic death", 40, "Desea registrar una muerte embrionaria?", {}},
        {"100 days: embryonic death", 70, "Desea registrar una muerte embrionaria?", {}},
        {"101 days: maybe an abortion", 71, {}, "Es posible que el animal haya abortado. Verificar."},
        {"290 days: nothing", 260, {}, {}},
        {"found empty before", 0, {}, {}},
        {"never palpated", QVariant(), {}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        db().exec("DELETE FROM Palpaciones");
        db().exec("DELETE FROM Curativa");
        if (k.encontrados.isValid())
            db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, ?)",
                      {iso(kDia.addDays(-30)), k.encontrados});
        ASSERT_TRUE(filaDeLola(kDia));
        g().column(c::FechaPartoEsperado).setValue(iso(QDate(2025, 1, 1)));
        ScopedPrompter sp;
        if (!k.pregunta.isEmpty()) sp->expectMsgBox(ui::vbYes, k.pregunta);
        if (!k.aviso.isEmpty()) sp->expectMsgBox(ui::vbOK, k.aviso);
        EXPECT_TRUE(dias("0"));
        EXPECT_FALSE(celda(c::FechaPartoEsperado).isValid());
        const bool muerte = !k.pregunta.isEmpty();
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = 1 AND IDDiagnostico = 23 AND Tratamiento = '+' "
                         "AND Fecha = ?",
                         {iso(kDia)}),
                  muerte);
        if (muerte) {
            EXPECT_EQ(celda(c::EstimarPorPalpacion).toInt(), -1);
        }
        g().cancelRowEdit();
    }
    // No to the question: nothing is written.
    db().exec("DELETE FROM Curativa");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 40)", {iso(kDia.addDays(-30))});
    ASSERT_TRUE(filaDeLola(kDia));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbNo, "muerte embrionaria");
    EXPECT_TRUE(dias("0"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa"), 0);
}

TEST_F(PalpacionesTest, GestationDaysGiveTheExpectedCalving) {
    gestacion(283);
    const QDate dia(2024, 3, 1);
    ASSERT_TRUE(filaDeLola(dia));
    ScopedPrompter sp;
    // 45 days on 2024-03-01: 238 days on.
    EXPECT_TRUE(dias("45"));
    EXPECT_EQ(celda(c::FechaPartoEsperado).toString(), "2024-10-25");
    struct Caso {
        QString texto;
        QString mensaje;
    } casos[] = {
        {"-5", "Los Días de Gestación no pueden ser negativos "},
        {"abc", "El valor capturado debe ser numérico"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_FALSE(escribir(c::DiasGestacion, k.texto));
        EXPECT_EQ(sp->prompts().back().text, k.mensaje);
        // The cell and the expected calving keep what they held.
        EXPECT_EQ(celda(c::DiasGestacion).toInt(), 45);
        EXPECT_EQ(celda(c::FechaPartoEsperado).toString(), "2024-10-25");
    }
}

TEST_F(PalpacionesTest, TheFemaleChosenGetsTheDaysSinceHerServiceOfTheGestation) {
    parto(1, 1, QDate(2024, 1, 10));
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (1, '2024-03-01', -1, 2)");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, '2024-02-01', 0)");
    const QDate dia(2024, 4, 10);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Han trascurrido 91 días desde el último parto y 40 días desde el último servicio");
    ASSERT_TRUE(filaDeLola(dia));
    EXPECT_EQ(celda(c::DiasGestacion).toInt(), 40);
    EXPECT_EQ(celda(c::EstimarPorPalpacion).toInt(), 0);
    EXPECT_EQ(g().column(c::EstimarPorPalpacion).displayText(celda(c::EstimarPorPalpacion)), "Servicio");
    EXPECT_EQ(celda(c::FechaPartoEsperado).toString(), iso(dia.addDays(280 - 40)));
    EXPECT_EQ(g_dtFechaUltimoParto, QDate(2024, 1, 10));
    g().cancelRowEdit();

    // A service recorded after the palpation's day is not the one of this gestation.
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (1, '2024-04-20', -1, 2)");
    sp->expectMsgBox(ui::vbOK, "Han trascurrido 91 días");
    ASSERT_TRUE(filaDeLola(dia));
    EXPECT_EQ(celda(c::DiasGestacion).toInt(), 40);
    g().cancelRowEdit();

    // A reabsorption after the service: that gestation was lost, no service counts.
    db().exec("DELETE FROM CaloresServicios WHERE Fecha = '2024-04-20'");
    db().exec("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento) VALUES (1, 23, '2024-03-20', '+')");
    ASSERT_TRUE(filaDeLola(dia));
    EXPECT_EQ(celda(c::DiasGestacion).toInt(), 0);
    EXPECT_EQ(sp->pending(), 0u);
    g().cancelRowEdit();

    // A palpation of hers that day already: refused, under its own title.
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 10)", {iso(dia)});
    sp->expectMsgBox(ui::vbOK, "Ya existe una palpación registrada en esta fecha.");
    EXPECT_FALSE(filaDeLola(dia));
    EXPECT_EQ(sp->prompts().back().title, "Palpaciones");
    EXPECT_EQ(sp->prompts().back().flags, ui::vbOKOnly | ui::vbExclamation);
}

TEST_F(PalpacionesTest, TheMethodChosenEstimatesByServiceOrByTheDaysFound) {
    ScopedPrompter sp;
    ASSERT_TRUE(filaDeLola(kDia));
    // By palpation without days: told, and the choice is cleared.
    g().column(c::DiasGestacion).setValue(QVariant());
    sp->expectMsgBox(ui::vbOK, "Debe capturar los dias estimados de gestación.");
    EXPECT_TRUE(elegir(c::EstimarPorPalpacion, -1));
    EXPECT_FALSE(celda(c::EstimarPorPalpacion).isValid());
    EXPECT_FALSE(celda(c::FechaPartoEsperado).isValid());
    // With 45 days found.
    g().column(c::DiasGestacion).setValue(45);
    EXPECT_TRUE(elegir(c::EstimarPorPalpacion, -1));
    EXPECT_EQ(celda(c::FechaPartoEsperado).toString(), iso(kDia.addDays(280 - 45)));
    // By service, never served: no days.
    EXPECT_TRUE(elegir(c::EstimarPorPalpacion, 0));
    EXPECT_EQ(celda(c::DiasGestacion).toInt(), 0);
    EXPECT_FALSE(celda(c::FechaPartoEsperado).isValid());
}

TEST_F(PalpacionesTest, TheRowsMethodAndTheConceptionAgainstTheCalving) {
    ScopedPrompter sp;
    // Nothing chosen: by palpation, no gestation.
    ASSERT_TRUE(filaDeLola(kDia));
    g().column(c::EstimarPorPalpacion).setValue(QVariant());
    g().column(c::DiasGestacion).setValue(QVariant());
    ASSERT_TRUE(guardar());
    auto f = db().firstRow("SELECT EstimarPorPalpacion, DiasGestacion FROM Palpaciones WHERE IDAnimal = 1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("EstimarPorPalpacion").toInt(), -1);
    EXPECT_EQ(f->value("DiasGestacion").toInt(), 0);
    // Days typed without a method: by palpation, the days and their expected calving kept.
    gestacion(283);
    db().exec("DELETE FROM Palpaciones");
    ASSERT_TRUE(filaDeLola(QDate(2024, 3, 1)));
    g().column(c::EstimarPorPalpacion).setValue(QVariant());
    ASSERT_TRUE(dias("45"));
    ASSERT_TRUE(guardar());
    f = db().firstRow("SELECT EstimarPorPalpacion, DiasGestacion, FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = 1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("EstimarPorPalpacion").toInt(), -1);
    EXPECT_EQ(f->value("DiasGestacion").toInt(), 45);
    EXPECT_EQ(conv::dateFromDb(f->value("FechaPartoEsperado"), false), QDate(2024, 10, 25));

    struct Caso {
        const char* nombre;
        QDate parto;
        int dias;
        bool aceptada;
    } casos[] = {
        {"conception before the calving", QDate(2024, 5, 10), 30, false},
        {"conception on the calving day", QDate(2024, 5, 2), 30, true},
        {"a calving recorded after the palpation", QDate(2024, 8, 1), 30, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        db().exec("DELETE FROM Palpaciones");
        db().exec("DELETE FROM Partos");
        parto(1, 1, k.parto);
        ASSERT_TRUE(filaDeLola(kDia));
        dias(QString::number(k.dias));
        g().column(c::EstimarPorPalpacion).setValue(-1);
        if (!k.aceptada)
            sp->expectMsgBox(ui::vbOK, "Hay un error en los días de palpación, la concepcion calculada queda antes de la "
                                       "fecha del ultimo parto");
        EXPECT_EQ(guardar(), k.aceptada);
        if (!k.aceptada) {
            EXPECT_EQ(sp->prompts().back().flags, ui::vbOKOnly);
        }
        EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones"), k.aceptada);
        g().cancelRowEdit();
    }
}

TEST_F(PalpacionesTest, FindingsTypedAreFoundByTheirOrganOrMadeOnTheUsersWord) {
    ScopedPrompter sp;
    ASSERT_TRUE(filaDeLola(kDia));
    // "Vacia" is a finding of the uterus (part 1): found there, in any letter case.
    escribir(c::Utero, "vacia");
    EXPECT_EQ(celda(c::Utero).toInt(), 20);
    // The same text in an ovary's column is no finding of the ovaries: made there.
    sp->expectMsgBox(ui::vbYes, "El registro no existe. Desea crearlo?.");
    escribir(c::OvarioDerecho, "Vacia");
    const qint64 nuevo = cuenta("SELECT IDHallazgo FROM ListaHallazgos WHERE Descripcion = 'Vacia' AND Parte = 0");
    EXPECT_GT(nuevo, 0);
    EXPECT_EQ(celda(c::OvarioDerecho).toLongLong(), nuevo);
    sp->expectMsgBox(ui::vbNo, "El registro no existe. Desea crearlo?.");
    EXPECT_FALSE(escribir(c::Secrecion, "Nada"));
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaHallazgos WHERE Descripcion = 'Nada'"), 0);
    // A text typed into a list that offers no entry is refused.
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar un registro de la lista desplegable.");
    EXPECT_FALSE(escribir(c::EstimarPorPalpacion, "Servicio"));
}

TEST_F(PalpacionesTest, AnEmbryoTransferIsTheRecipientsService) {
    animal({3, "Donante", -1, QDate(2012, 1, 1), false, QDate(2023, 1, 1)});
    en("Transferencia");
    namespace t = corv::columnas::Transferencia;
    ScopedPrompter sp;
    nueva(dia(kDia));
    // The recipients and sires of the day, and every genetic dam, gone ones too.
    EXPECT_EQ(textos(g().column(t::IDAnimal)), QStringList{"Lola"});
    EXPECT_EQ(textos(g().column(t::IDPadre)), QStringList{"Toro"});
    EXPECT_EQ(textos(g().column(t::IDMadreGenetica)), (QStringList{"Donante", "Lola"}));
    ASSERT_TRUE(elegir(t::IDAnimal, 1));
    ASSERT_TRUE(elegir(t::IDPadre, 2));
    ASSERT_TRUE(elegir(t::IDMadreGenetica, 3));
    ASSERT_TRUE(escribir(t::EdadEmbrion, "7"));
    ASSERT_TRUE(guardar());
    auto f = db().firstRow("SELECT * FROM CaloresServicios");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("IDAnimal").toInt(), 1);
    EXPECT_EQ(f->value("IDToro").toInt(), 2);
    EXPECT_EQ(f->value("IDEmpleado").toInt(), 0);
    EXPECT_EQ(f->value("Fecha").toString(), iso(kDia));
    EXPECT_EQ(f->value("Observaciones").toString(), "Transferencia");
    EXPECT_EQ(f->value("EsServicio").toInt(), -1);
    EXPECT_EQ(f->value("EsTransferencia").toInt(), -1);
    EXPECT_EQ(f->value("IDMadreGenetica").toInt(), 3);
    auto te = db().firstRow("SELECT IDPadre, EdadEmbrion FROM TransferenciaEmbriones");
    ASSERT_TRUE(te);
    EXPECT_EQ(te->value("IDPadre").toInt(), 2);
    EXPECT_EQ(te->value("EdadEmbrion").toInt(), 7);
}

TEST_F(PalpacionesTest, TheUltrasoundKindMeasuresAPresentFemaleOfTheDay) {
    namespace m = corv::columnas::MedicionUltrasonido;
    db().exec("INSERT INTO MedicionUltrasonido (IDAnimal, Fecha, AreaLomo) VALUES (1, '2024-01-01', 60)");
    en("MedicionUltrasonido");
    EXPECT_EQ(g().rowCount(), 0);
    EXPECT_EQ(titulos(g()), (QStringList{"Fecha", "ID Animal", "Area Ojo Lomo", "Grasa Dorsal", "Peso",
                                         "Cód. Técn. Muestreador", "Cód. Técn. Interpretador"}));
    EXPECT_EQ(g().column(m::Profundidad).alignment(), grid::Align::Right);
    EXPECT_EQ(g().column(m::CodigoTecnicoMuestra).width(), 2500);
    EXPECT_EQ(g().column(m::AreaLomo).width(), 1500);
    // No list until a date is given; then the present females.
    EXPECT_EQ(g().column(m::IDAnimal).valueList().count(), 0);
    ScopedPrompter sp;
    nueva(dia(kDia));
    EXPECT_EQ(textos(g().column(m::IDAnimal)), QStringList{"Lola"});
    ASSERT_TRUE(elegir(m::IDAnimal, 1));
    for (const auto& [i, t] : {std::pair{m::AreaLomo, "72.5"}, std::pair{m::Profundidad, "0.8"},
                               std::pair{m::CodigoTecnicoMuestra, "T-1"}})
        ASSERT_TRUE(escribir(i, t));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM MedicionUltrasonido WHERE AreaLomo = 72.5 AND CodigoTecnicoMuestra = 'T-1'"), 1);
}

}  // namespace

// Calvings typed into the data-entry grid: the interval since the mother's last calving,
// the calving's number and the calves' identifications, twins, the abortion's foetal age,
// and what a row records (calves with their weighings, entry, stay and identification, or
// the abortion and the mother's treatment) or, refused or failed, does not.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "entry/frmAnimal.h"
#include "herd/health/frmDatosAborto.h"
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace c = corv::columnas::Partos;

namespace {

const QDate kDia(2024, 6, 1);
constexpr int kMadre = 1205;

class PartosTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({kMadre, "Lola"});
        animal({2, "Toro", 0, QDate(2015, 1, 1), true, {}, false, true});
    }
    // A calving row of the mother on the day, the mother chosen.
    bool filaDeLola(const QDate& f = kDia) {
        en("Partos");
        nueva(dia(f));
        return elegir(c::IDAnimal, kMadre);
    }
    // Answers the abortion dialog once it is up: the age typed and "Aceptar", or its close box.
    void alDialogo(const QString& edad, bool aceptar, QString* mensaje = nullptr, QString* propuesta = nullptr) {
        QTimer::singleShot(0, [=] {
            auto* dlg = qobject_cast<frmDatosAborto*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            if (mensaje) *mensaje = dlg->lblMensaje->text();
            if (propuesta) *propuesta = dlg->txtEdadAborto->text();
            dlg->txtEdadAborto->setText(edad);
            dlg->txtObservaciones->setText(QStringLiteral("feto pequeño"));
            if (aceptar) dlg->cmdAceptar_Click();
            else dlg->close();
        });
    }
};

TEST_F(PartosTest, TheIntervalSinceHerLastCalvingIsQuestioned) {
    struct Caso {
        const char* nombre;
        int dias;        // from her calving number 2 to the row
        int respuesta;   // 0: nothing asked
        QString mensaje;
        bool aceptada;
        bool normal;     // the weight opened and the observation set to 1
    } casos[] = {
        {"the same day", 0, ui::vbOK, "Ya existe un parto registrado en esta fecha.", false, false},
        {"a later calving", -10, ui::vbOK,
         "Existe un parto registrado posterior a la fecha. Es recomendable verificar y/o redigitar.", false, false},
        {"299 days, Cancel", 299, ui::vbCancel, "Intervalo entre partos menor a 300 días", false, false},
        {"299 days, OK", 299, ui::vbOK, "Intervalo entre partos menor a 300 días", true, false},
        {"300 days, No", 300, ui::vbNo, "Intervalo entre partos menor a 365 días. ¿Desea continuar?", false, false},
        {"300 days, Yes", 300, ui::vbYes, "Intervalo entre partos menor a 365 días. ¿Desea continuar?", true, true},
        {"365 days", 365, 0, {}, true, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        db().exec("DELETE FROM Partos");
        parto(kMadre, 2, kDia.addDays(-k.dias));
        ScopedPrompter sp;
        if (k.respuesta) sp->expectMsgBox(k.respuesta, k.mensaje);
        EXPECT_EQ(filaDeLola(), k.aceptada);
        if (k.respuesta) {
            EXPECT_EQ(sp->prompts().at(0).text, k.mensaje);
            EXPECT_EQ(sp->prompts().at(0).title, "Partos");
        }
        if (k.aceptada) {
            EXPECT_EQ(g_iNumeroParto, 3);
            EXPECT_EQ(celda(c::IdCria).toString(), "1205.3.01");
            EXPECT_EQ(!g().column(c::Peso).isLocked(), k.normal);
            EXPECT_EQ(celda(c::IDObservacion).toInt(), k.normal ? 1 : 0);
            EXPECT_FALSE(g().column(c::IDObservacion).isLocked());
        }
        g().cancelRowEdit();
    }
}

TEST_F(PartosTest, TheCalvingsNumberAndTheCalfsIdentification) {
    ScopedPrompter sp;
    // A heifer with only her row numbered 0: calving 1, no question.
    db().exec("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {kMadre});
    ASSERT_TRUE(filaDeLola());
    EXPECT_EQ(g_iNumeroParto, 1);
    EXPECT_EQ(celda(c::IdCria).toString(), "1205.1.01");
    EXPECT_EQ(d->sPrefijoCria, "1205.1.");
    // Twins: the second identification follows.
    ASSERT_TRUE(elegir(c::IDObservacion, 2));
    EXPECT_EQ(celda(c::IdGemelo).toString(), "1205.1.02");
    for (int i : {c::IdGemelo, c::SexoCria2, c::PesoCria2}) EXPECT_FALSE(g().column(i).isLocked()) << i;
    g().cancelRowEdit();
    // An embryo transfer since her last calving names the calf; the prefix stays.
    db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha, IDCria) VALUES (?, '2023-10-01', 77)", {kMadre});
    ASSERT_TRUE(filaDeLola());
    EXPECT_EQ(celda(c::IdCria).toString(), "77");
    EXPECT_TRUE(d->sPrefijoCria.isEmpty());  // a new row starts without one
}

TEST_F(PartosTest, AnotherObservationSoonAfterTheLastCalvingIsRefused) {
    ScopedPrompter sp;
    parto(kMadre, 1, kDia.addDays(-250));
    sp->expectMsgBox(ui::vbOK, "Intervalo entre partos menor a 300 días");
    ASSERT_TRUE(filaDeLola());
    sp->expectMsgBox(ui::vbOK);
    EXPECT_FALSE(elegir(c::IDObservacion, 1));
    EXPECT_EQ(sp->prompts().back().text,
              "El intervalo entre partos no puede ser menor a 300 días. El intervalo actual es de 250 días.\r\nIngrese un "
              "aborto o modifique la información .");
    g().cancelRowEdit();
    // 400 days: the twin's cells are emptied and locked.
    db().exec("UPDATE Partos SET Fecha = ?", {iso(kDia.addDays(-400))});
    ASSERT_TRUE(filaDeLola());
    ASSERT_TRUE(elegir(c::IDObservacion, 2));
    ASSERT_TRUE(elegir(c::IDObservacion, 3));
    EXPECT_FALSE(celda(c::IdGemelo).isValid());
    for (int i : {c::IdGemelo, c::SexoCria2, c::PesoCria2}) EXPECT_TRUE(g().column(i).isLocked()) << i;
}

TEST_F(PartosTest, AnAbortionAsksTheFoetalAgeAndAClosedDialogRecordsNone) {
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, 60)", {kMadre, iso(kDia.addDays(-150))});
    ScopedPrompter sp;
    ASSERT_TRUE(filaDeLola());
    // Closed by its frame: no age was given, the abortion is not taken.
    alDialogo("300", false);
    EXPECT_FALSE(elegir(c::IDObservacion, 4));
    EXPECT_EQ(celda(c::IDObservacion).toInt(), 1);
    EXPECT_FALSE(d->bNoRecargar);
    // Answered: the calculated age proposed, the age typed kept.
    QString mensaje, propuesta;
    alDialogo("200", true, &mensaje, &propuesta);
    ASSERT_TRUE(elegir(c::IDObservacion, 4));
    EXPECT_EQ(mensaje, "La edad calculada del feto es 210. Introduzca la edad del feto.");
    EXPECT_EQ(propuesta, "210");
    EXPECT_EQ(d->iEdadFeto, 200);
    EXPECT_EQ(d->sObservacionAborto, "feto pequeño");
    ASSERT_TRUE(elegir(c::Sexo, -1));
    ASSERT_TRUE(guardar());
    // The abortion, numbered after hers, the mother's treatment, and no calf.
    auto a = db().firstRow("SELECT Aborto, EdadFeto, Sexo, Observaciones, Fecha FROM Abortos WHERE IDAnimal = ?", {kMadre});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->value("Aborto").toInt(), 1);
    EXPECT_EQ(a->value("EdadFeto").toInt(), 200);
    EXPECT_EQ(a->value("Sexo").toInt(), -1);
    EXPECT_EQ(a->value("Observaciones").toString(), "feto pequeño");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 19 AND Tratamiento = '+'",
                     {kMadre}),
              1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), 2);
    EXPECT_EQ(cuenta("SELECT IDCria FROM Partos WHERE IDAnimal = ? AND IDParto = 1", {kMadre}), 0);
}

TEST_F(PartosTest, ACalvingRowRecordsItsCalvesOrTheMothersTreatment) {
    struct Caso {
        int observacion;
        QString peso, pesoGemelo;
        int crias, pesajes, diagnostico;
    } casos[] = {
        {1, "32", {}, 1, 1, 0},
        {1, "0", {}, 1, 0, 0},
        {2, "30", "0", 2, 1, 0},
        {5, "0", {}, 0, 0, 20},
        {6, "0", {}, 0, 0, 21},
        {7, "0", {}, 0, 0, 22},
        {3, "0", {}, 0, 0, 0},
    };
    int ultimo = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.observacion);
        for (const char* t : {"Pesajes", "Curativa", "EntradaAnimales", "Pastoreo", "Identificacion"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(t));
        db().exec("DELETE FROM Animales WHERE IDAnimal NOT IN (?, 2)", {kMadre});
        db().exec("DELETE FROM Partos");
        ScopedPrompter sp;
        ASSERT_TRUE(filaDeLola());
        ASSERT_TRUE(elegir(c::IDObservacion, k.observacion));
        ASSERT_TRUE(elegir(c::Sexo, -1));
        ASSERT_TRUE(escribir(c::Peso, k.peso));
        if (k.observacion == 2) {
            ASSERT_TRUE(elegir(c::SexoCria2, 0));
            ASSERT_TRUE(escribir(c::PesoCria2, k.pesoGemelo));
        }
        // No service, no sire: no breed for each calf.
        for (int i = 0; i < k.crias; ++i) sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría");
        ASSERT_TRUE(guardar());
        EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = ?", {kMadre}), k.crias);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), k.pesajes);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = ?", {kMadre}), k.diagnostico ? 1 : 0);
        if (k.diagnostico) {
            EXPECT_EQ(cuenta("SELECT IDDiagnostico FROM Curativa"), k.diagnostico);
        }
        auto p = db().firstRow("SELECT IDParto, IDCria, IDCria2, IDObservacion, IDTipoParto FROM Partos WHERE IDAnimal = ?",
                               {kMadre});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->value("IDParto").toInt(), 1);
        EXPECT_EQ(p->value("IDTipoParto").toInt(), 1);  // the new row's difficulty
        if (k.crias == 0) {
            EXPECT_EQ(p->value("IDCria").toInt(), 0);
            continue;
        }
        const qint32 cria = p->value("IDCria").toInt();
        ultimo = cria;
        auto a = db().firstRow("SELECT Nombre, Sexo, Nacimiento, Presente, Motivodeingreso, IDMadre FROM Animales "
                               "WHERE IDAnimal = ?",
                               {cria});
        ASSERT_TRUE(a);
        EXPECT_EQ(a->value("Nombre").toString(), "1205.1.01");
        EXPECT_EQ(a->value("Sexo").toInt(), -1);
        EXPECT_EQ(a->value("Nacimiento").toString(), iso(kDia));
        EXPECT_EQ(a->value("Motivodeingreso").toInt(), 1);
        // Its identification, its entry by birth, its stay in paddock 1 and, a female, her row 0.
        EXPECT_EQ(cuenta("SELECT count(*) FROM Identificacion WHERE IDAnimal = ? AND Nombre = '1205.1.01'", {cria}), 1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = ? AND IDMotivoEntrada = 1 AND Fecha = ?",
                         {cria, iso(kDia)}),
                  1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND IDPotrero = 1 AND FechaEntrada = ?",
                         {cria, iso(kDia)}),
                  1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {cria}), 1);
        if (k.pesajes) {
            EXPECT_EQ(cuenta("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND Fecha = ?", {cria, iso(kDia)}),
                      k.peso.toInt());
        }
        if (k.observacion == 2) {
            const qint32 gemelo = p->value("IDCria2").toInt();
            EXPECT_NE(gemelo, 0);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND Nombre = '1205.1.02' AND Sexo = 0", {gemelo}), 1);
            EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {gemelo}), 0);  // a male
        }
    }
    EXPECT_GT(ultimo, 0);
}

TEST_F(PartosTest, ARefusedOrFailedCalvingRowLeavesNoCalf) {
    ScopedPrompter sp;
    ASSERT_TRUE(filaDeLola());
    // Without the calf's sex: refused, nothing made.
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar el sexo de la cría.");
    EXPECT_FALSE(guardar());
    // A calf named as another animal is refused before it is made.
    ASSERT_TRUE(elegir(c::Sexo, 0));
    g().column(c::IdCria).setValue("Toro");
    sp->expectMsgBox(ui::vbOK, "Nombre de cría repetido");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(sp->prompts().back().flags, ui::vbExclamation);
    g().column(c::IdCria).setValue("1205.1.01");
    // The farm file refuses the calf's weighing: the error controller is told to leave, and
    // the calf, its entry and the calving go back together.
    db().exec("CREATE TRIGGER sinPesos BEFORE INSERT ON Pesajes BEGIN SELECT RAISE(ABORT, 'sin pesos'); END");
    ASSERT_TRUE(escribir(c::Peso, "35"));
    sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría").expectMsgBox(ui::vbAbort);
    EXPECT_FALSE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos"), 0);
    // Without the obstacle the same row is written once, with one calf.
    db().exec("DROP TRIGGER sinPesos");
    sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría");
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = ?", {kMadre}), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {kMadre}), 1);
}

TEST_F(PartosTest, ForTheAnimalCardTheCalvingLaysOutAndComesBackAsATab) {
    parto(kMadre, 2, kDia.addDays(-400));
    g_estadoAnimal.bSalidaGrabada = true;
    auto* ficha = new frmAnimal;
    ventanas::mostrar(ficha);
    frmDatos* w = frmDatos::AbrirEn(QStringLiteral("Peso"), QStringLiteral("Peso"));
    ASSERT_NE(w, nullptr);
    d = w;
    // Whatever the tab, the card's calving.
    EXPECT_EQ(d->ClaveActual(), "Partos");
    EXPECT_EQ(d->TituloActual(), "NuevoParto");
    ScopedPrompter sp;
    nueva(dia(kDia));
    ASSERT_TRUE(elegir(c::IDAnimal, kMadre));
    ASSERT_TRUE(elegir(c::Sexo, 0));
    sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría");
    ASSERT_TRUE(guardar());
    // The card lists the calf, shows the mother and the new calving's tab.
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(ficha->IDAnimalSeleccionado(), kMadre);
    EXPECT_GE(ficha->cboIdentifica()->findText("1205.3.01"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 3", {kMadre}), 1);
    // One tab for the new calving, after the card's own, and it is the one shown.
    const int i = ficha->IndiceTab("Parto03");
    ASSERT_GE(i, 0);
    int veces = 0;
    for (int t = 0; t < ficha->tabHistoria->count(); ++t) veces += ficha->ClaveTab(t) == "Parto03";
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(ficha->tabHistoria->tabText(i), "Parto 3");
    EXPECT_EQ(ficha->tabHistoria->currentIndex(), i);
    delete ficha;
}

// A new calving row for the card's animal: the card's expected date (today without one) and
// the number after her last calving, the first for a cow without calvings.
TEST_F(PartosTest, ForTheAnimalCardANewRowTakesTheExpectedDateAndTheNextCalving) {
    struct Caso {
        QString esperada;
        int ultimo;  // -1: no calving row
        QDate dia;
        int numero;
    } casos[] = {
        {"15/04/2024", 2, QDate(2024, 4, 15), 3},
        {"", 2, QDate::currentDate(), 3},
        {"15/04/2024", -1, QDate(2024, 4, 15), 1},
    };
    auto* ficha = new frmAnimal;
    ventanas::mostrar(ficha);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.esperada.toStdString() + " " + std::to_string(k.ultimo));
        db().exec("DELETE FROM Partos");
        if (k.ultimo >= 0) parto(kMadre, k.ultimo, kDia.addDays(-400));
        g_iNumeroParto = 0;
        ASSERT_TRUE(ficha->MostrarAnimal(kMadre));
        ficha->txtFechaEsperada->setText(k.esperada);
        g_estadoAnimal.bSalidaGrabada = true;
        d = frmDatos::AbrirEn(QStringLiteral("Partos"), QStringLiteral("Partos"));
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::IDAnimal));
        ASSERT_TRUE(g().beginEdit(0));
        EXPECT_EQ(celda(c::Fecha).toString(), iso(k.dia));
        EXPECT_EQ(celda(c::IDParto).toInt(), k.numero);
        EXPECT_EQ(g_iNumeroParto, k.numero);
        EXPECT_EQ(celda(c::IDTipoParto).toInt(), 1);
        EXPECT_GE(g().column(c::IDAnimal).valueList().find(kMadre), 0);  // her list as of that day
        g().cancelRowEdit();
        g_estadoAnimal.bSalidaGrabada = false;
    }
    delete ficha;
}

}  // namespace

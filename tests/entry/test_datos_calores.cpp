// Heats and services typed into the data-entry grid: the reaction to the female chosen
// (days since her last service, the gestation she would have reached), the row's checks and
// writes (one heat or service a day, the heat it replaces, the straw it uses), the date and
// employee cells, and the straw issue undone with the row.
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace c = corv::columnas::Calores;

namespace {

const QDate kDia(2024, 6, 1);

class CaloresTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({1, "Lola"});
        animal({2, "Toro", 0, QDate(2015, 1, 1), true, {}, false, true});
        animal({3, "PajillaX", 0, QDate(2010, 1, 1), false, {}, true});
        db().exec("DELETE FROM ListaEmpleados");
        db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (5, 'Ana')");
    }
    void servicio(const QDate& f, bool transferencia = false) {
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, EsTransferencia) VALUES (1, ?, -1, 2, ?)",
                  {iso(f), transferencia ? -1 : 0});
    }
    // A heats row of Lola on the day, the female chosen; false when the choice was refused.
    bool elegirLola(const QDate& f = kDia) {
        en("Calores");
        nueva(dia(f));
        return elegir(c::IDAnimal, 1);
    }
};

TEST_F(CaloresTest, DaysSinceTheLastServiceAskWhatTheyMayMean) {
    struct Caso {
        int dias;
        int respuesta;  // 0: nothing asked
        QString pregunta;
        bool aceptada;
        bool reabsorcion;
    } casos[] = {
        {17, ui::vbNo, "MENOS de 18 días", false, false},
        {17, ui::vbYes, "MENOS de 18 días", true, false},
        {18, 0, {}, true, false},
        {70, 0, {}, true, false},
        {71, ui::vbYes, "MAS de 70 días", true, true},
        {99, ui::vbNo, "MAS de 70 días", true, false},
        {100, 0, {}, true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.dias);
        for (const char* t : {"CaloresServicios", "Curativa", "Palpaciones", "TransferenciaEmbriones"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(t));
        servicio(kDia.addDays(-k.dias), true);
        db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (1, ?)", {iso(kDia.addDays(-k.dias))});
        ScopedPrompter sp;
        if (k.respuesta) sp->expectMsgBox(k.respuesta, k.pregunta);
        EXPECT_EQ(elegirLola(), k.aceptada);
        EXPECT_EQ(celda(c::IDAnimal).isValid() && !celda(c::IDAnimal).isNull(), k.aceptada);
        // The reabsorption and the loss of the transfer are written at once.
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = 1 AND IDDiagnostico = 23"), k.reabsorcion);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE IDAnimal = 1 AND IDHallazgoUtero = 44"), k.reabsorcion);
        EXPECT_EQ(cuenta("SELECT count(*) FROM TransferenciaEmbriones"), k.reabsorcion ? 0 : 1);
        EXPECT_TRUE(d->bServicioTransferencia);
        g().cancelRowEdit();
    }
    // The exact texts.
    servicio(kDia.addDays(-10));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbYes);
    elegirLola();
    EXPECT_EQ(sp->prompts().at(0).text, "Han trascurrido MENOS de 18 días desde el último servicio. Es correcto?");
    EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo);
}

TEST_F(CaloresTest, TheGestationSheWouldHaveReachedAsksForAReabsorptionOrAnAbortion) {
    parto(1, 1, kDia.addDays(-200));
    struct Caso {
        int encontrados;  // gestation days found 30 days before the row
        QString pregunta;
        bool palpacionVacia;  // the reabsorption's and the abortion's
    } casos[] = {
        {40, "La vaca tiene 70 días de Preñada. Desea registar una Reabsorción embrionaria?", true},
        {70, {}, false},
        {71,
         "La vaca tiene 101 días de Preñada. Es posible que haya abortado. Se recomienda al usuario analizar el caso del "
         "animal y decidir si se registra o no un aborto para este animal.\r\n¿Desea registrar el aborto para ésta vaca?",
         true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.encontrados);
        db().exec("DELETE FROM Palpaciones");
        db().exec("DELETE FROM Curativa");
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, ?)",
                  {iso(kDia.addDays(-30)), k.encontrados});
        ScopedPrompter sp;
        if (!k.pregunta.isEmpty()) sp->expectMsgBox(ui::vbYes, k.pregunta);
        EXPECT_TRUE(elegirLola());
        EXPECT_EQ(mensajes(sp), k.pregunta.isEmpty() ? QStringList{} : QStringList{k.pregunta});
        EXPECT_EQ(d->DiasGestacion, k.encontrados);
        EXPECT_EQ(g_dtFechaUltimoParto, kDia.addDays(-200));
        EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE date(Fecha) = ? AND DiasGestacion = 0 AND "
                         "IDHallazgoUtero = 44",
                         {iso(kDia)}),
                  k.palpacionVacia);
        EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 23"), k.encontrados == 40);
        g().cancelRowEdit();
    }
}

TEST_F(CaloresTest, ADayOfTheFemaleHoldsOneHeatOrService) {
    // A female chosen without a date is refused before anything is read.
    {
        en("Calores");
        // Begun in another column, a row proposes a date; here it was emptied again.
        ASSERT_TRUE(g().setCurrentCell(g().displayRowCount() - 1, c::Observaciones));
        ASSERT_TRUE(escribir(c::Observaciones, "x"));
        EXPECT_EQ(celda(c::Fecha).toString(), iso(QDate::currentDate()));
        g().column(c::Fecha).setValue(QVariant());
        d->CargarComboIDhembra(c::IDAnimal, "IDAnimal", "Nombre", "Nombre", kDia);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Debe capturar la fecha.");
        EXPECT_FALSE(elegir(c::IDAnimal, 1));
        EXPECT_FALSE(celda(c::IDAnimal).isValid());
        g().cancelRowEdit();
    }
    // A service that day: the warning, whatever the answer.
    servicio(kDia);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, "Ya existe un servicio registrado en esta fecha.");
        EXPECT_FALSE(elegirLola());
        EXPECT_EQ(sp->prompts().at(0).title, "Calores y servicios");
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo | ui::vbExclamation);
        g().cancelRowEdit();
    }
    // Typed without the reaction (another window, a stored row), the row check refuses it
    // and names the day.
    {
        en("Calores");
        nueva(dia(kDia));
        g_bComboSeleccionado = true;  // as a pick would leave it
        g().column(c::IDAnimal).setValue(1);
        g().column(c::IDToro).setValue(2);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Ya existe un Servicio para esta vaca el día 2024-jun-01.");
        EXPECT_FALSE(guardar());
        g().cancelRowEdit();
    }
    // A heat not served that day gives way to the new row, which takes its observations.
    db().exec("DELETE FROM CaloresServicios");
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, Observaciones) "
              "VALUES (1, ?, 0, 0, 'inquieta')",
              {iso(kDia)});
    ScopedPrompter sp;
    ASSERT_TRUE(elegirLola());
    EXPECT_TRUE(d->bReemplazarCalor);
    EXPECT_EQ(celda(c::Observaciones).toString(), "inquieta");
    // The bull is needed first: the old heat stays while the row is refused.
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar Toro o Calor no servido.");
    EXPECT_FALSE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios"), 1);
    // The refusal spent the replacement: the female is chosen again, then the bull.
    ASSERT_TRUE(elegir(c::IDAnimal, 1));
    ASSERT_TRUE(elegir(c::IDToro, 2));
    EXPECT_EQ(celda(c::EsServicio).toInt(), -1);
    ASSERT_TRUE(guardar());
    const auto filas = db().query("SELECT EsServicio, IDToro, Observaciones FROM CaloresServicios").all();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].value("IDToro").toInt(), 2);
    EXPECT_EQ(filas[0].value("Observaciones").toString(), "inquieta");
    // The replaced heat reaches the web copy as deleted.
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'CaloresServicios'"), 1);
}

TEST_F(CaloresTest, AHeatNotServedAndTheObservationDefault) {
    ScopedPrompter sp;
    ASSERT_TRUE(elegirLola());
    ASSERT_TRUE(elegir(c::IDToro, 0));  // "(Calor no servido)"
    EXPECT_EQ(g().column(c::IDToro).displayText(0), "(Calor no servido)");
    EXPECT_EQ(celda(c::EsServicio).toInt(), 0);
    ASSERT_TRUE(guardar());
    const auto f = db().firstRow("SELECT EsServicio, IDToro, Observaciones FROM CaloresServicios");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("EsServicio").toInt(), 0);
    EXPECT_EQ(f->value("Observaciones").toString(), "Ninguna");
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen"), 0);
    // The next new row proposes the day just written.
    EXPECT_EQ(d->FechaUltimoRegistro, kDia);
}

TEST_F(CaloresTest, AStrawServiceIssuesOneStrawNamedForTheInseminatorAndItsDeletionUndoesIt) {
    ScopedPrompter sp;
    ASSERT_TRUE(elegirLola());
    ASSERT_TRUE(elegir(c::IDToro, 3));
    ASSERT_TRUE(elegir(c::IDEmpleado, 5));
    ASSERT_TRUE(guardar());
    auto salida = db().firstRow("SELECT IDElemento, Fecha, Motivo, Cantidad FROM SalidasSemen");
    ASSERT_TRUE(salida);
    EXPECT_EQ(salida->value("IDElemento").toInt(), 3);
    EXPECT_EQ(salida->value("Fecha").toString(), iso(kDia));
    EXPECT_EQ(salida->value("Motivo").toString(), "Ana");
    EXPECT_EQ(salida->value("Cantidad").toInt(), 1);
    // A live bull uses no straw.
    sp->expectMsgBox(ui::vbYes, "MENOS de 18 días");
    ASSERT_TRUE(elegirLola(kDia.addDays(1)));
    ASSERT_TRUE(elegir(c::IDToro, 2));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen"), 1);

    // The rows of the day are seen again in the grid and the straw service deleted: its
    // straw goes back and both reach the web copy as deleted.
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, IDToro, Observaciones, IDEmpleado, EsServicio FROM CaloresServicios "
                             "ORDER BY Fecha", {}, grid::DataGrid::Layout::Keep);
    ASSERT_EQ(g().rowCount(), 2);
    ASSERT_TRUE(g().setCurrentCell(0, 0));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidasSemen'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'CaloresServicios'"), 1);
}

TEST_F(CaloresTest, DatesListsAndEmployeesTypedIntoTheRow) {
    en("Calores");
    struct Caso {
        QString texto;
        QString mensaje;  // empty: accepted
    } casos[] = {
        {hoyTexto(), {}},
        {hoyTexto(1), "La fecha no puede ser mayor a hoy"},
        {"32/01/2024", "El valor capturado no es una fecha. Formato de fecha dia/mes/año."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        nueva();
        ScopedPrompter sp;
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_EQ(escribir(c::Fecha, k.texto), k.mensaje.isEmpty());
        if (!k.mensaje.isEmpty()) {
            EXPECT_EQ(sp->prompts().at(0).flags, ui::vbInformation);
        }
        g().cancelRowEdit();
    }
    // A date loads the females and the bulls of that day, "(Calor no servido)" first.
    nueva(dia(kDia));
    EXPECT_EQ(textos(g().column(c::IDAnimal)), QStringList{"Lola"});
    EXPECT_EQ(textos(g().column(c::IDToro)), (QStringList{"(Calor no servido)", "PajillaX", "Toro"}));
    // A name typed into a list is refused: it must be chosen.
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Debe seleccionar un registro de la lista desplegable.");
        EXPECT_FALSE(escribir(c::IDAnimal, "Lola"));
    }
    // An employee typed: found by name in any letter case, made only on the user's word.
    {
        ScopedPrompter sp;
        escribir(c::IDEmpleado, "ANA");
        EXPECT_EQ(celda(c::IDEmpleado).toInt(), 5);
        EXPECT_EQ(cuenta("SELECT count(*) FROM ListaEmpleados"), 1);
        sp->expectMsgBox(ui::vbNo, "El registro no existe. Desea crearlo?.");
        EXPECT_FALSE(escribir(c::IDEmpleado, "Beto"));
        EXPECT_EQ(celda(c::IDEmpleado).toInt(), 5);
        sp->expectMsgBox(ui::vbYes, "El registro no existe. Desea crearlo?.");
        escribir(c::IDEmpleado, "Carmen d'Arco");
        const qint64 nuevo = cuenta("SELECT IDEmpleado FROM ListaEmpleados WHERE Nombre = 'Carmen d''Arco'");
        EXPECT_GT(nuevo, 5);
        EXPECT_EQ(celda(c::IDEmpleado).toLongLong(), nuevo);
        EXPECT_EQ(g().column(c::IDEmpleado).displayText(nuevo), "Carmen d'Arco");
    }
    // An employee made stays when the row is dropped.
    g().cancelRowEdit();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaEmpleados"), 2);
}

}  // namespace

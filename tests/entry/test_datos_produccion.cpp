// Weighings, body condition, milk recordings, first milkings, dryings off and weaning typed
// into the data-entry grid: the cells' checks and questions, the reactions to the animal
// chosen, the rows' checks, and what accepted rows write of the cow and the calf.
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

const QDate kDia(2024, 6, 1);

class ProduccionTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({1, "Lola", -1, QDate(2018, 1, 1)});
        animal({2, "Ternero", 0, QDate(2024, 1, 1), true, {}, false, false, 1});
        animal({3, "Huerfano", 0, QDate(2024, 1, 1)});
        for (int id : {1, 2, 3})
            db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (?, '2018-01-01', 1)", {id});
        parto(1, 1, QDate(2024, 1, 1));
    }
    // A row of the kind on the day with the animal chosen from its list.
    bool fila(const QString& clave, int animal, const QDate& f = kDia) {
        en(clave);
        nueva(dia(f));
        if (g().column(1).valueList().count() == 0)
            d->CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", f);
        return elegir(1, animal);
    }
    void control(const QDate& f, double litros, bool primero = false) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (1, ?, ?, ?)",
                  {iso(f), litros, primero ? -1 : 0});
    }
};

TEST_F(ProduccionTest, MilkLitresAreCheckedAgainstSixtyAndTheLastRecording) {
    control(QDate(2024, 1, 5), 20, true);
    control(kDia.addDays(-20), 30);
    struct Caso {
        QString litros;
        QStringList preguntas;  // answered Yes, in order
        QString mensaje;        // a refusal
    } casos[] = {
        {"25", {}, {}},
        {"60", {"El último Control fue de 30 Litros"}, {}},
        {"60.5", {"Se obtuvieron mas de 60 litros en el control. Es correcto?", "se incrementó en más del 50%"}, {}},
        // Read once as the grid stores it: 605 litres, not 60.
        {"60,5", {"Se obtuvieron mas de 60 litros", "se incrementó en más del 50%"}, {}},
        {"0", {}, "La cantidad de leche debe ser mayor a 0."},
        {"abc", {}, "No es numérico"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.litros.toStdString());
        ScopedPrompter sp;
        ASSERT_TRUE(fila("Leche", 1));
        for (const QString& q : k.preguntas) sp->expectMsgBox(ui::vbYes, q);
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_EQ(escribir(col::Leche::Litros, k.litros), k.mensaje.isEmpty());
        if (k.litros == "60,5") {
            EXPECT_DOUBLE_EQ(celda(col::Leche::Litros).toDouble(), 605);
        }
        g().cancelRowEdit();
    }
    // The 50 % question names the earlier recording; one of the row's own day is not it.
    control(kDia, 45);
    db().exec("DELETE FROM ControlLechero WHERE Fecha = ?", {iso(kDia)});
    db().exec("UPDATE ControlLechero SET Litros = 45 WHERE Litros = 30");
    ScopedPrompter sp;
    ASSERT_TRUE(fila("Leche", 1, kDia.addDays(1)));
    sp->expectMsgBox(ui::vbYes, "Se obtuvieron mas de 60 litros");
    EXPECT_TRUE(escribir(col::Leche::Litros, "61"));  // 61 is not above 67.5
    db().exec("UPDATE ControlLechero SET Litros = 30 WHERE Litros = 45");
    sp->expectMsgBox(ui::vbYes, "Se obtuvieron mas de 60 litros");
    sp->expectMsgBox(ui::vbNo);
    EXPECT_FALSE(escribir(col::Leche::Litros, "62"));
    EXPECT_EQ(sp->prompts().back().text,
              "El último Control fue de 30 Litros, el " + conv::formatDate(kDia.addDays(-20), "Medium date") +
                  " y se incrementó en más del 50%, es correcto?");
    EXPECT_DOUBLE_EQ(celda(col::Leche::Litros).toDouble(), 61);
    // The milking's duration and the feed must be above 0.
    struct Otro {
        int columna;
        QString texto, mensaje;
    } otros[] = {
        {col::Leche::DuracionOrdeno, "0", "La duración del ordeño debe ser mayor a cero."},
        {col::Leche::CantidadComida, "0", "La cantidad de comida debe ser mayor a cero."},
        {col::Leche::DuracionOrdeno, "0.5", {}},
    };
    for (const Otro& o : otros) {
        if (!o.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, o.mensaje);
        EXPECT_EQ(escribir(o.columna, o.texto), o.mensaje.isEmpty()) << o.texto.toStdString();
    }
}

TEST_F(ProduccionTest, AWeighingShowsTheDaysAndTheDailyGainSinceTheLastOne) {
    ScopedPrompter sp;
    // The first weighing of an animal is compared with nothing.
    ASSERT_TRUE(fila("Peso", 2));
    EXPECT_TRUE(escribir(col::Peso::Peso, "0"));
    EXPECT_FALSE(celda(col::Peso::DiasUltimoPesaje).isValid());
    g().cancelRowEdit();
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (2, ?, 280), (2, ?, 0)",
              {iso(kDia.addDays(-10)), iso(kDia.addDays(-5))});
    ASSERT_TRUE(fila("Peso", 2));
    EXPECT_TRUE(escribir(col::Peso::Peso, "292"));
    EXPECT_EQ(celda(col::Peso::DiasUltimoPesaje).toInt(), 10);
    EXPECT_EQ(celda(col::Peso::GananciaDiaria).toString(), "1.2");
    // Two kilograms a day asks; No leaves the derived cells as they were.
    sp->expectMsgBox(ui::vbNo, "El último pesaje fue de 280 Kgr, el ");
    EXPECT_FALSE(escribir(col::Peso::Peso, "300"));
    EXPECT_TRUE(sp->prompts().back().text.endsWith(" y la gananacia de peso fue superior a 1.5, es correcto?"));
    EXPECT_EQ(celda(col::Peso::GananciaDiaria).toString(), "1.2");
    sp->expectMsgBox(ui::vbOK, "El peso debe ser mayor a 0");
    EXPECT_FALSE(escribir(col::Peso::Peso, "0"));
    sp->expectMsgBox(ui::vbOK, "Debe capturar un dato numérico");
    EXPECT_FALSE(escribir(col::Peso::Peso, "mucho"));
    // A second weighing of the animal that day is refused when it is chosen.
    g().cancelRowEdit();
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (2, ?, 290)", {iso(kDia)});
    sp->expectMsgBox(ui::vbOK, "Ya existe un pesaje para el animal en la fecha seleccionada");
    EXPECT_FALSE(fila("Peso", 2));
    EXPECT_EQ(sp->prompts().back().flags, ui::vbOKOnly | ui::vbCritical);
}

TEST_F(ProduccionTest, ConditionScoresAndTheCowsCellsAtDryingOffAndWeaning) {
    struct Caso {
        const char* clave;
        int columna;
        QString texto;
        QVariant guardado;  // invalid: refused
        QString mensaje;
    } casos[] = {
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "3.6", 3.5, {}},
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "3.9", 4.0, {}},
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "2.1", 2.0, {}},
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "4.87", 4.75, {}},
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "3.125", 3.25, {}},
        {"CondicionCorporal", col::CondicionCorporal::Condicion, "0.75", {},
         "La Condición Corporal debe ser un valor entre 1 y 5."},
        {"Secado", col::Secado::CondicionCorporal, "0.75", 0.75, {}},
        {"Secado", col::Secado::CondicionCorporal, "3.6", 3.5, {}},
        {"Secado", col::Secado::CondicionCorporal, "5.5", {}, "La Condición Corporal debe ser un valor entre 0 y 5."},
        {"Secado", col::Secado::UltimaProduccion, "abc", {}, "El valor de la última producción debe ser numérico"},
        {"Destetes", col::Destetes::CondicionMadre, "3.6", 3.6, {}},
        {"Destetes", col::Destetes::CondicionMadre, "5.5", {}, "Condición corporal no válida."},
        {"Destetes", col::Destetes::ProduccionMadre, "0", 0.0, {}},
        {"Destetes", col::Destetes::ProduccionMadre, "-1", {}, "Producción de leche no válida."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.clave) + " " + k.texto.toStdString());
        ScopedPrompter sp;
        ASSERT_TRUE(fila(k.clave, QString(k.clave) == "Destetes" ? 2 : 1));
        // The mother's cells open for a calf of a known mother dried off with the weaning.
        if (QString(k.clave) == "Destetes") {
            ASSERT_TRUE(elegir(col::Destetes::SecarMadre, 1));
        }
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_EQ(escribir(k.columna, k.texto), k.guardado.isValid());
        if (k.guardado.isValid()) {
            EXPECT_DOUBLE_EQ(celda(k.columna).toDouble(), k.guardado.toDouble());
        } else {
            EXPECT_EQ(sp->prompts().back().text, k.mensaje);
        }
        g().cancelRowEdit();
    }
}

TEST_F(ProduccionTest, DatesOfTheProductionKindsAndTheirAnimalLists) {
    en("Peso");
    struct Caso {
        QString texto, mensaje;
    } casos[] = {
        {hoyTexto(1), "La fecha no puede ser mayor a hoy."},
        {"31/02/2024", "No es fecha"},
    };
    for (const Caso& k : casos) {
        nueva();
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_FALSE(escribir(0, k.texto));
        g().cancelRowEdit();
    }
    // The first row's date loads the animals on the farm; typed names are then refused.
    ScopedPrompter sp;
    nueva(dia(kDia));
    EXPECT_EQ(textos(g().column(1)), (QStringList{"Huerfano", "Lola", "Ternero"}));
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar un registro de la lista desplegable.");
    EXPECT_FALSE(escribir(1, "Lola"));
    // For weaning, the calves not weaned yet.
    db().exec("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (3, '2024-05-01')");
    db().exec("UPDATE Animales SET FechaDestete = '2024-05-01' WHERE IDAnimal = 3");
    g().cancelRowEdit();
    en("Destetes");
    nueva(dia(kDia));
    EXPECT_FALSE(textos(g().column(1)).contains("Huerfano"));
    g().cancelRowEdit();
    // Milk recordings list the cows calved by the row's date, at every date.
    en("Leche");
    nueva(dia(QDate(2023, 12, 1)));
    EXPECT_EQ(textos(g().column(1)), QStringList{"Lola"});
}

TEST_F(ProduccionTest, AWeighingOfAnAnimalOnTheFarmThatDay) {
    db().exec("DELETE FROM EntradaAnimales WHERE IDAnimal = 2");
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (2, '2024-02-01', 1), "
              "(2, '2024-05-01', 5)");
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (2, '2024-03-01', 1)");
    struct Caso {
        QDate dia;
        QString mensaje;
    } casos[] = {
        {QDate(2024, 1, 15), "El animal no habia ingresado en la fecha especificada."},
        {QDate(2024, 2, 10), {}},
        {QDate(2024, 3, 1), {}},  // the exit's own day
        {QDate(2024, 4, 1), "El animal no estaba en la fecha especificada."},
        {QDate(2024, 5, 1), {}},  // back again
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.dia.toString(Qt::ISODate).toStdString());
        db().exec("DELETE FROM Pesajes");
        ScopedPrompter sp;
        ASSERT_TRUE(fila("Peso", 2, k.dia));
        ASSERT_TRUE(escribir(col::Peso::Peso, "150"));
        if (!k.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK, k.mensaje);
        EXPECT_EQ(guardar(), k.mensaje.isEmpty());
        EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), k.mensaje.isEmpty());
        g().cancelRowEdit();
    }
    // A member farm cannot weigh before the animal's registration; other roles can.
    db().exec("UPDATE Animales SET FechaRegistro = '2024-05-10' WHERE IDAnimal = 2");
    for (int rol : {7, 0}) {
        SCOPED_TRACE(rol);
        g_iRol = rol;
        db().exec("DELETE FROM Pesajes");
        ScopedPrompter sp;
        ASSERT_TRUE(fila("Peso", 2, QDate(2024, 5, 5)));
        ASSERT_TRUE(escribir(col::Peso::Peso, "150"));
        if (rol == 7) sp->expectMsgBox(ui::vbOK, "No se puede modificar un dato anterior a la fecha de registro del animal");
        EXPECT_EQ(guardar(), rol != 7);
        g().cancelRowEdit();
    }
    g_iRol = 0;
    // Without a weight.
    ScopedPrompter sp;
    ASSERT_TRUE(fila("Peso", 2));
    sp->expectMsgBox(ui::vbOK, "Debe capturar el peso para continuar.");
    EXPECT_FALSE(guardar());
}

TEST_F(ProduccionTest, AFirstMilkingOnceALactationAndOnlyItsCalvingDated) {
    struct Caso {
        int dias;  // a first milking of hers this many days before the row (negative: after)
        QStringList preguntas;
        bool aceptada;
    } casos[] = {
        {149, {"¡Error al Digitar! El animal ya tiene registro de Primer ordeño para esta lactancia. Desea continuar?"}, false},
        {150, {}, true},
        {-3,
         {"Ya existe un registro de Primer ordeño en una fecha posterior. Desea continuar?",
          "¡Error al Digitar! El animal ya tiene registro de Primer ordeño"},
         false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.dias);
        db().exec("DELETE FROM ControlLechero");
        control(kDia.addDays(-k.dias), 10, true);
        ScopedPrompter sp;
        for (const QString& q : k.preguntas) sp->expectMsgBox(ui::vbYes, q);
        EXPECT_EQ(fila("Ordeno", 1), k.aceptada);
        g().cancelRowEdit();
    }
    // Two calvings without a first control: only the one that opens this lactation is dated.
    db().exec("DELETE FROM ControlLechero");
    parto(1, 2, QDate(2024, 4, 1));
    parto(1, 3, QDate(2024, 8, 1));  // typed later, dated after the milking
    ScopedPrompter sp;
    ASSERT_TRUE(fila("Ordeno", 1));
    ASSERT_TRUE(escribir(col::Ordeno::Litros, "12"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT EsPrimero FROM ControlLechero WHERE IDAnimal = 1"), -1);
    const auto filas = db().query("SELECT IDParto, FechaPrimerControl FROM Partos WHERE IDAnimal = 1 ORDER BY IDParto").all();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_FALSE(filas[0].value("FechaPrimerControl").isValid());
    EXPECT_EQ(filas[1].value("FechaPrimerControl").toString(), iso(kDia));
    EXPECT_FALSE(filas[2].value("FechaPrimerControl").isValid());
}

TEST_F(ProduccionTest, AMilkRecordingShowsItsLactationAndAsksAboutGapsAndLaterOnes) {
    namespace c = col::Leche;
    control(QDate(2024, 1, 5), 20, true);
    struct Caso {
        const char* nombre;
        int diasDesdeUltimo;  // the latest recording this many days before the row
        QString pregunta;
    } casos[] = {
        {"60 days", 60, {}},
        {"61 days", 61, "Han pasado más de 60 días desde el último control lechero (61). La producción de leche será "
                        "subestimada. Desea continuar ?."},
        {"a later recording", -5, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        db().exec("DELETE FROM ControlLechero WHERE EsPrimero = 0");
        const QDate ultimo = kDia.addDays(-k.diasDesdeUltimo);
        control(ultimo, 25);
        ScopedPrompter sp;
        QString pregunta = k.pregunta;
        if (k.diasDesdeUltimo < 0)
            pregunta = "Existe por lo menos un control posterior al que se captura, el " +
                       conv::formatDate(ultimo, "Medium date") + ". Desea continuar ?.";
        if (!pregunta.isEmpty()) sp->expectMsgBox(ui::vbYes, pregunta);
        ASSERT_TRUE(fila("Leche", 1));
        EXPECT_EQ(celda(c::DiasLactancia).toInt(), QDate(2024, 1, 5).daysTo(kDia));
        EXPECT_EQ(celda(c::DiasUltimoControl).toInt(), k.diasDesdeUltimo);
        EXPECT_EQ(celda(c::FechaUltimoOrdeno).toString(), conv::formatDate(ultimo, "dd-MMM-yyyy"));
        EXPECT_DOUBLE_EQ(celda(c::LitrosUltimoOrdeno).toDouble(), 25);
        g().cancelRowEdit();
    }
    // A recording of hers that day already.
    control(kDia, 11);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Ya existe un control lechero registrado en esta fecha.");
        EXPECT_FALSE(fila("Leche", 1));
        EXPECT_EQ(sp->prompts().back().title, "Control Lechero");
        g().cancelRowEdit();
    }
    // No first milking this lactation: this recording becomes it.
    db().exec("DELETE FROM ControlLechero");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbYes, "Esta vaca no tiene primer ordeño.\r\n¿Desea que éste sea el primer ordeño de esta vaca?");
    ASSERT_TRUE(fila("Leche", 1));
    EXPECT_EQ(celda(c::DiasLactancia).toInt(), 0);
    EXPECT_EQ(celda(c::DiasUltimoControl).toInt(), 0);
    EXPECT_EQ(celda(c::FechaUltimoOrdeno).toString(), conv::formatDate(kDia, "dd-MMM-yyyy"));
    EXPECT_EQ(celda(c::LitrosUltimoOrdeno).toInt(), 0);
    EXPECT_EQ(celda(c::EsPrimero).toInt(), -1);
    ASSERT_TRUE(escribir(c::Litros, "15"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT EsPrimero FROM ControlLechero WHERE Fecha = ?", {iso(kDia)}), -1);
    // A first milking but no calving before the row: refused.
    db().exec("DELETE FROM Partos");
    sp->expectMsgBox(ui::vbOK, " No existen partos registrados para este animal antes de la fecha dada.");
    en("Leche");
    nueva(dia(kDia.addDays(2)));
    d->CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", kDia);
    elegir(1, 1);
    // The grid read its rows again: the row typed is gone.
    EXPECT_EQ(g().rowCount(), 0);
    EXPECT_FALSE(g().rowDirty());
    EXPECT_FALSE(g_bCancelarGrilla);
}

TEST_F(ProduccionTest, ADryingOffUpdatesTheDaysRecordingAndCondition) {
    namespace c = col::Secado;
    control(QDate(2024, 1, 5), 20, true);
    control(kDia, 8);
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, ?, 2)", {iso(kDia)});
    db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1, ?)", {iso(kDia.addDays(10))});
    ScopedPrompter sp;
    // A later drying off refuses the cow.
    sp->expectMsgBox(ui::vbOK, "Existe un registro de secado posterior a la fecha capturada.");
    EXPECT_FALSE(fila("Secado", 1));
    g().cancelRowEdit();
    db().exec("DELETE FROM Secado");
    ASSERT_TRUE(fila("Secado", 1));
    EXPECT_EQ(celda(c::DiasLactancia).toInt(), QDate(2024, 1, 5).daysTo(kDia));
    ASSERT_TRUE(escribir(c::UltimaProduccion, "6.5"));
    ASSERT_TRUE(escribir(c::CondicionCorporal, "3.25"));
    ASSERT_TRUE(guardar());
    // The day's recording and condition are the ones changed, not doubled.
    EXPECT_EQ(cuenta("SELECT count(*) FROM ControlLechero WHERE Fecha = ?", {iso(kDia)}), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Litros FROM ControlLechero WHERE Fecha = ?", {iso(kDia)}).toDouble(), 6.5);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CondicionCorporal"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Condicion FROM CondicionCorporal").toDouble(), 3.25);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Secado WHERE Fecha = ?", {iso(kDia)}), 1);
}

TEST_F(ProduccionTest, WeaningWritesTheCalfAndDriesOffItsMother) {
    namespace c = col::Destetes;
    ScopedPrompter sp;
    // A calf without a known mother: nothing of hers to enter.
    ASSERT_TRUE(fila("Destetes", 3));
    EXPECT_EQ(celda(c::IDMadre).toInt(), 0);
    for (int i : {c::SecarMadre, c::CondicionMadre, c::ProduccionMadre}) EXPECT_TRUE(g().column(i).isLocked()) << i;
    g().cancelRowEdit();
    // A calf of Lola: she may be dried off with it; "No" empties and closes her cells again.
    ASSERT_TRUE(fila("Destetes", 2));
    EXPECT_EQ(celda(c::IDMadre).toInt(), 1);
    EXPECT_FALSE(g().column(c::SecarMadre).isLocked());
    EXPECT_EQ(celda(c::SecarMadre).toInt(), 0);
    ASSERT_TRUE(elegir(c::SecarMadre, 1));
    EXPECT_FALSE(g().column(c::CondicionMadre).isLocked());
    ASSERT_TRUE(escribir(c::CondicionMadre, "3"));
    ASSERT_TRUE(elegir(c::SecarMadre, 0));
    EXPECT_TRUE(g().column(c::CondicionMadre).isLocked());
    EXPECT_TRUE(celda(c::CondicionMadre).toString().isEmpty());
    ASSERT_TRUE(elegir(c::SecarMadre, 1));

    // Her day already holds a condition (kept) and a drying off (not doubled); the calf a weighing.
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, ?, 2)", {iso(kDia)});
    db().exec("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (1, ?, 0)", {iso(kDia)});
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (2, ?, 170)", {iso(kDia)});
    ASSERT_TRUE(escribir(c::CondicionMadre, "3.5"));
    ASSERT_TRUE(escribir(c::ProduccionMadre, "4"));
    ASSERT_TRUE(escribir(c::PesoCria, "185"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Destetes WHERE IDAnimal = 2"), 1);
    EXPECT_EQ(db().scalar("SELECT FechaDestete FROM Animales WHERE IDAnimal = 2").toString(), iso(kDia));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 2"), 1);
    EXPECT_EQ(cuenta("SELECT Peso FROM Pesajes WHERE IDAnimal = 2"), 185);
    EXPECT_EQ(cuenta("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = 1"), 2);
    EXPECT_EQ(cuenta("SELECT Litros FROM ControlLechero WHERE IDAnimal = 1 AND Fecha = ?", {iso(kDia)}), 4);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Secado WHERE IDAnimal = 1"), 1);

    // A calf weaned once, whatever the date; refused, nothing of it is written.
    db().exec("UPDATE Animales SET FechaDestete = NULL WHERE IDAnimal = 2");
    en("Destetes");
    nueva(dia(kDia.addDays(5)));
    d->CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", kDia);
    ASSERT_TRUE(elegir(c::IDAnimal, 2));
    ASSERT_TRUE(escribir(c::PesoCria, "190"));
    sp->expectMsgBox(ui::vbOK, "Este animal ya tiene registrado un destete.");
    EXPECT_FALSE(guardar());
    EXPECT_FALSE(db().scalar("SELECT FechaDestete FROM Animales WHERE IDAnimal = 2").isValid());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 2"), 1);
    g().cancelRowEdit();
    // A weight of 0 is no weighing.
    db().exec("DELETE FROM Destetes");
    db().exec("DELETE FROM Pesajes");
    ASSERT_TRUE(fila("Destetes", 2));
    ASSERT_TRUE(escribir(c::PesoCria, "0"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Destetes"), 1);
}

}  // namespace

// Animal, calving and milk-record helpers against real farm files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>

#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "platform/core/conv.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::basDatos::fechaCero;

namespace {

class BasDatosAnimalesTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        tipoAnterior_ = g_iTipoIdentificacion;
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_iTipoIdentificacion = tipoAnterior_;
        g_dLitrosControlLechero = 0;
    }

    void animal(qint32 id, const QString& nombre, bool presente = true, bool pajilla = false) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, EsPajilla) VALUES (?, ?, ?, ?)",
                  {id, nombre, presente, pajilla});
    }
    void entrada(qint32 id, const QDate& d) {
        db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, d});
    }
    void salida(qint32 id, const QDate& d) {
        db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, d});
    }
    void parto(qint32 id, const QVariant& d, int numero = 1) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {id, numero, d});
    }
    void control(qint32 id, const QDate& d, double litros, bool primero) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, ?, ?)",
                  {id, d, litros, primero});
    }
    void identificacion(qint32 id, const QVariant& nombre, const QVariant& certificado = {}) {
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, CertificadoADN) VALUES (?, ?, ?)",
                  {id, nombre, certificado});
    }
    void diasGestacion(const QVariant& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
        if (valor.isValid())
            db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', ?)", {valor});
    }
    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

private:
    int tipoAnterior_ = 2;
};

const QDate kHoy = QDate::currentDate();

}  // namespace

TEST_F(BasDatosAnimalesTest, TotalAnimalesCountsWhoIsOnTheFarmToday) {
    EXPECT_EQ(basDatos::TotalAnimales(), "0");  // empty herd

    struct Caso {
        const char* nombre;
        QList<QDate> entradas, salidas;
        bool pajilla;
        bool cuenta;
    };
    const Caso casos[] = {
        {"presente", {kHoy.addDays(-10)}, {}, false, true},
        {"entra hoy", {kHoy}, {}, false, true},
        {"entra y sale el mismo dia", {kHoy.addDays(-5)}, {kHoy.addDays(-5)}, false, false},
        {"sale hoy", {kHoy.addDays(-30)}, {kHoy}, false, false},
        {"reingresa", {kHoy.addDays(-40), kHoy.addDays(-3)}, {kHoy.addDays(-20)}, false, true},
        {"solo salida", {}, {kHoy.addDays(-2)}, false, false},
        {"pajilla", {kHoy.addDays(-10)}, {}, true, false},
        {"entrada futura", {kHoy.addDays(4)}, {}, false, false},
        {"salida futura", {kHoy.addDays(-8)}, {kHoy.addDays(6)}, false, true},
        {"sin movimientos", {}, {}, false, false},
    };
    qint32 id = 1000;
    int esperados = 0;
    for (const Caso& c : casos) {
        id += 1000;
        animal(id, c.nombre, true, c.pajilla);
        for (const QDate& d : c.entradas) entrada(id, d);
        for (const QDate& d : c.salidas) salida(id, d);
        if (c.cuenta) ++esperados;
    }
    EXPECT_EQ(basDatos::TotalAnimales(), QString::number(esperados));
}

TEST_F(BasDatosAnimalesTest, TotalAnimalesReadsDaysOfStampedDatesAndOnlyAnimalsOfTheHerd) {
    // Stored times never move a row to the next day; an entry of a number without an animal,
    // a straw's entry, and an animal whose straw flag is empty are told apart.
    const QString hoy = kHoy.toString(Qt::ISODate);
    animal(1000, "Con hora");
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (1000, ?)", {hoy + " 23:59:00"});
    animal(2000, "Sale mas tarde el mismo dia");
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (2000, ?)", {hoy + " 08:00:00"});
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (2000, ?)", {hoy + " 18:00:00"});
    entrada(3000, kHoy.addDays(-3));  // no row in Animales
    animal(4000, "Pajilla", true, true);
    entrada(4000, kHoy.addDays(-3));
    animal(5000, "Sin marca");
    db().exec("UPDATE Animales SET EsPajilla = NULL WHERE IDAnimal = 5000");
    entrada(5000, kHoy.addDays(-3));
    EXPECT_EQ(basDatos::TotalAnimales(), "2");  // 1000 and 5000
}

TEST_F(BasDatosAnimalesTest, ObtenerNombrePrefersANonEmptyIdentificationName) {
    animal(1, "Propio1");
    identificacion(1, "Ident1");
    animal(2, "Propio2");
    identificacion(2, QVariant());
    animal(3, "Propio3");
    identificacion(3, "");
    animal(4, "Propio4");  // no identification row

    const struct {
        qint32 id;
        const char* esperado;
    } casos[] = {{1, "Ident1"}, {2, "Propio2"}, {3, "Propio3"}, {4, "Propio4"}, {99, ""}};
    for (const auto& c : casos) EXPECT_EQ(basDatos::ObtenerNombre(c.id), c.esperado) << c.id;
}

TEST_F(BasDatosAnimalesTest, RecordSetShowsTheTypesColumnOrTheOwnName) {
    // The animal's own DNA certificate is never shown: type 5 reads Identificacion's.
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, CertificadoADN) VALUES (10, 'Zeta', -1, 'PROPIO')");
    identificacion(10, QVariant(), "ADN-10");
    animal(20, "Beta", false);
    identificacion(20, QVariant(), "");
    animal(30, "Alfa");

    const auto filas = basDatos::ObtenerRecordSetIdentificacion(5);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].value("Nombre").toString(), "ADN-10");
    EXPECT_EQ(filas[1].value("Nombre").toString(), "Alfa");
    EXPECT_EQ(filas[2].value("Nombre").toString(), "Beta");
    EXPECT_EQ(filas[2].value("IdAnimal").toInt(), 20);
    EXPECT_EQ(filas[2].value("Presente").toInt(), 0);
    EXPECT_EQ(filas[0].count(), 3);

    // Type 1: every column of Animales, by name.
    const auto todas = basDatos::ObtenerRecordSetIdentificacion(1);
    ASSERT_EQ(todas.size(), 3u);
    EXPECT_EQ(todas[0].value("Nombre").toString(), "Alfa");
    EXPECT_TRUE(todas[0].has("EsPajilla"));
    EXPECT_EQ(todas[2].value("CertificadoADN").toString(), "PROPIO");
}

TEST_F(BasDatosAnimalesTest, RecordSetMapsEachTypeToItsColumn) {
    animal(1, "Propio");
    db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, IdentificacionNacional,"
              " IdentificacionSanitaria, CertificadoADN, Otra, Transponder)"
              " VALUES (1, 'N', 'O', 'IN', 'IS', 'ADN', 'OT', 'TR')");
    const struct {
        int tipo;
        const char* mostrado;
    } casos[] = {{2, "O"}, {3, "IN"}, {4, "IS"}, {5, "ADN"}, {6, "OT"}, {7, "TR"}, {0, "Propio"}, {8, "Propio"}};
    for (const auto& c : casos) {
        const auto filas = basDatos::ObtenerRecordSetIdentificacion(c.tipo);
        ASSERT_EQ(filas.size(), 1u) << c.tipo;
        EXPECT_EQ(filas[0].value("Nombre").toString(), c.mostrado) << c.tipo;
    }
}

TEST_F(BasDatosAnimalesTest, LeeIdentificacionesFillsTheChooser) {
    animal(3000, "Carla");
    animal(1000, "Berta", false);
    db().exec("INSERT INTO Identificacion (IDAnimal, Orejera) VALUES (3000, 'A-1')");

    QComboBox combo;
    combo.addItem("viejo");
    g_iTipoIdentificacion = 2;
    basDatos::LeeIdentificaciones(&combo, true, 2);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "                 (Nuevo)");
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.itemText(1), "A-1");
    EXPECT_EQ(combo.itemData(1).toInt(), 3000);
    EXPECT_EQ(combo.itemText(2), "[Berta  NP]");
    EXPECT_EQ(combo.itemData(2).toInt(), 1000);

    // Any other identification shown: bare numbers, ascending, whatever the type.
    g_iTipoIdentificacion = 1;
    basDatos::LeeIdentificaciones(&combo, false, 2);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "1000");
    EXPECT_EQ(combo.itemData(0).toInt(), 1000);
    EXPECT_EQ(combo.itemText(1), "3000");
}

TEST_F(BasDatosAnimalesTest, FechaUltimoPartoTakesTheLatestOnOrBeforeTheDay) {
    const qint32 vaca = 5;
    EXPECT_EQ(basDatos::FechaUltimoParto(vaca, QDate(2024, 6, 1)), fechaCero());
    parto(vaca, QVariant(), 0);  // placeholder row without a date
    parto(vaca, QDate(2022, 3, 10), 1);
    parto(vaca, QDate(2023, 4, 20), 2);
    parto(vaca, QDate(2024, 5, 5), 3);
    parto(7, QDate(2024, 1, 1), 1);  // another cow

    const struct {
        QDate dia, esperado;
    } casos[] = {
        {QDate(2022, 3, 9), fechaCero()},
        {QDate(2022, 3, 10), QDate(2022, 3, 10)},  // the day itself counts
        {QDate(2024, 1, 1), QDate(2023, 4, 20)},
        {QDate(2030, 1, 1), QDate(2024, 5, 5)},
    };
    for (const auto& c : casos) EXPECT_EQ(basDatos::FechaUltimoParto(vaca, c.dia), c.esperado) << qPrintable(c.dia.toString(Qt::ISODate));
}

TEST_F(BasDatosAnimalesTest, FirstMilkingOfTheLactationEndsAtTheFirstCalvingAfter) {
    const qint32 vaca = 8;
    const QDate d(2023, 1, 10);
    // Without a later calving, a first milking on D itself is found.
    control(vaca, d, 12.5, true);
    control(vaca, d.addDays(20), 14, false);
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, d, 1), d);
    EXPECT_DOUBLE_EQ(g_dLitrosControlLechero, 12.5);

    // Two calvings after a later D: a first milking after the first of them belongs to
    // the next lactation and is not this one's.
    const QDate d2(2024, 1, 1);
    parto(vaca, QDate(2024, 10, 1), 1);
    parto(vaca, QDate(2025, 8, 1), 2);
    control(vaca, QDate(2024, 10, 12), 20, true);
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, d2, 1), fechaCero());
    EXPECT_DOUBLE_EQ(g_dLitrosControlLechero, 0);

    // Within the window it is found; with several, the earliest; the calving day counts.
    control(vaca, QDate(2024, 10, 1), 9, true);
    control(vaca, QDate(2024, 2, 1), 7, true);
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, d2, 1), QDate(2024, 2, 1));
    EXPECT_DOUBLE_EQ(g_dLitrosControlLechero, 7);
}

TEST_F(BasDatosAnimalesTest, LatestRecordingSinceTheDay) {
    const qint32 vaca = 9;
    control(vaca, QDate(2024, 1, 5), 10, true);
    control(vaca, QDate(2024, 3, 5), 18.25, false);
    control(vaca, QDate(2024, 2, 5), 15, false);
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, QDate(2024, 1, 1), 2), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(g_dLitrosControlLechero, 18.25);
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, QDate(2024, 3, 5), 2), QDate(2024, 3, 5));
    EXPECT_EQ(basDatos::FechaControlLechero(vaca, QDate(2024, 3, 6), 2), fechaCero());
    EXPECT_DOUBLE_EQ(g_dLitrosControlLechero, 0);
}

TEST_F(BasDatosAnimalesTest, CalculaFechaPartoAddsTheGestationLength) {
    const struct {
        QVariant dias;  // the parameter's text; invalid: no row
        int prenez;
        QDate esperado;
    } casos[] = {
        {"283", 60, QDate(2024, 10, 10)},
        {"283", 0, QDate(2024, 3, 1).addDays(283)},
        {"280", 280, QDate(2024, 3, 1)},
        // Without a usable length the usual 280 days: the zero date is never an expected calving.
        {"", 60, QDate(2024, 3, 1).addDays(220)},
        {"dias", 60, QDate(2024, 3, 1).addDays(220)},
        {QVariant(), 60, QDate(2024, 3, 1).addDays(220)},
    };
    for (const auto& c : casos) {
        diasGestacion(c.dias);
        EXPECT_EQ(basDatos::CalculaFechaParto(QDate(2024, 3, 1), c.prenez), c.esperado) << qPrintable(c.dias.toString());
    }
}

TEST_F(BasDatosAnimalesTest, ReabsorcionWritesTheTreatmentAndTheEmptyPalpation) {
    basDatos::CreaReabsorcionEmbrionaria(44, QDate(2024, 7, 15));
    const auto cur = db().firstRow("SELECT * FROM Curativa");
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->value("IDAnimal").toInt(), 44);
    EXPECT_EQ(cur->value("IDDiagnostico").toInt(), 23);
    EXPECT_EQ(cur->value("Fecha").toString(), "2024-07-15");
    EXPECT_EQ(cur->value("Tratamiento").toString(), "+");
    EXPECT_EQ(cur->value("IDTratamiento").toInt(), 0);
    EXPECT_FALSE(cur->isNull("GuidCurativa"));
    const auto pal = db().firstRow("SELECT * FROM Palpaciones");
    ASSERT_TRUE(pal);
    EXPECT_EQ(pal->value("IDAnimal").toInt(), 44);
    EXPECT_EQ(pal->value("Fecha").toString(), "2024-07-15");
    EXPECT_EQ(pal->value("DiasGestacion").toInt(), 0);
    EXPECT_EQ(pal->value("EstimarPorPalpacion").toInt(), 0);
    EXPECT_EQ(pal->value("IDHallazgoUtero").toInt(), 44);
}

TEST_F(BasDatosAnimalesTest, EliminarTransferenciaEmbrionLogsEachDeletedRow) {
    for (int i = 0; i < 2; ++i)
        db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (50, '2024-01-0" + QString::number(i + 1) + "')");
    db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (60, '2024-01-01')");
    const QStringList guids = [&] {
        QStringList l;
        for (const auto& r : db().query("SELECT GuidTransferenciaEmbrion FROM TransferenciaEmbriones WHERE IDAnimal = 50").all())
            l << r.value(0).toString();
        return l;
    }();

    basDatos::EliminarTransferenciaEmbrion(70);  // no rows: nothing logged, nothing deleted
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM TransferenciaEmbriones"), 3);

    basDatos::EliminarTransferenciaEmbrion(50);
    EXPECT_EQ(contar("SELECT count(*) FROM TransferenciaEmbriones WHERE IDAnimal = 50"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM TransferenciaEmbriones WHERE IDAnimal = 60"), 1);
    const auto log = db().query("SELECT * FROM RegistroEliminado ORDER BY GuidRegistro").all();
    ASSERT_EQ(log.size(), 2u);
    QStringList logged;
    for (const auto& r : log) {
        EXPECT_EQ(r.value("NombreTabla").toString(), "TransferenciaEmbriones");
        EXPECT_TRUE(conv::fromIsoDateTime(r.value("FechaModificacion").toString()).has_value());
        logged << r.value("GuidRegistro").toString();
    }
    logged.sort();
    QStringList esperados = guids;
    esperados.sort();
    EXPECT_EQ(logged, esperados);
}

TEST_F(BasDatosAnimalesTest, NothingIsDeletedWhenTheLogCannotBeWritten) {
    db().exec("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (50, '2024-01-01')");
    db().exec("ALTER TABLE RegistroEliminado RENAME TO RegistroEliminadoAparte");
    // The missing table is one of the controller's silent numbers: no box, and the rows stay.
    basDatos::EliminarTransferenciaEmbrion(50);
    EXPECT_EQ(contar("SELECT count(*) FROM TransferenciaEmbriones"), 1);
}

TEST_F(BasDatosAnimalesTest, WithoutAFarmTheHelpersAnswerEmpty) {
    g_dbFinca.reset();
    // No farm: the controller shows its box for a failure; answer Ignore to each.
    corv::test::ScopedPrompter sp;
    for (int i = 0; i < 2; ++i) sp->expectMsgBox(corv::ui::vbIgnore);
    EXPECT_EQ(basDatos::TotalAnimales(), "");
    EXPECT_EQ(basDatos::FechaUltimoParto(1, kHoy), fechaCero());
}

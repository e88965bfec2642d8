// The cells the data-entry grid computes for each row: the previous milk control, the
// day's production and condition at drying off, the days and daily gain since the last
// weighing, the weaning's calf and dam, and the names of a calving's calves. The layouts
// open on no stored row; here the grid is bound to stored rows with the kind's columns
// kept, as another window does with the rows it has just recorded.
#include "entry/frmDatos_columnas.h"
#include "test_datos_soporte.h"

using namespace corv;
using corv::test::DatosTest;
namespace col = corv::columnas;

namespace {

class CalculadasTest : public DatosTest {
protected:
    // The kind's layout, then its own fields' stored rows under its columns.
    grid::DataGrid& conFilas(const QString& clave, const QString& sql) {
        frmDatos* d = abrir(clave);
        d->grdDatos.bindQuery(g_dbFinca, sql, {}, grid::DataGrid::Layout::Keep);
        d->rsTablasClone = d->grdDatos.clone();
        return d->grdDatos;
    }
};

TEST_F(CalculadasTest, MilkRecordingShowsThePreviousControlOfTheLactation) {
    animal({1, "Vaca"});
    parto(1, 1, QDate(2024, 1, 1));
    db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES "
              "(1, '2023-12-20', 9, 0), "   // before the calving: another lactation
              "(1, '2024-01-10', 20, -1), "  // the first milking
              "(1, '2024-02-01', 25, 0), "
              "(1, '2024-02-15', 22, 0), "
              "(1, '2024-02-15', 23, 0)");   // the same day: not a previous control
    grid::DataGrid& g = conFilas("Leche", "SELECT Fecha, IDAnimal, Litros, DiasLactancia, Grasa, Proteina, Reductasa, CS, "
                                          "UFC, EsPrimero, DuracionOrdeno, CantidadComida FROM ControlLechero "
                                          "WHERE Fecha >= '2024-01-01' ORDER BY Fecha, Litros");
    ASSERT_EQ(g.rowCount(), 4);
    struct Caso {
        int fila;
        QVariant dias;
        QString fecha;
        QVariant litros;
    };
    const Caso casos[] = {
        {0, 0, "10-ene-2024", 0},   // a first milking: its own date
        {1, 22, "10-ene-2024", 20},
        {2, 14, "01-feb-2024", 25},
        {3, 14, "01-feb-2024", 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(g.cellValue(c.fila, col::Leche::DiasUltimoControl).toInt(), c.dias.toInt());
        EXPECT_EQ(g.cellValue(c.fila, col::Leche::FechaUltimoOrdeno).toString().toLower(), c.fecha);
        EXPECT_DOUBLE_EQ(g.cellValue(c.fila, col::Leche::LitrosUltimoOrdeno).toDouble(), c.litros.toDouble());
        EXPECT_FALSE(g.cellValue(c.fila, col::Leche::SinUso).isValid());
    }
    // A cow without an earlier control in the lactation shows nothing, not day 0.
    db().exec("DELETE FROM ControlLechero WHERE EsPrimero <> 0");
    db().exec("UPDATE ControlLechero SET Fecha = '2024-02-20' WHERE Litros = 25");
    grid::DataGrid& h = conFilas("Leche", "SELECT Fecha, IDAnimal, Litros, DiasLactancia, Grasa, Proteina, Reductasa, CS, "
                                          "UFC, EsPrimero, DuracionOrdeno, CantidadComida FROM ControlLechero "
                                          "WHERE Litros = 22");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_FALSE(h.cellValue(0, col::Leche::DiasUltimoControl).isValid());
    EXPECT_FALSE(h.cellValue(0, col::Leche::FechaUltimoOrdeno).isValid());
}

TEST_F(CalculadasTest, DryingOffShowsTheDaysProductionAndCondition) {
    animal({1, "Vaca"});
    animal({2, "Otra"});
    db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1, '2024-05-01'), (2, '2024-05-01')");
    db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (1, '2024-05-01', 7.5), (2, '2024-04-30', 9)");
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, '2024-05-01', 3.25)");
    grid::DataGrid& g = conFilas("Secado", "SELECT Fecha, IDAnimal, DiasLactancia FROM Secado ORDER BY IDAnimal");
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Secado::UltimaProduccion).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Secado::CondicionCorporal).toDouble(), 3.25);
    // Nothing on the day itself: 0 litres and an empty condition.
    EXPECT_EQ(g.cellValue(1, col::Secado::UltimaProduccion).toInt(), 0);
    EXPECT_FALSE(g.cellValue(1, col::Secado::CondicionCorporal).isValid());
}

TEST_F(CalculadasTest, WeighingShowsTheDaysAndTheDailyGainSinceTheLastWeighing) {
    struct Caso {
        const char* descripcion;
        std::vector<std::pair<QString, QVariant>> anteriores;  // date, weight
        QString fecha;
        QVariant peso;
        QVariant dias;
        QString ganancia;
    };
    const Caso casos[] = {
        {"a gain of half a kilo a day", {{"2024-01-01", 250}}, "2024-01-21", 260, 20, ".5"},
        {"a loss of two kilos a day", {{"2024-01-01", 270}}, "2024-01-11", 250, 10, "-2."},
        {"the latest earlier weighing counts", {{"2024-01-01", 100}, {"2024-01-05", 200}}, "2024-01-06", 203, 1, "3."},
        {"the first weighing", {}, "2024-01-06", 203, {}, ""},
        {"an earlier weighing of 0 does not count", {{"2024-01-01", 0}}, "2024-01-06", 203, {}, ""},
        {"another weighing the same day does not count", {{"2024-01-06", 150}}, "2024-01-06", 203, {}, ""},
        {"a row without weight", {{"2024-01-01", 100}}, "2024-01-06", QVariant(), {}, ""},
    };
    int id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        animal({id, QStringLiteral("A%1").arg(id)});
        for (const auto& [fecha, peso] : c.anteriores)
            db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)", {id, fecha, peso});
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Modificado) VALUES (?, ?, ?, 'fila')", {id, c.fecha, c.peso});
        grid::DataGrid& g = conFilas("Peso", QStringLiteral("SELECT Fecha, IDAnimal, Peso FROM Pesajes WHERE IDAnimal = %1 "
                                                            "AND Modificado = 'fila'")
                                                 .arg(id));
        ASSERT_EQ(g.rowCount(), 1);
        const QVariant dias = g.cellValue(0, col::Peso::DiasUltimoPesaje);
        EXPECT_EQ(dias.isValid(), c.dias.isValid());
        if (c.dias.isValid()) {
            EXPECT_EQ(dias.toInt(), c.dias.toInt());
        }
        EXPECT_EQ(g.cellValue(0, col::Peso::GananciaDiaria).toString(), c.ganancia);
        ++id;
    }
}

TEST_F(CalculadasTest, WeaningShowsTheCalfsWeightAndTheDamsDay) {
    animal({1, "Madre"});
    animal({2, "Cria", 0, QDate(2024, 1, 1), true, {}, false, false, 1});
    animal({3, "Huerfano", 0, QDate(2024, 1, 1), true, {}, false, false, 0});
    db().exec("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (2, '2024-08-01'), (3, '2024-08-01'), (99, '2024-08-01')");
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (2, '2024-08-01', 180)");
    db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1, '2024-08-01')");
    db().exec("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (1, '2024-08-01', 2.5)");
    db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (1, '2024-08-01', 4)");
    grid::DataGrid& g = conFilas("Destetes", "SELECT Fecha, IDAnimal FROM Destetes ORDER BY IDAnimal");
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Destetes::PesoCria).toDouble(), 180);
    EXPECT_EQ(g.cellValue(0, col::Destetes::SecarMadre).toInt(), 1);
    EXPECT_EQ(g.cellText(0, col::Destetes::SecarMadre), "Sí");
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Destetes::CondicionMadre).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(g.cellValue(0, col::Destetes::ProduccionMadre).toDouble(), 4);
    // A calf without a dam: nothing for her; a calf without an animal record: "No".
    EXPECT_FALSE(g.cellValue(1, col::Destetes::SecarMadre).isValid());
    EXPECT_FALSE(g.cellValue(1, col::Destetes::CondicionMadre).isValid());
    EXPECT_EQ(g.cellText(2, col::Destetes::SecarMadre), "No");
    EXPECT_FALSE(g.cellValue(2, col::Destetes::PesoCria).isValid());
}

TEST_F(CalculadasTest, ACalvingShowsItsCalvesNames) {
    animal({1, "Madre"});
    animal({2, "Ternera"});
    db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, IDCria2) VALUES (1, 1, '2024-01-01', 2, 0)");
    grid::DataGrid& g = conFilas("Partos", "SELECT Fecha, IDAnimal, IDObservacion, IDTipoParto, Sexo, Peso, SexoCria2, "
                                           "PesoCria2, IDParto, IDCria, IDCria2 FROM Partos");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.cellValue(0, col::Partos::IdCria).toString(), "Ternera");
    EXPECT_EQ(g.cellValue(0, col::Partos::IdGemelo).toString(), "");
}

}  // namespace

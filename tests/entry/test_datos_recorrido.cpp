// A season of one cow typed into the data-entry grid, kind after kind, on one farm file: a
// service with a semen straw, a palpation that dates the calving, the weaning of her calf
// that dries her off, twins, her first milking, a treatment for a new diagnosis with its
// supply, and that treatment deleted; a calving row refused leaves no calf.
#include <QComboBox>
#include <QLineEdit>

#include "comun/RegistroVentanas.h"
#include "entry/frmAnimal.h"
#include "rejilla_datos_soporte.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

constexpr int kLola = 1205, kBecerro = 1300, kPajilla = 3;

class RecorridoTest : public test::RejillaDatosTest {
protected:
    void SetUp() override {
        RejillaDatosTest::SetUp();
        animal({kLola, "Lola", -1, QDate(2019, 3, 1)});
        animal({kBecerro, "Becerro", 0, QDate(2023, 6, 1), true, {}, false, false, kLola});
        animal({kPajilla, "PajillaX", 0, QDate(2010, 1, 1), false, {}, true});
        animal({4, "Mora", -1, QDate(2019, 1, 1)});
        parto(kLola, 1, QDate(2023, 6, 1));
        db().exec("UPDATE Partos SET IDCria = ? WHERE IDAnimal = ?", {kBecerro, kLola});
        db().exec("DELETE FROM ListaEmpleados");
        db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (5, 'Ana')");
        // The farm records supply movements; penicillin is a treatment and a supply.
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('GrabarMovimientosKardex', 'SI')");
        CParametrosVarios::NullInstancia();
        db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES (60, 'Penicilina', -1)");
        db().exec("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (40, 'Penicilina')");
        db().exec("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, ValorUnitario) VALUES (40, '2024-01-01', 10, 5)");
    }
    // The kind's window, a new row dated, the animal chosen.
    bool fila(const QString& clave, const QDate& dia, int animal) {
        en(clave);
        nueva(this->dia(dia));
        if (g().column(1).valueList().count() == 0)
            d->CargarComboGeneral("Animales", 1, "IDAnimal", "Nombre", "Nombre", dia);
        return elegir(1, animal);
    }
};

TEST_F(RecorridoTest, ASeasonOfOneCowKindAfterKind) {
    ScopedPrompter sp;

    // A service with a straw: the straw leaves the semen stock, named for the inseminator.
    ASSERT_TRUE(fila("Calores", QDate(2023, 9, 1), kLola));
    ASSERT_TRUE(elegir(col::Calores::IDToro, kPajilla));
    ASSERT_TRUE(elegir(col::Calores::IDEmpleado, 5));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 AND IDToro = ?",
                     {kLola, kPajilla}),
              1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen WHERE IDElemento = ? AND Fecha = '2023-09-01' AND Motivo = 'Ana'",
                     {kPajilla}),
              1);

    // The palpation finds her 44 days from that service: the expected calving follows.
    sp->expectMsgBox(ui::vbOK, "Han trascurrido 136 días desde el último parto y 44 días desde el último servicio");
    ASSERT_TRUE(fila("Palpaciones", QDate(2023, 10, 15), kLola));
    EXPECT_EQ(celda(col::Palpaciones::DiasGestacion).toInt(), 44);
    ASSERT_TRUE(guardar());
    EXPECT_EQ(db().scalar("SELECT FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = ?", {kLola}).toString(),
              "2024-06-07");

    // Her calf weaned with its weight; she is dried off with it.
    ASSERT_TRUE(fila("Destetes", QDate(2024, 2, 1), kBecerro));
    ASSERT_TRUE(elegir(col::Destetes::SecarMadre, 1));
    ASSERT_TRUE(escribir(col::Destetes::CondicionMadre, "3"));
    ASSERT_TRUE(escribir(col::Destetes::ProduccionMadre, "5"));
    ASSERT_TRUE(escribir(col::Destetes::PesoCria, "180"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(db().scalar("SELECT FechaDestete FROM Animales WHERE IDAnimal = ?", {kBecerro}).toString(), "2024-02-01");
    EXPECT_EQ(cuenta("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND Fecha = '2024-02-01'", {kBecerro}), 180);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Secado WHERE IDAnimal = ? AND Fecha = '2024-02-01' AND DiasLactancia = 0",
                     {kLola}),
              1);
    EXPECT_EQ(cuenta("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ?", {kLola}), 3);

    // Twins: two calves with their weighings, named after her and the calving.
    ASSERT_TRUE(fila("Partos", QDate(2024, 6, 8), kLola));
    EXPECT_EQ(g_iNumeroParto, 2);
    ASSERT_TRUE(elegir(col::Partos::IDObservacion, 2));
    ASSERT_TRUE(elegir(col::Partos::Sexo, -1));
    ASSERT_TRUE(escribir(col::Partos::Peso, "30"));
    ASSERT_TRUE(elegir(col::Partos::SexoCria2, 0));
    ASSERT_TRUE(escribir(col::Partos::PesoCria2, "28"));
    // Neither the straw nor Lola has a breed: each calf says so.
    sp->expectMsgBox(ui::vbOK, "No se puede definir la raza de la cría").expectMsgBox(ui::vbOK, "No se puede definir la raza");
    ASSERT_TRUE(guardar());
    auto parto = db().firstRow("SELECT IDParto, IDCria, IDCria2 FROM Partos WHERE IDAnimal = ? AND Fecha = '2024-06-08'",
                               {kLola});
    ASSERT_TRUE(parto);
    EXPECT_EQ(parto->value("IDParto").toInt(), 2);
    const qint32 cria = parto->value("IDCria").toInt(), gemelo = parto->value("IDCria2").toInt();
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = ?", {cria}).toString(), "1205.2.01");
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = ?", {gemelo}).toString(), "1205.2.02");
    EXPECT_EQ(cuenta("SELECT Peso FROM Pesajes WHERE IDAnimal = ?", {cria}), 30);
    EXPECT_EQ(cuenta("SELECT Peso FROM Pesajes WHERE IDAnimal = ?", {gemelo}), 28);
    // Both calves are of the straw of her service 281 days before, a straw service.
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal IN (?, ?) AND IDPadre = ? AND IDTipoServicio = 2",
                     {cria, gemelo, kPajilla}),
              2);
    // Each calf opens on the animal card, Lola's.
    {
        auto* ficha = new frmAnimal;
        ventanas::mostrar(ficha);
        for (const auto& [id, nombre] : {std::pair{cria, QString("1205.2.01")}, std::pair{gemelo, QString("1205.2.02")}}) {
            ASSERT_TRUE(ficha->MostrarAnimal(id)) << nombre.toStdString();
            EXPECT_EQ(ficha->txtNombre->text(), nombre);
            EXPECT_EQ(ficha->cboMadre->currentData().toInt(), kLola);
        }
        delete ficha;
    }
    // Shown again, the row names its calves.
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, IDObservacion, IDTipoParto, Sexo, Peso, SexoCria2, PesoCria2, "
                             "IDParto, IDCria, IDCria2 FROM Partos WHERE Fecha = '2024-06-08'",
                  {}, grid::DataGrid::Layout::Keep);
    d->rsTablasClone = g().clone();
    EXPECT_EQ(g().cellValue(0, col::Partos::IdCria).toString(), "1205.2.01");
    EXPECT_EQ(g().cellValue(0, col::Partos::IdGemelo).toString(), "1205.2.02");

    // Her first milking dates the calving of this lactation, not the earlier one.
    ASSERT_TRUE(fila("Ordeno", QDate(2024, 6, 10), kLola));
    ASSERT_TRUE(escribir(col::Ordeno::Litros, "20"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT EsPrimero FROM ControlLechero WHERE IDAnimal = ? AND Fecha = '2024-06-10'", {kLola}), -1);
    EXPECT_EQ(db().scalar("SELECT FechaPrimerControl FROM Partos WHERE IDAnimal = ? AND IDParto = 2", {kLola}).toString(),
              "2024-06-10");
    EXPECT_FALSE(db().scalar("SELECT FechaPrimerControl FROM Partos WHERE IDAnimal = ? AND IDParto = 1", {kLola}).isValid());

    // A treatment for a diagnosis typed anew: the diagnosis made, the supply issued.
    ASSERT_TRUE(fila("Curativa", QDate(2024, 6, 12), kLola));
    sp->expectMsgBox(ui::vbYes, "El registro no existe. Desea crearlo?.");
    escribir(col::Curativa::IDDiagnostico, "Mastitis gangrenosa");
    ASSERT_TRUE(elegir(col::Curativa::IDTratamiento, 60));
    ASSERT_TRUE(escribir(col::Curativa::Valor, "2"));
    ASSERT_TRUE(guardar());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaDiagnosticos WHERE Descripcion = 'Mastitis gangrenosa'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDAnimal = ? AND IDTratamiento = 60", {kLola}), 1);
    EXPECT_EQ(cuenta("SELECT Cantidad FROM SalidasKardex WHERE IDElemento = 40 AND IDAnimal = ?", {kLola}), 2);

    // Deleted: its supply comes back, both reach the web copy as deleted.
    g().bindQuery(g_dbFinca, "SELECT Fecha, IDAnimal, IDDiagnostico, IDTratamiento, Valor, IDListaCuentasKardex, "
                             "Tratamiento FROM Curativa WHERE IDTratamiento = 60",
                  {}, grid::DataGrid::Layout::Keep);
    ASSERT_EQ(g().rowCount(), 1);
    ASSERT_TRUE(g().setCurrentCell(0, 0));
    ASSERT_TRUE(g().deleteRow());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa WHERE IDTratamiento = 60"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla IN ('Curativa', 'SalidasKardex')"), 2);

    // A calving row refused makes no calf.
    const qint64 animales = cuenta("SELECT count(*) FROM Animales");
    ASSERT_TRUE(fila("Partos", QDate(2024, 6, 20), 4));
    sp->expectMsgBox(ui::vbOK, "Debe seleccionar el sexo de la cría.");
    EXPECT_FALSE(guardar());
    g().cancelRowEdit();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), animales);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 4"), 0);
}

}  // namespace

// The traceability window: the animal list, the stays and origin entries in one grid, the
// entry value, and the exit fields and layout that each exit reason gives.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "herd/frmTrazabilidad.h"
#include "platform/grid/gridview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

// Animals: 1 Lola (present, entry value 1234.5), 2 Mora (gone), and one per exit reason.
// Reasons: 1 Venta, 2 Muerte, 3 Robo, 4 Donación, 5 Descarte.
class AnimalETrazabilidadTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        db().exec("DELETE FROM ListaMotivosSalida");
        db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES "
                  "(1, 'Venta'), (2, 'Muerte'), (3, 'Robo'), (4, 'Donación'), (5, 'Descarte')");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, ValorIngreso) VALUES "
                  "(1, 'Lola', -1, 1234.5), (2, 'Mora', 0, 0)");
    }
    void TearDown() override {
        // Nothing of what the window read reached the error controller.
        for (const auto& r : db().query("SELECT * FROM RegistroErrores").all())
            ADD_FAILURE() << r.value("Numero").toInt() << " " << r.value("Descripcion").toString().toStdString() << " "
                          << r.value("Procedimiento").toString().toStdString() << " " << r.value("Paso").toInt();
        g_dbFinca.reset();
    }

    static QStringList columna(const grid::DataGrid& g, const QString& campo) {
        QStringList r;
        const int c = g.indexOf(campo);
        for (int i = 0; i < g.rowCount(); ++i) r << g.cellText(i, c);
        return r;
    }
    static QStringList visibles(frmTrazabilidad& v) {
        QStringList r;
        for (QWidget* w : QList<QWidget*>{v.dpFecha, v.txtMotivoSalida, v.txtGuiaMovilizacion, v.txtDestino,
                                          v.txtPeso, v.txtValor, v.txtCausaMuerte, v.txtActaDefuncion,
                                          v.txtObservaciones}) {
            if (w->isHidden()) continue;
            r << w->objectName();
            // A field and its caption go together.
            QWidget* etiqueta = v.findChild<QWidget*>(w->property("Tag").toString());
            EXPECT_TRUE(etiqueta && !etiqueta->isHidden()) << w->objectName().toStdString();
        }
        return r;
    }
};

TEST_F(AnimalETrazabilidadTest, ListsAnimalsAndShowsStaysAndOriginEntries) {
    db().exec("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
              "FechaEntrada, FechaSalida) VALUES "
              "(1, 'La Esperanza', 'esperanza.fin', '2', '1', 'El Alto', '2023-05-01', NULL), "
              "(1, 'El Rincón', 'rincon.fin', '77', '9', '', '2021-01-01', '2023-04-30'), "
              "(2, 'Otra', 'otra.fin', '2', '1', '', '2020-01-01', NULL)");
    db().exec("INSERT OR IGNORE INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'Medellín')");
    // Entries: bought from a named origin (twice, the same day: one row), a birth, an
    // entry with an empty origin.
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada, Origen) VALUES "
              "(1, '2020-06-01', 2, 'Feria de Montería'), (1, '2020-06-01', 2, 'Feria de Montería'), "
              "(1, '2019-01-01', 1, 'Nacida aquí'), (1, '2022-01-01', 3, '')");
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (1, '2024-02-02', 1)");

    frmTrazabilidad v;
    ASSERT_EQ(v.cboAnimal->count(), 2);
    EXPECT_EQ(v.cboAnimal->itemText(0), "Lola");
    EXPECT_EQ(v.cboAnimal->itemText(1), "[Mora  NP]");
    EXPECT_EQ(v.grdTrazabilidad.rowCount(), 0);

    ASSERT_TRUE(v.SeleccionarAnimal("Lola"));
    auto& g = v.grdTrazabilidad;
    EXPECT_EQ(columna(g, "NombreFinca"), QStringList({"Feria de Montería", "El Rincón", "La Esperanza"}));
    EXPECT_EQ(columna(g, "FechaEntrada"), QStringList({"01-06-2020", "01-01-2021", "01-05-2023"}));
    EXPECT_EQ(columna(g, "FechaSalida"), QStringList({"02-02-2024", "30-04-2023", ""}));
    const QString antioquia = db().scalar("SELECT NombreDepartamento FROM Departamentos WHERE IDDepartamento = 2").toString();
    EXPECT_EQ(columna(g, "Departamento"), QStringList({"", "", antioquia}));
    const QString municipio =
        db().scalar("SELECT NombreMunicipio FROM Municipios WHERE IDDepartamento = 2 AND IDMunicipio = 1").toString();
    EXPECT_EQ(columna(g, "Municipio"), QStringList({"", "", municipio}));
    EXPECT_EQ(columna(g, "Vereda"), QStringList({"", "", "El Alto"}));
    EXPECT_FALSE(g.column("IDAnimal").isVisible());
    EXPECT_EQ(g.column("NombreFinca").caption(), "Finca/Origen");
    EXPECT_EQ(g.column("NombreBaseDatos").caption(), "Base De Datos");
    EXPECT_EQ(g.column("Municipio").width(), 2000);
    EXPECT_EQ(v.windowTitle(), "Trazabilidad animal Lola");
    EXPECT_EQ(v.lblValorIngreso->text(), "$1,234.50");

    // An animal with no stay and no qualifying entry, and no entry value.
    db().exec("DELETE FROM Trazabilidad WHERE IDAnimal = 2");
    ASSERT_TRUE(v.SeleccionarAnimal("[Mora  NP]"));
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(v.lblValorIngreso->text(), "$0.00");
}

TEST_F(AnimalETrazabilidadTest, EachExitReasonShowsItsFields) {
    struct Caso {
        int motivo;  // 0: no exit
        const char* fecha;
        QStringList visibles;
        int arribaMarco;
    };
    const QStringList todos = {"dpFecha", "txtMotivoSalida", "txtGuiaMovilizacion", "txtDestino", "txtPeso",
                               "txtValor", "txtCausaMuerte", "txtActaDefuncion", "txtObservaciones"};
    const Caso casos[] = {
        {1, "2024-01-01",
         {"dpFecha", "txtMotivoSalida", "txtGuiaMovilizacion", "txtDestino", "txtPeso", "txtValor", "txtObservaciones"},
         1440},
        {2, "2024-01-01", {"dpFecha", "txtMotivoSalida", "txtCausaMuerte", "txtActaDefuncion", "txtObservaciones"}, 1440},
        {3, "2024-01-01", {"dpFecha", "txtMotivoSalida", "txtObservaciones"}, 1000},
        {4, "2024-01-01",
         {"dpFecha", "txtMotivoSalida", "txtGuiaMovilizacion", "txtDestino", "txtPeso", "txtObservaciones"}, 1440},
        {5, "2024-01-01", {"dpFecha", "txtMotivoSalida", "txtObservaciones"}, 480},
        {0, nullptr, {}, 1440},   // never left: no reason, id below 0
        {42, nullptr, {}, 480},   // a reason id the catalogue lacks
    };
    int id = 10;
    for (const Caso& c : casos) {
        ++id;
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, ValorIngreso) VALUES (?, ?, 0, 0)",
                  {id, QStringLiteral("Animal %1").arg(id)});
        if (c.motivo && c.fecha)
            db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, ?, ?)",
                      {id, QString::fromLatin1(c.fecha), c.motivo});
        else if (c.motivo)
            db().exec("UPDATE Animales SET Motivosalida = ? WHERE IDAnimal = ?", {c.motivo, id});
    }
    frmTrazabilidad v;
    id = 10;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(c.motivo);
        ASSERT_TRUE(v.SeleccionarAnimal(QStringLiteral("[Animal %1  NP]").arg(id)));
        EXPECT_EQ(visibles(v), c.visibles);
        EXPECT_EQ(qRound(ventana::Top(v.fraGrid)), c.arribaMarco);
        EXPECT_EQ(qRound(ventana::Top(v.vwTrazabilidad)), 240);
    }
}

TEST_F(AnimalETrazabilidadTest, TheExitRecordFillsTheFields) {
    db().exec("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (7, 'Frigorífico del Sur')");
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida, Destino, GuiaMovilizacion, "
              "Observaciones, Peso, Valor) VALUES (2, '2024-03-15', 1, 7, 'G-77', 'Buen estado', 455.5, 0)");
    // An exit kept only in the animal's own row, with a reason and no date.
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, Motivosalida, ValorIngreso) VALUES (3, 'Pinta', 0, 2, 0)");
    frmTrazabilidad v;
    ASSERT_TRUE(v.SeleccionarAnimal("[Mora  NP]"));
    EXPECT_EQ(v.dpFecha->date(), QDate(2024, 3, 15));
    EXPECT_EQ(v.txtMotivoSalida->text(), "Venta");
    EXPECT_EQ(v.txtDestino->text(), "Frigorífico del Sur");
    EXPECT_EQ(v.txtGuiaMovilizacion->text(), "G-77");
    EXPECT_EQ(v.txtObservaciones->text(), "Buen estado");
    EXPECT_EQ(v.txtPeso->text(), "455.5");
    EXPECT_TRUE(v.txtValor->text().isEmpty());  // 0 shows nothing

    ASSERT_TRUE(v.SeleccionarAnimal("[Pinta  NP]"));
    EXPECT_EQ(v.dpFecha->date(), frmTrazabilidad::FechaCero());
    EXPECT_EQ(v.txtMotivoSalida->text(), "Muerte");
    EXPECT_TRUE(v.txtDestino->text().isEmpty());
    EXPECT_TRUE(v.txtPeso->text().isEmpty());
}

TEST_F(AnimalETrazabilidadTest, TheCardFindsAnAnimalOnlyByTheExactText) {
    frmTrazabilidad* v = frmTrazabilidad::Mostrar("Mora");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->cboAnimal->currentIndex(), -1);
    EXPECT_EQ(v->windowTitle(), "Trazabilidad");
    EXPECT_EQ(frmTrazabilidad::Mostrar("Lola"), v);
    EXPECT_EQ(v->windowTitle(), "Trazabilidad animal Lola");
    delete v;
}

TEST_F(AnimalETrazabilidadTest, AStayWithoutOriginEntriesIsShown) {
    corv::test::FarmFile otra;
    g_dbFinca = otra.db();
    otra.db()->exec("INSERT INTO Animales (IDAnimal, Nombre, ValorIngreso) VALUES (1, 'Lola', 0)");
    otra.db()->exec("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada) VALUES (1, 'Vieja', '2020-01-01')");
    frmTrazabilidad v;
    ASSERT_TRUE(v.SeleccionarAnimal("Lola"));
    EXPECT_EQ(columna(v.grdTrazabilidad, "NombreFinca"), QStringList({"Vieja"}));
}

}  // namespace

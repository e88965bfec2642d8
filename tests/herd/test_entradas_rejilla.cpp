// The exit and re-entry grid, driven as the user drives it: picks from the lists, typed
// cells, rows left; the rules of each exit motive as a table of cases, the names typed
// into the motive column, and the row's side writes that stand or fall with its insert.
#include <gtest/gtest.h>

#include "herd/GlobalesAnimal.h"
#include "herd/frmEntradas.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"
#include "registros_soporte.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString crlf = QStringLiteral("\r\n");

class RejillaEntradasTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        db().exec("DELETE FROM ListaMotivosSalida");  // the template's own rows
        db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta'), (2, 'Muerte'), "
                  "(3, 'Robo'), (4, 'Transferencia'), (5, 'Otro'), (6, 'Descarte')");
        db().exec("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Feria')");
        db().exec("DELETE FROM ListaDiagnosticos");  // the template's own rows
        db().exec("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Neumonía')");
        db().exec("INSERT INTO ListaOrigen (IDOrigen, Descripcion) VALUES (1, 'Subasta')");
        animal(10, QStringLiteral("Lola"), true, QDate(2020, 1, 1));
        animal(11, QStringLiteral("Mora"), true, QDate(2020, 1, 1));
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (10, 'Lola', 'OR-10'), (11, 'Mora', '')");
        db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (3, 10, '2020-01-01')");
    }
    void TearDown() override {
        delete v;
        v = nullptr;
        g_bComboSeleccionado = false;
        RegistrosTest::TearDown();
    }
    grid::DataGrid& abrir(int modo) {
        g_estadoAnimal.iModoEntradas = modo;
        v = new frmEntradas;
        return v->grdRegistro;
    }
    void elegir(int col, const QVariant& valor) {
        grid::DataGrid& g = v->grdRegistro;
        g.setCol(col);
        const int i = g.column(col).valueList().find(valor);
        ASSERT_GE(i, 0) << col;
        g.pickItem(i);
        g.commitEdit();
    }
    // Leaves the row as the user does; false when it stayed (refused).
    bool escribir() {
        try {
            v->grdRegistro.commitRow();
            return true;
        } catch (const corv::Error&) {
            return false;
        }
    }
    frmEntradas* v = nullptr;
};

TEST_F(RejillaEntradasTest, TheWindowOpensEmptyWithItsListsAndTodayInTheFirstRow) {
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (11, '2024-01-01', 1)");
    grid::DataGrid& g = abrir(1);
    EXPECT_EQ(v->windowTitle(), "Salida de animales");
    EXPECT_EQ(g.rowCount(), 0);
    QStringList motivos;
    for (int i : g.column(2).valueList().shownOrder()) motivos << g.column(2).valueList().items()[size_t(i)].text;
    EXPECT_EQ(motivos, (QStringList{"Muerte", "Otro", "Robo", "Transferencia", "Venta"}));
    EXPECT_EQ(g.column(1).valueList().count(), 2);
    ASSERT_TRUE(g.addNew());
    EXPECT_EQ(g.column(0).value().toString(), iso(hoy()));
}

TEST_F(RejillaEntradasTest, TheRulesOfEachExitMotive) {
    struct Caso {
        const char* nombre;
        qint32 motivo;
        QString peso, valor, guia;
        qint32 destino, causa;
        int rol;
        QString mensaje;  // the box shown; empty: written
    } casos[] = {
        {"robo con peso y valor", 3, "400", "900", {}, 0, 0, 0,
         "No puede ingresar un Peso, con el motivo de salida \"Robo\"." + crlf +
             "No puede ingresar un Valor, con el motivo de salida \"Robo\"." + crlf},
        {"muerte con peso y valor", 2, "400", "900", {}, 0, 0, 0, {}},
        {"muerte bajo el rol 17 sin causa ni acta", 2, {}, {}, {}, 0, 0, 17,
         "Debe ingresar la causa de muerte del animal." + crlf + "Debe ingresar el acta de defunción del animal." + crlf},
        {"venta con causa de muerte", 1, {}, "900", {}, 1, 1, 0,
         "No puede ingresar una Causa de muerte, con el motivo de salida \"Venta\"." + crlf},
        {"transferencia con valor", 4, {}, "900", "G-1", 1, 0, 0,
         "No puede ingresar un Valor, con el motivo de salida \"Transferencia\"." + crlf},
        {"otro solo con lo necesario", 5, {}, {}, {}, 0, 0, 0, {}},
        {"otro con guía", 5, {}, {}, "G-2", 0, 0, 0,
         "Intente ingresar la salida con los motivos Muerte, Venta, Robo, Donación o Transferencia." + crlf + crlf +
             "No puede ingresar una Guía de movilización, con el motivo de salida \"Otro\"." + crlf},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        delete v;
        v = nullptr;
        db().exec("DELETE FROM SalidaAnimales");
        db().exec("UPDATE Animales SET Presente = -1, Fechadesalida = NULL");
        g_iRol = c.rol;
        grid::DataGrid& g = abrir(1);
        ASSERT_TRUE(g.addNew());
        g.editCell(0, QStringLiteral("05/03/2024"));
        elegir(1, 10);
        elegir(2, c.motivo);
        if (c.destino) elegir(3, c.destino);
        if (!c.guia.isEmpty()) g.editCell(4, c.guia);
        if (!c.peso.isEmpty()) g.editCell(5, c.peso);
        if (!c.valor.isEmpty()) g.editCell(6, c.valor);
        if (c.causa) elegir(7, c.causa);
        ScopedPrompter sp;
        if (!c.mensaje.isEmpty()) sp->expectMsgBox(ui::vbOK);
        EXPECT_EQ(escribir(), c.mensaje.isEmpty());
        if (!c.mensaje.isEmpty()) {
            ASSERT_EQ(sp->prompts().size(), 1u);
            EXPECT_EQ(sp->prompts().at(0).text, c.mensaje);
        }
        EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 10"), c.mensaje.isEmpty() ? 1 : 0);
        EXPECT_EQ(cuenta("SELECT Presente FROM Animales WHERE IDAnimal = 10"), c.mensaje.isEmpty() ? 0 : -1);
        g.cancelRowEdit();
    }
}

TEST_F(RejillaEntradasTest, AWrittenExitMarksTheAnimalGoneWithItsStaysWeighingAndNames) {
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, '2024-03-05', 300)");
    grid::DataGrid& g = abrir(1);
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("05/03/2024"));
    elegir(1, 10);
    elegir(2, 2);
    g.editCell(5, QStringLiteral("410"));
    g.editCell(6, QStringLiteral("800"));
    ASSERT_TRUE(escribir());
    const auto a = db().firstRow("SELECT * FROM Animales WHERE IDAnimal = 10");
    EXPECT_EQ(a->value("Presente").toInt(), 0);
    EXPECT_EQ(a->value("Fechadesalida").toString(), "2024-03-05");
    EXPECT_EQ(a->value("Motivosalida").toInt(), 2);
    EXPECT_DOUBLE_EQ(a->value("ValorSalida").toDouble(), 800);
    EXPECT_EQ(a->value("Nombre").toString(), "Lola-");
    EXPECT_EQ(db().scalar("SELECT Orejera FROM Identificacion WHERE IDAnimal = 10").toString(), "OR-10-");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 10 AND FechaSalida = '2024-03-05'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 10"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Pesajes WHERE IDAnimal = 10").toDouble(), 410);
    const auto s = db().firstRow("SELECT * FROM SalidaAnimales WHERE IDAnimal = 10");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value("Destino").toInt(), 0);
    // The next row starts on the date of the row just written.
    ASSERT_TRUE(g.addNew());
    EXPECT_EQ(g.column(0).value().toString(), "2024-03-05");
}

TEST_F(RejillaEntradasTest, NamesTypedIntoTheMotiveColumnChooseTheirRowOrCreateOne) {
    db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (70000, 'Antiguo')");
    grid::DataGrid& g = abrir(1);
    ASSERT_TRUE(g.addNew());
    {
        ScopedPrompter sp;  // an existing name asks nothing
        g.editCell(2, QStringLiteral("venta"));
        EXPECT_EQ(g.column(2).value().toInt(), 1);
        g.editCell(2, QStringLiteral("DESCARTE"));  // in the catalogue, not in the list
        EXPECT_EQ(g.column(2).value().toInt(), 6);
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaMotivosSalida"), 7);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("El registro no existe. Desea crearlo?."));
        g.editCell(2, QStringLiteral("Regalo"));
        EXPECT_EQ(g.column(2).value().toInt(), 6);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("El registro no existe. Desea crearlo?."));
        g.editCell(2, QStringLiteral("Regalo"));
    }
    const qint64 nuevo = cuenta("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = 'Regalo'");
    EXPECT_EQ(nuevo, 70001);
    EXPECT_EQ(g.column(2).value().toLongLong(), nuevo);
    EXPECT_EQ(g.column(2).text(), "Regalo");
    g.cancelRowEdit();
}

TEST_F(RejillaEntradasTest, CellChecksOfTheExitDateAndTheAnimalsEntry) {
    db().exec("UPDATE Animales SET FechaIngresoGranja = '2024-02-01' WHERE IDAnimal = 10");
    grid::DataGrid& g = abrir(1);
    ASSERT_TRUE(g.addNew());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("La fecha no puede ser mayor a hoy."));
        g.editCell(0, texto(hoy(1)));
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No es fecha"));
        g.editCell(0, QString());
    }
    g.editCell(0, QStringLiteral("10/01/2024"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("La fecha de salida es anterior a la de ingreso"));
        elegir(1, 10);
    }
    EXPECT_EQ(g.column(0).value().toString(), "2024-02-01");
    EXPECT_EQ(g.col(), 0);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        g.editCell(1, QStringLiteral("Mora"));
    }
    g.cancelRowEdit();
}

TEST_F(RejillaEntradasTest, AMissingCellAsksWhetherToLoseTheRow) {
    grid::DataGrid& g = abrir(1);
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("05/03/2024"));
    elegir(1, 10);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("Falta información columna Motivo Salida."));
        EXPECT_FALSE(escribir());
    }
    EXPECT_TRUE(g.rowDirty());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Quiere perder el registro que está modificando?"));
        escribir();
    }
    EXPECT_FALSE(g.rowDirty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT Presente FROM Animales WHERE IDAnimal = 10"), -1);
}

TEST_F(RejillaEntradasTest, AnExitWhoseRowCannotBeWrittenLeavesTheAnimalAsItWas) {
    db().exec("CREATE TRIGGER sin_salidas BEFORE INSERT ON SalidaAnimales BEGIN SELECT RAISE(ABORT, 'no'); END");
    grid::DataGrid& g = abrir(1);
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("05/03/2024"));
    elegir(1, 10);
    elegir(2, 2);
    g.editCell(5, QStringLiteral("410"));
    EXPECT_FALSE(escribir());
    EXPECT_EQ(cuenta("SELECT Presente FROM Animales WHERE IDAnimal = 10"), -1);
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = 10").toString(), "Lola");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE FechaSalida IS NOT NULL"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);
    g.cancelRowEdit();
}

class RejillaReingresosTest : public RejillaEntradasTest {
protected:
    void SetUp() override {
        RejillaEntradasTest::SetUp();
        db().exec("UPDATE Animales SET Presente = 0, Fechadesalida = '2024-03-05', Motivosalida = 1, Destino = 1, "
                  "ValorSalida = 900 WHERE IDAnimal = 10");
        db().exec("UPDATE Pastoreo SET FechaSalida = '2024-03-05' WHERE IDAnimal = 10");
    }
};

TEST_F(RejillaReingresosTest, AReturningAnimalIsPresentAgainInPaddockOneWithItsWeighing) {
    db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Condicion) VALUES (10, '2024-06-10', 350, 3)");
    grid::DataGrid& g = abrir(2);
    EXPECT_EQ(v->windowTitle(), "Reingreso de animales");
    EXPECT_EQ(g.column(1).valueList().count(), 1);  // only the animal that left
    ASSERT_TRUE(g.addNew());
    EXPECT_TRUE(g.column(0).value().toString().isEmpty()) << qPrintable(g.column(0).value().toString());
    g.editCell(0, QStringLiteral("10/06/2024"));
    elegir(1, 10);
    elegir(2, QStringLiteral("Subasta"));
    g.editCell(3, QStringLiteral("380"));
    g.editCell(4, QStringLiteral("1500"));
    ASSERT_TRUE(escribir());

    const auto a = db().firstRow("SELECT * FROM Animales WHERE IDAnimal = 10");
    EXPECT_EQ(a->value("Presente").toInt(), -1);
    EXPECT_TRUE(a->isNull("Fechadesalida"));
    EXPECT_EQ(a->value("Motivosalida").toInt(), 0);
    EXPECT_TRUE(a->isNull("Destino"));
    EXPECT_EQ(a->value("FechaIngresoGranja").toString(), "2024-06-10");
    EXPECT_DOUBLE_EQ(a->value("ValorIngreso").toDouble(), 1500);
    EXPECT_EQ(a->value("Origen").toString(), "1");
    EXPECT_EQ(a->value("Motivodeingreso").toInt(), 5);
    const auto e = db().firstRow("SELECT * FROM EntradaAnimales WHERE IDAnimal = 10");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->value("IDMotivoEntrada").toInt(), 5);
    EXPECT_EQ(e->value("Origen").toString(), "Subasta");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 10 AND IDPotrero = 1 AND FechaEntrada = '2024-06-10' "
                     "AND FechaSalida IS NULL"),
              1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 10"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Peso FROM Pesajes WHERE IDAnimal = 10").toDouble(), 380);
    // The shown row reads its weighing and its entry value.
    QVariant peso, valor;
    v->UnboundColumnFetch(g.bookmarkAt(0), 3, peso);
    v->UnboundColumnFetch(g.bookmarkAt(0), 4, valor);
    EXPECT_DOUBLE_EQ(peso.toDouble(), 380);
    EXPECT_DOUBLE_EQ(valor.toDouble(), 1500);
}

TEST_F(RejillaReingresosTest, AReturnBeforeTheExitAndCellsThatAreNoNumbersAreRefused) {
    grid::DataGrid& g = abrir(2);
    ASSERT_TRUE(g.addNew());
    g.editCell(0, QStringLiteral("01/03/2024"));
    elegir(1, 10);
    elegir(2, QStringLiteral("Subasta"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe capturar un dato numérico."));
        g.editCell(3, QStringLiteral("mucho"));
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("La fecha de reingreso no puede ser anterior a la fecha de salida"));
        EXPECT_FALSE(escribir());
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT Presente FROM Animales WHERE IDAnimal = 10"), 0);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("El registro no existe. Desea crearlo?."));
        g.editCell(2, QStringLiteral("Finca Vecina"));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaOrigen WHERE Descripcion = 'Finca Vecina'"), 1);
    g.editCell(0, QStringLiteral("05/03/2024"));  // the exit day itself is a valid return
    ASSERT_TRUE(escribir());
    EXPECT_EQ(db().scalar("SELECT Origen FROM EntradaAnimales").toString(), "Finca Vecina");
}

}  // namespace

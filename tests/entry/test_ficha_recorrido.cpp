// The animal card's main road: a calf born on the farm created from "Nuevo Animal", then
// reopened for its weaning, a weighing, a corrected stay, a sale and the sale undone.
#include <QListWidget>
#include <QTabBar>

#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "herd/GlobalesAnimal.h"
#include "herd/frmSalida.h"
#include "entry/ficha_soporte.h"

using namespace corv;

namespace {

class FichaRecorridoTest : public corv::test::FichaTest {
protected:
    void SetUp() override {
        FichaTest::SetUp();
        // Tables the farm window only reads, as their owners will define them.
        db().exec("CREATE TABLE IF NOT EXISTS Persona (IDPersona INTEGER PRIMARY KEY, Nombre VARCHAR(255), "
                  "TipoPersona VARCHAR(50), Modificado DATETIME)");
        db().exec("CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
        animal(1000, "Madre", true, QDate(2015, 3, 1));
        animal(2000, "Padre", false, QDate(2014, 5, 1));
        raza(1000, 2);     // Holstein
        raza(2000, 3);     // Jersey
    }
};

TEST_F(FichaRecorridoTest, ACalfBornOnTheFarmIsCreatedWeanedWeighedMovedSoldAndRevived) {
    auto* potreros = new frmPotreros;
    potreros->show();
    QApplication::processEvents();

    // "Nuevo Animal" opens the card on "(Nuevo)" with the number it proposes.
    frmPopup::instancia()->mnuAnNuevo_Click();
    auto* ficha = qobject_cast<frmAnimal*>(basFunciones::formularioCargado(QStringLiteral("frmAnimal")));
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->cboIdentifica()->currentText(), QString(17, QLatin1Char(' ')) + "(Nuevo)");
    EXPECT_EQ(ficha->txtNumero->text(), "3000");
    EXPECT_FALSE(ficha->txtNumero->isEnabled());

    // A female born on the farm 30 days ago, of that dam and sire; her breed from theirs.
    const QDate nacida = hoy(-30);
    ficha->txtNombre->setText("Luna");
    sexo(ficha, true);
    elegir(ficha->cboMotivoIngreso, "Nacimiento");
    ficha->dtpNacimiento->setDate(nacida);  // the user's change: the entry date follows
    EXPECT_EQ(ficha->dtpIngresoGranja->date(), nacida);
    elegirId(ficha->cboMadre, 1000);
    ficha->cboMadre_Click();
    elegirId(ficha->cboPadre, 2000);
    ficha->cboPadre_Click();
    ficha->cmdRaza_Click();
    EXPECT_EQ(ficha->txtRaza->text(), "50% Holstein 50% Jersey");

    prompter->expectMsgBox(ui::vbOK, "Creación o modificación realizada.");
    QPointer<frmAnimal> guardada = ficha;
    ficha->cmdAceptar_Click();
    QApplication::processEvents();
    EXPECT_TRUE(guardada.isNull());  // "Aceptar" closes the saved card

    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 3000 AND Nombre = 'Luna' AND Sexo = -1 "
                     "AND IDMadre = 1000 AND IDPadre = 2000 AND Presente = -1 AND Nacimiento = ?",
                     {iso(nacida)}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = 3000 AND IDMotivoEntrada = 1 AND Fecha = ?",
                     {iso(nacida)}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = 3000 AND IDPotrero = 1 AND FechaSalida IS NULL "
                     "AND FechaEntrada = ?",
                     {iso(nacida)}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 3000 AND IDParto = 0"), 1);
    EXPECT_EQ(valor("SELECT Nombre FROM Identificacion WHERE IDAnimal = 3000").toString(), "Luna");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RazaAnimales WHERE IDAnimal = 3000 AND IDRaza1 IN (2, 3) AND Num1 = 1 "
                     "AND Den1 = 2"),
              1);
    // The farm window lists her in paddock 1.
    QStringList lista;
    for (int i = 0; i < potreros->lvwAnimales->count(); ++i) lista << potreros->lvwAnimales->item(i)->text();
    EXPECT_TRUE(lista.contains("Luna")) << lista.join(",").toStdString();

    // Reopened: weaning date and weight.
    ficha = abrirFicha(3000);
    EXPECT_EQ(ficha->IDAnimalSeleccionado(), 3000);
    EXPECT_EQ(ficha->txtNombre->text(), "Luna");
    const QDate destete = hoy(-2);
    ficha->txtFechaDestete->setText(texto(destete));
    ficha->txtFechaDestete_LostFocus();
    ficha->MarcarModificado();
    ficha->txtPesoDestete->setText("95");
    prompter->expectMsgBox(ui::vbOK, "Creación o modificación realizada.");
    EXPECT_TRUE(ficha->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Destetes WHERE IDAnimal = 3000 AND Fecha = ?", {iso(destete)}), 1);
    EXPECT_EQ(valor("SELECT FechaDestete FROM Animales WHERE IDAnimal = 3000").toString(), iso(destete));
    EXPECT_EQ(valor("SELECT Peso FROM Pesajes WHERE IDAnimal = 3000 AND date(Fecha) = ?", {iso(destete)}).toDouble(), 95);

    // A weighing on "Peso".
    ficha->SeleccionarTab("Peso");
    ASSERT_EQ(ficha->ClaveSeleccionada(), "Peso");
    auto& pesos = ficha->grdAlturaSacro;
    ASSERT_TRUE(pesos.addNew());
    ASSERT_TRUE(pesos.editCell(1, texto(hoy())));
    ASSERT_TRUE(pesos.editCell(2, "101"));
    pesos.commitRow();
    EXPECT_EQ(valor("SELECT Peso FROM Pesajes WHERE IDAnimal = 3000 AND date(Fecha) = ?", {iso(hoy())}).toDouble(), 101);

    // A corrected stay on "Localización".
    ficha->SeleccionarTab("Localiza");
    auto& estancias = ficha->grdLocaliza;
    ASSERT_EQ(estancias.rowCount(), 1);
    ASSERT_TRUE(estancias.setCurrentCell(0, 1));
    ASSERT_TRUE(estancias.editCell(1, texto(hoy(-25))));
    estancias.commitRow();
    EXPECT_EQ(valor("SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = 3000").toString(), iso(hoy(-25)));

    // A sale through the exit window, inside the save.
    ficha->SeleccionarTab("Resena");
    elegir(ficha->cboMotivoSalida, "Venta");
    ficha->cboMotivoSalida_LostFocus();
    ficha->MarcarModificado();
    EXPECT_EQ(ficha->txtFechaSalida->text(), conv::formatDate(hoy(), "dd-MMM-yyyy"));
    alMostrar<frmSalida>([](frmSalida* s) {
        EXPECT_EQ(s->cboMotivoSalida->currentText(), "Venta");
        s->cmdAceptar_Click();
    });
    prompter->expectMsgBox(ui::vbOK, "Creación o modificación realizada.");
    EXPECT_TRUE(ficha->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidaAnimales WHERE IDAnimal = 3000 AND IDMotivoSalida = 1"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 3000 AND Presente = 0 AND FechaDeSalida = ? "
                     "AND MotivoSalida = 1",
                     {iso(hoy())}),
              1);

    // The save that recorded the exit puts the data-entry window into the card's calving:
    // whatever kind it opens on, a new row is her first calving (she has only row 0).
    {
        EXPECT_TRUE(g_estadoAnimal.bSalidaGrabada);
        frmDatos* datos = frmDatos::AbrirEn(QStringLiteral("Peso"), QStringLiteral("Peso"));
        ASSERT_NE(datos, nullptr);
        EXPECT_EQ(datos->TituloActual(), "NuevoParto");
        grid::DataGrid& g = datos->grdDatos;
        ASSERT_TRUE(g.setCurrentCell(g.displayRowCount() - 1, columnas::Partos::IDAnimal));
        ASSERT_TRUE(g.beginEdit(0));
        EXPECT_EQ(g.column(columnas::Partos::Fecha).value().toString(), iso(hoy()));
        EXPECT_EQ(g.column(columnas::Partos::IDParto).value().toInt(), 1);
        g.cancelRowEdit();
        datos->cmdCancel_Click();
        g_estadoAnimal.bSalidaGrabada = false;
    }

    // The exit undone: the date emptied on the reloaded card.
    delete ficha;
    ficha = abrirFicha(3000);
    ASSERT_EQ(ficha->IDAnimalSeleccionado(), 3000);
    ficha->txtFechaSalida->clear();
    ficha->txtFechaSalida_LostFocus();
    ficha->MarcarModificado();
    prompter->expectMsgBox(ui::vbOK, "Creación o modificación realizada.");
    EXPECT_TRUE(ficha->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidaAnimales WHERE IDAnimal = 3000"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidaAnimales'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 3000 AND Presente = -1 AND FechaDeSalida IS NULL"),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = 3000 AND FechaSalida IS NULL"), 1);
}

}  // namespace

// Saving the animal card: what a save writes, what it refuses, and that a refusal or a
// failure leaves the farm file as it was.
#include <QTabBar>

#include "entry/ficha_soporte.h"
#include "herd/frmSalida.h"

using namespace corv;

namespace {

const QString kRealizada = QStringLiteral("Creación o modificación realizada.");

class FichaGuardarTest : public corv::test::FichaTest {
protected:
    void SetUp() override {
        FichaTest::SetUp();
        animal(1000, "Madre", true, QDate(2015, 3, 1));
        animal(2000, "Padre", false, QDate(2014, 5, 1));
        animal(10, "Vaca", true, QDate(2019, 4, 2));
        raza(10, 2);
        db().exec("UPDATE Animales SET IDMadre = 1000, IDPadre = 2000, NumAsocPadre = 'P-77', NumAsoc = 'V-1' "
                  "WHERE IDAnimal = 10");
    }
};

// A parent whose own number is unknown (no breed row, no number) never empties the copy on
// the animal's row nor, through it, the parent's own number.
TEST_F(FichaGuardarTest, AParentWithoutNumberNeverEmptiesAStoredNumber) {
    db().exec("UPDATE Animales SET NumAsoc = NULL WHERE IDAnimal = 2000");
    frmAnimal* f = abrirFicha(10);
    EXPECT_EQ(f->txtAsociacionPadre->text(), "P-77");
    EXPECT_EQ(valor("SELECT NumAsocPadre FROM Animales WHERE IDAnimal = 10").toString(), "P-77");

    f->txtColor->setText("Negra");
    f->MarcarModificado();
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(valor("SELECT NumAsocPadre FROM Animales WHERE IDAnimal = 10").toString(), "P-77");
    EXPECT_EQ(valor("SELECT Color FROM Animales WHERE IDAnimal = 10").toString(), "Negra");

    // With the box emptied the parent's own number stays as it was (none here, 'T-9' then).
    db().exec("UPDATE Animales SET NumAsoc = 'T-9' WHERE IDAnimal = 2000");
    f->txtAsociacionPadre->clear();
    f->MarcarModificado();
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(valor("SELECT NumAsoc FROM Animales WHERE IDAnimal = 2000").toString(), "T-9");
}

// A parent's own number that changed is copied onto the row when the card loads.
TEST_F(FichaGuardarTest, LoadingCopiesTheParentsOwnNumberOnlyWhenItDiffers) {
    db().exec("UPDATE Animales SET NumAsoc = 'P-78' WHERE IDAnimal = 2000");
    frmAnimal* f = abrirFicha(10);
    EXPECT_EQ(f->txtAsociacionPadre->text(), "P-78");
    EXPECT_EQ(valor("SELECT NumAsocPadre FROM Animales WHERE IDAnimal = 10").toString(), "P-78");
    EXPECT_FALSE(g_bFichaModificada);
}

// Leaving the exit reason puts today only into an empty exit date.
TEST_F(FichaGuardarTest, LeavingTheExitReasonKeepsATypedDate) {
    frmAnimal* f = abrirFicha(10);
    elegir(f->cboMotivoSalida, "Venta");
    f->txtFechaSalida->setText("01-feb-2024");
    f->cboMotivoSalida_LostFocus();
    EXPECT_EQ(f->txtFechaSalida->text(), "01-feb-2024");
    f->txtFechaSalida->clear();
    f->cboMotivoSalida_LostFocus();
    EXPECT_EQ(f->txtFechaSalida->text(), conv::formatDate(hoy(), "dd-MMM-yyyy"));
    elegir(f->cboMotivoSalida, "");
    f->cboMotivoSalida_LostFocus();
    EXPECT_TRUE(f->txtFechaSalida->text().isEmpty());
}

// The second pass for an exit date that differs from the stored one: its refusal is the
// save's refusal, and "Aceptar" keeps the card open with its edits.
TEST_F(FichaGuardarTest, ARefusedSecondValidationFailsTheSave) {
    frmAnimal* f = abrirFicha(10);
    QPointer<frmAnimal> ficha = f;
    f->txtNombre->setText("Madre");  // another animal's name, without an edit flag
    f->txtFechaSalida->setText(conv::formatDate(hoy(), "dd-MMM-yyyy"));
    prompter->expectMsgBox(ui::vbOK, "Ya existe un animal con este nombre en la finca.");
    f->cmdAceptar_Click();
    EXPECT_FALSE(ficha.isNull());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 10 AND FechaDeSalida IS NULL AND Nombre = 'Vaca'"), 1);
}

// A birth-place list without a chosen entry stores no place and the rest is written.
TEST_F(FichaGuardarTest, TheBreederTabWithoutAPlaceStoresNoPlaceAndTheRest) {
    frmAnimal* f = abrirFicha(10);
    f->SeleccionarTab("DatosCriador");
    f->txtCriador->setText("Don Pedro");
    f->txtCertificadoADN->setText("ADN-5");
    f->cboPaisNacimiento->setCurrentIndex(-1);
    EXPECT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 10 AND Criador = 'Don Pedro' "
                     "AND IDPaisNacimiento = 0"),
              1);
    EXPECT_EQ(valor("SELECT CertificadoADN FROM Identificacion WHERE IDAnimal = 10").toString(), "ADN-5");
}

// A cancelled exit window undoes every row the save had written, and the save fails.
TEST_F(FichaGuardarTest, ACancelledExitWindowLeavesNothingOfTheSave) {
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (10, '2019-04-02', 1)");
    frmAnimal* f = abrirFicha(10);
    f->txtColor->setText("Roja");
    elegir(f->cboMotivoIngreso, "Referencia");
    elegir(f->cboMotivoSalida, "Venta");
    f->cboMotivoSalida_LostFocus();
    f->MarcarModificado();
    alMostrar<frmSalida>([](frmSalida* s) { s->cmdCancelar_Click(); });
    EXPECT_FALSE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 10 AND Color IS NULL AND Presente = -1 "
                     "AND MotivoDeIngreso = 1"),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = 10 AND IDMotivoEntrada = 1"), 1);
}

// Numbers typed where numbers go are checked before anything is written.
TEST_F(FichaGuardarTest, AScoreOrEmbryoAgeThatIsNoNumberIsRefused) {
    frmAnimal* f = abrirFicha(10);
    struct Caso {
        QLineEdit* caja;
        bool embrion;
    };
    for (const Caso& c : {Caso{f->txtPuntaje, false}, Caso{f->txtEdadEmbrion, true}}) {
        SCOPED_TRACE(c.caja->objectName().toStdString());
        f->chkEmbrion->setChecked(c.embrion);
        f->txtColor->setText("Parda");
        c.caja->setText("doce");
        f->MarcarModificado();
        prompter->expectMsgBox(ui::vbOK, "Debe digitar un número");
        EXPECT_FALSE(f->SalvarFichaAnimal());
        EXPECT_TRUE(valor("SELECT Color FROM Animales WHERE IDAnimal = 10").isNull());
        c.caja->clear();
    }
}

// A stored animal keeps its number: the box is locked and a save writes only its row.
TEST_F(FichaGuardarTest, AStoredAnimalIsNeverRenumbered) {
    frmAnimal* f = abrirFicha(10);
    EXPECT_FALSE(f->txtNumero->isEnabled());
    g_bNumeroModificado = true;
    f->txtColor->setText("Gris");
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales"), 3);
    EXPECT_EQ(valor("SELECT Color FROM Animales WHERE IDAnimal = 10").toString(), "Gris");
}

// A female's placeholder calving is written once, however often she is saved.
TEST_F(FichaGuardarTest, TheCalvingZeroRowIsInsertedOnlyWhenMissing) {
    frmAnimal* f = abrirFicha(10);
    for (int vez = 0; vez < 2; ++vez) {
        f->txtColor->setText(QString::number(vez));
        f->MarcarModificado();
        prompter->expectMsgBox(ui::vbOK, kRealizada);
        ASSERT_TRUE(f->SalvarFichaAnimal());
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 10"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = 10 AND IDParto = 0 AND Fecha IS NULL"), 1);
    ASSERT_GE(f->IndiceTab("Parto00"), 0);
    EXPECT_EQ(f->tabHistoria->tabText(f->IndiceTab("Parto00")), "Parto 0");
}

// Only a weight above 0 is a weaning weighing.
TEST_F(FichaGuardarTest, AWeaningWithoutWeightWritesNoWeighing) {
    const QDate destete = QDate(2019, 12, 1);
    for (const QString& peso : {QString(), QStringLiteral("0"), QStringLiteral("abc")}) {
        SCOPED_TRACE(peso.toStdString());
        db().exec("DELETE FROM Destetes");
        db().exec("UPDATE Animales SET FechaDestete = NULL WHERE IDAnimal = 10");
        frmAnimal* f = abrirFicha(10);
        f->txtFechaDestete->setText(texto(destete));
        f->txtPesoDestete->setText(peso);
        f->MarcarModificado();
        prompter->expectMsgBox(ui::vbOK, kRealizada);
        ASSERT_TRUE(f->SalvarFichaAnimal());
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Destetes WHERE IDAnimal = 10"), 1);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 10"), 0);
        delete f;
    }
}

// A farm entry later than the first stay's exit is announced and the stay is left alone;
// an earlier one moves the first stay.
TEST_F(FichaGuardarTest, AFarmEntryAfterTheFirstStayEndsDoesNotMoveIt) {
    db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (1, 10, '2019-04-02', "
              "'2019-06-01')");
    frmAnimal* f = abrirFicha(10);
    f->dtpIngresoGranja->setDate(QDate(2019, 7, 1));
    prompter->expectMsgBox(ui::vbOK, "La fecha de salida ingresada es superior a la fecha del primer movimiento");
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(valor("SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = 10").toString(), "2019-04-02");

    f->dtpIngresoGranja->setDate(QDate(2019, 3, 1));
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(valor("SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = 10").toString(), "2019-03-01");
}

// The record's checks, in their order, each with its message; none writes anything.
TEST_F(FichaGuardarTest, TheRecordChecksRefuseWithTheirMessage) {
    frmAnimal* f = abrirFicha(0);
    f->txtNombre->setText("Vaca");
    prompter->expectMsgBox(ui::vbOK, "Ya existe un animal con este nombre en la finca.");
    EXPECT_FALSE(f->ValidaResena());
    f->txtNombre->setText("Nueva");
    f->txtAsociacion->setText("V-1");
    prompter->expectMsgBox(ui::vbOK, "Ya Existe un animal con este número número de asociación.");
    EXPECT_FALSE(f->ValidaResena());
    f->txtAsociacion->clear();
    prompter->expectMsgBox(ui::vbOK, "Debe especificar el sexo del animal.");
    EXPECT_FALSE(f->ValidaResena());
    sexo(f, true);
    f->txtFechaDestete->setText("31/02/2020");
    prompter->expectMsgBox(ui::vbOK, "No es fecha");
    EXPECT_FALSE(f->ValidaResena());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales"), 3);
}

// A semen straw: its own row, never present nor alive, without the animal's history rows.
TEST_F(FichaGuardarTest, AStrawIsRecordedAsAnAnimalThatIsNeverPresent) {
    frmAnimal* f = abrirFicha(0);
    f->txtNombre->setText("Toro Pajilla");
    f->chkPajilla->setChecked(true);
    f->chkPajilla_Click();
    EXPECT_TRUE(f->optSex[1]->isChecked());
    EXPECT_TRUE(f->chkReprod->isChecked());
    f->txtRaza->setText("100% Jersey");
    prompter->expectMsgBox(ui::vbOK, kRealizada);
    ASSERT_TRUE(f->ValidaResena());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 3000 AND EsPajilla = -1 AND Presente = 0 "
                     "AND Vivo = 0 AND Sexo = 0 AND Rep = -1"),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pastoreo WHERE IDAnimal = 3000"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = 3000"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal = 3000"), 1);
}

// "Cancelar" asks only when something was edited, and No keeps the card.
TEST_F(FichaGuardarTest, CancelAsksOnlyAboutEdits) {
    frmAnimal* f = abrirFicha(10);
    QPointer<frmAnimal> ficha = f;
    f->MarcarModificado();
    prompter->expectMsgBox(ui::vbNo, "Desea perder las modificaciones realizadas.");
    f->cmdCancelar_Click();
    EXPECT_FALSE(ficha.isNull());
    EXPECT_TRUE(g_bFichaModificada);
    prompter->expectMsgBox(ui::vbYes, "Desea perder las modificaciones realizadas.");
    f->cmdCancelar_Click();
    QApplication::processEvents();
    EXPECT_FALSE(g_bFichaModificada);
}

}  // namespace

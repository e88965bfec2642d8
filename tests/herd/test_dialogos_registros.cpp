// The small dialogs of the records: the foetal age, the calvings of a chart, the calf of a
// calving, the date calculator, the group list and the coded name; and the exits of the
// exit dialogs as they must be kept (no 0 kg weighing, nothing hidden saved, one exit row).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_combos.h"
#include "herd/CSalidaAnimal.h"
#include "herd/frmAnimalIdentificacion.h"
#include "herd/frmGruposLista.h"
#include "herd/frmSalida.h"
#include "herd/frmSalidas.h"
#include "herd/health/frmCriasCandidatas.h"
#include "herd/health/frmDatosAborto.h"
#include "herd/health/frmFechas.h"
#include "herd/health/frmPartoNumero.h"
#include "platform/ui/prompter.h"
#include "registros_soporte.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class DialogosTest : public test::RegistrosTest {};

TEST_F(DialogosTest, TheFoetalAgeTakesDigitsOnlyAndClosesOnlyWithANumber) {
    frmDatosAborto d;
    for (int tecla : {int('a'), int('.'), int('-'), 8}) {
        int k = tecla;
        d.txtEdadAborto_KeyPress(k);
        EXPECT_EQ(k, 0) << tecla;
    }
    int siete = '7';
    d.txtEdadAborto_KeyPress(siete);
    EXPECT_EQ(siete, '7');
    d.cmdAceptar_Click();
    EXPECT_FALSE(d.Aceptado());
    EXPECT_EQ(d.Edad(), 0);
    d.txtEdadAborto->setText(QStringLiteral("45"));
    d.txtObservaciones->setText(QStringLiteral("perdido en el potrero"));
    d.cmdAceptar_Click();
    EXPECT_TRUE(d.Aceptado());
    EXPECT_EQ(d.Edad(), 45);
    EXPECT_EQ(d.Observaciones(), "perdido en el potrero");
}

TEST_F(DialogosTest, TheCalvingsOfAChartAreTickedFromTheCowsNumbers) {
    for (int n : {0, 1, 2, 3}) parto(100, n, n ? QDate(2019 + n, 1, 1) : QDate());
    frmPartoNumero d;
    d.lIDAnimal = 100;
    d.CargarDatos();
    ASSERT_EQ(d.ListPartos->count(), 3);
    EXPECT_EQ(d.ListPartos->item(0)->text(), "1");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un parto de la lista"));
        d.CmdOK_Click();
    }
    EXPECT_FALSE(d.bAceptar);
    d.ListPartos->item(0)->setCheckState(Qt::Checked);
    d.ListPartos->item(2)->setCheckState(Qt::Checked);
    d.CmdOK_Click();
    EXPECT_TRUE(d.bAceptar);
    EXPECT_EQ(d.PartosMarcados(), (QList<qint32>{1, 3}));
    d.cmdCancel_Click();
    EXPECT_FALSE(d.bAceptar);
}

TEST_F(DialogosTest, ACalfBornOnTheCalvingDayIsLinkedToItsMother) {
    animal(100, QStringLiteral("Rosa"));
    animal(101, QStringLiteral("Otra"));
    animal(200, QStringLiteral("Ternero"), false, QDate(2024, 5, 1));
    animal(201, QStringLiteral("Ternera"), true, QDate(2024, 5, 1));
    db().exec("UPDATE Animales SET IDMadre = 101 WHERE IDAnimal = 201");
    parto(100, 2, QDate(2024, 5, 1));
    frmCriasCandidatas d;
    d.pIdMadre = 100;
    d.pNacimiento = QDate(2024, 5, 1);
    d.Form_Load();
    ASSERT_EQ(d.lstCriasCandidatas->count(), 2);
    const int ternera = d.lstCriasCandidatas->item(0)->text().startsWith("Ternera") ? 0 : 1;
    EXPECT_EQ(d.lstCriasCandidatas->item(ternera)->text(), "Ternera cría de la Otra");
    d.lstCriasCandidatas->item(1 - ternera)->setCheckState(Qt::Checked);
    d.lstCriasCandidatas->item(ternera)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.lstCriasCandidatas->item(1 - ternera)->checkState(), Qt::Unchecked);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Cría asignada al parto satisfactoriamente."));
    d.cmdAceptar_Click();
    const auto p = db().firstRow("SELECT IDCria, Sexo FROM Partos WHERE IDAnimal = 100");
    EXPECT_EQ(p->value("IDCria").toInt(), 201);
    EXPECT_NE(p->value("Sexo").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT IDMadre FROM Animales WHERE IDAnimal = 201").toInt(), 100);
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Animales WHERE IDAnimal = 201").toString(), "Ternera");
}

TEST_F(DialogosTest, ANoEntryChoiceChangesNothing) {
    parto(100, 1, QDate(2024, 5, 1));
    frmCriasCandidatas d;
    d.pIdMadre = 100;
    d.pNacimiento = QDate(2024, 5, 1);
    d.Form_Load();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar una cría"));
    d.cmdAceptar_Click();
    EXPECT_EQ(db().scalar("SELECT IDCria FROM Partos").toInt(), 0);
}

TEST_F(DialogosTest, TheDateCalculator) {
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    frmFechas sinParametro;
    EXPECT_EQ(sinParametro.txtDiasGest->text(), "280");
    EXPECT_EQ(sinParametro.txtDiasGest2->text(), "280");
    parametro(QStringLiteral("DiasGestacion"), QStringLiteral("280"));
    frmFechas f;
    f.dpFechaServ->setDate(QDate(2021, 3, 1));
    f.dpPartoEsp2->setDate(QDate(2021, 12, 8));
    f.dpFecha->setDate(QDate(2021, 1, 10));
    f.txtRestar->setText(QStringLiteral("-5"));
    f.txtSumar->clear();
    f.dpFechaInicial->setDate(QDate(2024, 3, 10));
    f.dpFechaFinal->setDate(QDate(2024, 3, 1));
    f.cmdCalcular_Click();
    EXPECT_EQ(f.dpPartoEsp->date(), QDate(2021, 12, 6));
    EXPECT_EQ(f.dpFechaServ2->date(), QDate(2021, 3, 3));
    EXPECT_EQ(f.dpFechaAnt->date(), QDate(2021, 1, 15));
    EXPECT_EQ(f.dpFechaPos->date(), QDate::currentDate());
    EXPECT_EQ(f.txtDias->text(), "9");
    f.txtRestar->setText(QStringLiteral("abc"));
    f.txtRestar_LostFocus();
    EXPECT_EQ(f.txtRestar->text(), "");
    f.cmdCalcular_Click();
    EXPECT_EQ(f.dpFechaAnt->date(), QDate::currentDate());
}

TEST_F(DialogosTest, TheGroupListHandsBackTheChosenNonMachineGroups) {
    db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion, EsGrupoMaquinaOrdeno) VALUES (1, 'A', 0), (2, 'B', 0), "
              "(3, 'Ordeño', -1), (4, 'C', 0), (5, 'Temporal', 0)");
    frmGruposLista d;
    ASSERT_EQ(d.lstGrupos->count(), 4);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar al menos un elemento de la lista."));
        d.cmdAceptar_Click();
    }
    EXPECT_EQ(d.DialogResult, 0);
    d.lstGrupos->item(1)->setSelected(true);  // B
    d.lstGrupos->item(3)->setSelected(true);  // Temporal
    d.cmdAceptar_Click();
    EXPECT_EQ(d.DialogResult, 1);
    EXPECT_EQ(d.ListaGrupos(), (QList<qint32>{2, 5}));
    frmGruposLista otra;
    otra.cmdCancelar_Click();
    EXPECT_EQ(otra.DialogResult, 0);
}

TEST_F(DialogosTest, TheCodedNameIsProposedAndWrittenIntoTheCard) {
    struct Caso {
        const char* nombre;
        const char* ordinal;
    } casos[] = {{"ABC H 17", "17"}, {"ABC H 17 B", "17 B"}, {"Lucero Blanco", "Lucero Blanco"}, {"17", "17"}, {"", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(frmAnimalIdentificacion::OrdinalPropuesto(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.ordinal));

    animal(10, QStringLiteral("XYZ Q 17"));
    parametro(QStringLiteral("PrefijoFinca"), QStringLiteral("ABC"));
    db().exec("INSERT INTO Anno (Anno, Letra) VALUES (2018, 'H')");
    // The card, as the registry finds it, with its name box.
    QWidget ficha;
    ficha.setObjectName(QStringLiteral("frmAnimal"));
    auto* nombre = new QLineEdit(&ficha);
    nombre->setObjectName(QStringLiteral("txtNombre"));
    ventanas::registrar(QStringLiteral("frmAnimal"), [&] { return &ficha; });
    ficha.show();

    frmAnimalIdentificacion d;
    d.lIDAnimal = 10;
    d.lAnno = 2018;
    d.Form_Load();
    EXPECT_EQ(d.NombreCompuesto(), "ABC H 17");
    d.cmdAceptar_Click();
    EXPECT_EQ(nombre->text(), "ABC H 17");

    frmAnimalIdentificacion falta;
    falta.lIDAnimal = 10;
    falta.lAnno = 2019;
    falta.Form_Load();
    falta.txtPrefijoFinca->clear();
    falta.txtOrdinal->clear();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("- El prefijo de la finca no está parametrizado\r\n"
                                              "- La letra del año de nacimiento no está parametrizada\r\n"
                                              "- Debe ingresar el ordinal del animal\r\n"));
    falta.cmdAceptar_Click();
    ficha.hide();
    ventanas::olvidarTodas();
}

// ---- Exits --------------------------------------------------------------------------------

class SalidasDialogosTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        db().exec("DELETE FROM ListaMotivosSalida");  // the template's own rows
        db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta'), (2, 'Muerte'), "
                  "(40000, 'Descarte')");
        db().exec("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Feria')");
        db().exec("DELETE FROM ListaDiagnosticos");  // the template's own rows
        db().exec("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Neumonía')");
        animal(10, QStringLiteral("Lola"));
        animal(11, QStringLiteral("Mora"));
    }
};

TEST_F(SalidasDialogosTest, AMotiveKeepsItsWholeIdAndAFailedExitLeavesNothing) {
    CSalidaAnimal s;
    EXPECT_EQ(s.BuscarMotivoSalida(QStringLiteral("descarte")), 40000);

    db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (3, 10, '2024-01-01')");
    db().exec("CREATE TRIGGER sin_cambios BEFORE UPDATE OF Presente ON Animales BEGIN SELECT RAISE(ABORT, 'no'); END");
    s.IDAnimal = 10;
    s.Fecha = QStringLiteral("05/03/2024");
    s.IDMotivoSalida = 1;
    s.Peso = 400;
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbAbort);  // the controller's question for the failed statement
    EXPECT_FALSE(s.GuardarSalidaPastoreo());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE FechaSalida IS NOT NULL"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);
}

TEST_F(SalidasDialogosTest, TheExitDialogSavesNoZeroWeighingAndNothingHidden) {
    auto* v = new frmSalida;
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->oSalida = std::make_unique<CSalidaAnimal>();
    v->oSalida->IDAnimal = 10;
    v->oSalida->Fecha = QStringLiteral("01/03/2024");
    v->oSalida->setMotivoSalida(QStringLiteral("Muerte"));
    v->MostrarMensajes = false;
    v->Form_Load();
    v->cboCausaMuerte->setCurrentIndex(0);
    v->txtActaDefuncion->setText(QStringLiteral("A-7"));
    // Switched to a sale: the cause and the certificate are hidden, and so not saved.
    v->cboMotivoSalida->setCurrentIndex(v->cboMotivoSalida->findText(QStringLiteral("Venta")));
    v->cboMotivoSalida_Click();
    v->txtPeso->setText(QStringLiteral("0"));
    ASSERT_TRUE(v->ValidarFormulario());
    ASSERT_TRUE(v->RealizarSalidaUnica()) << qPrintable(v->Reporte());
    const auto f = db().firstRow("SELECT * FROM SalidaAnimales WHERE IDAnimal = 10");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("IDMotivoSalida").toInt(), 1);
    EXPECT_EQ(f->value("IDDiagnostico").toInt(), 0);
    EXPECT_EQ(f->value("ActaDefuncion").toString(), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes"), 0);
    delete v;
}

TEST_F(SalidasDialogosTest, MultipleExitsUpdateAnExistingExitAndAreChecked) {
    db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (11, '2024-01-01', 2)");
    frmSalidas d;
    d.cboMotivo->setCurrentIndex(-1);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un motivo de salida."));
        EXPECT_FALSE(d.Aceptar({10, 11}));
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 1);
    {
        ScopedPrompter sp;  // an existing motive typed in another case: chosen, nothing asked
        d.cboMotivo->setEditText(QStringLiteral("VENTA"));
        d.cboMotivo_LostFocus();
    }
    EXPECT_EQ(basFunciones::fncGetItemData(d.cboMotivo), 1);
    d.dpFecha->setDate(QDate(2024, 3, 5));
    d.txtGuiaMovilizacion->setText(QStringLiteral("G-9"));
    ASSERT_TRUE(d.Aceptar({10, 11}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 11 AND IDMotivoSalida = 1 AND "
                     "Fecha = '2024-03-05' AND GuiaMovilizacion = 'G-9'"),
              1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Presente = 0 AND Motivosalida = 1"), 2);
}

}  // namespace

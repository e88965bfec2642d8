// The service and treatment dialogs as they must record: a straw only for a semen straw,
// the person in charge shown from the row, a palpation of the day kept and named, the
// empty treatment refused, and a treatment's supply issue with its refusals and its user.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "comun/CParametrosVarios.h"
#include "comun/CUsuario.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmDatos.h"
#include "herd/frmSalud.h"
#include "herd/frmServicios.h"
#include "inventory/CKardexSalida.h"
#include "platform/ui/prompter.h"
#include "registros_soporte.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QDate kDia(2025, 5, 10);

class ServiciosSaludTest : public test::RegistrosTest {
protected:
    void SetUp() override {
        RegistrosTest::SetUp();
        CParametrosVarios::NullInstancia();
        animal(1, QStringLiteral("Alba"));
        animal(2, QStringLiteral("Brisa"));
        animal(3, QStringLiteral("Toro"), false);
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Presente) VALUES (4, 'Pajilla A', 0, -1, 0)");
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) {
            d->hide();
            delete d;
        }
        CParametrosVarios::NullInstancia();
        RegistrosTest::TearDown();
    }
};

TEST_F(ServiciosSaludTest, OnlyASemenStrawIssuesAStraw) {
    EXPECT_EQ(frmServicios::RegistrarServicios({1}, kDia, 3), (QList<qint32>{1}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen"), 0);
    EXPECT_EQ(frmServicios::RegistrarServicios({2}, kDia, 4), (QList<qint32>{2}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen WHERE IDElemento = 4 AND Cantidad = 1 AND Fecha = ?",
                     {iso(kDia)}),
              1);
}

TEST_F(ServiciosSaludTest, APalpationOfTheDayIsKeptAndTheFemaleNamed) {
    palpacion(1, kDia.addDays(-60), 60, kDia.addDays(220));
    palpacion(1, kDia, 90, kDia.addDays(190));  // already palpated that day
    palpacion(2, kDia.addDays(-60), 60, kDia.addDays(220));
    QList<qint32> conPalpacion;
    EXPECT_EQ(frmServicios::RegistrarServicios({1, 2}, kDia, 4, &conPalpacion), (QList<qint32>{1, 2}));
    EXPECT_EQ(conPalpacion, (QList<qint32>{1}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE IDAnimal = 1 AND Fecha = ?", {iso(kDia)}), 1);
    EXPECT_EQ(cuenta("SELECT DiasGestacion FROM Palpaciones WHERE IDAnimal = 1 AND Fecha = ?", {iso(kDia)}), 90);
    EXPECT_EQ(cuenta("SELECT DiasGestacion FROM Palpaciones WHERE IDAnimal = 2 AND Fecha = ?", {iso(kDia)}), 0);

    // The dialog tells the user which female kept her palpation.
    db().exec("DELETE FROM CaloresServicios");
    frmServicios v;
    v.dpFecha->setDate(kDia);
    v.cboToro->setCurrentIndex(v.cboToro->findText(QStringLiteral("Pajilla A")));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Ya existe una palpación en la misma fecha.\r\nAlba"));
    ASSERT_TRUE(v.Aceptar({1, 2}));
}

TEST_F(ServiciosSaludTest, ThePersonInChargeIsShownFromTheRow) {
    db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (7, 'Juan')");
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado) VALUES (1, ?, -1, 3, 7)",
              {iso(kDia)});
    frmServicios::MostrarServicios({1}, kDia);
    frmDatos* datos = frmDatos::Cargado();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->grdDatos.column(4).caption(), "Encargado");
    EXPECT_EQ(datos->grdDatos.cellValue(0, 4).toInt(), 7);
    EXPECT_EQ(datos->grdDatos.cellText(0, 4), "Juan");
}

class TratamientoRegistroTest : public ServiciosSaludTest {
protected:
    void SetUp() override {
        ServiciosSaludTest::SetUp();
        db().exec("DELETE FROM ListaPreventiva");  // the template's own rows
        db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES "
                  "(1, 'Ivermectina', -1), (2, 'Solo evento', -1)");
        db().exec("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (9, 'Ivermectina')");
        db().exec("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (8, 'Sanidad')");
        db().exec("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, ValorUnitario) VALUES (9, '2025-01-01', 10, 50)");
        parametro(QStringLiteral("GrabarMovimientosKardex"), QStringLiteral("SI"));
    }
    frmSalud::Entrada entrada(qint32 tratamiento, double cantidad) {
        frmSalud::Entrada e;
        e.fecha = kDia;
        e.idTratamiento = tratamiento;
        e.idCuenta = 8;
        e.valor = cantidad;
        return e;
    }
};

TEST_F(TratamientoRegistroTest, EachTreatedAnimalTakesItsSupplyFromTheStock) {
    frmSalud::Entrada e = entrada(1, 2.5);
    const frmSalud::Resultado r = frmSalud::RegistrarTratamientos(e, {1, 2});
    EXPECT_EQ(r.tratados, (QList<qint32>{1, 2}));
    const auto salidas = db().query("SELECT * FROM SalidasKardex ORDER BY IDAnimal").all();
    ASSERT_EQ(salidas.size(), 2u);
    for (const auto& s : salidas) {
        EXPECT_EQ(s.value("IDElemento").toInt(), 9);
        EXPECT_DOUBLE_EQ(s.value("Cantidad").toDouble(), 2.5);
        EXPECT_DOUBLE_EQ(s.value("Valor").toDouble(), 12.5);  // 5 a unit
        EXPECT_EQ(s.value("IDMotivoSalidaKardex").toInt(), 3);
        EXPECT_EQ(s.value("IDListaCuentasKardex").toInt(), 8);
        EXPECT_EQ(s.value("Usuario").toString(), "");  // no login: no user named
    }
    // A treatment that is no supply item takes nothing.
    frmSalud::RegistrarTratamientos(entrada(2, 1), {1});
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 2);
}

TEST_F(TratamientoRegistroTest, ARefusedSupplyIsToldAndTheTreatmentStays) {
    struct Caso {
        const char* nombre;
        double cantidad;
        QString conteo;  // a count that closes the month
        QString mensaje;
    } casos[] = {
        {"sin existencias", 20, {}, "No puede sacar 20 unidad(es) de Ivermectina, pues hay 10 unidad(es) disponible(s) en la fecha 2025-05-10."},
        {"mes cerrado", 1, "2025-06-01",
         "No se puede registrar la salida de kardex del tratamiento, pues la fecha de ingreso ya fue cerrada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM PreventivaAplicada");
        db().exec("DELETE FROM InventarioKardex");
        if (!c.conteo.isEmpty())
            db().exec("INSERT INTO InventarioKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (9, ?, 10, 500)", {c.conteo});
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, c.mensaje);
        EXPECT_EQ(frmSalud::RegistrarTratamientos(entrada(1, c.cantidad), {1}).tratados, (QList<qint32>{1}));
        EXPECT_EQ(cuenta("SELECT count(*) FROM PreventivaAplicada WHERE IDAnimal = 1"), 1);
        EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasKardex"), 0);
    }
}

TEST_F(TratamientoRegistroTest, TheSupplyIssueNamesTheUserOnlyAfterALogin) {
    parametro(QStringLiteral("UsuarioKardex"), QStringLiteral("SI"));
    CParametrosVarios::NullInstancia();
    CUsuario u;
    u.Usuario = QStringLiteral("ana");
    u.Nombre = QStringLiteral("Ana");
    u.Password = QStringLiteral("clave-de-prueba");
    ASSERT_TRUE(u.Guardar());
    frmSalud v;
    basFunciones::fncSelLista(v.cboTratamientoDiagnostico, QStringLiteral("Ivermectina"));
    v.txtValor->setText(QStringLiteral("1"));
    v.txtUsuario->setText(QStringLiteral("ana"));
    v.txtPassword->setText(QStringLiteral("clave-de-prueba"));
    ASSERT_TRUE(v.Aceptar({1}));
    EXPECT_EQ(db().scalar("SELECT Usuario FROM SalidasKardex").toString(), "ana");
}

TEST_F(TratamientoRegistroTest, TheEmptyTreatmentIsRefusedInBothModes) {
    frmSalud v;
    v.cboTratamientoDiagnostico->setCurrentIndex(0);
    v.txtValor->setText(QStringLiteral("1"));
    EXPECT_TRUE(v.ValidarCampos().contains(QStringLiteral("- Debe seleccionar un tratamiento")));
    v.tabSalud->setCurrentIndex(1);
    v.cboTratamiento->setCurrentIndex(0);
    EXPECT_TRUE(v.ValidarCampos().contains(QStringLiteral("- Debe seleccionar un tratamiento")));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Hubo errores"));
    EXPECT_FALSE(v.Aceptar({1}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Curativa"), 0);
}

}  // namespace

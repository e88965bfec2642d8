// The service and treatment dialogs for the animals selected in the farm window: the
// services of one day with their empty palpations and straw issues, the male list, the
// treatment dialog's lists, entry check, catalogue creation and recording.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QTabBar>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmDatos.h"
#include "herd/frmSalud.h"
#include "herd/frmServicios.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QDate kDia(2025, 5, 10);

class SaludTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
    }
    void TearDown() override {
        // The result view opened by a recording (top-level here: hidden before it goes).
        if (frmDatos* d = frmDatos::Cargado()) {
            d->hide();
            delete d;
        }
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }
    void animal(qint32 id, const QString& nombre, bool hembra, const QString& nacimiento = "2020-01-01",
                bool rep = true, bool presente = true, bool pajilla = false) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente, EsPajilla) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, nombre, hembra ? -1 : 0, nacimiento, rep ? -1 : 0, presente ? -1 : 0, pajilla ? -1 : 0});
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

// ---- Services ------------------------------------------------------------------------

TEST_F(SaludTest, ServiciosDeUnDiaConPalpacionVaciaYPajillas) {
    animal(1, "Alba", true);
    animal(2, "Brisa", true);   // a heat that day
    animal(3, "Toro", false);
    animal(4, "Cana", true);    // pregnant: calving expected 40 days after
    animal(5, "Duna", true);    // calving expected that very day
    animal(6, "Estela", true);  // expected date but no earlier palpation (dated later)
    db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (2, '2025-05-10', 0, 0)");
    db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) "
              "VALUES (4, '2025-03-01', 60, ?), (5, '2025-03-01', 60, '2025-05-10'), (6, '2025-05-11', 60, ?)",
              {conv::dateToDb(kDia.addDays(40)), conv::dateToDb(kDia.addDays(40))});

    const QList<qint32> servidas = frmServicios::RegistrarServicios({5, 3, 2, 1, 4, 6}, kDia, 3);
    EXPECT_EQ(servidas, (QList<qint32>{5, 1, 4, 6}));
    frmServicios::MostrarServicios({5, 3, 2, 1, 4, 6}, kDia);
    frmDatos* datos = frmDatos::Cargado();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->ClaveActual(), "Calores");
    EXPECT_EQ(datos->grdDatos.rowCount(), 5);  // the four services and Brisa's heat
    EXPECT_EQ(datos->grdDatos.column(1).caption(), "ID Hembra");
    EXPECT_EQ(datos->grdDatos.column(4).caption(), "Encargado");
    EXPECT_FALSE(datos->grdDatos.column(5).isVisible());

    for (qint32 id : {1, 4, 5, 6}) {
        auto f = db().firstRow("SELECT * FROM CaloresServicios WHERE IDAnimal = ?", {id});
        ASSERT_TRUE(f) << id;
        EXPECT_EQ(f->value("Fecha").toString(), "2025-05-10");
        EXPECT_EQ(f->value("IDToro").toInt(), 3);
        EXPECT_EQ(f->value("EsServicio").toInt(), -1);
        EXPECT_TRUE(f->isNull("IDEmpleado"));
        EXPECT_FALSE(f->isNull("Modificado"));
        EXPECT_FALSE(f->value("GuidCalorServicio").toString().isEmpty());
    }
    // Brisa's heat stays a heat, alone.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios WHERE IDAnimal = 2"), 1);
    EXPECT_EQ(cuenta("SELECT EsServicio FROM CaloresServicios WHERE IDAnimal = 2"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios WHERE IDAnimal = 3"), 0);

    // Only Cana's running pregnancy is closed by an empty palpation on the day.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Palpaciones WHERE Fecha = '2025-05-10'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Palpaciones WHERE IDAnimal = 4 AND Fecha = '2025-05-10' AND "
                     "DiasGestacion = 0 AND IDHallazgoOvarico = 0 AND Tratamiento = ''"),
              1);

    // A live bull has no straw stock: no issue for its services.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen"), 0);
}

TEST_F(SaludTest, ListaDeMachosYFaltaDeToro) {
    const QString manana = conv::isoDate(QDate::currentDate().addDays(1));
    animal(10, "Zar", false);                                    // offered
    animal(11, "Apolo", false);                                  // offered, first by name
    animal(12, "Joven", false, manana);                          // born after today
    animal(13, "Buey", false, "2020-01-01", false);              // not for reproduction
    animal(14, "Vendido", false, "2020-01-01", true, false);     // gone
    animal(15, "Pajilla X", false, manana, false, false, true);  // a straw: always
    animal(16, "Vaca", true);
    frmServicios v;
    QStringList nombres;
    for (int i = 0; i < v.cboToro->count(); ++i) nombres << v.cboToro->itemText(i);
    EXPECT_EQ(nombres, (QStringList{"Apolo", "Pajilla X", "Zar"}));
    EXPECT_EQ(v.cboToro->currentIndex(), 0);
    EXPECT_EQ(v.dpFecha->date(), QDate::currentDate());

    // The list was built for today: an earlier date changes nothing.
    v.dpFecha->setDate(QDate(2019, 1, 1));
    EXPECT_EQ(v.cboToro->count(), 3);

    // No male chosen: the missing-data message, nothing written, the window stays.
    v.cboToro->clear();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Faltan Datos");
    EXPECT_FALSE(v.Aceptar({16}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios"), 0);
}

TEST_F(SaludTest, SeleccionDeLaVentanaDeLaFinca) {
    QMainWindow principal;
    auto* lista = new QListWidget(&principal);
    lista->setObjectName("lvwAnimales");
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (qint32 id : {7, 123, 45}) {
        auto* item = new QListWidgetItem(QString::number(id), lista);
        item->setData(basFunciones::kRolClave, "k" + conv::format(id, "0000000000") + "2024-01-01");
    }
    lista->item(0)->setSelected(true);
    lista->item(2)->setSelected(true);
    QMainWindow* antes = g_frmPrincipal;
    g_frmPrincipal = &principal;
    EXPECT_EQ(salud::AnimalesSeleccionadosFinca(), (QList<qint32>{7, 45}));
    g_frmPrincipal = nullptr;
    EXPECT_TRUE(salud::AnimalesSeleccionadosFinca().isEmpty());
    g_frmPrincipal = antes;
}

// ---- Treatments ----------------------------------------------------------------------

class TratamientoTest : public SaludTest {
protected:
    void SetUp() override {
        SaludTest::SetUp();
        db().exec("DELETE FROM ListaPreventiva");
        db().exec("DELETE FROM ListaElementos");
        db().exec("DELETE FROM ListaDiagnosticos");
        db().exec("DELETE FROM ListaCuentasKardex");
        db().exec("DELETE FROM ListaPreventiva");  // the test's own rows, not the template's
        db().exec("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES "
                  "(1, 'Vacuna Aftosa', -1), (2, 'Ivermectina', -1), (3, 'Viejo', 0)");
        db().exec("DELETE FROM ListaDiagnosticos");  // the test's own rows, not the template's
        db().exec("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (5, 'Mastitis'), (6, 'Cojera')");
        db().exec("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (8, 'Sanidad'), (9, 'Cria')");
        animal(1, "Nube", true);
        animal(2, "Lola", true);
        animal(3, "Mora", true);
    }
    QStringList textos(QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        return t;
    }
};

TEST_F(TratamientoTest, AbreEnPreventivaYCambiaDeModo) {
    db().exec("INSERT INTO ListaElementos (Descripcion) VALUES ('Yodo')");
    frmSalud v;
    EXPECT_EQ(v.IndiceTab(), 1);
    EXPECT_EQ(v.ClaveTab(), "Preventiva");
    EXPECT_EQ(v.Label1->text(), "Tratamiento de salud preventiva");
    EXPECT_EQ(v.dpFecha->date(), QDate::currentDate());
    EXPECT_EQ(v.txtValor->text(), "0");
    // Every supply item became a treatment; the inactive one is not offered.
    EXPECT_EQ(textos(v.cboTratamientoDiagnostico), (QStringList{"", "Ivermectina", "Vacuna Aftosa", "Yodo"}));
    EXPECT_EQ(textos(v.cboCuenta), (QStringList{"Cria", "Sanidad"}));
    EXPECT_LT(basFunciones::ListIndex(v.cboTratamientoDiagnostico), 0);
    EXPECT_LT(basFunciones::ListIndex(v.cboCuenta), 0);
    EXPECT_TRUE(v.cboTratamiento->isHidden());
    EXPECT_TRUE(v.txtDetalle->isHidden());

    v.cboCuenta->setCurrentIndex(1);
    v.txtValor->setText("3");
    v.tabSalud->setCurrentIndex(1);  // the tab's own click
    EXPECT_EQ(v.lblTrat->text(), "Diagnóstico");
    EXPECT_EQ(v.Label1->text(), "Tratamiento de salud curativa");
    EXPECT_FALSE(v.cboTratamiento->isHidden());
    EXPECT_EQ(textos(v.cboTratamientoDiagnostico), (QStringList{"Cojera", "Mastitis"}));
    EXPECT_EQ(textos(v.cboTratamiento).first(), "");
    EXPECT_EQ(v.cboCuenta->currentIndex(), 1);
    EXPECT_EQ(v.txtValor->text(), "3");
}

TEST_F(TratamientoTest, ComprobacionDeLaEntrada) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('UsuarioKardex', 'SI')");
    CParametrosVarios::NullInstancia();
    frmSalud v;
    v.dpFecha->setDate(QDate::currentDate().addDays(1));
    v.txtValor->setText("abc");
    v.txtUsuario->setText("nadie");
    v.txtPassword->setText("x");
    EXPECT_EQ(v.ValidarCampos(),
              "Hubo errores en los siguientes campos:\r\n\r\n"
              "- La fecha no debería ser superior a la fecha actual\r\n"
              "- Debe seleccionar un tratamiento\r\n"
              "- El Valor del tratamiento debe ser numérico\r\n"
              "- Debe autenticarse para poder ingresar el dato.\r\n");
    EXPECT_EQ(v.txtValor->text(), "");

    // Refused: shown under "Error en Datos", nothing written, the dialog stays.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Hubo errores");
    EXPECT_FALSE(v.Aceptar({1}));
    EXPECT_EQ(sp->prompts().back().title, "Error en Datos");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PreventivaAplicada"), 0);

    // Without the farm's login requirement anyone passes; the empty first item is no treatment.
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'UsuarioKardex'");
    CParametrosVarios::NullInstancia();
    v.dpFecha->setDate(QDate::currentDate());
    v.txtValor->setText("2.5");
    v.cboTratamientoDiagnostico->setCurrentIndex(0);
    EXPECT_EQ(v.ValidarCampos(), "Hubo errores en los siguientes campos:\r\n\r\n- Debe seleccionar un tratamiento\r\n");
    v.cboTratamientoDiagnostico->setCurrentIndex(1);
    EXPECT_EQ(v.ValidarCampos(), "");
}

TEST_F(TratamientoTest, RegistraPreventivaPorAnimalSinRepetir) {
    db().exec("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES (2, 1, ?, 9)",
              {conv::dateToDb(QDate::currentDate())});
    frmSalud v;
    basFunciones::fncSelLista(v.cboTratamientoDiagnostico, "Vacuna Aftosa");
    v.txtValor->setText("2.5");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Ya existe un registro igual");
    ASSERT_TRUE(v.Aceptar({3, 2, 1}));
    EXPECT_NE(sp->prompts().back().text.indexOf("Lola"), -1);

    auto q = db().query("SELECT * FROM PreventivaAplicada WHERE Valor = 2.5 ORDER BY rowid");
    QList<qint32> ids;
    while (q.next()) {
        ids << q.value("IDAnimal").toInt();
        EXPECT_EQ(q.value("IDPreventiva").toInt(), 1);
        EXPECT_EQ(q.value("Fecha").toString(), conv::isoDate(QDate::currentDate()));
        EXPECT_FALSE(q.value("IDListaCuentasKardex").isValid());  // no account chosen
        EXPECT_TRUE(q.value("Modificado").isValid());
    }
    EXPECT_EQ(ids, (QList<qint32>{3, 1}));
    EXPECT_EQ(cuenta("SELECT Valor FROM PreventivaAplicada WHERE IDAnimal = 2"), 9);  // left as it was

    // The result view: the rows of the three animals that day with that treatment, by
    // name, read-only.
    frmDatos* datos = frmDatos::Cargado();
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->ClaveActual(), "Preventiva");
    grid::DataGrid& g = datos->grdDatos;
    ASSERT_EQ(g.rowCount(), 3);
    QStringList nombres;
    for (int i = 0; i < 3; ++i) nombres << g.column(1).cellText(g.bookmarkAt(i));
    EXPECT_EQ(nombres, (QStringList{"Lola", "Mora", "Nube"}));
    EXPECT_EQ(g.column(1).caption(), "ID Animal");
    EXPECT_EQ(g.column(2).caption(), "Tratamiento");
    EXPECT_EQ(g.column(2).cellText(g.bookmarkAt(0)), "Vacuna Aftosa");
    EXPECT_EQ(g.column(3).caption(), "Cantidad");
    EXPECT_EQ(g.column(4).caption(), "Cuenta kardex");
    EXPECT_FALSE(g.allowUpdate());
    EXPECT_FALSE(g.allowAddNew());
}

TEST_F(TratamientoTest, RegistraCurativaConDetalleYCuenta) {
    frmSalud::Entrada e;
    e.curativa = true;
    e.fecha = kDia;
    e.idTratamiento = 2;
    e.idCuenta = 8;
    e.valor = 1.25;
    e.detalle = "dosis d'ataque";
    const auto r = frmSalud::RegistrarTratamientos(e, {1, 2});
    EXPECT_EQ(r.tratados, (QList<qint32>{1, 2}));
    auto f = db().firstRow("SELECT * FROM Curativa WHERE IDAnimal = 1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->value("IDDiagnostico").toInt(), 0);
    EXPECT_EQ(f->value("IDTratamiento").toInt(), 2);
    EXPECT_EQ(f->value("Tratamiento").toString(), "dosis d'ataque");
    EXPECT_DOUBLE_EQ(f->value("Valor").toDouble(), 1.25);
    EXPECT_EQ(f->value("IDListaCuentasKardex").toInt(), 8);
    EXPECT_EQ(f->value("Fecha").toString(), "2025-05-10");
    // The same entry again adds nothing.
    const auto otra = frmSalud::RegistrarTratamientos(e, {1});
    EXPECT_EQ(otra.repetidos, (QList<qint32>{1}));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Curativa"), 2);
}

TEST_F(TratamientoTest, TratamientosYDiagnosticosTecleados) {
    frmSalud v;
    // Nothing typed: leaving the box looks nothing up.
    v.cboTratamientoDiagnostico->setEditText("Inexistente");
    v.cboTratamientoDiagnostico_LostFocus();

    // An existing treatment in another case: selected without a question.
    v.cboTratamientoDiagnostico_Change();
    v.cboTratamientoDiagnostico->setEditText("IVERMECTINA");
    v.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(basFunciones::fncGetItemData(v.cboTratamientoDiagnostico), 2);

    // An inactive one: nothing created, nothing chosen.
    v.cboTratamientoDiagnostico->setEditText("viejo");
    v.cboTratamientoDiagnostico_LostFocus();
    EXPECT_LT(basFunciones::ListIndex(v.cboTratamientoDiagnostico), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaPreventiva"), 3);

    ScopedPrompter sp;
    // A new one, cancelled: nothing created.
    sp->expectMsgBox(ui::vbCancel, "Si desea crear un evento");
    v.cboTratamientoDiagnostico->setEditText("Calcio");
    v.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaPreventiva"), 3);
    EXPECT_LT(basFunciones::ListIndex(v.cboTratamientoDiagnostico), 0);

    // Created as a supply: a treatment and a supply item of that name, chosen.
    sp->expectMsgBox(ui::vbNo, "Si desea crear un evento");
    v.cboTratamientoDiagnostico->setEditText("Calcio");
    v.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(sp->prompts().back().title, "Tipo de tratamiento");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Calcio'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaElementos WHERE Descripcion = 'Calcio'"), 1);
    EXPECT_EQ(v.cboTratamientoDiagnostico->currentText(), "Calcio");
    EXPECT_GE(basFunciones::ListIndex(v.cboTratamientoDiagnostico), 0);

    // Curative: a new diagnosis, accepted; the curative treatment list is refilled.
    v.tabSalud->setCurrentIndex(1);
    v.cboTratamiento->setCurrentIndex(1);
    sp->expectMsgBox(ui::vbYes, "¿Desea agregar el nuevo diagnóstico?");
    v.cboTratamientoDiagnostico->setEditText("Neumonia");
    v.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaDiagnosticos WHERE Descripcion = 'Neumonia'"), 1);
    EXPECT_EQ(v.cboTratamientoDiagnostico->currentText(), "Neumonia");
    EXPECT_LT(basFunciones::ListIndex(v.cboTratamiento), 0);

    // A curative treatment typed that the catalogue has: chosen, no second row.
    v.cboTratamiento->setEditText("vacuna aftosa");
    v.cboTratamiento_LostFocus();
    EXPECT_EQ(basFunciones::fncGetItemData(v.cboTratamiento), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Vacuna Aftosa'"), 1);
    EXPECT_EQ(sp->pending(), 0u);
}

}  // namespace

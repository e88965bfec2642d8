// Income and expense entry: the commands behind the economy password, and the window's
// rows (entry, checks, queries, deletion, closing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basPasswords.h"
#include "app/frmPrincipal.h"
#include "economy/frmEconomia.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
namespace vb = corv::ui;

namespace {

// Answers the modal dialogs the gate shows while it is armed, counting them.
struct Dialogos {
    int vistos = 0;
    std::function<void(QDialog*)> accion;
    QTimer timer;
    Dialogos() {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            ++vistos;
            if (accion) accion(d);
            if (d->isVisible()) d->reject();
        });
        timer.start();
    }
};

void cerrarEconomia() {
    for (auto t : {frmEconomia::Tipo::Ingresos, frmEconomia::Tipo::Egresos})
        if (frmEconomia* f = frmEconomia::Cargado(t)) basFunciones::descargarFormulario(f);
    QApplication::processEvents();
}

// The commands ask the password once per open farm; a refusal opens nothing.
TEST(EconomiaComandos, ThePasswordIsAskedOncePerOpenFarm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto nuevaFinca = [&](const QString& nombre) {
        const QString ruta = dir.filePath(nombre);
        EXPECT_TRUE(QFile::copy(paths::programFile(QStringLiteral("pFinca.bkp")), ruta));
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return ruta;
    };
    auto principal = std::make_unique<frmPrincipal>();
    principal->m_sTituloArchivo = QStringLiteral("Uno.fin");
    ASSERT_TRUE(principal->AbrirBaseDatos(nuevaFinca(QStringLiteral("Uno.fin"))));
    CParametrosVarios::NullInstancia();
    {
        // No password yet: the gate defines it, then the income window opens with its tab.
        Dialogos d;
        d.accion = [](QDialog* dlg) {
            auto* crear = dynamic_cast<frmCrearClave*>(dlg);
            ASSERT_NE(crear, nullptr);
            crear->txtPassword->setText(QStringLiteral("clave123"));
            crear->txtConfirmacionPassword->setText(QStringLiteral("clave123"));
            crear->cmdAceptar_Click();
        };
        principal->mnuDaEconomiaIngresos_Click();
        EXPECT_EQ(d.vistos, 1);
        EXPECT_TRUE(principal->bAutenticadoEconomia);
        frmEconomia* f = frmEconomia::Cargado(frmEconomia::Tipo::Ingresos);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->tabEconomia->count(), 1);
        EXPECT_EQ(f->tabEconomia->tabText(0), "Ingresos");
        EXPECT_EQ(f->tabEconomia->tabData(0).toString(), "Ingresos");

        // Given once: the expense command and the income one again ask nothing, and the
        // income window stays the one window of its kind.
        principal->mnuDaEconomiaEgresos_Click();
        principal->mnuDaEconomiaIngresos_Click();
        EXPECT_EQ(d.vistos, 1);
        frmEconomia* e = frmEconomia::Cargado(frmEconomia::Tipo::Egresos);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->tabEconomia->tabText(0), "Egresos");
        EXPECT_EQ(frmEconomia::Cargado(frmEconomia::Tipo::Ingresos), f);
        EXPECT_EQ(f->tabEconomia->count(), 1);
    }
    cerrarEconomia();

    // Another farm: the gate asks again; cancelling opens nothing.
    {
        corv::test::ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, QStringLiteral("cerrar la finca actual"));
        principal->mnuArCerrar_Click();
    }
    QApplication::processEvents();
    principal->m_sTituloArchivo = QStringLiteral("Dos.fin");
    ASSERT_TRUE(principal->AbrirBaseDatos(nuevaFinca(QStringLiteral("Dos.fin"))));
    CParametrosVarios::NullInstancia();
    EXPECT_FALSE(principal->bAutenticadoEconomia);
    {
        Dialogos d;
        d.accion = [](QDialog* dlg) {
            if (auto* crear = dynamic_cast<frmCrearClave*>(dlg)) crear->cmdCancelar_Click();
        };
        principal->mnuDaEconomiaEgresos_Click();
        EXPECT_EQ(d.vistos, 1);
    }
    EXPECT_FALSE(principal->bAutenticadoEconomia);
    EXPECT_EQ(frmEconomia::Cargado(frmEconomia::Tipo::Egresos), nullptr);
    principal.reset();
    CParametrosVarios::NullInstancia();
    g_dbFinca.reset();
}

class EconomiaTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        // The activities and items of the test's own, in place of the template's.
        db().exec("DELETE FROM ListaActividades");
        db().exec("DELETE FROM ListaRubros");
        db().exec("INSERT INTO ListaActividades (IDActividad, Descripcion) VALUES (1, 'Leche'), (2, 'Carne')");
        db().exec("INSERT INTO ListaRubros (IDRubro, IDActividad, IDTipo, Descripcion) VALUES "
                  "(10, 1, 1, 'Venta leche'), (11, 1, 2, 'Sal'), (12, 2, 1, 'Venta novillos'), "
                  "(13, 1, 1, 'Bonos')");
    }
    void TearDown() override {
        cerrarEconomia();
        g_dbFinca.reset();
    }
    frmEconomia* abrir(frmEconomia::Tipo t) {
        frmEconomia* f = frmEconomia::Mostrar(t);
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QString hoy(int dias = 0) { return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy"); }
    // Fills a new row as the user would; empty texts are left untouched.
    static void llenar(frmEconomia* f, const QString& fecha, const QVariant& actividad, const QString& concepto,
                       const QString& valor) {
        auto& g = f->grdEconomia;
        ASSERT_TRUE(g.addNew());
        if (!fecha.isEmpty()) g.editCell(frmEconomia::kColFecha, fecha);
        if (actividad.isValid()) g.editCellValue(frmEconomia::kColActividad, actividad);
        if (!concepto.isEmpty()) {
            g.setCol(frmEconomia::kColConcepto);
            g.editCell(frmEconomia::kColConcepto, concepto);
        }
        if (!valor.isEmpty()) g.editCell(frmEconomia::kColValor, valor);
    }
    corv::test::ScopedPrompter sp;
};

TEST_F(EconomiaTest, ARowIsStoredWithItsKindItemAndStampAndADeletionIsLogged) {
    frmEconomia* f = abrir(frmEconomia::Tipo::Ingresos);
    auto& g = f->grdEconomia;
    EXPECT_EQ(g.columnCount(), 9);
    EXPECT_EQ(g.column(frmEconomia::kColActividad).caption(), "IDActividad");
    EXPECT_EQ(g.column(frmEconomia::kColConcepto).caption(), "Concepto");
    llenar(f, hoy(), 1, "Venta leche", "-1500.5");
    // The item list is the activity's income items, in description order.
    const auto& items = g.column(frmEconomia::kColConcepto).valueList().items();
    ASSERT_EQ(items.size(), 2u);
    g.commitRow();
    auto fila = db().firstRow("SELECT * FROM Economia");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("IDRubro").toInt(), 10);
    EXPECT_EQ(fila->value("IDActividad").toInt(), 1);
    EXPECT_EQ(fila->value("Ingreso").toInt(), -1);
    EXPECT_DOUBLE_EQ(fila->value("Valor").toDouble(), -1500.5);
    EXPECT_FALSE(fila->isNull("GuidEconomia"));
    EXPECT_FALSE(fila->isNull("Modificado"));
    EXPECT_EQ(g.cellText(0, frmEconomia::kColConcepto), "Venta leche");
    EXPECT_EQ(fila->value("Fecha").toString(), QDate::currentDate().toString(Qt::ISODate));

    // A correction stamps Modificado.
    db().exec("UPDATE Economia SET Modificado = '2000-01-01 00:00:00'");
    ASSERT_TRUE(g.setRow(0));
    g.editCell(frmEconomia::kColDetalle, "Factura 12");
    g.commitRow();
    EXPECT_NE(db().scalar("SELECT Modificado FROM Economia").toString(), "2000-01-01 00:00:00");

    // The expense window stores false and offers only expense items.
    frmEconomia* e = abrir(frmEconomia::Tipo::Egresos);
    llenar(e, hoy(), 1, "Sal", "20");
    e->grdEconomia.commitRow();
    EXPECT_EQ(db().scalar("SELECT Ingreso FROM Economia WHERE IDRubro = 11").toInt(), 0);

    // Deleting logs the row's GUID for the web copy; no question is asked.
    const QString guid = db().scalar("SELECT GuidEconomia FROM Economia WHERE IDRubro = 10").toString();
    ASSERT_TRUE(g.setRow(0));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Economia WHERE IDRubro = 10").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Economia' AND GuidRegistro = ?",
                          {guid})
                  .toInt(),
              1);
}

TEST_F(EconomiaTest, InvalidRowsAreRefusedWithTheirMessage) {
    frmEconomia* f = abrir(frmEconomia::Tipo::Ingresos);
    struct Caso {
        QString fecha;
        QVariant actividad;
        QString concepto, valor, mensaje;
        int columna;
    };
    const Caso casos[] = {
        {"", 1, "Venta leche", "10", "Debe relacionar el asiento con una fecha", 0},
        {hoy(1), 1, "Venta leche", "10", "La fecha que intenta registrar es posterior a la actual.", 0},
        {hoy(), {}, "", "10", "Debe relacionar el asiento con una actividad y un concepto", 1},
        {hoy(), 1, "", "10", "Debe relacionar el asiento con un concepto", 2},
        {hoy(), 1, "Venta leche", "", "Valor no válido", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        llenar(f, c.fecha, c.actividad, c.concepto, c.valor);
        sp->expectMsgBox(vb::vbOK, c.mensaje);
        EXPECT_THROW(f->grdEconomia.commitRow(), corv::Error);
        EXPECT_EQ(f->grdEconomia.col(), c.columna);
        f->grdEconomia.cancelRowEdit();
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Economia").toInt(), 0);
}

TEST_F(EconomiaTest, TheItemListFollowsTheRowsActivityAndTheLastSameDescriptionWins) {
    db().exec("INSERT INTO ListaRubros (IDRubro, IDActividad, IDTipo, Descripcion) VALUES (14, 1, 1, 'Bonos')");
    frmEconomia* f = abrir(frmEconomia::Tipo::Ingresos);
    auto& g = f->grdEconomia;
    // No activity: the list is empty.
    llenar(f, hoy(), {}, "", "");
    g.setCol(frmEconomia::kColConcepto);
    EXPECT_EQ(g.column(frmEconomia::kColConcepto).valueList().count(), 0);
    g.cancelRowEdit();
    // Two items share a description: the later one in the list is stored.
    llenar(f, hoy(), 1, "Bonos", "5");
    EXPECT_EQ(g.column(frmEconomia::kColIDRubro).value().toInt(), 14);
    // Changing the activity keeps the item; the list offered is then the new activity's.
    g.editCellValue(frmEconomia::kColActividad, 2);
    g.setCol(frmEconomia::kColConcepto);
    EXPECT_EQ(g.column(frmEconomia::kColIDRubro).value().toInt(), 14);
    ASSERT_EQ(g.column(frmEconomia::kColConcepto).valueList().count(), 1);
    g.commitRow();
    EXPECT_EQ(db().scalar("SELECT IDRubro FROM Economia WHERE IDActividad = 2").toInt(), 14);
}

TEST_F(EconomiaTest, QueriesFollowTheModeMonthAndYear) {
    const QDate hoy = QDate::currentDate();
    db().exec("INSERT INTO Economia (Fecha, IDActividad, IDRubro, Valor, Ingreso) VALUES "
              "('2020-03-05', 1, 10, 1, -1), ('2021-03-09', 1, 10, 2, -1), ('2021-07-01', 1, 10, 3, -1), "
              "('2019-01-01', 1, 11, 4, 0), (?, 1, 10, 5, -1)",
              {hoy});
    frmEconomia* f = abrir(frmEconomia::Tipo::Ingresos);
    auto& g = f->grdEconomia;
    EXPECT_EQ(g.rowCount(), 1);  // the last month's income
    // The year box offers years of both kinds, newest first.
    ASSERT_GE(f->cboAnno->count(), 4);
    EXPECT_EQ(f->cboAnno->itemData(f->cboAnno->count() - 1).toInt(), 2019);

    f->optAllMovement->setChecked(true);
    f->optAllMovement_Click();
    EXPECT_EQ(g.rowCount(), 4);
    f->cboMes->setCurrentIndex(2);  // "Mar"
    f->cboMes_Click();
    EXPECT_EQ(g.rowCount(), hoy.month() == 3 ? 3 : 2);
    f->cboAnno->setCurrentIndex(f->cboAnno->findData(2021));
    f->cboAnno_Click();
    EXPECT_EQ(g.rowCount(), 1);

    // A header sorts every row of the kind in query mode, whatever the boxes show.
    f->HeadClick(frmEconomia::kColValor);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cellValue(0, frmEconomia::kColValor).toInt(), 1);
    f->HeadClick(frmEconomia::kColConcepto);
    EXPECT_EQ(g.rowCount(), 4);

    // Add mode shows only rows after today.
    f->optLastMonth->setChecked(true);
    f->optLastMonth_Click();
    EXPECT_EQ(g.rowCount(), 0);
}

TEST_F(EconomiaTest, ClosingWithAnEditedRowAsksFirst) {
    frmEconomia* f = abrir(frmEconomia::Tipo::Egresos);
    llenar(f, hoy(), 1, "", "");
    sp->expectMsgBox(vb::vbNo, "Quiere perder el registro");
    EXPECT_FALSE(f->Form_QueryUnload());
    EXPECT_TRUE(f->grdEconomia.rowDirty());
    sp->expectMsgBox(vb::vbYes, "Quiere perder el registro");
    EXPECT_TRUE(f->Form_QueryUnload());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Economia").toInt(), 0);
}

}  // namespace

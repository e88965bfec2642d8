// The farm window's "Enviar a grupo" dialog, and the selected animals and working date that
// it and the exit dialog take from the farm window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "app/frmPotreros.h"
#include "herd/frmGrupoPopUp.h"
#include "herd/frmSalida.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

// Groups 1 "Temporal", 2 "Secas", 3 "Lecheras" (milking machine), 12345 "Vaquillas".
// Animals 10 Lola (ear tag "A-7"), 11 Mora (no ear tag), 12 Nube (gone, ear tag "B-1").
class GrupoPopUpTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion, EsGrupoMaquinaOrdeno) VALUES "
                  "(1, 'Temporal', 0), (2, 'Secas', 0), (3, 'Lecheras', -1), (12345, 'Vaquillas', 0)");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES "
                  "(10, 'Lola', -1), (11, 'Mora', -1), (12, 'Nube', 0)");
        db().exec("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES "
                  "(10, 'Lola', 'A-7'), (11, 'Mora', NULL), (12, 'Nube', 'B-1')");
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_iTipoIdentificacion = 0;
        g_lIDAnimalActual = 0;
        g_bAbrirFichaEnAnimal = false;
        g_dbFinca.reset();
    }
    qint64 cuenta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

TEST_F(GrupoPopUpTest, ListaTodosLosGruposSinMarcarYLeeLasClaves) {
    frmGrupoPopUp v;
    ASSERT_EQ(v.lvwGrupo->count(), 4);
    QStringList textos;
    for (int i = 0; i < v.lvwGrupo->count(); ++i) {
        textos << v.lvwGrupo->item(i)->text();
        EXPECT_EQ(v.lvwGrupo->item(i)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(textos, (QStringList{"Lecheras", "Secas", "Temporal", "Vaquillas"}));
    EXPECT_EQ(v.lvwGrupo->item(1)->data(basFunciones::kRolClave).toString(), QStringLiteral("k0002"));
    EXPECT_EQ(v.lvwGrupo->item(3)->data(basFunciones::kRolClave).toString(), QStringLiteral("k12345"));
    EXPECT_TRUE(v.GruposMarcados().isEmpty());
    v.lvwGrupo->item(3)->setCheckState(Qt::Checked);
    v.lvwGrupo->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(v.GruposMarcados(), (QList<qint32>{2, 12345}));
}

TEST_F(GrupoPopUpTest, EnviarAGruposSaltaLasEstanciasQueSeSolapan) {
    // Mora is open in Secas since before; Lola left Secas after the date.
    db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (2, 11, '2024-01-01')");
    db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) "
              "VALUES (2, 10, '2024-01-01', '2024-04-01')");
    const QDate dia(2024, 3, 5);
    QStringList omitidas;
    EXPECT_EQ(frmGrupoPopUp::EnviarAGrupos({10, 11}, {2, 12345}, dia, &omitidas), 2);
    EXPECT_EQ(omitidas, (QStringList{"Lola (Secas)", "Mora (Secas)"}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDGrupo = 12345 AND FechaEntrada = '2024-03-05' "
                     "AND FechaSalida IS NULL AND IDAnimal IN (10, 11)"),
              2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDGrupo = 2"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE GuidGrupoAnimal IS NULL OR Modificado IS NULL"), 0);
    // Two animals, two free groups: four stays.
    EXPECT_EQ(frmGrupoPopUp::EnviarAGrupos({10, 12}, {1, 3}, dia), 4);
    // Nothing ticked or nobody selected: nothing.
    EXPECT_EQ(frmGrupoPopUp::EnviarAGrupos({10}, {}, dia), 0);
    EXPECT_EQ(frmGrupoPopUp::EnviarAGrupos({}, {2}, dia), 0);
}

TEST_F(GrupoPopUpTest, AceptarSinAnimalesDiceQueNoSeIngresoNingunoYCierra) {
    auto* v = new frmGrupoPopUp;
    v->lvwGrupo->item(0)->setCheckState(Qt::Checked);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("No se ingresó ningún animal"));
    v->cmdAceptar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 0);
    EXPECT_FALSE(basFunciones::formularioCargado(QStringLiteral("frmGrupoPopUp")));
    delete v;
}

// ---- From the farm window's selection ------------------------------------------------------

class DesdeFincaTest : public GrupoPopUpTest {
protected:
    void SetUp() override {
        GrupoPopUpTest::SetUp();
        g_iTipoIdentificacion = 2;
        // Tables the farm window only reads, as their owners will define them.
        db().exec("CREATE TABLE IF NOT EXISTS Persona (IDPersona INTEGER PRIMARY KEY, Nombre VARCHAR(255), "
                  "TipoPersona VARCHAR(50), Modificado DATETIME)");
        db().exec("CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
        db().exec("DELETE FROM Potreros");  // the test's own rows, not the template's
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Activo) VALUES "
                  "(0, 'Todos los potreros', NULL, -1), (1, 'Potrero Uno', 0, -1)");
        db().exec("UPDATE Animales SET Presente = -1");
        for (int id : {10, 11, 12})
            db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, '2024-01-01')", {id});
        db().exec("DELETE FROM ListaMotivosSalida");  // the test's own rows, not the template's
        db().exec("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta')");
        ventana = new frmPotreros;
        ventana->show();
        QApplication::processEvents();
        ventana->dtFecha->setDate(QDate(2024, 3, 5));
        ventana->CargarAnimales(1);
        // Lola and Nube selected.
        for (int i = 0; i < ventana->lvwAnimales->count(); ++i) {
            QListWidgetItem* item = ventana->lvwAnimales->item(i);
            const qint32 id = frmPotreros::AnimalDeClave(frmPotreros::Clave(item));
            item->setSelected(id == 10 || id == 12);
        }
    }
    void TearDown() override {
        delete ventana;
        GrupoPopUpTest::TearDown();
    }
    frmPotreros* ventana = nullptr;
};

TEST_F(DesdeFincaTest, EnviarAGrupoTomaLosElegidosYLaFechaDeLaVentana) {
    ASSERT_EQ(ventana->lvwAnimales->count(), 3);
    auto* v = new frmGrupoPopUp;
    v->lvwGrupo->item(1)->setCheckState(Qt::Checked);  // Secas
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("satisfactoriamente"));
    v->cmdAceptar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDGrupo = 2 AND FechaEntrada = '2024-03-05' "
                     "AND IDAnimal IN (10, 12)"),
              2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos"), 2);
    delete v;
}

TEST_F(DesdeFincaTest, SalidaDeVariosTomaLosElegidosAlAceptar) {
    auto* v = new frmSalida;
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->iTipoSalida = 1;
    v->Form_Load();
    v->cboMotivoSalida->setCurrentIndex(v->cboMotivoSalida->findText(QStringLiteral("Venta")));
    v->cboMotivoSalida_Click();
    v->dpFecha->setDate(QDate(2024, 3, 1));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Salida guardada satisfactoriamente para el animal Nube."));
    v->cmdAceptar_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE Fecha = '2024-03-01' AND IDAnimal IN (10, 12)"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE FechaSalida = '2024-03-01'"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE Presente = 0"), 2);
    delete v;
}

}  // namespace

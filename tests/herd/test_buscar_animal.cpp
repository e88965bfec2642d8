// The animal search dialog: the identification kinds and animals it offers, and the card
// it opens on the chosen animal.
#include <gtest/gtest.h>

#include <QComboBox>

#include "app/RegistroVentanasApp.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "herd/frmBuscarAnimal.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

// Animals 10 Lola (ear tag "A-7"), 11 Mora (no ear tag), 12 Nube (gone, ear tag "B-1").
class BuscarAnimalTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        // The card opens through the window registry, as the program registers it.
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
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

TEST_F(BuscarAnimalTest, PreseleccionaElTipoDeLaFinca) {
    g_iTipoIdentificacion = 2;
    db().exec("UPDATE ParametrosVarios SET Valor = '2' WHERE Nombre = 'TipoIdentificacion'");
    frmBuscarAnimal v;
    EXPECT_EQ(v.cboTipoIdentificacion->count(), cuenta("SELECT count(*) FROM TipoIdentificacionDescripcion"));
    EXPECT_EQ(v.cboTipoIdentificacion->currentData().toInt(), 2);
    QStringList textos;
    for (int i = 0; i < v.cboIdentifica->count(); ++i) textos << v.cboIdentifica->itemText(i);
    // By ear tag, by name where there is none; a gone animal marked.
    EXPECT_EQ(textos, (QStringList{"A-7", "[B-1  NP]", "Mora"}));

    // Another type chosen refills the list.
    v.cboTipoIdentificacion->setCurrentIndex(v.cboTipoIdentificacion->findData(1));
    v.cboTipoIdentificacion_Click();
    EXPECT_EQ(v.cboIdentifica->findText(QStringLiteral("Lola")) >= 0, true);
}

TEST_F(BuscarAnimalTest, SinTipoUtilNoPreselecciona) {
    g_iTipoIdentificacion = 2;
    db().exec("UPDATE ParametrosVarios SET Valor = 'x' WHERE Nombre = 'TipoIdentificacion'");
    frmBuscarAnimal v;
    EXPECT_EQ(v.cboTipoIdentificacion->currentIndex(), -1);
    EXPECT_EQ(v.cboIdentifica->count(), 0);
    // "Buscar" with nothing chosen says so and opens nothing.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un animal"));
    g_lIDAnimalActual = 77;
    EXPECT_FALSE(v.CargarAnimal());
    EXPECT_EQ(g_lIDAnimalActual, 77);
    EXPECT_FALSE(basFunciones::formularioCargado(QStringLiteral("frmAnimal")));
}

TEST_F(BuscarAnimalTest, AbreLaFichaEnElAnimalElegido) {
    g_iTipoIdentificacion = 2;
    db().exec("UPDATE ParametrosVarios SET Valor = '2' WHERE Nombre = 'TipoIdentificacion'");
    frmBuscarAnimal v;
    v.cboIdentifica->setCurrentIndex(v.cboIdentifica->findText(QStringLiteral("Mora")));
    EXPECT_TRUE(v.CargarAnimal());
    EXPECT_EQ(g_lIDAnimalActual, 11);
    auto* ficha = qobject_cast<frmAnimal*>(basFunciones::formularioCargado(QStringLiteral("frmAnimal")));
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->IDAnimalSeleccionado(), 11);
    EXPECT_FALSE(g_bAbrirFichaEnAnimal);  // the card took it
    delete ficha;
}

}  // namespace

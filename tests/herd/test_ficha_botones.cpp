// The animal card's record-panel buttons open the chosen animal's group history and
// traceability.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include "app/RegistroVentanasApp.h"
#include "comun/Globales.h"
#include "entry/frmAnimal.h"
#include "herd/frmGridGrupos.h"
#include "herd/frmTrazabilidad.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

template <class W>
W* abierta() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<W*>(w)) return v;
    return nullptr;
}

class FichaBotonesTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        // The card's buttons open the herd's windows through the window registry.
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'Lola', -1), (2, 'Mora', 0)");
    }
    void TearDown() override {
        // Only windows without a parent: a combo box's list goes with its window.
        QList<QPointer<QWidget>> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parent()) ventanas.append(w);
        for (const QPointer<QWidget>& w : ventanas) delete w.data();
        g_dbFinca.reset();
    }
};

TEST_F(FichaBotonesTest, TheButtonsShowTheChosenAnimal) {
    auto* ficha = new frmAnimal;
    // "(Nuevo)" has no history to show.
    ficha->cmdGrupos_Click();
    ficha->cmdTrazabilidad_Click();
    EXPECT_EQ(abierta<frmGridGrupos>(), nullptr);
    EXPECT_EQ(abierta<frmTrazabilidad>(), nullptr);

    // An animal no longer present is chosen by its marked text.
    ficha->cboIdentifica()->setCurrentIndex(ficha->cboIdentifica()->findText(QStringLiteral("[Mora  NP]")));
    ficha->cmdGrupos_Click();
    ficha->cmdTrazabilidad_Click();
    ASSERT_NE(abierta<frmGridGrupos>(), nullptr);
    ASSERT_NE(abierta<frmTrazabilidad>(), nullptr);
    EXPECT_EQ(abierta<frmGridGrupos>()->cboAnimal->currentData().toInt(), 2);
    EXPECT_EQ(abierta<frmTrazabilidad>()->cboAnimal->currentData().toInt(), 2);
}

}  // namespace

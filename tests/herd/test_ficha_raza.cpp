// The card's breed button without both parents: the breed form's answer reaches the card only
// when it is accepted; a cancel leaves the breed text and the card's edited mark as they were.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include "app/RegistroVentanasApp.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/RegistroVentanas.h"
#include "entry/frmAnimal.h"
#include "herd/basDatos_razas.h"
#include "support/farm_fixture.h"

using namespace corv;

namespace {

// The breed form, answering at once with a composed text.
class RazasRespuesta : public QDialog {
public:
    RazasRespuesta(bool acepta, const QString& texto) : acepta_(acepta), texto_(texto) {}
    // Shown modally, it answers at once: the composition and the answer where the card
    // reads them, and it never stays on screen.
    void setVisible(bool visible) override {
        if (!visible) return QDialog::setVisible(false);
        if (acepta_) g_sRazaElegida = texto_;
        g_bRazaAceptada = acepta_;
        deleteLater();
    }

private:
    bool acepta_;
    QString texto_;
};

class FichaRaza : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        g_iPerfilAsociacion = 0;
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, Sexo) VALUES (10, 'Lola', -1, -1)");
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_bFichaModificada = false;
        g_sTextoRaza.clear();
        g_lIDAnimalActual = 0;
        g_dbFinca.reset();
        ventanas::olvidarTodas();
    }
};

TEST_F(FichaRaza, OnlyAnAcceptedBreedFormChangesTheCard) {
    struct Caso {
        bool acepta;
        const char* textoForma;
        const char* esperado;
        bool modificada;
    };
    const Caso casos[] = {
        {false, "25JE", "50HO", false},
        {true, "75HO_25JE", "75HO_25JE", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acepta);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // each case its own form
        ventanas::registrar(QStringLiteral("frmRazas"), [c] { return new RazasRespuesta(c.acepta, QString::fromUtf8(c.textoForma)); });
        frmAnimal ficha;
        ficha.txtNumero->setText(QStringLiteral("10"));
        ficha.txtNombre->setText(QStringLiteral("Lola"));
        ficha.txtRazaMadre->clear();
        ficha.txtRazaPadre->clear();
        ficha.txtRaza->setText(QStringLiteral("50HO"));
        g_sRazaElegida = QStringLiteral("100GY");  // another animal's answer, left from before
        g_bFichaModificada = false;
        ficha.cmdRaza_Click();
        EXPECT_EQ(ficha.txtRaza->text(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(g_bFichaModificada, c.modificada);
    }
}

}  // namespace

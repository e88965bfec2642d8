// Form management: loaded windows, closing them, centring, and the animal card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>

#include "app/RegistroVentanasApp.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "loaders/frmTransferencia.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"
#include "sync/frmMultifinca.h"
#include "support/ventana_principal_prueba.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

// A window that records the order in which windows close, and may refuse.
class VentanaRegistrada : public QWidget {
public:
    VentanaRegistrada(const char* nombre, QStringList& cierres, bool rehusa = false)
        : cierres_(cierres), rehusa_(rehusa) {
        setObjectName(QString::fromUtf8(nombre));
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (rehusa_) {
            e->ignore();
            return;
        }
        cierres_.append(objectName());
        e->accept();
    }

private:
    QStringList& cierres_;
    bool rehusa_;
};

QStringList nombresCargados() {
    QStringList n;
    for (QWidget* w : formulariosCargados()) n.append(ventana::Nombre(w));
    return n;
}

}  // namespace

TEST(GestionFormularios, ClosingAllKeepsTheThreeFarmWindowsAndGoesFromTheLast) {
    corv::test::VentanaPrincipalDePrueba principal;
    QStringList cierres;
    principal.hija(new VentanaRegistrada("frmPotreros", cierres));
    principal.hija(new VentanaRegistrada("frmDatos", cierres));
    QWidget popup(&principal.ventana);  // the hidden pop-up menu window
    popup.setObjectName("frmPopup");
    popup.hide();
    auto* transferencia = new frmTransferencia;
    transferencia->m_dicPotreros[3].append(QVariantList{"1000", 1});
    transferencia->m_dicGrupos[2].append(QVariantList{"2000", 2});
    principal.hija(transferencia);
    QPointer<frmTransferencia> vigilada(transferencia);
    principal.hija(new VentanaRegistrada("frmGrupos", cierres));

    // The report viewer only hides when closed.
    auto* visor = principal.mdi->addSubWindow(new QWidget);
    visor->setObjectName("frmInforme");
    visor->setAttribute(Qt::WA_DeleteOnClose, false);
    visor->show();

    EXPECT_EQ(nombresCargados(), (QStringList{"frmPrincipal", "frmPotreros", "frmDatos", "frmTransferencia",
                                              "frmGrupos", "frmInforme", "frmPopup"}));
    fnCerrarTodosFormularios();
    EXPECT_EQ(nombresCargados(), (QStringList{"frmPrincipal", "frmPotreros", "frmPopup"}));
    EXPECT_EQ(cierres, (QStringList{"frmGrupos", "frmDatos"}));  // the last loaded first
    ASSERT_TRUE(vigilada);  // deleted once events run; emptied before it closed
    EXPECT_TRUE(vigilada->m_dicPotreros.isEmpty());
    EXPECT_TRUE(vigilada->m_dicGrupos.isEmpty());
    EXPECT_FALSE(fncFormAbierto("frmInforme"));
    visor->show();
    EXPECT_TRUE(fncFormAbierto("frmInforme"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vigilada);
}

TEST(GestionFormularios, AWindowThatRefusesToCloseStaysLoaded) {
    corv::test::VentanaPrincipalDePrueba principal;
    QStringList cierres;
    principal.hija(new VentanaRegistrada("frmTerca", cierres, true));
    principal.hija(new VentanaRegistrada("frmDocil", cierres));
    fnCerrarTodosFormularios();
    EXPECT_EQ(nombresCargados(), (QStringList{"frmPrincipal", "frmTerca"}));
}

TEST(GestionFormularios, FindsLoadedWindowsWhateverTheCase) {
    EXPECT_FALSE(fncFormAbierto("frmPrincipal"));  // nothing loaded
    corv::test::VentanaPrincipalDePrueba principal;
    auto* datos = new QWidget;
    datos->setObjectName("frmDatos");
    principal.hija(datos);
    QWidget dialogo;  // a top-level window of its own
    dialogo.setObjectName("frmBuscarAnimal");
    dialogo.show();
    for (const char* n : {"frmDatos", "FRMDATOS", "frmdatos", "frmPrincipal", "FrmBuscarAnimal"})
        EXPECT_TRUE(fncFormAbierto(n)) << n;
    for (const char* n : {"frmAnimal", "", "frmDato"}) EXPECT_FALSE(fncFormAbierto(n)) << n;
    CerrarFormulario(datos);
    EXPECT_FALSE(fncFormAbierto("frmDatos"));
}

TEST(GestionFormularios, CentresAChildWindowInTheMainWindow) {
    corv::test::VentanaPrincipalDePrueba principal;
    principal.ventana.show();
    ventana::setHeight(&principal.ventana, 12000);
    ventana::setWidth(&principal.ventana, 15000);
    auto* f = new QWidget;
    f->setObjectName("frmGrupos");
    principal.hija(f);
    ventana::setHeight(f, 3000);
    ventana::setWidth(f, 6000);
    CentrarFormulario(f);
    EXPECT_DOUBLE_EQ(ventana::Top(f), 2647.5);
    EXPECT_DOUBLE_EQ(ventana::Left(f), 4500);

    // A maximised window keeps its place, silently.
    ventana::exterior(f)->showMaximized();
    const QRect antes = ventana::exterior(f)->geometry();
    CentrarFormulario(f);
    EXPECT_EQ(ventana::exterior(f)->geometry(), antes);
    EXPECT_EQ(ventana::WindowState(f), ventana::vbMaximized);
}

namespace {

class FichaAnimal : public corv::test::FarmTest {
protected:
    void SetUp() override {
        // The card opens through the window registry, as the program registers it.
        corv::app::registrarVentanas();
        g_dbFinca = farm.db();
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1000, 'Ana', -1), (2000, 'Bella', 0), "
                  "(3000, 'Cora', -1)");
        g_iTipoIdentificacion = 5;
        g_bAbrirFichaEnAnimal = false;
        g_lIDAnimalActual = 0;
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_iTipoIdentificacion = 2;
    }

    QList<frmAnimal*> fichas() {
        QList<frmAnimal*> l;
        for (QWidget* w : formulariosCargados())
            if (auto* f = qobject_cast<frmAnimal*>(w)) l.append(f);
        return l;
    }
};

}  // namespace

TEST_F(FichaAnimal, OpensTheCardOnTheChosenAnimal) {
    corv::test::VentanaPrincipalDePrueba principal;
    auto* llamador = new QWidget;
    llamador->setObjectName("frmInspeccion");
    principal.hija(llamador);

    CargarFichaAnimal("1000", llamador);
    ASSERT_EQ(fichas().size(), 1);
    EXPECT_EQ(fichas()[0]->IDAnimalSeleccionado(), 1000);
    EXPECT_EQ(g_iTipoIdentificacion, 2);  // the card's lists show names
    EXPECT_FALSE(g_bAbrirFichaEnAnimal);

    QPointer<frmAnimal> primera = fichas()[0];
    CargarFichaAnimal("2000", llamador);
    ASSERT_EQ(fichas().size(), 1);  // loaded afresh, not a second one
    EXPECT_NE(fichas()[0], primera.data());
    EXPECT_EQ(fichas()[0]->IDAnimalSeleccionado(), 2000);
    EXPECT_EQ(fichas()[0]->cboIdentifica()->currentText(), "[Bella  NP]");
    EXPECT_EQ(fichas()[0]->cboIdentifica()->itemText(0), QString(17, QLatin1Char(' ')) + "(Nuevo)");
    EXPECT_EQ(fichas()[0]->cboIdentifica()->objectName(), "cboIdentifica");
    EXPECT_FALSE(llamador->testAttribute(Qt::WA_SetCursor));  // pointer back to the default
    EXPECT_FALSE(g_bAbrirFichaEnAnimal);

    // Text that is no number: passed over silently; the card opens on the animal it had.
    CargarFichaAnimal("abc", llamador);
    ASSERT_EQ(fichas().size(), 1);
    EXPECT_EQ(fichas()[0]->IDAnimalSeleccionado(), 2000);
    EXPECT_FALSE(llamador->testAttribute(Qt::WA_SetCursor));

    // An animal that is not in the list: the flag is cleared all the same.
    CargarFichaAnimal("999999", llamador);
    EXPECT_FALSE(g_bAbrirFichaEnAnimal);
    EXPECT_EQ(fichas()[0]->IDAnimalSeleccionado(), 0);
}

TEST(VentanaMultifinca, ShownAsAChildWindowWithItsPage) {
    corv::test::VentanaPrincipalDePrueba principal;
    principal.ventana.show();
    frmMultifinca* f = frmMultifinca::Mostrar();
    ASSERT_TRUE(f);
    EXPECT_TRUE(fncFormAbierto("frmMultifinca"));
    EXPECT_EQ(f->windowTitle(), "Proceso Multifinca");
    EXPECT_EQ(f->webInforme()->objectName(), "webInforme");
    EXPECT_TRUE(f->isVisible());
    frmMultifinca::Mostrar();  // a new one each time
    EXPECT_EQ(principal.mdi->subWindowList().size(), 2);
    fnCerrarTodosFormularios();
    EXPECT_FALSE(fncFormAbierto("frmMultifinca"));
}

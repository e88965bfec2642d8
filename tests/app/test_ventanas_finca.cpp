// The program's child windows over a real farm: the income window opened twice behind
// the economy password with the farm window maximised (it froze and crashed the
// program), the farm window's frame, a farm's windows going with the farm, and the
// methods that lower floors call by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "app/frmPrincipal_archivo.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basPasswords.h"
#include "economy/frmEconomia.h"
#include "listings/frmListados.h"
#include "loaders/frmTransferencia.h"
#include "platform/core/paths.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

const QString kPreguntaCierre = QStringLiteral("cerrar la finca actual");

// The child windows that are not hidden, by name, in stacking order (the front one last).
std::string visibles(QMdiArea* mdi) {
    QStringList n;
    for (QMdiSubWindow* s : mdi->subWindowList(QMdiArea::StackingOrder))
        if (!s->isHidden()) n << s->objectName();
    return n.join(QLatin1Char(',')).toStdString();
}

class VentanasFinca : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CParametrosVarios::NullInstancia();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1100, 750);
        principal->show();
        ASSERT_TRUE(abrir(QStringLiteral("Uno.fin")));
    }
    void TearDown() override {
        principal.reset();
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }

    QString nuevaFinca(const QString& nombre) {
        const QString ruta = dir.filePath(nombre);
        EXPECT_TRUE(QFile::copy(paths::programFile(QStringLiteral("pFinca.bkp")), ruta));
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return ruta;
    }
    bool abrir(const QString& nombre) {
        principal->m_sTituloArchivo = nombre;
        const bool ok = principal->AbrirBaseDatos(nuevaFinca(nombre));
        CParametrosVarios::NullInstancia();
        QApplication::processEvents();
        return ok;
    }
    QMdiSubWindow* marco(QWidget* w) { return qobject_cast<QMdiSubWindow*>(ventana::exterior(w)); }
    QMdiArea* mdi() { return principal->mdi(); }

    QTemporaryDir dir;
    std::unique_ptr<frmPrincipal> principal;
};

// Defines the economy password in the gate's dialog while it is armed.
struct DefineClave {
    QTimer timer;
    DefineClave() {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [] {
            auto* d = dynamic_cast<frmCrearClave*>(QApplication::activeModalWidget());
            if (!d) return;
            d->txtPassword->setText(QStringLiteral("clave123"));
            d->txtConfirmacionPassword->setText(QStringLiteral("clave123"));
            d->cmdAceptar_Click();
        });
        timer.start();
    }
};

TEST_F(VentanasFinca, TheIncomeWindowOpenedAgainOverTheMaximisedFarmWindowStaysOneWindowInFront) {
    QMdiSubWindow* finca = marco(Potreros());
    ASSERT_NE(finca, nullptr);
    finca->showMaximized();
    QApplication::processEvents();

    DefineClave clave;
    principal->mnuDaEconomiaIngresos_Click();  // defines the password, then opens the window
    QApplication::processEvents();
    frmEconomia* ingresos = frmEconomia::Cargado(frmEconomia::Tipo::Ingresos);
    ASSERT_NE(ingresos, nullptr);
    QMdiSubWindow* marcoIngresos = marco(ingresos);
    ASSERT_NE(marcoIngresos, nullptr);
    EXPECT_EQ(mdi()->activeSubWindow(), marcoIngresos) << "a window opened over a maximised one comes to the front";
    EXPECT_TRUE(marcoIngresos->isMaximized());

    // Again: the same window, in the same frame; before, it got a second frame and the
    // two maximised each other until the stack ran out.
    principal->mnuDaEconomiaEgresos_Click();
    principal->mnuDaEconomiaIngresos_Click();
    QApplication::processEvents();
    EXPECT_EQ(frmEconomia::Cargado(frmEconomia::Tipo::Ingresos), ingresos);
    EXPECT_EQ(marco(ingresos), marcoIngresos);
    EXPECT_EQ(mdi()->activeSubWindow(), marcoIngresos);
    EXPECT_EQ(visibles(mdi()), "frmPotreros,frmEconomiaEgresos,frmEconomiaIngresos");

    // Closing them in turn leaves the farm window whole, never a bare title bar.
    for (auto tipo : {frmEconomia::Tipo::Ingresos, frmEconomia::Tipo::Egresos}) {
        ASSERT_TRUE(marco(frmEconomia::Cargado(tipo))->close());
        QApplication::processEvents();
    }
    EXPECT_EQ(visibles(mdi()), "frmPotreros");
    EXPECT_FALSE(finca->isMinimized());
    EXPECT_GT(finca->height(), 200) << "the farm window's frame holds the window, not only its title bar";
}

TEST_F(VentanasFinca, TheFarmWindowComesWithItsOwnSizeAndTheFarmsWindowsGoWithTheFarm) {
    QMdiSubWindow* finca = marco(Potreros());
    ASSERT_NE(finca, nullptr);
    EXPECT_FALSE(finca->isMaximized());
    EXPECT_GT(finca->height(), 200);

    DefineClave clave;
    principal->mnuDaEconomiaIngresos_Click();
    principal->mnuDaEconomiaIngresos_Click();
    principal->mnuDaEconomiaEgresos_Click();
    QApplication::processEvents();
    EXPECT_EQ(visibles(mdi()), "frmPotreros,frmEconomiaIngresos,frmEconomiaEgresos");

    // Another farm: nothing of the first stays, not even an empty frame.
    {
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
        ASSERT_TRUE(archivo::descargarVentanas());
    }
    EXPECT_EQ(visibles(mdi()), "");
    ASSERT_TRUE(abrir(QStringLiteral("Dos.fin")));
    EXPECT_EQ(visibles(mdi()), "frmPotreros");
    EXPECT_GT(marco(Potreros())->height(), 200) << "reopened, the farm window is not a bare title bar";

    // Closing the farm from its window closes the farm's windows too.
    principal->mnuDaEconomiaEgresos_Click();
    QApplication::processEvents();
    {
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
        principal->mnuArCerrar_Click();
    }
    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(visibles(mdi()), "");
}

// Lower floors call these by name (corv::ventanas::invocar): a rename here would leave
// those calls doing nothing without a word.
TEST(VentanasPorNombre, TheMethodsLowerFloorsCallByNameExist) {
    struct Caso {
        const QMetaObject* clase;
        const char* firma;
    };
    const Caso casos[] = {
        {&frmPotreros::staticMetaObject, "AnimalesSeleccionados()"},
        {&frmPotreros::staticMetaObject, "FechaTrabajo()"},
        {&frmPotreros::staticMetaObject, "CargarPotreros()"},
        {&frmPopup::staticMetaObject, "MostrarMenu(QString,QPoint)"},
        {&frmPopup::staticMetaObject, "MostrarMenu(QString,QListWidget*,int,QPoint)"},
        {&frmPopup::staticMetaObject, "HabilitarOpcion(QString,bool)"},
        {&frmPopup::staticMetaObject, "SoltarItemDe(QListWidget*)"},
        {&frmListados::staticMetaObject, "grupos()"},
        {&frmListados::staticMetaObject, "ordenMarcado()"},
        {&frmListados::staticMetaObject, "accept()"},
        {&frmTransferencia::staticMetaObject, "VaciarDiccionarios()"},
    };
    for (const Caso& c : casos)
        EXPECT_GE(c.clase->indexOfMethod(c.firma), 0) << c.clase->className() << "::" << c.firma;
    EXPECT_GE(frmPrincipal::staticMetaObject.indexOfProperty("m_sNomFinca"), 0);
}

}  // namespace

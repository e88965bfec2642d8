// The main window's start-up and shut-down, its ribbon with the file commands, the enable
// states, the command table and the external login of the research corporation's role.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/cinta.h"
#include "comun/Globales.h"
#include "comun/RegTool.h"
#include "comun/basActualizador.h"
#include "app/frmConexionExterna.h"
#include "app/frmPrincipal.h"
#include "platform/web/pagedocument.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::ribbon::Control;
using corv::ribbon::ControlType;
using corv::test::ScopedPrompter;

namespace {

const QString kProducto = QStringLiteral("Corvalenta V2021");

// A fresh per-user settings store for the test: a first start on this machine.
class ConfiguracionNueva {
public:
    ConfiguracionNueva() : anterior_(paths::configDir()) {
        paths::setConfigDir(dir_.path());
        settings::reload();
    }
    ~ConfiguracionNueva() {
        paths::setConfigDir(anterior_);
        settings::reload();
    }

private:
    QTemporaryDir dir_;
    QString anterior_;
};

void escribirRegistro(const QString& ruta, const QString& nombre, const QVariant& valor, qint32 tipo) {
    RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, ruta);
    RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, ruta, nombre, valor, tipo);
}

QString ajuste(const QString& clave) { return settings::getText(settings::kApp, settings::kSection, clave); }

// The commands (controls with an action) that can be executed now.
QSet<int> habilitados() {
    QSet<int> ids;
    for (Control* c : cinta::ObtenerCinta()->allControls())
        if (cinta::accionDe(c->id()) && c->isExecutable()) ids.insert(c->id());
    return ids;
}

// A child window that asks before it closes, as the farm window does.
class VentanaQuePregunta : public QWidget {
public:
    using QWidget::QWidget;
    int preguntas = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++preguntas;
        if (ui::msgBox(QStringLiteral("Está seguro de que desea cerrar la finca actual ?"), ui::vbOKCancel) ==
            ui::vbCancel)
            e->ignore();
        else
            e->accept();
    }
};

class PrincipalTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        g_iTipoDispositivo = 1;
        g_iTipoIdentificacion = 2;
        frmConexionExterna::setValidador({});
    }
    void TearDown() override {
        g_iRol = 0;
        frmConexionExterna::setValidador({});
    }
    ConfiguracionNueva config;
};

TEST_F(PrincipalTest, AFirstStartPreparesTheWindowWithOnlyTheFileCommands) {
    g_iTipoDispositivo = 2;
    g_iTipoIdentificacion = 5;
    frmPrincipal w;
    w.bAutenticadoEconomia = true;
    w.MDIForm_Load();
    ASSERT_FALSE(w.property("descargado").toBool());

    // No value in the registry: computer display, names shown.
    EXPECT_EQ(g_iTipoDispositivo, 1);
    EXPECT_EQ(g_iTipoIdentificacion, 2);
    EXPECT_FALSE(w.bAutenticadoEconomia);
    EXPECT_FALSE(w.bAutenticadoContabilidad);
    // The user's separators are recorded as found; nothing of the system changes.
    EXPECT_FALSE(ajuste(QStringLiteral("SeparadorDecimalOriginal")).isEmpty());
    EXPECT_FALSE(ajuste(QStringLiteral("SeparadorMilesOriginal")).isEmpty());
    EXPECT_EQ(cinta::m_iTamanoFuente[1], 11);
    EXPECT_EQ(cinta::m_iTamanoFuente[3], 16);

    EXPECT_EQ(w.windowTitle(), QStringLiteral(" - Corvalenta "));
    EXPECT_EQ(w.panel(QStringLiteral("Mensajes"))->text(),
              QStringLiteral("Construcción del programa: %1").arg(basActualizador::RevisionPrograma()));
    // The home page in the viewer, maximised.
    EXPECT_TRUE(w.frmInforme()->isVisibleTo(&w));
    EXPECT_TRUE(w.frmInforme()->isMaximized());
    ASSERT_TRUE(w.webInforme()->waitForLoad());
    EXPECT_EQ(w.webInforme()->url(),
              QUrl::fromLocalFile(paths::programFile(QStringLiteral("Corvalenta.html"))));

    // The ribbon sits on the window, in the state "Inicial".
    ribbon::Ribbon* r = cinta::ObtenerCinta();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(w.menuWidget(), r);
    EXPECT_EQ(r->visualStyle(), 2896);
    EXPECT_EQ(r->systemMenu().caption(), QStringLiteral("Archivo"));
    EXPECT_EQ(r->systemMenu().imageId(), 1200);
    EXPECT_TRUE(r->systemMenu().recentFiles().isEmpty());
    // The file commands that need no farm, the tools "Sincronizar" and "Enviar Datos" (no
    // association role), the home page, the calculator and the display kind.
    EXPECT_EQ(habilitados(), (QSet<int>{400, 402, 405, 410, 412, 1434, 1457, 1445, 1446, 1453, 1454}));
    // The split buttons that hold the enabled items stay enabled; they run nothing.
    for (int id : {404, 408}) {
        Control* c = r->findControl(ControlType::SplitButton, id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_TRUE(c->isExecutable()) << id;
        EXPECT_FALSE(cinta::accionDe(id)) << id;
    }
}

TEST_F(PrincipalTest, TheDisplayKindAndTheIdentificationShownComeFromTheRegistry) {
    struct Caso {
        QVariant dispositivo;  // invalid: no value
        QVariant identifica;
        int tipoDispositivo;
        int tipoIdentificacion;
    };
    const Caso casos[] = {
        {QStringLiteral("Tablet"), 3, 2, 3},
        {QStringLiteral("tablet"), 0, 1, 2},  // case-sensitive; 0 reads as 2
        {QStringLiteral("Computador"), 9, 1, 9},  // outside 1 to 7: used unchanged
        {QVariant(), QVariant(), 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.dispositivo.toString() + QLatin1Char('/') + c.identifica.toString()).toStdString());
        ConfiguracionNueva limpia;
        if (c.dispositivo.isValid())
            escribirRegistro(QStringLiteral("SOFTWARE\\VELDA\\") + kProducto, QStringLiteral("TipoDispositivo"),
                             c.dispositivo, RegTool::REG_SZ);
        if (c.identifica.isValid())
            escribirRegistro(QStringLiteral("SOFTWARE\\VELDA\\Corval"), QStringLiteral("TipoIdentifica"),
                             c.identifica, RegTool::REG_DWORD);
        frmPrincipal w;
        w.MDIForm_Load();
        EXPECT_EQ(g_iTipoDispositivo, c.tipoDispositivo);
        EXPECT_EQ(g_iTipoIdentificacion, c.tipoIdentificacion);
    }
}

TEST_F(PrincipalTest, TheHomePageCardsRunTheFileCommandsAndShowTheReports) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    ASSERT_TRUE(w.webInforme()->waitForLoad());
    ribbon::Ribbon* r = cinta::ObtenerCinta();
    ASSERT_NE(r, nullptr);
    r->setCurrentTab(0);
    // A click on the text of a card, as the user clicks: the card's command runs.
    const auto pulsar = [&](const char* tarjeta) {
        w.webInforme()->evaluate(
            QStringLiteral("document.querySelector('#%1 strong').click(); true").arg(QString::fromLatin1(tarjeta)));
    };
    {
        ScopedPrompter sp;
        sp->expectOpenFile(QString());  // the open dialog, cancelled
        pulsar("abrirFinca");
        EXPECT_TRUE(QTest::qWaitFor([&] { return sp->pending() == 0; }, 10000));
    }
    {
        ScopedPrompter sp;
        sp->expectSaveFile(QString());  // the dialog that names the new farm, cancelled
        pulsar("nuevaFinca");
        EXPECT_TRUE(QTest::qWaitFor([&] { return sp->pending() == 0; }, 10000));
    }
    const int poblacion = r->tabs().indexOf(r->tab(106));
    ASSERT_GT(poblacion, 0);
    {
        ScopedPrompter sp;
        pulsar("informes");
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->currentTab() == poblacion; }, 10000));
    }
    EXPECT_FALSE(fincaAbierta());
}

TEST_F(PrincipalTest, TheRecentFileShowsTheLastFarmFile) {
    settings::saveText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"),
                       QStringLiteral("/fincas/La Esperanza.fin"));
    frmPrincipal w;
    w.MDIForm_Load();
    EXPECT_EQ(cinta::ObtenerCinta()->systemMenu().recentFiles(), QStringList{QStringLiteral("/fincas/La Esperanza.fin")});
}

TEST_F(PrincipalTest, TheEnableStatesFollowTheFarmAndTheRole) {
    frmPrincipal w;
    w.MDIForm_Load();
    // The commands of the file menu and of the first tools; the whole ribbon per role is
    // the enable-state suite's.
    const QSet<int> universo{400, 401, 402, 405, 406, 407, 409, 410, 411, 412, 500, 805, 806, 1347, 1307,
                             1308, 1414, 1432, 1415, 1434, 1445, 1448, 1449, 1450};
    const auto habilitados = [&universo] { return ::habilitados() & universo; };
    const QSet<int> inicial{400, 402, 405, 410, 412, 1434, 1445};
    // Every role sees the same file commands; the role takes some tools away.
    struct Caso {
        int rol;
        QSet<int> normal;
    };
    const QSet<int> todos{400, 401, 402, 406, 407, 409, 411, 412, 500, 805, 806, 1347, 1307, 1308, 1414, 1432, 1415, 1434, 1445, 1448, 1449, 1450};
    const Caso casos[] = {
        {0, todos},
        {7, todos},
        {14, todos},
        {17, todos},
        {10, todos - QSet<int>{500, 805, 806, 1347, 1307, 1308, 1414, 1415, 1432, 1448, 1449}},  // restricted technicians
        {12, todos - QSet<int>{500, 805, 806, 1347, 1307, 1308, 1414, 1415, 1432, 1448, 1449}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rol);
        g_iRol = c.rol;
        EstadoMenus(QStringLiteral("Normal"));
        EXPECT_EQ(habilitados(), c.normal);
        // Applied twice, the same.
        EstadoMenus(QStringLiteral("Normal"));
        EXPECT_EQ(habilitados(), c.normal);
        // Any other text changes nothing.
        for (const char* otro : {"normal", "", "Inicial "}) EstadoMenus(QString::fromUtf8(otro));
        EXPECT_EQ(habilitados(), c.normal);
        EstadoMenus(QStringLiteral("Inicial"));
        EXPECT_EQ(habilitados(), inicial);
    }
}

TEST_F(PrincipalTest, EveryFileCommandRunsItsHandler) {
    // Every command id of the file menu and of the tools is bound.
    for (int id : {400, 401, 402, 405, 406, 407, 409, 410, 411, 412, 500, 805, 806, 1347, 1307, 1308, 1414, 1432, 1415, 1434, 1445, 1448, 1449, 1450})
        EXPECT_TRUE(cinta::accionDe(id)) << id;
    // Every image of the table ships as a file beside the program.
    for (int id : cinta::idsConImagen())
        EXPECT_TRUE(QFileInfo::exists(cinta::RutaIcono(cinta::ArchivoImagen(id)))) << id;

    frmPrincipal w;
    w.MDIForm_Load();
    ribbon::Ribbon* r = cinta::ObtenerCinta();
    for (int id : cinta::idsConImagen()) EXPECT_TRUE(r->images().contains(id)) << id;

    // "Pantalla Inicial" shows the home page again after the viewer was closed.
    w.frmInforme()->close();
    ASSERT_FALSE(w.frmInforme()->isVisibleTo(&w));
    ASSERT_TRUE(r->execute(1445));
    EXPECT_TRUE(w.frmInforme()->isVisibleTo(&w));

    // The button parts of the split buttons run nothing (no prompt, no change).
    EXPECT_TRUE(r->findControl(ControlType::SplitButton, 408)->execute());

    // "&Imprimir" reaches the print command: with a farm open it would print the viewer.
    EstadoMenus(QStringLiteral("Normal"));
    {
        ScopedPrompter sp;
        sp->expectPrinter(false);
        ASSERT_TRUE(r->execute(411));
    }
    // "Salir" unloads the main window.
    w.show();
    ASSERT_TRUE(r->execute(412));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.property("descargado").toBool());
}

TEST_F(PrincipalTest, ClickingPantallaInicialOnScreenShowsTheHomePage) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ribbon::Ribbon* r = cinta::ObtenerCinta();
    w.frmInforme()->close();
    QToolButton* boton = r->buttonFor(r->findControl(ControlType::Button, 1445));
    ASSERT_NE(boton, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(boton));
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_TRUE(w.frmInforme()->isVisible());
    w.close();
}

TEST_F(PrincipalTest, TheExitUnloadsEveryOtherWindowAndSavesThePosition) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    auto* hija = new QWidget;
    hija->setObjectName(QStringLiteral("frmOtra"));
    hija->setAttribute(Qt::WA_DeleteOnClose);
    w.mdi()->addSubWindow(hija)->show();
    // A form that is loaded but hidden and not a child of the frame is unloaded too.
    auto* suelta = new QWidget;
    suelta->setObjectName(QStringLiteral("frmSuelta"));
    suelta->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> vHija = hija, vSuelta = suelta;

    w.mnuArSalir_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.property("descargado").toBool());
    EXPECT_TRUE(vHija.isNull());
    EXPECT_TRUE(vSuelta.isNull());
    EXPECT_FALSE(w.frmInforme()->isVisibleTo(&w));
    // The window's position is kept for the next start.
    EXPECT_FALSE(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER,
                                        QStringLiteral("SOFTWARE\\Tessalin\\") + kProducto + QStringLiteral("\\Winpos"),
                                        QStringLiteral("frmPrincipal"))
                     .toString()
                     .isEmpty());
    delete vSuelta;
}

TEST_F(PrincipalTest, RefusingTheFarmWindowsQuestionCancelsTheExit) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    auto* potreros = new VentanaQuePregunta;
    potreros->setObjectName(QStringLiteral("frmPotreros"));
    QMdiSubWindow* marco = w.mdi()->addSubWindow(potreros);
    marco->show();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("cerrar la finca actual"));
        // By the exit command and by the close box alike.
        w.mnuArSalir_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(marco->isVisible());
        EXPECT_FALSE(w.property("descargado").toBool());
        EXPECT_EQ(potreros->preguntas, 1);  // asked once: the refusal is final
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("cerrar la finca actual"));
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("cerrar la finca actual"));
        w.mnuArSalir_Click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.property("descargado").toBool());
    }
}

TEST_F(PrincipalTest, TheRoleAndTheProfileAreSettingsOfTheInstallation) {
    cinta::CargarPerfilInstalacion();
    EXPECT_EQ(g_iRol, 0);
    EXPECT_EQ(g_iPerfilAsociacion, 0);
    settings::setInstallation(QStringLiteral("Asociacion/Rol"), QStringLiteral("17"));
    settings::setInstallation(QStringLiteral("Asociacion/PerfilAsociacion"), QStringLiteral("5"));
    cinta::CargarPerfilInstalacion();
    EXPECT_EQ(g_iRol, 17);
    EXPECT_EQ(g_iPerfilAsociacion, 5);
}

// Drives the modal login dialog once it is up.
void alMostrarLogin(std::function<void(frmConexionExterna&)> f) {
    QTimer::singleShot(0, [f] {
        auto* dlg = qobject_cast<frmConexionExterna*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Conexión externa"));
        EXPECT_EQ(dlg->txtPassword->echoMode(), QLineEdit::Password);
        f(*dlg);
    });
}

TEST_F(PrincipalTest, TheResearchRoleStartsOnlyAfterTheExternalLogin) {
    g_iRol = 17;
    const QString winpos = QStringLiteral("SOFTWARE\\Tessalin\\") + kProducto + QStringLiteral("\\Winpos");
    {
        SCOPED_TRACE("Cancelar ends the program before the separators are touched");
        ConfiguracionNueva limpia;
        frmPrincipal w;
        alMostrarLogin([](frmConexionExterna& d) { d.cmdCancelar_Click(); });
        w.MDIForm_Load();
        EXPECT_TRUE(w.property("descargado").toBool());
        EXPECT_TRUE(ajuste(QStringLiteral("SeparadorDecimalOriginal")).isEmpty());
        EXPECT_EQ(cinta::ObtenerCinta(), nullptr);
        // The unload that follows still saves the position.
        EXPECT_FALSE(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, winpos, QStringLiteral("frmPrincipal"))
                         .toString()
                         .isEmpty());
    }
    {
        SCOPED_TRACE("with no validation service configured nobody is authorised");
        ScopedPrompter sp;
        // The missing namespace and address go to the error controller; the offline check
        // then refuses.
        sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados"));
        sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No está autorizado para ingresar a Campolira"));
        frmPrincipal w;
        alMostrarLogin([](frmConexionExterna& d) {
            d.txtUsuario->setText(QStringLiteral("ana"));
            d.txtPassword->setText(QStringLiteral("clave"));
            d.cmdAceptar_Click();
            EXPECT_FALSE(d.bAutorizado);
            EXPECT_FALSE(d.bCancelado);
        });
        w.MDIForm_Load();
        EXPECT_TRUE(w.property("descargado").toBool());
        ASSERT_EQ(sp->prompts().size(), 3u);
        EXPECT_EQ(sp->prompts()[2].flags, ui::vbOKOnly);
    }
    {
        SCOPED_TRACE("an accepted user goes on with the start-up");
        QString usuario, clave;
        frmConexionExterna::setValidador([&](const QString& u, const QString& c) {
            usuario = u;
            clave = c;
            return u == QLatin1String("ana");
        });
        frmPrincipal w;
        alMostrarLogin([](frmConexionExterna& d) {
            d.txtUsuario->setText(QStringLiteral("ana"));
            d.txtPassword->setText(QStringLiteral("clave"));
            d.cmdAceptar_Click();
        });
        w.MDIForm_Load();
        EXPECT_FALSE(w.property("descargado").toBool());
        EXPECT_EQ(usuario, QStringLiteral("ana"));
        EXPECT_EQ(clave, QStringLiteral("clave"));
        EXPECT_NE(cinta::ObtenerCinta(), nullptr);
    }
    // Another role never asks, and the dialog authorises nobody outside role 17.
    g_iRol = 0;
    frmConexionExterna::setValidador([](const QString&, const QString&) { return true; });
    frmConexionExterna d;
    EXPECT_FALSE(d.AutorizadoIngreso());
}

TEST_F(PrincipalTest, AClickOnTheStatusBarShowsTheMultiFarmWindow) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto multifincas = [&] {
        int n = 0;
        for (QMdiSubWindow* s : w.mdi()->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("frmMultifinca")) ++n;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmMultifinca") && t->isVisible()) ++n;
        return n;
    };
    ASSERT_EQ(multifincas(), 0);
    QTest::mouseClick(w.panel(QStringLiteral("TotalAnimales")), Qt::LeftButton);
    EXPECT_EQ(multifincas(), 1);
    QTest::mouseClick(w.panel(QStringLiteral("Mensajes")), Qt::LeftButton);
    EXPECT_EQ(multifincas(), 2);
    w.close();
}

}  // namespace

// A page attribute as the browser reports it (lower-cased names).
TEST(ObtenerAtributo, FindsTheAttributeAsTheBrowserReportsIt) {
    corv::web::PageElement td;
    td.tag = QStringLiteral("TD");
    td.attributes.insert(QStringLiteral("tipo"), QStringLiteral("Categorico"));  // lower-cased by the page
    td.attributes.insert(QStringLiteral("Valor"), QStringLiteral("x"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Tipo")), QStringLiteral("Categorico"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Valor")), QStringLiteral("x"));
    EXPECT_EQ(frmPrincipal::ObtenerAtributo(td, QStringLiteral("Otro")), QString());
}

// The ribbon's dispatcher: the id ranges, the window list, styles and font sizes, the
// commands written in the dispatcher, the report types and listing numbers it writes, the
// commands that wait for their launcher, and the commands of the main window itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTabBar>

#include "app/cinta.h"
#include "app/frmGranja.h"
#include "app/frmPrincipal.h"
#include "comun/CDatosFinca.h"
#include "comun/RegTool.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "entry/frmDatos.h"
#include "herd/GlobalesAnimal.h"
#include "listings/basListados.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "comun/ParametrosInforme.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::ribbon::Control;
using corv::ribbon::ControlType;
using corv::test::ScopedPrompter;

namespace {

const QString kClaveDispositivo = QStringLiteral("SOFTWARE\\VELDA\\Corvalenta V2021");

// An analysis window of a drone photograph, as the window registry hands it out.
class VentanaDron : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString m_RutaArchivo MEMBER m_RutaArchivo)
public:
    QString m_RutaArchivo;
    QStringList llamadas;
    Q_INVOKABLE void ProcesarImagen() { llamadas << QStringLiteral("ProcesarImagen:") + m_RutaArchivo; }
    Q_INVOKABLE void PintarProteina() { llamadas << QStringLiteral("PintarProteina"); }
};

class DespachoTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        g_iTipoDispositivo = 1;
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        ventanas::olvidarTodas();
        principal.reset();
        g_dbFinca.reset();
        paths::setConfigDir(anterior_);
        settings::reload();
        g_iPerfilAsociacion = 0;
        g_iTipoDispositivo = 1;
        g_estadoAnimal.reiniciar();
    }
    // A control bearing the id, outside the ribbon, executed as the ribbon's event does.
    void ejecutar(int id, const QString& parametro = {}, bool marcado = false) {
        Control* c = suelta.addTabRowControl(ControlType::Button, id, QStringLiteral("x"));
        c->setParameter(parametro);
        c->setChecked(marcado);
        cinta::Execute(*c);
    }
    QMdiSubWindow* hija(const QString& nombre) {
        auto* w = new QWidget;
        w->setObjectName(nombre);
        w->setWindowTitle(nombre);
        QMdiSubWindow* sub = principal->mdi()->addSubWindow(w);
        sub->setObjectName(nombre);
        sub->show();
        return sub;
    }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
    ribbon::Ribbon suelta;
};

TEST_F(DespachoTest, TheIdRangesReachTheirActionAndTheRestDoNothing) {
    cinta::m_iTamanoFuente[0] = 0;
    cinta::m_iTamanoFuente[1] = 11;
    cinta::m_iTamanoFuente[2] = 13;
    cinta::m_iTamanoFuente[3] = 16;
    QMdiSubWindow* a = hija(QStringLiteral("frmA"));
    QMdiSubWindow* b = hija(QStringLiteral("frmB"));
    const QString idA = QString::number(cinta::IdVentana(a->widget()));
    enum class Efecto { Nada, Ventana, Estilo, Fuente };
    struct Caso {
        int id;
        Efecto efecto;
    };
    const Caso casos[] = {
        {2889, Efecto::Nada},  {2890, Efecto::Estilo}, {2898, Efecto::Estilo},  {2902, Efecto::Estilo},
        {2903, Efecto::Nada},  {2999, Efecto::Nada},   {3000, Efecto::Ventana}, {3500, Efecto::Ventana},
        {3999, Efecto::Ventana}, {4000, Efecto::Nada}, {32882, Efecto::Nada},   {32883, Efecto::Fuente},
        {32886, Efecto::Fuente}, {32887, Efecto::Nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ScopedPrompter sp;  // no command here asks anything
        cinta::SetStyle(2896);
        cinta->setFontHeight(7);
        principal->mdi()->setActiveSubWindow(b);
        ejecutar(c.id, idA);
        EXPECT_EQ(principal->mdi()->activeSubWindow() == a, c.efecto == Efecto::Ventana);
        EXPECT_EQ(cinta::g_iEstiloActual == c.id, c.efecto == Efecto::Estilo);
        if (c.efecto == Efecto::Estilo) EXPECT_EQ(cinta->visualStyle(), c.id);
        else EXPECT_EQ(cinta->visualStyle(), 2896);
        EXPECT_EQ(cinta->fontHeight() != 7, c.efecto == Efecto::Fuente);
    }
}

TEST_F(DespachoTest, TheWindowListBringsForwardTheNamedWindowOnly) {
    QMdiSubWindow* a = hija(QStringLiteral("frmA"));
    QMdiSubWindow* b = hija(QStringLiteral("frmB"));
    const qint64 idA = cinta::IdVentana(a->widget());
    EXPECT_EQ(cinta::IdVentana(a->widget()), idA);  // the same number for its life
    EXPECT_NE(cinta::IdVentana(b->widget()), idA);
    EXPECT_EQ(cinta::VentanaDeId(idA), a->widget());
    ScopedPrompter sp;
    principal->mdi()->setActiveSubWindow(b);
    ejecutar(3001, QString::number(idA));
    EXPECT_EQ(principal->mdi()->activeSubWindow(), a);
    // A window closed since the list was filled, and a parameter that is no number: nothing.
    principal->mdi()->setActiveSubWindow(b);
    const qint64 idB = cinta::IdVentana(b->widget());
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ejecutar(3002, QString::number(idA));
    // With no farm open the controller shows its box for the conversion; going on is harmless.
    sp->expectMsgBox(ui::vbIgnore, QStringLiteral("Error en los Datos Ingresados"));
    ejecutar(3003, QStringLiteral("#12"));
    EXPECT_EQ(principal->mdi()->activeSubWindow(), b);
    EXPECT_EQ(cinta::VentanaDeId(idA), nullptr);
    EXPECT_EQ(cinta::VentanaDeId(idB), b->widget());
}

TEST_F(DespachoTest, StylesApplyTheirSheetAndSystemButtonAndFontsTheirHeight) {
    struct Caso {
        int id;
        bool hoja;
        bool soloTexto;
    };
    const Caso casos[] = {{2890, true, false}, {2893, true, false}, {2894, true, true}, {2896, true, true},
                          {2898, false, false}, {2899, true, true}, {2901, true, true}, {2902, true, true}};
    QSet<QString> hojas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(cinta->execute(c.id));
        EXPECT_EQ(cinta::g_iEstiloActual, c.id);
        EXPECT_EQ(cinta->styleSheet(), cinta::HojaEstilo(c.id));
        EXPECT_EQ(!cinta->styleSheet().isEmpty(), c.hoja);
        EXPECT_EQ(cinta->systemMenu().captionOnly(), c.soloTexto);
        hojas.insert(cinta->styleSheet());
    }
    // Each style its own sheet.
    EXPECT_EQ(hojas.size(), 8);
    // An id outside the table is only remembered.
    cinta::SetStyle(2899);
    cinta::SetStyle(3100);
    EXPECT_EQ(cinta::g_iEstiloActual, 3100);
    EXPECT_EQ(cinta->visualStyle(), 2899);

    const struct {
        int id;
        int altura;
    } fuentes[] = {{32885, 13}, {32884, 11}, {32884, 11}, {32886, 16}, {32883, 0}};
    for (const auto& f : fuentes) {
        ASSERT_TRUE(cinta->execute(f.id));
        EXPECT_EQ(cinta->fontHeight(), f.altura) << f.id;
        EXPECT_TRUE(cinta->findControl(ControlType::RadioButton, f.id, false)->checked());
    }
}

TEST_F(DespachoTest, SplitButtonsAndIndicatorsRunNothing) {
    ScopedPrompter sp;  // any prompt would fail
    for (Control* c : cinta->allControls()) {
        if (c->type() != ControlType::SplitButton && c->id() != 947 && c->id() != 948) continue;
        EXPECT_FALSE(cinta::accionDe(c->id())) << c->id();
        cinta::Execute(*c);
    }
    // Every other control of the tabs and the file menu has its row.
    for (Control* c : cinta->allControls()) {
        if (c->type() == ControlType::SplitButton || c->type() == ControlType::Popup ||
            c->type() == ControlType::ButtonPopup || c->id() == 947 || c->id() == 948)
            continue;
        if (c->id() >= 2890 && c->id() <= 2902) continue;
        if (c->id() >= 32883 && c->id() <= 32886) continue;
        EXPECT_TRUE(cinta::accionDe(c->id())) << c->id() << " " << c->caption().toStdString();
    }
}

TEST_F(DespachoTest, ReportCommandsWriteTheirTypeAndListingCommandsTheirNumber) {
    // The report launchers act only with a farm open, and the ribbon then is in its
    // "Normal" state (the launchers heed the role's enable states).
    test::FarmFile farm;
    g_dbFinca = farm.db();
    EstadoMenus(QStringLiteral("Normal"));
    struct Caso {
        int id;
        qint16 tipo;  // 0: not written
    };
    const Caso casos[] = {{821, 1}, {935, 1}, {1010, 1}, {1113, 1}, {822, 2}, {936, 2}, {1011, 2}, {1114, 2},
                          {823, 5}, {824, 5}, {825, 5},  {937, 5},  {938, 5}, {939, 5}, {1012, 5}, {1014, 5},
                          {1016, 5}, {1115, 5}, {1117, 5}, {1119, 5}, {943, 6}, {1320, 6}, {1321, 6}, {940, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        g_iTipoReporte = 99;
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, cinta::kNoDisponible);
        ejecutar(c.id);
        EXPECT_EQ(g_iTipoReporte, c.tipo ? c.tipo : 99);
    }
    // "Heredabilidad": a report type, then a listing (whose source the farm lacks yet).
    for (const auto& [id, tipo] : {std::pair{1015, 5}, std::pair{1118, 5}}) {
        g_iTipoReporte = 0;
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, cinta::kNoDisponible);
        ejecutar(id);
        EXPECT_EQ(g_iTipoReporte, tipo) << id;
    }
    // The analysis of variance: its number, then its wizard is missing.
    for (const auto& [id, numero] : {std::pair{519, 69}}) {
        iNumeroListado = 0;
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, cinta::kNoDisponible);
        ejecutar(id);
        EXPECT_EQ(iNumeroListado, numero) << id;
    }
}

TEST_F(DespachoTest, EveryCommandWaitingForItsLauncherSaysSo) {
    const QList<cinta::Pendiente> pendientes = cinta::comandosPendientes();
    ASSERT_FALSE(pendientes.isEmpty());
    QSet<int> vistos;
    for (const cinta::Pendiente& p : pendientes) {
        SCOPED_TRACE(p.id);
        EXPECT_FALSE(vistos.contains(p.id));
        vistos.insert(p.id);
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Esta opción no está disponible todavía."));
        ejecutar(p.id);
        EXPECT_EQ(sp->prompts().size(), 1u);
    }
    // The ones no system window backs either.
    for (int id : {525, 831, 1321}) EXPECT_TRUE(vistos.contains(id)) << id;
}

TEST_F(DespachoTest, TheDisplayKindChangesOnlyFromTheOtherItemAndAfterTheUsersYes) {
    {
        ScopedPrompter sp;  // the marked item does nothing
        ASSERT_TRUE(cinta->execute(1453));
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("Se cerrará Corvalenta"));
        ASSERT_TRUE(cinta->execute(1454));
        EXPECT_FALSE(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, kClaveDispositivo, "TipoDispositivo").isValid());
        EXPECT_FALSE(principal->property("descargado").toBool());
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("¿Está seguro de continuar?"));
        ASSERT_TRUE(cinta->execute(1454));
        EXPECT_EQ(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, kClaveDispositivo, "TipoDispositivo").toString(),
                  "Tablet");
        EXPECT_TRUE(principal->property("descargado").toBool());
    }
    // The next start reads it.
    frmPrincipal otro;
    otro.MDIForm_Load();
    EXPECT_EQ(g_iTipoDispositivo, 2);
    EXPECT_TRUE(cinta::ObtenerCinta()->findControl(ControlType::CheckBox, 1454, false)->checked());
}

TEST_F(DespachoTest, TheCalculatorIsTheInstallationsProgramStartedWithoutAShell) {
    struct Caso {
        QString programa;
        const char* mensaje;  // nullptr: started
    };
    const Caso casos[] = {
        {QString(), "no tiene configurada una calculadora"},
        {QStringLiteral("calc.exe"), "no tiene configurada una calculadora"},
        {QStringLiteral("/bin/true; rm -rf /tmp/x"), "No se pudo iniciar la calculadora"},
        {QStringLiteral("/no/existe/calc"), "No se pudo iniciar la calculadora"},
        {QStringLiteral("/bin/true"), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.programa.toStdString());
        settings::setInstallation(cinta::kClaveCalculadora, c.programa);
        ScopedPrompter sp;
        if (c.mensaje) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        ASSERT_TRUE(cinta->execute(1446));
    }
}

TEST_F(DespachoTest, TheDroneAnalysisAsksForAPhotographAndHandsItToItsWindow) {
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, cinta::kNoDisponible);
        cinta::ImagenDron(1);
    }
    EXPECT_EQ(cinta::VentanaDron(0), "frmGraficaDron");
    EXPECT_EQ(cinta::VentanaDron(3), "frmGraficaDronMineralQuimico");
    QPointer<VentanaDron> ventana;
    ventanas::registrar(QStringLiteral("frmGraficaDronAforo"), [&ventana] {
        ventana = new VentanaDron;
        return ventana.data();
    });
    {
        ScopedPrompter sp;  // cancelled: no window
        sp->expectOpenFile(QString());
        cinta::ImagenDron(1);
        EXPECT_TRUE(ventana.isNull());
    }
    ScopedPrompter sp;
    sp->expectOpenFile(QStringLiteral("/fotos/potrero norte.JPG"));
    cinta::ImagenDron(1);
    ASSERT_FALSE(ventana.isNull());
    EXPECT_EQ(ventana->llamadas, (QStringList{"ProcesarImagen:/fotos/potrero norte.JPG", "PintarProteina"}));
}

TEST_F(DespachoTest, TheAnimalCardClearsTheCardFlagAndIsBroughtForwardWhenOpen) {
    test::FarmFile farm;
    g_dbFinca = farm.db();
    g_estadoAnimal.bSalidaGrabada = true;
    ejecutar(801);
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
    QWidget* ficha = basFunciones::formularioCargado(QStringLiteral("frmAnimal"));
    ASSERT_NE(ficha, nullptr);
    g_estadoAnimal.bSalidaGrabada = true;
    hija(QStringLiteral("frmOtra"));
    ejecutar(803);
    EXPECT_FALSE(g_estadoAnimal.bSalidaGrabada);
    EXPECT_EQ(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), ficha);
    EXPECT_EQ(principal->mdi()->activeSubWindow()->widget(), ficha);
}

TEST_F(DespachoTest, AnimalesParaRegistroChecksTheTechnicianAndTheVisit) {
    test::FarmFile farm;
    g_dbFinca = farm.db();
    {
        SCOPED_TRACE("no technician: the farm data, on its owner's tab");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No ha ingresado el nombre del Técnico de la finca."));
        cinta::AnimalesParaRegistro();
        frmGranja* g = frmGranja::Cargado();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->tabGranja->currentIndex(), 1);
        EXPECT_EQ(sp->prompts()[0].flags & 0x70, ui::vbInformation);
    }
    farm.db()->exec("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomProp1', '   ')");
    CDatosFinca::NullInstancia();
    struct Caso {
        int perfil;
        bool visita;
        const char* mensaje;
    };
    const Caso casos[] = {
        {0, false, "Esta opción no está disponible todavía."},  // frmAnimalRegistro: a name of blanks passes
        {2, false, "El sistema no registra una visita activa o aprobada"},
        {4, false, "Sincronice el sistema."},
        {4, true, "Esta opción no está disponible todavía."},  // frmAnimalRegistroLM
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfil * 10 + c.visita);
        g_iPerfilAsociacion = c.perfil;
        farm.db()->exec("DELETE FROM TecnicoReporteLM");
        if (c.visita)
            farm.db()->exec("INSERT INTO TecnicoReporteLM (Tecnico, FechaInicio, FechaTentativa, Estado) VALUES "
                            "('Ruiz', '2020-01-01', '2020-01-01', 2)");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        cinta::AnimalesParaRegistro();
    }
}

TEST_F(DespachoTest, TheActiveOrApprovedVisitIsTheLatestStartedOne) {
    test::FarmFile farm;
    g_dbFinca = farm.db();
    EXPECT_EQ(cinta::VisitaActivaOAprobada(), 0);
    farm.db()->exec("INSERT INTO TecnicoReporteLM (IDTecnicoReporteLM, Tecnico, FechaInicio, FechaTentativa, Estado) VALUES "
                    "(1, 'a', '2024-01-01', '2024-01-01', 1), (2, 'b', '2024-01-01', '2024-03-01', 5), "
                    "(3, 'c', '2024-01-01', '2024-04-01', 6), (4, 'd', '2030-01-01', '2030-01-01', 2), "
                    "(5, 'e', '2024-01-01', '2024-05-01', 0)");
    EXPECT_EQ(cinta::VisitaActivaOAprobada(QDate(2024, 6, 1)), 2);
    EXPECT_EQ(cinta::VisitaActivaOAprobada(QDate(2023, 12, 31)), 0);
}

TEST_F(DespachoTest, WindowsOfOtherSubsystemsOpenThroughTheRegistryOrSayTheyAreMissing) {
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, cinta::kNoDisponible);
        cinta::AbrirSeleccionVideodata(3);
    }
    // The wizard starts afresh each time, with the command's indicator type.
    QPointer<VentanaDron> ventana;
    int creadas = 0;
    ventanas::registrar(QStringLiteral("frmSeleccionVideodata"), [&] {
        ++creadas;
        ventana = new VentanaDron;
        ventana->setObjectName(QStringLiteral("frmSeleccionVideodata"));
        return ventana.data();
    });
    ScopedPrompter sp;
    EstadoMenus(QStringLiteral("Normal"));
    ASSERT_TRUE(cinta->execute(1120));
    ASSERT_TRUE(cinta->execute(1017));
    EXPECT_EQ(creadas, 2);
}

TEST_F(DespachoTest, TheAccountingPasswordIsForgottenWhenAFarmIsOpenedOrClosed) {
    QTemporaryDir dir;
    const QString finca = dir.filePath(QStringLiteral("A.fin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"), finca));
    QFile::setPermissions(finca, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    principal->bAutenticadoContabilidad = true;
    principal->bAutenticadoEconomia = true;
    ASSERT_TRUE(principal->AbrirBaseDatos(finca));
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
    EXPECT_FALSE(principal->bAutenticadoEconomia);
    principal->bAutenticadoContabilidad = true;
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, QStringLiteral("cerrar la finca actual"));
    principal->mnuArCerrar_Click();
    EXPECT_FALSE(fincaAbierta());
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
}

TEST_F(DespachoTest, TheRecentFileOpensThatFarmAsTheOpenCommandDoes) {
    QTemporaryDir dir;
    const QString finca = dir.filePath(QStringLiteral("Reciente.fin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORV_TEST_PROGRAM_DIR "/pFinca.bkp"), finca));
    QFile::setPermissions(finca, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    settings::saveText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"), finca);
    cinta::CrearCinta();
    ASSERT_EQ(cinta->systemMenu().recentFiles(), QStringList{finca});
    QAction* reciente = nullptr;
    for (QAction* a : cinta->systemMenuWidget()->actions())
        if (a->objectName() == QStringLiteral("archivoReciente")) reciente = a;
    ASSERT_NE(reciente, nullptr);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbNo, QStringLiteral("Es tiempo de sacar backup"));
    reciente->trigger();
    EXPECT_TRUE(fincaAbierta());
    EXPECT_EQ(g_sRutaFinca, finca);
    EXPECT_EQ(cinta::EstadoActual(), QStringLiteral("Normal"));
}

}  // namespace

#include "test_cinta_despacho.moc"

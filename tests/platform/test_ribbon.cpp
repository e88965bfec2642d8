// The ribbon: its tree built from a table of commands, the command signal, enabled and
// checked states, lookups, images by id, and the widgets that show it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/ribbon/ribbon.h"

using namespace corv::ribbon;

namespace {

// A command table as a program gives it: parent 0 is the system menu, -1 its foot, a
// negative group id below -1 names a group of the one tab, any other parent is a control.
struct Fila {
    int id;
    const char* texto;
    ControlType tipo;
    int padre;
};

constexpr int kGrupoA = -10, kGrupoB = -20;

const Fila kTabla[] = {
    {400, "&Abrir Finca", ControlType::Button, 0},
    {404, "&Actualización Archivo Finca", ControlType::SplitButton, 0},
    {405, "Convertir", ControlType::Button, 404},
    {406, "Ver reporte", ControlType::Button, 404},
    {412, "Salir", ControlType::Button, -1},
    {1414, "Exportar", ControlType::Button, kGrupoA},
    {1452, "Opciones Pantalla", ControlType::SplitButton, kGrupoA},
    {1453, "Computador", ControlType::CheckBox, 1452},
    {1454, "Tablet", ControlType::CheckBox, 1452},
    {1434, "Sincronizar", ControlType::Button, kGrupoB},
    {1401, "&Importar", ControlType::Popup, kGrupoB},
    {1402, "Animal", ControlType::Button, 1401},
    {1414, "Exportar", ControlType::Button, kGrupoB},  // one id on two controls
};

class RibbonTest : public ::testing::Test {
public:
    void SetUp() override {
        QMap<int, Control*> controles;
        tab = ribbon.insertTab(0, QStringLiteral("Herramientas"), 120);
        tab->addGroup(QStringLiteral("Excel"), 180);
        tab->addGroup(QStringLiteral("Web"), 183);
        for (const Fila& f : kTabla) {
            const QString texto = QString::fromUtf8(f.texto);
            Control* c = nullptr;
            if (f.padre == 0) c = ribbon.systemMenu().addControl(f.tipo, f.id, texto);
            else if (f.padre == -1) c = ribbon.systemMenu().addFooterControl(f.tipo, f.id, texto);
            else if (f.padre == kGrupoA) c = tab->group(180)->addControl(f.tipo, f.id, texto);
            else if (f.padre == kGrupoB) c = tab->group(183)->addControl(f.tipo, f.id, texto);
            else c = controles.value(f.padre)->addItem(f.tipo, f.id, texto);
            if (!controles.contains(f.id)) controles.insert(f.id, c);
        }
    }

    // Executes through the API and returns the ids the command signal carried.
    QList<int> ejecutar(Control* c) {
        QSignalSpy spy(&ribbon, &Ribbon::commandExecuted);
        c->execute();
        QList<int> ids;
        for (const auto& args : spy) ids << args.at(0).toInt();
        return ids;
    }

    Control* control(int id, ControlType tipo = ControlType::Button) { return ribbon.findControl(tipo, id, false); }

    Ribbon ribbon;
    Tab* tab = nullptr;
};

TEST_F(RibbonTest, TheTreeFollowsTheTable) {
    EXPECT_EQ(ribbon.objectName(), QStringLiteral("CommandBars"));
    ASSERT_EQ(ribbon.systemMenu().controls().size(), 2);
    EXPECT_EQ(ribbon.systemMenu().footerControls().size(), 1);
    Control* split = control(404, ControlType::SplitButton);
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(split->items().size(), 2);
    EXPECT_EQ(split->items().at(1)->caption(), QStringLiteral("Ver reporte"));
    EXPECT_EQ(split->items().at(1)->parentControl(), split);

    ASSERT_EQ(ribbon.tab(120), tab);
    EXPECT_EQ(ribbon.tab(999), nullptr);
    EXPECT_EQ(tab->groups().size(), 2);
    EXPECT_EQ(tab->group(183)->controls().size(), 3);
    // The first control with the id, searched in tree order: system menu, foot, tabs.
    EXPECT_EQ(control(1414)->group(), tab->group(180));
    EXPECT_EQ(control(1453, ControlType::Button), nullptr);  // the type must match too
    ASSERT_NE(control(1453, ControlType::CheckBox), nullptr);
    EXPECT_EQ(control(1453, ControlType::CheckBox)->group(), tab->group(180));

    // Tag and parameter are free texts the program reads back; the image id is the id.
    Control* c = control(1434);
    c->setTag(QStringLiteral("mnuVentanas"));
    c->setParameter(QStringLiteral("12345"));
    EXPECT_EQ(c->tag(), QStringLiteral("mnuVentanas"));
    EXPECT_EQ(c->parameter(), QStringLiteral("12345"));
    EXPECT_EQ(c->imageId(), 1434);

    // Insert positions are clamped; tabs keep their order.
    ribbon.insertTab(0, QStringLiteral("Finca"), 101);
    ribbon.insertTab(99, QStringLiteral("Última"), 130);
    ASSERT_EQ(ribbon.tabs().size(), 3);
    EXPECT_EQ(ribbon.tabs().at(0)->id(), 101);
    EXPECT_EQ(ribbon.tabs().at(2)->id(), 130);
}

TEST_F(RibbonTest, ExecutingRaisesTheCommandWithItsId) {
    EXPECT_EQ(ejecutar(control(400)), QList<int>{400});
    EXPECT_EQ(ejecutar(control(405)), QList<int>{405});  // an item of a side page
    EXPECT_EQ(ejecutar(control(412)), QList<int>{412});  // the foot of the menu
    // The button part of a split button raises its own id; the program decides it does nothing.
    EXPECT_EQ(ejecutar(control(404, ControlType::SplitButton)), QList<int>{404});

    // A popup only opens: it raises the opening, never a command.
    QSignalSpy abre(&ribbon, &Ribbon::popupOpening);
    EXPECT_TRUE(ejecutar(control(1401, ControlType::Popup)).isEmpty());
    ASSERT_EQ(abre.size(), 1);
    EXPECT_EQ(abre.at(0).at(0).value<Control*>()->id(), 1401);

    // Ribbon::execute(id) chooses the first executable control with the id.
    QSignalSpy spy(&ribbon, &Ribbon::commandExecuted);
    control(1414)->setEnabled(false);
    EXPECT_TRUE(ribbon.execute(1414));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(1).value<Control*>()->group(), tab->group(183));
    EXPECT_FALSE(ribbon.execute(9999));
}

TEST_F(RibbonTest, DisabledOrHiddenControlsAndTheItemsTheyHoldCannotBeExecuted) {
    struct Caso {
        const char* que;
        std::function<void(RibbonTest&)> preparar;
        int id;
        ControlType tipo;
    };
    const Caso casos[] = {
        {"a disabled button", [](RibbonTest& t) { t.control(400)->setEnabled(false); }, 400, ControlType::Button},
        {"an item of a disabled split button",
         [](RibbonTest& t) { t.control(404, ControlType::SplitButton)->setEnabled(false); }, 405, ControlType::Button},
        {"an item of a disabled popup",
         [](RibbonTest& t) { t.control(1401, ControlType::Popup)->setEnabled(false); }, 1402, ControlType::Button},
        {"a hidden control", [](RibbonTest& t) { t.control(1434)->setVisible(false); }, 1434, ControlType::Button},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (Control* x : ribbon.allControls()) {
            x->setEnabled(true);
            x->setVisible(true);
        }
        Control* objetivo = control(c.id, c.tipo);
        ASSERT_TRUE(objetivo->isExecutable());
        c.preparar(*this);
        EXPECT_FALSE(objetivo->isExecutable());
        EXPECT_TRUE(ejecutar(objetivo).isEmpty());
        EXPECT_FALSE(ribbon.execute(c.id));
    }
    // Enabled again, it runs.
    control(400)->setEnabled(true);
    EXPECT_EQ(ejecutar(control(400)), QList<int>{400});
}

TEST_F(RibbonTest, LookupsPassOverHiddenControlsOnlyWhenAsked) {
    Control* split = control(404, ControlType::SplitButton);
    split->setVisible(false);
    EXPECT_EQ(ribbon.findControl(ControlType::Button, 405, true), nullptr);
    EXPECT_EQ(ribbon.findControl(ControlType::Button, 405, false), split->items().at(0));
}

TEST_F(RibbonTest, TheMarkIsTheProgramsToSet) {
    Control* computador = control(1453, ControlType::CheckBox);
    computador->setChecked(true);
    EXPECT_TRUE(computador->action()->isChecked());
    // Choosing it, from the API or from its action, reports it and leaves the mark.
    EXPECT_EQ(ejecutar(computador), QList<int>{1453});
    QSignalSpy spy(&ribbon, &Ribbon::commandExecuted);
    computador->action()->trigger();
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(computador->checked());
    EXPECT_TRUE(computador->action()->isChecked());
    computador->setChecked(false);
    EXPECT_FALSE(computador->action()->isChecked());
    // A plain button shows its checked state too.
    control(400)->setChecked(true);
    EXPECT_TRUE(control(400)->action()->isCheckable());
    EXPECT_TRUE(control(400)->action()->isChecked());
}

TEST_F(RibbonTest, ImagesAreLoadedByIdAndShownByTheControlsThatBearIt) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("400.png"));
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(png));

    Control* abrir = control(400);
    EXPECT_TRUE(abrir->action()->icon().isNull());
    EXPECT_TRUE(ribbon.images().loadImage(png, 400));
    EXPECT_FALSE(abrir->action()->icon().isNull());
    // Another control can show that image by its image id.
    control(1434)->setImageId(400);
    EXPECT_FALSE(control(1434)->action()->icon().isNull());
    // Caption only: no image.
    abrir->setCaptionOnly(true);
    EXPECT_TRUE(abrir->action()->icon().isNull());
    // A file that cannot be read leaves no image under its id, without failing.
    EXPECT_FALSE(ribbon.images().loadImage(dir.filePath(QStringLiteral("no.png")), 1414));
    EXPECT_FALSE(ribbon.images().contains(1414));
    EXPECT_TRUE(control(1414)->action()->icon().isNull());
}

TEST_F(RibbonTest, TheSystemMenuShowsItsListTheRecentFileAndItsFoot) {
    ribbon.systemMenu().setCaption(QStringLiteral("Archivo"));
    ribbon.systemMenu().addRecentFile(QStringLiteral("/fincas/La Esperanza.fin"));
    QSignalSpy reciente(&ribbon, &Ribbon::recentFileChosen);
    QMenu* menu = ribbon.systemMenuWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ribbon.systemButton()->text(), QStringLiteral("Archivo"));

    QStringList textos;
    QAction* accionReciente = nullptr;
    for (QAction* a : menu->actions()) {
        textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->text().endsWith(QLatin1String(".fin"))) accionReciente = a;
    }
    EXPECT_EQ(textos, (QStringList{QStringLiteral("&Abrir Finca"), QStringLiteral("&Actualización Archivo Finca"),
                                   QStringLiteral("-"), QStringLiteral("/fincas/La Esperanza.fin"),
                                   QStringLiteral("-"), QStringLiteral("Salir")}));
    // The split button's items open on a side page.
    QMenu* lado = control(404, ControlType::SplitButton)->action()->menu<QMenu*>();
    ASSERT_NE(lado, nullptr);
    EXPECT_EQ(lado->actions().size(), 2);
    ASSERT_NE(accionReciente, nullptr);
    accionReciente->trigger();
    ASSERT_EQ(reciente.size(), 1);
    EXPECT_EQ(reciente.at(0).at(0).toString(), QStringLiteral("/fincas/La Esperanza.fin"));
}

TEST_F(RibbonTest, APopupMayRefillItsItemsAsItOpens) {
    // The window list: emptied and filled each time it opens.
    Control* ventanas = ribbon.addTabRowControl(ControlType::ButtonPopup, 0, QStringLiteral("Ventanas"));
    ventanas->setRightAligned(true);
    ventanas->setTag(QStringLiteral("mnuVentanas"));
    int veces = 0;
    QObject::connect(&ribbon, &Ribbon::popupOpening, [&](Control* p) {
        if (p->tag() != QLatin1String("mnuVentanas")) return;
        ++veces;
        p->clearItems();
        for (int i = 1; i <= veces; ++i)
            p->addItem(ControlType::Button, 3000 + i, QStringLiteral("Ventana %1").arg(i))->setParameter(QString::number(i));
    });
    QMenu* menu = ribbon.menuFor(ventanas);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    emit menu->aboutToShow();
    EXPECT_EQ(veces, 2);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Ventana 2"));
    QSignalSpy spy(&ribbon, &Ribbon::commandExecuted);
    menu->actions().at(1)->trigger();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3002);
    EXPECT_EQ(spy.at(0).at(1).value<Control*>()->parameter(), QStringLiteral("2"));
}

TEST_F(RibbonTest, ClickingAButtonOnScreenRaisesItsCommand) {
    ribbon.resize(900, 140);
    ribbon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    QToolButton* sincronizar = ribbon.buttonFor(control(1434));
    ASSERT_NE(sincronizar, nullptr);
    EXPECT_EQ(sincronizar->text(), QStringLiteral("Sincronizar"));

    QSignalSpy spy(&ribbon, &Ribbon::commandExecuted);
    QTest::mouseClick(sincronizar, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1434);

    // Disabled from the program, the button on screen follows and the click does nothing.
    control(1434)->setEnabled(false);
    EXPECT_FALSE(sincronizar->isEnabled());
    QTest::mouseClick(sincronizar, Qt::LeftButton);
    EXPECT_EQ(spy.size(), 1);

    // After the tabs are rebuilt the new controls have their own buttons.
    ribbon.removeAllTabs();
    Tab* nueva = ribbon.insertTab(0, QStringLiteral("Finca"), 101);
    Control* finca = nueva->addGroup(QStringLiteral("Datos Finca"), 132)->addControl(ControlType::Button, 500,
                                                                                       QStringLiteral("&Finca"));
    QToolButton* boton = ribbon.buttonFor(finca);
    ASSERT_NE(boton, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(boton));
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 500);
}

TEST_F(RibbonTest, AGroupsOptionButtonIsShownOnlyWhenSwitchedOnAndRaisesNoCommand) {
    tab->group(180)->setOptionButton(true);
    ribbon.resize(900, 140);
    ribbon.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ribbon));
    QApplication::processEvents();
    auto* opcion = ribbon.findChild<QToolButton*>(QStringLiteral("opcion180"));
    ASSERT_NE(opcion, nullptr);
    EXPECT_EQ(ribbon.findChild<QToolButton*>(QStringLiteral("opcion183")), nullptr);

    QSignalSpy comandos(&ribbon, &Ribbon::commandExecuted);
    QSignalSpy opciones(&ribbon, &Ribbon::groupOptionChosen);
    QTest::mouseClick(opcion, Qt::LeftButton);
    ASSERT_EQ(opciones.size(), 1);
    EXPECT_EQ(opciones.at(0).at(0).value<Group*>(), tab->group(180));
    EXPECT_TRUE(comandos.isEmpty());
    EXPECT_FALSE(tab->group(183)->chooseOption());
    EXPECT_EQ(opciones.size(), 1);
}

TEST_F(RibbonTest, AThemeChangeOfTheDesktopAsksForARebuildAndAStyleSheetDoesNot) {
    QSignalSpy spy(&ribbon, &Ribbon::rebuildRequested);
    ribbon.setStyleSheet(QStringLiteral("QWidget { background: #eeeeee; }"));
    EXPECT_TRUE(spy.isEmpty());
    QEvent tema(QEvent::ThemeChange);
    QApplication::sendEvent(&ribbon, &tema);
    EXPECT_EQ(spy.size(), 1);
    ribbon.requestRebuild();
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(RibbonTest, TheFontHeightReachesTheWidgets) {
    ribbon.setFontHeight(16);
    ribbon.systemMenuWidget();
    EXPECT_EQ(ribbon.font().pixelSize(), 16);
    EXPECT_EQ(ribbon.systemMenuWidget()->font().pixelSize(), 16);
    ribbon.setFontHeight(0);
    EXPECT_NE(ribbon.font().pixelSize(), 16);
}

}  // namespace

// The ribbon's tree as the main window builds it: the twelve tabs with their groups,
// option buttons and controls, the popups of the tab row, the file menu, and the images.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"

using namespace corv;
using corv::ribbon::Control;
using corv::ribbon::ControlType;

namespace {

class PestanasTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iTipoDispositivo = 1;
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        principal.reset();
        paths::setConfigDir(anterior_);
        settings::reload();
        g_iTipoDispositivo = 1;
    }
    ribbon::Tab* tab(int id) { return cinta->tab(id); }
    // The groups holding a control with the id, as "tab/group".
    QStringList dondeEsta(int id) {
        QStringList l;
        for (ribbon::Tab* t : cinta->tabs())
            for (ribbon::Group* g : t->groups())
                for (Control* c : g->controls()) {
                    if (c->id() == id) l << QStringLiteral("%1/%2").arg(t->id()).arg(g->caption());
                    for (Control* i : c->items())
                        if (i->id() == id) l << QStringLiteral("%1/%2/%3").arg(t->id()).arg(g->caption(), c->caption());
                }
        return l;
    }
    static QList<int> ids(const QList<Control*>& controles) {
        QList<int> l;
        for (Control* c : controles) l << c->id();
        return l;
    }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
};

TEST_F(PestanasTest, TheTwelveTabsStandInTheirOrderWithTheirGroupsAndControls) {
    struct Caso {
        const char* titulo;
        int id;
        int grupos;
        int controles;  // every control and item of the tab
    };
    const Caso casos[] = {
        {"Finca", 101, 8, 25},        {"Ambiente", 102, 4, 18},         {"Insumos", 103, 6, 23},
        {"Nutrición", 104, 4, 11},    {"Potreros", 105, 4, 10},         {"Población", 106, 6, 31},
        {"Reproducción", 107, 7, 44}, {"Producción Leche", 108, 6, 19}, {"Producción Carne", 109, 6, 23},
        {"Salud", 110, 3, 11},        {"Administración", 111, 5, 40},   {"Herramientas", 120, 8, 59},
    };
    ASSERT_EQ(cinta->tabs().size(), 12);
    for (int i = 0; i < 12; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.titulo);
        ribbon::Tab* t = cinta->tabs()[i];
        EXPECT_EQ(t->caption(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(t->id(), c.id);
        EXPECT_EQ(t->groups().size(), c.grupos);
        int controles = 0;
        for (ribbon::Group* g : t->groups())
            for (Control* k : g->controls()) controles += 1 + int(k->items().size());
        EXPECT_EQ(controles, c.controles);
    }
}

TEST_F(PestanasTest, GroupsKeepTheirCaptionsOptionButtonsAndOrder) {
    struct Grupo {
        int tab;
        QList<int> ids;
        QList<bool> opcion;
    };
    const Grupo grupos[] = {
        {101, {132, 197, 136, 191, 138, 139, 196, 137}, {true, true, true, true, true, true, false, true}},
        {103, {189, 140, 142, 141, 143, 144}, {false, false, false, false, false, true}},
        // "In-Vitro" after "Informes", before "Videodata".
        {107, {154, 155, 156, 157, 199, 158, 159}, {true, true, false, false, false, false, false}},
        {110, {172, 173, 174}, {true, true, true}},
        {120, {180, 181, 182, 183, 186, 187, 184, 185}, {false, false, false, false, false, false, false, false}},
    };
    for (const Grupo& g : grupos) {
        SCOPED_TRACE(g.tab);
        QList<int> ids;
        QList<bool> opcion;
        for (ribbon::Group* x : tab(g.tab)->groups()) {
            ids << x->id();
            opcion << x->optionButton();
        }
        EXPECT_EQ(ids, g.ids);
        EXPECT_EQ(opcion, g.opcion);
    }
    // Captions with their blanks, as the system wrote them.
    EXPECT_EQ(tab(108)->group(162)->caption(), "  Listados  ");
    EXPECT_EQ(tab(110)->group(174)->caption(), " Listado ");
    EXPECT_EQ(cinta->findControl(ControlType::Button, 1330, false)->caption(),
              "Entradas de Novillas al Parto, Vacas  y/o Toros al Activo Fijo");
    // One group id on several tabs.
    EXPECT_EQ(tab(101)->group(132)->caption(), "Datos Finca");
    EXPECT_EQ(tab(102)->group(132)->caption(), "Lluvias");
    EXPECT_EQ(tab(102)->group(134)->caption(), "Dron");
    EXPECT_EQ(tab(104)->group(134)->caption(), "Dron Bromatológico");
    EXPECT_EQ(tab(105)->group(134)->caption(), "Dron");
}

TEST_F(PestanasTest, OneCommandIdStandsOnSeveralControls) {
    EXPECT_EQ(dondeEsta(509), (QStringList{"102/Dron", "104/Dron Bromatológico", "104/Dron Minerales", "105/Dron"}));
    EXPECT_EQ(dondeEsta(944), (QStringList{"101/Dispositivos", "107/Listados/Reproducción"}));
    EXPECT_EQ(dondeEsta(803), (QStringList{"106/Ingresar Datos/Datos"}));
}

TEST_F(PestanasTest, ControlsStandInTheTablesOrderWithTheirKinds) {
    // The inventories in the table's order, not the ids'.
    Control* inventarios = tab(106)->group(150)->control(807);
    ASSERT_NE(inventarios, nullptr);
    EXPECT_EQ(ids(inventarios->items()), (QList<int>{808, 814, 815, 810, 812, 811, 813, 816, 817, 818}));
    // "Movimientos Producto" before "Movimientos Periodo".
    EXPECT_EQ(ids(tab(103)->group(142)->controls()), (QList<int>{606, 607, 608, 610, 609, 621}));
    // Split buttons and their items; the display kind as check boxes.
    for (int id : {901, 932, 915, 907, 924, 1001, 1005, 1101, 1106, 1213, 1338, 1325, 1327, 1343, 1317, 1319, 1306,
                   1309, 1313, 1401, 1416, 1452, 946, 1483, 195, 193, 802, 807, 830})
        EXPECT_NE(cinta->findControl(ControlType::SplitButton, id, false), nullptr) << id;
    for (int id : {1453, 1454}) EXPECT_NE(cinta->findControl(ControlType::CheckBox, id, false), nullptr) << id;
    EXPECT_EQ(ids(tab(120)->group(185)->control(1452)->items()), (QList<int>{1453, 1454}));
    // Computer display: "Computador" marked.
    EXPECT_TRUE(cinta->findControl(ControlType::CheckBox, 1453, false)->checked());
    EXPECT_FALSE(cinta->findControl(ControlType::CheckBox, 1454, false)->checked());
    EXPECT_EQ(tab(111)->group(178)->controls().size(), 4);
    EXPECT_EQ(tab(108)->group(160)->control(1001)->caption(), "&Leche");
    EXPECT_EQ(tab(108)->group(162)->control(1005)->caption(), "&Leche");
}

TEST_F(PestanasTest, OnATabletTheTabletItemIsMarked) {
    g_iTipoDispositivo = 2;
    cinta::CrearCinta();
    EXPECT_FALSE(cinta->findControl(ControlType::CheckBox, 1453, false)->checked());
    EXPECT_TRUE(cinta->findControl(ControlType::CheckBox, 1454, false)->checked());
}

TEST_F(PestanasTest, TheTabRowHoldsTheWindowListAndTheOptions) {
    ASSERT_EQ(cinta->tabRowControls().size(), 2);
    Control* ventanas = cinta->tabRowControls()[0];
    EXPECT_EQ(ventanas->type(), ControlType::ButtonPopup);
    EXPECT_EQ(ventanas->id(), 0);
    EXPECT_EQ(ventanas->caption(), "Ventanas");
    EXPECT_EQ(ventanas->tag(), "mnuVentanas");
    EXPECT_TRUE(ventanas->rightAligned());
    EXPECT_TRUE(ventanas->items().isEmpty());
    Control* opciones = cinta->tabRowControls()[1];
    EXPECT_EQ(opciones->type(), ControlType::Popup);
    EXPECT_EQ(opciones->id(), 1);
    EXPECT_TRUE(opciones->rightAligned());
    ASSERT_EQ(opciones->items().size(), 2);
    Control* estilos = opciones->items()[0];
    EXPECT_EQ(estilos->caption(), "Estilos");
    QStringList titulos;
    for (Control* e : estilos->items()) titulos << e->caption();
    EXPECT_EQ(ids(estilos->items()),
              (QList<int>{2890, 2891, 2892, 2893, 2894, 2895, 2896, 2897, 2899, 2900, 2901, 2902, 2898}));
    EXPECT_EQ(titulos.last(), "System");
    EXPECT_EQ(titulos[8], "Office 2013");
    Control* fuente = opciones->items()[1];
    EXPECT_EQ(fuente->caption(), "Fuente");
    EXPECT_EQ(ids(fuente->items()), (QList<int>{32883, 32884, 32885, 32886}));
    for (Control* f : fuente->items()) EXPECT_EQ(f->type(), ControlType::RadioButton);
    EXPECT_EQ(fuente->items()[2]->caption(), "Large");
    EXPECT_TRUE(fuente->items()[1]->beginGroup());
    EXPECT_FALSE(fuente->items()[2]->beginGroup());
}

TEST_F(PestanasTest, TheFileMenuFollowsItsTable) {
    const ribbon::SystemMenu& m = cinta->systemMenu();
    EXPECT_EQ(m.caption(), "Archivo");
    EXPECT_EQ(m.imageId(), 1200);
    EXPECT_EQ(m.imageSize(), 32);
    EXPECT_EQ(ids(m.controls()), (QList<int>{400, 401, 402, 403, 404, 408, 411}));
    EXPECT_EQ(m.controls()[3]->caption(), "&Guardar como... (reportes)");
    EXPECT_TRUE(m.controls()[4]->beginGroup());
    EXPECT_TRUE(m.controls()[4]->sidePage());
    EXPECT_EQ(ids(m.controls()[4]->items()), (QList<int>{405, 406, 407}));
    EXPECT_EQ(ids(m.controls()[5]->items()), (QList<int>{409, 410}));
    ASSERT_EQ(m.footerControls().size(), 1);
    EXPECT_EQ(m.footerControls()[0]->id(), 412);
    EXPECT_EQ(m.footerControls()[0]->caption(), "Salir");
    // No last farm file: an empty recent list.
    EXPECT_TRUE(m.recentFiles().isEmpty());
    settings::saveText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo"), QString());
    cinta::CrearCinta();
    EXPECT_TRUE(cinta->systemMenu().recentFiles().isEmpty());
}

TEST_F(PestanasTest, EveryControlWithAnImageShowsItsOwnFileAndTheOthersNone) {
    // The images of the tables, loaded under the controls' ids.
    for (int id : cinta::idsConImagen()) {
        EXPECT_TRUE(QFileInfo::exists(cinta::RutaIcono(cinta::ArchivoImagen(id)))) << id;
        EXPECT_TRUE(cinta->images().contains(id)) << id;
    }
    struct Caso {
        int id;
        const char* archivo;  // "" none
    };
    const Caso casos[] = {{500, "Finca32.png"}, {403, "Guardar32.png"}, {1002, ""}, {905, ""},
                          {1003, "Leche32.png"}, {1001, "Leche32.png"}, {949, ""}, {1200, "corval32.png"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(cinta::ArchivoImagen(c.id), QString::fromUtf8(c.archivo)) << c.id;
        EXPECT_EQ(cinta->images().contains(c.id), *c.archivo != 0) << c.id;
    }
    // Ids that share a file show the same image.
    const auto imagen = [this](int id) {
        return cinta->images().icon(id).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(imagen(1001), imagen(1003));
    // With no farm open both battery indicators start green.
    for (const auto& [id, archivo] : {std::pair{947, "BateriaGpsGreen.png"}, std::pair{948, "BateriaArnesGreen.png"}}) {
        ASSERT_TRUE(cinta->images().contains(id));
        EXPECT_EQ(cinta->images().icon(id).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(cinta::RutaIcono(QString::fromLatin1(archivo))).convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace

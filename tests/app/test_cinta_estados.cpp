// The ribbon's enable states on the whole ribbon: "Inicial" and "Normal" for every
// association role from 0 to 17, and the rebuild, which puts back the state in force.
#include <gtest/gtest.h>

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

namespace {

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

// Role classes, as the table of differences between roles names them.
bool sinRol(int r) { return (r >= 0 && r <= 6) || r == 11; }
bool miembroAsociaciones(int r) { return r == 9 || r == 15; }
bool tecnicoRestringido(int r) { return r == 10 || r == 12; }
bool tecnico(int r) { return r == 8 || r == 16; }
bool administracion(int r) { return r == 14; }
bool investigacion(int r) { return r == 17; }

// Representative commands of each row of that table, and of the commands every role keeps.
const int kDron[] = {518, 519, 510, 528, 550, 506, 523, 508, 527, 507, 524, 1501, 1504, 525, 946, 949, 1483, 1484};
const int kPaso14[] = {500, 501, 503, 1305, 1344, 1303, 1304, 1301, 512, 521, 514, 522, 601, 620, 602, 619, 611,
                       613, 803, 804, 805, 806, 902, 945, 908, 914, 925, 940, 502, 1002, 1003, 1004, 1307, 1308, 1316, 526,
                       1326, 1347, 1402 /* also an import item */, 1414, 1415, 1417, 1432, 1433, 1477, 1449, 1448};
const int kSiempre[] = {400, 401, 402, 403, 406, 407, 409, 411, 412, 504, 801, 820, 808, 821, 826, 827, 511,
                        513, 618, 606, 609, 621, 614, 616, 617, 701, 703, 707, 933, 916, 935, 941,
                        942, 1009, 1006, 1010, 1017, 1018, 1102, 1103, 1104, 1105, 1112, 1109, 1113, 1120, 1121,
                        1202, 1203, 1204, 1212, 1211, 1206, 1208, 1339, 1328, 1331, 1318, 1320, 1321, 1310, 1314,
                        516, 517, 515, 1434, 1445, 1446, 1447, 1450, 1453, 1454};

class EstadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_iRol = 0;
        g_iTipoDispositivo = 1;
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        principal.reset();
        g_iRol = 0;
    }

    // Whether the user can choose the command: on every control that bears the id.
    bool usable(int id) {
        bool alguno = false;
        for (Control* c : cinta->allControls())
            if (c->id() == id) {
                if (!c->isExecutable()) return false;
                alguno = true;
            }
        EXPECT_TRUE(alguno) << "no control bears " << id;
        return alguno;
    }
    // The commands the user can choose, among those the command table knows.
    QSet<int> usables() {
        QSet<int> ids;
        for (Control* c : cinta->allControls())
            if (cinta::accionDe(c->id()) && c->isExecutable()) ids.insert(c->id());
        return ids;
    }
    Control* enTab(int tab, int id) {
        for (ribbon::Group* g : cinta->tab(tab)->groups())
            if (Control* c = g->control(id)) return c;
        return nullptr;
    }

    ConfiguracionNueva config;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
};

TEST_F(EstadosTest, InicialLeavesOnlyTheCommandsThatNeedNoFarmForEveryRole) {
    for (int rol = 0; rol <= 17; ++rol) {
        SCOPED_TRACE(rol);
        g_iRol = rol;
        cinta::CrearCinta();
        EstadoMenus(QStringLiteral("Normal"));
        EstadoMenus(QStringLiteral("Inicial"));
        QSet<int> esperados{400, 402, 405, 410, 412, 1434, 1445, 1446, 1453, 1454};
        if (sinRol(rol)) esperados.insert(1457);
        EXPECT_EQ(usables(), esperados);
        // No control of the tabs "Finca" to "Administración" can be used.
        for (int tab = 101; tab <= 111; ++tab)
            for (ribbon::Group* g : cinta->tab(tab)->groups())
                for (Control* c : g->controls()) EXPECT_FALSE(c->isExecutable()) << tab << " " << c->id();
        // The window, style and font popups stay usable.
        for (Control* c : cinta->tabRowControls()) EXPECT_TRUE(c->isExecutable());
        EXPECT_TRUE(cinta->findControl(ribbon::ControlType::Button, 2899, false)->isExecutable());
        EXPECT_TRUE(cinta->findControl(ribbon::ControlType::RadioButton, 32885, false)->isExecutable());
    }
}

TEST_F(EstadosTest, NormalFollowsTheRoleForEveryRole) {
    for (int rol = 0; rol <= 17; ++rol) {
        SCOPED_TRACE(rol);
        // The role is fixed for a run: each one starts from a ribbon just built.
        g_iRol = rol;
        cinta::CrearCinta();
        EstadoMenus(QStringLiteral("Inicial"));
        EstadoMenus(QStringLiteral("Normal"));
        const QSet<int> primera = usables();
        // Applied twice it gives the same.
        EstadoMenus(QStringLiteral("Normal"));
        EXPECT_EQ(usables(), primera);

        const bool dron = sinRol(rol) || investigacion(rol);
        for (int id : kDron) EXPECT_EQ(usable(id), dron) << id;
        // "Detección de Celos" on "Finca" follows the group; its copy on "Reproducción" stays.
        EXPECT_EQ(enTab(101, 944)->isExecutable(), dron);
        EXPECT_TRUE(cinta->tab(107)->group(156)->control(915)->items()[3]->isExecutable());
        // The whole "Nutrición" tab goes with the same groups.
        for (ribbon::Group* g : cinta->tab(104)->groups())
            for (Control* c : g->controls()) EXPECT_EQ(c->isExecutable(), dron) << c->id();

        EXPECT_EQ(usable(1457), sinRol(rol));
        EXPECT_EQ(usable(1459), tecnico(rol) || tecnicoRestringido(rol) || administracion(rol));
        EXPECT_EQ(usable(1322), miembroAsociaciones(rol) || administracion(rol));
        for (int id : {1336, 1323, 1337})
            EXPECT_EQ(usable(id), miembroAsociaciones(rol) || tecnicoRestringido(rol) || administracion(rol)) << id;
        // The import items keep their own state; their popup goes with the "Excel" group.
        for (int id : {1402, 1403, 1404, 1475}) {
            EXPECT_EQ(cinta->findControl(ribbon::ControlType::Button, id, false)->enabled(), !miembroAsociaciones(rol));
            EXPECT_EQ(usable(id), !miembroAsociaciones(rol) && !tecnicoRestringido(rol)) << id;
        }
        for (int id : {1488, 1405}) EXPECT_EQ(usable(id), !tecnicoRestringido(rol)) << id;

        for (int id : kPaso14) {
            if (id == 1402) continue;
            EXPECT_EQ(usable(id), !tecnicoRestringido(rol)) << id;
        }
        for (int id : kSiempre) EXPECT_TRUE(usable(id)) << id;
        // Converting and restoring need no farm: with one open they are off.
        EXPECT_FALSE(usable(405));
        EXPECT_FALSE(usable(410));
    }
}

TEST_F(EstadosTest, ARestrictedTechnicianKeepsTheCardHealthAndMeatEntryButNotDataGroupsOrMilk) {
    g_iRol = 10;
    EstadoMenus(QStringLiteral("Inicial"));
    EstadoMenus(QStringLiteral("Normal"));
    EXPECT_TRUE(usable(801));
    EXPECT_TRUE(cinta->tab(110)->group(172)->control(1202)->isExecutable());
    EXPECT_TRUE(cinta->tab(109)->group(166)->control(1101)->isExecutable());
    EXPECT_FALSE(enTab(106, 802)->enabled());  // "Datos"
    EXPECT_FALSE(enTab(106, 806)->enabled());  // "Grupos"
    EXPECT_FALSE(enTab(108, 1001)->enabled());  // "&Leche"
    // The group id 132 reaches "Datos Finca" and "Lluvias" together.
    EXPECT_FALSE(cinta->tab(101)->group(132)->control(500)->enabled());
    EXPECT_FALSE(cinta->tab(102)->group(132)->control(501)->enabled());
    EXPECT_FALSE(cinta->tab(102)->group(132)->control(503)->enabled());
}

TEST_F(EstadosTest, OtherTextsChangeNothing) {
    EstadoMenus(QStringLiteral("Normal"));
    const QSet<int> antes = usables();
    for (const char* otro : {"normal", "", "Inicial ", "NORMAL"}) EstadoMenus(QString::fromUtf8(otro));
    EXPECT_EQ(usables(), antes);
    EXPECT_EQ(cinta::EstadoActual(), QStringLiteral("Normal"));
}

TEST_F(EstadosTest, ARebuildPutsBackTheStateInForceAndTheStyleChosenLast) {
    struct Caso {
        int rol;
        const char* estado;
    };
    const Caso casos[] = {{0, "Inicial"}, {0, "Normal"}, {10, "Normal"}, {9, "Normal"}, {17, "Inicial"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rol) + c.estado);
        g_iRol = c.rol;
        cinta::CrearCinta();
        EstadoMenus(QStringLiteral("Inicial"));
        EstadoMenus(QString::fromUtf8(c.estado));
        const QSet<int> antes = usables();
        cinta::SetStyle(2901);
        cinta->requestRebuild();  // as the desktop asks when its theme changes
        EXPECT_EQ(usables(), antes);
        EXPECT_EQ(cinta->visualStyle(), 2901);
        EXPECT_EQ(cinta->styleSheet(), cinta::HojaEstilo(2901));
        // The controls are new ones: the tree was built again.
        EXPECT_EQ(cinta->tabs().size(), 12);
    }
}

}  // namespace

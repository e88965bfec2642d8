// The icon table: every command id with its one image file from the program folder's "res",
// files shared by several ids, names that would leave that folder, and the two collar
// batteries that follow the farm opened last.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

class IconosTest : public test::FarmTest {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iRol = 0;
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        principal.reset();
        g_dbFinca.reset();
        paths::setConfigDir(anterior_);
        settings::reload();
    }
    QImage imagen(int id) {
        return cinta->images().icon(id).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage archivo(const char* nombre) {
        return QImage(cinta::RutaIcono(QString::fromLatin1(nombre))).convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
};

TEST_F(IconosTest, EveryIdHasOneImageFileOfTheProgramFoldersRes) {
    const QList<int> ids = cinta::idsConImagen();
    EXPECT_EQ(ids.size(), 210);
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size());  // no id twice
    QSet<QString> fijos;
    for (int id : ids) {
        const QString nombre = cinta::ArchivoImagen(id);
        ASSERT_FALSE(nombre.isEmpty()) << id;
        if (id != 947 && id != 948) fijos.insert(nombre);
        const QString ruta = cinta::RutaIcono(nombre);
        EXPECT_EQ(QFileInfo(ruta).absolutePath(), QDir(paths::programFile(QStringLiteral("res"))).absolutePath());
        EXPECT_TRUE(QFileInfo::exists(ruta)) << nombre.toStdString();
        EXPECT_TRUE(cinta->images().contains(id)) << id;
        EXPECT_FALSE(imagen(id).isNull()) << id;
    }
    EXPECT_EQ(fijos.size(), 103);

    struct Caso {
        int id;
        const char* archivo;  // "" none
    };
    const Caso casos[] = {
        {1200, "corval32.png"},      {400, "Abrir32.png"},          {1447, "CalculadoraFechas32.png"},
        {833, "Drone32.png"},        {1444, "Ie32.png"},            {1443, "PorTiempo32.png"},
        {804, "PotreroSalidaGanadoList32.png"},                     {1477, "Poblacion32.png"},
        {1002, ""},                  {905, ""},                     {949, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(cinta::ArchivoImagen(c.id), QString::fromLatin1(c.archivo)) << c.id;
        EXPECT_EQ(cinta->images().contains(c.id), *c.archivo != 0) << c.id;
    }
    // Ids that share a file show the same image.
    EXPECT_EQ(imagen(824), imagen(1117));
    EXPECT_EQ(imagen(1200), archivo("corval32.png"));
}

TEST_F(IconosTest, ANameThatIsEmptyOrLeavesTheFolderGivesNoImage) {
    const QString res = QDir::cleanPath(paths::programFile(QStringLiteral("res")));
    EXPECT_EQ(cinta::RutaIcono(QStringLiteral("Abrir32.png")), res + QStringLiteral("/Abrir32.png"));
    for (const char* nombre : {"", ".", "..", "../corvalenta.ini", "../res/Abrir32.png", "sub/Abrir32.png",
                               "..\\corvalenta.ini", "/etc/passwd"})
        EXPECT_TRUE(cinta::RutaIcono(QString::fromLatin1(nombre)).isEmpty()) << nombre;

    // An id given such a name gets no image.
    cinta::registrarImagen(3999, QStringLiteral("../corvalenta.png"));
    cinta::RegistrarIconos();
    EXPECT_FALSE(cinta->images().contains(3999));
    cinta::registrarImagen(3999, QStringLiteral("Abrir32.png"));
    cinta::RegistrarIconos();
    EXPECT_EQ(imagen(3999), archivo("Abrir32.png"));
    cinta::registrarImagen(3999, QString());
    EXPECT_FALSE(cinta::idsConImagen().contains(3999));
}

TEST_F(IconosTest, TheBatteriesFollowTheFarmOpenedLast) {
    // Start-up, no farm: both green.
    EXPECT_EQ(imagen(947), archivo("BateriaGpsGreen.png"));
    EXPECT_EQ(imagen(948), archivo("BateriaArnesGreen.png"));

    g_dbFinca = farm.db();
    db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (1001, 'Collar', -1, -1), "
              "(2001, 'Chaleco', 0, -1)");
    db().exec("INSERT INTO RumitagImei (IDAnimal, Imei, TipoDispositivo) VALUES (1001, 'G1', 3), (2001, 'T1', 1)");
    struct Caso {
        double gps;
        const char* arnes;
        const char* cuellera;
        const char* chaleco;
    };
    const Caso casos[] = {
        {19, "99", "BateriaGpsRed.png", "BateriaArnesRed.png"},
        {20, "100", "BateriaGpsGreen.png", "BateriaArnesGreen.png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gps);
        db().exec("DELETE FROM RumitagGps");
        db().exec("DELETE FROM RumitagCelos");
        db().exec("INSERT INTO RumitagGps (IDAnimal, FechaHora, Bateria) VALUES (1001, '2024-01-01 10:00:00', ?)", {c.gps});
        db().exec("INSERT INTO RumitagCelos (IDHembra, IDToro, TransmisorBateria) VALUES (1001, 2001, ?)",
                  {QString::fromLatin1(c.arnes)});
        EstadoMenus(QStringLiteral("Normal"));  // what opening the farm runs
        EXPECT_EQ(imagen(947), archivo(c.cuellera));
        EXPECT_EQ(imagen(948), archivo(c.chaleco));
    }
    // Closing the farm registers nothing: the colours stay until the next farm.
    db().exec("UPDATE RumitagGps SET Bateria = 5");
    EstadoMenus(QStringLiteral("Inicial"));
    EXPECT_EQ(imagen(947), archivo("BateriaGpsGreen.png"));
}

}  // namespace

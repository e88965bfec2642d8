// The photo link: the picture's name (kept inside Fotos of the data folder whatever the
// farm and animal are called), and the link with its questions.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "app/cinta.h"
#include "comun/Globales.h"
#include "herd/frmVincuFoto.h"
#include "platform/core/paths.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString kTitulo = QStringLiteral("Vinculada Foto al Animal");

TEST(AnimalEVincuFotoNombre, ThePictureNameStaysInsideFotos) {
    const QString fotos = QDir(paths::dataDir()).filePath("Fotos");
    EXPECT_EQ(frmVincuFoto::CarpetaFotos(), fotos);
    struct Caso {
        const char* finca;
        const char* animal;
        const char* archivo;
    };
    const Caso casos[] = {
        {"Mi Finca", "A-12", "Mi Finca__A-12.jpg"},
        {"Mi Finca.fin", "A-12", "Mi Finca__A-12.jpg"},
        {"abc", "A-12", "abc__A-12.jpg"},
        {".fin", "A", "__A.jpg"},
        {"Mi Finca", "[B/7  NP]", "Mi Finca__B_7  NP.jpg"},
        {"../../etc", "x", ".._.._etc__x.jpg"},
        {"Mi Finca", "..\\..\\pwd", "Mi Finca__.._.._pwd.jpg"},
        {"/", "/..", "____...jpg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.animal);
        const QString ruta = frmVincuFoto::RutaFoto(QString::fromUtf8(c.finca), QString::fromUtf8(c.animal));
        EXPECT_EQ(ruta, fotos + "/" + QString::fromUtf8(c.archivo));
        EXPECT_EQ(QFileInfo(ruta).absolutePath(), fotos);
    }
}

// Animals 1 "A-12" (present) and 2 "B/7" (gone), on the farm "Mi Finca".
class AnimalEVincuFotoTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_sRutaFinca = QDir(farm.dir()).filePath("Mi Finca.fin");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'A-12', -1), (2, 'B/7', 0)");
        QDir(frmVincuFoto::CarpetaFotos()).removeRecursively();
        ASSERT_TRUE(origen.isValid());
        foto(QStringLiteral("uno.jpg"), Qt::red);
        foto(QStringLiteral("dos.jpg"), Qt::blue);
        QFile texto(origen.filePath("nota.txt"));
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_sRutaFinca.clear();
        QDir(frmVincuFoto::CarpetaFotos()).removeRecursively();
    }
    void foto(const QString& nombre, Qt::GlobalColor color) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(origen.filePath(nombre), "JPG"));
    }
    static void elegirArchivo(frmVincuFoto& v, const QString& nombre) {
        const auto items = v.flArchivos->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        v.flArchivos->setCurrentItem(items.first());
        v.flArchivos_Click();
    }
    static QByteArray contenido(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir origen;
};

TEST_F(AnimalEVincuFotoTest, ListsAnimalsAfterThePrompt) {
    frmVincuFoto v;
    EXPECT_EQ(v.windowTitle(), "Vincular Foto a un Animal");
    ASSERT_EQ(v.cmbAnimal->count(), 3);
    EXPECT_EQ(v.cmbAnimal->itemText(0), "     (Seleccione el Animal)");
    EXPECT_EQ(v.cmbAnimal->itemData(0).toInt(), 0);
    EXPECT_EQ(v.cmbAnimal->itemText(1), "A-12");
    EXPECT_EQ(v.cmbAnimal->itemText(2), "[B/7  NP]");
    EXPECT_EQ(v.cmbAnimal->currentIndex(), 0);
    // Only .jpg files are offered; a change of folder empties the preview.
    v.CambiarCarpeta(origen.path());
    EXPECT_EQ(v.flArchivos->count(), 2);
    elegirArchivo(v, "uno.jpg");
    EXPECT_FALSE(v.imgFoto->pixmap().isNull());
    v.CambiarCarpeta(origen.path());
    EXPECT_TRUE(v.imgFoto->pixmap().isNull());
}

TEST_F(AnimalEVincuFotoTest, NoAnimalChosenCopiesNothing) {
    frmVincuFoto v;
    v.CambiarCarpeta(origen.path());
    elegirArchivo(v, "uno.jpg");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Se debe Seleccionar un Animal");
    v.cmdVincular_Click();
    EXPECT_EQ(sp->prompts().at(0).title, kTitulo);
    EXPECT_FALSE(QFileInfo::exists(frmVincuFoto::CarpetaFotos()));
}

TEST_F(AnimalEVincuFotoTest, LinksAndAsksBeforeOverwriting) {
    frmVincuFoto v;
    v.CambiarCarpeta(origen.path());
    v.cmbAnimal->setCurrentIndex(2);
    const QString destino = QDir(frmVincuFoto::CarpetaFotos()).filePath("Mi Finca__B_7  NP.jpg");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "La fotografía se vinculó con exito");
        elegirArchivo(v, "uno.jpg");
        v.flArchivos_DblClick();  // a double click links at once
    }
    EXPECT_EQ(contenido(destino), contenido(origen.filePath("uno.jpg")));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, "Desea sobre-escribir el archivo?");
        elegirArchivo(v, "dos.jpg");
        v.cmdVincular_Click();
        EXPECT_EQ(sp->prompts().at(0).title, "Existe una Foto para el Animal");
    }
    EXPECT_EQ(contenido(destino), contenido(origen.filePath("uno.jpg")));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Desea sobre-escribir").expectMsgBox(ui::vbOK, "se vinculó");
        v.cmdVincular_Click();
    }
    EXPECT_EQ(contenido(destino), contenido(origen.filePath("dos.jpg")));
    EXPECT_EQ(QDir(frmVincuFoto::CarpetaFotos()).entryList(QDir::Files), QStringList({"Mi Finca__B_7  NP.jpg"}));
}

TEST_F(AnimalEVincuFotoTest, AFailedCopyIsNotReportedAsLinked) {
    frmVincuFoto v;
    v.CambiarCarpeta(origen.path());
    v.cmbAnimal->setCurrentIndex(1);
    ScopedPrompter sp;
    // No file chosen: the controller tells the copy failed, and no success is shown.
    sp->expectMsgBox(ui::vbOK, "No se encontró el archivo");
    v.cmdVincular_Click();
    ASSERT_EQ(sp->prompts().size(), 1u);
    EXPECT_FALSE(sp->prompts().at(0).text.contains("se vinculó"));
    EXPECT_FALSE(QFileInfo::exists(QDir(frmVincuFoto::CarpetaFotos()).filePath("Mi Finca__A-12.jpg")));
}

TEST_F(AnimalEVincuFotoTest, TheRibbonOpensOneWindow) {
    // "Identificaciones" and "Cámara" are the ribbon's commands.
    EXPECT_TRUE(cinta::accionDe(805));
    EXPECT_TRUE(cinta::accionDe(1432));
    frmVincuFoto* v = frmVincuFoto::mnuHeCamara_Click();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(frmVincuFoto::mnuHeCamara_Click(), v);
    delete v;
    g_dbFinca.reset();
    EXPECT_EQ(frmVincuFoto::mnuHeCamara_Click(), nullptr);  // no farm open
}

}  // namespace

// The card's "Foto" button: the picture page it writes for the chosen animal and the viewer
// it opens, with the animal's text escaped and only a picture inside Fotos.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>

#include "comun/RegistroVentanas.h"
#include "comun/basDatos_fotos.h"
#include "entry/ficha_soporte.h"
#include "platform/core/paths.h"

using namespace corv;

namespace {

class FichaFotoTest : public test::FichaTest {
protected:
    QString leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(FichaFotoTest, ThePicturePageEscapesTheAnimalAndShowsOnlyItsPictureInFotos) {
    animal(5, QStringLiteral("Lola <b>&'x"), true);
    QString pagina, titulo;
    int aperturas = 0;
    ventanas::registrarApertura(QStringLiteral("frmInforme"), [&](const QVariantList& a) {
        ++aperturas;
        pagina = a.value(0).toString();
        titulo = a.value(1).toString();
    });
    frmAnimal* f = abrirFicha(5);
    const QString identificacion = f->cboIdentifica()->currentText();
    ASSERT_TRUE(identificacion.contains(QStringLiteral("<b>"))) << identificacion.toStdString();
    QFile::remove(paths::dataFile(QStringLiteral("Foto.htm")));

    // No picture yet: the page says how to link one.
    f->cmdIdentifica_Click();
    ASSERT_EQ(aperturas, 1);
    EXPECT_EQ(pagina, paths::dataFile(QStringLiteral("Foto.htm")));
    EXPECT_EQ(titulo, QStringLiteral("Foto Animal: ") + identificacion);
    QString html = leer(pagina);
    EXPECT_TRUE(html.contains(QStringLiteral("<TITLE>Foto Animal: Lola &lt;b&gt;&amp;&#39;x</TITLE>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("No existe una foto vinculada a este animal")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));

    // With its picture in Fotos: the image by its file URL, escaped, and nothing outside Fotos.
    const QString foto = basDatos::RutaFotoAnimal(basDatos::NombreFincaAbierta(), identificacion);
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_TRUE(QDir::cleanPath(foto).startsWith(QDir::cleanPath(basDatos::CarpetaFotos()) + QLatin1Char('/')));
    QDir().mkpath(QFileInfo(foto).absolutePath());
    ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(foto, "JPG"));
    f->cmdIdentifica_Click();
    ASSERT_EQ(aperturas, 2);
    html = leer(pagina);
    EXPECT_TRUE(html.contains(QStringLiteral("<BODY><img src='file://"))) << html.toStdString();
    const QString src = html.section(QStringLiteral("<img src='"), 1).section(QLatin1Char('\''), 0, 0);
    EXPECT_FALSE(src.contains(QLatin1Char('<')) || src.contains(QLatin1Char('>')) || src.contains(QLatin1Char('"')));
    QString url = src;
    url.replace(QStringLiteral("&#39;"), QStringLiteral("'")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    EXPECT_EQ(QUrl(url).toLocalFile().toStdString(), QFileInfo(foto).absoluteFilePath().toStdString());
    EXPECT_FALSE(html.contains(QStringLiteral("No existe una foto")));
    QFile::remove(foto);
    delete f;
}

TEST_F(FichaFotoTest, WithoutAChosenAnimalThereIsNoPage) {
    int aperturas = 0;
    ventanas::registrarApertura(QStringLiteral("frmInforme"), [&](const QVariantList&) { ++aperturas; });
    frmAnimal* f = abrirFicha(0);
    QFile::remove(paths::dataFile(QStringLiteral("Foto.htm")));
    f->cmdIdentifica_Click();
    EXPECT_EQ(aperturas, 0);
    EXPECT_FALSE(QFile::exists(paths::dataFile(QStringLiteral("Foto.htm"))));
    delete f;
}

}  // namespace

// Input, text and serial-port helpers, and the multi-farm address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "comun/Globales.h"
#include "comun/basDatos_entrada.h"
#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"
#include "support/ventana_principal_prueba.h"

using namespace corv;
using namespace corv::basDatos;
using corv::test::ScopedPrompter;

namespace {
const QString kErrorUsuario = QStringLiteral("Error en los Datos Ingresados por el Usuario.");
}

TEST(EntradaTexto, FileNamesFromTexts) {
    const struct {
        const char* texto;
        const char* nombre;
    } casos[] = {
        {"[Finca: La Sierra/Norte]", "Finca_ La Sierra_Norte"},
        {"[abierto", "abierto"},
        {"cerrado]", "cerrado_"},
        {"a_b", "a_b"},
        {"[]", ""},
        {"", ""},
        {"x:;<=>?[\\/*\"']_|y", "x_______________y"},
        {"Vaca Ñandú 12.jpg", "Vaca Ñandú 12.jpg"},
        {".", ""},
        {"..", ""},
        {"[..]", ""},
        {"...", "..."},
        {"a\nb\tc", "a_b_c"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LimpiarNombreArchivo(QString::fromUtf8(c.texto)), QString::fromUtf8(c.nombre));
    }
}

TEST(EntradaTexto, BuiltPathsStayInsideTheirFolder) {
    const QString carpeta = QDir::cleanPath(QDir::tempPath() + "/fotos");
    EXPECT_EQ(RutaEnCarpeta(carpeta, "Finca_Vaca.jpg"), carpeta + "/Finca_Vaca.jpg");
    EXPECT_EQ(RutaEnCarpeta(carpeta + "/", "...jpg"), carpeta + "/...jpg");
    for (const char* malo : {"", ".", "..", "../x.jpg", "a/b.jpg", "a\\b.jpg", "/etc/passwd"})
        EXPECT_EQ(RutaEnCarpeta(carpeta, QString::fromUtf8(malo)), QString()) << malo;
    EXPECT_EQ(RutaEnCarpeta(QString(), "x.jpg"), QString());
    // Whatever the name, a cleaned one always gives a path in the folder or none.
    EXPECT_EQ(RutaEnCarpeta(carpeta, LimpiarNombreArchivo("../../etc/passwd")), carpeta + "/.._.._etc_passwd");
}

TEST(EntradaTexto, PlainNumbers) {
    const struct {
        const char* texto;
        bool numero;
    } casos[] = {
        {"", false}, {"-5", false}, {"3,5", false}, {"1 2", false}, {"+1", false}, {"1e3", false},
        {"0", true}, {"12345", true}, {"3.5", true}, {".", true}, {"1.2.3", true},
    };
    for (const auto& c : casos) EXPECT_EQ(valNumero(QString::fromUtf8(c.texto)), c.numero) << c.texto;
}

TEST(EntradaTexto, SortsTheFirstElementsOnly) {
    QVariantList a = {3, 1, 2, 0};
    OrdenarArreglo(a, 3);
    EXPECT_EQ(a, (QVariantList{1, 2, 3, 0}));

    QVariantList b = {2.5, QStringLiteral("b"), -1, QStringLiteral("B"), 10};
    OrdenarArreglo(b, 5);  // numbers before texts; texts by their character codes
    EXPECT_EQ(b, (QVariantList{-1, 2.5, 10, QStringLiteral("B"), QStringLiteral("b")}));

    QVariantList c = {5};
    OrdenarArreglo(c, 1);
    OrdenarArreglo(c, 0);
    EXPECT_EQ(c, QVariantList{5});

    // Asking for more elements than there are goes to the error controller.
    QVariantList d = {2, 1};
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kErrorUsuario);
        OrdenarArreglo(d, 5);
    }
    EXPECT_EQ(d, (QVariantList{2, 1}));
}

TEST(EntradaTexto, EarTagTexts) {
    const struct {
        const char* recibido;
        const char* etiqueta;
    } casos[] = {
        {"982000123456789\r\n", "982 000123456789"},
        {"982 000123456789\r\n", "982 000123456789"},
        {"12345\r\n", "12345"},
        {"98200012345 789", "98200012345 789"},
        {"ABC000123456789", "ABC 000123456789"},
        {"\r\n982000\r\n123456789", "982 000123456789"},
        {"982000123456789\r", "982000123456789\r"},  // a lone CR stays
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NormalizarTextoRfid(QString::fromUtf8(c.recibido)), QString::fromUtf8(c.etiqueta)) << c.recibido;
}

TEST(EntradaTexto, TheEarTagWaitLetsTheProgramRun) {
    int ticks = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++ticks; });
    reloj.start(20);
    QElapsedTimer t;
    t.start();
    NormalizarTextoRfid("982000123456789");
    EXPECT_GE(t.elapsed(), 195);
    EXPECT_GE(ticks, 3);  // timers kept running during the 200 ms
}

TEST(EntradaTexto, SelectsTheTextAndTidiesDates) {
    QLineEdit caja;
    const struct {
        const char* texto;
        bool fecha;
        const char* queda;
    } casos[] = {
        {"15-03-2020", true, "15/03/2020"},
        {"2/1/1980", true, "02/01/1980"},
        {"31-12-1979", true, "31-12-1979"},
        {"01-01-1980", true, "01-01-1980"},
        {"1/1/1980 10:30", true, "01/01/1980"},
        {"no es fecha", true, "no es fecha"},
        {"15-03-2020", false, "15-03-2020"},
        {"", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        caja.setText(QString::fromUtf8(c.texto));
        caja.setCursorPosition(0);
        SeleccionarTextoControl(&caja, c.fecha);
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(caja.selectedText(), caja.text());
    }
    // A control without text is left alone, silently.
    QWidget otro;
    SeleccionarTextoControl(&otro, true);
    SeleccionarTextoControl(nullptr, true);
}

TEST(EntradaTexto, WorksOnTheFocusedControl) {
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* caja = new QLineEdit(QStringLiteral("15-03-2020"), &ventana);
    auto* combo = new QComboBox(&ventana);
    combo->setEditable(true);
    capa->addWidget(caja);
    capa->addWidget(combo);
    ventana.show();
    ventana.activateWindow();
    caja->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != caja) GTEST_SKIP() << "no focus without a window system";
    SeleccionarTextoControlActivo(true);
    EXPECT_EQ(caja->text(), "15/03/2020");
    EXPECT_EQ(caja->selectedText(), "15/03/2020");

    combo->setEditText(QStringLiteral("abc"));
    combo->setFocus();
    QApplication::processEvents();
    SeleccionarTextoControlActivo(false);
    EXPECT_EQ(combo->lineEdit()->selectedText(), "abc");
}

TEST(EntradaTexto, StatusLineShowsInTheMainWindow) {
    MostrarMensajeBarraEstado("sin ventana principal");  // nothing to write: no failure
    corv::test::VentanaPrincipalDePrueba principal;
    MostrarMensajeBarraEstado("Listo");
    EXPECT_EQ(principal.mensajes->text(), "Listo");
    MostrarMensajeBarraEstado("Construcción del programa: 7");
    EXPECT_EQ(principal.mensajes->text(), "Construcción del programa: 7");
}

// ---- Serial speeds --------------------------------------------------------------------

namespace {

class VelocidadPuerto : public corv::test::FarmTest {
protected:
    void SetUp() override { g_dbFinca = farm.db(); }
    void TearDown() override { g_dbFinca.reset(); }

    QVariant valor(const char* nombre) {
        return db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {QString::fromUtf8(nombre)});
    }
    qint64 filas(const char* nombre) {
        return db().scalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {QString::fromUtf8(nombre)}).toLongLong();
    }
};

}  // namespace

TEST_F(VelocidadPuerto, MissingSpeedIsStoredAs9600Once) {
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre IN ('VelocidadSensor', 'VelocidadBascula')");
    EXPECT_EQ(ObtenerVelocidadSensor(), 9600);
    EXPECT_EQ(valor("VelocidadSensor").toString(), "9600");
    EXPECT_EQ(filas("VelocidadSensor"), 1);
    db().exec("UPDATE ParametrosVarios SET Modificado = '2001-01-01 00:00:00' WHERE Nombre = 'VelocidadSensor'");
    EXPECT_EQ(ObtenerVelocidadSensor(), 9600);
    EXPECT_EQ(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'VelocidadSensor'").toString(),
              "2001-01-01 00:00:00");  // found: nothing stored again
    EXPECT_EQ(ObtenerVelocidadBascula(), 9600);
    EXPECT_EQ(filas("VelocidadBascula"), 1);
}

TEST_F(VelocidadPuerto, StoredSpeedsAndEmptyOnes) {
    const struct {
        QVariant guardado;
        qint32 velocidad;
        const char* queda;
    } casos[] = {
        {QStringLiteral("19200"), 19200, "19200"},
        {QStringLiteral(" 4800 "), 4800, " 4800 "},
        {QStringLiteral("0"), 9600, "9600"},
        {QStringLiteral(""), 9600, "9600"},
        {QVariant(), 9600, "9600"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado.toString().toStdString());
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'VelocidadBascula'");
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES ('VelocidadBascula', ?, '2001-01-01')",
                  {c.guardado});
        EXPECT_EQ(LeerVelocidadPuerto("VelocidadBascula"), c.velocidad);
        EXPECT_EQ(valor("VelocidadBascula").toString(), QString::fromUtf8(c.queda));
        EXPECT_EQ(filas("VelocidadBascula"), 1);
        // A replaced value carries the time of the change, for the web copy.
        const bool cambiado = QString::fromUtf8(c.queda) != c.guardado.toString() || !c.guardado.isValid();
        EXPECT_EQ(db().scalar("SELECT Modificado <> '2001-01-01' FROM ParametrosVarios WHERE Nombre = 'VelocidadBascula'").toInt() != 0,
                  cambiado);
    }
}

TEST_F(VelocidadPuerto, FailuresReachTheCaller) {
    db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'VelocidadSensor'");
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('VelocidadSensor', 'rápido')");
    try {
        ObtenerVelocidadSensor();
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_EQ(e.numero(), nerr::TypeMismatch);
    }
    EXPECT_EQ(valor("VelocidadSensor").toString(), "rápido");  // nothing stored over it
    g_dbFinca.reset();
    try {
        ObtenerVelocidadBascula();
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_EQ(e.numero(), nerr::ObjectNotSet);
    }
}

// ---- Multi-farm address --------------------------------------------------------------------

namespace {

class DireccionMultifinca : public ::testing::Test {
protected:
    void SetUp() override {
        g_sURLMultifinca.clear();
        g_cnPlantilla.reset();
        settings::setInstallation(kServidorMultifinca, "multifinca.example.org");
    }
    void TearDown() override {
        g_cnPlantilla.reset();
        g_sURLMultifinca.clear();
        settings::setInstallation(kServidorMultifinca, QString());
        paths::setProgramDir(QStringLiteral(CORV_TEST_PROGRAM_DIR));
    }
    // A copy of the template in a folder of its own, with the address row.
    QString plantillaConDireccion(const QString& direccion) {
        const QString ruta = dir.filePath("pFinca.bkp");
        QFile::remove(ruta);
        EXPECT_TRUE(QFile::copy(paths::programFile("pFinca.bkp"), ruta));
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        db::OpenOptions o;
        o.key = db::KeyMode::None;
        auto p = db::Database::open(ruta, o);
        p->exec("DELETE FROM ParametrosVarios WHERE Nombre = 'URLMultifinca'");
        p->exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('URLMultifinca', ?)", {direccion});
        p->close();
        return ruta;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DireccionMultifinca, WithoutARowTheAddressIsOnTheInstallationsHost) {
    CargarURLMultifinca();
    EXPECT_EQ(g_sURLMultifinca, "https://multifinca.example.org/wwwcorvalenta/multifinca/carga");
    ASSERT_TRUE(g_cnPlantilla);
    EXPECT_FALSE(g_cnPlantilla->isOpen());  // opened by the call, closed by it
}

TEST_F(DireccionMultifinca, TheTemplatesRowGivesTheAddress) {
    plantillaConDireccion("https://portal.example.net/multifinca");
    paths::setProgramDir(dir.path());
    CargarURLMultifinca();
    EXPECT_EQ(g_sURLMultifinca, "https://portal.example.net/multifinca");
    EXPECT_FALSE(g_cnPlantilla->isOpen());
}

TEST_F(DireccionMultifinca, AnOpenTemplateConnectionIsUsedAndLeftOpen) {
    db::OpenOptions o;
    o.key = db::KeyMode::None;
    g_cnPlantilla = db::Database::open(plantillaConDireccion("https://abierta.example.net/mf"), o);
    CargarURLMultifinca();
    EXPECT_EQ(g_sURLMultifinca, "https://abierta.example.net/mf");
    EXPECT_TRUE(g_cnPlantilla->isOpen());
}

TEST_F(DireccionMultifinca, AMissingTemplateKeepsThePreviousAddress) {
    g_sURLMultifinca = "https://anterior.example.org/mf";
    paths::setProgramDir(dir.path());  // no template there
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kErrorUsuario);
        CargarURLMultifinca();
    }
    EXPECT_EQ(g_sURLMultifinca, "https://anterior.example.org/mf");
    EXPECT_FALSE(QFile::exists(dir.filePath("pFinca.bkp")));  // nothing created
}

TEST_F(DireccionMultifinca, TheHostSettingGivesOnlyAHost) {
    const struct {
        const char* host;
        const char* direccion;
    } casos[] = {
        {"", ""},
        {"corval.example.org", "https://corval.example.org/wwwcorvalenta/multifinca/carga"},
        {"corval.example.org:8443", "https://corval.example.org:8443/wwwcorvalenta/multifinca/carga"},
        {"usuario:clave@corval.example.org", ""},
        {"corval.example.org/otra", ""},
        {"corval.example.org?x=1", ""},
        {"corval.example.org#x", ""},
    };
    for (const auto& c : casos) {
        settings::setInstallation(kServidorMultifinca, QString::fromUtf8(c.host));
        EXPECT_EQ(URLMultifincaPredeterminada(), QString::fromUtf8(c.direccion)) << c.host;
    }
}

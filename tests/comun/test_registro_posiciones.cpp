// Registry values, saved window positions and the user's separators.
#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <clocale>

#include "comun/RegTool.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basLocalInfo.h"
#include "platform/core/conv.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::RegTool;
using corv::test::ScopedPrompter;

namespace {

const QString kErrorUsuario = QStringLiteral("Error en los Datos Ingresados por el Usuario.");

// A key path no other test uses.
QString claveNueva() {
    return QStringLiteral("SOFTWARE\\Prueba\\") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace

TEST(RegTool, ValuesReadBackWithTheirTypeAndMissingOnesAreEmpty) {
    const QString clave = claveNueva();
    CreateNewKey(HKEY_CURRENT_USER, clave);

    SetKeyValue(HKEY_CURRENT_USER, clave, "TipoDispositivo", QStringLiteral("Tablet"), REG_SZ);
    SetKeyValue(HKEY_CURRENT_USER, clave, "ConCero", QStringLiteral("Tablet") + QChar(0), REG_SZ);
    SetKeyValue(HKEY_CURRENT_USER, clave, "TipoIdentifica", 5, REG_DWORD);
    SetKeyValue(HKEY_CURRENT_USER, clave, "Posicion", QStringLiteral("120,45,9000,12000"), REG_SZ);
    SetKeyValue(HKEY_CURRENT_USER, clave, "Texto numerico", QStringLiteral("0042"), REG_SZ);

    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave, "TipoDispositivo"), QVariant(QStringLiteral("Tablet")));
    // Stored with its terminating zero or without it, a text reads back the same.
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave, "ConCero"), QVariant(QStringLiteral("Tablet")));
    const QVariant numero = QueryKeyValue(HKEY_CURRENT_USER, clave, "TipoIdentifica");
    EXPECT_EQ(numero.typeId(), QMetaType::Int);
    EXPECT_EQ(numero.toInt(), 5);
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave, "Posicion").toString(), QStringLiteral("120,45,9000,12000"));
    const QVariant texto = QueryKeyValue(HKEY_CURRENT_USER, clave, "Texto numerico");
    EXPECT_EQ(texto.typeId(), QMetaType::QString);
    EXPECT_EQ(texto.toString(), QStringLiteral("0042"));

    // Paths and names without regard to letter case, as the registry compares them.
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave.toLower() + "\\", "tipodispositivo").toString(), "Tablet");

    const QVariant falta = QueryKeyValue(HKEY_CURRENT_USER, clave, "NoExiste");
    EXPECT_FALSE(falta.isValid());
    EXPECT_EQ(falta.toString(), QString());
    EXPECT_EQ(falta.toInt(), 0);
    EXPECT_FALSE(QueryKeyValue(HKEY_CURRENT_USER, claveNueva(), "TipoDispositivo").isValid());

    // The machine's hive is a store of its own.
    EXPECT_FALSE(QueryKeyValue(HKEY_LOCAL_MACHINE, clave, "TipoDispositivo").isValid());
    CreateNewKey(HKEY_LOCAL_MACHINE, clave);
    SetKeyValue(HKEY_LOCAL_MACHINE, clave, "Corvalenta", 11000, REG_DWORD);
    EXPECT_EQ(QueryKeyValue(HKEY_LOCAL_MACHINE, clave, "Corvalenta").toInt(), 11000);
    EXPECT_FALSE(QueryKeyValue(HKEY_CURRENT_USER, clave, "Corvalenta").isValid());

    // A new value replaces the old one, whatever its type.
    SetKeyValue(HKEY_CURRENT_USER, clave, "TipoIdentifica", QStringLiteral("siete"), REG_SZ);
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave, "TipoIdentifica"), QVariant(QStringLiteral("siete")));
}

TEST(RegTool, AKeyMustBeCreatedBeforeItTakesValues) {
    const QString clave = claveNueva();
    SetKeyValue(HKEY_CURRENT_USER, clave, "Valor", QStringLiteral("x"), REG_SZ);
    EXPECT_FALSE(QueryKeyValue(HKEY_CURRENT_USER, clave, "Valor").isValid());
    EXPECT_EQ(OpenKeyForRead(HKEY_CURRENT_USER, clave), kHandleInvalido);

    // Creating a key creates the keys on its path.
    CreateNewKey(HKEY_CURRENT_USER, clave + "\\Hija\\Nieta");
    HandleClave padre = OpenKeyForRead(HKEY_CURRENT_USER, clave);
    EXPECT_TRUE(IsValidKeyHandle(padre));
    CloseKeyHandle(padre);
    EXPECT_EQ(padre, kHandleInvalido);
    CloseKeyHandle(padre);  // closing an invalid handle does nothing
    SetKeyValue(HKEY_CURRENT_USER, clave + "\\Hija\\Nieta", "Valor", QStringLiteral("x"), REG_SZ);
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, clave + "\\Hija\\Nieta", "Valor").toString(), "x");

    // An unknown root has no keys.
    CreateNewKey(12345, clave);
    EXPECT_EQ(OpenKeyForRead(12345, clave), kHandleInvalido);
}

TEST(RegTool, HandleLevelRoutinesReportTheirResultCodes) {
    const QString clave = claveNueva();
    CreateNewKey(HKEY_CURRENT_USER, clave);
    HandleClave h = OpenKeyForRead(HKEY_CURRENT_USER, clave);
    ASSERT_TRUE(IsValidKeyHandle(h));

    EXPECT_EQ(SetValueEx(h, "Texto", REG_SZ, QStringLiteral("abc")), ERROR_SUCCESS);
    EXPECT_EQ(SetValueEx(h, "Numero", REG_DWORD, 7.5), ERROR_SUCCESS);  // 7.5 rounds to 8
    EXPECT_EQ(SetValueEx(h, "Binario", 3, QByteArray("x")), ERROR_INVALID_PARAMETER);

    QVariant v;
    EXPECT_EQ(QueryValueData(h, "Texto", v), ERROR_SUCCESS);
    EXPECT_EQ(v.toString(), "abc");
    EXPECT_EQ(QueryValueData(h, "Numero", v), ERROR_SUCCESS);
    EXPECT_EQ(v.toInt(), 8);
    EXPECT_EQ(QueryValueData(h, "Binario", v), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ(QueryStringValue(h, "Texto"), "abc");
    EXPECT_EQ(QueryStringValue(h, "Numero"), QString());
    EXPECT_EQ(QueryStringValue(h, "Falta"), QString());

    // A value written by something else, in no type of ours.
    settings::saveText("HKCU", clave.toLower(), "ajeno", "hex:00,01");
    EXPECT_EQ(QueryValueData(h, "Ajeno", v), -1);
    EXPECT_FALSE(v.isValid());

    CloseKeyHandle(h);
    EXPECT_EQ(QueryValueData(h, "Texto", v), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetValueEx(h, "Texto", REG_SZ, QStringLiteral("abc")), ERROR_INVALID_HANDLE);
}

TEST(RegTool, ANumberThatIsNoNumberGoesToTheErrorController) {
    const QString clave = claveNueva();
    CreateNewKey(HKEY_CURRENT_USER, clave);
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbIgnore, kErrorUsuario);
    SetKeyValue(HKEY_CURRENT_USER, clave, "Numero", QStringLiteral("doce"), REG_DWORD);
    EXPECT_FALSE(QueryKeyValue(HKEY_CURRENT_USER, clave, "Numero").isValid());
}

TEST(RegTool, DesktopFolderIsAnExistingFolder) {
    const QString carpeta = ObtenerCarpetaEscritorio();
    EXPECT_FALSE(carpeta.isEmpty());
    EXPECT_TRUE(QDir(carpeta).exists());
}

// ---- Window positions ----------------------------------------------------------------

namespace {

class PosicionVentana : public ::testing::Test {
protected:
    void SetUp() override {
        ventana.setObjectName(QStringLiteral("frmPosicion") + QString::number(++contador_));
        ventana.setGeometry(30, 40, 300, 200);
    }
    void guardar(const QString& valor) {
        CreateNewKey(HKEY_CURRENT_USER, basDatos::claveWinpos());
        SetKeyValue(HKEY_CURRENT_USER, basDatos::claveWinpos(), ventana.objectName(), valor, REG_SZ);
    }
    QString guardado() {
        return QueryKeyValue(HKEY_CURRENT_USER, basDatos::claveWinpos(), ventana.objectName()).toString();
    }

    QWidget ventana;
    static inline int contador_ = 0;
};

}  // namespace

TEST_F(PosicionVentana, SavedValueRestoresPositionOrMaximisedState) {
    EXPECT_DOUBLE_EQ(ventana::twipsPorPixelY(&ventana), 15.0);  // 96 dpi offscreen

    guardar("120,45,9000,12000");
    basDatos::LoadFormPosition(&ventana);
    EXPECT_EQ(ventana::WindowState(&ventana), ventana::vbNormal);
    EXPECT_DOUBLE_EQ(ventana::Top(&ventana), 120);
    EXPECT_DOUBLE_EQ(ventana::Left(&ventana), 45);
    EXPECT_DOUBLE_EQ(ventana::Height(&ventana), 9000);
    EXPECT_DOUBLE_EQ(ventana::Width(&ventana), 12000);
    EXPECT_EQ(ventana.height(), 600);
    EXPECT_EQ(ventana.width(), 800);

    guardar("Maximized");
    basDatos::LoadFormPosition(&ventana);
    EXPECT_EQ(ventana::WindowState(&ventana), ventana::vbMaximized);
    EXPECT_EQ(ventana.width(), 800);  // no size comes with it
}

TEST_F(PosicionVentana, NothingSavedKeepsTheDesignedPlace) {
    basDatos::LoadFormPosition(&ventana);
    EXPECT_EQ(ventana.geometry(), QRect(30, 40, 300, 200));
}

TEST_F(PosicionVentana, SavesNumbersWithAPointOrMaximizedAndKeepsThemWhenMinimised) {
    ventana::setTop(&ventana, 2647.5);
    basDatos::SaveFormPosition(&ventana);
    EXPECT_EQ(guardado(), "2647.5,450,3000,4500");
    EXPECT_EQ(basDatos::claveWinpos(), "SOFTWARE\\Tessalin\\Corvalenta V2021\\Winpos");

    ventana.setWindowState(Qt::WindowMinimized);
    basDatos::SaveFormPosition(&ventana);
    EXPECT_EQ(guardado(), "2647.5,450,3000,4500");

    ventana.setWindowState(Qt::WindowMaximized);
    basDatos::SaveFormPosition(&ventana);
    EXPECT_EQ(guardado(), "Maximized");

    // A round trip through save and load.
    ventana.setWindowState(Qt::WindowNoState);
    ventana.setGeometry(10, 20, 400, 300);
    basDatos::SaveFormPosition(&ventana);
    ventana.setGeometry(0, 0, 100, 100);
    basDatos::LoadFormPosition(&ventana);
    EXPECT_EQ(ventana.geometry(), QRect(10, 20, 400, 300));
}

TEST_F(PosicionVentana, AShownMainWindowComesBackTheSameSizeRunAfterRun) {
    // The windowing system gives a shown window a frame: the saved measures must not let
    // the window grow by it at every exit and start.
    QRect primera;
    for (int vez = 0; vez < 4; ++vez) {
        QMainWindow w;
        w.setObjectName(ventana.objectName());
        if (vez == 0)
            w.setGeometry(100, 120, 800, 600);
        else
            basDatos::LoadFormPosition(&w);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (vez == 0)
            primera = w.geometry();
        else
            EXPECT_EQ(w.geometry(), primera) << "run " << vez;
        basDatos::SaveFormPosition(&w);
    }

    // A maximised window comes back maximised.
    {
        QMainWindow w;
        w.setObjectName(ventana.objectName());
        basDatos::LoadFormPosition(&w);
        w.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        basDatos::SaveFormPosition(&w);
    }
    QMainWindow w;
    w.setObjectName(ventana.objectName());
    basDatos::LoadFormPosition(&w);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST_F(PosicionVentana, ABrokenValueStopsAtThePartThatFails) {
    guardar("120,45");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbAbort, kErrorUsuario);
        basDatos::LoadFormPosition(&ventana);
    }
    EXPECT_DOUBLE_EQ(ventana::Top(&ventana), 120);  // set before the failure
    EXPECT_EQ(ventana.x(), 30);
    EXPECT_EQ(ventana.size(), QSize(300, 200));

    guardar("120,cuarenta,9000,12000");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbIgnore, kErrorUsuario);  // the left goes on to the next part
        basDatos::LoadFormPosition(&ventana);
    }
    EXPECT_EQ(ventana.x(), 30);
    EXPECT_DOUBLE_EQ(ventana::Height(&ventana), 9000);
    EXPECT_DOUBLE_EQ(ventana::Width(&ventana), 12000);
}

// ---- The user's separators ----------------------------------------------------------------

TEST(ConfiguracionRegional, RecordsTheUsersSeparatorsAndNeverChangesTheLocale) {
    const QLocale sistema = QLocale::system();
    const QLocale predeterminado;
    const std::string cAntes = std::setlocale(LC_NUMERIC, nullptr);
    auto original = [](const char* clave) { return settings::getText(settings::kApp, settings::kSection, clave); };

    struct Caso {
        QLocale local;
        const char* decimal;
        const char* miles;
    };
    const Caso casos[] = {
        {QLocale(QLocale::Spanish, QLocale::Colombia), ",", "."},
        {QLocale(QLocale::English, QLocale::UnitedStates), ".", ","},
        {QLocale(QLocale::German, QLocale::Germany), ",", "."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.local.name().toStdString());
        // Twice without an exit in between: the user's own separators both times.
        basLocalInfo::CargaConfiguracionRegional(c.local);
        basLocalInfo::CargaConfiguracionRegional(c.local);
        EXPECT_EQ(original("SeparadorDecimalOriginal"), QString::fromUtf8(c.decimal));
        EXPECT_EQ(original("SeparadorMilesOriginal"), QString::fromUtf8(c.miles));
        // Numbers inside the program keep "." and "," meanwhile.
        EXPECT_DOUBLE_EQ(conv::toDouble("1,234.5"), 1234.5);
        EXPECT_EQ(conv::format(1234.5, "#,##0.00"), "1,234.50");
        basLocalInfo::DescargaConfiguracionRegional();
        EXPECT_EQ(QLocale::system().decimalPoint(), sistema.decimalPoint());
        EXPECT_EQ(QLocale().name(), predeterminado.name());
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), cAntes);
    }

    basLocalInfo::CargaConfiguracionRegional();
    EXPECT_EQ(original("SeparadorDecimalOriginal"), sistema.decimalPoint());
}

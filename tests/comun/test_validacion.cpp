// Validation, device and map helpers against a real farm file and offscreen widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_validacion.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using namespace corv::basFunciones;
using corv::test::ScopedPrompter;

namespace {

class ValidacionTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }
    void parametro(const QString& nombre, const QVariant& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, valor});
    }
    void animal(qint32 id, bool presente) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (?, ?, ?)",
                  {id, QStringLiteral("A%1").arg(id), presente});
    }
};

}  // namespace

TEST_F(ValidacionTest, PortsOfTheReaderAndTheScale) {
    const struct {
        const char* nombre;
        QVariant valor;  // invalid: no row
        qint16 puerto;
        const char* mensaje;
    } casos[] = {
        {"PuertoSensor", QVariant(), 0, "Es necesario que defina el puerto asociado al sensor."},
        {"PuertoSensor", QStringLiteral("3"), 3, nullptr},
        {"PuertoBascula", QVariant(), 0, "Es necesario que defina el puerto asociado a la bascula."},
        {"PuertoBascula", QStringLiteral("COM4"), 0, "Es necesario que defina el puerto asociado a la bascula."},
        {"PuertoBascula", QStringLiteral("5"), 5, nullptr},
        {"PuertoOtro", QVariant(), 0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nombre, c.valor.toString()).toStdString());
        const QString nombre = QString::fromUtf8(c.nombre);
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = ?", {nombre});
        if (c.valor.isValid()) parametro(nombre, c.valor);
        ScopedPrompter sp;
        if (c.mensaje) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(ObtenerPuerto(nombre), c.puerto);
        if (c.mensaje) {
            EXPECT_EQ(sp->prompts().at(0).flags, ui::vbOKOnly);
        }
    }
}

TEST_F(ValidacionTest, BatteryIconsTurnRedBelowTheirThresholds) {
    // No farm open, then no collars: both green.
    g_dbFinca.reset();
    EXPECT_EQ(ObtenerIconoBateriaGPS(), "BateriaGpsGreen.png");
    EXPECT_EQ(ObtenerIconoBateriaArnes(), "BateriaArnesGreen.png");
    g_dbFinca = farm.db();
    EXPECT_EQ(ObtenerIconoBateriaGPS(), "BateriaGpsGreen.png");
    EXPECT_EQ(ObtenerIconoBateriaArnes(), "BateriaArnesGreen.png");

    animal(1001, true);
    animal(2001, true);
    db().exec("INSERT INTO RumitagImei (IDAnimal, Imei, TipoDispositivo) VALUES (1001, 'G1', 3), (2001, 'T1', 1)");
    const struct {
        double gps;
        const char* arnes;
        const char* iconoGps;
        const char* iconoArnes;
    } casos[] = {
        {19, "99", "BateriaGpsRed.png", "BateriaArnesRed.png"},
        {20, "100", "BateriaGpsGreen.png", "BateriaArnesGreen.png"},
    };
    for (const auto& c : casos) {
        db().exec("INSERT INTO RumitagGps (IDAnimal, FechaHora, Bateria) VALUES (1001, '2024-01-01 10:00:00', ?)", {c.gps});
        db().exec("INSERT INTO RumitagCelos (IDHembra, IDToro, TransmisorBateria) VALUES (1001, 2001, ?)",
                  {QString::fromUtf8(c.arnes)});
        EXPECT_EQ(ObtenerIconoBateriaGPS(), QString::fromUtf8(c.iconoGps)) << c.gps;
        EXPECT_EQ(ObtenerIconoBateriaArnes(), QString::fromUtf8(c.iconoArnes)) << c.arnes;
    }
}

TEST_F(ValidacionTest, MapZoomIsStoredWhenEmptyAndReadOtherwise) {
    EXPECT_EQ(ObtenerZoomPotrero(), 4000000);
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ZoomPotrero'").toString(), "4000000");

    parametro("ZoomPotrero", "2500");
    db().exec("UPDATE ParametrosVarios SET Modificado = '2000-01-01 00:00:00' WHERE Nombre = 'ZoomPotrero'");
    CParametrosVarios::NullInstancia();
    EXPECT_EQ(ObtenerZoomPotrero(), 2500);
    EXPECT_EQ(db().scalar("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'ZoomPotrero'").toString(),
              "2000-01-01 00:00:00");
}

TEST(Validacion, EmailAddresses) {
    const struct {
        const char* direccion;
        bool valida;
    } casos[] = {
        {"juan.perez_1-a@empresa.com", true},
        {"x@empresa.com.co", true},        // several labels after the at sign
        {"ventas@mi-finca.com", true},     // a hyphen inside a label
        {"a@b.c", true},
        {"juan@empresa", false},           // no dot after the at sign
        {"juan@@empresa.com", false},
        {"juan@empresa..com", false},
        {"juan@-empresa.com", false},      // a label does not start or end with a hyphen
        {"juan@empresa-.com", false},
        {"juan@empresa.com.", false},
        {"josé@empresa.com", false},       // accented letters
        {"juan@empresá.com", false},
        {" juan@empresa.com", false},      // blanks at either end
        {"juan@empresa.com ", false},
        {"juan@empresa.com\n", false},
        {"@empresa.com", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ValidarCorreo(QString::fromUtf8(c.direccion)), c.valida) << c.direccion;
}

TEST(Validacion, RecordMessageAndChosenOption) {
    struct Registro {
        QString Error() const { return QStringLiteral("No puede sacar 3 unidad(es)"); }
    } registro;
    {
        ScopedPrompter sp;  // nothing shown
        MostrarMensajeError(true, 0, registro);
        MostrarMensajeError(false, 1, registro);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No puede sacar 3 unidad(es)"));
        MostrarMensajeError(false, 0, registro);
        EXPECT_EQ(sp->prompts().at(0).title, "Corvalenta");
    }

    QWidget w;
    QList<QRadioButton*> opciones;
    for (int i = 0; i < 3; ++i) opciones << new QRadioButton(&w);
    EXPECT_EQ(fncGetRadioSelItemIndex(opciones), 0);
    opciones[0]->setChecked(true);
    EXPECT_EQ(fncGetRadioSelItemIndex(opciones), 0);
    opciones[2]->setChecked(true);
    EXPECT_EQ(fncGetRadioSelItemIndex(opciones), 2);
}

TEST(Validacion, ColumnMappingOfTheLoaders) {
    QWidget ventana;
    EXPECT_TRUE(ValidarOpciones(&ventana));  // no combo at all

    auto* peso = new QComboBox(&ventana);
    peso->setObjectName("cboPeso");
    auto* fecha = new QComboBox(&ventana);
    fecha->setObjectName("cboFecha");
    peso->addItem("viejo");
    for (QComboBox* c : {peso, fecha}) CargarComboEncabezados(c, {"Animal", "Fecha", "Peso"});
    EXPECT_EQ(peso->count(), 5);  // not emptied first
    EXPECT_EQ(peso->currentIndex(), 0);
    EXPECT_EQ(fecha->count(), 4);
    EXPECT_EQ(fecha->itemText(0), "-------");
    EXPECT_EQ(fecha->currentIndex(), 0);

    fecha->setCurrentIndex(0);
    peso->setCurrentIndex(1);  // both on "-------"
    EXPECT_TRUE(ValidarOpciones(&ventana));
    peso->setCurrentIndex(4);
    fecha->setCurrentIndex(3);  // both on "Peso"
    EXPECT_FALSE(ValidarCombo(peso, &ventana));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Se ha seleccionado el mismo valor Peso en más de un combo"));
        EXPECT_FALSE(ValidarOpciones(&ventana));
        EXPECT_EQ(sp->prompts().at(0).title, "Error");
    }
    fecha->setCurrentIndex(2);
    EXPECT_TRUE(ValidarOpciones(&ventana));

    // The cell of the mapped column: its text without blanks; column 0 reads nothing.
    struct Hoja {
        mutable int lecturas = 0;
        QVariant valor(qint16 fila, qint16 columna) const {
            ++lecturas;
            if (columna == 1) return 12.0;
            return QStringLiteral("  Lucera ");
        }
    } hoja;
    EXPECT_EQ(ObtenerTextoCeldaExcel(hoja, 2, 0), "");
    EXPECT_EQ(hoja.lecturas, 0);
    EXPECT_EQ(ObtenerTextoCeldaExcel(hoja, 2, 1), "12");
    EXPECT_EQ(ObtenerTextoCeldaExcel(hoja, 2, 2), "Lucera");
}

TEST(Validacion, OpenFileDialogs) {
    const QString filtro = QStringLiteral("Archivos de Excel 2007|*.xlsx|Archivos separados por comas|*.csv");
    DialogoArchivo dialogo;
    QString carpeta;
    {
        ScopedPrompter sp;
        sp->expectOpenFile("/tmp/datos/carga.xlsx");
        AbrirDialogo(dialogo, "Carga excel", QString(), filtro, true, carpeta);
        EXPECT_EQ(carpeta, paths::programDir());  // the caller's variable receives it
        EXPECT_EQ(dialogo.InitDir, paths::programDir());
        EXPECT_EQ(dialogo.Flags, 4);
        EXPECT_TRUE(dialogo.CancelError);
        EXPECT_EQ(dialogo.Filter, filtro);
        EXPECT_EQ(dialogo.FileName, "/tmp/datos/carga.xlsx");
        EXPECT_EQ(sp->prompts().at(0).text, "Carga excel");
    }
    {
        ScopedPrompter sp;
        sp->expectOpenFile(QString());  // cancelled: nothing shown, the name stays
        carpeta = QStringLiteral("/tmp/otra");
        AbrirDialogo(dialogo, "Carga excel", "previo.xlsx", filtro, true, carpeta);
        EXPECT_EQ(dialogo.FileName, "previo.xlsx");
        EXPECT_EQ(dialogo.InitDir, "/tmp/otra");
    }
    {
        ScopedPrompter sp;
        sp->expectOpenFile("/tmp/finca.fin");
        cmDialog().CancelError = true;
        AbrirDialogoPrincipal("Abrir finca", QString(), "Fincas|*.fin");
        EXPECT_EQ(cmDialog().FileName, "/tmp/finca.fin");
        EXPECT_EQ(cmDialog().InitDir, paths::programDir());
        EXPECT_TRUE(cmDialog().CancelError);  // left as it was
    }
}

TEST_F(ValidacionTest, TypedComboItemIsCreatedInItsCatalogue) {
    const QString pregunta = QStringLiteral(
        "No ha seleccionado un elemento de la lista. ¿Desea crear el nuevo dato \"{dato}\"?");
    db().exec("INSERT INTO ListaEmpleados (Nombre) VALUES ('Ana')");
    QComboBox combo;
    combo.setEditable(true);
    CargarComboGral(&combo, "ListaEmpleados", "Nombre", "IDEmpleado", "Nombre", true, "1");
    const auto filas = [&] { return db().scalar("SELECT count(*) FROM ListaEmpleados").toInt(); };

    // An item selected, or no text: nothing asked.
    fncSelLista(&combo, "Ana");
    EXPECT_TRUE(ValidarCrearItemCombo(&combo, 3, "Nombre", "IDEmpleado", "Nombre", pregunta, true, "1"));
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
    EXPECT_TRUE(ValidarCrearItemCombo(&combo, 3, "Nombre", "IDEmpleado", "Nombre", pregunta, true, "1"));

    combo.setEditText("Julián");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("¿Desea crear el nuevo dato \"Julián\"?"));
        EXPECT_TRUE(ValidarCrearItemCombo(&combo, 3, "Nombre", "IDEmpleado", "Nombre", pregunta, true, "1"));
        EXPECT_EQ(filas(), 1);
        EXPECT_EQ(combo.currentText(), "Julián");
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("\"Julián\""));
        EXPECT_TRUE(ValidarCrearItemCombo(&combo, 3, "Nombre", "IDEmpleado", "Nombre", pregunta, true, "1"));
        EXPECT_EQ(filas(), 2);
        ASSERT_EQ(combo.count(), 3);  // refilled: the blank, Ana, Julián
        EXPECT_EQ(combo.itemText(0), "");
        EXPECT_EQ(combo.currentText(), "Julián");
        EXPECT_EQ(fncGetItemData(&combo),
                  db().scalar("SELECT IDEmpleado FROM ListaEmpleados WHERE Nombre = 'Julián'").toDouble());
    }
}

TEST_F(ValidacionTest, FieldsSharedWithTheBackupTable) {
    db().execScript(
        "CREATE TABLE Prueba (ID INTEGER, Nombre TEXT, Peso DOUBLE, Nueva TEXT);"
        "CREATE TABLE _bkpPrueba (Peso DOUBLE, nombre TEXT, ID INTEGER, Vieja TEXT);"
        "CREATE TABLE Sola (A TEXT);"
        "CREATE TABLE _bkpSola (B TEXT);");
    EXPECT_EQ(ObtenerCamposTablaCoincidentesConBackup("Prueba"), " ID, Peso");  // the table's order
    EXPECT_EQ(ObtenerCamposTablaCoincidentesConBackup("Sola"), "");
    // A missing backup is an ordinary failure, which the controller passes over.
    EXPECT_EQ(ObtenerCamposTablaCoincidentesConBackup("ListaEmpleados"), "");
    EXPECT_EQ(ObtenerCamposTablaCoincidentesConBackup("x; DROP TABLE Sola"), "");
    EXPECT_TRUE(db().tableExists("Sola"));
}

// The farm data window's loading, validation and saving of the farm record, and its grids.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "test_granja_soporte.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

using DatosGranjaTest = GranjaTest;

// The keys of the farm record and the kind of control each names.
TEST_F(DatosGranjaTest, EveryKeyOfTheFarmRecordHasItsControl) {
    const QStringList claves = {
        "txtNomFinca",  "cboPais",      "cboDepto",      "cboMpio",       "txtVereda",        "txtHectareas",
        "cboExplotacion", "txtNomProp0", "txtDirecProp0", "txtTelProp0",  "txtMailProp0",     "txtNomProp1",
        "txtDirecProp1", "txtTelProp1", "txtMailProp1",  "txtAltura",     "txtPrecipitacion", "txtTempMax",
        "txtTempMin",   "txtHumRel",    "chkPozo",       "chkRio",        "chkSuperficiales", "chkRiego",
        "chkAcueducto", "chkOtras",     "txtCodigoWeb",  "txtAliasFinca", "txtPassword",      "txtPwdTecnico",
        "txtLatitud",   "txtLongitud"};
    frmGranja v;
    for (const QString& clave : claves) {
        QWidget* c = v.ControlDeClave(clave);
        ASSERT_NE(c, nullptr) << clave.toStdString();
        EXPECT_EQ(c->objectName(), clave);
        if (clave.startsWith("txt"))
            EXPECT_TRUE(qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c)) << clave.toStdString();
        else if (clave.startsWith("cbo"))
            EXPECT_TRUE(qobject_cast<QComboBox*>(c)) << clave.toStdString();
        else
            EXPECT_TRUE(qobject_cast<QCheckBox*>(c)) << clave.toStdString();
    }
    EXPECT_EQ(v.tabGranja->count(), 6);
    EXPECT_EQ(v.tabGranja->tabToolTip(5), "Datos Adicionales de la Finca");
    EXPECT_FALSE(v.cmdAplicar->isEnabled());
}

TEST_F(DatosGranjaTest, LoadingFillsTheControlsAndKeepsKeysWithoutControl) {
    dato("txtNomFinca", "La Esperanza");
    dato("txtDirecProp0", "Calle 1\r\nBarrio 2");
    dato("cboExplotacion", "Carne");
    dato("chkRio", "1");
    dato("chkPozo", QVariant());
    dato("txtFolioProd", "F-77");
    dato("txtTelProp0", QVariant());
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PrefijoFinca', 'ESP')");
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('MiembroClave', 'M-1')");
    abrir();
    auto& v = *ventana;
    EXPECT_EQ(v.txtNomFinca->text(), "La Esperanza");
    EXPECT_EQ(v.txtDirecProp0->toPlainText(), "Calle 1\nBarrio 2");
    EXPECT_EQ(elegido(v.cboExplotacion), "Carne");
    EXPECT_TRUE(v.chkRio->isChecked());
    EXPECT_FALSE(v.chkPozo->isChecked());
    EXPECT_EQ(v.txtPrefijoProductor->text(), "ESP");
    // Other parts read keys the window has no control for: they stay, with no deletion logged.
    EXPECT_EQ(valor("txtFolioProd").toString(), "F-77");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RegistroEliminado"), 0);
    // A watched field filled while loading enables "G&rabar".
    EXPECT_TRUE(v.cmdAplicar->isEnabled());
    EXPECT_EQ(v.paginaAlFrente(), 1);
    EXPECT_EQ(v.grillaActiva(), nullptr);
    // The member key belongs to the AN profile only.
    EXPECT_TRUE(v.txtMiembroClave->isHidden());
    EXPECT_TRUE(v.txtMiembroClave->text().isEmpty());
    g_iPerfilAsociacion = 4;
    abrir();
    EXPECT_FALSE(ventana->txtMiembroClave->isHidden());
    EXPECT_FALSE(ventana->lblMiembroClave->isHidden());
    EXPECT_EQ(ventana->txtMiembroClave->text(), "M-1");
}

TEST_F(DatosGranjaTest, TheDemonstrationUserCannotBeChangedAndTheWebLabelAlternates) {
    dato("txtAliasFinca", "Demostración");
    abrir();
    auto& v = *ventana;
    EXPECT_FALSE(v.txtAliasFinca->isEnabled());
    EXPECT_EQ(v.lblWeb->text(), "Usuario Web :");
    EXPECT_TRUE(v.txtCodigoWeb->isReadOnly());
    v.lblWeb_DblClick();
    EXPECT_EQ(v.lblWeb->text(), "Alias en la Web :");
    v.lblWeb_DblClick();
    EXPECT_EQ(v.lblWeb->text(), "Código Web :");
    EXPECT_EQ(v.pilaWeb->currentWidget(), v.txtCodigoWeb);
    v.lblWeb_DblClick();
    EXPECT_EQ(v.lblWeb->text(), "Alias en la Web :");
    EXPECT_EQ(v.pilaWeb->currentWidget(), v.txtAliasFinca);
}

TEST_F(DatosGranjaTest, SavingWritesEmptiedFieldsInsertsMissingKeysAndStampsEveryRow) {
    dato("txtTelProp0", "555-1234");
    dato("txtNomFinca", "Vieja");
    dato("cboPais", "Colombia (CO)");
    dato("chkOtras", "1");
    db().exec("UPDATE DatosFinca SET Modificado = '2001-01-01 00:00:00'");
    abrir();
    auto& v = *ventana;
    v.txtTelProp0->clear();
    v.txtNomFinca->setText("Nueva");
    v.txtHumRel->setText("80");
    v.chkOtras->setChecked(false);
    v.txtPassword->setText("cl'ave");
    v.cmdAplicar_Click();
    ASSERT_TRUE(v.Valido());

    EXPECT_EQ(valor("txtTelProp0"), QVariant(QString("")));
    EXPECT_EQ(valor("txtNomFinca").toString(), "Nueva");
    EXPECT_EQ(valor("txtHumRel").toString(), "80");
    EXPECT_EQ(valor("chkOtras").toString(), "0");
    EXPECT_EQ(valor("txtPassword").toString(), "cl'ave");
    EXPECT_EQ(valor("cboPais").toString(), "Colombia (CO)");
    // Each key once; unchanged rows are stamped too; empty missing keys are not added.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca WHERE Control = 'txtHumRel'"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca WHERE Modificado = '2001-01-01 00:00:00'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca WHERE Control = 'txtVereda'"), 0);

    // The shared record is read again; the saved values show at the next opening.
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "Nueva");
    EXPECT_EQ(CDatosFinca::Instancia()->HumedadRelativa(), "80");
    abrir();
    EXPECT_TRUE(ventana->txtTelProp0->text().isEmpty());
    EXPECT_EQ(ventana->txtHumRel->text(), "80");
    EXPECT_FALSE(ventana->chkOtras->isChecked());
}

TEST_F(DatosGranjaTest, ListsKeepAStoredTextThatIsNoEntryAndClearWhenEmptied) {
    dato("cboExplotacion", "Ovinos");
    dato("cboDepto", "Antioquia");
    abrir();
    auto& v = *ventana;
    EXPECT_EQ(v.cboExplotacion->currentText(), "Ovinos");
    v.cboDepto->setEditText("");
    v.cmdAplicar_Click();
    EXPECT_EQ(valor("cboExplotacion").toString(), "Ovinos");
    EXPECT_EQ(valor("cboDepto"), QVariant(QString("")));
    // A typed department that was not created leaves the stored one.
    db().exec("UPDATE DatosFinca SET Valor = 'Huila' WHERE Control = 'cboDepto'");
    abrir();
    ventana->cboDepto->setEditText("Inexistente");
    ventana->cmdAplicar_Click();
    EXPECT_EQ(valor("cboDepto").toString(), "Huila");
}

TEST_F(DatosGranjaTest, TheParametersAreSavedByProfile) {
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('MiembroClave', 'M-1')");
    abrir();
    ventana->txtPrefijoProductor->setText("");
    ventana->txtMiembroClave->setText("M-2");
    ventana->cmdAplicar_Click();
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'PrefijoFinca'"), QVariant(QString("")));
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'MiembroClave'").toString(), "M-1");

    g_iPerfilAsociacion = 4;
    abrir();
    ventana->txtPrefijoProductor->setText("PX");
    ventana->txtMiembroClave->setText("M-3");
    ventana->cmdAplicar_Click();
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'PrefijoFinca'").toString(), "PX");
    EXPECT_EQ(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'MiembroClave'").toString(), "M-3");
}

TEST_F(DatosGranjaTest, CoordinatesAreValidatedBeforeAnythingIsWritten) {
    struct Caso {
        const char* latitud;
        const char* longitud;
        bool valido;
        int lineas;
    };
    const Caso casos[] = {
        {"", "", true, 0},          {"-89.5", "-179.5", true, 0}, {"90", "179.99", true, 0},
        {"-90", " 12 ", true, 0},   {"90.01", "", false, 1},     {"-120", "", false, 1},
        {"4,5", "", false, 1},      {"abc", "", false, 1},        {"", "180", false, 1},
        {"", "-180", false, 1},     {"", "200", false, 1},        {"91", "x", false, 2},
    };
    dato("txtNomFinca", "Antes");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.latitud) + " / " + c.longitud);
        ScopedPrompter sp;
        if (!c.valido) sp->expectMsgBox(ui::vbOK, "Hay errores en los siguientes campos:\r\n\r\n");
        abrir();
        ventana->txtLatitud->setText(c.latitud);
        ventana->txtLongitud->setText(c.longitud);
        ventana->txtNomFinca->setText("Después");
        ventana->txtPrefijoProductor->setText("P9");
        ventana->cmdAceptar_Click();
        EXPECT_EQ(ventana->Valido(), c.valido);
        if (c.valido) {
            EXPECT_EQ(valor("txtNomFinca").toString(), "Después");
            db().exec("UPDATE DatosFinca SET Valor = 'Antes' WHERE Control = 'txtNomFinca'");
            db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'PrefijoFinca'");
            continue;
        }
        const auto& aviso = sp->prompts().at(0);
        EXPECT_EQ(aviso.title, "Error en Datos");
        EXPECT_EQ(aviso.flags, ui::vbInformation);
        EXPECT_EQ(aviso.text.count("\r\n"), 1 + c.lineas);
        EXPECT_EQ(aviso.text.contains("La latitud debe ser un número decimal entre -90 y 90"),
                  QString(c.latitud) != "");
        EXPECT_EQ(valor("txtNomFinca").toString(), "Antes");
        EXPECT_FALSE(db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'PrefijoFinca'").isValid());
    }
}

TEST_F(DatosGranjaTest, NumberBoxesRefuseTextThatIsNoNumberAndKeepWhatWasStored) {
    struct Caso {
        const char* control;
        const char* texto;
        bool valido;
    };
    const Caso casos[] = {
        {"txtHectareas", "cien", false}, {"txtHectareas", "100", true},     {"txtHectareas", "", true},
        {"txtHectareas", "12.5", true},  {"txtAltura", "alta", false},      {"txtPrecipitacion", "1.200mm", false},
        {"txtTempMax", "-3", true},      {"txtTempMin", "frío", false},     {"txtHumRel", "80%", false},
    };
    dato("txtHectareas", "40");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.control) + " = " + c.texto);
        ScopedPrompter sp;
        if (!c.valido) sp->expectMsgBox(ui::vbOK, "Debe digitar un número");
        abrir();
        auto* caja = ventana->findChild<QLineEdit*>(QString::fromLatin1(c.control));
        ASSERT_NE(caja, nullptr);
        caja->setText(QString::fromUtf8(c.texto));
        ventana->cmdAceptar_Click();
        EXPECT_EQ(ventana->Valido(), c.valido);
        if (!c.valido) {
            EXPECT_EQ(valor("txtHectareas").toString(), "40");  // nothing was written
            EXPECT_EQ(caja->text(), QString::fromUtf8(c.texto));
        }
        db().exec("UPDATE DatosFinca SET Valor = '40' WHERE Control = 'txtHectareas'");
    }
}

// Each grid writes its table: edits stamp Modificado, deletions are logged in the same
// transaction under the table's synchronisation name.
TEST_F(DatosGranjaTest, TheGridsStampEditsAndLogDeletions) {
    struct Caso {
        int pestana;
        const char* tabla;
        const char* guid;
        QString primera, segunda;
    };
    const Caso casos[] = {
        {3, "DatosFincaTopografia", "GuidFincaDatoTopografia", "Descripción", "Porcentaje"},
        {4, "DatosFincaEquipos", "GuidFincaDatoEquipo", "Descripción", "Valor"},
        {6, "DatosFincaAdicionales", "GuidFincaDatoAdicional", "Código Parámetro", "Valores"},
    };
    abrir();
    auto& v = *ventana;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        const QString tabla = c.tabla;
        const QString primera = c.pestana == 6 ? "CodParametro" : "Nombre";
        db().exec(QString("INSERT INTO %1 (%2, Creado, Modificado) VALUES ('Uno', '2001-01-01 00:00:00', "
                          "'2001-01-01 00:00:00')")
                      .arg(tabla, primera));
        v.tabGranja->setCurrentIndex(c.pestana - 1);
        v.tabGranja_Click();
        EXPECT_EQ(v.paginaAlFrente(), c.pestana);
        corv::grid::DataGrid* g = v.grillaActiva();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->column(0).caption(), c.primera);
        EXPECT_EQ(g->column(1).caption(), c.segunda);
        if (c.pestana == 6) {
            // The additional data is locked until "Personalizar".
            EXPECT_TRUE(g->column(0).isLocked());
            EXPECT_EQ(v.cmdPersonalizar->text(), "Personalizar");
            v.cmdPersonalizar_Click();
            EXPECT_FALSE(g->column(0).isLocked());
            EXPECT_EQ(v.cmdPersonalizar->text(), "Aceptar");
        }
        ASSERT_EQ(g->rowCount(), 1);
        ASSERT_TRUE(g->setRow(0));
        ASSERT_TRUE(g->editCell(0, "Dos"));
        g->commitRow();
        EXPECT_EQ(filas(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'Dos' AND Modificado > '2001-01-01 00:00:00'")
                            .arg(tabla, primera)),
                  1);
        const QString guid = db().scalar(QString("SELECT %1 FROM %2").arg(c.guid, tabla)).toString();
        ASSERT_FALSE(guid.isEmpty());
        ASSERT_TRUE(g->deleteRow());
        EXPECT_EQ(filas(QString("SELECT COUNT(*) FROM %1").arg(tabla)), 0);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ? AND GuidRegistro = ?",
                        {tabla, guid}),
                  1);
        if (c.pestana == 6) {
            v.cmdPersonalizar_Click();
            EXPECT_TRUE(g->column(0).isLocked());
            EXPECT_EQ(v.cmdPersonalizar->text(), "Personalizar");
        }
    }
}

TEST_F(DatosGranjaTest, ChangingTabDropsThePendingRowOfTheGrid) {
    db().exec("INSERT INTO DatosFincaTopografia (Nombre, Valor) VALUES ('Plano', 60)");
    abrir();
    auto& v = *ventana;
    v.tabGranja->setCurrentIndex(2);
    v.tabGranja_Click();
    corv::grid::DataGrid* g = v.grillaActiva();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->setRow(0));
    ASSERT_TRUE(g->editCell(1, "75"));
    EXPECT_TRUE(g->rowDirty());
    v.tabGranja->setCurrentIndex(4);
    v.tabGranja_Click();
    EXPECT_EQ(v.grillaActiva(), nullptr);
    EXPECT_FALSE(g->isBound());
    EXPECT_EQ(db().scalar("SELECT Valor FROM DatosFincaTopografia").toDouble(), 60.0);
    v.tabGranja->setCurrentIndex(2);
    v.tabGranja_Click();
    EXPECT_EQ(v.grillaActiva()->cellValue(0, 1).toDouble(), 60.0);

    // "&Aceptar" writes a row still being edited before the window goes.
    ASSERT_TRUE(v.grillaActiva()->setRow(0));
    ASSERT_TRUE(v.grillaActiva()->editCell(1, "80"));
    v.cmdAceptar_Click();
    EXPECT_EQ(db().scalar("SELECT Valor FROM DatosFincaTopografia").toDouble(), 80.0);
}

TEST_F(DatosGranjaTest, TheWindowIsShownOnceAndCancelSavesNothing) {
    g_sRutaFinca = "/datos/fincas/La Esperanza.v2.fin";
    QWidget* w = frmGranja::Mostrar(frmGranja::TituloPropiedades());
    ASSERT_NE(w, nullptr);
    frmGranja* f = frmGranja::Cargado();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Propiedades de la finca - La Esperanza.v2");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca"), 4);
    EXPECT_EQ(frmGranja::Mostrar(), w);
    EXPECT_EQ(frmGranja::Cargado(), f);

    f->txtNomFinca->setText("Sin guardar");
    f->cmdCancelar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmGranja::Cargado(), nullptr);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca WHERE Control = 'txtNomFinca'"), 0);
    g_sRutaFinca.clear();
    g_dbFinca.reset();
    EXPECT_EQ(frmGranja::Mostrar(), nullptr);
}

}  // namespace
}  // namespace corv::test

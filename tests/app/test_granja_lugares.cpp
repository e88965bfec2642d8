// The farm data window's place lists, the completion of the place data at opening and the
// owner/technician switch.
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "test_granja_soporte.h"

namespace corv::test {
namespace {

namespace ui = corv::ui;

using LugaresTest = GranjaTest;

TEST_F(LugaresTest, CompletingSeedsAnEmptyCountryTableOnlyAndAddsTheMissingKeysOnce) {
    db().exec("DELETE FROM Paises");
    abrir();
    auto q = db().query("SELECT Codigo FROM Paises ORDER BY IDPais");
    QStringList codigos;
    while (q.next()) codigos << q.value("Codigo").toString();
    EXPECT_EQ(codigos, QStringList({"CO", "VE", "PE", "US"}));
    EXPECT_EQ(entradas(ventana->cboPais),
              QStringList({"Colombia (CO)", "EE.UU. (US)", "Perú (PE)", "Venezuela (VE)"}));
    for (const char* clave : {"cboPais", "txtCodigoWeb", "txtLatitud", "txtLongitud"})
        EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca WHERE Control = ?", {QString(clave)}), 1) << clave;

    // A table with any row receives none, and the keys are not added twice.
    db().exec("DELETE FROM Paises WHERE Codigo <> 'PE'");
    abrir();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Paises"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM DatosFinca"), 4);
}

TEST_F(LugaresTest, AMissingCountryTableIsCreatedWithItsThreeColumnsAndSeeded) {
    db().exec("DROP TABLE Paises");
    abrir();
    ASSERT_TRUE(db().tableExists("Paises"));
    QStringList columnas;
    for (const auto& c : db().columns("Paises")) columnas << c.name;
    EXPECT_EQ(columnas, QStringList({"IDPais", "Codigo", "Nombre"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Paises"), 4);
    EXPECT_EQ(ventana->cboPais->count(), 4);
}

TEST_F(LugaresTest, DepartmentsWithoutCountryGoToColombiaOnlyWhenItExists) {
    db().exec("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES "
              "(100, 'Sin país', NULL), (101, 'Cero', 0), (102, 'Zulia', 2)");
    db().exec("UPDATE Paises SET Codigo = 'XX' WHERE Codigo = 'CO'");
    abrir();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Departamentos WHERE IDPais IS NULL OR IDPais = 0"), 2);

    db().exec("UPDATE Paises SET Codigo = 'CO' WHERE Codigo = 'XX'");
    const int colombia = filas("SELECT IDPais FROM Paises WHERE Codigo = 'CO'");
    abrir();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Departamentos WHERE IDDepartamento IN (100, 101) AND IDPais = ?",
                    {colombia}),
              2);
    EXPECT_EQ(filas("SELECT IDPais FROM Departamentos WHERE IDDepartamento = 102"), 2);
}

// Rows stored department, municipality, country: the window opens with the three chosen.
TEST_F(LugaresTest, LoadingChoosesThePlacesWhateverTheOrderOfTheirRows) {
    db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES "
              "(2, 1, 'Medellín'), (2, 2, 'Envigado'), (15, 1, 'Chía')");
    dato("cboDepto", "Antioquia");
    dato("cboMpio", "Envigado");
    dato("cboPais", "Colombia (CO)");
    abrir();
    EXPECT_EQ(elegido(ventana->cboPais), "Colombia (CO)");
    EXPECT_EQ(elegido(ventana->cboDepto), "Antioquia");
    EXPECT_EQ(elegido(ventana->cboMpio), "Envigado");
    EXPECT_EQ(entradas(ventana->cboMpio), QStringList({"Envigado", "Medellín"}));
    EXPECT_EQ(ventana->cboDepto->count(), 33);
    EXPECT_EQ(ventana->IDPais(), 1);
    EXPECT_EQ(ventana->IDDepartamento(), 2);
    EXPECT_EQ(ventana->IDMunicipio(), 2);
}

TEST_F(LugaresTest, AMunicipalityReadBeforeItsDepartmentIsNotChosenButStaysInView) {
    db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'Medellín')");
    dato("cboMpio", "Medellín");
    dato("cboDepto", "Antioquia");
    abrir();
    EXPECT_EQ(elegido(ventana->cboDepto), "Antioquia");
    EXPECT_EQ(ventana->cboMpio->currentIndex(), -1);
    EXPECT_EQ(ventana->IDMunicipio(), 0);
    // Saving keeps what was stored.
    ventana->cmdAplicar_Click();
    EXPECT_EQ(valor("cboMpio").toString(), "Medellín");
}

TEST_F(LugaresTest, ChoosingACountryRefillsTheDepartmentsAndEmptiesTheMunicipalities) {
    db().exec("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (200, 'Zulia', 2)");
    db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'Medellín')");
    abrir();
    auto& v = *ventana;
    v.cboPais->setCurrentIndex(v.cboPais->findText("Venezuela (VE)"));
    v.cboPais_Click();
    EXPECT_EQ(entradas(v.cboDepto), QStringList({"Zulia"}));
    v.cboPais->setCurrentIndex(v.cboPais->findText("Colombia (CO)"));
    v.cboPais_Click();
    v.cboDepto->setCurrentIndex(v.cboDepto->findText("Antioquia"));
    v.cboDepto_Click();
    EXPECT_EQ(entradas(v.cboMpio), QStringList({"Medellín"}));
    v.cboPais_Click();
    EXPECT_EQ(v.cboMpio->count(), 0);
    EXPECT_EQ(v.cboDepto->count(), 33);
}

TEST_F(LugaresTest, TypedTextMatchesExactlyAfterTrimming) {
    ScopedPrompter sp;
    abrir();
    auto& v = *ventana;
    v.cboPais->setEditText("  Perú (PE) ");
    v.cboPais_LostFocus();
    EXPECT_EQ(elegido(v.cboPais), "Perú (PE)");
    // Leaving the list again with its entry chosen keeps the lists below it.
    v.cboPais->setEditText("Colombia (CO)");
    v.cboPais_LostFocus();
    v.cboDepto->setEditText("Huila");
    v.cboDepto_LostFocus();
    ASSERT_EQ(elegido(v.cboDepto), "Huila");
    v.cboPais_LostFocus();
    EXPECT_EQ(elegido(v.cboDepto), "Huila");
    EXPECT_EQ(sp->prompts().size(), 0u);
}

TEST_F(LugaresTest, ANewCountryTakesTheCodeAnsweredAndIsChosen) {
    ScopedPrompter sp;
    abrir();
    auto& v = *ventana;
    const int antes = filas("SELECT COUNT(*) FROM Paises");

    // The name alone is no entry: created with the first two letters of the pre-filled answer.
    sp->expectMsgBox(ui::vbYes, "El país no se encuentra en la base de datos. Desea crearlo?");
    sp->expectInput(QString("Colombia"), "Introduzca el código del pais");
    v.cboPais->setEditText("Colombia");
    v.cboPais_LostFocus();
    EXPECT_EQ(sp->prompts().at(0).title, "Corval");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Paises WHERE Nombre = 'Colombia'"), 2);
    EXPECT_EQ(elegido(v.cboPais), "Colombia (CO)");

    // A name that differs only in case is another country; the first entry equal ignoring
    // case is chosen. Quotes are stored as typed.
    sp->expectMsgBox(ui::vbYes);
    sp->expectInput(QString("ch"));
    v.cboPais->setEditText("O'Chile");
    v.cboPais_LostFocus();
    EXPECT_EQ(db().scalar("SELECT Codigo FROM Paises WHERE Nombre = 'O''Chile'").toString(), "CH");
    EXPECT_EQ(elegido(v.cboPais), "O'Chile (CH)");

    // Cancel creates nothing and sends the focus back; No does the same.
    sp->expectMsgBox(ui::vbYes);
    sp->expectInput(std::nullopt);
    v.cboPais->setEditText("Chile");
    v.cboPais_LostFocus();
    sp->expectMsgBox(ui::vbNo);
    v.cboPais_LostFocus();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Paises"), antes + 2);
    EXPECT_EQ(v.focoPedido(), v.cboPais);
    EXPECT_EQ(v.cboDepto->count(), 0);
}

TEST_F(LugaresTest, NewDepartmentsAndMunicipalitiesAreNumberedAndChosen) {
    ScopedPrompter sp;
    db().exec("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (90, 'Zulia', 2)");
    abrir();
    auto& v = *ventana;
    // Without a country chosen, leaving the department list does nothing.
    v.cboDepto->setEditText("Nuevo");
    v.cboDepto_LostFocus();
    v.cboMpio->setEditText("Nuevo");
    v.cboMpio_LostFocus();

    v.cboPais->setEditText("Perú (PE)");
    v.cboPais_LostFocus();
    sp->expectMsgBox(ui::vbYes, "El departamento no se encuentra en la base de datos. Desea crearlo?");
    v.cboDepto->setEditText("Cusco ");
    v.cboDepto_LostFocus();
    EXPECT_EQ(filas("SELECT IDDepartamento FROM Departamentos WHERE NombreDepartamento = 'Cusco '"), 91);
    EXPECT_EQ(filas("SELECT IDPais FROM Departamentos WHERE IDDepartamento = 91"),
              filas("SELECT IDPais FROM Paises WHERE Codigo = 'PE'"));
    EXPECT_EQ(elegido(v.cboDepto), "Cusco ");

    // Municipality ids start at 1 in every department.
    db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 7, 'Bello')");
    sp->expectMsgBox(ui::vbYes, "El municipio no se encuentra en la base de datos. Desea crearlo?");
    v.cboMpio->setEditText("Urubamba");
    v.cboMpio_LostFocus();
    EXPECT_EQ(filas("SELECT IDMunicipio FROM Municipios WHERE IDDepartamento = 91 AND NombreMunicipio = 'Urubamba'"),
              1);
    EXPECT_EQ(elegido(v.cboMpio), "Urubamba");

    // No to the department sends the focus to the country list; to the municipality, back to it.
    sp->expectMsgBox(ui::vbNo);
    v.cboMpio->setEditText("Otro");
    v.cboMpio_LostFocus();
    EXPECT_EQ(v.focoPedido(), v.cboMpio);
    sp->expectMsgBox(ui::vbNo);
    v.cboDepto->setEditText("Lima");
    v.cboDepto_LostFocus();
    EXPECT_EQ(v.focoPedido(), v.cboPais);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Departamentos WHERE NombreDepartamento = 'Lima'"), 0);
}

TEST_F(LugaresTest, TheSwitchShowsOnePersonAndNoReminderIsOffered) {
    abrir();
    auto& v = *ventana;
    EXPECT_EQ(v.cboQuien->currentText(), "Propietario");
    EXPECT_FALSE(v.cboQuien->isEditable());
    EXPECT_EQ(v.pilaNombre->currentWidget(), v.txtNomProp0);
    EXPECT_TRUE(v.txtPwdTecnico->isHidden());

    v.cboQuien->setCurrentIndex(1);
    v.cboQuien_Click();
    EXPECT_EQ(v.pilaNombre->currentWidget(), v.txtNomProp1);
    EXPECT_EQ(v.pilaMail->currentWidget(), v.txtMailProp1);
    EXPECT_EQ(v.pilaDireccion->currentWidget(), v.txtDirecProp1);
    EXPECT_FALSE(v.txtPwdTecnico->isHidden());
    EXPECT_FALSE(v.lblPwdTecnico->isHidden());
    // Passwords are never mailed: both reminder buttons stay hidden and disabled.
    for (QPushButton* b : {v.cmdRecordarContrasena, v.cmdRecordarContrasenaTecnico}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(v.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(v.txtPwdTecnico->echoMode(), QLineEdit::Password);
}

// On screen, leaving a place list for another control runs its handler.
TEST_F(LugaresTest, LeavingAListOnScreenRunsItsHandler) {
    ScopedPrompter sp;
    abrir();
    auto& v = *ventana;
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.cboPais->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    v.cboPais->setEditText(" Perú (PE)");
    v.txtVereda->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(elegido(v.cboPais), "Perú (PE)");

    sp->expectMsgBox(ui::vbNo, "El país no se encuentra");
    v.cboPais->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    v.cboPais->setEditText("Atlantis");
    v.txtVereda->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(sp->pending(), 0u);
}

}  // namespace
}  // namespace corv::test

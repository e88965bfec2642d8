// The breeder tab: its loading and the birth-place lists that add a typed place on request.
#include <QLineEdit>

#include "entry/ficha_soporte.h"

using namespace corv;

namespace {

class FichaCriadorTest : public corv::test::FichaTest {
protected:
    void SetUp() override {
        FichaTest::SetUp();
        // The place tables of this case's own.
        db().exec("DELETE FROM Paises");
        db().exec("DELETE FROM Departamentos");
        db().exec("DELETE FROM Municipios");
        db().exec("INSERT INTO Paises (IDPais, Codigo, Nombre) VALUES (1, 'CO', 'Colombia'), (2, 'EC', 'Ecuador')");
        db().exec("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (7, 'ANTIOQUIA', 1), "
                  "(9, 'Mixto', 1), (3, 'PICHINCHA', 2)");
        db().exec("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (7, 4, 'RIONEGRO'), "
                  "(3, 8, 'QUITO')");
        animal(10, "Vaca", true);
        db().exec("UPDATE Animales SET Criador = 'Ana', IDPaisNacimiento = 1, IDDepartamentoNacimiento = 7, "
                  "IDMunicipioNacimiento = 4 WHERE IDAnimal = 10");
    }
    // What the user does: types into a place box and leaves it.
    static void escribir(QComboBox* c, const QString& texto) {
        c->setEditText(texto);
        c->lineEdit()->setModified(true);
    }
};

TEST_F(FichaCriadorTest, TheTabShowsTheStoredPlacesAndTheirLists) {
    frmAnimal* f = abrirFicha(10);
    EXPECT_EQ(f->txtCriador->text(), "Ana");
    EXPECT_EQ(f->cboPaisNacimiento->currentText(), "Colombia");
    EXPECT_EQ(f->cboDeptoNacimiento->currentText(), "ANTIOQUIA");
    EXPECT_EQ(f->cboCiudadNacimiento->currentText(), "RIONEGRO");
    EXPECT_EQ(f->cboPaisNacimiento->itemText(0), "(Seleccione pais)");
    // Another country: its departments, placeholder chosen; the municipalities emptied.
    elegir(f->cboPaisNacimiento, "Ecuador");
    f->cboPaisNacimiento_Click();
    EXPECT_EQ(f->cboDeptoNacimiento->count(), 2);
    EXPECT_EQ(f->cboDeptoNacimiento->currentText(), "(Seleccione departamento)");
    EXPECT_EQ(f->cboCiudadNacimiento->count(), 1);
}

TEST_F(FichaCriadorTest, ATypedPlaceIsFoundWithoutCaseOrAddedOnRequest) {
    frmAnimal* f = abrirFicha(10);
    // Leaving a box with nothing typed does nothing.
    f->cboPaisNacimiento_LostFocus();
    // A known country typed in lower case is chosen; nothing is added.
    escribir(f->cboPaisNacimiento, "ecuador");
    f->cboLugar_Change();
    f->cboPaisNacimiento_LostFocus();
    EXPECT_EQ(f->cboPaisNacimiento->currentText(), "Ecuador");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Paises"), 2);

    // A new country, accepted: next key, code of two letters, the name as typed.
    escribir(f->cboPaisNacimiento, "Perú");
    f->cboLugar_Change();
    prompter->expectMsgBox(ui::vbYes, "Desea agregar el nuevo pais 'PERÚ'?");
    f->cboPaisNacimiento_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Paises WHERE IDPais = 3 AND Codigo = 'PE' AND Nombre = 'Perú'"), 1);
    EXPECT_EQ(f->cboPaisNacimiento->currentText(), "Perú");
    EXPECT_EQ(prompter->prompts().back().title, "Agregar Estado");

    // Its first department takes the next key of all countries, in upper case, apostrophe kept.
    escribir(f->cboDeptoNacimiento, "San Martín d'Alba");
    f->cboLugar_Change();
    prompter->expectMsgBox(ui::vbOK, "Desea agregar el nuevo estado 'SAN MARTÍN D'ALBA'?");
    f->cboDeptoNacimiento_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Departamentos WHERE IDDepartamento = 10 AND IDPais = 3 "
                     "AND NombreDepartamento = 'SAN MARTÍN D''ALBA'"),
              1);
    // Its first municipality takes 1, whatever other departments hold.
    escribir(f->cboCiudadNacimiento, "Tarapoto");
    f->cboLugar_Change();
    prompter->expectMsgBox(ui::vbOK, "Desea agregar la nueva ciudad 'TARAPOTO'?");
    f->cboCiudadNacimiento_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Municipios WHERE IDDepartamento = 10 AND IDMunicipio = 1 "
                     "AND NombreMunicipio = 'TARAPOTO'"),
              1);
    EXPECT_EQ(f->cboCiudadNacimiento->currentText(), "TARAPOTO");

    // Refused: the placeholder, nothing added.
    escribir(f->cboCiudadNacimiento, "Otra");
    f->cboLugar_Change();
    prompter->expectMsgBox(ui::vbCancel, "Desea agregar la nueva ciudad 'OTRA'?");
    f->cboCiudadNacimiento_LostFocus();
    EXPECT_EQ(f->cboCiudadNacimiento->currentText(), "(Selecionar ciudad o provincia)");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Municipios"), 3);

    // An emptied municipality is no new city; an emptied country empties the lists below.
    escribir(f->cboCiudadNacimiento, "");
    f->cboLugar_Change();
    f->cboCiudadNacimiento_LostFocus();
    escribir(f->cboPaisNacimiento, "");
    f->cboPaisNacimiento_LostFocus();
    EXPECT_EQ(f->cboDeptoNacimiento->count(), 0);
    EXPECT_EQ(f->cboCiudadNacimiento->count(), 0);
}

TEST_F(FichaCriadorTest, ADepartmentTypedWithoutACountryAsksNothing) {
    frmAnimal* f = abrirFicha(10);
    elegir(f->cboPaisNacimiento, "(Seleccione pais)");
    f->cboPaisNacimiento_Click();
    escribir(f->cboDeptoNacimiento, "Nuevo");
    f->cboLugar_Change();
    f->cboDeptoNacimiento_LostFocus();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Departamentos"), 3);
    EXPECT_TRUE(f->m_bLugarModificado);
}

// Saving the tab: the breeder, the places by their keys and the two identifications.
TEST_F(FichaCriadorTest, SavingTheTabWritesTheBreederPlacesAndIdentifications) {
    frmAnimal* f = abrirFicha(10);
    f->SeleccionarTab("DatosCriador");
    f->txtCriador->setText("Luis");
    elegir(f->cboPaisNacimiento, "Ecuador");
    f->cboPaisNacimiento_Click();
    elegir(f->cboDeptoNacimiento, "PICHINCHA");
    f->cboDeptoNacimiento_Click();
    elegir(f->cboCiudadNacimiento, "QUITO");
    f->txtNumeroSINIGA->setText("S-1");
    EXPECT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 10 AND Criador = 'Luis' AND IDPaisNacimiento = 2 "
                     "AND IDDepartamentoNacimiento = 3 AND IDMunicipioNacimiento = 8"),
              1);
    EXPECT_EQ(valor("SELECT IdentificacionNacional FROM Identificacion WHERE IDAnimal = 10").toString(), "S-1");
    // A second save updates the one row.
    f->txtNumeroSINIGA->setText("S-2");
    EXPECT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal = 10 AND IdentificacionNacional = 'S-2'"), 1);
}

}  // namespace

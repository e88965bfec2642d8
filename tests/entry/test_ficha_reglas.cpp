// The rules the animal card shows: the herd category, the breed texts, the age, the
// selector's order and proposal, the locks by registration and role, and the tabs by sex.
#include <QPushButton>
#include <QTabBar>

#include "entry/ficha_soporte.h"
#include "herd/CCategoria.h"

using namespace corv;

namespace {

class FichaReglasTest : public corv::test::FichaTest {};

// The category of the data-entry window and the card, with the template's bands: female
// 1 (<8 months), 3 (<18), 5 (<30); male 2 (<8), 4 (<18), 6 (<24); adults 7, 9, 8.
TEST_F(FichaReglasTest, TheCategoryFollowsTheBandsWeaningAndCalvings) {
    struct Caso {
        const char* que;
        int diasEdad;
        bool hembra;
        bool destetada;
        int partoNumero;  // -1: none
        bool sinFila;
        int esperada;
    };
    const Caso casos[] = {
        {"female 100 days old, not weaned", 100, true, false, -1, false, 1},
        {"the same weaned", 100, true, true, -1, false, 3},
        {"female of exactly 8 months", 244, true, false, -1, false, 3},
        {"male of 30 months", 913, false, false, -1, false, 8},
        {"female of 40 months with only the placeholder calving", 1217, true, false, 0, false, 7},
        {"female of 40 months with a first calving", 1217, true, false, 1, false, 9},
        {"a birth date after today", -40, true, false, -1, false, 1},
        {"a number without a row counts as newborn", 1217, false, false, -1, true, 2},
    };
    qint32 id = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ++id;
        const QDate nacimiento = hoy(-c.diasEdad);
        if (!c.sinFila) {
            animal(id, QStringLiteral("A%1").arg(id), c.hembra, nacimiento);
            if (c.destetada) db().exec("UPDATE Animales SET FechaDestete = ? WHERE IDAnimal = ?", {iso(hoy()), id});
            if (c.partoNumero >= 0) db().exec("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, ?)", {id, c.partoNumero});
        }
        EXPECT_EQ(CCategoria::CalculaCategoriaDatos(db(), nacimiento, c.hembra ? -1 : 0, id), c.esperada);
    }
    // An animal that left is aged up to its exit: born 40 months before, left at 20 months.
    animal(200, "Ida", true, hoy(-1217));
    db().exec("UPDATE Animales SET FechaDeSalida = ? WHERE IDAnimal = 200", {iso(hoy(-1217 + 610))});
    EXPECT_EQ(CCategoria::CalculaCategoriaDatos(db(), hoy(-1217), -1, 200), 5);
    // Animal 0 older than every band: none.
    EXPECT_EQ(CCategoria::CalculaCategoriaDatos(db(), hoy(-2000), 0, 0), 2);
}

// The breed text of a stored composition: rounded percentages (halves to even), short
// names, one blank between parts, and the registration number from the animal's row.
TEST_F(FichaReglasTest, TheBreedTextRoundsHalvesToEven) {
    struct Caso {
        const char* que;
        const char* fila;  // Num1, Den1, IDRaza1 ... as SQL values
        QString texto;
    };
    const Caso casos[] = {
        {"one breed whole", "1, 1, 2, NULL, NULL, NULL", "100% HO"},
        {"3/8 and 5/8", "3, 8, 2, 5, 8, 3", "38% HO 62% JE"},
        {"a third", "1, 3, 2, 2, 3, 3", "33% HO 67% JE"},
        {"an empty first slot", "0, 0, 0, 1, 1, 3", " 100% JE"},
    };
    animal(50, "Hija", true);
    db().exec("UPDATE Animales SET NumAsoc = 'R-50' WHERE IDAnimal = 50");
    frmAnimal* f = abrirFicha(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        db().exec("DELETE FROM RazaAnimales");
        db().exec(QStringLiteral("INSERT INTO RazaAnimales (IDAnimal, Num1, Den1, IDRaza1, Num2, Den2, IDRaza2) "
                                 "VALUES (50, %1)")
                      .arg(QString::fromLatin1(c.fila)));
        f->CargarDatosRazaDBFinca(50);
        EXPECT_EQ(g_sRazaAnimal, c.texto);
        EXPECT_EQ(g_sNumAsocAnimal, "R-50");
    }
}

// The age on the record tab: whole years of 365 days and the months beyond them.
TEST_F(FichaReglasTest, TheAgeCountsYearsOf365DaysAndMonthsOf30416) {
    animal(60, "Vieja", true, hoy(-400));
    frmAnimal* f = abrirFicha(60);
    EXPECT_EQ(f->txtEdadAnnos->text(), "1");
    EXPECT_EQ(f->txtEdadMeses->text(), "1");
    // One that left is aged up to its exit.
    db().exec("UPDATE Animales SET FechaDeSalida = ?, Presente = 0 WHERE IDAnimal = 60", {iso(hoy(-30))});
    delete f;
    f = abrirFicha(60);
    EXPECT_EQ(f->txtEdadAnnos->text(), "1");
    EXPECT_EQ(f->txtEdadMeses->text(), "0");
    EXPECT_FALSE(f->chkPresente->isChecked());
}

// The selector: "(Nuevo)" first, then the animals not present, then the present ones,
// without regard to case; by number they sort as text.
TEST_F(FichaReglasTest, TheSelectorListsTheHerdInItsOrderAndProposesANumber) {
    animal(1, "Zafiro", true);
    animal(2000, "abeja", true);
    animal(10000, "Mora", true);
    db().exec("UPDATE Animales SET Presente = 0 WHERE IDAnimal = 10000");
    frmAnimal* f = abrirFicha(0);
    QStringList textos;
    for (int i = 0; i < f->cboIdentifica()->count(); ++i) textos << f->cboIdentifica()->itemText(i);
    EXPECT_EQ(textos, QStringList({QString(17, QLatin1Char(' ')) + "(Nuevo)", "[Mora  NP]", "abeja", "Zafiro"}));
    EXPECT_EQ(f->txtNumero->text(), "11000");
    for (QPushButton* b : {f->cmdGrupos, f->cmdValor, f->cmdEliminar, f->cmdEpdAcc}) EXPECT_FALSE(b->isEnabled());

    g_iTipoIdentificacion = 1;
    f->LeeIdentificaciones();
    textos.clear();
    for (int i = 1; i < f->cboIdentifica()->count(); ++i) textos << f->cboIdentifica()->itemText(i);
    EXPECT_EQ(textos, QStringList({"1", "10000", "2000"}));

    // The Limousin member farm has no new-animal entry.
    g_iRol = 9;
    g_iTipoIdentificacion = 2;
    f->LeeIdentificaciones();
    EXPECT_EQ(f->cboIdentifica()->itemText(0), "[Mora  NP]");
}

// A new animal can show no tab but the record.
TEST_F(FichaReglasTest, ANewAnimalHasOnlyTheRecordTab) {
    frmAnimal* f = abrirFicha(0);
    prompter->expectMsgBox(ui::vbOK, "Debe seleccionar un animal.");
    f->SeleccionarTab("Localiza");
    EXPECT_EQ(f->ClaveSeleccionada(), "Resena");
}

// The locks by registration and role.
TEST_F(FichaReglasTest, RegisteredAnimalsAndRolesLockTheirFields) {
    animal(70, "Registrada", true);
    animal(71, "Libre", true);
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1 WHERE IDAnimal = 70");
    struct Caso {
        const char* que;
        int perfil, rol;
        qint32 animal;
        bool campos, certificado, nombreSoloLectura;
    };
    const Caso casos[] = {
        {"new animal, no association", 0, 0, 0, true, true, false},
        {"new animal, member farm", 4, 15, 0, true, false, false},
        {"registered, no association", 0, 0, 70, false, false, false},
        {"registered, Hereford member", 1, 7, 70, false, false, true},
        {"unregistered, Angus member", 4, 15, 71, true, false, false},
        {"unregistered, Limousin administration", 2, 14, 71, true, true, false},
        {"unregistered, Limousin technician", 2, 10, 71, true, true, true},
        {"unregistered, Brangus", 3, 13, 71, true, false, true},
    };
    frmAnimal* f = abrirFicha(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        g_iPerfilAsociacion = c.perfil;
        g_iRol = c.rol;
        f->bloquearControles(c.animal);
        for (QWidget* w : std::initializer_list<QWidget*>{f->txtAsociacion, f->cboMadre, f->cboPadre, f->optSex[1],
                                                          f->dtpNacimiento, f->cboMotivoIngreso, f->txtCriador,
                                                          f->cboPaisNacimiento})
            EXPECT_EQ(w->isEnabled(), c.campos) << w->objectName().toStdString();
        EXPECT_EQ(f->txtCertificadoADN->isEnabled(), c.certificado);
        EXPECT_EQ(f->txtNombre->isReadOnly(), c.nombreSoloLectura);
    }
}

// A registered animal's locked columns stay as stored, whatever the card holds.
TEST_F(FichaReglasTest, TheSaveKeepsARegisteredAnimalsLockedColumns) {
    animal(70, "Registrada", true, QDate(2018, 1, 1));
    raza(70, 2);
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1, NumAsoc = 'R-1' WHERE IDAnimal = 70");
    frmAnimal* f = abrirFicha(70);
    f->txtAsociacion->setText("R-2");
    f->dtpNacimiento->setDate(QDate(2018, 2, 2));
    f->txtColor->setText("Blanca");
    prompter->expectMsgBox(ui::vbOK, "Creación o modificación realizada.");
    ASSERT_TRUE(f->SalvarFichaAnimal());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = 70 AND NumAsoc = 'R-1' "
                     "AND Nacimiento = '2018-01-01' AND Color = 'Blanca'"),
              1);
}

// The tabs by sex: the base set, then the sex's own tabs, each once.
TEST_F(FichaReglasTest, TheTabsFollowTheSex) {
    animal(80, "Toro", false);
    frmAnimal* f = abrirFicha(80);
    const auto claves = [f] {
        QStringList c;
        for (int i = 0; i < f->tabHistoria->count(); ++i) c << f->ClaveTab(i);
        return c;
    };
    const QStringList base{"Resena", "DatosCriador", "Localiza", "Preventiva", "Curativa", "AlturaSacro",
                           "MedicionUltrasonido"};
    const QStringList macho = base + QStringList{"Perimetro", "Fertilidad", "Peso"};
    const QStringList hembra = base + QStringList{"Peso"};
    EXPECT_EQ(claves(), macho);
    EXPECT_EQ(f->tabHistoria->tabToolTip(f->IndiceTab("Fertilidad")), "Evaluación de fertilidad");
    sexo(f, false);
    EXPECT_EQ(claves(), macho);
    sexo(f, true);
    EXPECT_EQ(claves(), hembra);
    // Under an association role the strip has no ultrasound tab.
    g_iRol = 7;
    sexo(f, true);
    EXPECT_EQ(f->IndiceTab("MedicionUltrasonido"), -1);
    EXPECT_EQ(claves().last(), "Peso");
}

// A female's calvings are her tabs, and a straw keeps only the record and breeder tabs.
TEST_F(FichaReglasTest, CalvingTabsAndStraws) {
    animal(90, "Parida", true);
    for (int n : {1, 2, 3}) db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (90, ?, ?)", {n, iso(hoy(-400 * (4 - n)))});
    frmAnimal* f = abrirFicha(90);
    EXPECT_GE(f->IndiceTab("Parto03"), 0);
    EXPECT_EQ(f->tabHistoria->tabText(f->IndiceTab("Parto03")), "Parto 3");
    EXPECT_EQ(f->txtNumeroParto->text(), "3");
    EXPECT_FALSE(g_bFichaModificada);

    animal(91, "Semen", false);
    db().exec("UPDATE Animales SET EsPajilla = -1, Rep = -1 WHERE IDAnimal = 91");
    f->LeeIdentificaciones();
    ASSERT_TRUE(f->MostrarAnimal(91));
    EXPECT_EQ(f->tabHistoria->count(), 2);
    EXPECT_TRUE(f->chkPajilla->isChecked());
    EXPECT_EQ(f->txtCategoria->text(), "Toro");
    EXPECT_TRUE(f->dtpNacimiento->isHidden());
}

}  // namespace

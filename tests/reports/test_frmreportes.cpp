// The filter wizard in listing mode, the selection it builds, and the paddock filter of
// the farm window that opens it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include "app/test_potreros_soporte.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "reports/filter/frmReportes.h"

namespace corv::test {
namespace {

using Fila = std::tuple<QString, QString, int, QString>;

class WizardTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_bGenerandoListado = true;
        bVerFiltro = true;
        bListadoCancelado = false;
        bInvertirSeleccion = false;
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (10, 'Lola', -1, '2020-01-01')");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (11, 'Toro', 0, '2023-06-01')");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (12, 'Nube', -1, NULL)");
        db().exec("UPDATE FechasListados SET Proyeccion = '2024-01-01', Final = '2024-01-01', Inicial = '1950-01-01'");
        db().exec("DROP TABLE IF EXISTS Personalizado");
        db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Dato TEXT (255))");
        db().exec("INSERT INTO Personalizado VALUES ('10', 'a'), ('11', 'b'), ('12', 'c'), (NULL, 'total')");
    }
    void TearDown() override {
        g_bGenerandoListado = false;
        bVerFiltro = false;
        bInvertirSeleccion = false;
        bListadoCancelado = false;
        g_dbFinca.reset();
    }
    std::vector<Fila> filtro() {
        std::vector<Fila> r;
        auto q = db().query("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY rowid");
        while (q.next())
            r.emplace_back(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString());
        return r;
    }
    QStringList columna(const QString& sql) {
        QStringList r;
        auto q = db().query(sql);
        while (q.next()) r << q.value(0).toString();
        return r;
    }
    void tildar(frmReportes& w, const QString& texto, bool si = true) {
        for (int i = 0; i < w.lstIncluir->count(); ++i)
            if (w.lstIncluir->item(i)->text() == texto)
                w.lstIncluir->item(i)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
    }
    QStringList marcadas(frmReportes& w) {
        QStringList r;
        for (int i = 0; i < w.lstIncluir->count(); ++i)
            if (w.lstIncluir->item(i)->checkState() == Qt::Checked) r << w.lstIncluir->item(i)->text();
        return r;
    }
};

TEST_F(WizardTest, ListingModeOpensOnTheCriteriaAndWalksToTheNameStep) {
    frmReportes w;
    w.Form_Load();
    EXPECT_EQ(w.vPaso, 2);
    EXPECT_EQ(w.picPaso->currentIndex(), 1);
    EXPECT_EQ(w.SubsistemaActual(), "Poblacion");
    ASSERT_EQ(w.tabCualitativos->count(), 9);
    EXPECT_EQ(w.CualitativoActual(), "Categoría");
    EXPECT_EQ(w.tabCualitativos->tabData(8).toString(), "Familia");
    EXPECT_EQ(marcadas(w), QStringList({"(Todos)"}));
    EXPECT_FALSE(w.cmdPrev->isEnabled());
    w.cmdNext_Click();
    EXPECT_EQ(w.vPaso, 5);
    EXPECT_FALSE(w.cmdNext->isEnabled());
    w.cmdPrev_Click();
    EXPECT_EQ(w.vPaso, 2);
    EXPECT_FALSE(w.cmdPrev->isEnabled());
    EXPECT_TRUE(w.cmdNext->isEnabled());

    // Kardex shows its frame and no numeric boxes; another subject hides it again.
    w.SeleccionarSubsistema("Kardex");
    EXPECT_FALSE(w.frameFiltroKardex->isHidden());
    EXPECT_TRUE(w.frmCuantitativos->isHidden());
    w.SeleccionarSubsistema("Praderas");
    EXPECT_TRUE(w.frameFiltroKardex->isHidden());
    EXPECT_TRUE(w.frmCuantitativos->isHidden());
}

TEST_F(WizardTest, TickedValuesAreCriteriaAndComeBackTicked) {
    frmReportes w;
    w.Form_Load();
    w.SeleccionarCualitativo("Sexo");
    EXPECT_EQ(w.lstIncluir->item(0)->text(), "(Ambos)");
    tildar(w, "Hembras");
    tildar(w, "Hembras");  // twice: still one row
    EXPECT_EQ(filtro(), std::vector<Fila>({{"Poblacion", "Sexo", 1, "Hembras"}}));
    EXPECT_EQ(marcadas(w), QStringList({"Hembras"}));

    w.SeleccionarCualitativo("Identificación");
    tildar(w, "Lola");
    tildar(w, "Nube");
    w.SeleccionarCualitativo("Sexo");
    EXPECT_EQ(marcadas(w), QStringList({"Hembras"}));
    w.SeleccionarCualitativo("Identificación");
    EXPECT_EQ(marcadas(w), QStringList({"Lola", "Nube"}));

    // Unticking the last value ticks the all-entry; ticking the all-entry drops the rest.
    tildar(w, "Nube", false);
    tildar(w, "(Todos)");
    EXPECT_EQ(marcadas(w), QStringList({"(Todos)"}));
    EXPECT_EQ(filtro(), std::vector<Fila>({{"Poblacion", "Sexo", 1, "Hembras"}}));
}

TEST_F(WizardTest, NumericBoxesBecomeRowsAndAreReadBack) {
    frmReportes w;
    w.Form_Load();
    auto caja = [&](const char* item, int i) { return w.cuantitativos.value(QString::fromUtf8(item))[i]; };
    caja("EdadMeses", 0)->setText("24");
    caja("EdadMeses", 1)->setText("48");
    caja("NumeroParto", 0)->setText("1");
    caja("NumeroParto", 2)->setText("5");   // "Igual a" wins
    caja("DiasAbiertos", 1)->setText("10");
    caja("Peso", 0)->setText("   ");        // blank
    caja("CondicionCorporal", 2)->setText(" 3");
    w.optPreventivaCurativa[1]->setChecked(true);
    db().exec("INSERT INTO Filtro VALUES ('Produccion', 'Peso', 2, '>900')");  // an older bound goes
    w.GuardarCriteriosCuantitativos();
    EXPECT_EQ(filtro(), std::vector<Fila>({{"Poblacion", "EdadMeses", 2, ">24"},
                                           {"Poblacion", "EdadMeses", 2, "<48"},
                                           {"Poblacion", "NumeroParto", 2, "=5"},
                                           {"Reproduccion", "DiasAbiertos", 2, "<10"},
                                           {"Produccion", "CondicionCorporal", 2, "= 3"},
                                           {"Kardex", "TablaSalud", 2, "Curativa"}}));

    // Read back into fresh boxes; a key of another subject or no sign changes nothing.
    for (auto& c : w.cuantitativos)
        for (QLineEdit* e : c) e->clear();
    db().exec("INSERT INTO Filtro VALUES ('Poblacion', 'DiasAbiertos', 2, '>7'), ('Poblacion', 'NumeroParto', 2, 'x3')");
    w.SeleccionarSubsistema("Poblacion");
    EXPECT_EQ(caja("EdadMeses", 0)->text(), "24");
    EXPECT_EQ(caja("EdadMeses", 1)->text(), "48");
    EXPECT_EQ(caja("NumeroParto", 2)->text(), "5");
    EXPECT_EQ(caja("NumeroParto", 0)->text(), "");
    EXPECT_EQ(caja("DiasAbiertos", 0)->text(), "");
    EXPECT_EQ(frmReportes::ObtenerIdItemCuantitativo(""), -1);
}

TEST_F(WizardTest, NumericBoxesHoldNumbersAndOneFormOfTheBound) {
    frmReportes w;
    auto caja = [&](const char* item, int i) { return w.cuantitativos.value(QString::fromUtf8(item))[i]; };
    struct Caso {
        const char* item;
        int indice;
        const char* texto;
        bool aceptado;
    };
    for (const Caso& c : std::vector<Caso>{{"EdadMeses", 0, "abc", false}, {"EdadMeses", 0, "   ", true},
                                           {"EdadMeses", 1, "2.5", true},  {"Peso", 2, "-3", true},
                                           {"CondicionCorporal", 0, "0", true}, {"CondicionCorporal", 1, "6", true},
                                           {"CondicionCorporal", 2, "6.5", false}, {"CondicionCorporal", 0, "-1", false},
                                           {"CondicionCorporal", 0, "x", false}, {"UltProdLeche", 0, "x", false},
                                           {"UltProdLeche", 1, "12.5", true}}) {
        caja(c.item, c.indice)->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(w.txtCuantitativo_Validate(QString::fromUtf8(c.item), c.indice), c.aceptado) << c.item << c.texto;
    }
    caja("NumeroParto", 0)->setText("1");
    caja("NumeroParto", 1)->setText("9");
    caja("NumeroParto", 2)->setText("7");
    caja("Peso", 0)->setText("100");
    w.txtCuantitativo_LostFocus("NumeroParto", 2);
    EXPECT_EQ(caja("NumeroParto", 0)->text() + caja("NumeroParto", 1)->text(), "");
    EXPECT_EQ(caja("Peso", 0)->text(), "100");
    caja("Peso", 1)->setText("3");
    caja("Peso", 2)->setText("5");
    w.txtCuantitativo_LostFocus("Peso", 1);
    EXPECT_EQ(caja("Peso", 2)->text(), "");
    EXPECT_EQ(caja("Peso", 0)->text(), "100");
    caja("EdadMeses", 0)->setText("abc");
    caja("EdadMeses", 2)->setText("4");
    w.txtCuantitativo_LostFocus("EdadMeses", 0);
    EXPECT_EQ(caja("EdadMeses", 2)->text(), "4");
}

TEST_F(WizardTest, CancelEmptiesTheCriteriaAndSetsTheFlag) {
    frmReportes w;
    w.Form_Load();
    w.SeleccionarCualitativo("Sexo");
    tildar(w, "Machos");
    w.cmdCancel_Click();
    EXPECT_TRUE(bListadoCancelado);
    EXPECT_TRUE(filtro().empty());
    EXPECT_EQ(columna("SELECT Animal FROM Personalizado ORDER BY rowid").size(), 4);
}

TEST_F(WizardTest, FinishNarrowsTheListingToTheSelection) {
    struct Caso {
        const char* nombre;
        std::function<void(frmReportes&)> elegir;
        QStringList quedan;
    };
    const std::vector<Caso> casos = {
        {"sin criterios", [](frmReportes&) {}, {"10", "11", "12"}},
        {"hembras", [&](frmReportes& w) { w.SeleccionarCualitativo("Sexo"); tildar(w, "Hembras"); }, {"10", "12"}},
        {"hembras invertido",
         [&](frmReportes& w) {
             w.SeleccionarCualitativo("Sexo");
             tildar(w, "Hembras");
             w.chkInvertirSeleccion->setChecked(true);
             w.chkInvertirSeleccion_Click();
         },
         {"11"}},
        // Lola is 48 months old at the projection date; Nube has no birth date.
        {"edad entre 24 y 60", [](frmReportes& w) {
             w.cuantitativos.value("EdadMeses")[0]->setText("24");
             w.cuantitativos.value("EdadMeses")[1]->setText("60");
         }, {"10"}},
        {"nombre", [&](frmReportes& w) { w.SeleccionarCualitativo("Identificación"); tildar(w, "Toro"); }, {"11"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().exec("DELETE FROM Personalizado");
        db().exec("INSERT INTO Personalizado VALUES ('10', 'a'), ('11', 'b'), ('12', 'c'), (NULL, 'total')");
        frmReportes w;
        w.Form_Load();
        c.elegir(w);
        w.cmdTerminar_Click();
        EXPECT_FALSE(bListadoCancelado);
        EXPECT_EQ(columna("SELECT Animal FROM Personalizado ORDER BY CAST(Animal AS INTEGER)"), c.quedan);
        EXPECT_EQ(columna("SELECT IDAnimal FROM Incluidos ORDER BY IDAnimal"), c.quedan);
        EXPECT_EQ(columna("SELECT Animal FROM Personalizado2").size(), 4);  // the full copy
        EXPECT_TRUE(filtro().empty());
    }
}

TEST_F(WizardTest, TheInvertFlagOutlivesTheWizardUntilTheNextOpening) {
    {
        frmReportes w;
        w.Form_Load();
        w.SeleccionarCualitativo("Sexo");
        tildar(w, "Hembras");
        w.chkInvertirSeleccion->click();
        w.cmdTerminar_Click();
    }
    // The listing reads it after the window is gone.
    EXPECT_TRUE(bInvertirSeleccion);
    frmReportes otra;
    otra.Form_Load();
    EXPECT_FALSE(bInvertirSeleccion);
    EXPECT_FALSE(otra.chkInvertirSeleccion->isChecked());
    otra.cmdCancel_Click();
}

TEST_F(WizardTest, FinishAsksForANameAndAppliesTheInVitroCriteriaToo) {
    frmReportes w;
    w.Form_Load();
    w.chkGuardar->setChecked(true);
    w.chkGuardar_Click();
    EXPECT_TRUE(w.txtNombre->isEnabled());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Debe asociarle un nombre al listado");
        w.cmdTerminar_Click();
    }
    EXPECT_EQ(columna("SELECT Animal FROM Personalizado").size(), 4);  // nothing done yet

    w.txtNombre->setText("Vacas");
    // A donor chosen for a listing without a donor column leaves it no row, and no warning.
    w.SeleccionarSubsistema("ProdInVitro");
    w.SeleccionarCualitativo("Donadora");
    tildar(w, "Lola");
    {
        ScopedPrompter sp;
        w.cmdTerminar_Click();
    }
    EXPECT_EQ(sTituloFiltro, "Vacas");
    EXPECT_TRUE(columna("SELECT Animal FROM Personalizado").isEmpty());
    sTituloFiltro.clear();
}

TEST_F(WizardTest, SelectionWithoutTheFilterKeepsEveryAnimalAndOtherListingsKeepTheirRows) {
    bVerFiltro = false;
    personalizado().BorrarFiltro();
    db().exec("INSERT INTO Filtro VALUES ('Poblacion', 'Sexo', 1, 'Machos')");
    personalizado().GenerarSeleccionados();
    personalizado().FiltrarPersonalizado();
    EXPECT_EQ(columna("SELECT Animal FROM Personalizado ORDER BY CAST(Animal AS INTEGER)"),
              QStringList({"10", "11", "12"}));

    db().exec("DROP TABLE Personalizado");
    db().exec("CREATE TABLE Personalizado (Potrero TEXT (255))");
    db().exec("INSERT INTO Personalizado VALUES ('Uno'), ('Dos')");
    personalizado().GenerarSeleccionados();
    personalizado().FiltrarPersonalizado();
    EXPECT_EQ(columna("SELECT Potrero FROM Personalizado").size(), 2);
    EXPECT_TRUE(columna("SELECT IDAnimal FROM Incluidos").isEmpty());
}

// ---- The paddock filter of the farm window -------------------------------------------------

class FiltroPotreroTest : public PotrerosTest {
protected:
    void TearDown() override {
        delete frmPopup::cargado();
        g_bGenerandoListado = false;
        bVerFiltro = false;
        bListadoCancelado = false;
        PotrerosTest::TearDown();
    }
    // Drives the modal wizard once it is up.
    void alAbrir(std::function<void(frmReportes&)> f) {
        QTimer::singleShot(0, [f] {
            auto* w = dynamic_cast<frmReportes*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            f(*w);
        });
    }
    int total() { return ventana->lvwAnimales->count(); }
};

TEST_F(FiltroPotreroTest, TheWizardNarrowsTheAnimalsOfThePaddock) {
    granja();
    db().exec("UPDATE Animales SET Sexo = -1 WHERE IDAnimal = 10");
    abrir();
    frmPopup* p = Popup();
    EXPECT_TRUE(p->mnuFiltroPotrero->isEnabled());
    ventana->dtFecha->setDate(QDate(2024, 3, 1));
    ventana->tvwGalpones->setCurrentItem(nodo("k000"));
    ventana->CargarLvwAnimales(false, 0);
    ASSERT_EQ(total(), 4);

    // Cancelled: the list stays as it was and the listing flag stays set.
    alAbrir([](frmReportes& w) { w.cmdCancel_Click(); });
    p->mnuFiltroPotrero_Click();
    EXPECT_TRUE(bListadoCancelado);
    EXPECT_TRUE(g_bGenerandoListado);
    EXPECT_EQ(total(), 4);

    alAbrir([](frmReportes& w) {
        w.SeleccionarCualitativo("Sexo");
        for (int i = 0; i < w.lstIncluir->count(); ++i)
            if (w.lstIncluir->item(i)->text() == "Hembras") w.lstIncluir->item(i)->setCheckState(Qt::Checked);
        w.cmdTerminar_Click();
    });
    p->mnuFiltroPotrero_Click();
    EXPECT_FALSE(bListadoCancelado);
    EXPECT_FALSE(g_bGenerandoListado);
    ASSERT_EQ(total(), 1);
    EXPECT_EQ(db().scalar("SELECT IDAnimal FROM PastoreoVisual").toInt(), 10);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 1);
}

}  // namespace
}  // namespace corv::test

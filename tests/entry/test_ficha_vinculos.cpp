// The card's doors out: the phenotype/evaluation, pedigree and deletion buttons, the
// parents' labels and the pictures that drop the calving panel's lists down.
#include <QAbstractItemView>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "entry/ficha_soporte.h"

using namespace corv;

namespace {

// The main window's data-entry launchers: each shows the one data-entry window.
class PrincipalDatos : public QMainWindow {
    Q_OBJECT
public:
    PrincipalDatos() {
        setObjectName(QStringLiteral("frmPrincipal"));
        mdi = new QMdiArea(this);
        mdi->setObjectName(QStringLiteral("mdiPrincipal"));
        setCentralWidget(mdi);
        resize(1600, 1200);
    }
    QMdiArea* mdi;
    QStringList llamadas;
    QMdiSubWindow* marco = nullptr;

public slots:
    void mnuDaSaludCojeras_Click() { datos("mnuDaSaludCojeras_Click"); }
    void mnuDaSaludMast_Click() { datos("mnuDaSaludMast_Click"); }
    void mnuDaSaludPrev_Click() { datos("mnuDaSaludPrev_Click"); }
    void mnuDaSaludCur_Click() { datos("mnuDaSaludCur_Click"); }
    void mnuDaProdDest_Click() { datos("mnuDaProdDest_Click"); }
    void mnuDaProdContLech_Click() { datos("mnuDaProdContLech_Click"); }
    void mnuDaProdCondCorp_Click() { datos("mnuDaProdCondCorp_Click"); }

private:
    void datos(const QString& lanzador) {
        llamadas << lanzador;
        if (marco) return;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmDatos"));
        marco = mdi->addSubWindow(w);
        marco->show();
    }
};

class FichaVinculosTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kMadre = 1000, kPadre = 2000, kCria = 3000, kOtra = 4000;
    void SetUp() override {
        FichaTest::SetUp();
        animal(kMadre, "Madre", true, QDate(2015, 1, 1));
        animal(kPadre, "Padre", false, QDate(2014, 1, 1));
        animal(kCria, "Cria", false, QDate(2020, 1, 1));
        animal(kOtra, "Otra", true, QDate(2015, 1, 1));
        db().exec("UPDATE Animales SET IDMadre = ?, IDPadre = ? WHERE IDAnimal = ?", {kMadre, kPadre, kCria});
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (?, 1, '2020-01-01', ?)", {kMadre, kCria});
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria2) VALUES (?, 1, '2020-01-01', ?)", {kOtra, kCria});
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, '2020-06-01', 200)", {kCria});
    }
    void TearDown() override {
        // Fakes registered by a case go; the next case registers the program's windows again.
        ventanas::olvidarTodas();
        FichaTest::TearDown();
    }
};

TEST_F(FichaVinculosTest, PhenotypeOpensTheProfilesWindowOnTheCardsAnimal) {
    auto* f = abrirFicha(kCria);
    EXPECT_EQ(f->cmdEpdAcc->text(), "Fenotipo");
    EXPECT_EQ(f->cmdDeps->text(), "DEP's");
    EXPECT_EQ(f->cmdEliminar->text(), "Borrar");

    // None of these windows is built yet: every profile says so.
    for (int perfil : {0, 1, 2, 3, 4, 5}) {
        g_iPerfilAsociacion = perfil;
        prompter->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
        f->cmdEpdAcc_Click();
    }
    prompter->expectMsgBox(ui::vbOK, "Esta opción no está disponible todavía.");
    f->cmdGenealogia_Click();

    // Once registered: the window of the profile, on the card's animal; under profile 5 a
    // loaded window is closed first so it loads afresh.
    struct Caso { int perfil; const char* ventana; bool cierra; };
    const Caso casos[] = {{2, "frmFenotipoLM", false}, {3, "frmFenotipoBN", false}, {4, "frmFenotipoAN", false},
                          {5, "frmFenotipoCL", true}};
    for (const Caso& c : casos) {
        QVariantList recibido;
        ventanas::registrarApertura(c.ventana, [&](const QVariantList& a) { recibido = a; });
        QPointer<QWidget> cargada = new QWidget;
        cargada->setObjectName(c.ventana);
        ventanas::mostrar(cargada);
        g_iPerfilAsociacion = c.perfil;
        f->cmdEpdAcc_Click();
        EXPECT_EQ(recibido, QVariantList{kCria}) << c.ventana;
        EXPECT_EQ(cargada.isNull() || cargada->isHidden(), c.cierra) << c.ventana;
        delete cargada.data();
    }

    QVariantList arbol;
    ventanas::registrarApertura("frmGene", [&](const QVariantList& a) { arbol = a; });
    f->cmdGenealogia_Click();
    EXPECT_EQ(arbol, QVariantList{kCria});

    // "(Nuevo)": nothing, whatever the buttons' state.
    elegirId(f->cboIdentifica(), 0);
    arbol.clear();
    f->cmdGenealogia_Click();
    f->cmdEpdAcc_Click();
    f->cmdEliminar_Click();
    EXPECT_TRUE(arbol.isEmpty());
}

TEST_F(FichaVinculosTest, DeletingAnAnimalTakesItsHistoryAndLeavesOthersCalvingsWithoutIt) {
    auto* f = abrirFicha(kCria);
    const QString pregunta = "Al eliminar un Animal se borra toda su información asociada y no se puede recuperar. "
                             "Desea continuar?";
    prompter->expectMsgBox(ui::vbCancel, pregunta);
    f->cmdEliminar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?", {kCria}), 1);
    EXPECT_GE(f->cboIdentifica()->findData(kCria), 0);

    // A technician's role or an animal registered by the association: no question, no deletion.
    g_iRol = 10;
    f->cmdEliminar_Click();
    g_iRol = 0;
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = -1 WHERE IDAnimal = ?", {kCria});
    f->cmdEliminar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?", {kCria}), 1);
    db().exec("UPDATE Animales SET RegistradoPorAsociacion = 0 WHERE IDAnimal = ?", {kCria});

    prompter->expectMsgBox(ui::vbOK, pregunta);
    f->cmdEliminar_Click();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?", {kCria}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = ?", {kCria}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDCria = ? OR IDCria2 = ?", {kCria, kCria}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos"), 2);  // the mothers' calvings stay
    EXPECT_EQ(f->cboIdentifica()->findData(kCria), -1);
    EXPECT_EQ(f->cboIdentifica()->currentIndex(), 0);
    EXPECT_EQ(f->IDAnimalSeleccionado(), 0);  // "(Nuevo)"
}

TEST_F(FichaVinculosTest, ParentLabelsMoveTheCardToTheChosenParent) {
    auto* f = abrirFicha(kCria);
    f->show();
    EXPECT_EQ(f->lblMadre->text(), "Madre");
    EXPECT_EQ(f->lblPadre->text(), "Padre");
    ASSERT_EQ(f->cboMadre->currentData().toInt(), kMadre);

    // A single click on the father does nothing; his label answers a double-click.
    QTest::mouseClick(f->lblPadre, Qt::LeftButton);
    EXPECT_EQ(f->IDAnimalSeleccionado(), kCria);
    QTest::mouseDClick(f->lblPadre, Qt::LeftButton);
    EXPECT_EQ(f->IDAnimalSeleccionado(), kPadre);

    // Back to the calf; the mother's label answers a click.
    ASSERT_TRUE(f->MostrarAnimal(kCria));
    QTest::mouseClick(f->lblMadre, Qt::LeftButton);
    EXPECT_EQ(f->IDAnimalSeleccionado(), kMadre);

    // No mother chosen: nothing happens.
    ASSERT_TRUE(f->MostrarAnimal(kCria));
    {
        QSignalBlocker b(f->cboMadre);
        f->cboMadre->setCurrentIndex(-1);
    }
    f->lblMadre_Click();
    EXPECT_EQ(f->IDAnimalSeleccionado(), kCria);
}

TEST_F(FichaVinculosTest, PicturesDropTheirListsDown) {
    auto* f = abrirFicha(kMadre);
    f->show();
    f->SeleccionarTab(f->IndiceTab("Parto01"));
    struct Caso { QToolButton* imagen; QComboBox* lista; };
    const Caso casos[] = {{f->imgCboServicioParto, f->cboServicioParto}, {f->imgCboPalpacionParto, f->cboPalpacionParto},
                          {f->imgCboAbortos, f->cboAbortos},             {f->imgCboLeche, f->cboLeche},
                          {f->imgCboPeso, f->cboPeso},                   {f->imgCboCondicion, f->cboCondicion},
                          {f->imgCboCriaPeso, f->cboCriaPeso}};
    for (const Caso& c : casos) {
        c.imagen->click();
        EXPECT_TRUE(c.lista->view()->isVisible()) << c.imagen->objectName().toStdString();
        c.lista->hidePopup();
    }
    // No twins in one row: the twin list stays hidden and closed.
    ASSERT_TRUE(f->cboCriaParto->isHidden());
    f->imgCbo_Click(f->imgCboCriaParto);
    EXPECT_FALSE(f->cboCriaParto->view()->isVisible());

    // Twins in one row: the picture opens the twin list.
    animal(5000, "Gemela", true, QDate(2020, 1, 1));
    db().exec("UPDATE Partos SET IDCria2 = 5000 WHERE IDAnimal = ? AND IDParto = 1", {kMadre});
    f->CargarDatosParto(1);
    ASSERT_FALSE(f->cboCriaParto->isHidden());
    f->imgCboCriaParto->click();
    EXPECT_TRUE(f->cboCriaParto->view()->isVisible());
    f->cboCriaParto->hidePopup();
}

TEST_F(FichaVinculosTest, DataEntryButtonsPlaceTheWindowOverTheCard) {
    PrincipalDatos principal;
    QMainWindow* antes = g_frmPrincipal;
    g_frmPrincipal = &principal;
    principal.show();
    auto* f = abrirFicha(kMadre);
    QMdiSubWindow* propio = principal.mdi->addSubWindow(f);
    propio->show();
    propio->move(50, 100);  // 750 and 1500 twips
    struct Caso { QPushButton* boton; const char* lanzador; int arriba, izquierda, ancho, alto; };
    const Caso casos[] = {{f->cmdDatosCojeras, "mnuDaSaludCojeras_Click", 5000, 500, 10500, 4000},
                          {f->cmdDatosMastitis, "mnuDaSaludMast_Click", 1000, 500, 10500, 4000},
                          {f->cmdDatosPreventiva, "mnuDaSaludPrev_Click", 3000, 500, 10500, 4000},
                          {f->cmdDatosCurativa, "mnuDaSaludCur_Click", 3000, 500, 10500, 4000},
                          {f->cmdDestete, "mnuDaProdDest_Click", 1900, 500, 10500, 4000},
                          {f->cmdDesteteCrear, "mnuDaProdDest_Click", 5600, 5400, 10000, 4000},
                          {f->cmdControlLechero, "mnuDaProdContLech_Click", 3950, 4000, 12000, 4000},
                          {f->cmdCondicionesCorporales, "mnuDaProdCondCorp_Click", 3950, 4000, 6000, 4000}};
    for (const Caso& c : casos) {
        EXPECT_EQ(c.boton->text(), "...") << c.lanzador;
        c.boton->click();
        ASSERT_FALSE(principal.llamadas.isEmpty());
        EXPECT_EQ(principal.llamadas.takeLast(), c.lanzador);
        ASSERT_NE(principal.marco, nullptr);
        EXPECT_EQ(principal.marco->geometry(),
                  QRect(50 + c.izquierda / 15, 100 + c.arriba / 15, c.ancho / 15, c.alto / 15))
            << c.lanzador;
    }
    // The weaning buttons sit in the calving panel's calf frame and on the record tab.
    EXPECT_EQ(f->cmdDestete->parentWidget()->objectName(), "fraCria");
    EXPECT_EQ(f->cmdDesteteCrear->parentWidget(), f->picHistoria[1]);
    delete propio;
    g_frmPrincipal = antes;
}

}  // namespace

#include "test_ficha_vinculos.moc"

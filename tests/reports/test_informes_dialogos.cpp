// The report dialogs on real farm files: the period dialog, the parity dialog with its
// criterion operations, the report and sire filters, and the breed-class dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>

#include "informes_soporte.h"
#include "reports/engine/basInformes_criterios.h"
#include "reports/engine/basInformes_listas.h"
#include "reports/ventanas/frmFiltroInformes.h"
#include "reports/ventanas/frmGenetica.h"
#include "reports/ventanas/frmPartos.h"
#include "reports/ventanas/frmPeriodoInforme.h"

namespace corv::test {
namespace {

namespace bi = basInformes;

class DialogosTest : public InformesTest {
protected:
    std::vector<QString> filtro() {
        std::vector<QString> r;
        auto q = db().query("SELECT Subsistema || '/' || Item || '/' || Tipo || '/' || Valor FROM Filtro ORDER BY rowid");
        while (q.next()) r.push_back(q.value(0).toString());
        return r;
    }
};

// ---- Period dialog ----------------------------------------------------------------------------

TEST_F(DialogosTest, ThePeriodDialogTakesOnlyWholeNumbersOfColumnsAndUnits) {
    auto& p = g_parametrosInforme;
    const struct {
        const char* columnas;
        const char* periodicidad;
        const char* mensaje;  // empty: accepted
        const char* titulo;
        int foco;             // 0 columns, 1 periodicity
    } casos[] = {
        {"12", "1", "", "", 0},
        {" 4 ", "3", "", "", 0},
        {"", "1", "Debe capturar el número de períodos.", "", 0},
        {"13", "1", "Máximo 12 Columnas.", "", 0},
        {"12a", "1", "Debe capturar el número de períodos.", "", 0},
        {"0", "1", "Debe capturar el número de períodos.", "", 0},
        {"-2", "1", "Debe capturar el número de períodos.", "", 0},
        {"2.5", "1", "Debe capturar el número de períodos.", "", 0},
        {"40000", "1", "El número de periodos debe ser menor que 100", "Parámetro Inválido", 0},
        {"12", "", "Debe especificar la periodicidad del informe.", "", 1},
        {"12", "abc", "Debe especificar la periodicidad del informe.", "", 1},
        {"12", "0", "Debe especificar la periodicidad del informe.", "", 1},
        {"12", "40000", "El número de periodos debe ser menor que 100", "Parámetro Inválido", 1},
    };
    for (const auto& c : casos) {
        p = ParametrosInforme{};
        p.g_iNumeroColumnasInforme = 7;
        p.g_iPeriodicidadInforme = 7;
        frmPeriodoInforme d;
        d.show();
        d.dtpFechaFinal->setDate(D("2023-12-31"));
        d.txtNumeroPeriodos->setText(QString::fromUtf8(c.columnas));
        d.txtPeriodicidad->setText(QString::fromUtf8(c.periodicidad));
        d.chkFiltro->setChecked(true);
        const bool acepta = QString::fromUtf8(c.mensaje).isEmpty();
        {
            ScopedPrompter sp;
            if (!acepta) sp->expectMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
            d.cmdAceptar_Click();
            if (!acepta) {
                ASSERT_EQ(sp->prompts().size(), 1u);
                EXPECT_EQ(sp->prompts()[0].title, ui::titleOrDefault(QString::fromUtf8(c.titulo))) << c.columnas;
            }
        }
        EXPECT_EQ(d.bResponse, acepta) << c.columnas << "/" << c.periodicidad;
        EXPECT_EQ(p.g_dFechaFinalInforme, D("2023-12-31"));  // written before the checks
        if (acepta) {
            EXPECT_EQ(p.g_iNumeroColumnasInforme, QString(c.columnas).trimmed().toInt());
            EXPECT_EQ(p.g_iPeriodicidadInforme, QString(c.periodicidad).toInt());
            EXPECT_EQ(p.g_sIntervaloInforme, "m");
            EXPECT_TRUE(p.g_bVerFiltroInforme);
            EXPECT_FALSE(d.isVisible());
        } else {
            // The last run's values stay; the focus is on the box concerned.
            EXPECT_EQ(p.g_iNumeroColumnasInforme, 7) << c.columnas;
            EXPECT_EQ(p.g_iPeriodicidadInforme, 7) << c.columnas;
            EXPECT_EQ(d.focusWidget(), c.foco == 0 ? d.txtNumeroPeriodos : d.txtPeriodicidad) << c.columnas;
            EXPECT_TRUE(d.isVisible());
        }
    }
}

TEST_F(DialogosTest, ThePeriodDialogsUnitsAndCancel) {
    auto& p = g_parametrosInforme;
    const char* unidades[] = {"d", "ww", "m", "yyyy"};
    for (int i = 0; i < 4; ++i) {
        frmPeriodoInforme d;
        EXPECT_EQ(d.cboPeriodicidad->currentText(), "meses");
        EXPECT_EQ(d.txtNumeroPeriodos->text(), "12");
        d.cboPeriodicidad->setCurrentIndex(i);
        d.cmdAceptar_Click();
        EXPECT_EQ(p.g_sIntervaloInforme, unidades[i]);
        EXPECT_FALSE(p.g_bVerFiltroInforme);
    }
    p.g_dFechaFinalInforme = D("2020-01-01");
    frmPeriodoInforme d;
    d.dtpFechaFinal->setDate(D("2023-12-31"));
    d.cmdCancelar_Click();
    EXPECT_FALSE(d.bResponse);
    EXPECT_EQ(p.g_dFechaFinalInforme, D("2020-01-01"));
}

// ---- Parity dialog ----------------------------------------------------------------------------

TEST_F(DialogosTest, TheParityDialogGivesTheColumnsAndTheFirstParitysRow) {
    auto& p = g_parametrosInforme;
    const struct {
        const char *mayor, *menor, *igual;
        qint16 primero, ultimo, columnas;
        const char* fila;
    } casos[] = {
        {"0", "", "", 1, 10, 10, "=1"}, {"2", "5", "", 3, 4, 2, "=3"}, {"", "4", "", 1, 3, 3, "=1"},
        {"", "", "3", 3, 3, 1, "=3"},   {"-1", "", "", 0, 10, 11, "=0"},
    };
    for (const auto& c : casos) {
        frmPartos d;
        d.txtNumeroParto[0]->setText(c.mayor);
        d.txtNumeroParto[1]->setText(c.menor);
        d.txtNumeroParto[2]->setText(c.igual);
        d.chkFiltro->setChecked(true);
        d.cmdAceptar_Click();
        ASSERT_TRUE(d.bResponse) << c.fila;
        EXPECT_EQ(p.g_iPartoInicialInforme, c.primero) << c.fila;
        EXPECT_EQ(p.g_iPartoFinalInforme, c.ultimo) << c.fila;
        EXPECT_EQ(p.g_iNumeroColumnasInforme, c.columnas) << c.fila;
        EXPECT_EQ(p.g_iPeriodicidadInforme, 1);
        EXPECT_EQ(p.g_sIntervaloInforme, "m");
        EXPECT_TRUE(p.g_bVerFiltroInforme);
        EXPECT_EQ(filtro(), std::vector<QString>{QString("Poblacion/NumeroParto/2/") + c.fila});
    }
}

TEST_F(DialogosTest, TheParityDialogRefusesWhatGivesNoValidColumns) {
    const QString enteros = "- Los partos deben ser números enteros que den entre 1 y 12 columnas\n";
    const QString positivos = "- Debe ingresar valores superiores a 0 para parto menor a y parto igual a\n";
    const struct {
        const char *mayor, *menor, *igual;
        QString lineas;
    } casos[] = {
        {"10", "", "", enteros},  // first 11, last 10: no column
        {"", "20", "", enteros},  // 19 columns
        {"", "", "2.5", enteros},
        {"", "0", "", positivos + enteros},
        {"", "", "00", positivos},
        {"", "", "-1", positivos},
        {"", "", "", "- Debe ingresar un valor numérico en por lo menos uno de los parámetros de partos\n"},
    };
    for (const auto& c : casos) {
        db().exec("DELETE FROM Filtro");
        frmPartos d;
        d.txtNumeroParto[0]->setText(c.mayor);
        d.txtNumeroParto[1]->setText(c.menor);
        d.txtNumeroParto[2]->setText(c.igual);
        {
            ScopedPrompter sp;
            sp->expectMsgBox(ui::vbOK);
            d.cmdAceptar_Click();
            ASSERT_EQ(sp->prompts().size(), 1u);
            EXPECT_EQ(sp->prompts()[0].text, "Errores en los siguientes campos:\n" + c.lineas) << c.mayor << c.menor << c.igual;
            EXPECT_EQ(sp->prompts()[0].title, "Error en Datos");
        }
        EXPECT_FALSE(d.bResponse);
        EXPECT_TRUE(filtro().empty());
    }
    // Both dates in the future and the first after the second: both lines in one box.
    frmPartos d;
    d.DPInicial->setDate(QDate::currentDate().addDays(3));
    d.DPProyeccion->setDate(QDate::currentDate().addDays(2));
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK,
                     "- Las fechas no pueden ser superiores a la fecha actual\n"
                     "- Las fechas inicial no puede ser superior a la de proyección\n");
    d.cmdAceptar_Click();
}

TEST_F(DialogosTest, TypingInTheParityBoxes) {
    frmPartos d;
    d.txtNumeroParto[2]->setText("3");
    d.txtNumeroParto_Change(2);
    EXPECT_EQ(d.txtNumeroParto[0]->text(), "");
    d.txtNumeroParto[1]->setText("4");
    d.txtNumeroParto_Change(1);
    EXPECT_EQ(d.txtNumeroParto[2]->text(), "");
    d.txtNumeroParto[0]->setText("x");
    d.txtNumeroParto_Change(0);
    EXPECT_EQ(d.txtNumeroParto[0]->text(), "");  // a letter empties the box at once
}

TEST_F(DialogosTest, ParityCriteriaPerColumnAndTheUsersRowsSetAside) {
    criterio("Poblacion", "NumeroParto", 2, "<3");
    criterio("Poblacion", "Sexo", 1, "Hembras");
    {
        bi::ApartadoCriteriosParto apartado;
        EXPECT_EQ(filtro(), std::vector<QString>{"Poblacion/Sexo/1/Hembras"});
        for (int p = 1; p <= 2; ++p) {
            frmPartos::AgregarCriterioParto("Poblacion", "NumeroParto", QString("=%1").arg(p), 2);
            frmPartos::AgregarCriterioParto("Poblacion", "NumeroParto", QString("=%1").arg(p), 2);  // no duplicate
            EXPECT_EQ(filtro().size(), 2u);
            criterio("Poblacion", "NumeroParto", 2, ">0");
            frmPartos::EliminarCriterio("Poblacion", "NumeroParto", "", 2);  // every operator at once
            EXPECT_EQ(filtro(), std::vector<QString>{"Poblacion/Sexo/1/Hembras"});
        }
    }
    EXPECT_EQ(filtro(), (std::vector<QString>{"Poblacion/Sexo/1/Hembras", "Poblacion/NumeroParto/2/<3"}));
}

// ---- Report filter -----------------------------------------------------------------------------

class FiltroTest : public DialogosTest {
protected:
    void SetUp() override {
        DialogosTest::SetUp();
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Ordeño'), (2, 'Secas'), (3, 'Ordeño'), "
                  "(4, '(Viejo)')");
        db().exec("DELETE FROM Potreros WHERE IDPotrero = 1");  // the template's own paddock 1
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (1, 'Loma')");
        animal(1, "Toro A", false, "2015-01-01", D("2015-01-01"));
        animal(2, "Vaca B", true, "2015-01-01", D("2015-01-01"));
        db().exec("UPDATE Animales SET Familia = 'Alfa' WHERE IDAnimal = 2");
        auto& p = g_parametrosInforme;
        p.g_dFechaFinalInforme = D("2024-06-30");
        p.g_iNumeroColumnasInforme = 12;
        p.g_iPeriodicidadInforme = 1;
        p.g_sIntervaloInforme = "m";
    }
    static QStringList lineas(frmFiltroInformes& d) {
        QStringList r;
        for (int i = 0; i < d.lstIncluir->count(); ++i) r << d.lstIncluir->item(i)->text();
        return r;
    }
    static QStringList marcadas(frmFiltroInformes& d) {
        QStringList r;
        for (int i = 0; i < d.lstIncluir->count(); ++i)
            if (d.lstIncluir->item(i)->checkState() == Qt::Checked) r << d.lstIncluir->item(i)->text();
        return r;
    }
    // A user's click on the line.
    static void clic(frmFiltroInformes& d, int fila) {
        auto* it = d.lstIncluir->item(fila);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

TEST_F(FiltroTest, OpeningEmptiesTheFilterAndShowsTheGroups) {
    criterio("Praderas", "Pradera", 1, "Loma");
    frmFiltroInformes d;
    EXPECT_TRUE(filtro().empty());
    EXPECT_EQ(d.windowTitle(), "Filtro Informes");
    EXPECT_EQ(d.CualitativoActual(), "Grupo");
    EXPECT_EQ(lineas(d), (QStringList{"(Todos)", "(Viejo)", "Ordeño", "Ordeño", "Secas"}));
    EXPECT_EQ(marcadas(d), QStringList{"(Todos)"});
    QStringList tabs;
    for (int i = 0; i < d.tabCualitativos->count(); ++i) tabs << d.tabCualitativos->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Grupo", "Identificación", "Sexo", "Toro Padre", "Vaca Madre", "Familia"}));
}

TEST_F(FiltroTest, MarksAreRowsAndComeBack) {
    frmFiltroInformes d;
    clic(d, 4);  // Secas
    EXPECT_EQ(filtro(), std::vector<QString>{"Poblacion/Grupo/1/Secas"});
    EXPECT_EQ(marcadas(d), QStringList{"Secas"});
    clic(d, 2);  // Ordeño
    clic(d, 3);  // the other Ordeño: the same row
    EXPECT_EQ(filtro().size(), 2u);
    d.SeleccionarCualitativo("Sexo");
    EXPECT_EQ(lineas(d), (QStringList{"(Ambos)", "Hembras", "Machos"}));
    d.SeleccionarCualitativo("Grupo");
    EXPECT_EQ(marcadas(d), (QStringList{"Ordeño", "Ordeño", "Secas"}));
    // A double click writes nothing: the marks are read again from the rows.
    {
        const QSignalBlocker sin(d.lstIncluir);
        d.lstIncluir->item(4)->setCheckState(Qt::Unchecked);
    }
    d.lstIncluir_DblClick(4);
    EXPECT_EQ(marcadas(d), (QStringList{"Ordeño", "Ordeño", "Secas"}));
    EXPECT_EQ(filtro().size(), 2u);
    // The all-entry removes every marked value.
    clic(d, 0);
    EXPECT_TRUE(filtro().empty());
    EXPECT_EQ(marcadas(d), QStringList{"(Todos)"});
    // Unmarking the only value marks "(Todos)" again.
    clic(d, 4);
    clic(d, 4);
    EXPECT_TRUE(filtro().empty());
    EXPECT_EQ(marcadas(d), QStringList{"(Todos)"});
    // A value beginning with "(" is an all-entry too: it never becomes a row.
    clic(d, 1);
    EXPECT_TRUE(filtro().empty());
    EXPECT_EQ(marcadas(d), QStringList{"(Viejo)"});
    // Cancel keeps the rows the clicks wrote.
    clic(d, 4);
    d.cmdCancel_Click();
    EXPECT_FALSE(d.bInformes);
    EXPECT_EQ(filtro(), std::vector<QString>{"Poblacion/Grupo/1/Secas"});
}

TEST_F(FiltroTest, TheParityBoxesBecomeRowsOnlyWhenWholeNumbers) {
    const struct {
        const char *mayor, *menor, *igual;
        std::vector<QString> filas;
        bool acepta;
    } casos[] = {
        {"1", "4", "", {"Poblacion/NumeroParto/2/>1", "Poblacion/NumeroParto/2/<4"}, true},
        {"", " 3", "", {"Poblacion/NumeroParto/2/<3"}, true},
        {"", "", "2", {"Poblacion/NumeroParto/2/=2"}, true},
        {"", "", "", {}, true},
        {"abc", "", "", {}, false},
        {"", "1.5", "", {}, false},
    };
    for (const auto& c : casos) {
        frmFiltroInformes d;
        d.show();
        d.SeleccionarSubsistema("Reproduccion");
        EXPECT_EQ(d.CualitativoActual(), "Número de Parto");
        d.txtNumeroParto[0]->setText(c.mayor);
        d.txtNumeroParto[1]->setText(c.menor);
        d.txtNumeroParto[2]->setText(c.igual);
        d.cmdTerminar_Click();
        EXPECT_EQ(d.bInformes, c.acepta) << c.mayor << c.menor;
        EXPECT_EQ(filtro(), c.filas) << c.mayor << c.menor;
        if (!c.acepta) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.focusWidget() == d.txtNumeroParto[0] || d.focusWidget() == d.txtNumeroParto[1]);
        }
    }
    // "Igual a" typed after "Mayor que": only the equality is written.
    frmFiltroInformes d;
    d.txtNumeroParto[0]->setText("1");
    d.txtNumeroParto_Change(0);
    d.txtNumeroParto[2]->setText("2");
    d.txtNumeroParto_Change(2);
    d.cmdTerminar_Click();
    EXPECT_EQ(filtro(), std::vector<QString>{"Poblacion/NumeroParto/2/=2"});
}

TEST_F(FiltroTest, IdentificationListsTheAnimalsOfTheRunsSpan) {
    animal(3, "Salió el 30", true, "2015-01-01", D("2015-01-01"), D("2023-06-30"));
    animal(4, "Salió el 1", true, "2015-01-01", D("2015-01-01"), D("2023-07-01"));
    animal(5, "Llegó el último día", true, "2015-01-01", D("2024-06-30"));
    animal(6, "Llegó después", true, "2015-01-01", D("2024-07-01"));
    frmFiltroInformes d;
    d.SeleccionarCualitativo("Identificación");
    EXPECT_EQ(lineas(d), (QStringList{"(Todos)", "Llegó el último día", "Salió el 1", "Toro A", "Vaca B"}));
    d.SeleccionarCualitativo("Familia");
    EXPECT_EQ(lineas(d), (QStringList{"(Todos)", "Alfa"}));
    d.SeleccionarCualitativo("Vaca Madre");
    EXPECT_EQ(lineas(d).first(), "(Todas)");
    d.SeleccionarSubsistema("Praderas");
    EXPECT_EQ(lineas(d), (QStringList{"(Todos)", "Loma"}));
}

TEST_F(FiltroTest, TheSireFilterOpensOnTheSires) {
    frmFiltroToro d;
    EXPECT_EQ(d.CualitativoActual(), "Toro Padre");
    EXPECT_EQ(lineas(d), (QStringList{"(Todos)", "Toro A"}));
    EXPECT_EQ(marcadas(d), QStringList{"(Todos)"});
    for (int i = 0; i < d.tabCualitativos->count(); ++i) EXPECT_NE(d.tabCualitativos->tabText(i), "Familia");
    d.cmdTerminar_Click();
    EXPECT_TRUE(d.bInformes);
    EXPECT_TRUE(filtro().empty());
}

TEST_F(FiltroTest, TheColourListFollowsTheAssociation) {
    db().exec("INSERT INTO TipoColorAN (IDTipoColor, Descripcion) VALUES (1, 'Negro')");
    db().exec("UPDATE Animales SET Color = 'Pardo' WHERE IDAnimal = 2");
    const int perfil = g_iPerfilAsociacion;
    const std::pair<int, QStringList> casos[] = {{4, {"Negro"}}, {0, {"Pardo"}}, {1, {"Pardo"}}};
    for (const auto& [p, colores] : casos) {
        g_iPerfilAsociacion = p;
        QStringList r;
        auto q = db().query(bi::ObtenerConsultaColor().texto());
        while (q.next()) r << q.value("Descripcion").toString();
        EXPECT_EQ(r, colores) << p;
    }
    g_iPerfilAsociacion = perfil;
}

// ---- Breed-class dialogs ------------------------------------------------------------------------

class GeneticaTest : public DialogosTest {
protected:
    void SetUp() override {
        DialogosTest::SetUp();
        db().exec("DELETE FROM Razas");  // the template's own breeds
        db().exec("INSERT INTO Razas (IDRaza, Nombre) VALUES (1, 'Holstein'), (2, 'Jersey'), (3, 'Gyr'), (4, 'Brahman')");
    }
};

TEST_F(GeneticaTest, WrongFieldsAreListedInOneBox) {
    const struct {
        const char* intervalos;
        int raza;
        int diasProyeccion;
        QString lineas;
        QString queda;
    } casos[] = {
        {"12", 0, 0, "- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos\n", "11"},
        {"abc", 0, 0, "- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos\n", "11"},
        {"", 0, 0, "- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos\n", "11"},
        {"0", 0, 0, "- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos\n", "11"},
        {"5", -1, 1,
         "- Las fechas no pueden ser superiores a la fecha actual\n- Debe seleccionar una raza principal\n", "5"},
    };
    for (const auto& c : casos) {
        frmGenetica d;
        d.txtNumCol->setText(c.intervalos);
        d.cboRazaPrincipal->setCurrentIndex(c.raza);
        d.DPProyeccion->setDate(QDate::currentDate().addDays(c.diasProyeccion));
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Errores en los siguientes campos:\n" + c.lineas);
        d.cmdAceptar_Click();
        EXPECT_FALSE(d.bResponse);
        EXPECT_EQ(d.txtNumCol->text(), c.queda);
    }
}

TEST_F(GeneticaTest, AcceptingStoresTheBreedsAndTheirConditionSelects) {
    auto& p = g_parametrosInforme;
    frmGenetica d;
    EXPECT_EQ(d.txtNumCol->text(), "10");
    d.txtNumCol->setText("11");
    d.cboRazaPrincipal->setCurrentIndex(0);  // Holstein
    d.DPInicial->setDate(QDate::currentDate());
    d.DPProyeccion->setDate(QDate::currentDate());
    for (int i : {1, 2, 3}) {
        d.lstRazaSec->item(i)->setSelected(true);
        d.lstRazaSec_Click(i);
    }
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "No puede seleccionar más de tres razas en ésta lista.");
        d.lstRazaSec->item(0)->setSelected(true);
        d.lstRazaSec_Click(0);
        EXPECT_EQ(sp->prompts().at(0).title, "Aviso Corvalenta");
    }
    EXPECT_FALSE(d.lstRazaSec->item(0)->isSelected());
    d.lstRazaSec->item(3)->setSelected(false);
    d.chkFiltro->setChecked(true);
    d.cmdAceptar_Click();
    ASSERT_TRUE(d.bResponse);
    EXPECT_EQ(p.g_iNumeroColumnasInforme, 11);
    EXPECT_EQ(p.g_iIDRazaInforme, 1);
    EXPECT_EQ(p.g_aiRazasSecundariasInforme, (QList<qint32>{2, 3}));
    EXPECT_EQ(p.g_sIntervaloInforme, "m");
    EXPECT_TRUE(p.g_bVerFiltroInforme);

    // The families bind the ids: animals with Holstein in any slot, and Jersey and Gyr too.
    db().exec("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, IDRaza2, IDRaza3, IDRaza4) VALUES "
              "(1, 2, 1, 3, 0), (2, 1, 2, 0, 0), (3, 3, 2, 0, 1), (4, 4, 0, 0, 0)");
    db::Params v;
    const QString condicion = informe::CondicionRazas(p, v);
    EXPECT_EQ(ids("SELECT IDAnimal FROM RazaAnimales WHERE " + condicion + " ORDER BY IDAnimal", v),
              (std::vector<qint32>{1, 3}));
}

TEST_F(GeneticaTest, TheSireVariantAndTheCloseBox) {
    auto& p = g_parametrosInforme;
    FrmToro t;
    EXPECT_EQ(t.txtNumCol->text(), "4");
    EXPECT_TRUE(t.lstRazaSec->isHidden());
    EXPECT_TRUE(t.chkFiltro->isHidden());
    t.cboRazaPrincipal->setCurrentIndex(2);
    t.cmdAceptar_Click();
    EXPECT_TRUE(t.bResponse);
    EXPECT_TRUE(p.g_bVerFiltroInforme);
    EXPECT_TRUE(p.g_aiRazasSecundariasInforme.isEmpty());
    EXPECT_EQ(p.g_iIDRazaInforme, 3);

    frmGenetica d;
    d.bResponse = true;
    d.reject();  // the close box
    EXPECT_FALSE(d.bResponse);
}

}  // namespace
}  // namespace corv::test

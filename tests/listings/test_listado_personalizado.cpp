// The listing period dialog, the custom-listing wizard's lists and the custom listing
// written to a workbook, on a real farm file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "comun/Globales.h"
#include "listings/basListados.h"
#include "listings/frmListados.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/core/conv.h"
#include "platform/test_xlsx_lector.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using corv::test::LectorXlsx;
using corv::test::ScopedPrompter;

namespace {

class ListadosD : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        corv::bListadoCancelado = false;
        corv::bListadoExcel = false;
        corv::bVerFiltro = false;
    }
    void TearDown() override { corv::g_dbFinca.reset(); }

    struct Fechas {
        QString inicial, final_, proyeccion;
    };
    Fechas fechas() {
        auto r = db().firstRow(QStringLiteral("SELECT Inicial, Final, Proyeccion FROM FechasListados"));
        return {(*r)[QStringLiteral("Inicial")].toString(), (*r)[QStringLiteral("Final")].toString(),
                (*r)[QStringLiteral("Proyeccion")].toString()};
    }
};

TEST_F(ListadosD, ThePeriodDialogShowsWhatEachListingUses) {
    struct Caso {
        int n;
        bool intervalo, proyeccion, boton, filtro, ident;
    } casos[] = {
        {1, false, true, false, true, true},     {35, false, true, false, true, true},
        {38, false, true, false, false, true},   {76, false, true, false, false, false},
        {55, false, true, false, true, false},   {11, true, false, false, true, true},
        {42, true, false, false, false, true},   {75, true, false, false, true, true},
        {104, true, true, true, true, true},     {200, true, true, true, true, true},
    };
    for (const auto& c : casos) {
        corv::iNumeroListado = static_cast<qint16>(c.n);
        frmPeriodoProyeccion d;
        EXPECT_EQ(!d.Fecha1->isHidden(), c.intervalo) << c.n;
        EXPECT_EQ(!d.lblSegunda->isHidden(), c.intervalo) << c.n;
        EXPECT_EQ(!d.Fecha3->isHidden(), c.proyeccion) << c.n;
        EXPECT_EQ(!d.cmdIntervalo->isHidden(), c.boton) << c.n;
        EXPECT_EQ(!d.chkFiltro->isHidden(), c.filtro) << c.n;
        EXPECT_EQ(!d.chkIdentAlterna->isHidden(), c.ident) << c.n;
        EXPECT_TRUE(d.chkExcel->isHidden()) << c.n;  // only a caller shows it
        EXPECT_FALSE(d.chkFiltro->isChecked() || d.chkIdentAlterna->isChecked() || d.chkExcel->isChecked());
    }
    // The interval button of the full layout shows the pickers and goes away.
    corv::iNumeroListado = 104;
    frmPeriodoProyeccion d;
    d.cmdIntervalo_Click();
    EXPECT_TRUE(d.cmdIntervalo->isHidden());
    EXPECT_FALSE(d.Fecha1->isHidden());
}

TEST_F(ListadosD, DefaultDatesAndTheAnalysisOfVarianceMode) {
    const QDate hoy = QDate::currentDate();
    struct Caso {
        int n;
        QDate inicio, fin;
    } casos[] = {
        {34, hoy, hoy.addDays(28)},
        {39, hoy.addMonths(-1), hoy},
        {95, hoy.addDays(-1), hoy.addMonths(1)},
        {11, hoy, hoy.addMonths(1)},
    };
    for (const auto& c : casos) {
        corv::iNumeroListado = static_cast<qint16>(c.n);
        frmPeriodoProyeccion d;
        EXPECT_EQ(d.Fecha1->date(), c.inicio) << c.n;
        EXPECT_EQ(d.Fecha2->date(), c.fin) << c.n;
        EXPECT_EQ(d.Fecha3->date(), hoy) << c.n;
    }
    const std::pair<int, bool> modos[] = {{69, true}, {11, true}, {1, false}, {104, false}};
    for (const auto& [n, esperado] : modos) {
        corv::iNumeroListado = static_cast<qint16>(n);
        frmPeriodoProyeccion d;
        EXPECT_EQ(corv::bModoAnova, esperado) << n;
    }
}

TEST_F(ListadosD, AcceptingStoresTheDatesByLayoutAndTheOptions) {
    struct Caso {
        int n;
        QDate f1, f2, f3;
        Fechas esperadas;
    } casos[] = {
        {1, {}, {}, QDate(2024, 3, 15), {"1950-01-01", "2024-03-15", "2024-03-15"}},
        {11, QDate(2024, 1, 1), QDate(2024, 1, 31), {}, {"2024-01-01", "2024-01-31", "2024-01-31"}},
        {104, QDate(2024, 1, 1), QDate(2024, 1, 31), QDate(2024, 6, 1), {"2024-01-01", "2024-01-31", "2024-01-31"}},
        {11, QDate(2024, 2, 1), QDate(2024, 1, 1), {}, {"2024-02-01", "2024-01-01", "2024-01-01"}},  // as given
    };
    for (const auto& c : casos) {
        corv::iNumeroListado = static_cast<qint16>(c.n);
        corv::sTituloFiltro = QStringLiteral("Filtro anterior");
        corv::bListadoCancelado = true;
        frmPeriodoProyeccion d;
        if (c.f1.isValid()) d.Fecha1->setDate(c.f1);
        if (c.f2.isValid()) d.Fecha2->setDate(c.f2);
        if (c.f3.isValid()) d.Fecha3->setDate(c.f3);
        d.chkExcel->setChecked(true);
        d.chkIdentAlterna->setChecked(true);
        d.cmdAceptar_Click();
        const Fechas f = fechas();
        EXPECT_EQ(f.inicial, c.esperadas.inicial) << c.n;
        EXPECT_EQ(f.final_, c.esperadas.final_) << c.n;
        EXPECT_EQ(f.proyeccion, c.esperadas.proyeccion) << c.n;
        EXPECT_FALSE(corv::bListadoCancelado);
        EXPECT_TRUE(corv::bListadoExcel);
        EXPECT_TRUE(corv::bIdentificacionAlterna);
        EXPECT_FALSE(corv::bVerFiltro);
        EXPECT_TRUE(corv::sTituloFiltro.isEmpty());  // no filter heads the next page
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM FechasListados")).toInt(), 1);

    // Cancel: the row stays, the flag says so.
    corv::iNumeroListado = 1;
    frmPeriodoProyeccion d;
    d.Fecha3->setDate(QDate(2030, 1, 1));
    d.cmdCancelar_Click();
    EXPECT_TRUE(corv::bListadoCancelado);
    EXPECT_EQ(fechas().proyeccion, QStringLiteral("2024-01-01"));
}

// --- the custom-listing wizard -------------------------------------------------------

QStringList textos(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

void marcar(QListWidget* l, const QString& nombre, bool marcado = true) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == nombre) l->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void seleccionar(QListWidget* l, const QStringList& nombres) {
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(nombres.contains(l->item(i)->text()));
}

TEST_F(ListadosD, TheWizardListsSavedListingsAndTheViewsColumns) {
    {
        frmListados w;
        EXPECT_EQ(textos(w.lstAnteriores), QStringList{QStringLiteral("(No hay listados personalizados)")});
        EXPECT_EQ(w.lstColumnas->count(), 0);  // no custom-listing view in this farm yet
        ScopedPrompter sp;  // nothing happens on the placeholder
        w.lstAnteriores->setCurrentRow(0);
        w.cmdTerminar_Click();
    }
    db().execScript(QStringLiteral(
        "CREATE VIEW p_Vacas AS SELECT 1 AS x; CREATE VIEW P_Otro AS SELECT 1 AS x; CREATE VIEW p_Toros AS SELECT 1 AS x;"
        "CREATE VIEW vw_ListPersonalizado AS SELECT 1 AS Animal, 'a' AS Raza, 'b' AS Sexo, 'c' AS Edad, 'd' AS Peso;"));
    frmListados w;
    QStringList anteriores = textos(w.lstAnteriores);
    anteriores.sort();
    EXPECT_EQ(anteriores, (QStringList{QStringLiteral("Toros"), QStringLiteral("Vacas")}));
    EXPECT_EQ(textos(w.lstColumnas), (QStringList{QStringLiteral("Edad"), QStringLiteral("Peso"), QStringLiteral("Raza"),
                                                  QStringLiteral("Sexo")}));
    EXPECT_EQ(frmListados::cargado(), &w);
}

TEST_F(ListadosD, TheWizardsStepsKeepItsListsConsistent) {
    db().exec(QStringLiteral("CREATE VIEW vw_ListPersonalizado AS SELECT 1 AS Animal, 'a' AS Raza, 'b' AS Sexo, "
                             "'c' AS Edad, 'd' AS Peso, 'e' AS Color"));
    frmListados w;
    EXPECT_FALSE(w.cmdPrev->isEnabled());
    w.cmdNext_Click();
    EXPECT_EQ(w.m_intPaso, 1);
    EXPECT_TRUE(w.cmdPrev->isEnabled());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("Seleccione algún elemento de la lista"));
        w.cmdNext_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Opción inválida"));
        EXPECT_EQ(sp->prompts().at(0).flags, corv::ui::vbInformation);
    }
    EXPECT_EQ(w.m_intPaso, 1);
    for (const char* n : {"Sexo", "Raza", "Peso", "Edad"}) marcar(w.lstColumnas, QLatin1String(n));
    w.cmdNext_Click();
    EXPECT_EQ(w.m_intPaso, 2);
    EXPECT_EQ(textos(w.lstAgrupables), (QStringList{"Edad", "Peso", "Raza", "Sexo"}));
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Edad", "Peso", "Raza", "Sexo"}));

    // Four selected, three levels at most: the fourth stays where it was, selected.
    seleccionar(w.lstAgrupables, {"Edad", "Peso", "Raza", "Sexo"});
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("Como máximo puede definir trés niveles de agrupamiento"));
        w.cmdAgrega_Click();
    }
    EXPECT_EQ(textos(w.lstGrupos), (QStringList{"Edad", "Peso", "Raza"}));
    EXPECT_EQ(textos(w.lstAgrupables), QStringList{"Sexo"});
    EXPECT_TRUE(w.lstAgrupables->item(0)->isSelected());
    EXPECT_EQ(textos(w.lstOrden), QStringList{"Sexo"});

    // Removing level 1: the others move up; it returns to both lists, unticked at the end.
    marcar(w.lstOrden, QStringLiteral("Sexo"));
    seleccionar(w.lstGrupos, {"Edad"});
    w.cmdQuita_Click();
    EXPECT_EQ(textos(w.lstGrupos), (QStringList{"Peso", "Raza"}));
    EXPECT_EQ(textos(w.lstAgrupables), (QStringList{"Edad", "Sexo"}));
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Sexo", "Edad"}));
    EXPECT_EQ(w.ordenMarcado(), QStringList{"Sexo"});

    // Moving keeps the check marks; the ends do not move.
    w.lstOrden->setCurrentRow(0);
    w.cmdUP_Click();
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Sexo", "Edad"}));
    w.cmdDown_Click();
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Edad", "Sexo"}));
    EXPECT_EQ(w.ordenMarcado(), QStringList{"Sexo"});
    w.cmdDown_Click();
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Edad", "Sexo"}));

    // Back to step 1 (no way back to step 0 now); a grouping level stays one, an
    // unticked column leaves every list; a new column joins the end of the order.
    w.cmdPrev_Click();
    EXPECT_EQ(w.m_intPaso, 1);
    EXPECT_FALSE(w.cmdPrev->isEnabled());
    marcar(w.lstColumnas, QStringLiteral("Raza"), false);
    marcar(w.lstColumnas, QStringLiteral("Color"));
    w.cmdNext_Click();
    EXPECT_EQ(textos(w.lstGrupos), QStringList{"Peso"});
    EXPECT_EQ(textos(w.lstAgrupables), (QStringList{"Color", "Edad", "Sexo"}));
    EXPECT_EQ(textos(w.lstOrden), (QStringList{"Edad", "Sexo", "Color"}));

    w.cmdNext_Click();
    w.cmdNext_Click();
    EXPECT_EQ(w.m_intPaso, 4);
    EXPECT_FALSE(w.cmdNext->isEnabled());
    EXPECT_FALSE(w.txtNombre->isEnabled());
    w.chkGuardar->setChecked(true);
    w.chkGuardar_Click();
    EXPECT_TRUE(w.txtNombre->isEnabled());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("Indique un nombre para "));
        w.cmdTerminar_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Debe indicar un nombre"));
    }
    // The table cannot be built in this version: said plainly, the wizard stays as it was.
    w.txtNombre->setText(QStringLiteral("Mi listado"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("todavía no está disponible"));
        w.cmdTerminar_Click();
    }
    EXPECT_EQ(w.m_intPaso, 4);
    EXPECT_EQ(w.result(), 0);
    EXPECT_FALSE(db().viewExists(QStringLiteral("p_Mi listado")));
}

// --- the custom listing in a workbook ------------------------------------------------

class ExcelPersonalizadoD : public ListadosD {
protected:
    void SetUp() override {
        ListadosD::SetUp();
        corv::sArchivoExcelListado = dir.filePath(QStringLiteral("listado.xlsx"));
        db().exec(QStringLiteral("UPDATE FechasListados SET Proyeccion = '2024-03-15'"));
    }
    void personalizado(const QString& columnas, const QStringList& filas) {
        db().exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado"));
        db().exec(QStringLiteral("CREATE TABLE Personalizado (%1)").arg(columnas));
        for (const QString& f : filas) db().exec(QStringLiteral("INSERT INTO Personalizado VALUES (%1)").arg(f));
    }
    QString texto(int fila, int col) const { return lector->texto(QStringLiteral("Hoja1"), fila, col); }
    void leer() {
        lector = std::make_unique<LectorXlsx>(corv::sArchivoExcelListado);
        ASSERT_TRUE(lector->ok());
    }

    QTemporaryDir dir;
    std::unique_ptr<LectorXlsx> lector;
};

TEST_F(ExcelPersonalizadoD, GroupsHeadTheirBlocksAsTheLevelsChange) {
    db().execScript(QStringLiteral("INSERT INTO DatosFinca (Control, Valor) VALUES ('TXTNOMFINCA', 'La Esperanza');"
                                   "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomProp0', NULL);"));
    personalizado(QStringLiteral("Animal TEXT, Raza TEXT, Sexo TEXT, Nombre TEXT, Peso TEXT"),
                  {QStringLiteral("'4', 'Brahman', 'macho', 'Bruno', '400'"),
                   QStringLiteral("'1', 'Angus', 'Hembra', 'Lucera', '450'"),
                   QStringLiteral("'3', 'Brahman', 'Macho', 'Alondro', '380'"),
                   QStringLiteral("'2', 'Angus', 'Macho', 'Toro', NULL")});
    frmListados w;
    w.lstGrupos->addItems({QStringLiteral("Raza"), QStringLiteral("Sexo")});
    w.lstOrden->addItems({QStringLiteral("Peso"), QStringLiteral("Nombre")});
    w.lstOrden->item(1)->setFlags(w.lstOrden->item(1)->flags() | Qt::ItemIsUserCheckable);
    w.lstOrden->item(1)->setCheckState(Qt::Checked);
    w.show();
    corv::basListados::ExcelPersonalizado();
    EXPECT_FALSE(w.isVisible());  // the writer closes the wizard
    leer();
    EXPECT_EQ(lector->propiedad(QStringLiteral("title")), QStringLiteral("Listado"));
    EXPECT_EQ(lector->propiedad(QStringLiteral("subject")), QString());
    EXPECT_EQ(lector->propiedad(QStringLiteral("creator")), QStringLiteral("Corval"));

    const QString hoy = corv::conv::formatDate(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy"));
    EXPECT_EQ(texto(1, 1), QStringLiteral("LISTADO PERSONALIZADO"));
    EXPECT_EQ(texto(2, 1), QString());
    EXPECT_EQ(texto(4, 1), QStringLiteral("Finca: La Esperanza"));
    EXPECT_EQ(texto(5, 1), QStringLiteral("Propietario: No especificado"));
    EXPECT_TRUE(texto(6, 1).startsWith(QStringLiteral("Fecha de actualización : ")));
    EXPECT_EQ(texto(7, 1), QStringLiteral("Fecha de impresión : ") + hoy);
    EXPECT_EQ(texto(8, 1), QStringLiteral("Fecha de proyección : 15-mar-2024"));

    // Rows sorted by Raza, Sexo, then the ticked Nombre; a level-1 change heads level 2
    // again even with the same value; letter case does not split a group.
    const QList<QStringList> cuerpo = {
        {"Raza= Angus"},   {"Sexo= Hembra"}, {"", "", "Nombre", "Peso"}, {"", "", "Lucera", "450"},
        {"Sexo= Macho"},   {"", "", "Nombre", "Peso"}, {"", "", "Toro", ""},
        {"Raza= Brahman"}, {"Sexo= Macho"},  {"", "", "Nombre", "Peso"}, {"", "", "Alondro", "380"},
        {"", "", "Bruno", "400"},
    };
    for (int i = 0; i < cuerpo.size(); ++i)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(texto(10 + i, c + 1), cuerpo[i].value(c)) << "fila " << 10 + i << " columna " << c + 1;
    EXPECT_EQ(lector->ultimaFila(QStringLiteral("Hoja1")), 10 + cuerpo.size() - 1);
    EXPECT_EQ(texto(10, 5), QString());  // Animal is never written
}

TEST_F(ExcelPersonalizadoD, WithoutGroupsOneBlockFromColumnOneAndANullFirstGroupHasNoHeader) {
    personalizado(QStringLiteral("Animal TEXT, Nombre TEXT, Peso TEXT"),
                  {QStringLiteral("'1', 'Zafiro', '10'"), QStringLiteral("'2', 'Ámbar', '20'")});
    {
        frmListados w;  // nothing chosen: stored order
        corv::basListados::ExcelPersonalizado();
    }
    leer();
    EXPECT_EQ(texto(4, 1), QStringLiteral("Finca: "));
    EXPECT_EQ(texto(5, 1), QStringLiteral("Propietario: "));
    EXPECT_EQ(texto(10, 1), QStringLiteral("Nombre"));
    EXPECT_EQ(texto(10, 2), QStringLiteral("Peso"));
    EXPECT_EQ(texto(11, 1), QStringLiteral("Zafiro"));
    EXPECT_EQ(texto(12, 1), QStringLiteral("Ámbar"));

    personalizado(QStringLiteral("Animal TEXT, Lote TEXT, Nombre TEXT"),
                  {QStringLiteral("'1', NULL, 'Sin lote'"), QStringLiteral("'2', 'B', 'Con lote'")});
    {
        frmListados w;
        w.lstGrupos->addItem(QStringLiteral("Lote"));
        corv::basListados::ExcelPersonalizado();
    }
    leer();
    EXPECT_EQ(texto(10, 2), QStringLiteral("Nombre"));  // no "Lote= " line for the null group
    EXPECT_EQ(texto(10, 1), QString());
    EXPECT_EQ(texto(11, 2), QStringLiteral("Sin lote"));
    EXPECT_EQ(texto(12, 1), QStringLiteral("Lote= B"));
}

TEST_F(ExcelPersonalizadoD, AnEmptyListingSaysSoInRowTenColumnTen) {
    personalizado(QStringLiteral("Animal TEXT, Nombre TEXT"), {});
    corv::basListados::ExcelPersonalizado();
    leer();
    EXPECT_EQ(texto(10, 10), QStringLiteral("No hay datos para generar el listado"));
    EXPECT_EQ(texto(8, 1), QStringLiteral("Fecha de proyección : 15-mar-2024"));
}

TEST(TextoControlD, DisplayTextsOfValues) {
    struct Caso {
        QVariant valor;
        QString texto;
    } casos[] = {
        {QVariant(), QString()},
        {QVariant(QString()), QString()},
        {QVariant(QStringLiteral("Holstein")), QStringLiteral("Holstein")},
        {QVariant(QDate(2024, 3, 5)), QStringLiteral("5-mar-2024")},
        {QVariant(3.5), QStringLiteral("3.5")},
        {QVariant(qlonglong(7)), QStringLiteral("7")},
    };
    for (const auto& c : casos) EXPECT_EQ(corv::basListados::TextoControl(c.valor), c.texto) << c.texto.toStdString();
}

}  // namespace

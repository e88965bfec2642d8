// A user's path through a cow's calving history on the card, inside the main window: the
// first calving's panel, its services and palpations edited in the grid opened by F2, the
// milk curves of both calvings, the weight chart brought forward and printed, and the last
// calving deleted with its calf. Every step through the card's own handlers, every write
// checked in the farm file.
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include "app/frmPrincipal.h"
#include "comun/Graficos.h"
#include "entry/ficha_soporte.h"
#include "entry/frmGraficasXY.h"
#include "herd/health/frmPartoNumero.h"
#include "listings/frmGraficas.h"
#include "platform/chart/chart.h"
#include "platform/chart/chartview.h"

using namespace corv;

namespace {

QString medio(const QDate& d) { return conv::formatDate(d, QStringLiteral("Medium date")); }

// The scripted answers, with the chosen printer writing a PDF file; remembers each job's
// document name.
class PromptPdf : public test::ScriptedPrompter {
public:
    QString pdf;
    QStringList documentos;
    bool choosePrinter(QPrinter& printer) override {
        documentos << printer.docName();
        if (!ScriptedPrompter::choosePrinter(printer)) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
};

class FichaPartosRecorridoTest : public corv::test::FichaTest {
protected:
    static constexpr qint32 kVaca = 1000, kAlfa = 2000, kBeta = 2001, kCria1 = 5001, kCria2 = 5002;
    const QDate parto1{2019, 3, 25}, parto2{2020, 4, 4};

    void SetUp() override {
        FichaTest::SetUp();
        db().exec("DELETE FROM ListaHallazgos");
        db().exec("DELETE FROM ListaEmpleados");
        db().exec("INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (1, 0, 'CL')");
        db().exec("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (7, 'Pedro')");

        animal(kVaca, "Vaca", true, QDate(2018, 1, 10));
        raza(kVaca, 2);
        for (auto [id, nombre] : {std::pair{kAlfa, "Alfa"}, std::pair{kBeta, "Beta"}}) {
            animal(id, nombre, false, QDate(2015, 1, 1));
            db().exec("UPDATE Animales SET Rep = -1 WHERE IDAnimal = ?", {id});
        }
        raza(kAlfa, 2, 3);
        raza(kBeta, 3);
        animal(kCria1, "Primera", false, parto1);
        animal(kCria2, "Segunda", true, parto2);  // not registered with the association

        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, IDCria2, Sexo, Peso) VALUES "
                  "(?, 0, NULL, 0, 0, 0, 0), (?, 1, ?, ?, 0, 0, 32), (?, 2, ?, ?, 0, -1, 30)",
                  {kVaca, kVaca, iso(parto1), kCria1, kVaca, iso(parto2), kCria2});

        // First lactation: a heat, a service by Alfa with its straw, two palpations, two
        // milk recordings.
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado, Modificado) VALUES "
                  "(?, '2019-05-01', 0, 0, 0, '2000-01-01 00:00:00'), (?, '2019-06-01', -1, ?, 7, '2000-01-01 00:00:00')",
                  {kVaca, kVaca, kAlfa});
        db().exec("INSERT INTO SalidasSemen (IDElemento, Fecha, Cantidad, Modificado) VALUES (?, '2019-06-01', 1, "
                  "'2000-01-01 00:00:00')",
                  {kAlfa});
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, IDHallazgoOvarico, Tratamiento) VALUES "
                  "(?, '2019-06-20', 0, 1, 'PG')",
                  {kVaca});
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado, EstimarPorPalpacion) "
                  "VALUES (?, '2019-07-15', 45, ?, -1)",
                  {kVaca, iso(parto2)});
        control(parto1.addDays(5), 20, true);
        control(parto1.addDays(35), 30, false);

        // Second lactation: a heat, a palpation, two recordings and a drying off, all to
        // go with the calving.
        db().exec("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro) VALUES (?, '2020-06-01', 0, 0)",
                  {kVaca});
        db().exec("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, '2020-07-01', 0)", {kVaca});
        control(parto2.addDays(6), 25, true);
        control(parto2.addDays(36), 28, false);
        db().exec("INSERT INTO Secado (IDAnimal, Fecha) VALUES (?, '2021-01-15')", {kVaca});

        for (auto [dia, peso] : {std::pair{600, 380.0}, std::pair{640, 420.0}})
            db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)",
                      {kVaca, iso(QDate(2018, 1, 10).addDays(dia)), peso});
        db().exec("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, 30)", {kCria2, iso(parto2)});
    }
    void control(const QDate& f, double litros, bool primero) {
        db().exec("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, ?, ?)",
                  {kVaca, iso(f), litros, primero});
    }
    static void f2(QWidget* w) {
        QKeyEvent tecla(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(w, &tecla);
    }
    static int filaDe(grid::DataGrid& g, int col, const QVariant& v) {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.cellValue(r, col) == v || g.cellText(r, col) == v.toString()) return r;
        return -1;
    }
    qint64 eventosDesde(const QDate& d) {
        return cuenta("SELECT (SELECT COUNT(*) FROM CaloresServicios WHERE Fecha >= ?) + "
                      "(SELECT COUNT(*) FROM Palpaciones WHERE Fecha >= ?) + "
                      "(SELECT COUNT(*) FROM ControlLechero WHERE Fecha >= ?) + "
                      "(SELECT COUNT(*) FROM Secado WHERE Fecha >= ?)",
                      {iso(d), iso(d), iso(d), iso(d)});
    }
};

TEST_F(FichaPartosRecorridoTest, FromTheFirstCalvingPanelToDeletingTheLastCalving) {
    QTemporaryDir carpeta;
    auto propio = std::make_unique<PromptPdf>();
    PromptPdf& avisos = *propio;
    avisos.pdf = carpeta.filePath(QStringLiteral("grafica.pdf"));
    struct Restaurar {
        std::unique_ptr<ui::Prompter> anterior;
        ~Restaurar() { ui::setPrompter(std::move(anterior)); }
    } restaurar{ui::setPrompter(std::move(propio))};

    frmPrincipal principal;
    principal.show();
    auto* f = abrirFicha(kVaca);
    ventanas::mostrar(f);
    QComboBox* selector = f->findChild<QComboBox*>(QStringLiteral("cboIdentifica"));
    ASSERT_NE(selector, nullptr);
    const QString nombre = selector->currentText();

    // ---- "Parto 1": the first calving's panel -------------------------------------------------
    const int tab1 = f->IndiceTab("Parto01");
    ASSERT_GE(tab1, 0);
    EXPECT_EQ(f->tabHistoria->tabText(tab1), "Parto 1");
    f->SeleccionarTab(tab1);
    ASSERT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[5]);
    EXPECT_EQ(f->txtFechaParto->text(), medio(parto1));
    EXPECT_EQ(f->LabelPartoAnterior->text(), "Edad al primer parto");
    EXPECT_EQ(f->txtFechaPartoAnterior->text(), "14 m 15 d");
    EXPECT_EQ(f->txtCriaParto->text(), "Primera");

    // Services newest first, the bull with his breed halves and the person.
    const QString corto2 = valor("SELECT NombreCorto FROM Razas WHERE IDRaza = 2").toString();
    const QString corto3 = valor("SELECT NombreCorto FROM Razas WHERE IDRaza = 3").toString();
    ASSERT_EQ(f->cboServicioParto->count(), 2);
    const QString razaAlfa = ("50% " + corto2 + " 50% " + corto3).leftJustified(32);
    EXPECT_EQ(f->cboServicioParto->itemText(0),
              "02 " + medio(QDate(2019, 6, 1)) + "  " + QString("Alfa").leftJustified(20) + " " + razaAlfa + "   Pedro");
    EXPECT_TRUE(f->cboServicioParto->itemText(1).startsWith("01 " + medio(QDate(2019, 5, 1)) + "  Calor no servido"));
    EXPECT_EQ(f->txtTransferenciaEmbrion->text(), "NO");

    // Palpations: the pregnant one first, the expected calving by palpation.
    ASSERT_EQ(f->cboPalpacionParto->count(), 2);
    EXPECT_EQ(f->cboPalpacionParto->itemText(0), "02 " + medio(QDate(2019, 7, 15)) + "  45        Preñada");
    EXPECT_TRUE(f->cboPalpacionParto->itemText(1).startsWith("01 " + medio(QDate(2019, 6, 20)) + "  00        CL"));
    EXPECT_TRUE(f->cboPalpacionParto->itemText(1).endsWith("PG"));
    EXPECT_EQ(f->txtFechaEsperada->text(), medio(parto2));
    EXPECT_EQ(f->txtPalpServ->text(), "Palpación");

    // Milk totals of the first lactation, cut at the second calving; days open to it.
    EXPECT_EQ(f->cboLeche->count(), 2);
    EXPECT_EQ(f->txtOrdeno->text(), medio(parto1.addDays(5)));
    EXPECT_EQ(f->txtLitros->text(), "775");
    EXPECT_EQ(f->txtProduccion305Dias->text(), "775");
    EXPECT_EQ(f->txtPromedio305Dias->text(), "2.54");
    EXPECT_EQ(f->txtDuracion->text(), "36");
    EXPECT_EQ(f->txtPromedio->text(), "21.53");
    EXPECT_EQ(f->txtDiasAbiertos->text(), QString::number(parto1.daysTo(parto2) - 280));
    EXPECT_FALSE(f->cmdBorrar->isEnabled());  // a later dated calving follows

    // ---- F2 on the services: the grid; a bull change moves the straw issue ----------------------
    f2(f->cboServicioParto);
    ASSERT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[6]);
    EXPECT_EQ(f->strOpcion, "Servicios");
    EXPECT_EQ(f->cmdApply->text(), "C&errar");
    auto& g = f->grdEditar;
    ASSERT_EQ(g.rowCount(), 2);
    const int servido = filaDe(g, 2, QStringLiteral("Alfa"));
    ASSERT_GE(servido, 0);
    ASSERT_TRUE(g.setRow(servido));
    ASSERT_TRUE(g.editCellValue(2, kBeta));
    g.commitRow();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CaloresServicios WHERE IDToro = ? AND Fecha = '2019-06-01' "
                     "AND Modificado > '2000-01-01 00:00:00'",
                     {kBeta}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen WHERE IDElemento = ? AND Fecha = '2019-06-01' "
                     "AND Modificado > '2000-01-01 00:00:00'",
                     {kBeta}),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SalidasSemen WHERE IDElemento = ?", {kAlfa}), 0);

    // "C&errar" reloads the panel: Beta and his breed on the service line.
    f->cmdApply_Click();
    ASSERT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[5]);
    EXPECT_NE(f->cmdApply->text(), "C&errar");
    EXPECT_EQ(f->cboServicioParto->itemText(0), "02 " + medio(QDate(2019, 6, 1)) + "  " +
                                                    QString("Beta").leftJustified(20) + " " +
                                                    ("100% " + corto3).leftJustified(32) + "   Pedro");

    // ---- F2 on the palpations: one deleted leaves its log row -------------------------------
    f2(f->cboPalpacionParto);
    ASSERT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[6]);
    EXPECT_EQ(f->strOpcion, "Palpaciones");
    ASSERT_EQ(g.rowCount(), 2);
    const int vacia = filaDe(g, 8, QStringLiteral("PG"));
    ASSERT_GE(vacia, 0);
    const QString guid = valor("SELECT GuidPalpacion FROM Palpaciones WHERE Fecha = '2019-06-20'").toString();
    ASSERT_FALSE(guid.isEmpty());
    ASSERT_TRUE(g.setRow(vacia));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Palpaciones WHERE Fecha = '2019-06-20'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Palpaciones' AND GuidRegistro = ?",
                     {guid}),
              1);
    f->cmdApply_Click();
    ASSERT_EQ(f->pilaHistoria->currentWidget(), f->picHistoria[5]);
    ASSERT_EQ(f->cboPalpacionParto->count(), 1);
    EXPECT_EQ(f->cboPalpacionParto->itemText(0), "01 " + medio(QDate(2019, 7, 15)) + "  45        Preñada");

    // ---- "Curvas" for both calvings: one window, two series ---------------------------------
    alMostrar<frmPartoNumero>([](frmPartoNumero* p) {
        ASSERT_EQ(p->ListPartos->count(), 2);
        for (int i = 0; i < 2; ++i) p->ListPartos->item(i)->setCheckState(Qt::Checked);
        p->CmdOK_Click();
    });
    f->cmdGrafLeche_Click();
    frmGraficasXY* curvas = nullptr;
    for (QMdiSubWindow* s : principal.mdi()->subWindowList())
        if (auto* w = qobject_cast<frmGraficasXY*>(s->widget())) curvas = w;
    ASSERT_NE(curvas, nullptr);
    EXPECT_EQ(curvas->windowTitle(), "Control Lechero - Animal " + nombre);
    const chart::Chart& leche = curvas->MyChart->content();
    ASSERT_EQ(leche.seriesCount(), 2);
    EXPECT_EQ(leche.series(0).name(), "Parto 1");
    EXPECT_EQ(leche.series(0).pointCount(), 2);
    EXPECT_EQ(leche.series(1).name(), "Parto 2");
    EXPECT_EQ(leche.series(1).pointCount(), 2);

    // ---- "Graf. Peso" twice: the first window comes forward, "Imprimir" prints it --------------
    ASSERT_NE(colGraficos, nullptr);
    EXPECT_EQ(colGraficos->Count(), 0);
    f->cmdGrafPeso_Click();
    ASSERT_EQ(colGraficos->Count(), 1);
    auto* peso = qobject_cast<frmGraficas*>(colGraficos->Item(1));
    ASSERT_NE(peso, nullptr);
    EXPECT_EQ(peso->windowTitle(), "Pesajes - Animal " + nombre);
    EXPECT_GT(peso->MyChart->content().series(0).pointCount(), 1);
    QMdiSubWindow* marcoPeso = principal.mdi()->currentSubWindow();
    ASSERT_NE(marcoPeso, nullptr);
    EXPECT_EQ(marcoPeso->widget(), peso);

    // Another window in front, then the second click.
    ventanas::alFrente(curvas);
    ASSERT_NE(principal.mdi()->currentSubWindow(), marcoPeso);
    f->cmdGrafPeso_Click();
    EXPECT_EQ(colGraficos->Count(), 1);
    EXPECT_EQ(principal.mdi()->currentSubWindow(), marcoPeso);
    int ventanasPeso = 0;
    for (QMdiSubWindow* s : principal.mdi()->subWindowList())
        if (qobject_cast<frmGraficas*>(s->widget())) ++ventanasPeso;
    EXPECT_EQ(ventanasPeso, 1);

    avisos.expectPrinter(true);
    principal.mnuArImprimir_Click();
    EXPECT_EQ(avisos.documentos, QStringList{"Imprimir"});  // the chart, not the window's picture
    const QFileInfo impreso(avisos.pdf);
    EXPECT_TRUE(impreso.exists() && impreso.size() > 0);

    // ---- The last calving, with its unregistered calf, deleted ---------------------------------
    const QString guidParto = valor("SELECT GuidParto FROM Partos WHERE IDAnimal = ? AND IDParto = 2", {kVaca}).toString();
    const qint64 eventos = eventosDesde(parto2);
    ASSERT_EQ(eventos, 5);
    const qint64 antes = eventosDesde(QDate(1900, 1, 1)) - eventos;
    f->SeleccionarTab(f->IndiceTab("Parto02"));
    EXPECT_EQ(f->txtCriaParto->text(), "Segunda");
    ASSERT_TRUE(f->cmdBorrar->isEnabled());
    const int pestanas = f->tabHistoria->count();
    avisos.expectMsgBox(ui::vbYes, "Al borrar este parto se borra toda la información asociada. Desea continuar ?.");
    f->cmdBorrar_Click();

    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 2", {kVaca}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?", {kCria2}), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = ?", {kCria2}), 0);
    EXPECT_EQ(eventosDesde(parto2), 0);
    EXPECT_EQ(eventosDesde(QDate(1900, 1, 1)), antes);  // the first lactation stays whole
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (?, ?)", {kVaca, kCria1}), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Partos' AND GuidRegistro = ?",
                     {guidParto}),
              1);
    struct Tabla { const char* nombre; qint64 filas; } tablas[] = {
        {"CaloresServicios", 1}, {"Palpaciones", 1 + 1 /* the one deleted in the grid */}, {"ControlLechero", 2},
        {"Secado", 1}, {"Pesajes", 1}};
    for (const auto& t : tablas)
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = ?", {QString(t.nombre)}), t.filas)
            << t.nombre;

    // The card shows the first calving again and no longer offers the calf.
    EXPECT_EQ(f->tabHistoria->count(), pestanas - 1);
    EXPECT_EQ(f->ClaveSeleccionada(), "Parto01");
    EXPECT_EQ(f->IDAnimalSeleccionado(), kVaca);
    EXPECT_EQ(selector->findData(kCria2), -1);
    EXPECT_TRUE(f->cmdBorrar->isEnabled());  // now the last calving
}

}  // namespace

// A user's road through the listings: "Inventario General" from the ribbon with its period
// dialog and a category criterion, then the paddock pop-up's animal listing in a viewer of
// its own while the first viewer keeps its page.
#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/RegistroVentanas.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_figuras.h"
#include "listings/basListados_pasos.h"
#include "listings/frmListado.h"
#include "listings/frmListados.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/ribbon/ribbon.h"
#include "platform/web/pageview.h"
#include "test_potreros_soporte.h"

using namespace corv;
using corv::test::PotrerosTest;

namespace {

// Runs `f` on the modal window of type T once it shows; one that does not come is a failure.
template <class T>
void alAparecer(std::function<void(T*)> f, bool* visto) {
    auto* t = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, f, visto, intentos] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) {
            t->stop();
            t->deleteLater();
            *visto = true;
            f(v);
            return;
        }
        if (++*intentos > 500) {
            t->stop();
            t->deleteLater();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    });
    t->start(10);
}

class RecorridoListados : public PotrerosTest {
protected:
    void SetUp() override {
        PotrerosTest::SetUp();
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        principal->show();
        g_dbFinca = farm.db();
        cinta::EstadoMenus(QStringLiteral("Normal"));
        sTituloFiltro.clear();
    }
    void TearDown() override {
        for (QPointer<QWidget>& v : visores) delete v.data();
        ventanas::olvidarTodas();
        principal.reset();
        bVerFiltro = false;
        PotrerosTest::TearDown();
    }
    void ejecutar(int id) {
        ribbon::Control* c = suelta.addTabRowControl(ribbon::ControlType::Button, id, QStringLiteral("x"));
        cinta::Execute(*c);
    }
    static QString html(frmListado* v) {
        EXPECT_TRUE(v->webListado->waitForLoad());
        return v->webListado->html();
    }

    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon suelta;
    QList<QPointer<QWidget>> visores;
};

TEST_F(RecorridoListados, InventoryFromTheRibbonWithACategoryThenThePaddockListingInItsOwnViewer) {
    granja();
    // Two cows and a young bull, present, with their breeds; the bull is of another category.
    db().exec("UPDATE Animales SET Sexo = -1, Nacimiento = '2016-05-01', Presente = -1, EsPajilla = 0 WHERE IDAnimal IN (10, 11)");
    db().exec("INSERT INTO Partos (IDParto, IDAnimal, Fecha) VALUES (1, 10, '2019-02-01'), (2, 11, '2020-03-01')");
    db().exec("UPDATE Animales SET Sexo = 0, Nacimiento = '2023-11-01', Presente = -1, EsPajilla = 0 WHERE IDAnimal = 13");
    db().exec("UPDATE Animales SET Presente = 0 WHERE IDAnimal = 12");
    db().exec("UPDATE FechasListados SET Proyeccion = '2024-03-15', Inicial = '1950-01-01', Final = '2024-03-15'");
    if (db().scalar("SELECT count(*) FROM FechasListados").toInt() == 0)
        db().exec("INSERT INTO FechasListados (Proyeccion, Inicial, Final) VALUES ('2024-03-15', '1950-01-01', '2024-03-15')");
    const QString vaca = basListados::Categoria(10);
    ASSERT_FALSE(vaca.trimmed().isEmpty());
    ASSERT_EQ(basListados::Categoria(11), vaca);
    ASSERT_NE(basListados::Categoria(13), vaca);
    db().exec("UPDATE FechasListados SET Proyeccion = '2000-01-01'");  // the dialog stores the date

    // The period dialog: 15 March 2024 and "Ver Filtro"; the filter wizard, when it finishes
    // in listing mode, leaves its category criterion and the narrowed table.
    bool periodoVisto = false, asistenteVisto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmPeriodoProyeccion*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        periodoVisto = true;
        d->Fecha3->setDate(QDate(2024, 3, 15));
        d->chkFiltro->setChecked(true);
        d->cmdAceptar_Click();
    });
    ventanas::registrarApertura(QStringLiteral("frmReportes"), [&](const QVariantList&) {
        asistenteVisto = true;
        EXPECT_TRUE(bVerFiltro);
        EXPECT_EQ(db().scalar("SELECT Proyeccion FROM FechasListados").toString().left(10), "2024-03-15");
        personalizado().BorrarFiltro();
        db().exec("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES ('Poblacion', 'Categoría', 1, ?)", {vaca});
        personalizado().GenerarSeleccionados();
        personalizado().FiltrarPersonalizado();
    });
    ejecutar(808);
    EXPECT_TRUE(periodoVisto);
    EXPECT_TRUE(asistenteVisto);

    auto* primero = qobject_cast<frmListado*>(fListadoActual.data());
    ASSERT_NE(primero, nullptr);
    visores << primero;
    EXPECT_TRUE(primero->isVisible());
    const QString pagina = html(primero);
    // Rows: the two cows only; totals; headings that sort.
    EXPECT_TRUE(pagina.contains("Animal000000000010"));
    EXPECT_TRUE(pagina.contains("Animal000000000011"));
    EXPECT_FALSE(pagina.contains("Animal000000000013"));
    EXPECT_TRUE(pagina.contains("No.Datos"));
    EXPECT_TRUE(pagina.contains("sortReport"));
    EXPECT_TRUE(pagina.contains("15-mar-2024", Qt::CaseInsensitive));

    // The paddock pop-up's listing: a second viewer; the first keeps its page.
    abrir();
    Popup()->mnuAnListado_Click();
    auto* segundo = qobject_cast<frmListado*>(fListadoActual.data());
    ASSERT_NE(segundo, nullptr);
    visores << segundo;
    EXPECT_NE(segundo, primero);
    EXPECT_TRUE(html(segundo).contains("Animal000000000013"));
    primero->webListado->navigate(QUrl::fromLocalFile(primero->Pagina()));
    const QString otraVez = html(primero);
    EXPECT_TRUE(otraVez.contains("Animal000000000010"));
    EXPECT_FALSE(otraVez.contains("Animal000000000013"));
}

// The custom listing's workbook: the period dialog's "Excel" option asks for the file (".xlsx"
// added) before the wizard; a cancelled file box opens no wizard; the run writes the book new.
TEST_F(RecorridoListados, TheCustomListingsWorkbookIsNamedBeforeTheWizardAndWrittenNew) {
    QTemporaryDir dir;
    const QString libro = dir.filePath(QStringLiteral("libro"));
    {
        QFile f(libro + QStringLiteral(".xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("libro anterior");
    }
    for (const bool guardar : {false, true}) {
        SCOPED_TRACE(guardar);
        bListadoExcel = false;
        sArchivoExcelListado.clear();
        bool periodo = false, asistente = false;
        alAparecer<frmPeriodoProyeccion>(
            [&](frmPeriodoProyeccion* d) {
                EXPECT_FALSE(d->chkExcel->isHidden());
                d->chkExcel->setChecked(true);
                d->cmdAceptar_Click();
                if (guardar) alAparecer<frmListados>([](frmListados* w) { w->cmdCancel_Click(); }, &asistente);
            },
            &periodo);
        corv::test::ScopedPrompter sp;
        sp->expectSaveFile(guardar ? libro : QString());
        ejecutar(1305);
        QApplication::processEvents();
        EXPECT_TRUE(periodo);
        EXPECT_EQ(asistente, guardar);
        EXPECT_EQ(iNumeroListado, 35);
        EXPECT_TRUE(bListadoExcel);
        EXPECT_EQ(sArchivoExcelListado, guardar ? libro + QStringLiteral(".xlsx") : QString());
    }
    // The wizard's finish: the listing goes to the named workbook, replacing the old file.
    db().exec("DROP TABLE IF EXISTS Personalizado");
    db().exec("CREATE TABLE Personalizado (Animal TEXT (255), Nombre TEXT (255))");
    db().exec("INSERT INTO Personalizado VALUES ('10', 'Lola'), ('11', 'Mora')");
    basListados::GenerarListado(35);
    QFile f(libro + QStringLiteral(".xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK");
    EXPECT_GT(f.size(), 500);
    bListadoExcel = false;
    sArchivoExcelListado.clear();
}

}  // namespace

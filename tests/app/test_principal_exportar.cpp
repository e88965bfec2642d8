// The two export commands of the main window, driven through their modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "comun/Globales.h"
#include "app/frmPrincipal.h"
#include "listings/basListados.h"
#include "listings/frmListados.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/core/paths.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using corv::test::ScopedPrompter;

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `f` on the next modal window of type T once it is shown. A window that does not
// come, or another one, fails the test and is closed so nothing hangs.
std::vector<QPointer<QTimer>> g_vigias;  // watchers still waiting; stopped after each test

template <class T>
void alAparecer(std::function<void(T*)> f, bool* visto) {
    auto* t = new QTimer;
    g_vigias.emplace_back(t);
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

class ExportarD : public corv::test::FarmTest {
protected:
    void SetUp() override {
        corv::g_dbFinca = farm.db();
        principal = std::make_unique<frmPrincipal>();
    }
    void TearDown() override {
        for (auto& v : g_vigias) delete v.data();
        g_vigias.clear();
        principal.reset();
        corv::g_dbFinca.reset();
        corv::paths::setProgramDir(QStringLiteral(CORV_TEST_PROGRAM_DIR));
    }

    std::unique_ptr<frmPrincipal> principal;
    QTemporaryDir dir;
};

TEST_F(ExportarD, TheWorkbookIsAFreshCopyOfTheTemplateAndTheWizardOpens) {
    const QString destino = dir.filePath(QStringLiteral("listado"));
    {
        QFile f(destino + QStringLiteral(".xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("libro anterior");
    }
    corv::bListadoExcel = false;
    bool periodoVisto = false, asistenteVisto = false;
    bool excelMarcado = false, excelOculto = false, identOculta = false, siguienteActivo = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) {
            excelMarcado = d->chkExcel->isChecked();
            excelOculto = d->chkExcel->isHidden();
            identOculta = d->chkIdentAlterna->isHidden();
            EXPECT_TRUE(d->Fecha1->isHidden());  // listing 35: only the projection date
            d->Fecha3->setDate(QDate(2024, 3, 15));
            d->cmdAceptar_Click();
            alAparecer<frmListados>(
                [&](frmListados* w) {
                    siguienteActivo = w->cmdNext->isEnabled();
                    w->cmdCancel_Click();
                },
                &asistenteVisto);
        },
        &periodoVisto);
    ScopedPrompter sp;
    sp->expectSaveFile(destino);
    principal->mnuCargaElectronica_Click();

    EXPECT_TRUE(periodoVisto);
    EXPECT_TRUE(asistenteVisto);
    EXPECT_TRUE(excelMarcado && excelOculto && identOculta);
    EXPECT_TRUE(siguienteActivo);
    EXPECT_EQ(corv::iNumeroListado, 35);
    EXPECT_TRUE(corv::bListadoExcel);
    EXPECT_EQ(corv::sArchivoExcelListado, destino + QStringLiteral(".xlsx"));
    EXPECT_EQ(leer(destino + QStringLiteral(".xlsx")), leer(corv::paths::programFile(QStringLiteral("Plantilla.excel"))));
    auto fila = db().firstRow(QStringLiteral("SELECT Inicial, Final, Proyeccion FROM FechasListados"));
    ASSERT_TRUE(fila);
    EXPECT_EQ((*fila)[QStringLiteral("Proyeccion")].toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ((*fila)[QStringLiteral("Inicial")].toString(), QStringLiteral("1950-01-01"));
    EXPECT_EQ(sp->prompts().at(0).text, QStringLiteral("Nombre de la hoja de cálculo destino"));
    EXPECT_EQ(principal->cursor().shape(), Qt::ArrowCursor);  // the pointer is back
}

TEST_F(ExportarD, CancellingThePeriodOrTheFileBoxCopiesNothing) {
    corv::sArchivoExcelListado.clear();
    bool visto = false;
    alAparecer<frmPeriodoProyeccion>([](frmPeriodoProyeccion* d) { d->cmdCancelar_Click(); }, &visto);
    {
        ScopedPrompter sp;  // no file box may open
        principal->mnuCargaElectronica_Click();
    }
    EXPECT_TRUE(visto);
    EXPECT_TRUE(corv::bListadoCancelado);

    // Closing the dialog by its frame counts as a cancel too.
    visto = false;
    alAparecer<frmPeriodoProyeccion>([](frmPeriodoProyeccion* d) { d->reject(); }, &visto);
    {
        ScopedPrompter sp;
        principal->mnuCargaElectronica_Click();
    }
    EXPECT_TRUE(visto);

    visto = false;
    bool asistente = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) {
            d->cmdAceptar_Click();
            alAparecer<frmListados>([](frmListados* w) { w->cmdCancel_Click(); }, &asistente);
        },
        &visto);
    {
        ScopedPrompter sp;
        sp->expectSaveFile(QString());  // cancelled
        principal->mnuCargaElectronica_Click();
    }
    QApplication::processEvents();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(asistente);
    EXPECT_TRUE(corv::sArchivoExcelListado.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportarD, AMissingTemplateEndsTheCommandWithTheControllersMessage) {
    QTemporaryDir vacia;
    corv::paths::setProgramDir(vacia.path());
    bool visto = false, asistente = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) {
            d->cmdAceptar_Click();
            alAparecer<frmListados>([](frmListados* w) { w->cmdCancel_Click(); }, &asistente);
        },
        &visto);
    ScopedPrompter sp;
    sp->expectSaveFile(dir.filePath(QStringLiteral("libro.xlsx")));
    sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("No se encontró el archivo"));
    principal->mnuCargaElectronica_Click();
    QApplication::processEvents();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(asistente);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("libro.xlsx"))));
}

// Accepts the period dialog of the database export with the given interval.
void aceptarIntervalo(frmPeriodoProyeccion* d, const QDate& inicial, const QDate& final_, bool* opcionesOcultas) {
    *opcionesOcultas = d->chkExcel->isHidden() && d->chkIdentAlterna->isHidden() && d->cmdIntervalo->isHidden();
    d->Fecha1->setDate(inicial);
    d->Fecha2->setDate(final_);
    d->cmdAceptar_Click();
}

TEST_F(ExportarD, TheDatabaseExportFillsACopyOfTheTemplateForThePeriod) {
    db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Luna')"));
    db().exec(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES "
                             "(1, '2024-03-01', 10), (1, '2025-03-01', 11)"));
    const QString destino = dir.filePath(QStringLiteral("exportada"));
    {
        QFile f(destino + QStringLiteral(".db"));  // an existing file is replaced
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    bool visto = false, ocultas = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) { aceptarIntervalo(d, QDate(2024, 1, 1), QDate(2024, 12, 31), &ocultas); },
        &visto);
    ScopedPrompter sp;
    sp->expectSaveFile(destino);
    sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("Base de datos generada correctamente."));
    principal->ExportarAltamar();

    EXPECT_TRUE(visto);
    EXPECT_TRUE(ocultas);
    EXPECT_EQ(corv::iNumeroListado, 75);
    EXPECT_EQ(sp->prompts().at(0).text, QStringLiteral("Nombre de la base de datos destino"));
    corv::db::OpenOptions o;
    o.key = corv::db::KeyMode::None;
    auto t = corv::db::Database::open(destino + QStringLiteral(".db"), o);
    EXPECT_FALSE(t->encrypted());
    EXPECT_EQ(t->scalar(QStringLiteral("SELECT group_concat(Nombre || ':' || Fecha || ':' || Litros) FROM ControlLechero"))
                  .toString(),
              QStringLiteral("Luna:2024-03-01:10.0"));
    EXPECT_EQ(principal->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ExportarD, AFailedTopicIsReportedInsteadOfSuccess) {
    db().exec(QStringLiteral("DROP TABLE Pesajes"));  // an older farm file
    bool visto = false, ocultas = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) { aceptarIntervalo(d, QDate(2024, 1, 1), QDate(2024, 12, 31), &ocultas); },
        &visto);
    ScopedPrompter sp;
    sp->expectSaveFile(dir.filePath(QStringLiteral("exportada.db")));
    sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("no se exportaron completos: ProduccionCarne."));
    principal->ExportarAltamar();
    EXPECT_TRUE(visto);
    for (const auto& p : sp->prompts())
        EXPECT_FALSE(p.text.contains(QStringLiteral("generada correctamente"))) << p.text.toStdString();
}

TEST_F(ExportarD, TheOpenFarmFileIsNeverTheTarget) {
    db().exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Luna')"));
    bool visto = false, ocultas = false;
    alAparecer<frmPeriodoProyeccion>(
        [&](frmPeriodoProyeccion* d) { aceptarIntervalo(d, QDate(2024, 1, 1), QDate(2024, 12, 31), &ocultas); },
        &visto);
    ScopedPrompter sp;
    sp->expectSaveFile(farm.path());
    sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("no puede ser el archivo de la finca abierta"));
    principal->ExportarAltamar();
    EXPECT_TRUE(visto);
    // Still the farm, with its password and its rows.
    corv::g_dbFinca.reset();
    corv::g_dbFinca = farm.reopen();
    EXPECT_TRUE(db().encrypted());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = 1")).toString(),
              QStringLiteral("Luna"));
}

}  // namespace

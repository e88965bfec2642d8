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

#include "app/comun/Globales.h"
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

TEST_F(ExportarD, TheDatabaseExportSaysItIsNotAvailableAndAsksNothing) {
    bool visto = false;
    alAparecer<frmPeriodoProyeccion>([](frmPeriodoProyeccion* d) { d->cmdCancelar_Click(); }, &visto);
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbOK, QStringLiteral("todavía no está disponible"));
    principal->ExportarAltamar();
    QApplication::processEvents();
    EXPECT_FALSE(visto);  // no period dialog
    for (const auto& p : sp->prompts())
        EXPECT_FALSE(p.text.contains(QStringLiteral("generada correctamente"))) << p.text.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace

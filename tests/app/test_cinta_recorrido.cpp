// A user's walk through the ribbon and the data-entry grid: no farm and only the commands
// that need none; a farm created and open; heats and services with their columns and
// employees; a bull programming added and deleted into the deletion log; a style and a
// font size; the grid brought forward from the window list; the farm closed; and a
// restricted technician's ribbon.
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "app/cinta.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::ribbon::Control;
using corv::ribbon::ControlType;
using corv::test::ScopedPrompter;
namespace col = corv::columnas;

namespace {

const QString kPreguntaCierre = QStringLiteral("Está seguro de que desea cerrar la finca actual ?");

class RecorridoTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iRol = 0;
        g_iTipoDispositivo = 1;
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) d->grdDatos.cancelRowEdit();
        principal.reset();
        g_dbFinca.reset();
        g_iRol = 0;
        paths::setConfigDir(anterior_);
        settings::reload();
    }
    ribbon::Ribbon* cinta() { return cinta::ObtenerCinta(); }
    bool usable(int id) {
        for (Control* c : cinta()->allControls())
            if (c->id() == id) return c->isExecutable();
        return false;
    }
    void crearFinca(ScopedPrompter& sp, const QString& nombre) {
        sp->expectSaveFile(dir_.filePath(nombre));
        principal->mnuNueva_Click();
        ASSERT_TRUE(fincaAbierta());
    }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(RecorridoTest, AUsersWalkThroughTheRibbonAndTheGrid) {
    ScopedPrompter sp;
    principal = std::make_unique<frmPrincipal>();
    principal->MDIForm_Load();
    principal->show();

    // No farm: the file commands that need none, nothing of the tabs.
    EXPECT_TRUE(usable(400));
    EXPECT_TRUE(usable(402));
    EXPECT_FALSE(usable(401));
    for (int id : {500, 902, 945, 1102, 1202, 1307}) EXPECT_FALSE(usable(id)) << id;

    // A new farm, open: the data-entry commands become usable.
    crearFinca(sp, QStringLiteral("Hacienda.fin"));
    EXPECT_TRUE(usable(902));
    EXPECT_TRUE(usable(945));
    db::Database& db = *g_dbFinca;
    db.exec("INSERT INTO ListaEmpleados (Nombre) VALUES ('Rosa'), ('Abel')");
    const QDate entrada = QDate::currentDate().addYears(-1);
    db.exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Rep) VALUES (1000, 'Estrella', -1, -1, 0), "
            "(2000, 'Brahman', 0, -1, -1)");
    db.exec("INSERT INTO EntradaAnimales (Fecha, IDAnimal) VALUES (?, 1000), (?, 2000)", {entrada, entrada});

    // "Calores y servicios": its columns and the employee list.
    ASSERT_TRUE(cinta()->execute(902));
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TituloActual(), "Calores y servicios");
    ASSERT_EQ(d->grdDatos.columnCount(), col::Calores::Total);
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDAnimal).caption(), "ID Hembra");
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDEmpleado).caption(), "Encargado");
    ASSERT_EQ(d->grdDatos.column(col::Calores::IDEmpleado).valueList().count(), 2);
    EXPECT_EQ(d->grdDatos.column(col::Calores::IDEmpleado).valueList().items()[0].text, "Abel");

    // "Programar Toros": a programming added, then deleted into the deletion log.
    ASSERT_TRUE(cinta()->execute(945));
    ASSERT_EQ(d->ClaveActual(), "ProgramarToros");
    grid::DataGrid& g = d->grdDatos;
    ASSERT_TRUE(g.addNew());
    ASSERT_TRUE(g.editCellValue(col::ProgramarToros::IDHembra, 1000));
    ASSERT_TRUE(g.editCellValue(col::ProgramarToros::IDToro1, 2000));
    g.commitRow();
    const QString guid =
        db.scalar("SELECT GuidProgramacionToros FROM ProgramacionToros WHERE IDHembra = 1000 AND IDToro1 = 2000").toString();
    ASSERT_FALSE(guid.isEmpty());
    ASSERT_TRUE(g.setCurrentCell(0, col::ProgramarToros::IDHembra));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM ProgramacionToros").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'ProgramacionToros' AND "
                        "GuidRegistro = ?",
                        {guid})
                  .toInt(),
              1);

    // "Office 2013" and the "Large" font.
    ASSERT_TRUE(cinta()->execute(2899));
    ASSERT_TRUE(cinta()->execute(32885));
    EXPECT_EQ(cinta()->visualStyle(), 2899);
    EXPECT_EQ(cinta()->styleSheet(), cinta::HojaEstilo(2899));
    EXPECT_EQ(cinta()->fontHeight(), 13);

    // The farm window in front; the window list's item of the grid brings it forward.
    QMdiArea* mdi = principal->mdi();
    QMdiSubWindow* rejilla = qobject_cast<QMdiSubWindow*>(d->parentWidget());
    ASSERT_NE(rejilla, nullptr);
    frmPotreros::Mostrar();
    ASSERT_NE(mdi->activeSubWindow(), rejilla);
    // The list's item for the grid, as the list gives it when it opens.
    Control* ventanas = cinta()->tabRowControls()[0];
    ASSERT_EQ(ventanas->tag(), "mnuVentanas");
    Control* item = ventanas->addItem(ControlType::Button, 3001, d->windowTitle());
    item->setParameter(QString::number(cinta::IdVentana(d)));
    ASSERT_TRUE(item->execute());
    EXPECT_EQ(mdi->activeSubWindow(), rejilla);

    // The farm closed: the tabs' commands are off again.
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    principal->mnuArCerrar_Click();
    ASSERT_FALSE(fincaAbierta());
    for (int tab = 101; tab <= 111; ++tab)
        for (ribbon::Group* grupo : cinta()->tab(tab)->groups())
            for (Control* c : grupo->controls()) EXPECT_FALSE(c->isExecutable()) << c->id();
    EXPECT_TRUE(usable(400));
    // The style chosen stays for the run.
    EXPECT_EQ(cinta()->visualStyle(), 2899);
}

TEST_F(RecorridoTest, ARestrictedTechnicianCannotUseDataGroupsOrMilk) {
    ScopedPrompter sp;
    g_iRol = 10;
    principal = std::make_unique<frmPrincipal>();
    principal->MDIForm_Load();
    crearFinca(sp, QStringLiteral("Tecnico.fin"));
    for (int id : {802, 806, 1001}) EXPECT_FALSE(usable(id)) << id;
    for (int id : {801, 1202, 1101}) EXPECT_TRUE(usable(id)) << id;
}

}  // namespace

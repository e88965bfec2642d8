// The program from start to exit, offscreen, with the scripted prompter answering every
// dialog: it starts, creates a farm, opens it, shows the farm window with its paddocks
// and animals, backs the farm up, restores the copy and exits.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "comun/Globales.h"
#include "app/frmPotreros.h"
#include "app/frmPrincipal.h"
#include "platform/core/conv.h"
#include "platform/db/database.h"
#include "platform/settings/settings.h"
#include "platform/web/pageview.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

const QString kPreguntaCierre = QStringLiteral("Está seguro de que desea cerrar la finca actual ?");

QTreeWidgetItem* nodo(QTreeWidget* arbol, const QString& texto) {
    for (QTreeWidgetItemIterator it(arbol); *it; ++it)
        if ((*it)->text(0) == texto) return *it;
    return nullptr;
}

QStringList textos(QListWidget* lista) {
    QStringList out;
    for (int i = 0; i < lista->count(); ++i) out.append(lista->item(i)->text());
    return out;
}

TEST(ProgramaCompleto, CreatesOpensShowsBacksUpRestoresAndExits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath(QStringLiteral("usb")));
    const QString finca = dir.filePath(QStringLiteral("Hacienda.fin"));
    const QString respaldo = dir.filePath(QStringLiteral("usb/Hacienda.fin"));
    ScopedPrompter sp;

    // Start: the home page, no farm, only the file commands.
    auto principal = std::make_unique<frmPrincipal>();
    principal->MDIForm_Load();
    principal->show();
    EXPECT_TRUE(principal->webInforme()->waitForLoad());
    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral(" - Corvalenta "));

    // Create.
    sp->expectSaveFile(finca);
    principal->mnuNueva_Click();
    ASSERT_TRUE(fincaAbierta());
    ASSERT_NE(Potreros(), nullptr);

    // A paddock under the root with one animal grazing in it since ten days ago.
    const QDate hoy = QDate::currentDate();
    {
        auto& db = *g_dbFinca;
        db.exec("DELETE FROM Potreros");  // the test's own rows, not the template's
        db.exec(QStringLiteral("INSERT INTO Potreros (IDPotrero, Nombre, Activo, IDPotreroPadre) "
                               "VALUES (1, 'Potrero Norte', -1, 0)"));
        db.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, FechaIngresoGranja) "
                               "VALUES (1000, 'Lucero', -1, -1, ?)"),
                {hoy.addDays(-30)});
        db.exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (1000, 'Lucero')"));
        db.exec(QStringLiteral("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (1000, ?)"), {hoy.addDays(-30)});
        db.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, 1000, ?)"),
                {hoy.addDays(-10)});
    }

    // Close it and open it again with the Open command; a farm created today counts as
    // backed up, so no reminder comes.
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    principal->mnuArCerrar_Click();
    ASSERT_FALSE(fincaAbierta());
    sp->expectOpenFile(finca);
    principal->mnuArAbrir_Click();
    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("Hacienda - Corvalenta "));
    EXPECT_EQ(principal->panel(QStringLiteral("TotalAnimales"))->text(), QStringLiteral("1 Animales en la finca "));

    // The farm window: the paddock in the tree, the animal in the list.
    frmPotreros* potreros = Potreros();
    ASSERT_NE(potreros, nullptr);
    EXPECT_EQ(potreros->windowTitle(), QStringLiteral("Finca - Hacienda"));
    ASSERT_NE(nodo(potreros->tvwGalpones, QStringLiteral("Todos los potreros")), nullptr);
    QTreeWidgetItem* norte = nodo(potreros->tvwGalpones, QStringLiteral("Potrero Norte"));
    ASSERT_NE(norte, nullptr);
    EXPECT_EQ(textos(potreros->lvwAnimales), QStringList{QStringLiteral("Lucero")}) << "the root lists its paddocks' animals";
    potreros->tvwGalpones_NodeClick(norte);
    EXPECT_EQ(textos(potreros->lvwAnimales), QStringList{QStringLiteral("Lucero")});

    // Back up to the "USB memory".
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Se recomienda grabar en un CD, memoria USB u otro dispositivo externo."));
    sp->expectSaveFile(respaldo);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("El backup se realizó con éxito"));
    principal->mnuArSacarCopia_Click();
    ASSERT_TRUE(QFileInfo::exists(respaldo));

    // Work goes on after the backup, then the backup is restored over the working file.
    g_dbFinca->exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ? WHERE IDAnimal = 1000"), {hoy});
    g_dbFinca->exec(QStringLiteral("UPDATE Animales SET Presente = 0 WHERE IDAnimal = 1000"));
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione el archivo a restaurar"));
    sp->expectOpenFile(respaldo);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("Seleccione la carpeta destino."));
    sp->expectSaveFile(finca);
    sp->expectMsgBox(ui::vbYes, QStringLiteral("El archivo destino ya existe. Desea sobreescribirlo?"));
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    sp->expectMsgBox(ui::vbOK, QStringLiteral("La base de datos se ha restaurado con éxito."));
    principal->mnuArRestaurar_Click();

    ASSERT_TRUE(fincaAbierta());
    EXPECT_EQ(g_dbFinca->path(), finca);
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT Presente FROM Animales WHERE IDAnimal = 1000")).toInt(), -1);
    EXPECT_EQ(g_dbFinca->scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'FechaUltimaCopiaExterna'"))
                  .toString(),
              conv::isoDate(hoy));
    potreros = Potreros();
    ASSERT_NE(potreros, nullptr);
    EXPECT_EQ(textos(potreros->lvwAnimales), QStringList{QStringLiteral("Lucero")});

    // Exit: the farm window asks, the farm closes, the program's window goes.
    sp->expectMsgBox(ui::vbOK, kPreguntaCierre);
    principal->mnuArSalir_Click();
    EXPECT_FALSE(fincaAbierta());
    EXPECT_FALSE(principal->isVisible());
    EXPECT_EQ(settings::getText(settings::kApp, settings::kSection, QStringLiteral("UltimoArchivo")), finca);
    EXPECT_EQ(sp->pending(), 0u);
}

}  // namespace

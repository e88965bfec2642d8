// The farm window: loading, the installation tree, the animal lists, the mouse and the
// context menus, the paddock deletion, and closing the farm.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"
#include "comun/basFunciones_sincronizacion.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "support/ventana_principal_prueba.h"
#include "test_potreros_soporte.h"

using namespace corv;
using corv::test::PotrerosTest;
using corv::test::ScopedPrompter;

TEST(PotrerosClaves, InstallationAndAnimalKeysReadBack) {
    struct Caso {
        qint64 id;
        const char* clave;
    } casos[] = {{0, "k000"}, {7, "k007"}, {17, "k017"}, {45, "k045"}, {1234, "k1234"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(frmPotreros::ClaveInstalacion(c.id), QString::fromLatin1(c.clave));
        EXPECT_EQ(frmPotreros::NumeroDeClave(QString::fromLatin1(c.clave)), c.id);
    }
    const QString a = frmPotreros::ClaveAnimal(1234567, QDate(2024, 3, 9));
    EXPECT_EQ(a, QStringLiteral("k00012345672024-03-09"));
    EXPECT_EQ(a.size(), 21);
    EXPECT_EQ(frmPotreros::AnimalDeClave(a), 1234567);
    EXPECT_EQ(frmPotreros::FechaDeClave(a), QDate(2024, 3, 9));
}

TEST_F(PotrerosTest, LoadBuildsTheTreeAndListsTheFirstNodesAnimalsOnToday) {
    granja();
    db().exec("INSERT INTO DatosCentralizacion (NombreTabla, FechaUltimoEnvio, VersionUltimaDescarga) "
              "VALUES ('EntradasKardex', '2024-05-06 10:00:00', 7)");
    abrir();
    QTreeWidget* t = ventana->tvwGalpones;

    // Top level by name; the list of top-level installations holds the same rows.
    ASSERT_EQ(t->topLevelItemCount(), 3);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("Todos los potreros"));
    EXPECT_EQ(frmPotreros::Clave(t->topLevelItem(0)), QStringLiteral("k000"));
    EXPECT_EQ(t->topLevelItem(1)->text(0), QStringLiteral("Zafra"));
    EXPECT_EQ(t->topLevelItem(2)->text(0), QStringLiteral("Zona Socio"));
    EXPECT_EQ(textos(ventana->lvwPotreros),
              QStringList({QStringLiteral("Todos los potreros"), QStringLiteral("Zafra"), QStringLiteral("Zona Socio")}));

    // The root is expanded with its active children (by name); theirs are read on a click.
    QTreeWidgetItem* raiz = t->topLevelItem(0);
    EXPECT_TRUE(raiz->isExpanded());
    ASSERT_EQ(raiz->childCount(), 3);
    EXPECT_EQ(raiz->child(0)->text(0), QStringLiteral("Lejano"));
    EXPECT_EQ(frmPotreros::Clave(raiz->child(0)), QStringLiteral("k1234"));
    EXPECT_EQ(raiz->child(1)->text(0), QStringLiteral("Potrero Dos"));
    EXPECT_EQ(raiz->child(2)->text(0), QStringLiteral("Potrero Uno"));
    EXPECT_EQ(raiz->child(0)->childCount(), 0);

    EXPECT_EQ(t->currentItem(), raiz);
    EXPECT_EQ(ventana->m_objPotreroActual.Key, QStringLiteral("k000"));
    EXPECT_EQ(ventana->m_lIDPotrero, 0);
    EXPECT_EQ(ventana->dtFecha->date(), QDate::currentDate());

    // Names of the whole subtree, on today, by name; PastoreoVisual holds them.
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({QStringLiteral("Lola"), QStringLiteral("Mora"),
                                                         QStringLiteral("Nube"), QStringLiteral("Pinta")}));
    EXPECT_EQ(claves(ventana->lvwAnimales).at(2), QStringLiteral("k00000000122024-01-05"));
    EXPECT_EQ(contar("SELECT count(*) FROM PastoreoVisual"), 4);
    EXPECT_EQ(contar("SELECT count(*) FROM PastoreoVisual WHERE IDAnimal IN (10, 11, 12, 13)"), 4);
    EXPECT_EQ(ventana->Label3->text(), QStringLiteral("Total animales en "));
    EXPECT_EQ(ventana->Label1->text(), QStringLiteral("Todos los potreros: 4"));
    EXPECT_EQ(ventana->lblTotalAnimales->text(), QString());

    // Identification kinds, the kind in force, the synchronisation line, the temporary group.
    EXPECT_EQ(ventana->cmbIdentificacion->count(), 7);
    EXPECT_EQ(ventana->cmbIdentificacion->currentText(), QStringLiteral("Nombre"));
    EXPECT_TRUE(ventana->m_bComboCargado);
    EXPECT_EQ(ventana->lblTipoIdentificacion->text(), QStringLiteral("Tipo ID actual: Nombre"));
    EXPECT_EQ(ventana->lblUltimaSincronizacion->text(),
              QStringLiteral("Fecha sincronización ecosistema: ") + basFunciones::FechasUltimaSincronizacion() +
                  QStringLiteral(" Vrs.: 7"));
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Temporal'"), 1);
    EXPECT_EQ(Potreros(), ventana);
}

TEST_F(PotrerosTest, ASecondLoadStartsAgainOnTodayAndTheFirstNode) {
    granja();
    abrir();
    ventana->dtFecha->setDate(QDate(2020, 1, 1));
    ventana->tvwGalpones_NodeClick(nodo("k1234"));
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));

    ventana->Form_Load();
    EXPECT_EQ(ventana->dtFecha->date(), QDate::currentDate());
    EXPECT_EQ(frmPotreros::Clave(ventana->tvwGalpones->currentItem()), QStringLiteral("k000"));
    EXPECT_EQ(ventana->m_lIDPotrero, 0);
    EXPECT_EQ(ventana->cmbIdentificacion->count(), 7);
    EXPECT_EQ(ventana->tvwGalpones->topLevelItemCount(), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Temporal'"), 1);
}

TEST_F(PotrerosTest, AFarmWithoutRootGetsItAndShowsItExpanded) {
    potrero(1, "Potrero Uno", QVariant());
    animal(10, "Lola");
    estancia(1, 10, QDate(2024, 1, 1));
    abrir();
    ASSERT_EQ(ventana->tvwGalpones->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = ventana->tvwGalpones->topLevelItem(0);
    EXPECT_EQ(frmPotreros::Clave(raiz), QStringLiteral("k000"));
    EXPECT_TRUE(raiz->isExpanded());
    ASSERT_EQ(raiz->childCount(), 1);
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({QStringLiteral("Lola")}));
}

TEST_F(PotrerosTest, TheDatedListFollowsTheWorkingDateOverTheSubtree) {
    granja();
    abrir();
    struct Caso {
        const char* nodo;
        QDate fecha;
        QStringList nombres;
    } casos[] = {
        // Nube left 1 and entered 2 on 2024-01-05: listed only under 2 on that day.
        {"k001", QDate(2024, 1, 5), {"Lola"}},
        {"k002", QDate(2024, 1, 5), {"Mora", "Nube"}},
        {"k001", QDate(2024, 1, 4), {"Lola", "Nube"}},
        {"k000", QDate(2023, 12, 31), {"Nube"}},
        {"k1234", QDate(2024, 1, 31), {}},
        {"k1234", QDate(2024, 2, 1), {"Pinta"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nodo), c.fecha.toString(Qt::ISODate)).toStdString());
        ventana->dtFecha->setDate(c.fecha);
        QTreeWidgetItem* n = nodo(QLatin1String(c.nodo));
        ASSERT_NE(n, nullptr);
        ventana->tvwGalpones->setCurrentItem(n);
        ventana->tvwGalpones_NodeClick(n);
        EXPECT_EQ(textos(ventana->lvwAnimales), c.nombres);
        EXPECT_EQ(contar("SELECT count(*) FROM PastoreoVisual"), c.nombres.size());
        EXPECT_EQ(ventana->Label1->text(), n->text(0) + QStringLiteral(": ") + QString::number(c.nombres.size()));
        EXPECT_EQ(ventana->m_lIDPotrero, frmPotreros::NumeroDeClave(QLatin1String(c.nodo)));
    }

    // Restricted to the filter's selection.
    db().exec("INSERT INTO Incluidos (IDAnimal, Confirmado) VALUES (11, -1)");
    ventana->dtFecha->setDate(QDate(2024, 1, 10));
    ventana->CargarLvwAnimales(true, 2);
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({QStringLiteral("Mora")}));
    EXPECT_EQ(contar("SELECT IDAnimal FROM PastoreoVisual"), 11);
}

TEST_F(PotrerosTest, OtherIdentificationKindsListNumbersOfTheInstallationItself) {
    granja();
    estancia(1, 14, QDate(2030, 1, 1));  // open, whatever the working date
    abrir();
    g_iTipoIdentificacion = 1;
    ventana->lvwPotreros->setCurrentItem(nullptr);
    ventana->dtFecha->setDate(QDate(2024, 1, 2));
    ventana->CargarAnimales(1);
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({QStringLiteral("10"), QStringLiteral("14")}));
    EXPECT_EQ(claves(ventana->lvwAnimales).at(1), QStringLiteral("k00000000142030-01-01"));
    EXPECT_EQ(ventana->Label1->text(), QString());

    ventana->lvwPotreros->setCurrentRow(0);
    ventana->CargarAnimales(0);  // nobody stands in the root itself
    EXPECT_TRUE(textos(ventana->lvwAnimales).isEmpty());
    EXPECT_EQ(ventana->Label1->text(), QStringLiteral("Todos los potreros: 0"));
}

TEST_F(PotrerosTest, ChildrenAreReadOnceAndANodeWithoutThemIsReadAgain) {
    granja();
    abrir();
    QTreeWidgetItem* lejano = nodo("k1234");
    ventana->tvwGalpones_NodeClick(lejano);
    ASSERT_EQ(lejano->childCount(), 1);
    EXPECT_EQ(frmPotreros::Clave(lejano->child(0)), QStringLiteral("k005"));
    EXPECT_FALSE(lejano->isExpanded());
    EXPECT_EQ(ventana->m_lIDPotrero, 1234);

    potrero(6, "Corral Nuevo", 1234);
    ventana->tvwGalpones_NodeClick(lejano);
    EXPECT_EQ(lejano->childCount(), 1);  // read once

    QTreeWidgetItem* uno = nodo("k001");
    ventana->tvwGalpones_NodeClick(uno);
    EXPECT_EQ(uno->childCount(), 0);
    potrero(7, "Corral Uno", 1);
    ventana->tvwGalpones_NodeClick(uno);
    EXPECT_EQ(uno->childCount(), 1);  // read again: it had none

    // Without a node the first node is clicked.
    ventana->tvwGalpones_NodeClick(nullptr);
    EXPECT_EQ(ventana->m_lIDPotrero, 0);
}

TEST_F(PotrerosTest, RightClicksPrepareAndPopTheMenus) {
    granja();
    abrir();
    frmPopup* popup = Popup();
    QListWidget* l = ventana->lvwAnimales;

    // Animal list: over empty space the item commands are disabled.
    const QPoint vacioL = vacio(l);
    ventana->lvwAnimales_MouseUp(frmPotreros::vbRightButton, 0, vacioL.x(), vacioL.y());
    EXPECT_EQ(popup->itmX, nullptr);
    EXPECT_FALSE(popup->mnuAnEliminar->isEnabled());
    EXPECT_FALSE(popup->mnuAnPropiedades->isEnabled());
    EXPECT_FALSE(popup->Enabled);
    EXPECT_TRUE(popup->mnuAnimal->isVisible());
    popup->mnuAnimal->hide();

    QListWidgetItem* mora = fila(l, QStringLiteral("Mora"));
    const QPoint pm = centro(l, mora);
    ventana->lvwAnimales_MouseUp(frmPotreros::vbRightButton, 0, pm.x(), pm.y());
    EXPECT_EQ(popup->itmX, mora);
    EXPECT_TRUE(popup->mnuAnEliminar->isEnabled());
    EXPECT_TRUE(popup->mnuAnPropiedades->isEnabled());
    EXPECT_TRUE(popup->Enabled);
    popup->mnuAnimal->hide();

    // Tree: over a node it keeps the node's number and selects it without reloading.
    const QStringList antes = textos(l);
    QTreeWidgetItem* lejano = nodo("k1234");
    const QPoint pn = centro(lejano);
    ventana->tvwGalpones_MouseUp(frmPotreros::vbRightButton, 0, pn.x(), pn.y());
    EXPECT_EQ(g_iIDPotreroActual, 1234);
    EXPECT_EQ(ventana->tvwGalpones->currentItem(), lejano);
    EXPECT_TRUE(popup->mnuPoPropiedades->isEnabled());
    EXPECT_TRUE(popup->mnuPotrero->isVisible());
    EXPECT_EQ(textos(l), antes);
    popup->mnuPotrero->hide();

    const QPoint vacioT = vacio(ventana->tvwGalpones);
    ventana->tvwGalpones_MouseUp(frmPotreros::vbRightButton, 0, vacioT.x(), vacioT.y());
    EXPECT_FALSE(popup->mnuPoPropiedades->isEnabled());
    popup->mnuPotrero->hide();

    // Any other button clicks the selected node.
    ventana->tvwGalpones_MouseUp(frmPotreros::vbLeftButton, 0, pn.x(), pn.y());
    EXPECT_EQ(ventana->m_lIDPotrero, 1234);
    EXPECT_EQ(textos(l), QStringList({QStringLiteral("Pinta")}));

    // Flat list: right over a row keeps its number; over empty space the card is disabled.
    QListWidgetItem* zona = fila(ventana->lvwPotreros, QStringLiteral("Zona Socio"));
    ventana->lvwPotreros->setCurrentItem(zona);
    const QPoint pz = centro(ventana->lvwPotreros, zona);
    ventana->lvwPotreros_MouseUp(frmPotreros::vbRightButton, 0, pz.x(), pz.y());
    EXPECT_EQ(g_iIDPotreroActual, 1001);
    EXPECT_TRUE(popup->mnuPoPropiedades->isEnabled());
    popup->mnuPotrero->hide();
    const QPoint vacioP = vacio(ventana->lvwPotreros);
    ventana->lvwPotreros_MouseUp(frmPotreros::vbRightButton, 0, vacioP.x(), vacioP.y());
    EXPECT_FALSE(popup->mnuPoPropiedades->isEnabled());
    popup->mnuPotrero->hide();

    // Left on a row: it becomes the drag source and its animals are listed; the shown
    // installation of the tree stays.
    ventana->lvwPotreros->setCurrentRow(0);
    ventana->lvwPotreros_ItemClick(ventana->lvwPotreros->item(0));
    EXPECT_EQ(ventana->m_objPotreroActual.Key, QStringLiteral("k000"));
    EXPECT_EQ(ventana->m_lIDPotrero, 1234);
    EXPECT_EQ(textos(l).size(), 4);
}

TEST_F(PotrerosTest, TheMenusHoldTheirEntriesAndTheRolesHideSome) {
    frmPopup* popup = Popup();
    QStringList animal;
    for (QAction* a : popup->mnuAnimal->actions()) animal << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(animal, QStringList({"Nuevo Animal", "Buscar animal", "Eliminar Animal", "Activar &Transferencia de Animal",
                                   "Ficha Animal", "Salida Animal", "-", "Enviar a grupo", "-", "Salud", "Servicios",
                                   "-", "Listado Animales Potrero"}));
    QStringList potrero;
    for (QAction* a : popup->mnuPotrero->actions()) potrero << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(potrero, QStringList({"Nuevo Potrero", "Borrar Potrero", "-", "Filtro Animales", "-", "Ficha de Potrero"}));
    // Commands whose windows the program does not have yet tell nothing false.
    EXPECT_TRUE(popup->mnuAnNuevo->isEnabled());
    for (QAction* a : {popup->mnuBuscarAnimal, popup->mnuAnSalidas, popup->mnuAnEnviarGrupo, popup->mnuAnSalud,
                       popup->mnuAnServicios, popup->mnuAnListado, popup->mnuFiltroPotrero})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(PotrerosTest, TheAnimalListingOfTheMenuRunsTheInventory) {
    granja();
    abrir();
    Popup()->mnuAnListado_Click();
    // The listing table holds the animals present, and the page was written.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM Personalizado").toInt(),
              db().scalar("SELECT count(*) FROM Animales WHERE Presente <> 0 AND EsPajilla = 0").toInt());
    EXPECT_GT(db().scalar("SELECT count(*) FROM Personalizado").toInt(), 0);
    EXPECT_TRUE(QFileInfo::exists(corv::paths::dataFile(QStringLiteral("Informe.htm"))));
}

TEST_F(PotrerosTest, TheDoubleClickAndEnterOpenTheCardOnTheAnimal) {
    granja();
    abrir();
    QListWidget* l = ventana->lvwAnimales;

    // Released over empty space: a double click opens nothing.
    const QPoint v = vacio(l);
    ventana->lvwAnimales_MouseUp(frmPotreros::vbLeftButton, 0, v.x(), v.y());
    EXPECT_EQ(ventana->m_itmActual, nullptr);
    ventana->lvwAnimales_DblClick();
    EXPECT_EQ(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), nullptr);

    QListWidgetItem* nube = fila(l, QStringLiteral("Nube"));
    const QPoint p = centro(l, nube);
    ventana->lvwAnimales_MouseUp(frmPotreros::vbLeftButton, 0, p.x(), p.y());
    EXPECT_EQ(ventana->m_itmActual, nube);
    g_lIDAnimalActual = 0;
    ventana->lvwAnimales_DblClick();
    EXPECT_EQ(g_lIDAnimalActual, 12);
    EXPECT_NE(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), nullptr);
    EXPECT_EQ(ventana->m_itmActual, nullptr);

    // Enter: the selected item; other keys and no selection do nothing.
    l->clearSelection();
    l->setCurrentItem(nullptr);
    g_lIDAnimalActual = 0;
    ventana->lvwAnimales_KeyPress(13);
    EXPECT_EQ(g_lIDAnimalActual, 0);
    l->setCurrentItem(fila(l, QStringLiteral("Mora")));
    ventana->lvwAnimales_KeyPress(65);
    EXPECT_EQ(g_lIDAnimalActual, 0);
    ventana->lvwAnimales_KeyPress(13);
    EXPECT_EQ(g_lIDAnimalActual, 11);

    // "Ficha Animal" does the same on the selected animal.
    l->setCurrentItem(fila(l, QStringLiteral("Lola")));
    Popup()->mnuAnPropiedades_Click();
    EXPECT_EQ(g_lIDAnimalActual, 10);
}

TEST_F(PotrerosTest, RemovingAnInstallation) {
    granja();
    estancia(1234, 20, QDate(2023, 1, 1), QDate(2023, 6, 1));  // history only
    abrir();
    frmPopup* popup = Popup();
    auto activo = [&](int id) { return contar("SELECT Activo FROM Potreros WHERE IDPotrero = ?", {id}); };

    for (const char* clave : {"k000", "k001"}) {
        ventana->tvwGalpones->setCurrentItem(nodo(QLatin1String(clave)));
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El potrero no se puede borrar."));
        popup->mnuPoBorrar_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Aviso"));
    }

    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("¿Esta seguro que desea eliminar el potrero Lejano?"));
        popup->mnuPoBorrar_Click();
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbYesNo + ui::vbInformation);
    }
    EXPECT_EQ(activo(1234), -1);

    ventana->tvwGalpones->setCurrentItem(nodo("k002"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Potrero Dos"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El potrero no se puede borrar por que tiene animales."));
        popup->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(2), -1);

    // Animals standing only in a child paddock keep it too: deactivating it would hide
    // the child and its animals from the farm window.
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Lejano"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El potrero no se puede borrar por que"));
        popup->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(1234), -1);
    EXPECT_EQ(activo(5), -1);
    EXPECT_NE(nodo("k1234"), nullptr);
}

TEST_F(PotrerosTest, ClosingAsksAndARefusalKeepsTheFarm) {
    granja();
    abrir();
    const qint32 temporal = db().scalar("SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = 'Temporal'").toInt();
    db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (?, 10, '2024-01-01')", {temporal});

    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("Está seguro de que desea cerrar la finca actual ?"));
        bool cancelar = false;
        ventana->Form_Unload(cancelar);
        EXPECT_TRUE(cancelar);
        const auto& q = sp->prompts().at(0);
        EXPECT_EQ(q.title, QStringLiteral("Cerrar Finca Actual"));
        EXPECT_EQ(q.flags, ui::vbQuestion + ui::vbOKCancel);
        EXPECT_TRUE(q.text.endsWith(QStringLiteral("\n\nSugerencia:  Para ocultar la ventana y continuar en la finca, "
                                                   "elija \"Minimizar\"")));
    }
    EXPECT_TRUE(fincaAbierta());
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = ?", {temporal}), 1);

    // Through the window's close: refused, it stays; accepted, the farm is closed, the
    // other windows are unloaded and the temporary group is empty.
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel);
        EXPECT_FALSE(ventana->close());
        EXPECT_TRUE(ventana->isVisible());
    }
    g_lIDAnimalActual = 10;
    basFunciones::CargarFichaAnimal(QStringLiteral("10"), ventana);
    ASSERT_NE(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), nullptr);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK);
        EXPECT_TRUE(ventana->close());
    }
    QApplication::processEvents();
    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(g_dbFinca, nullptr);
    EXPECT_EQ(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), nullptr);
    auto otra = farm.reopen();
    EXPECT_EQ(otra->scalar("SELECT count(*) FROM Grupos WHERE IDGrupo = ?", {temporal}).toInt(), 0);
    EXPECT_EQ(otra->scalar("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Temporal'").toInt(), 1);
}

TEST_F(PotrerosTest, ClosingWithTheFarmAlreadyClosedStillUnloadsTheOtherWindows) {
    granja();
    abrir();
    basFunciones::CargarFichaAnimal(QStringLiteral("10"), ventana);
    g_dbFinca->close();
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK);
    bool cancelar = false;
    ventana->Form_Unload(cancelar);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(g_dbFinca, nullptr);
    EXPECT_EQ(basFunciones::formularioCargado(QStringLiteral("frmAnimal")), nullptr);
}

TEST_F(PotrerosTest, TheWindowLivesInTheMainWindowAndItsCloseClosesTheFarm) {
    granja();
    test::VentanaPrincipalDePrueba principal;
    principal.ventana.show();
    frmPotreros* w = frmPotreros::Mostrar();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frmPotreros::Mostrar(), w);  // already loaded: the same window
    ASSERT_EQ(principal.mdi->subWindowList().size(), 1);
    QMdiSubWindow* marco = principal.mdi->subWindowList().at(0);
    EXPECT_EQ(marco->widget(), w);

    // Laid out on resize: the animal list reaches the right edge, the lists the bottom.
    marco->resize(900, 600);
    QApplication::processEvents();
    const QRect animales = w->lvwAnimales->geometry();
    EXPECT_NEAR(animales.right() + 1, w->width(), 1);
    EXPECT_NEAR(animales.bottom() + 1, w->height(), 1);
    EXPECT_NEAR(w->tvwGalpones->geometry().bottom() + 1, w->height(), 1);
    EXPECT_NEAR(w->fraAnimales->geometry().right() + 1, w->width(), 1);
    EXPECT_NEAR(ventana::Left(w->lblUltimaSincronizacion) + ventana::Width(w->lblUltimaSincronizacion),
                ventana::ScaleWidth(w->fraAnimales) - 120, 30);

    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("cerrar la finca actual"));
        EXPECT_FALSE(marco->close());
    }
    EXPECT_TRUE(fincaAbierta());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("cerrar la finca actual"));
        EXPECT_TRUE(marco->close());
    }
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fincaAbierta());
    EXPECT_EQ(Potreros(), nullptr);
    EXPECT_TRUE(principal.mdi->subWindowList().isEmpty());
}

// The farm window: dragging animals onto installations and renaming installations in
// place, through the handlers and once through the widgets themselves.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "app/frmPotreros_vistas.h"
#include "platform/ui/prompter.h"
#include "test_potreros_soporte.h"

using namespace corv;
using corv::test::PotrerosTest;
using corv::test::ScopedPrompter;

namespace {

class ArrastreTest : public PotrerosTest {
protected:
    void SetUp() override {
        PotrerosTest::SetUp();
        granja();
        abrir();
    }

    // Selects the named animals of the list and lets the drag supply its data.
    void arrastrar(QMimeData& datos, const QStringList& nombres) {
        ventana->lvwAnimales->clearSelection();
        for (const QString& n : nombres) fila(ventana->lvwAnimales, n)->setSelected(true);
        ventana->lvwAnimales_OLESetData(&datos, frmPotreros::vbCFText);
    }
    void soltarEnNodo(QMimeData& datos, const QString& clave) {
        const QPoint p = centro(nodo(clave));
        int efecto = frmPotreros::vbDropEffectMove;
        ventana->tvwGalpones_OLEDragDrop(&datos, efecto, frmPotreros::vbLeftButton, 0, p.x(), p.y());
    }
    void soltarEnFila(QMimeData& datos, const QString& texto) {
        const QPoint p = centro(ventana->lvwPotreros, fila(ventana->lvwPotreros, texto));
        int efecto = frmPotreros::vbDropEffectMove;
        ventana->lvwPotreros_OLEDragDrop(&datos, efecto, frmPotreros::vbLeftButton, 0, p.x(), p.y());
    }
};

}  // namespace

TEST_F(ArrastreTest, TheDragCarriesTheCountAndTheSelectedKeysInListOrder) {
    QMimeData datos;
    int efectos = 0;
    ventana->lvwAnimales_OLEStartDrag(&datos, efectos);
    EXPECT_EQ(efectos, frmPotreros::vbDropEffectMove);
    arrastrar(datos, {QStringLiteral("Pinta"), QStringLiteral("Lola"), QStringLiteral("Nube")});
    EXPECT_EQ(datos.text(), QStringLiteral("3"));
    EXPECT_EQ(ventana->m_colItems, QStringList({"k00000000102024-01-01", "k00000000122024-01-05",
                                                "k00000000132024-02-01"}));
}

TEST_F(ArrastreTest, DraggingOverTheSourceOrEmptySpaceOffersNoDrop) {
    QMimeData datos;
    int efecto = -1;
    const QPoint raiz = centro(nodo("k000"));
    ventana->tvwGalpones_OLEDragOver(&datos, efecto, 1, 0, raiz.x(), raiz.y(), 2);
    EXPECT_EQ(efecto, frmPotreros::vbDropEffectNone);
    EXPECT_EQ(ventana->nodoResaltado(), nodo("k000"));

    const QPoint dos = centro(nodo("k002"));
    ventana->tvwGalpones_OLEDragOver(&datos, efecto, 1, 0, dos.x(), dos.y(), 2);
    EXPECT_EQ(efecto, frmPotreros::vbDropEffectMove);
    EXPECT_EQ(ventana->nodoResaltado(), nodo("k002"));

    const QPoint v = vacio(ventana->tvwGalpones);
    ventana->tvwGalpones_OLEDragOver(&datos, efecto, 1, 0, v.x(), v.y(), 2);
    EXPECT_EQ(efecto, frmPotreros::vbDropEffectNone);

    // The flat list: the row clicked last is the source.
    QListWidget* lista = ventana->lvwPotreros;
    lista->setCurrentItem(fila(lista, QStringLiteral("Zona Socio")));
    ventana->lvwPotreros_MouseUp(frmPotreros::vbLeftButton, 0, 0, 0);
    const QPoint zona = centro(lista, fila(lista, QStringLiteral("Zona Socio")));
    ventana->lvwPotreros_OLEDragOver(&datos, efecto, 1, 0, zona.x(), zona.y(), 2);
    EXPECT_EQ(efecto, frmPotreros::vbDropEffectNone);
    const QPoint zafra = centro(lista, fila(lista, QStringLiteral("Zafra")));
    ventana->lvwPotreros_OLEDragOver(&datos, efecto, 1, 0, zafra.x(), zafra.y(), 2);
    EXPECT_EQ(efecto, frmPotreros::vbDropEffectMove);
    EXPECT_EQ(ventana->filaResaltada(), fila(lista, QStringLiteral("Zafra")));
}

TEST_F(ArrastreTest, ADropOnANodeMovesEachAnimalItMay) {
    // Listed on 2024-01-20: Lola (in 1 since 01-01), Mora (in 2 since 01-01), Nube (in 2
    // since 01-05). Moved on 01-05 to installation 2: Lola moves, Mora already stands
    // there, Nube entered that very day.
    ventana->dtFecha->setDate(QDate(2024, 1, 20));
    ventana->tvwGalpones_NodeClick(nodo("k000"));
    QMimeData datos;
    arrastrar(datos, {QStringLiteral("Lola"), QStringLiteral("Mora"), QStringLiteral("Nube")});
    ventana->dtFecha->setDate(QDate(2024, 1, 5));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("La instalación origen y destino son la misma. Movimiento no permitido."));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No se permite entrar y sacar un animal el mísmo día"));
        soltarEnNodo(datos, QStringLiteral("k002"));
        EXPECT_EQ(sp->prompts().at(0).flags, 0);
        EXPECT_EQ(sp->prompts().at(1).flags, ui::vbExclamation);
    }
    EXPECT_EQ(abiertas(10), QStringList({"2:2024-01-05"}));
    EXPECT_EQ(db().scalar("SELECT FechaSalida FROM Pastoreo WHERE IDAnimal = 10 AND IDPotrero = 1").toString(),
              QStringLiteral("2024-01-05"));
    EXPECT_EQ(abiertas(11), QStringList({"2:2024-01-01"}));
    EXPECT_EQ(abiertas(12), QStringList({"2:2024-01-05"}));
    EXPECT_EQ(ventana->nodoResaltado(), nullptr);
    // The list was filled again for the installation shown (the root, on 01-05).
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({"Lola", "Mora", "Nube"}));
    EXPECT_EQ(claves(ventana->lvwAnimales).at(0), QStringLiteral("k00000000102024-01-05"));
}

TEST_F(ArrastreTest, AnEntryAfterTheMoveDateIsRefusedUntilTheDateIsLater) {
    QMimeData datos;
    arrastrar(datos, {QStringLiteral("Pinta")});  // entered 2024-02-01
    ventana->dtFecha->setDate(QDate(2024, 1, 20));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No se permite trasladar un animal cuya ultima fecha \n"
                                                  "de traslado es superior a la fecha de traslado actual"));
        soltarEnNodo(datos, QStringLiteral("k001"));
    }
    EXPECT_EQ(abiertas(13), QStringList({"5:2024-02-01"}));

    ventana->dtFecha->setDate(QDate(2024, 3, 1));
    soltarEnNodo(datos, QStringLiteral("k001"));
    EXPECT_EQ(abiertas(13), QStringList({"1:2024-03-01"}));
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 13"), 2);
}

TEST_F(ArrastreTest, EveryOpenStayOfTheAnimalIsClosed) {
    animal(14, "Ruana");
    estancia(1, 14, QDate(2024, 1, 1));
    estancia(2, 14, QDate(2024, 1, 2));
    db().exec("UPDATE Pastoreo SET Modificado = '2000-01-01 00:00:00'");
    ventana->m_colItems = {frmPotreros::ClaveAnimal(14, QDate(2024, 1, 2))};
    QMimeData datos;
    datos.setText(QStringLiteral("1"));
    ventana->dtFecha->setDate(QDate(2024, 1, 9));
    soltarEnNodo(datos, QStringLiteral("k1234"));
    EXPECT_EQ(abiertas(14), QStringList({"1234:2024-01-09"}));
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 14 AND FechaSalida = '2024-01-09' "
                     "AND Modificado > '2000-01-01 00:00:00'"),
              2);
    EXPECT_FALSE(db().scalar("SELECT GuidPastoreo FROM Pastoreo WHERE IDAnimal = 14 AND IDPotrero = 1234")
                     .toString()
                     .isEmpty());
}

TEST_F(ArrastreTest, ADropOnTheFlatListMovesAndTakesTheRowsOut) {
    // Listed from the list's root row on 2024-01-20; dropped on "Zafra" on 2024-01-10.
    QListWidget* lista = ventana->lvwPotreros;
    ventana->dtFecha->setDate(QDate(2024, 1, 20));
    lista->setCurrentItem(fila(lista, QStringLiteral("Todos los potreros")));
    ventana->lvwPotreros_MouseUp(frmPotreros::vbLeftButton, 0, 0, 0);
    ASSERT_EQ(textos(ventana->lvwAnimales), QStringList({"Lola", "Mora", "Nube"}));

    QMimeData datos;
    arrastrar(datos, {QStringLiteral("Lola"), QStringLiteral("Nube")});
    ventana->dtFecha->setDate(QDate(2024, 1, 10));
    soltarEnFila(datos, QStringLiteral("Zafra"));
    EXPECT_EQ(abiertas(10), QStringList({"1002:2024-01-10"}));
    EXPECT_EQ(abiertas(12), QStringList({"1002:2024-01-10"}));
    EXPECT_EQ(textos(ventana->lvwAnimales), QStringList({"Mora"}));
    EXPECT_EQ(ventana->filaResaltada(), nullptr);

    // No test of the animal's own installation here; the date checks stay.
    ventana->m_colItems = {frmPotreros::ClaveAnimal(11, QDate(2024, 1, 10))};
    datos.setText(QStringLiteral("1"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("mísmo día"));
        soltarEnFila(datos, QStringLiteral("Zafra"));
    }
    EXPECT_EQ(abiertas(11), QStringList({"2:2024-01-01"}));
}

TEST_F(ArrastreTest, RenamingStoresTheTextAsTypedAndRenamesTheMemberOnly) {
    db().exec("INSERT INTO Persona (IDPersona, Nombre, TipoPersona) VALUES (1001, 'Ana', 'Socio')");
    db().exec("INSERT INTO Persona (IDPersona, Nombre, TipoPersona) VALUES (1002, 'Pedro', 'Técnico')");
    db().exec("UPDATE Potreros SET Modificado = '2000-01-01 00:00:00'");
    auto nombre = [&](const char* sql, int id) { return db().scalar(sql, {id}).toString(); };

    QListWidget* lista = ventana->lvwPotreros;
    lista->setCurrentItem(fila(lista, QStringLiteral("Zona Socio")));
    bool cancelar = false;
    ventana->lvwPotreros_AfterLabelEdit(cancelar, QStringLiteral("Finca d'Ana \"La Loma\""));
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(nombre("SELECT Nombre FROM Potreros WHERE IDPotrero = ?", 1001), QStringLiteral("Finca d'Ana \"La Loma\""));
    EXPECT_EQ(nombre("SELECT Nombre FROM Persona WHERE IDPersona = ?", 1001), QStringLiteral("Finca d'Ana \"La Loma\""));
    EXPECT_GT(nombre("SELECT Modificado FROM Potreros WHERE IDPotrero = ?", 1001), QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(nombre("SELECT Modificado FROM Potreros WHERE IDPotrero = ?", 1002), QStringLiteral("2000-01-01 00:00:00"));

    ventana->tvwGalpones->setCurrentItem(nodo("k1002"));
    ventana->tvwGalpones_AfterLabelEdit(cancelar, QStringLiteral("  "));
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(nombre("SELECT Nombre FROM Potreros WHERE IDPotrero = ?", 1002), QStringLiteral("  "));
    EXPECT_EQ(nombre("SELECT Nombre FROM Persona WHERE IDPersona = ?", 1002), QStringLiteral("Pedro"));
}

TEST_F(ArrastreTest, ThroughTheWidgets) {
    // A drag from the animal list dropped on a tree node, as the views receive it: the
    // data's value is asked of the window only when the target reads it.
    ventana->dtFecha->setDate(QDate(2024, 1, 20));
    ventana->tvwGalpones_NodeClick(nodo("k000"));
    ventana->lvwAnimales->clearSelection();
    fila(ventana->lvwAnimales, QStringLiteral("Lola"))->setSelected(true);
    auto* datos = new potreros::DatosArrastre(ventana);
    int efectos = 0;
    ventana->lvwAnimales_OLEStartDrag(datos, efectos);
    EXPECT_TRUE(datos->hasText());
    EXPECT_TRUE(ventana->m_colItems.isEmpty());

    QWidget* vista = ventana->tvwGalpones->viewport();
    const QPoint p = centro(nodo("k1234"));
    QDragEnterEvent entrar(p, Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    QDragMoveEvent mover(p, Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &mover);
    EXPECT_TRUE(mover.isAccepted());
    EXPECT_EQ(mover.dropAction(), Qt::MoveAction);
    EXPECT_EQ(ventana->nodoResaltado(), nodo("k1234"));

    const QPoint raiz = centro(nodo("k000"));
    QDragMoveEvent sobreOrigen(raiz, Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &sobreOrigen);
    EXPECT_FALSE(sobreOrigen.isAccepted());

    ventana->dtFecha->setDate(QDate(2024, 1, 15));
    QDropEvent soltar(QPointF(p), Qt::MoveAction, datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &soltar);
    EXPECT_TRUE(soltar.isAccepted());
    EXPECT_EQ(ventana->m_colItems, QStringList({"k00000000102024-01-01"}));
    EXPECT_EQ(abiertas(10), QStringList({"1234:2024-01-15"}));
    EXPECT_EQ(ventana->nodoResaltado(), nullptr);
    delete datos;

    // Renaming a row in place: Enter stores it, Esc writes nothing.
    QListWidget* lista = ventana->lvwPotreros;
    lista->raise();
    QListWidgetItem* zona = fila(lista, QStringLiteral("Zona Socio"));
    lista->setCurrentItem(zona);
    lista->editItem(zona);
    auto* editor = lista->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Zona Nueva"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Potreros WHERE IDPotrero = 1001").toString(), QStringLiteral("Zona Nueva"));
    EXPECT_EQ(zona->text(), QStringLiteral("Zona Nueva"));

    lista->editItem(zona);
    editor = lista->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Descartado"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &esc);
    QApplication::processEvents();
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Potreros WHERE IDPotrero = 1001").toString(), QStringLiteral("Zona Nueva"));
}

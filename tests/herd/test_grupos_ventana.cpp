// The groups window: its lists at the movement date, the middle list's two modes, entering
// and leaving groups by dropping, the right-click menus, and the ribbon's "Grupos".
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

#include "app/cinta.h"
#include "comun/Globales.h"
#include "app/frmPopup.h"
#include "herd/frmGrupos.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;

namespace {

// Groups: 1 "Temporal", 2 "Secas", 3 "Lecheras" (list order: Lecheras, Secas, Temporal).
// Animals (name, entry, exit): 10 Lola 2024-01-01; 11 Mora 2024-01-01, left 2024-03-01;
// 12 Nube 2024-02-15; 13 Pinta (no entry row).
// Memberships in Secas: Lola 2024-01-10 open; Mora 2024-01-10 to 2024-02-20; Nube from
// 2024-02-20 open. Lola also open in Lecheras since 2024-01-05.
class GruposVentanaTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        animal(10, "Lola", "2024-01-01");
        animal(11, "Mora", "2024-01-01", "2024-03-01");
        animal(12, "Nube", "2024-02-15");
        db().exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (13, 'Pinta')");
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES "
                  "(1, 'Temporal'), (2, 'Secas'), (3, 'Lecheras')");
        miembro(2, 10, "2024-01-10");
        miembro(2, 11, "2024-01-10", "2024-02-20");
        miembro(2, 12, "2024-02-20");
        miembro(3, 10, "2024-01-05");
        v = new frmGrupos;
        v->show();  // the lists take their size: points over empty space are empty
    }
    void TearDown() override {
        delete v;
        if (frmPopup* p = frmPopup::cargado()) {
            for (QMenu* m : {p->mnuGruposGrupo, p->mnuGruposAnimal, p->mnuGrupoAnimalGrupo}) m->hide();
            p->itmX = nullptr;
        }
        g_dbFinca.reset();
    }

    void animal(qint32 id, const QString& nombre, const QString& entrada, const QString& salida = {}) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (?, ?)", {id, nombre});
        db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, entrada});
        if (!salida.isEmpty()) db().exec("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, salida});
    }
    void miembro(qint32 grupo, qint32 animal, const QString& entrada, const QVariant& salida = {}) {
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                  {grupo, animal, entrada, salida.isValid() ? QVariant(salida.toString()) : QVariant()});
    }
    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }

    static QStringList textos(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static QStringList claves(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << frmGrupos::Clave(l->item(i));
        return r;
    }
    static QListWidgetItem* fila(QListWidget* l, const QString& texto) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == texto) return l->item(i);
        return nullptr;
    }
    static QPoint centro(QListWidget* l, QListWidgetItem* it) { return l->visualItemRect(it).center(); }
    static QPoint vacio(QListWidget* l) { return QPoint(3, l->viewport()->height() - 3); }

    // Shows the group's members on the date (a group click after a date change).
    void mostrarGrupo(const QString& grupo, const QDate& fecha) {
        v->dtpFecha->setDate(fecha);
        v->lvwGrupo->setCurrentItem(fila(v->lvwGrupo, grupo));
        v->lvwGrupo_ItemClick(v->lvwGrupo->currentItem());
    }
    // Presses on an animal of the animal list (which makes it the dragged item).
    void tomarAnimal(const QString& nombre) {
        if (!fila(v->lvwAnimal, nombre)) {
            v->optPresentes[1]->setChecked(true);
            v->optPresentes_Click(1);
        }
        QListWidgetItem* it = fila(v->lvwAnimal, nombre);
        ASSERT_NE(it, nullptr) << nombre.toStdString();
        const QPoint p = centro(v->lvwAnimal, it);
        v->lvwAnimal_MouseDown(frmGrupos::vbLeftButton, 0, p.x(), p.y());
    }
    void soltarEnGrupo(const QString& grupo) {
        const QPoint p = centro(v->lvwGrupo, fila(v->lvwGrupo, grupo));
        v->lvwGrupo_DragOver(v->lvwAnimal, p.x(), p.y(), frmGrupos::vbOver);
        v->lvwGrupo_DragDrop(v->lvwAnimal, p.x(), p.y());
    }
    QStringList estancias(qint32 grupo, qint32 animal) {
        QStringList r;
        auto q = db().query("SELECT FechaEntrada, FechaSalida FROM Grupos WHERE IDGrupo = ? AND IDAnimal = ? "
                            "ORDER BY FechaEntrada",
                            {grupo, animal});
        while (q.next()) r << q.value(0).toString() + "/" + q.value(1).toString();
        return r;
    }

    frmGrupos* v = nullptr;
};

}  // namespace

TEST_F(GruposVentanaTest, OpensWithGroupsAndPresentAnimalsAndAnEmptyMiddleList) {
    EXPECT_EQ(frmGrupos::cargado(), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Grupos"));
    EXPECT_EQ(v->dtpFecha->date(), QDate::currentDate());
    EXPECT_TRUE(v->optPresentes[0]->isChecked());
    EXPECT_EQ(textos(v->lvwGrupo), QStringList({"Lecheras", "Secas", "Temporal"}));
    EXPECT_EQ(claves(v->lvwGrupo), QStringList({"k0003", "k0002", "k0001"}));
    EXPECT_EQ(v->lvwGrupo->currentItem(), v->lvwGrupo->item(0));
    // Today Mora has gone and Pinta never entered.
    EXPECT_EQ(textos(v->lvwAnimal), QStringList({"Lola", "Nube"}));
    EXPECT_EQ(claves(v->lvwAnimal), QStringList({"k0000000010", "k0000000012"}));
    EXPECT_EQ(v->lblCantidadAnimales->text(), QStringLiteral("#2"));
    EXPECT_EQ(v->lvwAnimalesOGrupos->count(), 0);
    EXPECT_TRUE(v->m_sModo.isEmpty());
    EXPECT_EQ(v->grupoResaltado(), nullptr);
}

TEST_F(GruposVentanaTest, PresentAnimalsFollowTheMovementDate) {
    struct Caso {
        QDate fecha;
        QStringList presentes;
    } casos[] = {
        {QDate(2023, 12, 31), {}},
        {QDate(2024, 1, 1), {"Lola", "Mora"}},
        {QDate(2024, 2, 15), {"Lola", "Mora", "Nube"}},
        {QDate(2024, 3, 1), {"Lola", "Nube"}},  // gone on the day itself
    };
    for (const Caso& c : casos) {
        v->dtpFecha->setDate(c.fecha);
        v->CargarAnimales();
        EXPECT_EQ(textos(v->lvwAnimal), c.presentes) << c.fecha.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(v->lblCantidadAnimales->text(), "#" + QString::number(c.presentes.size()));
    }
    // A re-entry after the exit does not bring the animal back.
    db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (11, '2024-04-01')");
    v->dtpFecha->setDate(QDate(2024, 5, 1));
    v->CargarAnimales();
    EXPECT_EQ(textos(v->lvwAnimal), QStringList({"Lola", "Nube"}));

    v->optPresentes[1]->setChecked(true);
    v->optPresentes_Click(1);
    QStringList todos = textos(v->lvwAnimal);
    todos.sort();
    EXPECT_EQ(todos, QStringList({"Lola", "Mora", "Nube", "Pinta"}));
    EXPECT_EQ(v->lblCantidadAnimales->text(), QStringLiteral("#4"));
}

TEST_F(GruposVentanaTest, MembersOfAGroupAtTheDate) {
    mostrarGrupo("Secas", QDate(2024, 2, 1));
    EXPECT_EQ(v->dtpFecha->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));
    EXPECT_EQ(v->grupoResaltado(), fila(v->lvwGrupo, "Secas"));
    // Nube enters after the date.
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lola", "Mora"}));
    EXPECT_EQ(claves(v->lvwAnimalesOGrupos), QStringList({"k0000000010G0002", "k0000000011G0002"}));
    EXPECT_TRUE(fila(v->lvwAnimalesOGrupos, "Lola")->data(frmGrupos::kRolEtiqueta).isNull());
    EXPECT_EQ(fila(v->lvwAnimalesOGrupos, "Mora")->data(frmGrupos::kRolEtiqueta).toString(),
              QStringLiteral("2024-02-20"));
    EXPECT_EQ(v->lblCantidadAnimales2->text(), QStringLiteral("#2"));

    // On the exit day the membership no longer counts.
    mostrarGrupo("Secas", QDate(2024, 2, 20));
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lola", "Nube"}));

    mostrarGrupo("Temporal", QDate(2024, 2, 20));
    EXPECT_EQ(v->lvwAnimalesOGrupos->count(), 0);
    EXPECT_EQ(v->lblCantidadAnimales2->text(), QStringLiteral("#0"));

    // Without a selected group, or without any group: a message, the list empty, the
    // mode as it was.
    v->lvwGrupo->setCurrentItem(nullptr);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Debe seleccionar un grupo"));
        v->CargarAnimalesGrupo();
    }
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));
    db().exec("DELETE FROM ListaGrupo");
    v->CargarGrupos();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Por favor cree un grupo."));
        v->dtpFecha_Change();
    }
    EXPECT_EQ(v->lvwAnimalesOGrupos->count(), 0);
}

TEST_F(GruposVentanaTest, DoubleClickListsTheOpenGroupsOfTheAnimalUntilTheDateChanges) {
    mostrarGrupo("Secas", QDate(2024, 2, 1));
    v->lvwAnimal->setCurrentItem(nullptr);
    v->lvwAnimal_DblClick();  // no animal: nothing
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));

    miembro(1, 10, "2023-01-01", "2023-02-01");  // closed: not listed
    v->lvwAnimal->setCurrentItem(fila(v->lvwAnimal, "Lola"));
    v->lvwAnimal_DblClick();
    EXPECT_EQ(v->m_sModo, QStringLiteral("G"));
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lecheras", "Secas"}));
    EXPECT_EQ(claves(v->lvwAnimalesOGrupos), QStringList({"k0003", "k0002"}));
    EXPECT_TRUE(v->lblCantidadAnimales2->text().isEmpty());

    v->dtpFecha->setDate(QDate(2024, 2, 25));
    v->dtpFecha_Change();
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lola", "Nube"}));
}

TEST_F(GruposVentanaTest, DroppingAnAnimalOnAGroupOpensAMembership) {
    v->dtpFecha->setDate(QDate(2024, 3, 5));
    v->dtpFecha_Change();
    tomarAnimal("Nube");
    soltarEnGrupo("Lecheras");
    EXPECT_EQ(estancias(3, 12), QStringList({"2024-03-05/"}));
    const auto fila_ = db().firstRow("SELECT * FROM Grupos WHERE IDGrupo = 3 AND IDAnimal = 12");
    ASSERT_TRUE(fila_);
    EXPECT_FALSE(fila_->isNull("GuidGrupoAnimal"));
    EXPECT_FALSE(fila_->isNull("Creado"));
    EXPECT_FALSE(fila_->isNull("Modificado"));
    // The group becomes the selected one and its members are shown, highlighted again.
    EXPECT_EQ(v->lvwGrupo->currentItem(), fila(v->lvwGrupo, "Lecheras"));
    EXPECT_EQ(v->grupoResaltado(), fila(v->lvwGrupo, "Lecheras"));
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lola", "Nube"}));

    // Entering a group does not end the animal's other memberships.
    EXPECT_EQ(estancias(2, 12), QStringList({"2024-02-20/"}));

    // Again into the same group: refused, nothing written.
    tomarAnimal("Nube");
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El animal ya está presente en este grupo."));
        soltarEnGrupo("Lecheras");
        EXPECT_EQ(sp->prompts().back().flags & ui::vbCritical, ui::vbCritical);
    }
    EXPECT_EQ(estancias(3, 12), QStringList({"2024-03-05/"}));
}

TEST_F(GruposVentanaTest, ANewMembershipNeverOverlapsAnEarlierOne) {
    // Mora was in Secas from 2024-01-10 to 2024-02-20.
    struct Caso {
        QDate fecha;
        bool entra;
    } casos[] = {
        {QDate(2024, 1, 10), false},  // the entry day
        {QDate(2024, 2, 1), false},   // inside the stay
        {QDate(2024, 1, 2), false},   // before it: the new one would run into it
        {QDate(2024, 2, 20), true},   // the exit day is outside the stay
    };
    for (const Caso& c : casos) {
        v->dtpFecha->setDate(c.fecha);
        v->dtpFecha_Change();
        v->lvwGrupo->setCurrentItem(fila(v->lvwGrupo, "Secas"));
        tomarAnimal("Mora");
        ScopedPrompter sp;
        if (!c.entra)
            sp->expectMsgBox(ui::vbOK, QStringLiteral("El animal estuvo en este grupo del 10/01/2024 al 20/02/2024."));
        soltarEnGrupo("Secas");
        EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = 2 AND IDAnimal = 11"), c.entra ? 2 : 1)
            << c.fecha.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(estancias(2, 11), QStringList({"2024-01-10/2024-02-20", "2024-02-20/"}));
}

TEST_F(GruposVentanaTest, DropsThatDoNothingOrAreRefused) {
    mostrarGrupo("Secas", QDate(2024, 3, 5));
    tomarAnimal("Lola");
    const qint64 antes = contar("SELECT count(*) FROM Grupos");

    // From the middle list onto the group list.
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Operación no permitida"));
        v->lvwGrupo_DragDrop(v->lvwAnimalesOGrupos, 0, 0);
    }
    // From the animal list onto the animal list.
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Operación no permitida"));
        v->lvwAnimal_DragDrop(v->lvwAnimal, 0, 0);
    }
    // From outside the window: nothing.
    QListWidget otra;
    v->lvwGrupo_DragDrop(&otra, 0, 0);
    v->lvwAnimal_DragDrop(&otra, 0, 0);
    v->lvwAnimalesOGrupos_DragDrop(&otra, 0, 0);

    // Over the group list's empty area, then onto the middle list: no group, nothing.
    const QPoint nada = vacio(v->lvwGrupo);
    v->lvwGrupo_DragOver(v->lvwAnimal, nada.x(), nada.y(), frmGrupos::vbOver);
    EXPECT_EQ(v->grupoResaltado(), nullptr);
    v->lvwAnimalesOGrupos_DragDrop(v->lvwAnimal, 0, 0);
    v->lvwGrupo_DragDrop(v->lvwAnimal, nada.x(), nada.y());
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos"), antes);
}

TEST_F(GruposVentanaTest, DroppingOnTheMiddleListEntersTheShownGroup) {
    mostrarGrupo("Lecheras", QDate(2024, 3, 5));
    tomarAnimal("Nube");
    v->lvwAnimalesOGrupos_DragDrop(v->lvwAnimal, 0, 0);
    EXPECT_EQ(estancias(3, 12), QStringList({"2024-03-05/"}));
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Lola", "Nube"}));

    // A member dropped back on the list: already present.
    const QPoint p = centro(v->lvwAnimalesOGrupos, fila(v->lvwAnimalesOGrupos, "Lola"));
    v->lvwAnimalesOGrupos_MouseDown(frmGrupos::vbLeftButton, 0, p.x(), p.y());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El animal ya está presente en este grupo."));
        v->lvwAnimalesOGrupos_DragDrop(v->lvwAnimalesOGrupos, 0, 0);
    }

    // In mode "G" nothing is dropped there.
    v->lvwAnimal->setCurrentItem(fila(v->lvwAnimal, "Lola"));
    v->lvwAnimal_DblClick();
    tomarAnimal("Lola");
    v->lvwAnimalesOGrupos_DragDrop(v->lvwAnimal, 0, 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos"), 5);
}

TEST_F(GruposVentanaTest, DroppingAMemberOnTheAnimalListClosesItsMembership) {
    db().exec("UPDATE Grupos SET Modificado = '2000-01-01 00:00:00'");
    mostrarGrupo("Secas", QDate(2024, 2, 10));
    // Mora leaves on 2024-02-20, after the date: refused with her own exit date.
    QPoint p = centro(v->lvwAnimalesOGrupos, fila(v->lvwAnimalesOGrupos, "Mora"));
    v->lvwAnimalesOGrupos_MouseDown(frmGrupos::vbLeftButton, 0, p.x(), p.y());
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Esta acción no puede realizarse ya que el animal salió del grupo "
                                                  "el día 2024-02-20"));
        v->lvwAnimal_DragDrop(v->lvwAnimalesOGrupos, 0, 0);
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE Modificado > '2000-01-01 00:00:00'"), 0);

    p = centro(v->lvwAnimalesOGrupos, fila(v->lvwAnimalesOGrupos, "Lola"));
    v->lvwAnimalesOGrupos_MouseDown(frmGrupos::vbLeftButton, 0, p.x(), p.y());
    EXPECT_EQ(v->itmArrastrado(), fila(v->lvwAnimalesOGrupos, "Lola"));
    v->lvwAnimal_DragDrop(v->lvwAnimalesOGrupos, 0, 0);
    EXPECT_EQ(estancias(2, 10), QStringList({"2024-01-10/2024-02-10"}));
    EXPECT_EQ(estancias(3, 10), QStringList({"2024-01-05/"}));  // the other group's is untouched
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE Modificado > '2000-01-01 00:00:00'"), 1);
    EXPECT_EQ(textos(v->lvwAnimalesOGrupos), QStringList({"Mora"}));
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));
}

TEST_F(GruposVentanaTest, RightClickMenus) {
    frmPopup* popup = Popup();
    mostrarGrupo("Secas", QDate(2024, 2, 10));

    // The group list: always, with the selected group, wherever the pointer is.
    const QPoint nada = vacio(v->lvwGrupo);
    v->lvwGrupo_MouseUp(frmGrupos::vbRightButton, 0, nada.x(), nada.y());
    EXPECT_EQ(popup->itmX, fila(v->lvwGrupo, "Secas"));
    EXPECT_TRUE(popup->mnuGruposGrupo->isVisible());
    popup->mnuGruposGrupo->hide();

    // The animal list: only over an animal.
    popup->itmX = nullptr;
    v->lvwAnimal_MouseUp(frmGrupos::vbRightButton, 0, vacio(v->lvwAnimal).x(), vacio(v->lvwAnimal).y());
    EXPECT_FALSE(popup->mnuGruposAnimal->isVisible());
    EXPECT_EQ(popup->itmX, nullptr);
    QPoint p = centro(v->lvwAnimal, fila(v->lvwAnimal, "Nube"));
    v->lvwAnimal_MouseUp(frmGrupos::vbRightButton, 0, p.x(), p.y());
    EXPECT_EQ(popup->itmX, fila(v->lvwAnimal, "Nube"));
    EXPECT_TRUE(popup->mnuGruposAnimal->isVisible());
    popup->mnuGruposAnimal->hide();

    // The middle list: a member enables the membership commands.
    p = centro(v->lvwAnimalesOGrupos, fila(v->lvwAnimalesOGrupos, "Lola"));
    v->lvwAnimalesOGrupos_MouseUp(frmGrupos::vbRightButton, 0, p.x(), p.y());
    EXPECT_EQ(popup->itmX, fila(v->lvwAnimalesOGrupos, "Lola"));
    EXPECT_TRUE(popup->mnuGrupoAnimalGrupo->isVisible());
    EXPECT_TRUE(popup->mnuAnimalSacarGrupo->isEnabled());
    popup->mnuGrupoAnimalGrupo->hide();

    // ...a group of mode "G" names no animal: the commands are off and do nothing.
    v->lvwAnimal->setCurrentItem(fila(v->lvwAnimal, "Lola"));
    v->lvwAnimal_DblClick();
    p = centro(v->lvwAnimalesOGrupos, fila(v->lvwAnimalesOGrupos, "Secas"));
    v->lvwAnimalesOGrupos_MouseUp(frmGrupos::vbRightButton, 0, p.x(), p.y());
    EXPECT_TRUE(popup->mnuGrupoAnimalGrupo->isVisible());
    for (QAction* a : {popup->mnuGruposAnimalFichaAnimal, popup->mnuAnimalSacarGrupo, popup->mnuAnimaBorrarGrupo})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    const qint64 antes = contar("SELECT count(*) FROM Grupos WHERE FechaSalida IS NULL");
    popup->mnuAnimalSacarGrupo_Click();
    popup->mnuAnimaBorrarGrupo_Click();
    popup->mnuGruposAnimalFichaAnimal_Click();
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE FechaSalida IS NULL"), antes);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);

    // The list reloaded: the holder's item does not outlive it.
    v->CargarAnimalesGrupo();
    EXPECT_EQ(popup->itmX, nullptr);
}

TEST_F(GruposVentanaTest, NewGroupFromTheMenuIsSelectedAndHighlighted) {
    frmPopup* popup = Popup();
    {
        ScopedPrompter sp;
        sp->expectInput(QStringLiteral("Novillas"), QStringLiteral("Introduzca el nombre del grupo"));
        popup->mnuNuevoGrupo_Click();
    }
    QListWidgetItem* nuevo = fila(v->lvwGrupo, "Novillas");
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(v->lvwGrupo->currentItem(), nuevo);
    EXPECT_EQ(v->grupoResaltado(), nuevo);
    EXPECT_EQ(v->m_sModo, QStringLiteral("A"));
}

TEST_F(GruposVentanaTest, ViewKeepsItsColumnsAndTheRibbonOpensOneWindow) {
    const auto fila_ = db().firstRow("SELECT * FROM cns_Grupos WHERE IDAnimal = 11");
    ASSERT_TRUE(fila_);
    QStringList columnas;
    for (int i = 0; i < fila_->count(); ++i) columnas << fila_->name(i);
    EXPECT_EQ(columnas, QStringList({"IDGrupo", "IDAnimal", "FechaEntrada", "FechaSalida", "Nombre", "Descripcion"}));
    EXPECT_EQ(fila_->value("Nombre").toString(), QStringLiteral("Mora"));
    EXPECT_EQ(fila_->value("Descripcion").toString(), QStringLiteral("Secas"));

    EXPECT_TRUE(static_cast<bool>(cinta::accionDe(806)));
    EXPECT_EQ(frmGrupos::Mostrar(), v);  // the loaded one comes back
}

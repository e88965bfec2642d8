// The holder's animal, listing, transfer, group and paddock commands.
#include <QLineEdit>

#include "herd/frmGrupos.h"
#include "listings/frmListados.h"
#include "loaders/frmContrasenaTransferencia.h"
#include "loaders/frmTransferencia.h"
#include "pasture/frmDetallePotrero.h"
#include "platform/password/password.h"
#include "test_potreros_soporte.h"

namespace corv::test {
namespace {

QStringList entradas(QMenu* m) {
    QStringList r;
    for (QAction* a : m->actions())
        if (a->isVisible()) r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

// The holder made again under a role (the roles apply when it loads).
frmPopup* holderConRol(int rol) {
    delete frmPopup::cargado();
    g_iRol = rol;
    return Popup();
}

}  // namespace

class PopupTest : public PotrerosTest {
protected:
    void TearDown() override {
        delete frmPopup::cargado();
        g_iRol = 0;
        frmContrasenaTransferencia::Preguntar = preguntarOriginal_;
        PotrerosTest::TearDown();
    }
    std::function<bool()> preguntarOriginal_ = frmContrasenaTransferencia::Preguntar;
};

TEST_F(PopupTest, MenuTreeAndRoles) {
    frmPopup* p = holderConRol(0);
    EXPECT_EQ(entradas(p->mnuTransferencia), QStringList({"Deshacer transferencia"}));
    EXPECT_EQ(entradas(p->mnuLiPers), QStringList({"Eliminar...", "Propiedades..."}));
    EXPECT_EQ(entradas(p->mnuGranja), QStringList({"Propiedades"}));
    EXPECT_EQ(entradas(p->mnuGrupos), QStringList({"Grupo", "Animal", "Animal Grupo"}));
    EXPECT_EQ(entradas(p->mnuGruposGrupo), QStringList({"Nuevo Grupo", "Vaciar Grupo", "Eliminar Grupo"}));
    EXPECT_EQ(entradas(p->mnuGrupoAnimalGrupo), QStringList({"Ficha Animal", "Sacar de grupo", "Borrar de grupo"}));
    EXPECT_TRUE(p->mnuTransferir->isVisible());

    for (int rol : {7, 9, 10, 13, 15}) {
        p = holderConRol(rol);
        EXPECT_FALSE(p->mnuTransferir->isVisible()) << rol;
        EXPECT_TRUE(p->mnuPoBorrar->isVisible()) << rol;
    }
    p = holderConRol(12);
    EXPECT_EQ(entradas(p->mnuPotrero), QStringList({"-", "Filtro Animales", "-"}));
    EXPECT_TRUE(p->mnuTransferir->isVisible());
}

TEST_F(PopupTest, DeletingAPaddockRefusesWhileAnInnerOneIsActiveOrHoldsAnimals) {
    granja();
    potrero(6, "Jaula", 5);  // 1234 > 5 > 6
    abrir();
    frmPopup* p = Popup();
    auto activo = [&](int id) { return contar("SELECT Activo FROM Potreros WHERE IDPotrero = ?", {id}); };

    // 13 Pinta stands in 5, inside 1234.
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Lejano"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El potrero no se puede borrar por que tiene animales."));
        p->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(1234), -1);

    // Animals gone, but the pen and its cage are still active.
    db().exec("UPDATE Pastoreo SET FechaSalida = '2024-03-01' WHERE IDAnimal = 13");
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Lejano"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("instalaciones activas"));
        p->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(1234), -1);

    // Animals in a deeper, already inactive cage still block it.
    db().exec("UPDATE Potreros SET Activo = 0 WHERE IDPotrero IN (5, 6)");
    estancia(6, 12, QDate(2024, 3, 1));
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Lejano"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("tiene animales"));
        p->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(1234), -1);

    // Everything inside inactive and empty: it goes.
    db().exec("DELETE FROM Pastoreo WHERE IDPotrero = 6");
    ventana->tvwGalpones->setCurrentItem(nodo("k1234"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("Lejano"));
        p->mnuPoBorrar_Click();
    }
    EXPECT_EQ(activo(1234), 0);
}

TEST_F(PopupTest, PaddockCommandsRefuseRoleTwelveThemselves) {
    granja();
    abrir();
    frmPopup* p = holderConRol(12);
    ventana->tvwGalpones->setCurrentItem(nodo("k002"));
    db().exec("UPDATE Pastoreo SET FechaSalida = '2024-03-01'");
    g_iIDPotreroActual = 2;
    ScopedPrompter sp;  // nothing is asked or shown
    p->mnuPoBorrar_Click();
    p->mnuPoNuevo_Click();
    p->mnuPoPropiedades_Click();
    EXPECT_EQ(contar("SELECT Activo FROM Potreros WHERE IDPotrero = 2"), -1);
    EXPECT_EQ(g_iIDPotreroActual, 2);
}

TEST_F(PopupTest, PaddockCardOpensOnTheSelectedNodeOrANewPaddock) {
    granja();
    abrir();
    frmPopup* p = holderConRol(0);
    QList<std::pair<qint32, QString>> abiertas;
    frmDetallePotrero::alMostrar = [&](frmDetallePotrero& f) {
        abiertas.append({f.IDPotreroActual, f.txtPotrero->text()});
    };
    ventana->tvwGalpones->setCurrentItem(nodo("k002"));
    p->mnuPoPropiedades_Click();
    p->mnuPoNuevo_Click();
    frmDetallePotrero::alMostrar = nullptr;
    ASSERT_EQ(abiertas.size(), 2);
    EXPECT_EQ(abiertas[0].first, 2);
    EXPECT_EQ(abiertas[0].second, nodo("k002")->text(0));
    EXPECT_EQ(abiertas[1].first, 0);
    EXPECT_EQ(g_iIDPotreroActual, 0);
}

// ---- Transfer ---------------------------------------------------------------------------

class TransferenciaTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        rutaAnterior_ = g_sRutaFinca;
        g_sRutaFinca = QStringLiteral("/datos/Fincas/La Esperanza.fin");
        auto dato = [&](const char* c, const QVariant& v) {
            db().exec("INSERT INTO DatosFinca (Control, Valor) VALUES (?, ?)", {QString::fromLatin1(c), v});
        };
        dato("txtNomFinca", QStringLiteral("La Esperanza"));
        dato("cboDepto", QStringLiteral("05"));
        dato("cboMpio", QStringLiteral("   "));  // blank: absent
        dato("txtVereda", QStringLiteral(" El Alto "));
        auto animal = [&](int id, const char* nombre, int presente, const QVariant& motivo) {
            db().exec("INSERT INTO Animales (IDAnimal, Nombre, Presente, Motivodeingreso) VALUES (?, ?, ?, ?)",
                      {id, QString::fromLatin1(nombre), presente, motivo});
        };
        animal(1, "Uno", -1, 1);    // present, no row: gets one
        animal(2, "Dos", -1, 2);    // motive 2: none
        animal(3, "Tres", -1, 3);   // motive 3: none
        animal(4, "Cuatro", 0, 1);  // gone: neither
        animal(5, "Cinco", -1, 2);  // current row from elsewhere: refreshed, whatever the motive
        animal(6, "Seis", -1, QVariant());
        db().exec("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (1, '2020-01-01'), (1, '2023-05-06')");
        db().exec("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada, FechaSalida, Modificado) VALUES "
                  "(5, 'Vieja', '2019-01-01', NULL, '2000-01-01 00:00:00'), "
                  "(4, 'Otra', '2019-01-01', NULL, '2000-01-01 00:00:00'), "
                  "(1, 'Antes', '2018-01-01', '2019-01-01', '2000-01-01 00:00:00')");
    }
    void TearDown() override {
        g_sRutaFinca = rutaAnterior_;
        PopupTest::TearDown();
    }
    QString fila(int animal) {
        auto r = db().firstRow(
            "SELECT NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, FechaEntrada FROM Trazabilidad "
            "WHERE IDAnimal = ? AND FechaSalida IS NULL",
            {animal});
        if (!r) return QStringLiteral("-");
        QStringList t;
        for (int i = 0; i < r->count(); ++i) t << (r->value(i).isNull() ? QStringLiteral("NULL") : r->value(i).toString());
        return t.join(QLatin1Char('|'));
    }
    QString rutaAnterior_;
};

TEST_F(TransferenciaTest, TraceabilityIsAddedAndRefreshedBeforeTheFileIsAsked) {
    frmPopup* p = holderConRol(0);
    {
        ScopedPrompter sp;
        sp->expectOpenFile(QString());  // cancelled: the refresh has been done all the same
        p->mnuTransferir_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Transferencia de animales"));
    }
    const QString esperada = QStringLiteral("La Esperanza|La Esperanza.fin|05|NULL| El Alto |");
    EXPECT_EQ(fila(1), esperada + "2023-05-06");
    EXPECT_EQ(fila(2), "-");
    EXPECT_EQ(fila(3), "-");
    EXPECT_EQ(fila(6), esperada + "NULL");
    EXPECT_EQ(fila(5), esperada + "2019-01-01");
    EXPECT_EQ(fila(4), QStringLiteral("Otra|NULL|NULL|NULL|NULL|2019-01-01"));
    EXPECT_EQ(contar("SELECT count(*) FROM Trazabilidad WHERE IDAnimal = 5"), 1);
    EXPECT_GT(db().scalar("SELECT Modificado FROM Trazabilidad WHERE IDAnimal = 5").toString(),
              QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(contar("SELECT count(*) FROM Trazabilidad WHERE IDAnimal = 1 AND FechaSalida IS NOT NULL"), 1);

    // A second run adds nothing; the same farm under another letter case is refused.
    {
        ScopedPrompter sp;
        sp->expectOpenFile(QStringLiteral("/DATOS/fincas/la esperanza.FIN"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No se puede transferir animales a la misma finca."));
        p->mnuTransferir_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Trazabilidad"), 5);
    EXPECT_EQ(basFunciones::formularioCargado(QStringLiteral("frmTransferencia")), nullptr);
}

TEST_F(TransferenciaTest, AnotherFileOpensTheTransferWindow) {
    frmPopup* p = holderConRol(0);
    ScopedPrompter sp;
    sp->expectOpenFile(QStringLiteral("/datos/Fincas/Destino.fin"));
    p->mnuTransferir_Click();
    QWidget* w = basFunciones::formularioCargado(QStringLiteral("frmTransferencia"));
    auto* t = qobject_cast<frmTransferencia*>(w);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->sArchivoBD, QStringLiteral("/datos/Fincas/Destino.fin"));
    basFunciones::descargarFormulario(w);
}

TEST_F(TransferenciaTest, RolesAndTheTransferPassword) {
    // Roles without the right: the command does nothing even when called directly.
    frmPopup* p = holderConRol(10);
    {
        ScopedPrompter sp;
        p->mnuTransferir_Click();
    }
    EXPECT_EQ(fila(1), "-");

    // Role 16 with a wrong password (or none set): refused before anything changes.
    p = holderConRol(16);
    int preguntas = 0;
    frmContrasenaTransferencia::Preguntar = [&] {
        ++preguntas;
        return frmContrasenaTransferencia::ContrasenaValida(QStringLiteral("mala"));
    };
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("No puede realizar la transferencia. Contraseña incorrecta."));
        p->mnuTransferir_Click();
    }
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(fila(1), "-");

    // A password stored in clear by an older file is accepted once and replaced by its hash.
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('ContrasenaTransferencia', 'Vaca#1')");
    frmContrasenaTransferencia::Preguntar = [] { return frmContrasenaTransferencia::ContrasenaValida("Vaca#1"); };
    {
        ScopedPrompter sp;
        sp->expectOpenFile(QString());
        p->mnuTransferir_Click();
    }
    EXPECT_NE(fila(1), "-");
    const QString guardado =
        db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ContrasenaTransferencia'").toString();
    EXPECT_TRUE(password::esHash(guardado));
    EXPECT_TRUE(frmContrasenaTransferencia::ContrasenaValida(QStringLiteral("Vaca#1")));
    EXPECT_FALSE(frmContrasenaTransferencia::ContrasenaValida(QStringLiteral("vaca#1")));
    EXPECT_FALSE(frmContrasenaTransferencia::ContrasenaValida(guardado));  // the hash is no password

    // Other roles are not asked, whatever the farm's password.
    p = holderConRol(0);
    frmContrasenaTransferencia::Preguntar = [&] {
        ADD_FAILURE() << "asked";
        return false;
    };
    ScopedPrompter sp;
    sp->expectOpenFile(QString());
    p->mnuTransferir_Click();
}

TEST_F(TransferenciaTest, PasswordDialog) {
    frmContrasenaTransferencia::GuardarContrasena(QStringLiteral("Toro"));
    frmContrasenaTransferencia dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Contraseña transferencias"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Ingrese la contraseña"));
        dlg.cmdAceptar_Click();
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbCritical);
    }
    EXPECT_FALSE(dlg.bolAprobado);
    dlg.txtContrasena->setText(QStringLiteral("Toro"));
    dlg.cmdAceptar_Click();
    EXPECT_TRUE(dlg.bolAprobado);
    EXPECT_TRUE(dlg.txtContrasena->text().isEmpty());
    dlg.txtContrasena->setText(QStringLiteral("Toro"));
    dlg.cmdCancelar_Click();
    EXPECT_FALSE(dlg.bolAprobado);
}

// ---- "Listados" -------------------------------------------------------------------------

TEST_F(PopupTest, DeletingASavedListingTakesOnlyAnExistingOne) {
    db().exec("CREATE VIEW p_Hembras AS SELECT IDAnimal FROM Animales");
    db().exec("CREATE VIEW \"p_x\"\" ; DROP TABLE Animales; --\" AS SELECT 1 AS a");
    frmListados asistente;
    frmPopup* p = Popup();
    auto elegir = [&](const QString& nombre) {
        for (int i = 0; i < asistente.lstAnteriores->count(); ++i)
            if (asistente.lstAnteriores->item(i)->text() == nombre) asistente.lstAnteriores->setCurrentRow(i);
    };
    elegir(QStringLiteral("Hembras"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbCancel, QStringLiteral("Está seguro de que desea eliminar\r\nel listado personalizado:\r\n"
                                                      "          \"Hembras\""));
        p->mnuLiElimina_Click();
        EXPECT_EQ(sp->prompts().at(0).title, QStringLiteral("Eliminar listado"));
        EXPECT_EQ(sp->prompts().at(0).flags, ui::vbOKCancel + ui::vbQuestion);
    }
    EXPECT_TRUE(db().views().contains(QStringLiteral("p_Hembras")));

    // A name that is no saved listing: nothing asked, nothing dropped.
    asistente.lstAnteriores->addItem(QStringLiteral("Nada"));
    elegir(QStringLiteral("Nada"));
    {
        ScopedPrompter sp;
        p->mnuLiElimina_Click();
    }

    // A listing whose name holds SQL is dropped as a name.
    elegir(QStringLiteral("x\" ; DROP TABLE Animales; --"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("DROP TABLE"));
        p->mnuLiElimina_Click();
    }
    EXPECT_TRUE(db().tables().contains(QStringLiteral("Animales")));

    elegir(QStringLiteral("Hembras"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Hembras"));
        p->mnuLiElimina_Click();
    }
    EXPECT_TRUE(db().views().filter(QStringLiteral("p_")).isEmpty());
    ASSERT_EQ(asistente.lstAnteriores->count(), 1);
    EXPECT_EQ(asistente.lstAnteriores->item(0)->text(), QStringLiteral("(No hay listados personalizados)"));
}

// ---- "Grupos" ---------------------------------------------------------------------------

class GruposTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        animal(10, "Lola");
        animal(11, "Mora");
        db().exec("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Temporal'), (2, 'temporal'), (3, 'Secas')");
        // Lola: closed then open stay in Secas; Mora: open stay in Secas, closed in 'temporal'.
        db().exec("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida, GuidGrupoAnimal) VALUES "
                  "(3, 10, '2023-01-01', '2023-06-01', '{a1}'), (3, 10, '2024-01-01', NULL, '{a2}'), "
                  "(3, 11, '2024-01-01', NULL, '{b1}'), (2, 11, '2023-01-01', '2023-02-01', '{b2}')");
        grupos = new frmGrupos;
    }
    void TearDown() override {
        delete grupos;
        PopupTest::TearDown();
    }
    QListWidgetItem* grupo(const QString& nombre) { return fila(grupos->lvwGrupo, nombre); }
    void elegirGrupo(const QString& nombre) {
        grupos->lvwGrupo->setCurrentItem(grupo(nombre));
        grupos->CargarAnimalesGrupo();
    }
    QStringList borrados() {
        QStringList r;
        auto q = db().query("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado ORDER BY GuidRegistro");
        while (q.next()) r << q.value(0).toString() + ":" + q.value(1).toString();
        return r;
    }
    frmGrupos* grupos = nullptr;
};

TEST_F(GruposTest, NewGroupIsStoredAsTypedAndSelected) {
    frmPopup* p = Popup();
    {
        ScopedPrompter sp;
        sp->expectInput(std::nullopt, QStringLiteral("Introduzca el nombre del grupo"));
        sp->expectInput(QString(), QStringLiteral("Introduzca el nombre del grupo"));
        p->mnuNuevoGrupo_Click();
        p->mnuNuevoGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo"), 3);
    {
        ScopedPrompter sp;
        sp->expectInput(QStringLiteral("Secas'); DROP TABLE Grupos; --"));
        p->mnuNuevoGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Secas''); DROP TABLE Grupos; --'"), 1);
    ASSERT_NE(grupos->lvwGrupo->currentItem(), nullptr);
    EXPECT_EQ(grupos->lvwGrupo->currentItem()->text(), QStringLiteral("Secas'); DROP TABLE Grupos; --"));
    EXPECT_EQ(grupos->lvwAnimalesOGrupos->count(), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos"), 4);
}

TEST_F(GruposTest, EmptyingAndDeletingLogEveryRowTheyRemove) {
    frmPopup* p = Popup();
    // "Temporal" cannot be deleted; "temporal" can.
    p->itmX = grupo(QStringLiteral("Temporal"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, QStringLiteral("El grupo \"Temporal\" no se puede eliminar"));
        p->mnuEliminarGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE IDGrupo = 1"), 1);

    elegirGrupo(QStringLiteral("Secas"));
    p->itmX = grupo(QStringLiteral("Secas"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbNo, QStringLiteral("¿Está seguro que desea vaciar el grupo \"Secas\"?"));
        p->mnuVaciarGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = 3"), 3);
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("vaciar el grupo \"Secas\""));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Grupo \"Secas\" vaciado satisfactoriamente."));
        p->mnuVaciarGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = 3"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE IDGrupo = 3"), 1);
    EXPECT_EQ(borrados(), QStringList({"Grupos:{a1}", "Grupos:{a2}", "Grupos:{b1}"}));

    elegirGrupo(QStringLiteral("temporal"));
    p->itmX = grupo(QStringLiteral("temporal"));
    const QString guid = db().scalar("SELECT GuidListaGrupo FROM ListaGrupo WHERE IDGrupo = 2").toString();
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbYes, QStringLiteral("¿Está seguro que desea eliminar el grupo \"temporal\"?"));
        sp->expectMsgBox(ui::vbOK, QStringLiteral("Grupo \"temporal\" eliminado satisfactoriamente."));
        p->mnuEliminarGrupo_Click();
    }
    EXPECT_EQ(contar("SELECT count(*) FROM ListaGrupo WHERE IDGrupo = 2"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDGrupo = 2"), 0);
    EXPECT_TRUE(borrados().contains("ListaGrupo:" + guid));
    EXPECT_TRUE(borrados().contains("Grupos:{b2}"));
    EXPECT_EQ(fila(grupos->lvwGrupo, QStringLiteral("temporal")), nullptr);
}

TEST_F(GruposTest, TakingOutClosesTheStayAndErasingDeletesOnlyTheOpenOne) {
    frmPopup* p = Popup();
    elegirGrupo(QStringLiteral("Secas"));
    grupos->dtpFecha->setDate(QDate(2024, 3, 1));
    grupos->CargarAnimalesGrupo();
    ASSERT_EQ(grupos->lvwAnimalesOGrupos->count(), 2);

    p->itmX = fila(grupos->lvwAnimalesOGrupos, QStringLiteral("Lola"));
    EXPECT_EQ(frmGrupos::Clave(p->itmX), QStringLiteral("k0000000010G0003"));
    p->mnuAnimalSacarGrupo_Click();
    EXPECT_EQ(g_lIDAnimalActual, 10);
    EXPECT_EQ(db().scalar("SELECT FechaSalida FROM Grupos WHERE GuidGrupoAnimal = '{a2}'").toString(),
              QStringLiteral("2024-03-01"));
    EXPECT_EQ(db().scalar("SELECT FechaSalida FROM Grupos WHERE GuidGrupoAnimal = '{a1}'").toString(),
              QStringLiteral("2023-06-01"));
    EXPECT_EQ(textos(grupos->lvwAnimalesOGrupos), QStringList({"Mora"}));

    // Shown on an earlier date, a stay already closed is refused with its exit date.
    grupos->dtpFecha->setDate(QDate(2024, 2, 1));
    grupos->CargarAnimalesGrupo();
    p->itmX = fila(grupos->lvwAnimalesOGrupos, QStringLiteral("Lola"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK,
                         QStringLiteral("Esta acción no puede realizarse ya que el animal salió del grupo el día 2024-03-01"));
        p->mnuAnimalSacarGrupo_Click();
    }
    // ...and erasing it does nothing.
    p->mnuAnimaBorrarGrupo_Click();
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE IDAnimal = 10"), 2);
    EXPECT_TRUE(borrados().isEmpty());

    p->itmX = fila(grupos->lvwAnimalesOGrupos, QStringLiteral("Mora"));
    p->mnuAnimaBorrarGrupo_Click();
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE GuidGrupoAnimal = '{b1}'"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Grupos WHERE GuidGrupoAnimal = '{b2}'"), 1);
    EXPECT_EQ(borrados(), QStringList({"Grupos:{b1}"}));
    EXPECT_EQ(textos(grupos->lvwAnimalesOGrupos), QStringList({"Lola"}));
}

}  // namespace corv::test

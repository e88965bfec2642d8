// The paddock card on a real farm file: a new installation and an existing one, what the
// save writes (and never writes), and the animals present on a date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "comun/GlobalesFicha.h"
#include "pasture/frmDetallePotrero.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;

namespace {

const char* kHecho = "Creación o modificación realizada.";

class FichaPotreroTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_iTipoIdentificacion = 2;
        // Lists of the test's own in place of the template's grazing kinds and paddock 1.
        db().exec("DELETE FROM Potreros");
        db().exec("DELETE FROM ListaPastoreo");
        db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre) VALUES (0, 'Todos los potreros', NULL)");
        db().exec("INSERT INTO ListaPastoreo (IDPastoreo, Descripcion) VALUES (1, 'Rotacional'), (2, 'Continuo')");
    }
    void TearDown() override {
        g_dbFinca.reset();
        g_iIDPotreroActual = 0;
        frmDetallePotrero::alMostrar = nullptr;
    }
    // The card as an opener leaves it: id and name set, loaded and activated.
    std::unique_ptr<frmDetallePotrero> abrir(qint32 id, const QString& nombre = {}) {
        g_iIDPotreroActual = static_cast<qint16>(id);
        auto f = std::make_unique<frmDetallePotrero>();
        f->IDPotreroActual = id;
        f->txtPotrero->setText(nombre);
        f->Form_Load();
        f->Form_Activate();
        return f;
    }
    static void escribir(QLineEdit* caja, const QString& texto, frmDetallePotrero& f, void (frmDetallePotrero::*h)()) {
        caja->setText(texto);
        (f.*h)();
    }
    qint64 contar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

}  // namespace

TEST_F(FichaPotreroTest, NewPaddockIsCreatedUnderTheRootWithItsDescription) {
    auto f = abrir(0);
    ASSERT_EQ(f->tabPotrero->count(), 1);
    EXPECT_EQ(f->TabSeleccionada(), "Resena");
    EXPECT_EQ(f->cboPastoreo->currentText(), "Continuo");  // first by description
    EXPECT_FALSE(g_bFichaModificada);

    escribir(f->txtPotrero, "La Loma", *f, &frmDetallePotrero::txtPotrero_Change);
    escribir(f->txtArea, "12,5", *f, &frmDetallePotrero::txtArea_Change);
    escribir(f->txtPasto, "Kikuyo", *f, &frmDetallePotrero::txtPasto_Change);
    f->cboPastoreo->setCurrentIndex(1);
    f->cboPastoreo_Change();

    test::ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();

    const auto fila = db().firstRow("SELECT * FROM Potreros WHERE Nombre = 'La Loma'");
    ASSERT_TRUE(fila);
    const qint32 id = fila->value("IDPotrero").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(fila->value("IDPotreroPadre").toInt(), 0);
    EXPECT_EQ(fila->value("Activo").toInt(), -1);
    EXPECT_DOUBLE_EQ(fila->value("Area").toDouble(), 12.0);  // the leading number, "." decimals
    EXPECT_EQ(fila->value("TipoPasto").toString(), "Kikuyo");
    EXPECT_EQ(fila->value("IDPastoreo").toInt(), 1);  // "Rotacional"
    EXPECT_FALSE(fila->isNull("Modificado"));
    EXPECT_EQ(f->PotreroActual(), id);
    EXPECT_EQ(g_iIDPotreroActual, id);
    ASSERT_EQ(f->tabPotrero->count(), 2);
    EXPECT_EQ(f->tabPotrero->tabData(1).toString(), "Pastoreo");
    EXPECT_FALSE(f->cmdApply->isEnabled());
    EXPECT_EQ(f->cmdCancel->text(), "Cerrar");

    // A second save updates the same row instead of creating another.
    escribir(f->txtPotrero, "La Loma Alta", *f, &frmDetallePotrero::txtPotrero_Change);
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros WHERE IDPotrero <> 0"), 1);
    EXPECT_EQ(db().scalar("SELECT Nombre FROM Potreros WHERE IDPotrero = ?", {id}).toString(), "La Loma Alta");
    EXPECT_EQ(f->tabPotrero->count(), 2);
}

TEST_F(FichaPotreroTest, NewCardSavedWithoutEditsOrNameWritesNothing) {
    // Nothing typed: no paddock is made and the root is left alone.
    {
        auto f = abrir(0);
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, kHecho);
        f->cmdApply_Click();
        EXPECT_EQ(f->tabPotrero->count(), 1);
    }
    // A name that is only blanks is refused with a message.
    {
        auto f = abrir(0);
        escribir(f->txtPotrero, "   ", *f, &frmDetallePotrero::txtPotrero_Change);
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "nombre del potrero");
        f->cmdApply_Click();
        EXPECT_TRUE(f->cmdApply->isEnabled());
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros"), 1);
    const auto raiz = db().firstRow("SELECT * FROM Potreros WHERE IDPotrero = 0");
    EXPECT_TRUE(raiz->isNull("Area"));
    EXPECT_TRUE(raiz->isNull("IDPastoreo"));
}

TEST_F(FichaPotreroTest, ExistingPaddockLoadsAndSavesByTab) {
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Area, FuentesDeAgua, IDPastoreo, Modificado) "
              "VALUES (7, 'Norte', 0, 3.5, 'Río', 1, '2000-01-01 00:00:00')");
    auto f = abrir(7, "Norte");
    EXPECT_EQ(f->tabPotrero->count(), 2);
    EXPECT_EQ(f->txtArea->text(), "3.5");
    EXPECT_EQ(f->txtFuentes->text(), "Río");
    EXPECT_TRUE(f->txtTopografia->text().isEmpty());  // NULL loads as empty text
    EXPECT_EQ(f->cboPastoreo->currentData().toInt(), 1);
    EXPECT_FALSE(g_bFichaModificada);

    // From the "Pastoreo" tab only the name is written.
    escribir(f->txtArea, "99", *f, &frmDetallePotrero::txtArea_Change);
    escribir(f->txtPotrero, "Norte 2", *f, &frmDetallePotrero::txtPotrero_Change);
    f->tabPotrero->setCurrentIndex(1);
    f->tabPotrero_Click();
    test::ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();
    auto fila = db().firstRow("SELECT * FROM Potreros WHERE IDPotrero = 7");
    EXPECT_EQ(fila->value("Nombre").toString(), "Norte 2");
    EXPECT_DOUBLE_EQ(fila->value("Area").toDouble(), 3.5);
    EXPECT_NE(fila->value("Modificado").toString(), "2000-01-01 00:00:00");

    // Back on "Reseña" the description is reloaded, then written; an empty area is 0.
    f->tabPotrero->setCurrentIndex(0);
    f->tabPotrero_Click();
    EXPECT_EQ(f->txtArea->text(), "3.5");
    escribir(f->txtArea, "", *f, &frmDetallePotrero::txtArea_Change);
    f->cboPastoreo->setCurrentIndex(0);
    f->cboPastoreo_Change();
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();
    fila = db().firstRow("SELECT * FROM Potreros WHERE IDPotrero = 7");
    EXPECT_DOUBLE_EQ(fila->value("Area").toDouble(), 0.0);
    EXPECT_EQ(fila->value("IDPastoreo").toInt(), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM Potreros"), 2);
}

TEST_F(FichaPotreroTest, TheDescriptionIsStoredWithoutAGrazingKind) {
    // A farm whose grazing list is empty: what is typed is still stored, and a kind chosen
    // before is kept.
    db().exec("DELETE FROM ListaPastoreo");
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, IDPastoreo) VALUES (7, 'Norte', 0, 2)");
    for (const qint32 id : {7, 0}) {
        SCOPED_TRACE(id);
        auto f = abrir(id, id ? QStringLiteral("Norte") : QString());
        ASSERT_EQ(f->cboPastoreo->currentIndex(), -1);
        if (id == 0) escribir(f->txtPotrero, "Sur", *f, &frmDetallePotrero::txtPotrero_Change);
        escribir(f->txtArea, "4.25", *f, &frmDetallePotrero::txtArea_Change);
        escribir(f->txtFuentes, "Quebrada", *f, &frmDetallePotrero::txtFuentes_Change);
        escribir(f->txtPasto, "Brachiaria", *f, &frmDetallePotrero::txtPasto_Change);
        escribir(f->txtTopografia, "Ondulada", *f, &frmDetallePotrero::txtTopografia_Change);
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, kHecho);
        f->cmdOK_Click();
        const auto fila = db().firstRow("SELECT * FROM Potreros WHERE IDPotrero = ?", {f->PotreroActual()});
        ASSERT_TRUE(fila);
        EXPECT_DOUBLE_EQ(fila->value("Area").toDouble(), 4.25);
        EXPECT_EQ(fila->value("FuentesDeAgua").toString(), "Quebrada");
        EXPECT_EQ(fila->value("TipoPasto").toString(), "Brachiaria");
        EXPECT_EQ(fila->value("Topografia").toString(), "Ondulada");
        if (id == 7) {
            EXPECT_EQ(fila->value("IDPastoreo").toInt(), 2);
        } else {
            EXPECT_TRUE(fila->isNull("IDPastoreo"));
        }
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
}

TEST_F(FichaPotreroTest, WhatCannotBeStoredIsSaidAndTheCardStaysOpen) {
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Area) VALUES (7, 'Norte', 0, 3.5)");
    struct Caso {
        const char* area;
        bool guarda;
    };
    const Caso casos[] = {{"cien", false}, {"12a", false}, {"1.5.2", false}, {"15", true}, {" 2.5 ", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.area);
        auto f = abrir(7, "Norte");
        escribir(f->txtArea, QString::fromUtf8(c.area), *f, &frmDetallePotrero::txtArea_Change);
        escribir(f->txtPasto, "Estrella", *f, &frmDetallePotrero::txtPasto_Change);
        test::ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, c.guarda ? kHecho : "Debe digitar un número");
        f->cmdOK_Click();
        EXPECT_EQ(f->result(), c.guarda ? QDialog::Accepted : QDialog::Rejected);
        if (!c.guarda) {
            // Nothing written, and what was typed is still there to be corrected.
            EXPECT_EQ(f->txtArea->text(), QString::fromUtf8(c.area));
            EXPECT_EQ(f->txtPasto->text(), "Estrella");
            EXPECT_DOUBLE_EQ(db().scalar("SELECT Area FROM Potreros WHERE IDPotrero = 7").toDouble(), 3.5);
            EXPECT_TRUE(db().scalar("SELECT TipoPasto FROM Potreros WHERE IDPotrero = 7").isNull());
            EXPECT_TRUE(f->cmdApply->isEnabled());
        }
    }
    // A new card without a name is refused the same way: "Aceptar" leaves it open.
    auto f = abrir(0);
    escribir(f->txtArea, "3", *f, &frmDetallePotrero::txtArea_Change);
    test::ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "nombre del potrero");
    f->cmdOK_Click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(f->txtArea->text(), "3");
}

TEST_F(FichaPotreroTest, CancelLeavesThePaddockUnchanged) {
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Area) VALUES (7, 'Norte', 0, 3.5)");
    auto f = abrir(7, "Norte");
    escribir(f->txtArea, "40", *f, &frmDetallePotrero::txtArea_Change);
    f->cmdCancel_Click();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Area FROM Potreros WHERE IDPotrero = 7").toDouble(), 3.5);
}

TEST_F(FichaPotreroTest, AnimalsPresentFollowTheDateAndTheIdentification) {
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre) VALUES (7, 'Norte', 0)");
    db().exec("INSERT INTO Animales (IDAnimal, Nombre) VALUES (123, 'Bravía'), (200, 'Azucena'), (300, 'Canela')");
    db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
              "(7, 123, '2024-03-05', NULL), (7, 200, '2024-01-01', '2024-03-10'), (7, 300, '2024-03-10', NULL)");
    auto f = abrir(7, "Norte");
    f->tabPotrero->setCurrentIndex(1);
    f->tabPotrero_Click();
    EXPECT_EQ(f->dtFecha->date(), QDate::currentDate());

    struct Caso {
        QDate fecha;
        QStringList nombres;
    };
    const Caso casos[] = {
        {QDate(2024, 3, 4), {"Azucena"}},
        {QDate(2024, 3, 5), {"Azucena", "Bravía"}},   // entered that day
        {QDate(2024, 3, 10), {"Bravía", "Canela"}},   // the exit day belongs to the next stay
    };
    for (const auto& c : casos) {
        f->dtFecha->setDate(c.fecha);
        f->dtFecha_Change();
        QStringList vistos;
        for (int i = 0; i < f->lvwAnimales->count(); ++i) vistos << f->lvwAnimales->item(i)->text();
        EXPECT_EQ(vistos, c.nombres) << c.fecha.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f->txtTotalAnimales->text(), QString::number(c.nombres.size()));
    }
    EXPECT_EQ(f->lvwAnimales->item(0)->data(basFunciones::kRolClave).toString(), "k0001232024-03-05");

    // By number: the open stays whatever the date.
    g_iTipoIdentificacion = 1;
    f->dtFecha->setDate(QDate(2000, 1, 1));
    f->dtFecha_Change();
    ASSERT_EQ(f->lvwAnimales->count(), 2);
    EXPECT_EQ(f->lvwAnimales->item(0)->text(), "123");
    EXPECT_EQ(f->lvwAnimales->item(1)->text(), "300");
}

TEST_F(FichaPotreroTest, OpenerSetsTheCardAndTheCurrentInstallation) {
    db().exec("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, Area) VALUES (7, 'Norte', 0, 2)");
    bool mostrado = false;
    frmDetallePotrero::alMostrar = [&](frmDetallePotrero& f) {
        mostrado = true;
        EXPECT_EQ(f.IDPotreroActual, 7);
        EXPECT_EQ(f.PotreroActual(), 7);
        EXPECT_EQ(f.txtPotrero->text(), "Norte");
        EXPECT_EQ(f.txtArea->text(), "2");
    };
    frmDetallePotrero::Abrir(7, "Norte");
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(g_iIDPotreroActual, 7);
}

TEST_F(FichaPotreroTest, FarmWindowTreeShowsTheSavedPaddock) {
    auto* ventana = new frmPotreros;
    ventana->show();
    QApplication::processEvents();
    auto textoDe = [&](qint32 id) {
        for (QTreeWidgetItemIterator it(ventana->tvwGalpones); *it; ++it)
            if (frmPotreros::Clave(*it) == frmPotreros::ClaveInstalacion(id)) return (*it)->text(0);
        return QString();
    };

    auto f = abrir(0);
    escribir(f->txtPotrero, "Bajo", *f, &frmDetallePotrero::txtPotrero_Change);
    test::ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();
    const qint32 id = f->PotreroActual();
    ASSERT_GT(id, 0);
    EXPECT_EQ(textoDe(id), "Bajo");

    escribir(f->txtPotrero, "Bajo Sur", *f, &frmDetallePotrero::txtPotrero_Change);
    sp->expectMsgBox(ui::vbOK, kHecho);
    f->cmdApply_Click();
    EXPECT_EQ(textoDe(id), "Bajo Sur");
    delete ventana;
}

// The popup "Ventanas": made anew at every opening from the loaded, visible windows, in load
// order, with ids from 3001 and the window's number as parameter; its entries bring their
// window forward; other popups are left alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::ribbon::Control;

namespace {

class VentanasPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iRol = 0;
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        principal->show();
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
        for (Control* c : cinta->allControls()) {
            if (c->tag() == QLatin1String("mnuVentanas")) ventanas = c;
            if (c->caption() == QLatin1String("Opciones")) opciones = c;
        }
        ASSERT_NE(ventanas, nullptr);
        ASSERT_NE(opciones, nullptr);
    }
    void TearDown() override {
        delete suelta;
        principal.reset();
        paths::setConfigDir(anterior_);
        settings::reload();
    }
    QMdiSubWindow* hija(const QString& nombre, const QString& titulo) {
        auto* w = new QWidget;
        w->setObjectName(nombre);
        w->setWindowTitle(titulo);
        QMdiSubWindow* sub = principal->mdi()->addSubWindow(w);
        sub->setObjectName(nombre);
        sub->show();
        return sub;
    }
    // Opens the popup as the user does, then reads its entries.
    struct Entrada {
        int id;
        QString texto;
        QString parametro;
        bool operator==(const Entrada&) const = default;
    };
    QList<Entrada> abrir() {
        ventanas->execute();
        QList<Entrada> l;
        for (Control* c : ventanas->items()) l.append({c->id(), c->caption(), c->parameter()});
        return l;
    }
    static QString numero(QWidget* w) { return QString::number(cinta::IdVentana(w)); }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
    Control* ventanas = nullptr;
    Control* opciones = nullptr;
    QWidget* suelta = nullptr;
};

TEST_F(VentanasPopupTest, TheListIsMadeAnewFromTheShownWindowsAtEveryOpening) {
    corv::test::ScopedPrompter sp;
    // Only the main window (its report viewer hidden): the popup opens empty.
    principal->frmInforme()->hide();
    EXPECT_TRUE(abrir().isEmpty());

    QMdiSubWindow* a = hija(QStringLiteral("frmA"), QStringLiteral("Datos"));
    QMdiSubWindow* oculta = hija(QStringLiteral("frmOculta"), QStringLiteral("Oculta"));
    oculta->hide();
    QMdiSubWindow* b = hija(QStringLiteral("frmB"), QStringLiteral("Datos"));
    // A window outside the main window's area is listed as well.
    suelta = new QWidget;
    suelta->setObjectName(QStringLiteral("frmSuelta"));
    suelta->setWindowTitle(QStringLiteral("Suelta"));
    suelta->show();
    EXPECT_EQ(abrir(), (QList<Entrada>{{3001, "Datos", numero(a->widget())},
                                       {3002, "Datos", numero(b->widget())},
                                       {3003, "Suelta", numero(suelta)}}));

    // Choosing an entry brings its window forward.
    principal->mdi()->setActiveSubWindow(b);
    ASSERT_TRUE(ventanas->items()[0]->execute());
    EXPECT_EQ(principal->mdi()->activeSubWindow(), a);

    // A window closed since: the list is renumbered without it.
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(abrir(), (QList<Entrada>{{3001, "Datos", numero(b->widget())}, {3002, "Suelta", numero(suelta)}}));
}

TEST_F(VentanasPopupTest, OtherPopupsKeepTheirEntries) {
    corv::test::ScopedPrompter sp;
    hija(QStringLiteral("frmA"), QStringLiteral("Datos"));
    QStringList antes;
    for (Control* c : opciones->items()) antes << c->caption();
    opciones->execute();
    QStringList despues;
    for (Control* c : opciones->items()) despues << c->caption();
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(despues, (QStringList{"Estilos", "Fuente"}));
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/cajafecha.h"
#include "support/scripted_prompter.h"

using corv::test::ScopedPrompter;
using corv::ui::CajaFecha;

namespace {

const QDate kAntes(2026, 2, 17);

// A shown window with the date box and a second box to leave it for.
struct Ventana {
    QDialog dialogo;
    CajaFecha* caja = new CajaFecha(kAntes, &dialogo);
    QLineEdit* otra = new QLineEdit(&dialogo);
    QPushButton* aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
    Ventana(const QString& formato = QStringLiteral("dd/MM/yyyy")) {
        auto* l = new QVBoxLayout(&dialogo);
        l->addWidget(caja);
        l->addWidget(otra);
        l->addWidget(aceptar);
        aceptar->setDefault(true);
        QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
        caja->setDisplayFormat(formato);
        dialogo.show();
        dialogo.activateWindow();
        QApplication::setActiveWindow(&dialogo);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        caja->setFocus();
    }
    // Types the text over the whole box, as a user who selects it and writes.
    void escribir(const QString& texto) {
        caja->setFocus();
        caja->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(caja, texto);
    }
    QString texto() const { return caja->findChild<QLineEdit*>()->text(); }
};

}  // namespace

TEST(CajaFecha, ADayThatDoesNotExistIsRefusedWithAMessageAndTheDateStays) {
    const char* const imposibles[] = {
        "31/02/2026", "30/02/2024", "29/02/2023", "29/02/1900", "31/04/2026", "31/06/2026", "31/09/2026",
        "31/11/2026", "00/03/2026",  "32/01/2026", "15/13/2026", "15/00/2026", "tres de mayo",
    };
    for (const char* t : imposibles) {
        SCOPED_TRACE(t);
        Ventana v;
        QSignalSpy cambios(v.caja, &QDateEdit::dateChanged);
        v.escribir(QString::fromUtf8(t));
        EXPECT_EQ(v.texto(), QString::fromUtf8(t));  // kept as typed until it is taken
        ScopedPrompter sp;
        sp->expectMsgBox(corv::ui::vbOK, CajaFecha::mensajeFechaInvalida());
        QTest::keyClick(v.caja, Qt::Key_Return);
        EXPECT_EQ(v.caja->date(), kAntes);
        EXPECT_EQ(v.texto(), QStringLiteral("17/02/2026"));
        EXPECT_EQ(cambios.count(), 0);
        EXPECT_FALSE(v.dialogo.result() == QDialog::Accepted) << "the refused Enter pressed the default button";
    }
}

TEST(CajaFecha, LeavingTheBoxWithAnImpossibleDayIsRefusedToo) {
    Ventana v;
    v.escribir(QStringLiteral("31/04/2026"));
    ScopedPrompter sp;
    sp->expectMsgBox(corv::ui::vbOK, CajaFecha::mensajeFechaInvalida());
    v.otra->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(v.caja->date(), kAntes);
    EXPECT_EQ(v.texto(), QStringLiteral("17/02/2026"));
}

TEST(CajaFecha, RealDaysAreTakenAsTheUserWroteThem) {
    struct Caso {
        const char* texto;
        QDate fecha;
    };
    const Caso casos[] = {
        {"29/02/2024", QDate(2024, 2, 29)}, {"31/12/2026", QDate(2026, 12, 31)}, {"1/3/2026", QDate(2026, 3, 1)},
        {"28-02-2026", QDate(2026, 2, 28)}, {"2026-03-05", QDate(2026, 3, 5)},  {"5/mar/2026", QDate(2026, 3, 5)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Ventana v;
        QSignalSpy usuario(v.caja, &QDateEdit::userDateChanged);
        v.escribir(QString::fromUtf8(c.texto));
        QTest::keyClick(v.caja, Qt::Key_Tab);  // leaving the box takes the text
        QApplication::processEvents();
        EXPECT_EQ(v.caja->date(), c.fecha);
        EXPECT_EQ(v.texto(), c.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_GE(usuario.count(), 1);
        EXPECT_TRUE(v.otra->hasFocus()) << "Tab leaves the box";
    }
}

TEST(CajaFecha, MonthNamesAreSpanishAndReadBack) {
    Ventana v(QStringLiteral("dd/MMM/yyyy"));
    EXPECT_TRUE(v.texto().startsWith(QStringLiteral("17/feb"))) << v.texto().toStdString();
    v.escribir(QStringLiteral("31/dic/2026"));
    QTest::keyClick(v.caja, Qt::Key_Return);
    EXPECT_EQ(v.caja->date(), QDate(2026, 12, 31));
    // Its own text, taken back unchanged.
    v.escribir(v.texto());
    QTest::keyClick(v.caja, Qt::Key_Return);
    EXPECT_EQ(v.caja->date(), QDate(2026, 12, 31));
}

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/traducciones.h"

namespace {

// Qt's own texts follow the installed catalogues; they go away again at the end so the
// other tests keep Qt's defaults.
struct Traducido {
    Traducido() { instaladas = corv::ui::instalarTraducciones(); }
    ~Traducido() { corv::ui::quitarTraducciones(); }
    bool instaladas = false;
};

}  // namespace

TEST(Traducciones, QtsStandardButtonsAndDialogsSpeakSpanish) {
    Traducido t;
    ASSERT_TRUE(t.instaladas) << "Qt's Spanish translations are missing (qt6-translations-l10n)";

    QDialogButtonBox caja(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                          QDialogButtonBox::Close);
    EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
    EXPECT_EQ(caja.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Guardar"));
    EXPECT_EQ(caja.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')), QStringLiteral("Cerrar"));

    QMessageBox mensaje;
    mensaje.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(mensaje.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sí"));

    // Qt's own file dialog: its buttons and labels come from the same catalogue.
    QFileDialog archivo;
    archivo.setOption(QFileDialog::DontUseNativeDialog);
    archivo.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList textos;
    for (QPushButton* b : archivo.findChildren<QPushButton*>()) textos << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(textos.contains(QStringLiteral("Abrir"))) << textos.join(',').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar"))) << textos.join(',').toStdString();

    // Month names of the widgets (calendar, date boxes).
    EXPECT_EQ(QLocale().monthName(2), QStringLiteral("febrero"));
}

TEST(Traducciones, RemovingThemGivesQtsDefaultsBack) {
    const QLocale antes;
    { Traducido t; }
    QDialogButtonBox caja(QDialogButtonBox::Cancel);
    EXPECT_EQ(caja.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale(), antes);
}

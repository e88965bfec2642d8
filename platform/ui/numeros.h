#pragma once
// The check every free-text box whose value is a number makes before its window stores
// it: text that corv::conv cannot read as a number is refused with a message, and the box
// keeps what was typed so the user can correct it.
#include <QString>

class QLineEdit;

namespace corv::ui {

inline const QString kDebeSerNumero = QStringLiteral("Debe digitar un número");

// True when the text is blank or a number by the program's conventions (conv::isNumeric:
// "." decimals, "," thousands).
bool esNumeroOVacio(const QString& texto);

// True when the box is blank or holds a number. Otherwise shows the message (information
// icon, OK button), gives the box the focus with its text selected, and returns false.
bool exigirNumero(QLineEdit* caja, const QString& mensaje = kDebeSerNumero);

}  // namespace corv::ui

#include "platform/ui/numeros.h"

#include <QLineEdit>

#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv::ui {

bool esNumeroOVacio(const QString& texto) {
    return texto.trimmed().isEmpty() || conv::isNumeric(texto);
}

bool exigirNumero(QLineEdit* caja, const QString& mensaje) {
    if (!caja || esNumeroOVacio(caja->text())) return true;
    msgBox(mensaje, vbInformation + vbOKOnly);
    caja->setFocus();
    caja->selectAll();
    return false;
}

}  // namespace corv::ui

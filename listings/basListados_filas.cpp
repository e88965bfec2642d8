#include "listings/basListados_filas.h"

#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv::basListados {

int FilasPorListado(db::Database& db) {
    const QVariant valor =
        db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {QStringLiteral("FilasPorListado")});
    if (!valor.isValid()) return kFilasPorListadoPredeterminadas;
    // The leading number of the text ("60 filas" is 60), halves to the even neighbour.
    try {
        const double n = conv::roundHalfEven(conv::val(valor.toString()));
        if (n >= 1 && n <= 32767) return static_cast<int>(n);
    } catch (const Error&) {
    }
    return kFilasPorListadoPredeterminadas;
}

}  // namespace corv::basListados

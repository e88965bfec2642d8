#include "listings/basListados_filas.h"

#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv::basListados {

int FilasPorListado(db::Database& db) {
    const QVariant valor =
        db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {QStringLiteral("FilasPorListado")});
    if (!valor.isValid()) return kFilasPorListadoPredeterminadas;
    try {
        const qint32 n = conv::toInt(QVariant(valor.toString().trimmed()));
        if (n >= 1) return n;
    } catch (const Error&) {
    }
    return kFilasPorListadoPredeterminadas;
}

}  // namespace corv::basListados

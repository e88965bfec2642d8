#include "economy/basMercadoLeche.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"

namespace corv::basMercadoLeche {

bool validarFactura(const QString& numero, double idComprador, const QDate& fecha) {
    Procedimiento p(QStringLiteral("validarFactura"), QStringLiteral("frmMercadoLeche"));
    p.paso = 1;
    bool hay = false;
    p.ejecutar([&] {
        hay = !BaseFinca()
                   .scalar(QStringLiteral("SELECT 1 FROM Mercado WHERE Numero = ? AND IDComprador = ? "
                                          "AND date(Fecha) = date(?) LIMIT 1"),
                           {numero, idComprador, conv::dateToDb(fecha)})
                   .isNull();
    });
    return hay;
}

}  // namespace corv::basMercadoLeche

#include "herd/basSemen.h"

#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv::basSemen {

void EliminarSalidaSemen(qint32 idElemento, const QDate& fecha) {
    if (!fecha.isValid()) return;
    db::Database& db = BaseFinca();
    const QVariant salida = db.scalar(QStringLiteral("SELECT IDSalida FROM SalidasSemen WHERE IDElemento = ? "
                                                     "AND date(Fecha) = date(?) ORDER BY IDSalida LIMIT 1"),
                                      {idElemento, conv::dateToDb(fecha)});
    if (!salida.isValid()) return;
    basFunciones::EliminarRegistrando(db, 121, "GuidSemenSalida", "IDSalida = ?", {salida});
}

}  // namespace corv::basSemen

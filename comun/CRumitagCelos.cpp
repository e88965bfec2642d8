#include "comun/CRumitagCelos.h"
#include "comun/CRumitagGps.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

qint16 CRumitagCelos::ObtenerNivelBateriaMasBajo() {
    qint16 nivel = 240;
    if (!fincaAbierta()) return nivel;
    Procedimiento p(QStringLiteral("ObtenerNivelBateriaMasBajo"), QStringLiteral("CRumitagCelos"));
    p.paso = 1;
    p.ejecutar([&] {
        const auto minimo = detail::nivelMasBajo(
            QStringLiteral("SELECT TransmisorBateria FROM RumitagCelos WHERE IDRumitagCelos IN ("
                           "SELECT max(IDRumitagCelos) FROM RumitagCelos WHERE IDToro IN ("
                           "SELECT DISTINCT a.IDToro FROM (RumitagCelos AS a INNER JOIN Animales AS b "
                           "ON a.IDToro = b.IDAnimal) INNER JOIN RumitagImei AS c ON a.IDToro = c.IDAnimal "
                           "WHERE c.TipoDispositivo = 1 AND b.Presente = -1) "
                           "GROUP BY IDToro)"),
            QStringLiteral("TransmisorBateria"));
        if (minimo) nivel = *minimo;
    });
    return nivel;
}

}  // namespace corv

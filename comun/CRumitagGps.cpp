#include "comun/CRumitagGps.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"

namespace corv {

namespace detail {

std::optional<qint16> nivelMasBajo(const QString& sql, const QString& columna) {
    std::optional<qint16> minimo;
    auto q = g_dbFinca->query(sql);
    while (q.next()) {
        const QVariant v = q.value(columna);
        if (!v.isValid() || v.isNull()) continue;
        const qint16 n = conv::toShortInt(v);
        if (!minimo || n < *minimo) minimo = n;
    }
    return minimo;
}

}  // namespace detail

qint16 CRumitagGps::ObtenerNivelBateriaMasBajo() {
    qint16 nivel = 100;
    if (!fincaAbierta()) return nivel;
    Procedimiento p(QStringLiteral("ObtenerNivelBateriaMasBajo"), QStringLiteral("CRumitagGps"));
    p.paso = 1;
    p.ejecutar([&] {
        const auto minimo = detail::nivelMasBajo(
            QStringLiteral("SELECT Bateria FROM RumitagGps WHERE IDRumitagGps IN ("
                           "SELECT max(IDRumitagGps) FROM RumitagGps WHERE IDAnimal IN ("
                           "SELECT DISTINCT a.IDAnimal FROM (RumitagGps AS a INNER JOIN Animales AS b "
                           "ON a.IDAnimal = b.IDAnimal) INNER JOIN RumitagImei AS c ON a.IDAnimal = c.IDAnimal "
                           "WHERE c.TipoDispositivo IN (3, 5) AND b.Presente = -1) "
                           "GROUP BY IDAnimal)"),
            QStringLiteral("Bateria"));
        if (minimo) nivel = *minimo;
    });
    return nivel;
}

}  // namespace corv

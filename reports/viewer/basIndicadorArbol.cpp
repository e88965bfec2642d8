#include "reports/viewer/basIndicadorArbol.h"

#include <cmath>

#include "platform/web/pagedocument.h"

namespace corv::basIndicadorArbol {

QList<Factor> FactoresArbol(const QList<web::PageElement>& elementos) {
    QList<Factor> r;
    for (int i = 1; i < elementos.size(); ++i) {
        const web::PageElement& e = elementos.at(i);
        if (e.tag != QLatin1String("SPAN") || e.name.isEmpty() || e.name == QLatin1String("TipoArbol")) continue;
        r.append({e.name, e.position >= 0 ? e.position : i});
    }
    return r;
}

QPoint PosicionIndicador(const Medidas& a, qint32 ancho, qint32 alto, qint32 altoPantalla) {
    double left = double(a.left) + a.width - (double(ancho) + 400);
    if (left <= a.left) left = double(a.left) + 20;
    double top = double(a.top) + a.height - (double(alto) / 1.5 + 1000);
    if (top <= a.top) top = double(a.top) + 250;
    if (top < altoPantalla / 3.0) top = altoPantalla / 3.0;
    if (top > 0.6 * altoPantalla) top = 0.6 * altoPantalla;
    return {int(std::lround(left)), int(std::lround(top))};
}

}  // namespace corv::basIndicadorArbol

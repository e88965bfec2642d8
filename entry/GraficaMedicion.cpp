#include "entry/GraficaMedicion.h"

#include "comun/Graficos.h"

namespace corv::partos {

std::vector<PuntoGrafica> MuestrasMedicion(const QDate& nacimiento, const std::vector<Medicion>& filas) {
    std::vector<Medicion> m;
    m.reserve(filas.size());
    for (const Medicion& f : filas) {
        if (!m.empty() && m.back().fecha == f.fecha) m.back() = f;
        else m.push_back(f);
    }
    std::vector<PuntoGrafica> puntos;
    const auto punto = [&](const QDate& dia, double valor) {
        puntos.push_back({TextoEdad(qint32(nacimiento.daysTo(dia))), valor});
    };
    if (m.empty()) return puntos;
    if (m.size() == 1) {
        punto(m.front().fecha, m.front().valor);
        return puntos;
    }
    const QDate primera = m.front().fecha;
    const qint64 lapso = primera.daysTo(m.back().fecha);
    std::vector<QDate> muestras;
    if (lapso <= 9)
        for (qint64 k = 0; k <= lapso; ++k) muestras.push_back(primera.addDays(k));
    else
        for (int k = 0; k <= 9; ++k) muestras.push_back(primera.addDays(Techo(k * (double(lapso) / 9.0))));
    std::size_t anterior = 0, siguiente = 1;
    for (const QDate& dia : muestras) {
        while (dia > m[siguiente].fecha && siguiente + 1 < m.size()) {
            anterior = siguiente;
            ++siguiente;
        }
        const double pendiente =
            (m[siguiente].valor - m[anterior].valor) / double(m[anterior].fecha.daysTo(m[siguiente].fecha));
        punto(dia, m[anterior].valor + double(m[anterior].fecha.daysTo(dia)) * pendiente);
    }
    return puntos;
}

}  // namespace corv::partos

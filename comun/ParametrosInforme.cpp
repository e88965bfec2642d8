#include "comun/ParametrosInforme.h"

namespace corv::informe {

QDate moverFecha(const QDate& fecha, const QString& unidad, qint32 unidades) {
    if (!fecha.isValid()) return fecha;
    if (unidad == QLatin1String("d")) return fecha.addDays(unidades);
    if (unidad == QLatin1String("ww")) return fecha.addDays(qint64(unidades) * 7);
    if (unidad == QLatin1String("m")) return fecha.addMonths(unidades);
    if (unidad == QLatin1String("yyyy")) return fecha.addYears(unidades);
    return fecha;
}

Ventana VentanaColumna(const ParametrosInforme& p, qint32 i) {
    const qint32 paso = p.g_iPeriodicidadInforme;
    Ventana v;
    v.hasta = moverFecha(p.g_dFechaFinalInforme, p.g_sIntervaloInforme, -(i * paso));
    v.desde = moverFecha(p.g_dFechaFinalInforme, p.g_sIntervaloInforme, -((i + 1) * paso)).addDays(1);
    return v;
}

QDate InicioPeriodo(const ParametrosInforme& p) {
    const qint32 total = qint32(p.g_iNumeroColumnasInforme) * qint32(p.g_iPeriodicidadInforme);
    return moverFecha(p.g_dFechaFinalInforme, p.g_sIntervaloInforme, -total).addDays(1);
}

void LlenarVentanasColumnas(ParametrosInforme& p) {
    const qint32 n = qBound<qint32>(0, p.g_iNumeroColumnasInforme, 12);
    for (qint32 i = 0; i < n; ++i) {
        const Ventana v = VentanaColumna(p, i);
        p.g_adHastaColumna[size_t(n - i)] = v.hasta;
        p.g_adDesdeColumna[size_t(n - i)] = v.desde;
    }
}

QString CondicionRazas(const ParametrosInforme& p, db::Params& valores) {
    auto una = [&valores](qint32 id) {
        for (int k = 0; k < 4; ++k) valores.add(id);
        return QStringLiteral("(RazaAnimales.IDRaza1 = ? OR RazaAnimales.IDRaza2 = ? OR "
                              "RazaAnimales.IDRaza3 = ? OR RazaAnimales.IDRaza4 = ?)");
    };
    QString texto = una(p.g_iIDRazaInforme);
    for (qint32 id : p.g_aiRazasSecundariasInforme) texto += QStringLiteral(" AND ") + una(id);
    return texto;
}

}  // namespace corv::informe

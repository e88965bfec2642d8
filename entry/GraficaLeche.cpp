#include "entry/GraficaLeche.h"

#include "entry/PanelParto.h"
#include "platform/chart/chart.h"
#include "platform/core/conv.h"
#include "platform/db/database.h"

namespace corv::partos {

QString DibujarLecheParto(db::Database& db, chart::Chart& c, qint32 madre, int n, VariableLeche variable, bool puntos,
                          bool barras, const QString& identificacion) {
    const VentanaParto v = BuscarVentana(db, madre, n);
    if (!v.fecha.isValid()) return {};
    QString columna, prefijo, tituloValor, tituloDias;
    switch (variable) {
    case VariableLeche::Litros:
        columna = QStringLiteral("Litros");
        prefijo = QStringLiteral("Control Lechero - Animal ");
        tituloValor = QStringLiteral("Litros");
        tituloDias = QStringLiteral("Días");
        barras = false;
        break;
    case VariableLeche::TiempoOrdeno:
        columna = QStringLiteral("DuracionOrdeno");
        prefijo = QStringLiteral("Tiempo de ordeño - Animal ");
        tituloValor = QStringLiteral("Minutos");
        tituloDias = QStringLiteral("Días postparto");
        break;
    case VariableLeche::Alimento:
        columna = QStringLiteral("CantidadComida");
        prefijo = QStringLiteral("Consumo de alimento - Animal ");
        tituloValor = QStringLiteral("Kg");
        tituloDias = QStringLiteral("Días postparto");
        break;
    }
    const QString titulo = prefijo + identificacion;
    db::Params p{madre, conv::isoDate(v.fecha)};
    QString periodo = QStringLiteral(" AND Fecha >= ?");
    if (v.siguiente.isValid()) {
        periodo = QStringLiteral(" AND Fecha BETWEEN ? AND ?");
        p.add(conv::isoDate(v.siguiente));
    }
    // The column comes from the fixed switch above.
    auto q = db.query(QStringLiteral("SELECT ") + db::Database::quoteIdentifier(columna) +
                          QStringLiteral(" AS Valor, Fecha FROM ControlLechero WHERE IDAnimal = ?") + periodo +
                          QStringLiteral(" ORDER BY Fecha"),
                      p);
    chart::Series& s = c.addSeries(QStringLiteral("Parto ") + QString::number(n));
    s.setArgumentScale(variable == VariableLeche::Litros ? chart::ScaleType::Numerical : chart::ScaleType::Qualitative);
    while (q.next()) {
        const QDate f = conv::dateFromDb(q.value(QStringLiteral("Fecha")), false);
        s.addPoint(QVariant(static_cast<double>(v.fecha.daysTo(f))), q.value(QStringLiteral("Valor")));
    }
    c.clearTitles();
    c.addTitle(titulo);
    c.setLegendVisible(true);
    if (puntos) {
        s.setStyle(chart::Style::Point);
        s.setLabelsVisible(true);
        s.setMarkersVisible(true);
    } else if (barras) {
        s.setStyle(chart::Style::Bar);
        s.setLabelsVisible(true);
    } else {
        s.setStyle(chart::Style::Curve);
        s.setLabelsVisible(false);
        s.setMarkersVisible(false);
    }
    auto& y = c.diagram().axisY();
    y.setTitle(tituloValor);
    y.setTitleVisible(true);
    y.setLabelDecimals(0);
    auto& x = c.diagram().axisX();
    x.setTitle(tituloDias);
    x.setTitleVisible(true);
    x.setAutomaticRange(false);
    x.setMinimum(0);
    if (variable == VariableLeche::Litros) x.setMaximum(500);
    return titulo;
}

Persistencia PuntosPersistencia(db::Database& db, qint32 madre, int n) {
    Persistencia r;
    const VentanaParto v = BuscarVentana(db, madre, n);
    if (!v.fecha.isValid()) {
        r.estado = Persistencia::Estado::SinFecha;
        return r;
    }
    db::Params p{madre, conv::isoDate(v.fecha)};
    QString periodo = QStringLiteral(" AND Fecha >= ?");
    if (v.siguiente.isValid()) {
        periodo = QStringLiteral(" AND Fecha BETWEEN ? AND ?");
        p.add(conv::isoDate(v.siguiente));
    }
    auto filas = db.query(QStringLiteral("SELECT Fecha, Litros, EsPrimero FROM ControlLechero WHERE IDAnimal = ?") + periodo +
                              QStringLiteral(" ORDER BY Fecha, rowid"),
                          p)
                     .all();
    if (filas.empty()) {
        r.estado = Persistencia::Estado::SinDatos;
        return r;
    }
    if (conv::toNumber(filas.front().value(QStringLiteral("EsPrimero"))) == 0) {
        r.estado = Persistencia::Estado::SinPrimero;
        return r;
    }
    static constexpr int kObjetivos[10] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 305};
    double suma[10] = {}, media[10] = {};
    int cuenta[10] = {};
    for (const auto& f : filas) {
        const qint64 d = v.fecha.daysTo(conv::dateFromDb(f.value(QStringLiteral("Fecha")), false));
        for (int i = 0; i < 10; ++i)
            if (d > kObjetivos[i] - 15 && d <= kObjetivos[i] + 15) {
                suma[i] += conv::toNumber(f.value(QStringLiteral("Litros")));
                ++cuenta[i];
            }
    }
    for (int i = 0; i < 10; ++i)
        if (cuenta[i] > 0) media[i] = suma[i] / cuenta[i];
    const double referencia = conv::toNumber(filas.front().value(QStringLiteral("Litros")));
    for (int i = 0; i < 10; ++i) {
        const double previo = i == 0 ? referencia : media[i - 1];
        if (previo <= 0) continue;
        const double dias = i == 9 ? 35 : 30;
        const double valor = (media[i] - previo) / dias * 30 * 100 / previo;
        r.puntos.emplace_back(kObjetivos[i], conv::format(valor, QStringLiteral("##.##")));
    }
    return r;
}

void DibujarPersistencia(chart::Chart& c, const QString& titulo, const Persistencia& p) {
    c.removeAllSeries();
    c.clearTitles();
    chart::Series& s = c.addSeries(QString());
    s.setArgumentScale(chart::ScaleType::Numerical);
    for (const auto& [dia, valor] : p.puntos) s.addPoint(QVariant(dia), QVariant(valor));
    c.addTitle(titulo);
    c.setLegendVisible(false);
    s.setStyle(chart::Style::Bar);
    s.setColor(255);
    auto& y = c.diagram().axisY();
    y.setTitle(QStringLiteral("Porcentaje"));
    y.setTitleVisible(true);
    y.setLabelDecimals(2);
    auto& x = c.diagram().axisX();
    x.setTitle(QStringLiteral("Días Lactancia"));
    x.setTitleVisible(true);
    x.setAutomaticRange(false);
    x.setMinimum(0);
    x.setMaximum(320);
    x.setGridSpacing(30);
}

}  // namespace corv::partos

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

}  // namespace corv::partos

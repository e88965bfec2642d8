#include "entry/GraficaReproduccion.h"

#include "entry/PanelParto.h"
#include "platform/chart/chart.h"
#include "platform/core/conv.h"
#include "platform/db/database.h"

namespace corv::partos {

EventosReproduccion LeerEventosReproduccion(db::Database& db, qint32 madre, int n, const QDate& nacimiento,
                                            const QString& fechaEsperada, const QDate& hoy) {
    EventosReproduccion e;
    const VentanaParto v = BuscarVentana(db, madre, n);
    if (n <= 0) {
        const auto m = db.firstRow(QStringLiteral("SELECT Maxima FROM Categorias WHERE Etiqueta = 'Hembra Crecimiento II'"));
        e.inicio = m ? nacimiento.addMonths(static_cast<int>(conv::roundHalfEven(conv::toNumber(m->value(QStringLiteral("Maxima"))))))
                     : nacimiento;
    } else {
        if (!v.fecha.isValid()) {
            e.sinFecha = true;
            return e;
        }
        e.inicio = v.fecha;
    }
    e.fin = v.siguiente.isValid() ? v.siguiente : hoy;
    const QVariant g = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
    const int gestacion = g.isValid() && conv::isNumeric(g.toString()) ? static_cast<int>(conv::val(g.toString())) : 280;
    if (const auto esperada = conv::parseDate(fechaEsperada.trimmed()); esperada && !fechaEsperada.trimmed().isEmpty())
        e.concepcion.push_back(static_cast<double>(e.inicio.daysTo(esperada->addDays(-gestacion))));
    if (!e.inicio.isValid()) return e;
    const db::Params p{madre, conv::isoDate(e.inicio), conv::isoDate(e.fin)};
    auto q = db.query(QStringLiteral("SELECT Fecha, EsServicio FROM CaloresServicios WHERE IDAnimal = ? "
                                     "AND Fecha BETWEEN ? AND ? ORDER BY Fecha"),
                      p);
    while (q.next()) {
        const double dias = e.inicio.daysTo(conv::dateFromDb(q.value(QStringLiteral("Fecha")), false));
        (conv::toNumber(q.value(QStringLiteral("EsServicio"))) != 0 ? e.servicios : e.calores).push_back(dias);
    }
    auto r = db.query(QStringLiteral("SELECT Fecha FROM Palpaciones WHERE IDAnimal = ? AND Fecha BETWEEN ? AND ? ORDER BY Fecha"),
                      p);
    while (r.next()) e.palpaciones.push_back(e.inicio.daysTo(conv::dateFromDb(r.value(QStringLiteral("Fecha")), false)));
    return e;
}

void DibujarReproduccion(chart::Chart& c, const QString& titulo, const EventosReproduccion& e) {
    c.removeAllSeries();
    c.clearTitles();
    c.addTitle(titulo);
    c.setLegendVisible(true);
    const std::pair<const char*, const std::vector<double>*> series[] = {
        {"Calor", &e.calores}, {"Servicio", &e.servicios}, {"Concepción", &e.concepcion}, {"Palpación", &e.palpaciones}};
    const qint32 colores[] = {255, 65280, 16711680, 0};
    int i = 0;
    for (const auto& [nombre, dias] : series) {
        chart::Series& s = c.addSeries(QString::fromUtf8(nombre));
        for (double d : *dias) s.addPoint(QVariant(QString::fromUtf8(nombre)), QVariant(d));
        s.setStyle(chart::Style::Point);
        s.setLabelsVisible(true);
        s.setColor(colores[i++]);
    }
    c.diagram().setRotated(true);
    auto& y = c.diagram().axisY();
    y.setTitle(QStringLiteral("Días Abiertos"));
    y.setTitleVisible(true);
    y.setLabelDecimals(0);
    auto& x = c.diagram().axisX();
    x.setTitle(QStringLiteral("Evento"));
    x.setTitleVisible(true);
}

namespace {

void serieSalud(db::Database& db, chart::Chart& c, const QString& nombre, const QString& sql, qint32 id,
                const QDate& nacimiento, qint32 color) {
    chart::Series& s = c.addSeries(nombre);
    // One statement: the catalogue's names in order, then each name's dates as they come.
    auto q = db.query(sql, {id});
    while (q.next())
        s.addPoint(q.value(QStringLiteral("Nombre")),
                   QVariant(nacimiento.daysTo(conv::dateFromDb(q.value(QStringLiteral("Fecha")), false)) / 365.0));
    s.setStyle(chart::Style::Point);
    s.setLabelsVisible(false);
    s.setColor(color);
    c.diagram().setRotated(true);
    auto& y = c.diagram().axisY();
    y.setTitle(QStringLiteral("Años"));
    y.setTitleVisible(true);
    y.setLabelDecimals(1);
    auto& x = c.diagram().axisX();
    x.setTitle(QStringLiteral("Evento"));
    x.setTitleVisible(true);
}

}  // namespace

void DibujarEventosSalud(db::Database& db, chart::Chart& c, qint32 id, const QDate& nacimiento) {
    c.setLegendVisible(true);
    serieSalud(db, c, QStringLiteral("Curativa"),
               QStringLiteral("SELECT l.Descripcion AS Nombre, t.Fecha AS Fecha FROM ListaDiagnosticos l "
                              "JOIN Curativa t ON t.IDDiagnostico = l.IDDiagnostico "
                              "WHERE t.Fecha IS NOT NULL AND t.IDAnimal = ? ORDER BY l.Descripcion, l.IDDiagnostico, t.rowid"),
               id, nacimiento, 255);
    serieSalud(db, c, QStringLiteral("Preventiva"),
               QStringLiteral("SELECT l.DescripcionTratamiento AS Nombre, t.Fecha AS Fecha FROM ListaPreventiva l "
                              "JOIN PreventivaAplicada t ON t.IDPreventiva = l.IDPreventiva "
                              "WHERE t.Fecha IS NOT NULL AND t.IDAnimal = ? "
                              "ORDER BY l.DescripcionTratamiento, l.IDPreventiva, t.rowid"),
               id, nacimiento, 16711680);
}

}  // namespace corv::partos

#include "entry/GraficaPesaje.h"

#include "comun/Graficos.h"
#include "platform/chart/chart.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/db/database.h"

namespace corv::partos {

std::vector<PuntoGrafica> PuntosPesaje(db::Database& db, qint32 id) {
    const QDate nacimiento =
        conv::dateFromDb(db.scalar(QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {id}), false);
    struct Pesaje {
        QDate fecha;
        double peso;
    };
    std::vector<Pesaje> pesajes;
    auto q = db.query(QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? ORDER BY Fecha, rowid"), {id});
    while (q.next()) {
        const QDate f = conv::dateFromDb(q.value(QStringLiteral("Fecha")), false);
        if (!f.isValid()) continue;
        const double peso = conv::toNumber(q.value(QStringLiteral("Peso")));
        // A second weighing of one day replaces the first: no gain over zero days.
        if (!pesajes.empty() && pesajes.back().fecha == f) pesajes.back().peso = peso;
        else pesajes.push_back({f, peso});
    }
    std::vector<PuntoGrafica> puntos;
    if (pesajes.empty()) return puntos;
    auto edad = [&](const QDate& d) { return TextoEdad(conv::daysBetween(nacimiento, d)); };
    auto kilos = [](double v) { return conv::roundHalfEven(v); };
    if (pesajes.size() == 1) {
        puntos.push_back({edad(pesajes[0].fecha), kilos(pesajes[0].peso)});
        return puntos;
    }
    const QDate primera = pesajes.front().fecha;
    const qint64 lapso = primera.daysTo(pesajes.back().fecha);
    std::size_t siguiente = 1;
    auto ganancia = [&] {
        const Pesaje& a = pesajes[siguiente - 1];
        const Pesaje& b = pesajes[siguiente];
        return (b.peso - a.peso) / static_cast<double>(a.fecha.daysTo(b.fecha));
    };
    double g = ganancia();
    const int muestras = lapso <= 9 ? static_cast<int>(lapso) + 1 : 20;
    for (int k = 0; k < muestras; ++k) {
        const qint64 dia = lapso <= 9 ? k : Techo(k * static_cast<double>(lapso) / 19);
        const QDate d = primera.addDays(dia);
        while (d > pesajes[siguiente].fecha && siguiente + 1 < pesajes.size()) {
            ++siguiente;
            g = ganancia();
        }
        const Pesaje& previo = pesajes[siguiente - 1];
        puntos.push_back({edad(d), kilos(previo.peso + previo.fecha.daysTo(d) * g)});
    }
    return puntos;
}

void DibujarPesaje(chart::Chart& c, const QString& titulo, const std::vector<PuntoGrafica>& puntos) {
    c.removeAllSeries();
    c.clearTitles();
    chart::Series& s = c.addSeries(QStringLiteral("Pesaje"));
    s.setStyle(chart::Style::Line);
    for (const auto& p : puntos) s.addPoint(QVariant(p.argumento), QVariant(p.valor));
    c.addTitle(titulo);
    c.setLegendVisible(true);
    auto& x = c.diagram().axisX();
    x.setTitle(QStringLiteral("Edad"));
    x.setTitleVisible(true);
    x.setLabelAngle(270);
    auto& y = c.diagram().axisY();
    y.setTitle(QStringLiteral("Peso (Kgs)"));
    y.setTitleVisible(true);
    y.setLabelDecimals(0);
}

std::vector<PuntoGrafica> PuntosCondicion(db::Database& db, qint32 id) {
    const QDate nacimiento =
        conv::dateFromDb(db.scalar(QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {id}), false);
    std::vector<PuntoGrafica> puntos;
    auto q = db.query(QStringLiteral("SELECT Fecha, Condicion FROM CondicionCorporal WHERE IDAnimal = ? ORDER BY Fecha, rowid"),
                      {id});
    while (q.next()) {
        const QDate f = conv::dateFromDb(q.value(QStringLiteral("Fecha")), false);
        puntos.push_back({TextoEdad(conv::daysBetween(nacimiento, f)), conv::toNumber(q.value(QStringLiteral("Condicion")))});
    }
    return puntos;
}

void DibujarCondicion(chart::Chart& c, const QString& titulo, const std::vector<PuntoGrafica>& puntos) {
    c.removeAllSeries();
    c.clearTitles();
    chart::Series& s = c.addSeries(QStringLiteral("Condición Corporal"));
    s.setStyle(chart::Style::Bar);
    s.setLabelsVisible(false);
    for (const auto& p : puntos) s.addPoint(QVariant(p.argumento), QVariant(p.valor));
    c.addTitle(titulo);
    c.setLegendVisible(true);
    auto& x = c.diagram().axisX();
    x.setTitle(QStringLiteral("Edad"));
    x.setTitleVisible(true);
    x.setLabelAngle(270);
    auto& y = c.diagram().axisY();
    y.setTitle(QStringLiteral("Condición"));
    y.setTitleVisible(true);
    y.setLabelDecimals(0);
}

}  // namespace corv::partos

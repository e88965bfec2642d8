#pragma once
// The card's weight curve of one animal: the weight interpolated between its weighings and
// sampled on at most 20 days from the first weighing to the last, against the age.
#include <QString>
#include <vector>

namespace corv::db {
class Database;
}
namespace corv::chart {
class Chart;
}

namespace corv::partos {

struct PuntoGrafica {
    QString argumento;  // the age, as TextoEdad writes it
    double valor = 0;
};

// The points of the curve (none without weighings). Two weighings of one day count once,
// the later one. Fails with 94 when the animal has no birth date.
std::vector<PuntoGrafica> PuntosPesaje(db::Database& db, qint32 idAnimal);

// The weight chart on the chart: one series "Pesaje" in line style, the title, the legend,
// the axes "Edad" (labels turned 270 degrees) and "Peso (Kgs)" (no decimals).
void DibujarPesaje(chart::Chart& grafico, const QString& titulo, const std::vector<PuntoGrafica>& puntos);

// The body condition scores as stored, one point per scoring in date order.
std::vector<PuntoGrafica> PuntosCondicion(db::Database& db, qint32 idAnimal);
// One series "Condición Corporal" in bar style without value labels, the title, the
// legend, the axes "Edad" (270 degrees) and "Condición" (no decimals).
void DibujarCondicion(chart::Chart& grafico, const QString& titulo, const std::vector<PuntoGrafica>& puntos);

}  // namespace corv::partos

#pragma once
// The card's milk-recording charts per calving: litres, milking time or feed eaten against
// the days after the calving, one series per calving.
#include <QString>
#include <utility>
#include <vector>

namespace corv::db {
class Database;
}
namespace corv::chart {
class Chart;
}

namespace corv::partos {

enum class VariableLeche { Litros, TiempoOrdeno, Alimento };

// Adds the series "Parto n" of the calving to the chart and sets the chart's title, legend
// and axes; returns the title (the window's caption). The period ends on the nearest later
// calving that has a date (both days included), or stays open. Returns an empty text,
// drawing nothing, when the calving has no date.
QString DibujarLecheParto(db::Database& db, chart::Chart& grafico, qint32 madre, int numeroParto, VariableLeche variable,
                          bool puntos, bool barras, const QString& identificacion);

// The persistence of a lactation: for the targets 30, 60, …, 270 and 305 days after the
// calving, the change in percent per 30 days of the average litres of the target's window
// against the window before (the first against the first milking), as "##.##" texts.
struct Persistencia {
    enum class Estado { Bien, SinFecha, SinDatos, SinPrimero } estado = Estado::Bien;
    std::vector<std::pair<int, QString>> puntos;  // target day, value
};
Persistencia PuntosPersistencia(db::Database& db, qint32 madre, int numeroParto);
// One red bar series on days 0 to 320 (grid every 30), "Porcentaje" and "Días Lactancia".
void DibujarPersistencia(chart::Chart& grafico, const QString& titulo, const Persistencia& p);

}  // namespace corv::partos

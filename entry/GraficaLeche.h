#pragma once
// The card's milk-recording charts per calving: litres, milking time or feed eaten against
// the days after the calving, one series per calving.
#include <QString>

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

}  // namespace corv::partos

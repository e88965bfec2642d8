#pragma once
// The card's reproduction events chart of one calving period: heats, services, the
// conception implied by the expected calving and the palpations, at their days from the
// start of the period.
#include <QDate>
#include <QString>
#include <vector>

namespace corv::db {
class Database;
}
namespace corv::chart {
class Chart;
}

namespace corv::partos {

struct EventosReproduccion {
    bool sinFecha = false;  // calving n > 0 without a date: nothing to draw
    QDate inicio, fin;
    std::vector<double> calores, servicios, concepcion, palpaciones;  // days from the start
};

// The period runs from calving n (for 0: the end of the heifer stage, birth plus the upper
// age of "Hembra Crecimiento II" in months, or the birth without that row) to the nearest
// later dated calving, or to today.
EventosReproduccion LeerEventosReproduccion(db::Database& db, qint32 madre, int numeroParto, const QDate& nacimiento,
                                            const QString& fechaEsperada, const QDate& hoy = QDate::currentDate());

// Four point series "Calor" (red), "Servicio" (green), "Concepción" (blue), "Palpación"
// (black), each on its own category, on a rotated diagram: "Días Abiertos" and "Evento".
void DibujarReproduccion(chart::Chart& grafico, const QString& titulo, const EventosReproduccion& e);

// The animal's health history: every dated curative treatment by its diagnosis ("Curativa",
// red) and every dated preventive treatment by its name ("Preventiva", blue), each at the
// age in years ((date − birth) / 365), on a rotated diagram: "Años" (1 decimal), "Evento".
void DibujarEventosSalud(db::Database& db, chart::Chart& grafico, qint32 idAnimal, const QDate& nacimiento);

}  // namespace corv::partos

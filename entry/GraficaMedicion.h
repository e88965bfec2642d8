#pragma once
// The card's measurement charts (weight, sacrum height, scrotal perimeter, ultrasound): the
// measurements joined by straight lines and sampled on at most ten days from the first to
// the last, each sample labelled with the animal's age that day.
#include <QDate>
#include <vector>

#include "entry/GraficaPesaje.h"

namespace corv::partos {

struct Medicion {
    QDate fecha;
    double valor = 0;
};

// The samples of measurements in date order: one point for one measurement; a span of up to
// 9 days gives one point a day, a longer one ten points at Techo(k * span / 9) days. Two
// measurements of one date count once, the later one (a zero-day bracket has no slope).
std::vector<PuntoGrafica> MuestrasMedicion(const QDate& nacimiento, const std::vector<Medicion>& filas);

}  // namespace corv::partos

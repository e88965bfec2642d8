#pragma once
// Medians of per-animal values and the store of multi-farm values, shared by the report
// families, the listings, the analysis trees and the indicator computations.
//
// A median is taken in memory over values in ascending order. The two work tables
// tempMediana and tempMediana1 (valor DOUBLE) collect a column's values for callers that
// let the database sort them; a report run creates them (CrearTablasMediana), a column
// empties them, and CargarDatosMediana / CargarDatosMediana1 read one of them, sorted,
// into g_rsMediana.
#include <QString>
#include <QVariant>
#include <vector>

namespace corv::basInformes {

// The values of the median table read last, in ascending order.
inline std::vector<double> g_rsMediana;

// The median of values in ascending order: the middle one, or the mean of the two middle
// ones; 0 when there is none.
double Mediana(const std::vector<double>& ordenados);
// The same for values in any order (sorted here).
double MedianaDe(std::vector<double> valores);

// Drops and creates both median tables (the start of a run).
void CrearTablasMediana();
void BorrarTemporal();   // empties tempMediana
void BorrarTemporal1();  // empties tempMediana1
void IngresarDatoMediana(double valor);   // into tempMediana
void IngresarDatoMediana1(double valor);  // into tempMediana1
void CargarDatosMediana();   // tempMediana, sorted, into g_rsMediana
void CargarDatosMediana1();  // tempMediana1, sorted, into g_rsMediana

// Appends a (name, value) pair to MultifincaAciento, created when missing; the pair
// ("0", "0") empties the table instead.
void DatoMultifinca(const QString& nombreCampo, const QVariant& valor);

}  // namespace corv::basInformes

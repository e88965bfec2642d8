#pragma once
// The analysed population of a report run, in three steps that every family takes in
// this order:
// 1. GenerarSeleccionadosInformes: the animals (Incluidos) that the filter's population
//    criteria keep;
// 2. CalcularIntervaloPorParto: each animal's window in the parity the criterion asks for
//    (TempParto), or the run's whole period;
// 3. GenerarSeleccionadosDinamicos, per column: the stretches of a window during which
//    each animal was in every chosen group and paddock and in its parity window
//    (IncluidosDinamicos), or each animal's stay in the farm when no criterion applies.
// Every step is a fixed number of set statements, whatever the size of the herd.
#include <QDate>
#include <QString>
#include <optional>

namespace corv::basInformes {

// Days from birth to the heifer start (the upper age limit of "Hembra Crecimiento II" in
// months of 30.416 days, rounded to whole days): the rule of sb_FechaApta.
qint32 DiasHastaApta(double maximaMeses);
// The limit (Maxima) of "Hembra Crecimiento II"; none when the category is missing.
std::optional<double> MaximaNovilla();

// Rebuilds Incluidos from vw_InformePorTiempo and the criteria of Filtro (identification,
// sex, sire, dam and family; any parity criterion keeps only the reproductive females).
void GenerarSeleccionadosInformes();

// Rebuilds TempParto; true when a parity criterion was found.
bool CalcularIntervaloPorParto();

// Rebuilds IncluidosDinamicos for the window desde-hasta; true when a group, paddock or
// parity criterion applies (g_bFiltroPartoInforme tells the last).
bool GenerarSeleccionadosDinamicos(const QDate& desde, const QDate& hasta);

// The per-animal lookups behind the population criteria.
qint32 BuscarIDAnimalPorNombre(const QString& nombre);  // 0 when none
QString ObtenerSexoAnimal(qint32 idAnimal);             // "Hembras" or "Machos"
QString ObtenerNombrePadre(qint32 idAnimal);            // "" when none
QString ObtenerNombreMadre(qint32 idAnimal);

}  // namespace corv::basInformes

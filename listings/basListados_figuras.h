#pragma once
// The animal figures the listings, their filters and the animal history share: the
// listing's dates, the category at a date, the lactation figures, ages, breed text,
// weight gains, the occurrence counter, the relative cow value and the value by age.
//
// Each figure that a listing computes for every animal has two forms written on one rule:
// the function of one animal, for single callers, and the set form, which answers for a
// whole herd (or the animals of a listing) in a few statements. Dates are compared as the
// ISO texts they are stored as; "on or before D" is "before the day after D".
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/db/database.h"

namespace corv {

// One valuation price row (ParamValor): the upper age of its class in months, the sex it
// applies to (true: females) and the price per head.
struct cValor {
    QDate Fecha;
    qint16 Edad = 0;
    double Valor = 0;
    bool PorKilo = false;
    bool Sexo = false;
};

// The price list by age loaded for the valuation listing (30) and the transfers.
inline QList<cValor> colPreciosPorEdad;

// The age table of the relative cow value (listing 37): the positive margins of the cows
// of each age class (whole years, 0 to 25) and how many were added.
inline std::array<double, 26> dSumaMargenEdad{};
inline std::array<qint32, 26> iCuentaMargenEdad{};

namespace basListados {

// The single row of FechasListados (the first one); `hay` false when it has none.
struct FechasDelListado {
    QDate proyeccion, inicial, final_;
    bool hay = false;
};
FechasDelListado LeerFechas(db::Database& db);
// The dates as the named parameters a statement uses: :proy, :proy1 (the day after the
// projection), :ini, :fin, :fin1 (the day after the final date). Only the names the text
// holds are bound.
db::Params ParametrosFechas(const QString& sql, const FechasDelListado& f);

// Ids of animals as a temporary table (temp.tmpAnimalesListado, IDAnimal INTEGER PRIMARY
// KEY) that the set forms join; dropped when the object goes.
class ConjuntoAnimales {
public:
    ConjuntoAnimales(db::Database& db, const QList<qint32>& ids);
    ~ConjuntoAnimales();
    ConjuntoAnimales(const ConjuntoAnimales&) = delete;
    ConjuntoAnimales& operator=(const ConjuntoAnimales&) = delete;
    static QString tabla() { return QStringLiteral("temp.tmpAnimalesListado"); }

private:
    db::Database& db_;
};

// While a listing run holds one, the herd-wide breed texts and categories computed at the
// run's dates are kept and given again to the run's later steps (its selection asks the
// categories the table has just computed). Nothing can change a record meanwhile: the run's
// dialogs are modal. Gone with the object.
class MemoriaEjecucion {
public:
    MemoriaEjecucion();
    ~MemoriaEjecucion();
    MemoriaEjecucion(const MemoriaEjecucion&) = delete;
    MemoriaEjecucion& operator=(const MemoriaEjecucion&) = delete;

private:
    bool propia_ = false;
};

// ---- Ages, breeds, gains, counts -----------------------------------------------------

// Age in months as years and months: 27 -> "2.03", 130 -> "10.10".
QString CalculeEdad(double meses);
// The median of the values present in a column of a table or view of the farm (not null,
// not "-", not empty; read as their leading number); invalid when none. Only a table or
// view the farm has and one of its own columns reach the statement.
QVariant CalculoMediana(const QString& tabla, const QString& columna);
// Breed composition "50HO_50JE" of RazaAnimales; "-" when the animal has none.
QString RazaAnimal(qint32 idAnimal);
// The same for every animal with a composition row, in two statements; an animal whose row
// cannot be read as numbers is left out (RazaAnimal reports it).
QHash<qint32, QString> RazasAnimales(db::Database& db);

// Kilograms per day between the last two weighings ("0.000"); "-" without them or with no
// day between them.
QString GananciaDiariaPeso(qint32 idAnimal);
// Kilograms per day from the first weighing (or the default birth weight) to the last.
QString GananciaPesoAcumulada(qint32 idAnimal);
// The set forms, over the animals of the set table; an animal without a value is absent.
QHash<qint32, QString> GananciasDiariasPeso(db::Database& db);
QHash<qint32, QString> GananciasPesoAcumuladas(db::Database& db);

// How many times the value has been seen in this run of the column calculator (1, 2...).
qint32 ContadorOcurrencias(qint32 valor);
void ReiniciarContadorOcurrencias();

// ---- Category at the listing's dates ---------------------------------------------------

// The category name of the animal at the dates of FechasListados, by the farm's
// Categorias rows (Etiqueta, Nombre, Maxima); "  -" without row, sex or birth date.
QString Categoria(qint32 idAnimal);
// The same for every animal of the farm in four statements.
QHash<qint32, QString> Categorias(db::Database& db, const FechasDelListado& fechas);

// ---- Lactation figures -----------------------------------------------------------------

struct FigurasLactancia {
    QString total, promedio, total305, dias;  // "-" each when there is nothing to measure
};
// The lactation in which the cow was at `fecha`, measured up to that date.
FigurasLactancia ProduccionLechera(qint32 idAnimal, const QDate& fecha);
void ProduccionLechera(qint32 idAnimal, const QDate& fecha, QString& total, QString& promedio, QString& total305,
                       QString& dias);
// The set form: each animal at its own date.
QHash<qint32, FigurasLactancia> ProduccionesLecheras(db::Database& db, const QHash<qint32, QDate>& fechas);

// ---- Relative cow value (listing 37) -----------------------------------------------------

// Empties the age table; every build of listing 37 starts from it.
void VaciarTablaEdades();
// The age class of an age text "years.months": 0 to 25; -1 for 26 or more (outside the table).
qint32 ClaseEdad(const QString& edad);
// Adds a cow to the age table when her margin is positive and her class in the table.
void AgregarMargenEdad(const QString& edad, const QString& margen);
// A cow's relative value from the age table: margin × 100 ÷ class mean ("0.0"); "-" when
// her class has no cow, a mean below 1, or lies outside the table; nullopt when her margin
// is no number (the cell keeps what it had).
std::optional<QString> ValorRelativo(const QString& edad, const QString& margen);
// Writes ValorRelativoVaca into every row of Personalizado.
void CalcularValorRelativo();

// ---- Value by age (listing 30, transfers) --------------------------------------------------

// The per-head price list in force at the date into `precios`; false when none applies.
bool CargarPreciosPorEdad(const QDate& fecha, QList<cValor>& precios);
// The price of the youngest class of the sex (-1 female, 0 male) whose upper age reaches
// the animal's age at the valuation date; 0 when the list has no class for the sex.
double ValorAnimalPorEdad(const QDate& nacimiento, const QDate& valoracion, qint16 sexo, const QList<cValor>& precios);

}  // namespace basListados
}  // namespace corv

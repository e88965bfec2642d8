#pragma once
// Figures of the listing calculator's columns for every animal of a listing at once (the set
// table of ConjuntoAnimales), each beside the same rule for one animal. Dates are the run's.
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace corv::basListados {

// ---- Location and groups -------------------------------------------------------------------

// The name of the paddock whose stay covers the date (entered on or before it, open or left
// after it; of several, the latest entered); absent without one.
QHash<qint32, QString> LocalizacionesPotrero(db::Database& db, const QDate& fecha);

// The open group memberships of an animal, oldest first: entry dates ("d/mmm/yyyy") and the
// groups' names, each joined with ", "; "-" when it has none.
struct GruposAbiertos {
    QString fechas = QStringLiteral("-");
    QString nombres = QStringLiteral("-");
};
QHash<qint32, GruposAbiertos> GruposAbiertosConjunto(db::Database& db);
GruposAbiertos GruposAbiertosAnimal(db::Database& db, qint32 idAnimal);

// ---- Milk recordings ------------------------------------------------------------------------

// Litres, milking time and feed of the animal's last milk recording on or before the date
// (an empty value read as 0); absent without one, or when the date is not valid.
struct UltimoControl {
    double litros = 0, duracionOrdeno = 0, cantidadComida = 0;
};
QHash<qint32, UltimoControl> UltimosControlesLecheros(db::Database& db, const QDate& fecha);
UltimoControl UltimoControlLecheroAnimal(db::Database& db, qint32 idAnimal, const QDate& fecha);

// ---- Calvings ------------------------------------------------------------------------------

// A dated calving of a cow with its first calf's number and name (invalid when none).
struct PartoCria {
    QDate fecha;
    QVariant idCria, nombreCria;
    qint32 idParto = 0;
};
// Every dated calving of the listing's animals, oldest first.
QHash<qint32, QVector<PartoCria>> PartosConCria(db::Database& db);
QVector<PartoCria> PartosConCriaAnimal(db::Database& db, qint32 idAnimal);
// The mean calving interval up to the reference calving: the days from the earliest calving
// before it to it, over how many calvings precede it ("0"); "-" with fewer than two.
QString InterpartoPromedio(const QVector<PartoCria>& partos, const QDate& referencia);
// The name of the first calf of the calving on that day; "-" without calving or calf.
QString CriaDelParto(const QVector<PartoCria>& partos, const QDate& fecha);

// ---- Services, bulls and conception ---------------------------------------------------------

// A heat or service of a day: the bull's number and name, the employee's number and name.
struct CalorDelDia {
    QVariant idToro, nombreToro, idEmpleado, nombreEmpleado;
    bool toroEnHato = false;  // the bull is an animal of the farm
};
// The first heat or service of each animal's day (keyed by IDAnimal, then the day).
QHash<qint32, QHash<QDate, CalorDelDia>> CaloresPorDia(db::Database& db);
// "ToroUltServicio" and "EmpleadoServicio" of the day in the row's last-service cell.
QString ToroDelDia(const QHash<QDate, CalorDelDia>& calores, const QString& fechaUltServicio);
QString EmpleadoDelDia(const QHash<QDate, CalorDelDia>& calores, const QString& fechaUltServicio);

// Per animal: the bull of the last service since the last calving before the date ("-" when
// none), the sire of the last calf ("-" when none) and the conception date of the current
// pregnancy.
struct ServicioYConcepcion {
    QString toroPosparto = QStringLiteral("-");
    QString padreUltimaCria = QStringLiteral("-");
    QDate concepcion;
};
enum PartesServicio { ServicioPosparto = 1, PadreUltimaCria = 2, Concepcion = 4 };
// Only the parts asked are read; the others keep their defaults.
QHash<qint32, ServicioYConcepcion> ServiciosYConcepciones(db::Database& db, const QDate& fecha, int partes);
ServicioYConcepcion ServicioYConcepcionAnimal(db::Database& db, qint32 idAnimal, const QDate& fecha);

// The gestation days at the date: those found by the latest palpation from the last calving
// on or before the date (both days included), plus the days since it; absent (0) when that
// palpation found her empty or there is none.
QHash<qint32, qint32> DiasGestacionConjunto(db::Database& db, const QDate& fecha);

// ---- Condition and weight gains ------------------------------------------------------------

// The score of the latest body-condition record dated from the animal's last calving on or
// before the date to the date; absent (no score) without one.
QHash<qint32, double> CondicionesCorporales(db::Database& db, const QDate& fecha);

// What the accumulated gains of an animal read: birth, sex, first weighing and the last one.
struct DatosGanancia {
    QDate nacimiento;
    bool hembra = false;      // an empty sex counts as male
    std::optional<bool> sexo;  // as stored
    QDate primera;            // the first weighing's day; invalid without weighings
    std::optional<double> primerPeso;
    QDate ultima;             // sb_UltimoPesaje
    std::optional<double> ultimoPeso;
};
QHash<qint32, DatosGanancia> DatosGanancias(db::Database& db);
DatosGanancia DatosGananciaAnimal(db::Database& db, qint32 idAnimal);

// The three farm parameters of the gains, read once per run; absent when the row is missing
// or holds no number.
struct ParametrosGanancia {
    std::optional<double> diasPrimerPeso, pesoHembras, pesoMachos;
};
ParametrosGanancia LeerParametrosGanancia(db::Database& db);

// "GanPesoAcum": from the row's own cells ("Peso", "Fecha" when the first weighing was early;
// "UltimoPeso", "FechaUltimoPesaje" otherwise), three decimals; "-" without weighings, a
// missing parameter, birth date or cell, or no day to divide by.
QString GanPesoAcum(const DatosGanancia& d, const ParametrosGanancia& p, const QString& peso, const QString& fecha,
                    const QString& ultimoPeso, const QString& fechaUltimoPesaje);
// "Ganacia acumulada": from the last weighing, its weight as a whole number.
QString GananciaAcumuladaUltimoPesaje(const DatosGanancia& d, const ParametrosGanancia& p);

// ---- Open days and expected calving --------------------------------------------------------

// What the open days and the expected calving read of an animal: its sex, its conception
// (sb_FechaConcepcion), its fitness date (sb_FechaApta) and its last calving (sb_UltimoParto),
// each view's row told apart from a null value.
struct DatosDiasAbiertos {
    bool enAnimales = false;
    std::optional<bool> hembra;  // absent when Sexo is null
    QDate concepcion;            // invalid: no conception
    bool filaApta = false;
    QDate apta;                  // invalid with a row: a null date
    bool filaUltimoParto = false;
    QDate ultimoParto;
};
QHash<qint32, DatosDiasAbiertos> DatosDiasAbiertosConjunto(db::Database& db);
DatosDiasAbiertos DatosDiasAbiertosAnimal(db::Database& db, qint32 idAnimal);

// The cell texts. "Calculado" leaves the cell as it was; a null QString makes it null.
// "DiasAbiertos": at the projection date, counted from the last calving (when she calved
// strictly before the date) or from her fitness date, up to her conception or the date.
QString DiasAbiertos(const DatosDiasAbiertos& d, const QVector<PartoCria>& partos, const QDate& proyeccion);
// "DiasAbiertosServicio": up to the row's service date, from her last calving before it.
QString DiasAbiertosServicio(const DatosDiasAbiertos& d, const QVector<PartoCria>& partos, const QDate& proyeccion,
                             const QString& fServicio);
// "PartoEsperado": the conception plus the farm's gestation length ("yyyy/mm/dd"); "-"
// without a conception; unchanged without a usable gestation length.
QString PartoEsperado(const DatosDiasAbiertos& d, const std::optional<double>& gestacion);

// A pregnancy check: its day and the gestation days it found (absent when not recorded).
struct PalpacionDia {
    QDate fecha;
    std::optional<qint32> diasGestacion;
};
// Every dated palpation of the listing's animals, oldest first.
QHash<qint32, QVector<PalpacionDia>> PalpacionesConjunto(db::Database& db);
QVector<PalpacionDia> PalpacionesAnimal(db::Database& db, qint32 idAnimal);

// "PartoEsperadoPalpacion" of a treatment scheduled by days relative to calving: the calving
// it refers to and the treatment's date ("yyyy/mm/dd"), "-" in both when it is not due in the
// period; "Calculado" and a null date leave both as they were. `gestacion` is the run's length.
struct TratamientoPorParto {
    QString parto, fechaAplica;
};
TratamientoPorParto PartoEsperadoPalpacion(const QVector<PalpacionDia>& palpaciones, const QVector<PartoCria>& partos,
                                          qint16 dias, qint16 gestacion, const QDate& inicial, const QDate& final_);

// "PartoEsperadoServicios": the expected calving ("d/mmm/yyyy") of the row's service when the
// palpation on the day of her last one places her conception on that service, with the number
// of that calving (the greatest number of her calvings before the service plus 1, 0 without
// one); "-" and no number otherwise, or without a gestation length.
struct PartoDelServicio {
    QString parto = QStringLiteral("-");
    std::optional<qint32> numero;
};
PartoDelServicio PartoEsperadoServicios(const QVector<PalpacionDia>& palpaciones, const QVector<PartoCria>& partos,
                                        const QString& fUltPalpacion, const QString& fServicio,
                                        const std::optional<double>& gestacion);

}  // namespace corv::basListados

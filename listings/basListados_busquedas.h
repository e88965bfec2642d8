#pragma once
// Lookups of one animal at a date that the population selector and the report filters
// ask (gestation, services, the last service, the last milk recording), the word splitter
// of a saved query, the family query, and the two row filters of the paddock listings.
//
// Each lookup is one SQL expression over Animales a (comun/SqlFijo.h), run for one animal
// or for the animals of a set table; both forms take the same text.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

namespace corv::basListados {

// The n-th word of a saved query's text; `cuenta` receives the words begun before the scan
// ended. Blanks, commas, semicolons and line breaks separate words; a name in brackets is
// one word, brackets included.
QString SiguientePalabra(qint16 n, const QString& texto, qint16& cuenta);

// The family query of an animal: fixed text with its number bound in `valores`.
SqlFijo ObtenerConsultaFamilia(qint32 idAnimal, db::Params& valores);

// Days of gestation reached at the date (gestation length less the days to the expected
// calving of the first palpation that expects it on or after the date); -1 when none.
qint16 DiasGestacion(qint32 idAnimal, const QDate& fecha, qint16 gestacion);
// Services since the last calving on or before the date (every one up to it without a
// calving); -1 for a male or an unknown sex; 0 for an animal without a row.
qint16 NumeroServicios(qint32 idAnimal, const QDate& fecha);
// Days from the last service to the date; 0 when none or when a calving followed it; -1
// for a male or an unknown sex.
qint16 DiasUltimoServicio(qint32 idAnimal, const QDate& fecha);
// Litres of the last milk recording on or before the date; -1 when none.
double UltimoControlLechero(qint32 idAnimal, const QDate& fecha);

// The expressions of the lookups above, for the set forms: over Animales a with the date
// :d and the day after it :d1 (and :g, the gestation length).
SqlFijo ExpresionDiasGestacion();
SqlFijo ExpresionNumeroServicios();
SqlFijo ExpresionDiasUltimoServicio();
SqlFijo ExpresionUltimoControlLechero();
// The value of `expresion` for every animal of the set table (ConjuntoAnimales), with the
// date bound as :d/:d1 and the extra values `otros`.
QHash<qint32, QVariant> ValoresConjunto(db::Database& db, SqlFijo expresion, const QDate& fecha,
                                        const db::Params& otros = {});
// The same expression for one animal; invalid when it has no row.
QVariant ValorAnimal(db::Database& db, SqlFijo expresion, qint32 idAnimal, const QDate& fecha,
                     const db::Params& otros = {});

// Keeps in Personalizado the rows of the chosen labours, then of the chosen paddocks; each
// list holds ids between single quotes joined by ", " (as the filter dialogs give them);
// an empty list keeps every row. The ids are bound, one placeholder each.
void FiltrarLabores(const QString& labores, const QString& potreros);
void FiltrarPotreros(const QString& potreros);
// The ids of such a list, without their quotes.
QStringList IdsDeLista(const QString& lista);

}  // namespace corv::basListados

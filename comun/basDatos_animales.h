#pragma once
// Small questions about animals that many screens ask (herd count, shown name, animal
// chooser, last calving, reference milk recording, expected calving) and the two
// reproduction writes (embryonic reabsorption, removal of embryo transfers).
// All of them work on the open farm (g_dbFinca) and keep nothing between calls.
#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/database.h"

class QComboBox;

namespace corv {

// Litres of the recording that basDatos::FechaControlLechero found last (0 when none):
// its second result, read by the caller right after the call.
inline double g_dLitrosControlLechero = 0;

namespace basDatos {

// "No date" in every date result here: day 0 of the classic date serial.
inline QDate fechaCero() { return QDate(1899, 12, 30); }

// Animals present on the farm today (no straws), as decimal digits; "" on failure.
QString TotalAnimales();
// Its statement (parameter :d, today's ISO date): for the benchmarks' raw side.
QString ConsultaTotalAnimales();

// Identificacion.Nombre when neither null nor empty, else Animales.Nombre; "" when no
// animal has the id.
QString ObtenerNombre(qint32 idAnimal);

// Every animal under identification type tipo. Type 1: every column of Animales, by
// Nombre. Types 2-7: IdAnimal, the type's shown value as Nombre (the animal's own name
// when it has none) and Presente, by that value. Any other type: the same three columns
// with the animal's own name. Empty on failure.
std::vector<db::Row> ObtenerRecordSetIdentificacion(int tipo);

// Refills the animal chooser: an optional "(Nuevo)" item (data 0), then the animals by
// identification when g_iTipoIdentificacion is 2 (absent ones marked "[x  NP]"), else
// their bare numbers in ascending order. Item data: the animal's number.
void LeeIdentificaciones(QComboBox* combo, bool nuevoAnimal, int tipo);

// The animal's latest calving on or before fecha; fechaCero() when none.
QDate FechaUltimoParto(qint32 idAnimal, const QDate& fecha);

// Mode 1: the first milking (EsPrimero) of the lactation that starts at fecha, looked for
// up to the first calving after fecha. Any other mode: the latest recording on or after
// fecha. Sets g_dLitrosControlLechero to its litres; fechaCero() and 0 when none.
QDate FechaControlLechero(qint32 idAnimal, const QDate& fecha, qint16 modo);

// fecha - diasPrenez + the farm parameter DiasGestacion (280 days when it is empty or not a
// number); fechaCero() only for an invalid date.
QDate CalculaFechaParto(const QDate& fecha, qint32 diasPrenez);

// Records an embryonic reabsorption: the curative row (diagnosis 23, "+") and the empty
// palpation row (finding 44), each unless the day already has one.
void CreaReabsorcionEmbrionaria(qint32 idAnimal, const QDate& fecha);

// Deletes the embryo-transfer rows of the recipient's current pregnancy (after her last
// calving on or before the day, up to the day; an invalid day is today), each logged for
// the web copy; the log and the deletion stand or fall together.
void EliminarTransferenciaEmbrion(qint32 idAnimal, const QDate& fecha = QDate());

}  // namespace basDatos
}  // namespace corv

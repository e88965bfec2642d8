#pragma once
// What every event record shares: date texts turned into calendar days and back, the
// loading of a row's columns into fields with the null rule (a NULL number is -1, a NULL
// text or date is ""), the switch parameters, and the joining of messages.
//
// Dates reach the records as text: "dd/mm/yyyy" from screens and cells (month names too),
// "yyyy-mm-dd" from the milking machine. Both go through conv; a text that names no day,
// and the zero date 30/12/1899, give an invalid QDate, so that day is never stored.
#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/db/database.h"

namespace corv::registro {

// The calendar day a date text names; invalid for "", a text that is no date, and the zero date.
QDate dia(const QString& texto);
// The day as the database stores it; NULL when the text names none.
QVariant diaDb(const QString& texto);
QVariant diaDb(const QDate& fecha);
// The short date text of a day ("dd/MM/yyyy"); "" for an invalid day.
QString texto(const QDate& fecha);
// A stored date as date text, with " HH:mm:ss" when it carries a time of day; "" for NULL.
QString textoFechaHora(const QVariant& valor);

// The null rule of the loads. A column the row lacks leaves the field as it was.
void cargar(const db::Row& fila, const char* columna, qint32& campo);
void cargar(const db::Row& fila, const char* columna, qint16& campo);
void cargar(const db::Row& fila, const char* columna, double& campo);
void cargar(const db::Row& fila, const char* columna, bool& campo);  // copied as it is; NULL false
void cargar(const db::Row& fila, const char* columna, QString& campo);
// A date column: its short date text (with the time of day when it has one).
void cargarFecha(const QString& columna, const db::Row& fila, QString& campo);

// A switch parameter: on when its value reads as a number other than 0.
bool activo(const QString& valorParametro);

// Appends one message with its line end.
inline void agregar(QString& mensajes, const QString& mensaje) { mensajes += mensaje + QStringLiteral("\r\n"); }

// Days from one day to another (negative when `hasta` comes first); 0 when either is invalid.
qint64 dias(const QDate& desde, const QDate& hasta);

// The gestation length of the farm in days: the parameter DiasGestacion, 280 when it is
// empty or not a number (a fresh read of the parameters).
qint32 diasGestacion();

}  // namespace corv::registro

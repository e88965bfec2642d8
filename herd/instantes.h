#pragma once
// Dates of the animal record reckoned as instants, for ages and day counts. UTC, so that
// no clock change shortens a day.
#include <QDateTime>
#include <QVariant>
#include <cmath>

#include "platform/core/conv.h"

namespace corv::instantes {

// A stored date or date-time; NULL fails with 94 (an animal without a birth date has no
// age), text that is not a date with 13.
inline QDateTime instante(const QVariant& v) {
    const QDateTime t = conv::dateTimeFromDb(v);
    return QDateTime(t.date(), t.time(), Qt::UTC);
}
inline QDateTime medianoche(const QDate& d) { return QDateTime(d, QTime(0, 0), Qt::UTC); }
inline double dias(const QDateTime& desde, const QDateTime& hasta) { return desde.msecsTo(hasta) / 86400000.0; }
// Whole months of the program's month, towards minus infinity.
inline qint16 meses(const QDateTime& desde, const QDateTime& hasta) {
    return conv::toShortInt(QVariant(std::floor(dias(desde, hasta) / conv::kDaysPerMonth)));
}

}  // namespace corv::instantes

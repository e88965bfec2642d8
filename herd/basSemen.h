#pragma once
// The semen-records functions that other windows call on a straw issue.
#include <QDate>
#include <QtGlobal>

namespace corv::basSemen {

// Undoes the straw issue of a service: the first issue of the straw (IDElemento) dated
// that day, logged for the web copy and deleted together. Nothing for an invalid date or
// when there is none. Throws corv::Error: the caller's own transaction (a grid's deletion)
// then stands or falls with it.
void EliminarSalidaSemen(qint32 idElemento, const QDate& fecha);

}  // namespace corv::basSemen

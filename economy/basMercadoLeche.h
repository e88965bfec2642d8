#pragma once
// What the milk-sale invoices' screens ask of the stored invoices (table Mercado).
#include <QDate>
#include <QString>

namespace corv::basMercadoLeche {

// True when an invoice with that number, buyer and date (the day) is stored.
bool validarFactura(const QString& numero, double idComprador, const QDate& fecha);

}  // namespace corv::basMercadoLeche

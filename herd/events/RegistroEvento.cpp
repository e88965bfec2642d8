#include "herd/events/RegistroEvento.h"

#include <cmath>

#include "comun/CParametrosVarios.h"
#include "platform/core/conv.h"

namespace corv::registro {

namespace {

const QDate kFechaCero(1899, 12, 30);

// The value of a column the row has; nullopt when the row lacks it.
const QVariant* valor(const db::Row& fila, const char* columna) {
    const QString c = QString::fromLatin1(columna);
    if (!fila.has(c)) return nullptr;
    return &fila.value(c);
}

}  // namespace

QDate dia(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const auto f = conv::parseDate(t);
    if (!f || !f->isValid() || *f == kFechaCero) return {};
    return *f;
}

QVariant diaDb(const QString& texto) { return conv::dateToDb(dia(texto)); }

QVariant diaDb(const QDate& fecha) {
    if (!fecha.isValid() || fecha == kFechaCero) return {};
    return conv::dateToDb(fecha);
}

QString texto(const QDate& fecha) {
    if (!fecha.isValid()) return {};
    return conv::formatDate(fecha, QStringLiteral("dd/mm/yyyy"));
}

QString textoFechaHora(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    const QString t = v.toString().trimmed();
    const auto f = conv::parseDateTime(t);
    if (!f) return t;
    if (f->time() == QTime(0, 0)) return texto(f->date());
    return texto(f->date()) + QLatin1Char(' ') + f->time().toString(QStringLiteral("HH:mm:ss"));
}

void cargar(const db::Row& fila, const char* columna, qint32& campo) {
    if (const QVariant* v = valor(fila, columna)) campo = v->isValid() ? conv::toInt(*v) : -1;
}

void cargar(const db::Row& fila, const char* columna, qint16& campo) {
    if (const QVariant* v = valor(fila, columna)) campo = v->isValid() ? conv::toShortInt(*v) : qint16(-1);
}

void cargar(const db::Row& fila, const char* columna, double& campo) {
    if (const QVariant* v = valor(fila, columna)) campo = v->isValid() ? conv::toNumber(*v) : -1.0;
}

void cargar(const db::Row& fila, const char* columna, bool& campo) {
    if (const QVariant* v = valor(fila, columna)) campo = v->isValid() && conv::toNumber(*v) != 0;
}

void cargar(const db::Row& fila, const char* columna, QString& campo) {
    if (const QVariant* v = valor(fila, columna)) campo = v->isValid() ? v->toString() : QString();
}

void cargarFecha(const QString& columna, const db::Row& fila, QString& campo) {
    if (!fila.has(columna)) return;
    campo = textoFechaHora(fila.value(columna));
}

bool activo(const QString& valorParametro) {
    const auto n = conv::parseNumber(valorParametro.trimmed());
    return n && *n != 0;
}

qint64 dias(const QDate& desde, const QDate& hasta) {
    if (!desde.isValid() || !hasta.isValid()) return 0;
    return desde.daysTo(hasta);
}

qint32 diasGestacion() {
    const auto n = conv::parseNumber(CParametrosVarios().DiasGestacion().trimmed());
    if (!n || !std::isfinite(*n)) return 280;
    return static_cast<qint32>(std::floor(*n));
}

}  // namespace corv::registro

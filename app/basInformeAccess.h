#pragma once
// Export of the farm's topic tables for a period into a separate database, a copy of the
// template "Plantilla.access" (a plain SQLite file holding one table per topic). Each
// topic's query runs on the open farm and its rows are appended to the topic's table,
// column by column by name.
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace corv::basInformeAccess {

inline constexpr qint16 kNumeroTemas = 11;

// A topic's SELECT on the farm file, with the period bound as values (":Inicial", ":Final").
struct ConsultaTema {
    QString sql;
    db::Params params;
};

// The target table of topic 1..11 ("Grupo" ... "ControlLechero"); empty for any other number.
QString ObtenerTablaInformeAccess(qint16 tema);
// The topic's SELECT for the period; empty text for any other number.
ConsultaTema ObtenerQueryInformeAccess(qint16 tema, const QDate& inicial, const QDate& final);

// Rebuilds the four work tables in the farm file. Failures are skipped statement by
// statement; false when any statement failed (the topics that read them may be incomplete).
bool CrearTablasTemporales();

// Appends the topic's rows to its table in the open target. False when a row or a value
// was left out or the topic could not be read or written.
bool CopiarTablaInforme(qint16 tema, const QDate& inicial, const QDate& final);

// Runs the whole export into the database at `ruta` (already a copy of the template), for
// the period of FechasListados, under the progress window. True only when every topic was
// copied whole; otherwise `temasFallidos` (when given) names the topics' tables that failed
// and, when the export could not run at all, holds nothing.
bool GenerarInformeAccess(const QString& ruta, QStringList* temasFallidos = nullptr);

}  // namespace corv::basInformeAccess

#include "platform/db/solo_lectura.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/db/connection.h"

namespace corv::db {
namespace {

Error rechazo(const QString& detalle) {
    QString texto = QStringLiteral("La expresión no es una consulta de solo lectura.");
    if (!detalle.isEmpty()) texto += QStringLiteral(" ") + detalle;
    return Error(nerr::SyntaxError, texto);
}

// A comment or a ";" outside quoted text would let the expression end the statement it is
// put into, or hide the rest of it.
bool cortaLaSentencia(const QString& t) {
    QChar cierre;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!cierre.isNull()) {
            if (c == cierre) {
                // A doubled quote inside the same quotes is the quote itself.
                if (cierre != QLatin1Char(']') && i + 1 < t.size() && t.at(i + 1) == cierre) ++i;
                else cierre = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) cierre = c;
        else if (c == QLatin1Char('[')) cierre = QLatin1Char(']');
        else if (c == QLatin1Char(';')) return true;
        else if (c == QLatin1Char('-') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('-')) return true;
        else if (c == QLatin1Char('/') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('*')) return true;
    }
    return !cierre.isNull();  // an unclosed quote swallows what follows
}

int autorizar(void*, int accion, const char* a, const char*, const char*, const char*) {
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        return (a && sqlite3_stricmp(a, "load_extension") == 0) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

}  // namespace

void comprobarExpresionSoloLectura(Database& db, const QString& expresion, const QString& desde) {
    if (expresion.trimmed().isEmpty()) throw rechazo(QString());
    if (cortaLaSentencia(expresion)) throw rechazo(QString());
    sqlite3* raw = db.connection().raw();
    if (!raw) throw detail::closedError();
    const QByteArray sql =
        (QStringLiteral("SELECT (") + expresion + QStringLiteral(") FROM ") + desde + QStringLiteral(" LIMIT 0")).toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    sqlite3_set_authorizer(raw, &autorizar, nullptr);
    const int rc = sqlite3_prepare_v2(raw, sql.constData(), int(sql.size()), &st, &resto);
    sqlite3_set_authorizer(raw, nullptr, nullptr);
    const QString mensaje = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(raw));
    const bool unaColumna = st && sqlite3_column_count(st) == 1 && sqlite3_stmt_readonly(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) throw rechazo(mensaje);
    if (!unaColumna || (resto && *resto)) throw rechazo(QString());
}

}  // namespace corv::db

#include "listings/basListados_busquedas.h"

#include <QRegularExpression>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/basListados_figuras.h"
#include "platform/core/conv.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

bool separador(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

db::Params conFecha(const QString& sql, const QDate& fecha, const db::Params& otros) {
    db::Params p;
    for (const auto& [n, v] : otros.named()) p.set(n, v);
    if (sql.contains(QLatin1String(":d1"))) p.set(QStringLiteral(":d1"), conv::dateToDb(fecha.addDays(1)));
    if (sql.contains(QRegularExpression(QStringLiteral(":d\\b")))) p.set(QStringLiteral(":d"), conv::dateToDb(fecha));
    return p;
}

}  // namespace

QString SiguientePalabra(qint16 n, const QString& texto, qint16& cuenta) {
    QString resultado;
    cuenta = 0;
    qsizetype pos = 0;
    const qsizetype largo = texto.size();
    while (pos < largo) {
        ++cuenta;
        const qsizetype inicio = pos;
        bool corchete = false;
        qsizetype j = pos;
        for (; j < largo; ++j) {
            const QChar c = texto.at(j);
            if (c == QLatin1Char('[')) corchete = true;
            else if (c == QLatin1Char(']')) corchete = false;
            else if (!corchete && separador(c)) break;
        }
        const QString palabra = texto.mid(inicio, j - inicio);
        if (j >= largo) {
            if (cuenta == n) resultado = palabra;
            break;
        }
        const QChar c = texto.at(j);
        if (cuenta == n) {
            resultado = palabra;
            pos = j + 1;
        } else if (c == QLatin1Char(',')) {
            pos = j + 2;  // the blank that follows a comma in a query text
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            pos = j + 1;
            if (pos < largo && (texto.at(pos) == QLatin1Char('\r') || texto.at(pos) == QLatin1Char('\n'))) ++pos;
        } else if (c == QLatin1Char(';')) {
            break;
        } else {
            pos = j + 1;
        }
    }
    if (n <= 0) return QString();
    return resultado;
}

SqlFijo ObtenerConsultaFamilia(qint32 idAnimal, db::Params& valores) {
    valores.add(idAnimal);
    return SqlFijo("SELECT Familia AS descripcion FROM Animales AS a WHERE a.IDAnimal = ?");
}

// ---- Lookups at a date ------------------------------------------------------------------------

SqlFijo ExpresionDiasGestacion() {
    return SqlFijo(
        "coalesce((SELECT :g - CAST(julianday(substr(p.FechaPartoEsperado, 1, 10)) - julianday(:d) AS INTEGER) "
        "FROM Palpaciones p WHERE p.IDAnimal = a.IDAnimal AND p.FechaPartoEsperado >= :d AND p.Fecha < :d1 "
        "ORDER BY p.FechaPartoEsperado LIMIT 1), -1)");
}

SqlFijo ExpresionNumeroServicios() {
    return SqlFijo(
        "CASE WHEN a.Sexo IS NULL OR a.Sexo = 0 THEN -1 ELSE "
        "(SELECT count(*) FROM CaloresServicios c WHERE c.IDAnimal = a.IDAnimal AND c.EsServicio <> 0 "
        "AND c.Fecha < :d1 AND c.Fecha >= coalesce((SELECT substr(max(p.Fecha), 1, 10) FROM Partos p "
        "WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :d1), '')) END");
}

SqlFijo ExpresionDiasUltimoServicio() {
    return SqlFijo(
        "CASE WHEN a.Sexo IS NULL OR a.Sexo = 0 THEN -1 ELSE "
        "coalesce((SELECT CASE WHEN EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
        "AND p.Fecha > s.S AND p.Fecha < :d1) THEN 0 "
        "ELSE CAST(julianday(:d) - julianday(substr(s.S, 1, 10)) AS INTEGER) END "
        "FROM (SELECT max(c.Fecha) AS S FROM CaloresServicios c WHERE c.IDAnimal = a.IDAnimal "
        "AND c.EsServicio <> 0 AND c.Fecha < :d1) s WHERE s.S IS NOT NULL), 0) END");
}

SqlFijo ExpresionUltimoControlLechero() {
    return SqlFijo(
        "coalesce((SELECT c.Litros FROM ControlLechero c WHERE c.IDAnimal = a.IDAnimal AND c.Fecha < :d1 "
        "ORDER BY c.Fecha DESC LIMIT 1), -1)");
}

QHash<qint32, QVariant> ValoresConjunto(db::Database& db, SqlFijo expresion, const QDate& fecha, const db::Params& otros) {
    const QString sql = QStringLiteral("SELECT a.IDAnimal, ") + expresion.texto() +
                        QStringLiteral(" FROM Animales a WHERE a.IDAnimal IN (SELECT IDAnimal FROM ") +
                        ConjuntoAnimales::tabla() + QLatin1Char(')');
    QHash<qint32, QVariant> r;
    auto q = db.query(sql, conFecha(sql, fecha, otros));
    while (q.next()) r.insert(q.value(0).toInt(), q.value(1));
    return r;
}

QVariant ValorAnimal(db::Database& db, SqlFijo expresion, qint32 idAnimal, const QDate& fecha, const db::Params& otros) {
    const QString sql = QStringLiteral("SELECT ") + expresion.texto() + QStringLiteral(" FROM Animales a WHERE a.IDAnimal = :id");
    db::Params p = conFecha(sql, fecha, otros);
    p.set(QStringLiteral(":id"), idAnimal);
    const auto fila = db.firstRow(sql, p);
    return fila ? fila->value(0) : QVariant();
}

qint16 DiasGestacion(qint32 idAnimal, const QDate& fecha, qint16 gestacion) {
    Procedimiento p(QStringLiteral("DiasGestacion"), kModulo);
    p.paso = 1;
    qint16 r = -1;
    p.ejecutar([&] {
        const QVariant v = ValorAnimal(BaseFinca(), ExpresionDiasGestacion(), idAnimal, fecha,
                                       db::Params::named({{QStringLiteral(":g"), gestacion}}));
        if (v.isValid()) r = conv::toShortInt(v);
    });
    return r;
}

qint16 NumeroServicios(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("NumeroServicios"), kModulo);
    p.paso = 1;
    qint16 r = 0;
    p.ejecutar([&] {
        const QVariant v = ValorAnimal(BaseFinca(), ExpresionNumeroServicios(), idAnimal, fecha);
        if (v.isValid()) r = conv::toShortInt(v);
    });
    return r;
}

qint16 DiasUltimoServicio(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("DiasUltimoServicio"), kModulo);
    p.paso = 1;
    qint16 r = 0;
    p.ejecutar([&] {
        const QVariant v = ValorAnimal(BaseFinca(), ExpresionDiasUltimoServicio(), idAnimal, fecha);
        if (v.isValid()) r = conv::toShortInt(v);
    });
    return r;
}

double UltimoControlLechero(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("UltimoControlLechero"), kModulo);
    p.paso = 1;
    double r = -1;
    p.ejecutar([&] {
        const QVariant v = ValorAnimal(BaseFinca(), ExpresionUltimoControlLechero(), idAnimal, fecha);
        if (v.isValid()) r = conv::toNumber(v);
    });
    return r;
}

// ---- Row filters of the paddock listings --------------------------------------------------------

QStringList IdsDeLista(const QString& lista) {
    QStringList ids;
    for (QString parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        parte = parte.trimmed();
        if (parte.size() >= 2 && parte.startsWith(QLatin1Char('\'')) && parte.endsWith(QLatin1Char('\'')))
            parte = parte.mid(1, parte.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        ids << parte;
    }
    return ids;
}

namespace {

void quedarse(Procedimiento& p, const char* columna, const QString& lista) {
    const QStringList ids = IdsDeLista(lista);
    if (ids.isEmpty()) return;
    db::Params valores;
    for (const QString& id : ids) valores.add(id);
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("DELETE FROM Personalizado WHERE ") + QString::fromLatin1(columna) +
                             QStringLiteral(" NOT IN (") + QStringList(ids.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                             QLatin1Char(')'),
                         valores);
    });
}

}  // namespace

void FiltrarLabores(const QString& labores, const QString& potreros) {
    Procedimiento p(QStringLiteral("FiltrarLabores"), kModulo);
    p.paso = 1;
    quedarse(p, "idlabor", labores);
    if (p.salio()) return;
    p.paso = 2;
    quedarse(p, "idpotrero", potreros);
}

void FiltrarPotreros(const QString& potreros) {
    Procedimiento p(QStringLiteral("FiltrarPotreros"), kModulo);
    p.paso = 1;
    quedarse(p, "idpotrero", potreros);
}

}  // namespace corv::basListados

// The reproductive status of a female and the litres of her current lactation at the
// projection date, for one animal and for the animals of a set table, and the removal of
// columns from a work table.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_figuras.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CPersonalizado");

// V, S or P. A cow that calved before the date is pregnant by a conception after that
// calving and on or before the date; a heifer by her latest palpation on or before it.
const SqlFijo kVSP(
    "CASE WHEN a.Sexo = 0 THEN '&nbsp;' ELSE "
    "(SELECT CASE WHEN x.L IS NOT NULL THEN "
    "  CASE WHEN x.C IS NOT NULL AND x.C > x.L AND x.C <= :proy THEN 'P' "
    "       WHEN EXISTS (SELECT 1 FROM CaloresServicios c WHERE c.IDAnimal = a.IDAnimal AND c.EsServicio <> 0 "
    "                    AND c.Fecha >= x.L AND c.Fecha < :proy1) THEN 'S' ELSE 'V' END "
    " ELSE "
    "  CASE WHEN (SELECT pa.FechaPartoEsperado FROM Palpaciones pa WHERE pa.IDAnimal = a.IDAnimal "
    "             AND pa.Fecha < :proy1 ORDER BY pa.Fecha DESC LIMIT 1) IS NOT NULL THEN 'P' "
    "       WHEN EXISTS (SELECT 1 FROM CaloresServicios c WHERE c.IDAnimal = a.IDAnimal AND c.EsServicio <> 0 "
    "                    AND c.Fecha < :proy1) THEN 'S' ELSE 'V' END END "
    " FROM (SELECT (SELECT substr(max(p.Fecha), 1, 10) FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
    "               AND p.Fecha < :proy) AS L, "
    "              (SELECT substr(f.FechaConcepcion, 1, 10) FROM sb_FechaConcepcion f "
    "               WHERE f.IDAnimal = a.IDAnimal) AS C) x) END");

// The litres of the latest recording from the last calving on or before the date to it.
const SqlFijo kLecheUltima(
    "CASE WHEN a.Sexo = 0 THEN '&nbsp;' ELSE "
    "(SELECT (SELECT c.Litros FROM ControlLechero c WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= x.C "
    "         AND c.Fecha < :proy1 ORDER BY c.Fecha DESC LIMIT 1) "
    " FROM (SELECT (SELECT substr(max(p.Fecha), 1, 10) FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
    "               AND p.Fecha < :proy1) AS C) x WHERE x.C IS NOT NULL) END");

QString textoLeche(const QVariant& v) {
    if (!v.isValid()) return QStringLiteral("-");
    if (v.typeId() == QMetaType::QString) return v.toString();
    return conv::numberToText(conv::toNumber(v));
}

QHash<qint32, QVariant> conjunto(db::Database& db, SqlFijo expresion, const basListados::FechasDelListado& f) {
    const QString sql = QStringLiteral("SELECT a.IDAnimal, ") + expresion.texto() +
                        QStringLiteral(" FROM Animales a WHERE a.IDAnimal IN (SELECT IDAnimal FROM ") +
                        basListados::ConjuntoAnimales::tabla() + QLatin1Char(')');
    QHash<qint32, QVariant> r;
    auto q = db.query(sql, basListados::ParametrosFechas(sql, f));
    while (q.next()) r.insert(q.value(0).toInt(), q.value(1));
    return r;
}

std::optional<QVariant> deUno(db::Database& db, SqlFijo expresion, qint32 id, const basListados::FechasDelListado& f) {
    const QString sql = QStringLiteral("SELECT ") + expresion.texto() + QStringLiteral(" FROM Animales a WHERE a.IDAnimal = :id");
    db::Params p = basListados::ParametrosFechas(sql, f);
    p.set(QStringLiteral(":id"), id);
    const auto fila = db.firstRow(sql, p);
    if (!fila) return std::nullopt;
    return fila->value(0);
}

}  // namespace

QString CPersonalizado::VSP(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("VSP"), kObjeto);
    QString r;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QVariant sexo = db.scalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        const bool fila = db.scalar(QStringLiteral("SELECT 1 FROM Animales WHERE IDAnimal = ?"), {idAnimal}).isValid();
        if (!fila || (sexo.isValid() && conv::toInt(sexo) == 0)) {
            r = QStringLiteral("&nbsp;");
            return;
        }
        const basListados::FechasDelListado f = basListados::LeerFechas(db);
        if (!f.hay) return;
        const auto v = deUno(db, kVSP, idAnimal, f);
        if (v && v->isValid()) r = v->toString();
    });
    return r;
}

QHash<qint32, QString> CPersonalizado::VSPConjunto() {
    QHash<qint32, QString> r;
    auto& db = BaseFinca();
    const basListados::FechasDelListado f = basListados::LeerFechas(db);
    const auto valores = conjunto(db, kVSP, f);
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) {
        const QString t = it.value().toString();
        r.insert(it.key(), (!f.hay && t != QLatin1String("&nbsp;")) ? QString() : t);
    }
    return r;
}

QString CPersonalizado::LecheUltProdParto(qint32 idAnimal) {
    auto& db = BaseFinca();
    const auto v = deUno(db, kLecheUltima, idAnimal, basListados::LeerFechas(db));
    if (!v) return QStringLiteral("&nbsp;");
    return textoLeche(*v);
}

QHash<qint32, QString> CPersonalizado::LecheUltProdPartoConjunto() {
    QHash<qint32, QString> r;
    auto& db = BaseFinca();
    const auto valores = conjunto(db, kLecheUltima, basListados::LeerFechas(db));
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) r.insert(it.key(), textoLeche(it.value()));
    return r;
}

void CPersonalizado::EliminarColumnasPersonalizado(const QString& tabla, const QStringList& columnas) {
    Procedimiento p(QStringLiteral("EliminarColumnasPersonalizado"), kObjeto);
    p.paso = 1;
    for (const QString& columna : columnas) {
        // SQLite drops no column: the table is made again without it, its rows copied.
        if (!p.ejecutar([&] {
                auto& db = BaseFinca();
                const QString propia = basListados::FuenteExistente(db, tabla);
                if (propia.isEmpty() || !db.tableExists(propia))
                    throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla '%1'.").arg(tabla));
                QStringList quedan, declaracion;
                bool hallada = false;
                for (const auto& c : db.columns(propia)) {
                    if (c.name.compare(columna, Qt::CaseInsensitive) == 0) {
                        hallada = true;
                        continue;
                    }
                    const QString q = db::Database::quoteIdentifier(c.name);
                    quedan << q;
                    declaracion << q + (c.type.isEmpty() ? QString() : QLatin1Char(' ') + c.type);
                }
                if (!hallada)
                    throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(columna));
                if (quedan.isEmpty())
                    throw Error(nerr::InvalidCall, QStringLiteral("Una tabla no puede quedar sin columnas."));
                const QString t = db::Database::quoteIdentifier(propia);
                db::Transaction tr(db);
                db.exec(QStringLiteral("DROP TABLE IF EXISTS corvColumnasTmp"));
                db.exec(QStringLiteral("CREATE TABLE corvColumnasTmp (") + declaracion.join(QStringLiteral(", ")) +
                        QLatin1Char(')'));
                db.exec(QStringLiteral("INSERT INTO corvColumnasTmp SELECT ") + quedan.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + t + QStringLiteral(" ORDER BY rowid"));
                db.exec(QStringLiteral("DROP TABLE ") + t);
                db.exec(QStringLiteral("ALTER TABLE corvColumnasTmp RENAME TO ") + t);
                tr.commit();
            }))
            return;
    }
}

}  // namespace corv

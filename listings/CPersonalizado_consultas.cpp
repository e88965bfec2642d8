// The cell statements of the custom reports: one operation (count, sum, average, maximum,
// minimum, median, distinct values) over the present values of a column of Personalizado,
// optionally within one category. The column names come from the table itself, quoted;
// the category travels bound.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basInformes_mediana.h"
#include "listings/CPersonalizado.h"
#include "listings/CPersonalizado_p.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CPersonalizado");

// The column of Personalizado by that name, quoted; throws when the table has none.
QString columnaPropia(db::Database& db, const QString& nombre) {
    for (const QString& c : personalizado_p::columnas(db, QStringLiteral("Personalizado")))
        if (c.compare(nombre, Qt::CaseInsensitive) == 0) return db::Database::quoteIdentifier(c);
    throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(nombre));
}

QString consulta(qint32 operacion, const QString& columna, const QString& columnaCategoria, const QString* categoria,
                 db::Params* valores) {
    auto& db = BaseFinca();
    const QString x = columnaPropia(db, columna);
    QString condicion = x + QStringLiteral(" <> '-'");
    db::Params p;
    if (categoria) {
        condicion += QStringLiteral(" AND ") + columnaPropia(db, columnaCategoria) + QStringLiteral(" = ?");
        p.add(*categoria);
    }
    QString sql;
    switch (operacion) {
    case 1: sql = QStringLiteral("SELECT count(%1) AS C FROM Personalizado WHERE %2"); break;
    case 2: sql = QStringLiteral("SELECT sum(CAST(%1 AS REAL)) AS C FROM Personalizado WHERE %2"); break;
    case 3: sql = QStringLiteral("SELECT avg(CAST(%1 AS REAL)) AS C FROM Personalizado WHERE %2"); break;
    case 4: sql = QStringLiteral("SELECT max(CAST(%1 AS REAL)) AS C FROM Personalizado WHERE %2"); break;
    case 5: sql = QStringLiteral("SELECT min(CAST(%1 AS REAL)) AS C FROM Personalizado WHERE %2"); break;
    case 7:
        sql = QStringLiteral("SELECT count(a.Campo) AS C FROM (SELECT DISTINCT %1 AS Campo FROM Personalizado WHERE %2) AS a");
        break;
    case 6: {
        // The median is taken here and handed back as a constant statement.
        std::vector<double> ordenados;
        auto q = db.query(QStringLiteral("SELECT CAST(%1 AS REAL) AS C FROM Personalizado WHERE %2 ORDER BY CAST(%1 AS REAL)")
                              .arg(x, condicion),
                          p);
        while (q.next()) ordenados.push_back(q.value(0).toDouble());
        if (valores) *valores = db::Params();
        return QStringLiteral("SELECT ") + conv::numberToText(basInformes::Mediana(ordenados)) + QStringLiteral(" AS C");
    }
    default: return QString();
    }
    if (valores) *valores = p;
    return sql.arg(x, condicion);
}

}  // namespace

QString CPersonalizado::ObtenerConsultaCalculo(qint32 operacion, const QString& columna, db::Params* valores) {
    Procedimiento p(QStringLiteral("ObtenerConsultaCalculo"), kObjeto);
    p.paso = 1;
    QString sql;
    p.ejecutar([&] { sql = consulta(operacion, columna, QString(), nullptr, valores); });
    return sql;
}

QString CPersonalizado::ObtenerConsultaCalculoCategoria(qint32 operacion, const QString& columna,
                                                       const QString& columnaCategoria, const QString& categoria,
                                                       db::Params* valores) {
    Procedimiento p(QStringLiteral("ObtenerConsultaCalculoCategoria"), kObjeto);
    p.paso = 1;
    QString sql;
    p.ejecutar([&] { sql = consulta(operacion, columna, columnaCategoria, &categoria, valores); });
    return sql;
}

QStringList CPersonalizado::ObtenerArregloCampos(const QString& tabla) {
    Procedimiento p(QStringLiteral("ObtenerArregloCampos"), kObjeto);
    p.paso = 1;
    QStringList campos;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QString propia = basListados::FuenteExistente(db, tabla);
        if (propia.isEmpty())
            throw Error(3078, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(tabla));
        campos = db.query(QStringLiteral("SELECT * FROM ") + db::Database::quoteIdentifier(propia) + QStringLiteral(" LIMIT 0"))
                     .columnNames();
    });
    return campos;
}

}  // namespace corv

#include "comun/basDatos_animales.h"

#include <QComboBox>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv::basDatos {

namespace {

const QString kModulo = QStringLiteral("basDatos");

db::Database& finca() {
    if (!g_dbFinca) throw Error(nerr::ObjectNotSet, QStringLiteral("No hay una finca abierta"));
    return *g_dbFinca;
}

// Stored dates are ISO text; a time part, when a writer left one, does not count.
QDate fechaDe(const QVariant& v) {
    if (!v.isValid()) return fechaCero();
    const auto d = conv::fromIso(v.toString());
    return d ? *d : fechaCero();
}

// Day comparisons below use the first ten characters, so a stored time never moves a row
// to the next day.
const QString kDia = QStringLiteral("substr(%1, 1, 10)");

// The identification column of each type (types 2-7); only these names reach the SQL.
QString columnaIdentificacion(int tipo) {
    switch (tipo) {
    case 2: return QStringLiteral("Orejera");
    case 3: return QStringLiteral("IdentificacionNacional");
    case 4: return QStringLiteral("IdentificacionSanitaria");
    case 5: return QStringLiteral("CertificadoADN");
    case 6: return QStringLiteral("Otra");
    case 7: return QStringLiteral("Transponder");
    default: return {};
    }
}

}  // namespace

QString ConsultaTotalAnimales() {
    // Per animal (straws left out): its latest entry and latest exit up to today. Each
    // maximum is one grouped pass over the (IDAnimal, Fecha) index of its table, and the
    // straws come from the index on EsPajilla: no row of Animales is read.
    return QStringLiteral(
               "SELECT Count(*) AS AnimalesEnFinca FROM ("
               " SELECT e.IDAnimal AS IDAnimal, Max(%1) AS UltimaEntrada FROM EntradaAnimales e"
               " WHERE %1 <= :d GROUP BY e.IDAnimal) t"
               " LEFT JOIN ("
               " SELECT s.IDAnimal AS IDAnimal, Max(%2) AS UltimaSalida FROM SalidaAnimales s"
               " WHERE %2 <= :d GROUP BY s.IDAnimal) u ON u.IDAnimal = t.IDAnimal"
               " WHERE t.IDAnimal IN (SELECT a.IDAnimal FROM Animales a WHERE coalesce(a.EsPajilla <> 0, 0) = 0)"
               " AND (u.UltimaSalida IS NULL OR t.UltimaEntrada > u.UltimaSalida)")
        .arg(kDia.arg(QStringLiteral("e.Fecha")), kDia.arg(QStringLiteral("s.Fecha")));
}

QString TotalAnimales() {
    Procedimiento p(QStringLiteral("TotalAnimales"), kModulo);
    QString total;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = finca().firstRow(
            ConsultaTotalAnimales(), db::Params::named({{QStringLiteral(":d"), conv::isoDate(QDate::currentDate())}}));
        total = QString::number(fila ? fila->value(QStringLiteral("AnimalesEnFinca")).toLongLong() : 0);
    });
    return total;
}

QString ObtenerNombre(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("ObtenerNombre"), kModulo);
    QString nombre;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = finca().firstRow(
            QStringLiteral("SELECT a.Nombre AS NombreAnimal, i.Nombre AS NombreIdentificacion"
                           " FROM Animales a LEFT JOIN Identificacion i ON i.IDAnimal = a.IDAnimal"
                           " WHERE a.IDAnimal = ?"),
            {idAnimal});
        if (!fila) return;
        const QString ident = fila->value(QStringLiteral("NombreIdentificacion")).toString();
        nombre = ident.isEmpty() ? fila->value(QStringLiteral("NombreAnimal")).toString() : ident;
    });
    return nombre;
}

std::vector<db::Row> ObtenerRecordSetIdentificacion(int tipo) {
    Procedimiento p(QStringLiteral("ObtenerRecordSetIdentificacion"), kModulo);
    std::vector<db::Row> filas;
    QString sql;
    if (tipo == 1) {
        sql = QStringLiteral("SELECT * FROM Animales ORDER BY Nombre");
    } else {
        const QString columna = columnaIdentificacion(tipo);
        const QString mostrado =
            columna.isEmpty()
                ? QStringLiteral("a.Nombre")
                : QStringLiteral("iif(i.%1 IS NULL OR i.%1 = '', a.Nombre, i.%1)")
                      .arg(db::Database::quoteIdentifier(columna));
        sql = QStringLiteral("SELECT a.IDAnimal AS IdAnimal, %1 AS Nombre, a.Presente AS Presente"
                             " FROM Animales a LEFT JOIN Identificacion i ON i.IDAnimal = a.IDAnimal"
                             " ORDER BY %1 COLLATE NOCASE_ES")
                  .arg(mostrado);
    }
    p.paso = 1;
    p.ejecutar([&] { filas = finca().query(sql).all(); });
    return filas;
}

void LeeIdentificaciones(QComboBox* combo, bool nuevoAnimal, int tipo) {
    Procedimiento p(QStringLiteral("LeeIdentificaciones"), kModulo);
    if (!combo) return;
    p.paso = 1;
    combo->clear();
    if (nuevoAnimal) combo->addItem(QStringLiteral("                 (Nuevo)"), QVariant(0));
    p.paso = 2;
    if (g_iTipoIdentificacion == 2) {
        for (const db::Row& fila : ObtenerRecordSetIdentificacion(tipo)) {
            if (!p.ejecutar([&] {
                    const QString nombre = fila.value(QStringLiteral("Nombre")).toString();
                    const bool presente = fila.value(QStringLiteral("Presente")).toLongLong() != 0;
                    combo->addItem(presente ? nombre : QStringLiteral("[") + nombre + QStringLiteral("  NP]"),
                                   QVariant(conv::toInt(fila.value(QStringLiteral("IDAnimal")))));
                }))
                return;
        }
        return;
    }
    p.paso = 3;
    std::vector<db::Row> filas;
    if (!p.ejecutar([&] { filas = finca().query(QStringLiteral("SELECT IDAnimal FROM Animales ORDER BY IDAnimal")).all(); }))
        return;
    for (const db::Row& fila : filas) {
        const qint32 id = conv::toInt(fila.value(QStringLiteral("IDAnimal")));
        combo->addItem(QString::number(id), QVariant(id));
    }
}

QDate FechaUltimoParto(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("FechaUltimoParto"), kModulo, idAnimal);
    QDate resultado = fechaCero();
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila = finca().firstRow(
            QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND %1 <= ? ORDER BY %1 DESC LIMIT 1")
                .arg(kDia.arg(QStringLiteral("Fecha"))),
            {idAnimal, conv::isoDate(fecha)});
        if (fila) resultado = fechaDe(fila->value(QStringLiteral("Fecha")));
    });
    return resultado;
}

QDate FechaControlLechero(qint32 idAnimal, const QDate& fecha, qint16 modo) {
    Procedimiento p(QStringLiteral("FechaControlLechero"), kModulo, idAnimal);
    g_dLitrosControlLechero = 0;
    QDate resultado = fechaCero();
    const QString dia = conv::isoDate(fecha);
    const QString diaFecha = kDia.arg(QStringLiteral("Fecha"));
    std::optional<db::Row> control;
    if (modo == 1) {
        // The lactation that starts at the given day ends at the first calving after it.
        QString hasta;
        p.paso = 1;
        if (!p.ejecutar([&] {
                const auto parto = finca().firstRow(
                    QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND %1 > ? ORDER BY %1 LIMIT 1")
                        .arg(diaFecha),
                    {idAnimal, dia});
                if (parto) hasta = conv::isoDate(fechaDe(parto->value(QStringLiteral("Fecha"))));
            }))
            return resultado;
        p.paso = 2;
        if (!p.ejecutar([&] {
                // Several first milkings in the window: the earliest.
                if (!hasta.isEmpty())
                    control = finca().firstRow(
                        QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ?"
                                       " AND EsPrimero <> 0 AND %1 >= ? AND %1 <= ? ORDER BY %1 LIMIT 1")
                            .arg(diaFecha),
                        {idAnimal, dia, hasta});
                else
                    control = finca().firstRow(
                        QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ?"
                                       " AND EsPrimero <> 0 AND %1 >= ? ORDER BY %1 LIMIT 1")
                            .arg(diaFecha),
                        {idAnimal, dia});
            }))
            return resultado;
    } else {
        p.paso = 3;
        if (!p.ejecutar([&] {
                control = finca().firstRow(
                    QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ?"
                                   " AND %1 >= ? ORDER BY %1 DESC LIMIT 1")
                        .arg(diaFecha),
                    {idAnimal, dia});
            }))
            return resultado;
    }
    if (control) {
        resultado = fechaDe(control->value(QStringLiteral("Fecha")));
        const QVariant litros = control->value(QStringLiteral("Litros"));
        g_dLitrosControlLechero = litros.isValid() ? conv::toNumber(litros) : 0;
    }
    return resultado;
}

QDate CalculaFechaParto(const QDate& fecha, qint32 diasPrenez) {
    Procedimiento p(QStringLiteral("CalculaFechaParto"), kModulo);
    QDate resultado = fechaCero();
    p.paso = 1;
    p.ejecutar([&] {
        // A fresh set of parameters, not the shared one: the value as the farm holds it now.
        // Without a usable gestation length the usual 280 days apply, so no zero date is
        // ever stored as an expected calving.
        const auto dias = conv::parseNumber(CParametrosVarios().DiasGestacion().trimmed());
        if (!fecha.isValid()) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
        const qint64 gestacion = dias ? static_cast<qint64>(std::floor(*dias)) : 280;
        resultado = fecha.addDays(gestacion - diasPrenez);
    });
    return resultado;
}

void CreaReabsorcionEmbrionaria(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("CreaReabsorcionEmbrionaria"), kModulo, idAnimal);
    // Diagnosis 23 and uterine finding 44 are the template's rows for a reabsorption. A
    // day that already holds the treatment or a palpation keeps it: one of each per day.
    p.paso = 1;
    const QVariant dia = conv::dateToDb(fecha);
    if (!p.ejecutar([&] {
            finca().exec(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, IDTratamiento, Fecha, Tratamiento)"
                                        " SELECT ?, 23, 0, ?, '+' WHERE NOT EXISTS (SELECT 1 FROM Curativa WHERE "
                                        "IDAnimal = ? AND IDDiagnostico = 23 AND IDTratamiento = 0 AND date(Fecha) = date(?))"),
                         {idAnimal, dia, idAnimal, dia});
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        finca().exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, EstimarPorPalpacion,"
                                    " IDHallazgoUtero) SELECT ?, ?, 0, ?, 44 WHERE NOT EXISTS (SELECT 1 FROM Palpaciones "
                                    "WHERE IDAnimal = ? AND date(Fecha) = date(?))"),
                     {idAnimal, dia, false, idAnimal, dia});
    });
}

void EliminarTransferenciaEmbrion(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("EliminarTransferenciaEmbrion"), kModulo, idAnimal);
    // Sync code 146 is TransferenciaEmbriones. Only the lost pregnancy's transfers go: those
    // after the recipient's last calving up to the day; earlier ones produced calves.
    p.paso = 1;
    const QVariant dia = conv::dateToDb(fecha.isValid() ? fecha : QDate::currentDate());
    p.ejecutar([&] {
        basFunciones::EliminarRegistrando(
            finca(), 146, "GuidTransferenciaEmbrion",
            "IDAnimal = ? AND date(Fecha) <= date(?) AND date(Fecha) > IFNULL((SELECT MAX(date(Fecha)) FROM Partos "
            "WHERE IDAnimal = ? AND Fecha IS NOT NULL AND date(Fecha) <= date(?)), '0000-00-00')",
            {idAnimal, dia, idAnimal, dia});
    });
}

}  // namespace corv::basDatos

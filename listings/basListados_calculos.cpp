#include "listings/basListados_calculos.h"

#include <QVector>

#include "listings/basListados_figuras.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv::basListados {

namespace {

// The animals a statement answers for: the listing's set table, or one animal.
QString fuente(bool uno) {
    return uno ? QStringLiteral("(SELECT :id AS IDAnimal)") : ConjuntoAnimales::tabla();
}

QDate dia(const QVariant& v) {
    if (!v.isValid()) return {};
    return conv::dateFromDb(v, false);
}

std::optional<double> numero(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    return conv::parseNumber(v.toString());
}

QString juntos(const QStringList& partes) { return partes.join(QStringLiteral(", ")); }

QHash<qint32, GruposAbiertos> grupos(db::Database& db, bool uno, qint32 id) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    // Open memberships in order of entry; a membership whose group has no row counts for the
    // dates only.
    auto q = db.query(QStringLiteral("SELECT g.IDAnimal, g.FechaEntrada, l.IDGrupo AS Lista, l.Descripcion "
                                     "FROM ") +
                          fuente(uno) +
                          QStringLiteral(" s JOIN Grupos g ON g.IDAnimal = s.IDAnimal "
                                         "LEFT JOIN ListaGrupo l ON l.IDGrupo = g.IDGrupo "
                                         "WHERE g.FechaSalida IS NULL OR g.FechaSalida = '' "
                                         "ORDER BY g.IDAnimal, g.FechaEntrada"),
                      p);
    struct Acumulado {
        QStringList fechas, nombres;
        bool fechasVacias = false, nombresVacios = false;
    };
    QHash<qint32, Acumulado> a;
    while (q.next()) {
        Acumulado& x = a[q.value(0).toInt()];
        const QDate f = dia(q.value(1));
        if (x.fechas.isEmpty() && !f.isValid()) x.fechasVacias = true;
        x.fechas << conv::formatDate(f, QStringLiteral("d/mmm/yyyy"));
        if (!q.value(2).isValid()) continue;
        const QString n = q.value(3).isValid() ? q.value(3).toString() : QString();
        if (x.nombres.isEmpty() && n.isEmpty()) x.nombresVacios = true;
        x.nombres << n;
    }
    QHash<qint32, GruposAbiertos> r;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        GruposAbiertos g;
        if (!it->fechasVacias && !it->fechas.isEmpty()) g.fechas = juntos(it->fechas);
        if (!it->nombresVacios && !it->nombres.isEmpty()) g.nombres = juntos(it->nombres);
        r.insert(it.key(), g);
    }
    return r;
}

QHash<qint32, DatosGanancia> ganancias(db::Database& db, bool uno, qint32 id) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    // Each figure read from the weighings' index (IDAnimal, Fecha, Peso); the first weight is
    // that of the first row on the first day.
    auto q = db.query(
        QStringLiteral("SELECT a.IDAnimal, a.Nacimiento, a.Sexo, "
                       "(SELECT min(w.Fecha) FROM Pesajes w WHERE w.IDAnimal = a.IDAnimal) AS Primera, "
                       "(SELECT w.Peso FROM Pesajes w WHERE w.IDAnimal = a.IDAnimal AND w.Fecha IS NOT NULL "
                       " ORDER BY w.Fecha, w.rowid LIMIT 1) AS PrimerPeso, "
                       "u.FechaUltimoPesaje, u.UltimoPeso FROM ") +
            fuente(uno) +
            QStringLiteral(" s JOIN Animales a ON a.IDAnimal = s.IDAnimal "
                           "LEFT JOIN sb_UltimoPesaje u ON u.IDAnimal = a.IDAnimal"),
        p);
    QHash<qint32, DatosGanancia> r;
    while (q.next()) {
        DatosGanancia d;
        d.nacimiento = dia(q.value(1));
        if (q.value(2).isValid()) d.sexo = conv::parseNumber(q.value(2).toString()).value_or(0) != 0;
        d.hembra = d.sexo.value_or(false);
        d.primera = dia(q.value(3));
        d.primerPeso = numero(q.value(4));
        d.ultima = dia(q.value(5));
        d.ultimoPeso = numero(q.value(6));
        r.insert(q.value(0).toInt(), d);
    }
    return r;
}

std::optional<double> parametro(db::Database& db, const QString& nombre) {
    const auto r = db.firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    if (!r || !r->value(0).isValid()) return std::nullopt;
    return conv::parseNumber(r->value(0).toString());
}

QString tresDecimales(double v) { return conv::format(v, QStringLiteral("0.000")); }

QHash<qint32, UltimoControl> controles(db::Database& db, const QDate& fecha, bool uno, qint32 id) {
    QHash<qint32, UltimoControl> r;
    if (!fecha.isValid()) return r;
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    p.set(QStringLiteral(":dia1"), conv::dateToDb(fecha.addDays(1)));
    auto q = db.query(QStringLiteral("SELECT s.IDAnimal, c.Litros, c.DuracionOrdeno, c.CantidadComida FROM ") + fuente(uno) +
                          QStringLiteral(" s JOIN ControlLechero c ON c.rowid = (SELECT u.rowid FROM ControlLechero u "
                                         "WHERE u.IDAnimal = s.IDAnimal AND u.Fecha < :dia1 ORDER BY u.Fecha DESC LIMIT 1)"),
                      p);
    while (q.next()) {
        UltimoControl u;
        u.litros = numero(q.value(1)).value_or(0);
        u.duracionOrdeno = numero(q.value(2)).value_or(0);
        u.cantidadComida = numero(q.value(3)).value_or(0);
        r.insert(q.value(0).toInt(), u);
    }
    return r;
}

QHash<qint32, QVector<PartoCria>> partos(db::Database& db, bool uno, qint32 id) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    auto q = db.query(QStringLiteral("SELECT pa.IDAnimal, pa.Fecha, pa.IDCria, (SELECT c.Nombre FROM Animales c "
                                     "WHERE c.IDAnimal = pa.IDCria), pa.IDParto FROM ") +
                          fuente(uno) +
                          QStringLiteral(" s JOIN Partos pa ON pa.IDAnimal = s.IDAnimal WHERE pa.Fecha IS NOT NULL "
                                         "ORDER BY pa.IDAnimal, pa.Fecha, pa.rowid"),
                      p);
    QHash<qint32, QVector<PartoCria>> r;
    while (q.next()) {
        PartoCria c;
        c.fecha = dia(q.value(1));
        if (!c.fecha.isValid()) continue;
        c.idCria = q.value(2);
        c.nombreCria = q.value(3);
        c.idParto = q.value(4).isValid() ? conv::toInt(q.value(4)) : 0;
        r[q.value(0).toInt()].push_back(c);
    }
    return r;
}

QHash<qint32, ServicioYConcepcion> servicios(db::Database& db, const QDate& fecha, bool uno, qint32 id, int partes) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    QHash<qint32, ServicioYConcepcion> r;
    // Only the figures asked, each in its own statement over the animals.
    if (partes & ServicioPosparto) {
        db::Params v = p;
        v.set(QStringLiteral(":dia"), conv::dateToDb(fecha));
        v.set(QStringLiteral(":dia1"), conv::dateToDb(fecha.addDays(1)));
        // The last calving strictly before the day, the latest service from it to the day,
        // the bull of that day's first row.
        auto q = db.query(
            QStringLiteral(
                "SELECT x.IDAnimal, (SELECT t.Nombre FROM Animales t WHERE t.IDAnimal = (SELECT c.IDToro FROM "
                "CaloresServicios c WHERE c.IDAnimal = x.IDAnimal AND c.Fecha >= x.Servicio AND c.Fecha < "
                "date(x.Servicio, '+1 day') ORDER BY c.Fecha, c.rowid LIMIT 1)) FROM (SELECT s.IDAnimal, "
                "(SELECT substr(max(c.Fecha), 1, 10) FROM CaloresServicios c WHERE c.IDAnimal = s.IDAnimal AND "
                "c.EsServicio <> 0 AND c.Fecha < :dia1 AND c.Fecha >= (SELECT substr(max(pa.Fecha), 1, 10) FROM "
                "Partos pa WHERE pa.IDAnimal = s.IDAnimal AND pa.Fecha < :dia)) AS Servicio FROM ") +
                fuente(uno) + QStringLiteral(" s) x"),
            v);
        while (q.next()) {
            const QString toro = q.value(1).isValid() ? q.value(1).toString() : QString();
            if (!toro.isEmpty()) r[q.value(0).toInt()].toroPosparto = toro;
        }
    }
    if (partes & PadreUltimaCria) {
        auto q = db.query(QStringLiteral("SELECT s.IDAnimal, t.Nombre FROM ") + fuente(uno) +
                              QStringLiteral(" s JOIN sb_UltimoParto u ON u.IDAnimal = s.IDAnimal "
                                             "JOIN Animales cr ON cr.IDAnimal = u.IDCria "
                                             "JOIN Animales t ON t.IDAnimal = cr.IDPadre"),
                          p);
        while (q.next())
            if (q.value(1).isValid()) r[q.value(0).toInt()].padreUltimaCria = q.value(1).toString();
    }
    if (partes & Concepcion) {
        auto q = db.query(QStringLiteral("SELECT s.IDAnimal, f.FechaConcepcion FROM ") + fuente(uno) +
                              QStringLiteral(" s JOIN sb_FechaConcepcion f ON f.IDAnimal = s.IDAnimal"),
                          p);
        while (q.next()) {
            const QDate d = dia(q.value(1));
            if (d.isValid()) r[q.value(0).toInt()].concepcion = d;
        }
    }
    return r;
}

const CalorDelDia* calorDe(const QHash<QDate, CalorDelDia>& calores, const QString& fecha) {
    if (fecha.isEmpty() || fecha == QLatin1String("-")) return nullptr;
    const auto d = conv::parseDate(fecha);
    if (!d) return nullptr;
    const auto it = calores.constFind(*d);
    return it == calores.constEnd() ? nullptr : &*it;
}

}  // namespace

QHash<qint32, QHash<QDate, CalorDelDia>> CaloresPorDia(db::Database& db) {
    auto q = db.query(QStringLiteral("SELECT c.IDAnimal, c.Fecha, c.IDToro, t.Nombre, c.IDEmpleado, e.Nombre, t.IDAnimal FROM ") +
                      ConjuntoAnimales::tabla() +
                      QStringLiteral(" s JOIN CaloresServicios c ON c.IDAnimal = s.IDAnimal "
                                     "LEFT JOIN Animales t ON t.IDAnimal = c.IDToro "
                                     "LEFT JOIN ListaEmpleados e ON e.IDEmpleado = c.IDEmpleado "
                                     "WHERE c.Fecha IS NOT NULL ORDER BY c.IDAnimal, c.Fecha, c.rowid"));
    QHash<qint32, QHash<QDate, CalorDelDia>> r;
    while (q.next()) {
        const QDate d = dia(q.value(1));
        if (!d.isValid()) continue;
        auto& dias = r[q.value(0).toInt()];
        if (dias.contains(d)) continue;  // the day's first row
        dias.insert(d, CalorDelDia{q.value(2), q.value(3), q.value(4), q.value(5), q.value(6).isValid()});
    }
    return r;
}

QString ToroDelDia(const QHash<QDate, CalorDelDia>& calores, const QString& fechaUltServicio) {
    const CalorDelDia* c = calorDe(calores, fechaUltServicio);
    if (!c) return QStringLiteral("-");
    // A day whose row carries no bull of the herd was a heat that was not served.
    if (!c->idToro.isValid() || c->idToro.toInt() == 0 || !c->toroEnHato) return QStringLiteral("-Calor no servido-");
    const QString n = c->nombreToro.isValid() ? c->nombreToro.toString() : QString();
    return n.isEmpty() ? QStringLiteral("-") : n;
}

QString EmpleadoDelDia(const QHash<QDate, CalorDelDia>& calores, const QString& fechaUltServicio) {
    const CalorDelDia* c = calorDe(calores, fechaUltServicio);
    if (!c || !c->idEmpleado.isValid() || c->idEmpleado.toInt() <= 0 || !c->nombreEmpleado.isValid())
        return QStringLiteral("-");
    return c->nombreEmpleado.toString();
}

QHash<qint32, ServicioYConcepcion> ServiciosYConcepciones(db::Database& db, const QDate& fecha, int partes) {
    return servicios(db, fecha, false, 0, partes);
}

ServicioYConcepcion ServicioYConcepcionAnimal(db::Database& db, qint32 idAnimal, const QDate& fecha) {
    return servicios(db, fecha, true, idAnimal, ServicioPosparto | PadreUltimaCria | Concepcion).value(idAnimal);
}

QHash<qint32, qint32> DiasGestacionConjunto(db::Database& db, const QDate& fecha) {
    db::Params p;
    p.set(QStringLiteral(":dia1"), conv::dateToDb(fecha.addDays(1)));
    auto q = db.query(QStringLiteral("SELECT s.IDAnimal, (SELECT pa.Fecha || '|' || coalesce(pa.DiasGestacion, 0) FROM "
                                     "Palpaciones pa WHERE pa.IDAnimal = s.IDAnimal AND pa.Fecha < :dia1 AND pa.Fecha >= "
                                     "coalesce((SELECT substr(max(pt.Fecha), 1, 10) FROM Partos pt WHERE pt.IDAnimal = "
                                     "s.IDAnimal AND pt.Fecha < :dia1), '') ORDER BY pa.Fecha DESC LIMIT 1) FROM ") +
                          ConjuntoAnimales::tabla() + QStringLiteral(" s"),
                      p);
    QHash<qint32, qint32> r;
    while (q.next()) {
        if (!q.value(1).isValid()) continue;
        const QString t = q.value(1).toString();
        const QDate d = dia(t.section(QLatin1Char('|'), 0, 0));
        const qint32 g = qint32(conv::val(t.section(QLatin1Char('|'), 1, 1)));
        if (g <= 0 || !d.isValid()) continue;
        r.insert(q.value(0).toInt(), g + qint32(d.daysTo(fecha)));
    }
    return r;
}

QHash<qint32, QVector<PartoCria>> PartosConCria(db::Database& db) { return partos(db, false, 0); }

QVector<PartoCria> PartosConCriaAnimal(db::Database& db, qint32 idAnimal) {
    return partos(db, true, idAnimal).value(idAnimal);
}

QString InterpartoPromedio(const QVector<PartoCria>& partos, const QDate& referencia) {
    if (!referencia.isValid()) return QStringLiteral("-");
    int n = 0;
    QDate primero;
    for (const PartoCria& p : partos)
        if (p.fecha < referencia) {
            if (n == 0) primero = p.fecha;
            ++n;
        }
    if (n < 2) return QStringLiteral("-");
    // The gaps between consecutive calvings add up to the days from the earliest to R.
    return conv::format(double(primero.daysTo(referencia)) / n, QStringLiteral("0"));
}

QString CriaDelParto(const QVector<PartoCria>& partos, const QDate& fecha) {
    for (const PartoCria& p : partos) {
        if (p.fecha != fecha) continue;
        // No calf, or a calf the herd has no row of: nothing to name.
        return p.nombreCria.isValid() ? p.nombreCria.toString() : QStringLiteral("-");
    }
    return QStringLiteral("-");
}

QHash<qint32, UltimoControl> UltimosControlesLecheros(db::Database& db, const QDate& fecha) {
    return controles(db, fecha, false, 0);
}

UltimoControl UltimoControlLecheroAnimal(db::Database& db, qint32 idAnimal, const QDate& fecha) {
    return controles(db, fecha, true, idAnimal).value(idAnimal);
}

QHash<qint32, QString> LocalizacionesPotrero(db::Database& db, const QDate& fecha) {
    db::Params p;
    p.set(QStringLiteral(":dia1"), conv::dateToDb(fecha.addDays(1)));
    // The stay found from the animal's index first, then its paddock by key.
    auto q = db.query(QStringLiteral("SELECT s.IDAnimal, (SELECT t.Nombre FROM Potreros t WHERE t.IDPotrero = "
                                     "(SELECT e.IDPotrero FROM Pastoreo e WHERE e.IDAnimal = s.IDAnimal AND "
                                     "e.FechaEntrada < :dia1 AND (e.FechaSalida IS NULL OR e.FechaSalida = '' OR "
                                     "e.FechaSalida >= :dia1) ORDER BY e.FechaEntrada DESC LIMIT 1)) FROM ") +
                          ConjuntoAnimales::tabla() + QStringLiteral(" s"),
                      p);
    QHash<qint32, QString> r;
    while (q.next())
        if (q.value(1).isValid()) r.insert(q.value(0).toInt(), q.value(1).toString());
    return r;
}

QHash<qint32, GruposAbiertos> GruposAbiertosConjunto(db::Database& db) { return grupos(db, false, 0); }

GruposAbiertos GruposAbiertosAnimal(db::Database& db, qint32 idAnimal) {
    return grupos(db, true, idAnimal).value(idAnimal);
}

QHash<qint32, double> CondicionesCorporales(db::Database& db, const QDate& fecha) {
    db::Params p;
    p.set(QStringLiteral(":dia1"), conv::dateToDb(fecha.addDays(1)));
    // The last calving on or before the date bounds the scores from below; none: every score.
    auto q = db.query(QStringLiteral("SELECT s.IDAnimal, (SELECT c.Condicion FROM CondicionCorporal c "
                                     "WHERE c.IDAnimal = s.IDAnimal AND c.Fecha < :dia1 AND c.Fecha >= coalesce("
                                     "(SELECT substr(max(pa.Fecha), 1, 10) FROM Partos pa WHERE pa.IDAnimal = s.IDAnimal "
                                     "AND pa.Fecha < :dia1), '') ORDER BY c.Fecha DESC LIMIT 1) FROM ") +
                          ConjuntoAnimales::tabla() + QStringLiteral(" s"),
                      p);
    QHash<qint32, double> r;
    while (q.next())
        if (q.value(1).isValid()) r.insert(q.value(0).toInt(), conv::parseNumber(q.value(1).toString()).value_or(0));
    return r;
}

QHash<qint32, DatosGanancia> DatosGanancias(db::Database& db) { return ganancias(db, false, 0); }

DatosGanancia DatosGananciaAnimal(db::Database& db, qint32 idAnimal) {
    return ganancias(db, true, idAnimal).value(idAnimal);
}

ParametrosGanancia LeerParametrosGanancia(db::Database& db) {
    ParametrosGanancia p;
    p.diasPrimerPeso = parametro(db, QStringLiteral("DiasPrimerPeso"));
    p.pesoHembras = parametro(db, QStringLiteral("PDefectoHembras"));
    p.pesoMachos = parametro(db, QStringLiteral("PDefectoMachos"));
    return p;
}

QString GanPesoAcum(const DatosGanancia& d, const ParametrosGanancia& p, const QString& peso, const QString& fecha,
                    const QString& ultimoPeso, const QString& fechaUltimoPesaje) {
    const QString guion = QStringLiteral("-");
    if (!d.primera.isValid()) return guion;
    if (!d.nacimiento.isValid() || !p.diasPrimerPeso) return guion;
    const qint64 dias = d.nacimiento.daysTo(d.primera);
    if (double(dias) < conv::roundHalfEven(*p.diasPrimerPeso)) {
        const auto f = conv::parseDate(fecha);
        const auto kg = conv::parseNumber(peso);
        if (!d.primerPeso || !f || !kg) return guion;
        const qint64 n = d.nacimiento.daysTo(*f);
        if (n == 0) return guion;
        return tresDecimales((*kg - *d.primerPeso) / double(n));
    }
    const auto defecto = d.hembra ? p.pesoHembras : p.pesoMachos;
    const auto f = conv::parseDate(fechaUltimoPesaje);
    const auto kg = conv::parseNumber(ultimoPeso);
    if (!defecto || !f || !kg) return guion;
    const qint64 n = d.nacimiento.daysTo(*f);
    if (n == 0) return guion;
    return tresDecimales((*kg - *defecto) / double(n));
}

QString GananciaAcumuladaUltimoPesaje(const DatosGanancia& d, const ParametrosGanancia& p) {
    const QString guion = QStringLiteral("-");
    if (!d.primera.isValid()) return guion;
    if (!d.nacimiento.isValid() || !p.diasPrimerPeso || !d.ultimoPeso || !d.ultima.isValid()) return guion;
    const double ultimo = conv::roundHalfEven(*d.ultimoPeso);
    const qint64 dias = d.nacimiento.daysTo(d.primera);
    if (double(dias) < conv::roundHalfEven(*p.diasPrimerPeso)) {
        if (d.ultima == d.nacimiento) return QStringLiteral("0");
        if (!d.primerPeso) return guion;
        const qint64 n = d.nacimiento.daysTo(d.ultima.addDays(1));
        if (n == 0) return guion;
        return tresDecimales((ultimo - *d.primerPeso) / double(n));
    }
    const auto defecto = d.hembra ? p.pesoHembras : p.pesoMachos;
    if (!defecto) return guion;
    const qint64 n = d.nacimiento.daysTo(d.ultima);
    if (n == 0) return guion;
    return tresDecimales((ultimo - *defecto) / double(n));
}

namespace {

QHash<qint32, DatosDiasAbiertos> diasAbiertos(db::Database& db, bool uno, qint32 id) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    auto q = db.query(QStringLiteral("SELECT s.IDAnimal, a.IDAnimal, a.Sexo, "
                                     "(SELECT f.FechaConcepcion FROM sb_FechaConcepcion f WHERE f.IDAnimal = s.IDAnimal LIMIT 1), "
                                     "(SELECT count(*) FROM sb_FechaApta f WHERE f.IDAnimal = s.IDAnimal), "
                                     "(SELECT f.FechaApta FROM sb_FechaApta f WHERE f.IDAnimal = s.IDAnimal LIMIT 1), "
                                     "(SELECT count(*) FROM sb_UltimoParto u WHERE u.IDAnimal = s.IDAnimal), "
                                     "(SELECT u.FechaUltimoParto FROM sb_UltimoParto u WHERE u.IDAnimal = s.IDAnimal "
                                     "LIMIT 1) FROM ") +
                          fuente(uno) + QStringLiteral(" s LEFT JOIN Animales a ON a.IDAnimal = s.IDAnimal"),
                      p);
    QHash<qint32, DatosDiasAbiertos> r;
    while (q.next()) {
        DatosDiasAbiertos d;
        d.enAnimales = q.value(1).isValid();
        if (q.value(2).isValid()) d.hembra = conv::toInt(q.value(2)) != 0;
        d.concepcion = dia(q.value(3));
        d.filaApta = q.value(4).toInt() > 0;
        d.apta = dia(q.value(5));
        d.filaUltimoParto = q.value(6).toInt() > 0;
        d.ultimoParto = dia(q.value(7));
        r.insert(q.value(0).toInt(), d);
    }
    return r;
}

// The latest calving before the day (on it too when `incluido`); invalid without one.
QDate partoAntes(const QVector<PartoCria>& partos, const QDate& fecha, bool incluido) {
    QDate r;
    for (const PartoCria& c : partos)
        if ((c.fecha < fecha || (incluido && c.fecha == fecha)) && (!r.isValid() || c.fecha > r)) r = c.fecha;
    return r;
}

}  // namespace

QHash<qint32, DatosDiasAbiertos> DatosDiasAbiertosConjunto(db::Database& db) { return diasAbiertos(db, false, 0); }

DatosDiasAbiertos DatosDiasAbiertosAnimal(db::Database& db, qint32 idAnimal) {
    return diasAbiertos(db, true, idAnimal).value(idAnimal);
}

QString DiasAbiertos(const DatosDiasAbiertos& d, const QVector<PartoCria>& partos, const QDate& proyeccion) {
    if (!d.enAnimales || !d.hembra) return QStringLiteral("Calculado");
    if (!*d.hembra) return QStringLiteral("-");
    const QDate hasta = d.concepcion.isValid() ? d.concepcion : proyeccion;
    // Counted from the last calving strictly before the date: with the view's last calving,
    // even one after the date, the count could run backwards; a conception counts only after
    // that calving.
    const QDate parto = partoAntes(partos, proyeccion, false);
    if (!parto.isValid()) {
        if (!d.filaApta) return QStringLiteral("-");
        if (!d.apta.isValid()) return QString();
        const qint64 n = d.apta.daysTo(hasta);
        return n < 0 ? QStringLiteral("-") : QString::number(n);
    }
    if (!d.filaUltimoParto) return QStringLiteral("Calculado");
    if (!d.ultimoParto.isValid()) return QString();
    const QDate fin = d.concepcion.isValid() && d.concepcion > parto && d.concepcion <= proyeccion ? d.concepcion : proyeccion;
    return QString::number(parto.daysTo(fin));
}

QString DiasAbiertosServicio(const DatosDiasAbiertos& d, const QVector<PartoCria>& partos, const QDate& proyeccion,
                             const QString& fServicio) {
    const auto servicio = conv::parseDate(fServicio);
    if (!servicio) return QStringLiteral("Calculado");
    QDate desde;
    if (partoAntes(partos, proyeccion, true).isValid()) desde = partoAntes(partos, *servicio, false);
    if (!desde.isValid()) {
        if (!d.filaApta) return QStringLiteral("Calculado");
        if (!d.apta.isValid()) return QString();
        desde = d.apta;
    }
    return QString::number(desde.daysTo(*servicio));
}

QString PartoEsperado(const DatosDiasAbiertos& d, const std::optional<double>& gestacion) {
    if (!d.concepcion.isValid()) return QStringLiteral("-");
    if (!gestacion) return QStringLiteral("Calculado");
    return conv::formatDate(d.concepcion.addDays(qint64(conv::roundHalfEven(*gestacion))), QStringLiteral("yyyy/mm/dd"));
}

namespace {

QHash<qint32, QVector<PalpacionDia>> palpaciones(db::Database& db, bool uno, qint32 id) {
    db::Params p;
    if (uno) p.set(QStringLiteral(":id"), id);
    auto q = db.query(QStringLiteral("SELECT pa.IDAnimal, pa.Fecha, pa.DiasGestacion FROM ") + fuente(uno) +
                          QStringLiteral(" s JOIN Palpaciones pa ON pa.IDAnimal = s.IDAnimal WHERE pa.Fecha IS NOT NULL "
                                         "ORDER BY pa.IDAnimal, pa.Fecha, pa.rowid"),
                      p);
    QHash<qint32, QVector<PalpacionDia>> r;
    while (q.next()) {
        PalpacionDia d;
        d.fecha = dia(q.value(1));
        if (!d.fecha.isValid()) continue;
        if (const auto n = numero(q.value(2))) d.diasGestacion = qint32(*n);
        r[q.value(0).toInt()].push_back(d);
    }
    return r;
}

bool enPeriodo(const QDate& d, const QDate& inicial, const QDate& final_) { return d >= inicial && d <= final_; }

}  // namespace

QHash<qint32, QVector<PalpacionDia>> PalpacionesConjunto(db::Database& db) { return palpaciones(db, false, 0); }

QVector<PalpacionDia> PalpacionesAnimal(db::Database& db, qint32 idAnimal) {
    return palpaciones(db, true, idAnimal).value(idAnimal);
}

TratamientoPorParto PartoEsperadoPalpacion(const QVector<PalpacionDia>& palpaciones, const QVector<PartoCria>& partos,
                                          qint16 dias, qint16 gestacion, const QDate& inicial, const QDate& final_) {
    const TratamientoPorParto ninguno{QStringLiteral("-"), QStringLiteral("-")};
    const QString mascara = QStringLiteral("yyyy/mm/dd");
    if (dias == 0 || !inicial.isValid() || !final_.isValid()) return ninguno;
    if (dias < 0) {
        const qint16 desfase = conv::toShortInt(QVariant(int(gestacion) + int(dias)));
        // The latest conception whose treatment day falls in the period: of the checks that
        // found her pregnant, then of every check; a later check that found her empty wins.
        auto ultima = [&](bool prenada) {
            QDate r;
            for (const PalpacionDia& p : palpaciones) {
                if (!p.diasGestacion || (prenada && *p.diasGestacion <= 0)) continue;
                const QDate c = p.fecha.addDays(-*p.diasGestacion);
                if (enPeriodo(c.addDays(desfase), inicial, final_) && (!r.isValid() || c > r)) r = c;
            }
            return r;
        };
        const QDate primera = ultima(true);
        if (!primera.isValid() || ultima(false) != primera) return ninguno;
        return {conv::formatDate(primera.addDays(gestacion), mascara), conv::formatDate(primera.addDays(desfase), mascara)};
    }
    QDate referencia;
    for (const PartoCria& p : partos)
        if (p.fecha < final_ && (!referencia.isValid() || p.fecha > referencia)) referencia = p.fecha;
    if (!referencia.isValid())
        for (const PalpacionDia& p : palpaciones) {
            if (!p.diasGestacion || *p.diasGestacion <= 0) continue;
            const QDate e = p.fecha.addDays(qint64(gestacion) - *p.diasGestacion);
            if (enPeriodo(e, inicial, final_) && (!referencia.isValid() || e > referencia)) referencia = e;
        }
    if (!referencia.isValid()) return ninguno;
    if (referencia > inicial && referencia < final_)
        return {conv::formatDate(referencia, mascara), conv::formatDate(referencia.addDays(dias), mascara)};
    return {QStringLiteral("Calculado"), QString()};
}

PartoDelServicio PartoEsperadoServicios(const QVector<PalpacionDia>& palpaciones, const QVector<PartoCria>& partos,
                                        const QString& fUltPalpacion, const QString& fServicio,
                                        const std::optional<double>& gestacion) {
    PartoDelServicio r;
    const auto palpacion = conv::parseDate(fUltPalpacion);
    const auto servicio = conv::parseDate(fServicio);
    if (!palpacion || !servicio || !gestacion) return r;
    const PalpacionDia* del = nullptr;
    for (const PalpacionDia& p : palpaciones)
        if (p.fecha == *palpacion) {
            del = &p;
            break;
        }
    if (!del || !del->diasGestacion || *del->diasGestacion <= 0) return r;
    if (palpacion->addDays(-*del->diasGestacion) != *servicio) return r;
    r.parto = conv::formatDate(servicio->addDays(qint64(conv::roundHalfEven(*gestacion))), QStringLiteral("d/mmm/yyyy"));
    qint32 mayor = 0;
    bool hay = false;
    for (const PartoCria& p : partos)
        if (p.fecha < *servicio && (!hay || p.idParto > mayor)) {
            mayor = p.idParto;
            hay = true;
        }
    r.numero = hay ? mayor + 1 : 0;
    return r;
}

}  // namespace corv::basListados

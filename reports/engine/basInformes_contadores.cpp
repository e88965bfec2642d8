#include "reports/engine/basInformes_contadores.h"

#include <algorithm>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"

namespace corv::basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");

QVariant iso(const QDate& d) { return conv::dateToDb(d); }
QDate fecha(const QVariant& v) { return v.isValid() ? conv::dateFromDb(v, false) : QDate(); }
qint32 dias(const QDate& desde, const QDate& hasta) { return qint32(desde.daysTo(hasta)); }

// A counter with its error handling: a failure goes to the controller, and leaving gives
// the value reached so far.
// The controller is asked only on a failure: the set form calls the counters millions of
// times per run.
template <class F>
qint32 contar(const char* nombre, F&& f) {
    for (;;) {
        try {
            return f();
        } catch (const Error& e) {
            if (ManejoErrores(e.numero(), e.descripcion(), QString::fromLatin1(nombre), kModulo, 1) != kReintentar)
                return 0;
        }
    }
}

// Steps 1 and 2 of the open-days counters: the window cut to the presence, or none.
bool ventanaPresencia(const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida,
                      QDate& inicio, QDate& fin) {
    inicio = desde;
    if (entrada.isValid()) {
        if (entrada > hasta) return false;
        if (entrada > desde) inicio = entrada;
    }
    fin = hasta;
    if (salida.isValid()) {
        if (salida < desde) return false;
        if (salida < hasta) fin = salida;
    }
    return true;
}

}  // namespace

qint32 NumeroDiasAnimalCategoria(const QDate& entrada, const QDate& salida, const QDate& inicioCategoria,
                                 const QDate& finCategoria, const QDate& desde, const QDate& hasta) {
    QDate inicio = desde, fin = hasta;
    for (const QDate& d : {entrada, inicioCategoria})
        if (d.isValid() && (!inicio.isValid() || d > inicio)) inicio = d;
    for (const QDate& d : {salida, finCategoria})
        if (d.isValid() && (!fin.isValid() || d < fin)) fin = d;
    if (!inicio.isValid() || !fin.isValid()) return 0;
    return std::max<qint32>(0, dias(inicio, fin));
}

void NumeroDiasVacaEnOrdeno() {
    Procedimiento p(QStringLiteral("NumeroDiasVacaEnOrdeno"), kModulo);
    auto& par = g_parametrosInforme;
    qint16* limites[] = {&par.g_iEdadMaxHembraLactante,     &par.g_iEdadMaxMachoLactante,
                         &par.g_iEdadMaxHembraCrecimiento1, &par.g_iEdadMaxMachoCrecimiento1,
                         &par.g_iEdadMaxHembraCrecimiento2, &par.g_iEdadMaxMachoCrecimiento2};
    std::vector<db::Row> filas;
    p.paso = 1;
    if (!p.ejecutar([&] {
            filas = BaseFinca().query(QStringLiteral("SELECT IDCategoria, Maxima FROM Categorias ORDER BY rowid")).all();
        }))
        return;
    for (const db::Row& f : filas) {
        const int id = f.value(QStringLiteral("IDCategoria")).toInt();
        if (id < 1 || id > 6) continue;
        p.paso = 2;
        if (!p.ejecutar([&] { *limites[id - 1] = conv::toShortInt(f.value(QStringLiteral("Maxima"))); })) return;
    }
}

// ---- The counters ------------------------------------------------------------------------

qint32 NumeroCaloresPeriodoAnimal(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta) {
    return contar("NumeroCaloresPeriodoAnimal", [&] { return f.Calores(id, desde, hasta); });
}

qint32 NumeroDiasVaca(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                      const QDate& salida) {
    return contar("NumeroDiasVaca", [&]() -> qint32 {
        if (salida.isValid() && salida < desde) return 0;
        QDate referencia = desde;
        if (entrada.isValid() && entrada > desde) {
            if (entrada >= hasta) return 0;
            referencia = entrada;
        }
        // Only calvings strictly before the window's last day count.
        const QDate parto = f.PrimerParto(id, hasta, false);
        if (!parto.isValid()) return 0;
        const QDate inicio = parto < referencia ? referencia : parto;
        const QDate fin = salida.isValid() && salida <= hasta ? salida : hasta;
        // A calving dated after the exit leaves no day as a cow.
        return std::max<qint32>(0, dias(inicio, fin) + 1);
    });
}

qint32 NumeroDiasVacaVacia(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                           const QDate& entrada, const QDate& salida) {
    return contar("NumeroDiasVacaVacia", [&]() -> qint32 {
        QDate inicio, fin;
        if (!ventanaPresencia(desde, hasta, entrada, salida, inicio, fin)) return 0;
        const QDate antes = f.UltimoParto(id, QDate(), inicio);
        const QDate dentro = f.UltimoParto(id, inicio, fin);
        if (antes.isValid() && !dentro.isValid()) {
            // Pregnant at the start: conceived after that calving and by the start.
            if (f.PrimeraConcepcion(id, antes, inicio).isValid()) return 0;
        } else if (!antes.isValid() && !dentro.isValid()) {
            return 0;  // never calved: not a cow
        }
        if (dentro.isValid()) inicio = dentro;
        // The open stretch ends at the first conception.
        const QDate concepcion = f.PrimeraConcepcion(id, inicio.addDays(-1), fin);
        if (concepcion.isValid()) fin = concepcion;
        return dias(inicio, fin) + 1;
    });
}

qint32 NumeroDiasToro(const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida) {
    if (salida.isValid() && salida < desde) return 0;
    if (entrada.isValid() && entrada > hasta) return 0;
    const QDate inicio = entrada.isValid() && entrada > desde ? entrada : desde;
    const QDate fin = salida.isValid() && salida <= hasta ? salida : hasta;
    return dias(inicio, fin) + 1;
}

qint32 NumeroDiasNovilla(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                         const QDate& entrada, const QDate& salida, const QDate& fechaApta) {
    return contar("NumeroDiasNovilla", [&]() -> qint32 {
        if (salida.isValid() && salida < desde) return 0;
        if (!fechaApta.isValid()) return 0;  // no birth date: never of breeding age
        const QDate parto = f.PrimerParto(id, QDate(), false);
        const bool entroAntes = !entrada.isValid() || entrada <= desde;
        const QDate desdeQue = entroAntes ? desde : entrada;
        if (!entroAntes && entrada >= hasta) return 0;
        QDate fin = hasta;
        if (parto.isValid()) {
            if (parto < desdeQue) return 0;  // a cow for the whole window, or entered as one
            if (parto < hasta) fin = parto;
        }
        QDate inicio;
        if (entrada.isValid() && fechaApta < entrada) {
            inicio = entrada > desde ? entrada : desde;
        } else if (fechaApta < desde) {
            inicio = desde;
        } else if (fechaApta < hasta) {
            inicio = fechaApta;
        } else {
            return 0;
        }
        if (salida.isValid() && salida < fin) fin = salida;
        // One day alone counts 0.
        return fin > inicio ? dias(inicio, fin) + 1 : 0;
    });
}

qint32 NumeroDiasNovillaVacia(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                              const QDate& entrada, const QDate& salida, const QDate& fechaApta) {
    return contar("NumeroDiasNovillaVacia", [&]() -> qint32 {
        QDate inicio, fin;
        if (!ventanaPresencia(desde, hasta, entrada, salida, inicio, fin)) return 0;
        if (!fechaApta.isValid() || fechaApta > fin) return 0;
        if (fechaApta > inicio) inicio = fechaApta;
        // A cow by the end of the window.
        const QDate parto = f.PrimerParto(id, QDate(), true);
        if (parto.isValid() && parto <= fin) return 0;
        if (f.PrimeraConcepcion(id, QDate(), inicio).isValid()) return 0;  // pregnant at the start
        const QDate concepcion = f.PrimeraConcepcion(id, inicio.addDays(-1), fin);
        if (concepcion.isValid()) fin = concepcion;
        return dias(inicio, fin) + 1;
    });
}

// ---- Events read from the farm file --------------------------------------------------------

QDate EventosEnFinca::PrimerParto(qint32 id, const QDate& antesDe, bool soloReales) const {
    QString sql = QStringLiteral("SELECT min(substr(Fecha, 1, 10)) FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL");
    db::Params v{id};
    if (antesDe.isValid()) {
        sql += QStringLiteral(" AND substr(Fecha, 1, 10) < ?");
        v.add(iso(antesDe));
    }
    if (soloReales) sql += QStringLiteral(" AND IDParto > 0");
    return fecha(BaseFinca().scalar(sql, v));
}

QDate EventosEnFinca::UltimoParto(qint32 id, const QDate& desde, const QDate& hasta) const {
    QString sql = QStringLiteral("SELECT max(substr(Fecha, 1, 10)) FROM Partos WHERE IDAnimal = ? "
                                 "AND substr(Fecha, 1, 10) <= ?");
    db::Params v{id, iso(hasta)};
    if (desde.isValid()) {
        sql += QStringLiteral(" AND substr(Fecha, 1, 10) >= ?");
        v.add(iso(desde));
    }
    return fecha(BaseFinca().scalar(sql, v));
}

QDate EventosEnFinca::PrimeraConcepcion(qint32 id, const QDate& despuesDe, const QDate& hasta) const {
    const QString concepcion = QStringLiteral("date(Fecha, '-' || CAST(DiasGestacion AS INTEGER) || ' days')");
    QString sql = QStringLiteral("SELECT min(") + concepcion +
                  QStringLiteral(") FROM Palpaciones WHERE IDAnimal = ? AND DiasGestacion > 20 AND ") + concepcion +
                  QStringLiteral(" <= ?");
    db::Params v{id, iso(hasta)};
    if (despuesDe.isValid()) {
        sql += QStringLiteral(" AND ") + concepcion + QStringLiteral(" > ?");
        v.add(iso(despuesDe));
    }
    return fecha(BaseFinca().scalar(sql, v));
}

qint32 EventosEnFinca::Calores(qint32 id, const QDate& desde, const QDate& hasta) const {
    // The whole last day counts, whatever the time of the heat.
    return BaseFinca()
        .scalar(QStringLiteral("SELECT count(*) FROM CaloresServicios WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                {id, iso(desde), iso(hasta.addDays(1))})
        .toInt();
}

qint32 NumeroCaloresPeriodoAnimal(qint32 id, const QDate& desde, const QDate& hasta) {
    return NumeroCaloresPeriodoAnimal(EventosEnFinca(), id, desde, hasta);
}
qint32 NumeroDiasVaca(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida) {
    return NumeroDiasVaca(EventosEnFinca(), id, desde, hasta, entrada, salida);
}
qint32 NumeroDiasVacaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                           const QDate& salida) {
    return NumeroDiasVacaVacia(EventosEnFinca(), id, desde, hasta, entrada, salida);
}
qint32 NumeroDiasNovilla(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida,
                         const QDate& fechaApta) {
    return NumeroDiasNovilla(EventosEnFinca(), id, desde, hasta, entrada, salida, fechaApta);
}
qint32 NumeroDiasNovillaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                              const QDate& salida, const QDate& fechaApta) {
    return NumeroDiasNovillaVacia(EventosEnFinca(), id, desde, hasta, entrada, salida, fechaApta);
}

// ---- The set form --------------------------------------------------------------------------

namespace {

// The days and numbers of one animal's events as group_concat gives them: texts joined by
// commas. A day is the "yyyy-MM-dd" a stored value starts with (a time may follow).
QDate dia(const QChar* t, qsizetype n) {
    if (n < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return {};
    int v[3] = {0, 0, 0};
    const int desde[3] = {0, 5, 8}, largo[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k)
        for (int i = desde[k]; i < desde[k] + largo[k]; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return {};
            v[k] = v[k] * 10 + (c - u'0');
        }
    return QDate(v[0], v[1], v[2]);
}

}  // namespace

QDate DiaDe(const QVariant& valor) {
    if (!valor.isValid()) return {};
    const QString t = valor.toString();
    const QDate d = dia(t.constData(), t.size());
    return d.isValid() ? d : fecha(valor);
}

namespace {

template <class F>
void partes(const QString& lista, F&& cada) {
    const QChar* p = lista.constData();
    const qsizetype n = lista.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= n; ++i)
        if (i == n || p[i] == QLatin1Char(',')) {
            cada(p + inicio, i - inicio);
            inicio = i + 1;
        }
}

std::vector<QDate> dias(const QString& lista) {
    std::vector<QDate> r;
    partes(lista, [&](const QChar* t, qsizetype n) { r.push_back(dia(t, n)); });
    return r;
}

std::vector<qint64> numeros(const QString& lista) {
    std::vector<qint64> r;
    partes(lista, [&](const QChar* t, qsizetype n) { r.push_back(QStringView(t, n).toLongLong()); });
    return r;
}

}  // namespace

ContadoresDias ContadoresDias::DePoblacion() {
    ContadoresDias c;
    Procedimiento p(QStringLiteral("ContadoresDias"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        // The analysed animals; then each table read once, whole, one row per animal with its
        // days joined (the engine's indexes hold every column read, so no table page is).
        {
            auto q = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos"));
            while (q.next()) c.eventos_.insert(q.value(0).toInt(), Eventos{});
        }
        auto leer = [&](const QString& sql, auto&& guardar) {
            auto q = db.query(sql);
            const int id = q.indexOf(QStringLiteral("IDAnimal")), d = q.indexOf(QStringLiteral("Dias")),
                      x = q.indexOf(QStringLiteral("Otros"));
            while (q.next()) {
                const auto it = c.eventos_.find(q.value(id).toInt());
                if (it == c.eventos_.end()) continue;
                const std::vector<QDate> fechas = dias(q.value(d).toString());
                const std::vector<qint64> otros = x < 0 ? std::vector<qint64>() : numeros(q.value(x).toString());
                for (size_t k = 0; k < fechas.size(); ++k)
                    if (fechas[k].isValid()) guardar(*it, fechas[k], k < otros.size() ? otros[k] : 0);
            }
        };
        leer(QStringLiteral("SELECT IDAnimal, group_concat(Fecha) AS Dias, group_concat(IDParto) AS Otros FROM Partos "
                            "WHERE Fecha IS NOT NULL GROUP BY IDAnimal"),
             [](Eventos& e, const QDate& f, qint64 numero) { e.partos.push_back({f, numero > 0}); });
        leer(QStringLiteral("SELECT IDAnimal, group_concat(Fecha) AS Dias, group_concat(CAST(DiasGestacion AS INTEGER)) "
                            "AS Otros FROM Palpaciones WHERE DiasGestacion > 20 GROUP BY IDAnimal"),
             [](Eventos& e, const QDate& f, qint64 dias) { e.concepciones.push_back(f.addDays(-dias)); });
        leer(QStringLiteral("SELECT IDAnimal, group_concat(Fecha) AS Dias FROM CaloresServicios GROUP BY IDAnimal"),
             [](Eventos& e, const QDate& f, qint64) { e.calores.push_back(f); });
    });
    for (auto& e : c.eventos_) {
        std::sort(e.partos.begin(), e.partos.end(), [](const Parto& a, const Parto& b) { return a.fecha < b.fecha; });
        std::sort(e.concepciones.begin(), e.concepciones.end());
        std::sort(e.calores.begin(), e.calores.end());
    }
    return c;
}

QDate ContadoresDias::primerParto(const Eventos* e, const QDate& antesDe, bool soloReales) {
    if (!e) return {};
    for (const Parto& p : e->partos) {
        if (antesDe.isValid() && p.fecha >= antesDe) break;
        if (!soloReales || p.real) return p.fecha;
    }
    return {};
}

QDate ContadoresDias::ultimoParto(const Eventos* e, const QDate& desde, const QDate& hasta) {
    if (!e) return {};
    const auto& v = e->partos;
    auto fin = std::upper_bound(v.begin(), v.end(), hasta, [](const QDate& d, const Parto& p) { return d < p.fecha; });
    if (fin == v.begin()) return {};
    const QDate ultimo = std::prev(fin)->fecha;
    return desde.isValid() && ultimo < desde ? QDate() : ultimo;
}

QDate ContadoresDias::primeraConcepcion(const Eventos* e, const QDate& despuesDe, const QDate& hasta) {
    if (!e) return {};
    const auto& v = e->concepciones;
    auto d = despuesDe.isValid() ? std::upper_bound(v.begin(), v.end(), despuesDe) : v.begin();
    return d != v.end() && *d <= hasta ? *d : QDate();
}

qint32 ContadoresDias::calores(const Eventos* e, const QDate& desde, const QDate& hasta) {
    if (!e) return 0;
    const auto& v = e->calores;
    return qint32(std::upper_bound(v.begin(), v.end(), hasta) - std::lower_bound(v.begin(), v.end(), desde));
}

namespace {
template <class H>
auto buscar(const H& hash, qint32 id) {
    const auto it = hash.constFind(id);
    return it == hash.constEnd() ? nullptr : &*it;
}
}  // namespace

QDate ContadoresDias::PrimerParto(qint32 id, const QDate& antesDe, bool soloReales) const {
    return primerParto(buscar(eventos_, id), antesDe, soloReales);
}
QDate ContadoresDias::UltimoParto(qint32 id, const QDate& desde, const QDate& hasta) const {
    return ultimoParto(buscar(eventos_, id), desde, hasta);
}
QDate ContadoresDias::PrimeraConcepcion(qint32 id, const QDate& despuesDe, const QDate& hasta) const {
    return primeraConcepcion(buscar(eventos_, id), despuesDe, hasta);
}
qint32 ContadoresDias::Calores(qint32 id, const QDate& desde, const QDate& hasta) const {
    return calores(buscar(eventos_, id), desde, hasta);
}

ContadoresDias::DeUnAnimal ContadoresDias::Animal(qint32 id) const { return DeUnAnimal(buscar(eventos_, id)); }

qint32 ContadoresDias::NumeroCaloresPeriodoAnimal(qint32 id, const QDate& desde, const QDate& hasta) const {
    return basInformes::NumeroCaloresPeriodoAnimal(*this, id, desde, hasta);
}
qint32 ContadoresDias::NumeroDiasVaca(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                                      const QDate& salida) const {
    return basInformes::NumeroDiasVaca(*this, id, desde, hasta, entrada, salida);
}
qint32 ContadoresDias::NumeroDiasVacaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                                           const QDate& salida) const {
    return basInformes::NumeroDiasVacaVacia(*this, id, desde, hasta, entrada, salida);
}
qint32 ContadoresDias::NumeroDiasNovilla(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                                         const QDate& salida, const QDate& fechaApta) const {
    return basInformes::NumeroDiasNovilla(*this, id, desde, hasta, entrada, salida, fechaApta);
}
qint32 ContadoresDias::NumeroDiasNovillaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                                              const QDate& salida, const QDate& fechaApta) const {
    return basInformes::NumeroDiasNovillaVacia(*this, id, desde, hasta, entrada, salida, fechaApta);
}

}  // namespace corv::basInformes

#include "listings/basListados_figuras.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

// A stored date (ISO text, with or without its time) as a calendar day; null when empty.
QDate dia(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    if (t.size() >= 10)
        if (const auto d = conv::fromIso(t.left(10)); d && d->isValid()) return *d;
    if (const auto d = conv::parseDate(t)) return *d;
    return {};
}

// A whole number as the database compares it with an integer key; nullopt for anything else.
std::optional<qint64> claveEntera(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return v.toLongLong();
    default: return std::nullopt;
    }
}

// The animals of the set table as the condition of a statement over Animales a.
QString enConjunto() {
    return QStringLiteral("a.IDAnimal IN (SELECT IDAnimal FROM ") + ConjuntoAnimales::tabla() + QLatin1Char(')');
}

}  // namespace

// ---- The run's memory -----------------------------------------------------------------------

namespace {

struct Memoria {
    bool activa = false;
    std::optional<QHash<qint32, QString>> razas;
    std::optional<QHash<qint32, QString>> categorias;
    FechasDelListado fechasCategorias;
};

Memoria& memoria() {
    static Memoria m;
    return m;
}

bool mismas(const FechasDelListado& a, const FechasDelListado& b) {
    return a.hay == b.hay && a.proyeccion == b.proyeccion && a.inicial == b.inicial && a.final_ == b.final_;
}

}  // namespace

MemoriaEjecucion::MemoriaEjecucion() {
    // A run inside another (a direct opener called by a run) uses the outer one's memory.
    if (memoria().activa) return;
    memoria() = Memoria();
    memoria().activa = true;
    propia_ = true;
}

MemoriaEjecucion::~MemoriaEjecucion() {
    if (propia_) memoria() = Memoria();
}

// ---- Dates ---------------------------------------------------------------------------------

FechasDelListado LeerFechas(db::Database& db) {
    FechasDelListado f;
    const auto fila =
        db.firstRow(QStringLiteral("SELECT Proyeccion, Inicial, Final FROM FechasListados ORDER BY rowid LIMIT 1"));
    if (!fila) return f;
    f.hay = true;
    f.proyeccion = dia(fila->value(QStringLiteral("Proyeccion")));
    f.inicial = dia(fila->value(QStringLiteral("Inicial")));
    f.final_ = dia(fila->value(QStringLiteral("Final")));
    return f;
}

db::Params ParametrosFechas(const QString& sql, const FechasDelListado& f) {
    static const QRegularExpression nombre(QStringLiteral(":(proy1|proy|ini|fin1|fin)\\b"));
    db::Params p;
    QSet<QString> puestos;
    auto it = nombre.globalMatch(sql);
    while (it.hasNext()) {
        const QString n = it.next().captured(1);
        if (puestos.contains(n)) continue;
        puestos.insert(n);
        QVariant v;
        if (n == QLatin1String("proy")) v = conv::dateToDb(f.proyeccion);
        else if (n == QLatin1String("proy1")) v = conv::dateToDb(f.proyeccion.isValid() ? f.proyeccion.addDays(1) : QDate());
        else if (n == QLatin1String("ini")) v = conv::dateToDb(f.inicial);
        else if (n == QLatin1String("fin")) v = conv::dateToDb(f.final_);
        else v = conv::dateToDb(f.final_.isValid() ? f.final_.addDays(1) : QDate());
        p.set(QLatin1Char(':') + n, v);
    }
    return p;
}

ConjuntoAnimales::ConjuntoAnimales(db::Database& db, const QList<qint32>& ids) : db_(db) {
    db_.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmpAnimalesListado (IDAnimal INTEGER PRIMARY KEY)"));
    db_.exec(QStringLiteral("DELETE FROM temp.tmpAnimalesListado"));
    constexpr int kPorSentencia = 400;
    const QString completa = QStringLiteral("INSERT OR IGNORE INTO temp.tmpAnimalesListado (IDAnimal) VALUES ") +
                             QStringList(kPorSentencia, QStringLiteral("(?)")).join(QLatin1Char(','));
    db::Params valores;
    int n = 0;
    for (qint32 id : ids) {
        valores.add(id);
        if (++n == kPorSentencia) {
            db_.exec(completa, valores);
            valores = db::Params();
            n = 0;
        }
    }
    if (n > 0)
        db_.exec(QStringLiteral("INSERT OR IGNORE INTO temp.tmpAnimalesListado (IDAnimal) VALUES ") +
                     QStringList(n, QStringLiteral("(?)")).join(QLatin1Char(',')),
                 valores);
}

ConjuntoAnimales::~ConjuntoAnimales() {
    try {
        db_.exec(QStringLiteral("DROP TABLE IF EXISTS temp.tmpAnimalesListado"));
    } catch (const Error&) {
        // A closed farm took it with it.
    }
}

// ---- Ages ----------------------------------------------------------------------------------

QString CalculeEdad(double meses) {
    const double anios = std::floor(meses / 12.0);
    const double resto = std::floor(meses - 12.0 * anios);
    return QString::number(static_cast<qint64>(anios)) + (resto >= 10 ? QStringLiteral(".") : QStringLiteral(".0")) +
           QString::number(static_cast<qint64>(resto));
}

QVariant CalculoMediana(const QString& tabla, const QString& columna) {
    Procedimiento p(QStringLiteral("CalculoMediana"), kModulo);
    p.paso = 1;
    QVariant resultado;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        // Only a table or view of the farm and one of its own columns, quoted.
        const QString fuente = FuenteExistente(db, tabla);
        if (fuente.isEmpty()) throw Error(3078, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(tabla));
        QString propia;
        for (const auto& c : db.columns(fuente))
            if (c.name.compare(columna, Qt::CaseInsensitive) == 0) propia = c.name;
        if (propia.isEmpty()) throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección."));
        const QString c = db::Database::quoteIdentifier(propia);
        auto q = db.query(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM ") + db::Database::quoteIdentifier(fuente) +
                          QStringLiteral(" WHERE ") + c + QStringLiteral(" IS NOT NULL AND CAST(") + c +
                          QStringLiteral(" AS TEXT) NOT IN ('-', '')"));
        std::vector<double> valores;
        while (q.next()) valores.push_back(conv::val(q.value(0).toString()));
        if (valores.empty()) return;
        std::sort(valores.begin(), valores.end());
        const std::size_t n = valores.size();
        resultado = n % 2 ? valores[(n + 1) / 2 - 1] : (valores[n / 2 - 1] + valores[n / 2]) / 2.0;
    });
    return resultado;
}

// ---- Breeds --------------------------------------------------------------------------------

namespace {

// The four slots of a RazaAnimales row, as the query below lists them after IDAnimal.
const QString kColumnasRaza = QStringLiteral("IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                                             "IDRaza4, Num4, Den4");

// A percentage as the text shows it: whole numbers without a detour.
QString porcentajeTexto(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return conv::numberToText(v);
}

// The composition text of one RazaAnimales row (`valor(i)` gives column i of kColumnasRaza);
// `corto` gives the NombreCorto of a breed id (nullopt when Razas has no such breed). One
// rule for one animal and for a whole table.
template <class Valor, class Corto>
QString textoRaza(const Valor& valor, const Corto& corto) {
    QString texto;
    for (int n = 1; n <= 4; ++n) {
        const QVariant idRaza = valor(3 * n - 2), num = valor(3 * n - 1), den = valor(3 * n);
        const double numerador = num.isValid() ? conv::toNumber(num) : 0.0;
        double porcentaje = 0;
        if (numerador != 0) {
            if (n > 1 && !texto.isEmpty()) texto += QLatin1Char('_');
            porcentaje = numerador;
        }
        const double denominador = den.isValid() ? conv::toNumber(den) : 0.0;
        if (denominador != 0) porcentaje = conv::roundHalfEven(porcentaje / denominador * 100.0);
        const std::optional<QVariant> raza = corto(idRaza);
        if (!raza) break;  // the walk ends at the first slot whose breed is unknown
        if (porcentaje != 0) texto += porcentajeTexto(porcentaje) + (raza->isValid() ? raza->toString() : QString());
    }
    return texto.isEmpty() ? QStringLiteral("-") : texto;
}

}  // namespace

QString RazaAnimal(qint32 idAnimal) {
    auto& db = BaseFinca();
    const auto fila = db.firstRow(QStringLiteral("SELECT ") + kColumnasRaza +
                                      QStringLiteral(" FROM RazaAnimales WHERE IDAnimal = ? ORDER BY rowid LIMIT 1"),
                                  {idAnimal});
    if (!fila) return QStringLiteral("-");
    return textoRaza([&](int i) { return fila->value(i); },
                     [&](const QVariant& idRaza) -> std::optional<QVariant> {
                         const auto raza = db.firstRow(QStringLiteral("SELECT NombreCorto FROM Razas WHERE IDRaza = ? "
                                                                      "ORDER BY rowid LIMIT 1"),
                                                       {idRaza});
                         if (!raza) return std::nullopt;
                         return raza->value(0);
                     });
}

QHash<qint32, QString> RazasAnimales(db::Database& db) {
    if (memoria().activa && memoria().razas) return *memoria().razas;
    // Each breed id's first row, and each animal's first composition row, as the lookups
    // of one animal find them.
    QHash<qint64, QVariant> cortos;
    auto r = db.query(QStringLiteral("SELECT IDRaza, NombreCorto FROM Razas ORDER BY rowid"));
    while (r.next())
        if (const auto id = claveEntera(r.value(0)); id && !cortos.contains(*id)) cortos.insert(*id, r.value(1));
    const auto corto = [&](const QVariant& idRaza) -> std::optional<QVariant> {
        if (!idRaza.isValid() || idRaza.isNull()) return std::nullopt;  // "= NULL" finds no breed
        const auto id = claveEntera(idRaza);
        if (!id) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos."));
        const auto it = cortos.constFind(*id);
        if (it == cortos.constEnd()) return std::nullopt;
        return *it;
    };
    QHash<qint32, QString> textos;
    QSet<qint64> vistos;
    // Herds share few compositions: each one's text is worked out once, keyed by its values
    // with their types (a composition whose text fails is left out each time).
    QHash<QString, std::optional<QString>> porComposicion;
    QVariant valores[13];
    auto q = db.query(QStringLiteral("SELECT ") + kColumnasRaza + QStringLiteral(" FROM RazaAnimales ORDER BY rowid"));
    while (q.next()) {
        const auto id = claveEntera(q.value(0));  // IDAnimal
        if (!id || vistos.contains(*id)) continue;
        vistos.insert(*id);
        if (*id < std::numeric_limits<qint32>::min() || *id > std::numeric_limits<qint32>::max()) continue;
        QString clave;
        for (int i = 1; i < 13; ++i) {
            valores[i] = q.value(i);
            clave += valores[i].isValid() ? QString::number(valores[i].typeId()) + QLatin1Char(':') + valores[i].toString()
                                          : QStringLiteral("-");
            clave += QLatin1Char('\x1f');
        }
        auto it = porComposicion.find(clave);
        if (it == porComposicion.end()) {
            std::optional<QString> texto;
            try {
                texto = textoRaza([&](int i) { return valores[i]; }, corto);
            } catch (const Error&) {
                // Left to the lookup of one animal, which reports what it cannot read.
            }
            it = porComposicion.insert(clave, texto);
        }
        if (*it) textos.insert(qint32(*id), **it);
    }
    if (memoria().activa) memoria().razas = textos;
    return textos;
}

// ---- Weight gains -----------------------------------------------------------------------------

namespace {

// The weighings a gain needs: the last one, the one before it and the first one.
const QString kPesajes = QStringLiteral(
    "SELECT a.IDAnimal AS id, a.Nacimiento AS nac, a.Sexo AS sexo, u.FechaUltimoPesaje AS fu, u.UltimoPeso AS pu, "
    "(SELECT p.Fecha FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < u.FechaUltimoPesaje "
    " ORDER BY p.Fecha DESC LIMIT 1) AS fa, "
    "(SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < u.FechaUltimoPesaje "
    " ORDER BY p.Fecha DESC LIMIT 1) AS pa, "
    "(SELECT p.Fecha FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha IS NOT NULL ORDER BY p.Fecha LIMIT 1) AS f1, "
    "(SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha IS NOT NULL ORDER BY p.Fecha LIMIT 1) AS p1 "
    "FROM Animales a INNER JOIN sb_UltimoPesaje u ON u.IDAnimal = a.IDAnimal "
    "WHERE u.FechaUltimoPesaje IS NOT NULL AND ");

QString gananciaDiaria(const db::Row& f) {
    const QVariant pa = f.value(QStringLiteral("pa")), pu = f.value(QStringLiteral("pu"));
    const QDate fa = dia(f.value(QStringLiteral("fa"))), fu = dia(f.value(QStringLiteral("fu")));
    if (!pa.isValid() || !pu.isValid() || !fa.isValid() || !fu.isValid()) return QStringLiteral("-");
    const qint64 dias = fa.daysTo(fu);
    if (dias == 0) return QStringLiteral("-");
    return conv::format((conv::toNumber(pu) - conv::toNumber(pa)) / double(dias), QStringLiteral("0.000"));
}

struct ParametrosGanancia {
    std::optional<qint32> diasPrimerPeso, machos, hembras;
};

ParametrosGanancia parametrosGanancia(db::Database& db) {
    ParametrosGanancia p;
    auto leer = [&](const char* nombre) -> std::optional<qint32> {
        const QVariant v =
            db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {QString::fromLatin1(nombre)});
        if (!v.isValid()) return std::nullopt;
        try {
            return conv::toInt(v);
        } catch (const Error&) {
            return std::nullopt;
        }
    };
    p.diasPrimerPeso = leer("DiasPrimerPeso");
    p.machos = leer("PDefectoMachos");
    p.hembras = leer("PDefectoHembras");
    return p;
}

QString gananciaAcumulada(const db::Row& f, const ParametrosGanancia& par) {
    const QVariant pu = f.value(QStringLiteral("pu"));
    const QDate fu = dia(f.value(QStringLiteral("fu"))), nac = dia(f.value(QStringLiteral("nac")));
    if (!pu.isValid() || !fu.isValid()) return QStringLiteral("-");
    if (nac.isValid() && fu == nac) return QStringLiteral("-");
    if (!par.diasPrimerPeso || !par.machos || !par.hembras || !nac.isValid()) return QStringLiteral("-");
    const QDate f1 = dia(f.value(QStringLiteral("f1")));
    const QVariant p1 = f.value(QStringLiteral("p1"));
    double valor;
    if (f1.isValid() && nac.daysTo(f1) < *par.diasPrimerPeso) {
        const qint64 dias = f1.daysTo(fu);
        if (dias == 0 || !p1.isValid()) return QStringLiteral("-");  // the first weighing is the last
        valor = (conv::toNumber(pu) - conv::toNumber(p1)) / double(dias);
    } else {
        const QVariant sexo = f.value(QStringLiteral("sexo"));
        const bool hembra = sexo.isValid() && conv::toInt(sexo) != 0;
        const qint64 dias = nac.daysTo(fu);
        if (dias == 0) return QStringLiteral("-");
        valor = (conv::toNumber(pu) - double(hembra ? *par.hembras : *par.machos)) / double(dias);
    }
    if (!std::isfinite(valor)) return QStringLiteral("-");
    return conv::format(valor, QStringLiteral("0.000"));
}

}  // namespace

QString GananciaDiariaPeso(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("GananciaDiariaPeso"), kModulo);
    p.paso = 1;
    QString r = QStringLiteral("-");
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(kPesajes + QStringLiteral("a.IDAnimal = ?"), {idAnimal});
        if (f) r = gananciaDiaria(*f);
    });
    return r;
}

QString GananciaPesoAcumulada(qint32 idAnimal) {
    QString r = QStringLiteral("-");
    try {
        auto& db = BaseFinca();
        const auto f = db.firstRow(kPesajes + QStringLiteral("a.IDAnimal = ?"), {idAnimal});
        if (f) r = gananciaAcumulada(*f, parametrosGanancia(db));
    } catch (const Error& e) {
        // An overflow or an empty value (a missing parameter) gives "-" without a word.
        if (e.numero() != nerr::Overflow && e.numero() != nerr::InvalidUseOfNull && e.numero() != nerr::TypeMismatch)
            ManejoErrores(e.numero(), e.descripcion(), QStringLiteral("GananciaPesoAcumulada"), kModulo, 1);
    }
    return r;
}

QHash<qint32, QString> GananciasDiariasPeso(db::Database& db) {
    QHash<qint32, QString> r;
    auto q = db.query(kPesajes + enConjunto());
    while (q.next()) r.insert(q.value(0).toInt(), gananciaDiaria(q.row()));
    return r;
}

QHash<qint32, QString> GananciasPesoAcumuladas(db::Database& db) {
    QHash<qint32, QString> r;
    const ParametrosGanancia par = parametrosGanancia(db);
    auto q = db.query(kPesajes + enConjunto());
    while (q.next()) {
        try {
            r.insert(q.value(0).toInt(), gananciaAcumulada(q.row(), par));
        } catch (const Error&) {
            r.insert(q.value(0).toInt(), QStringLiteral("-"));
        }
    }
    return r;
}

// ---- Occurrences -------------------------------------------------------------------------------

namespace {
QHash<qint32, qint32>& ocurrencias() {
    static QHash<qint32, qint32> h;
    return h;
}
}  // namespace

qint32 ContadorOcurrencias(qint32 valor) { return ++ocurrencias()[valor]; }
void ReiniciarContadorOcurrencias() { ocurrencias().clear(); }

// ---- Category ----------------------------------------------------------------------------------

namespace {

// The farm's Categorias rows by their fixed key, read once: per sex the three limits in
// decision order (a missing row repeats the limit before it, 0 for the first; a null
// Maxima is a failure when the decision reaches it) and the five names (none when the
// key's row is missing or its name is null).
struct TablaCategorias {
    struct PorSexo {
        std::array<qint32, 3> limite{};
        std::array<bool, 3> limiteNulo{};
        std::array<std::optional<QString>, 5> nombre;
    };
    PorSexo hembra, macho;

    static TablaCategorias leer(db::Database& db) {
        QHash<QString, std::pair<QVariant, QVariant>> filas;  // key -> (Maxima, Nombre), first row wins
        auto q = db.query(QStringLiteral("SELECT Etiqueta, Nombre, Maxima FROM Categorias ORDER BY rowid"));
        while (q.next()) {
            const QString clave = q.value(0).toString();
            if (!filas.contains(clave)) filas.insert(clave, {q.value(2), q.value(1)});
        }
        static const char* const kHembra[] = {"Hembra Lactante", "Hembra Crecimiento I", "Hembra Crecimiento II",
                                              "Novilla Vientre", "Vaca"};
        static const char* const kMacho[] = {"Macho Lactante", "Macho Crecimiento I", "Macho Crecimiento II",
                                             "Macho Ceba", "Toro"};
        TablaCategorias t;
        auto llenar = [&](PorSexo& s, const char* const* claves) {
            qint32 anterior = 0;
            bool nuloAnterior = false;
            for (int i = 0; i < 5; ++i) {
                const auto it = filas.constFind(QString::fromUtf8(claves[i]));
                if (i < 3) {
                    if (it != filas.constEnd()) {
                        nuloAnterior = !it->first.isValid();
                        if (!nuloAnterior) anterior = conv::toShortInt(it->first);
                    }
                    s.limite[std::size_t(i)] = anterior;
                    s.limiteNulo[std::size_t(i)] = nuloAnterior && it != filas.constEnd();
                }
                if (it != filas.constEnd() && it->second.isValid()) s.nombre[std::size_t(i)] = it->second.toString();
            }
        };
        llenar(t.hembra, kHembra);
        llenar(t.macho, kMacho);
        return t;
    }
};

// The rule of the listings: the first class whose limit the age (whole months) is below,
// then the adult classes by calving or by the breeding flag.
template <class Reproductor>
QString reglaCategoria(const TablaCategorias& t, bool hembra, qint32 edad, bool destetado, bool parido,
                       const Reproductor& reproductor) {
    const TablaCategorias::PorSexo& s = hembra ? t.hembra : t.macho;
    auto limite = [&](int i) {
        if (s.limiteNulo[std::size_t(i)]) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
        return s.limite[std::size_t(i)];
    };
    int elegida;
    if (edad < limite(0)) elegida = destetado ? 1 : 0;
    else if (edad < limite(1)) elegida = 1;
    else if (edad < limite(2)) elegida = 2;
    else if (hembra) elegida = parido ? 4 : 3;
    else elegida = reproductor() ? 4 : 3;
    const auto& nombre = s.nombre[std::size_t(elegida)];
    return nombre ? *nombre : QString();
}

// Whole months from birth to the projection date, or to the exit when it came first.
qint32 edadCategoria(const QDate& nacimiento, const QDate& salida, const FechasDelListado& f) {
    if (!f.hay || !f.proyeccion.isValid()) return 0;
    const QDate hasta = (salida.isValid() && salida <= f.proyeccion) ? salida : f.proyeccion;
    return qint32(std::floor(double(nacimiento.daysTo(hasta)) / conv::kDaysPerMonth));
}

bool reproductorDe(const QVariant& rep) { return rep.isValid() && conv::toInt(rep) != 0; }

}  // namespace

QString Categoria(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Categoria"), kModulo);
    const QString sinDatos = QStringLiteral("  -");
    QString resultado;
    p.paso = 1;
    std::optional<db::Row> a;
    if (!p.ejecutar([&] {
            a = BaseFinca().firstRow(
                QStringLiteral("SELECT Sexo, Nacimiento, Fechadesalida, Rep FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        }))
        return resultado;
    if (!a || !a->value(QStringLiteral("Sexo")).isValid() || !a->value(QStringLiteral("Nacimiento")).isValid())
        return sinDatos;
    p.paso = 2;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const FechasDelListado f = LeerFechas(db);
        const bool hembra = conv::toInt(a->value(QStringLiteral("Sexo"))) != 0;
        const qint32 edad =
            edadCategoria(dia(a->value(QStringLiteral("Nacimiento"))), dia(a->value(QStringLiteral("Fechadesalida"))), f);
        bool destetado = false, parido = false;
        if (f.hay && f.final_.isValid()) {
            const db::Params valores = db::Params::named(
                {{QStringLiteral(":id"), idAnimal}, {QStringLiteral(":fin1"), conv::dateToDb(f.final_.addDays(1))}});
            destetado = db.scalar(QStringLiteral("SELECT 1 FROM Destetes WHERE IDAnimal = :id AND Fecha < :fin1 LIMIT 1"),
                                  valores)
                            .isValid();
            parido = db.scalar(QStringLiteral("SELECT 1 FROM Partos WHERE IDAnimal = :id AND IDParto > 0 "
                                              "AND Fecha < :fin1 LIMIT 1"),
                               valores)
                         .isValid();
        }
        resultado = reglaCategoria(TablaCategorias::leer(db), hembra, edad, destetado, parido,
                                   [&] { return reproductorDe(a->value(QStringLiteral("Rep"))); });
    });
    return resultado;
}

QHash<qint32, QString> Categorias(db::Database& db, const FechasDelListado& f) {
    if (memoria().activa && memoria().categorias && mismas(memoria().fechasCategorias, f)) return *memoria().categorias;
    QHash<qint32, QString> r;
    const TablaCategorias tabla = TablaCategorias::leer(db);
    QSet<qint32> destetados, paridos;
    if (f.hay && f.final_.isValid()) {
        const QVariant fin1 = conv::dateToDb(f.final_.addDays(1));
        auto d = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Destetes WHERE Fecha < ?"), {fin1});
        while (d.next()) destetados.insert(d.value(0).toInt());
        auto p = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Partos WHERE IDParto > 0 AND Fecha < ?"), {fin1});
        while (p.next()) paridos.insert(p.value(0).toInt());
    }
    auto a = db.query(QStringLiteral("SELECT IDAnimal, Sexo, Nacimiento, Fechadesalida, Rep FROM Animales"));
    while (a.next()) {
        const qint32 id = a.value(0).toInt();
        const QVariant sexo = a.value(1), nacimiento = a.value(2);
        if (!sexo.isValid() || !nacimiento.isValid()) {
            r.insert(id, QStringLiteral("  -"));
            continue;
        }
        try {
            const QVariant rep = a.value(4);
            r.insert(id, reglaCategoria(tabla, conv::toInt(sexo) != 0, edadCategoria(dia(nacimiento), dia(a.value(3)), f),
                                        destetados.contains(id), paridos.contains(id), [&] { return reproductorDe(rep); }));
        } catch (const Error&) {
            // Left to the single animal's path, which reports it.
        }
    }
    if (memoria().activa) {
        memoria().categorias = r;
        memoria().fechasCategorias = f;
    }
    return r;
}

// ---- Lactation figures ---------------------------------------------------------------------------

namespace {

struct Lactancia {
    QDate parto, primerOrdeno, finSinParto, finConParto;
};
using Controles = std::vector<std::pair<QDate, QVariant>>;

FigurasLactancia sinFiguras() {
    return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
}

// The end of the lactation measured at `fecha`, and its days in milk.
QDate finLactancia(const Lactancia& l, const QDate& fecha) {
    QDate fin = l.finSinParto.isValid() ? l.finSinParto : l.finConParto;
    if (!fin.isValid() || fin > fecha) fin = fecha;
    return fin;
}

// Litres interpolated day by day between the recordings, the first 305 days apart.
FigurasLactancia medir(const Lactancia& l, const QDate& fecha, const Controles& controles) {
    const QDate fin = finLactancia(l, fecha);
    const qint64 dias = l.parto.daysTo(fin) + 1;
    const QDate limite305 = l.parto.addDays(305);
    double total = 0, total305 = 0;
    bool abierto = true;
    int n = 0;
    QDate dp;
    double lp = 0;
    for (const auto& [d, litrosV] : controles) {
        if (d < l.parto || d > fin.addDays(1)) continue;
        if (!litrosV.isValid()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
        const double litros = conv::toNumber(litrosV);
        const double media = (lp + litros) / 2;
        if (d > limite305 && abierto) {
            // Without an earlier recording there is nothing to interpolate from.
            if (n > 0) total305 = total305 + double(dp.daysTo(limite305) - 1) * media;
            abierto = false;
        }
        if (n == 0) total = litros;
        else if (n == 1) total = total + double(dp.daysTo(d)) * media + media - lp;
        else total += double(dp.daysTo(d)) * media;
        dp = d;
        lp = litros;
        ++n;
        if (abierto) total305 = total;
    }
    return {conv::format(total, QStringLiteral("0")), conv::format(total / double(dias), QStringLiteral("0.00")),
            conv::format(total305, QStringLiteral("0")), QString::number(dias)};
}

Lactancia lactanciaDe(const db::Row& f) {
    return {dia(f.value(QStringLiteral("FechaParto"))), dia(f.value(QStringLiteral("PrimerOrdeño"))),
            dia(f.value(QStringLiteral("FinSinParto"))), dia(f.value(QStringLiteral("FinConParto")))};
}

}  // namespace

FigurasLactancia ProduccionLechera(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("ProduccionLechera"), kModulo);
    p.paso = 1;
    FigurasLactancia r = sinFiguras();
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QVariant sexo = db.scalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        if (!sexo.isValid() || conv::toInt(sexo) == 0) return;
        const auto f = db.firstRow(QStringLiteral("SELECT * FROM sb_Lactancias WHERE IDAnimal = ? AND FechaParto < ? "
                                                  "ORDER BY FechaParto DESC LIMIT 1"),
                                   {idAnimal, conv::dateToDb(fecha)});
        if (!f) return;
        const Lactancia l = lactanciaDe(*f);
        if (!l.primerOrdeno.isValid() || !l.parto.isValid()) return;
        const QDate fin = finLactancia(l, fecha);
        Controles controles;
        auto q = db.query(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? "
                                         "AND Fecha < ? ORDER BY Fecha"),
                          {idAnimal, conv::dateToDb(l.parto), conv::dateToDb(fin.addDays(2))});
        while (q.next()) controles.emplace_back(dia(q.value(0)), q.value(1));
        r = medir(l, fecha, controles);
    });
    return r;
}

void ProduccionLechera(qint32 idAnimal, const QDate& fecha, QString& total, QString& promedio, QString& total305,
                       QString& dias) {
    const FigurasLactancia f = ProduccionLechera(idAnimal, fecha);
    total = f.total;
    promedio = f.promedio;
    total305 = f.total305;
    dias = f.dias;
}

QHash<qint32, FigurasLactancia> ProduccionesLecheras(db::Database& db, const QHash<qint32, QDate>& fechas) {
    QHash<qint32, FigurasLactancia> r;
    if (fechas.isEmpty()) return r;
    ConjuntoAnimales conjunto(db, fechas.keys());
    // Each cow's lactation at her date: the latest calving before it.
    QHash<qint32, Lactancia> lactancias;
    auto l = db.query(QStringLiteral("SELECT l.* FROM sb_Lactancias l INNER JOIN Animales a ON a.IDAnimal = l.IDAnimal "
                                     "WHERE a.Sexo <> 0 AND ") +
                      enConjunto() + QStringLiteral(" ORDER BY l.IDAnimal, l.FechaParto"));
    while (l.next()) {
        const qint32 id = l.value(QStringLiteral("IDAnimal")).toInt();
        const Lactancia lac = lactanciaDe(l.row());
        if (lac.parto.isValid() && lac.parto < fechas.value(id)) lactancias.insert(id, lac);
    }
    QHash<qint32, Controles> controles;
    auto c = db.query(QStringLiteral("SELECT c.IDAnimal, c.Fecha, c.Litros FROM ControlLechero c "
                                     "WHERE c.IDAnimal IN (SELECT IDAnimal FROM ") +
                      ConjuntoAnimales::tabla() + QStringLiteral(") ORDER BY c.IDAnimal, c.Fecha"));
    while (c.next()) {
        const qint32 id = c.value(0).toInt();
        if (lactancias.contains(id)) controles[id].emplace_back(dia(c.value(1)), c.value(2));
    }
    for (auto it = fechas.constBegin(); it != fechas.constEnd(); ++it) {
        const auto lac = lactancias.constFind(it.key());
        if (lac == lactancias.constEnd() || !lac->primerOrdeno.isValid()) {
            r.insert(it.key(), sinFiguras());
            continue;
        }
        try {
            r.insert(it.key(), medir(*lac, it.value(), controles.value(it.key())));
        } catch (const Error&) {
            // Left to the single animal's path, which reports it.
        }
    }
    return r;
}

// ---- Relative cow value ----------------------------------------------------------------------------

void VaciarTablaEdades() {
    dSumaMargenEdad.fill(0);
    iCuentaMargenEdad.fill(0);
}

qint32 ClaseEdad(const QString& edad) {
    const QString entero = edad.trimmed().section(QLatin1Char('.'), 0, 0);
    const double n = conv::val(entero);
    if (n < 1) return 0;
    if (n >= double(dSumaMargenEdad.size())) return -1;
    return qint32(n);
}

namespace {
std::optional<double> margenDe(const QString& texto) { return conv::parseNumber(texto.trimmed()); }
}  // namespace

void AgregarMargenEdad(const QString& edad, const QString& margen) {
    const qint32 clase = ClaseEdad(edad);
    const auto m = margenDe(margen);
    if (clase < 0 || !m || *m <= 0) return;
    dSumaMargenEdad[std::size_t(clase)] += *m;
    iCuentaMargenEdad[std::size_t(clase)] += 1;
}

std::optional<QString> ValorRelativo(const QString& edad, const QString& margen) {
    const qint32 clase = ClaseEdad(edad);
    // A class outside the table has no mean: "-", without a message and without adding it.
    if (clase < 0 || iCuentaMargenEdad[std::size_t(clase)] < 1) return QStringLiteral("-");
    const double media = dSumaMargenEdad[std::size_t(clase)] / double(iCuentaMargenEdad[std::size_t(clase)]);
    if (media < 1) return QStringLiteral("-");
    const auto m = margenDe(margen);
    if (!m) return std::nullopt;
    return conv::format(*m * 100.0 / media, QStringLiteral("0.0"));
}

void CalcularValorRelativo() {
    Procedimiento p(QStringLiteral("CalcularValorRelativo"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        std::vector<std::pair<qint64, QString>> nuevos;
        auto q = db.query(QStringLiteral("SELECT rowid, Edad, MargenVaca FROM Personalizado"));
        while (q.next()) {
            const auto v = ValorRelativo(q.value(1).toString(), q.value(2).toString());
            if (v) nuevos.emplace_back(q.value(0).toLongLong(), *v);
        }
        db::Transaction t(db);
        for (const auto& [fila, valor] : nuevos)
            db.exec(QStringLiteral("UPDATE Personalizado SET ValorRelativoVaca = ? WHERE rowid = ?"), {valor, fila});
        t.commit();
    });
}

// ---- Value by age ------------------------------------------------------------------------------------

bool CargarPreciosPorEdad(const QDate& fecha, QList<cValor>& precios) {
    precios = QList<cValor>();
    auto& db = BaseFinca();
    const QVariant lista = db.scalar(
        QStringLiteral("SELECT max(Fecha) FROM ParamValor WHERE coalesce(PorKilo, 0) = 0 AND Fecha < ?"),
        {conv::dateToDb(fecha.addDays(1))});
    if (!lista.isValid()) return false;
    auto q = db.query(QStringLiteral("SELECT Fecha, Edad, Valor, Sexo FROM ParamValor "
                                     "WHERE coalesce(PorKilo, 0) = 0 AND Fecha = ? ORDER BY Sexo, Edad"),
                      {lista});
    while (q.next()) {
        cValor v;
        v.Fecha = dia(q.value(0));
        v.Edad = conv::toShortInt(q.value(1));
        v.Valor = conv::toNumber(q.value(2));
        v.Sexo = q.value(3).isValid() && conv::toInt(q.value(3)) != 0;
        precios.append(v);
    }
    return !precios.isEmpty();
}

double ValorAnimalPorEdad(const QDate& nacimiento, const QDate& valoracion, qint16 sexo, const QList<cValor>& precios) {
    const double edad = double(nacimiento.daysTo(valoracion)) / conv::kDaysPerMonth;
    const bool hembra = sexo != 0;
    const cValor* elegido = nullptr;
    for (const cValor& v : precios) {
        if (v.Sexo != hembra) continue;
        elegido = &v;
        if (double(v.Edad) >= edad) break;
    }
    return elegido ? elegido->Valor : 0.0;
}

}  // namespace corv::basListados

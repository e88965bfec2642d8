// The facts the population selector asks of an animal for each filter criterion, and the
// selection itself. Each fact is one SQL expression over Animales a at the dates of
// FechasListados (:proy, :proy1, :ini, :fin, :fin1) and, for the criteria that take one,
// the chosen value :v; the member of one animal and the selector's pass over Incluidos run
// the same text.
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_busquedas.h"
#include "listings/basListados_figuras.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {
namespace {

using basListados::FechasDelListado;

const QString kObjeto = QStringLiteral("CPersonalizado");

enum class Resolver { Ninguno, Grupo, Potrero, Destino, MotivoEntrada, MotivoSalida };
enum class Especial { Ninguno, Categoria, VaciaPrenada, DiasGestacion, ProdPromedio, ProdAcumulada, Prod305, Pradera,
                      Color, Kardex };

struct DefCriterio {
    const char* subsistema;
    const char* item;
    SqlFijo expresion;  // over Animales a; empty for the special ones
    bool numerico = false;
    Resolver resolver = Resolver::Ninguno;
    Especial especial = Especial::Ninguno;
    // The expression reads only the animal's own row: for a large selection one pass over
    // the herd costs less than a lookup per animal.
    bool soloAnimal = false;
};

// The cycle of services after the last calving on or before the projection date (all of
// them before it when she has not calved): after the calving's day, before the projection date.
#define CORV_CICLO                                                                                                    \
    "c.Fecha < :proy AND c.Fecha >= coalesce((SELECT date(max(p.Fecha), '+1 day') FROM Partos p "                     \
    "WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :proy1), '')"

const SqlFijo kSexo("CASE WHEN a.Sexo <> 0 THEN 'Hembras' ELSE 'Machos' END");
const SqlFijo kPadre(
    "coalesce((SELECT t.Nombre FROM Animales t WHERE t.IDAnimal = a.IDPadre AND a.IDPadre <> 0), '')");
const SqlFijo kMadre(
    "coalesce((SELECT t.Nombre FROM Animales t WHERE t.IDAnimal = a.IDMadre AND a.IDMadre <> 0), '')");
const SqlFijo kMicrochip("CASE WHEN coalesce(a.NumeroMicrochip, '') <> '' THEN 'Tiene' ELSE 'No tiene' END");
const SqlFijo kFamilia("coalesce(a.Familia, '')");
const SqlFijo kNombre("a.Nombre");
const SqlFijo kGrupo(
    "EXISTS (SELECT 1 FROM cns_Grupos g WHERE g.IDAnimal = a.IDAnimal AND g.IDGrupo = :v AND g.FechaEntrada < :proy1 "
    "AND (g.FechaSalida IS NULL OR g.FechaSalida >= :proy1))");
// Age in months at the projection date, or at the exit when it came first.
const SqlFijo kEdadMeses(
    "CASE WHEN a.Nacimiento IS NULL THEN -1 ELSE (julianday(CASE WHEN a.Fechadesalida IS NOT NULL "
    "AND substr(a.Fechadesalida, 1, 10) <= :proy THEN substr(a.Fechadesalida, 1, 10) ELSE :proy END) "
    "- julianday(substr(a.Nacimiento, 1, 10))) / 30.416 END");
const SqlFijo kUltimoParto(
    "coalesce((SELECT p.IDParto FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :proy1 "
    "ORDER BY p.Fecha DESC LIMIT 1), -1)");
const SqlFijo kToroServicio(
    "CASE WHEN a.Sexo = 0 THEN '&nbsp;' ELSE coalesce((SELECT t.Nombre FROM CaloresServicios c "
    "LEFT JOIN Animales t ON t.IDAnimal = c.IDToro WHERE c.IDAnimal = a.IDAnimal AND c.EsServicio <> 0 AND " CORV_CICLO
    " ORDER BY c.Fecha DESC LIMIT 1), '') END");
const SqlFijo kServidaEmbrion(
    "CASE WHEN EXISTS (SELECT 1 FROM CaloresServicios c WHERE c.IDAnimal = a.IDAnimal AND c.EsTransferencia <> 0 "
    "AND " CORV_CICLO ") THEN 'Si' ELSE 'No' END");
const SqlFijo kNacidaEmbrion("CASE WHEN a.TransferenciaEmbrion <> 0 THEN 'Si' ELSE 'No' END");
const SqlFijo kTipoServicio(
    "coalesce((SELECT t.Descripcion FROM TipoServicio t WHERE t.idTipoServicio = a.idTipoServicio), '')");
const SqlFijo kObservacionParto(
    "coalesce((SELECT o.Descripcion FROM Partos p LEFT JOIN ListaObsParto o ON o.IDObservacion = p.IDObservacion "
    "WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :proy1 ORDER BY p.Fecha DESC LIMIT 1), '')");
const SqlFijo kTipoParto(
    "coalesce((SELECT t.Descripcion FROM Partos p LEFT JOIN TipoParto t ON t.idTipoParto = coalesce(p.IDTipoParto, 0) "
    "WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :proy1 ORDER BY p.Fecha DESC LIMIT 1), '')");
// Open days at :proy: from the latest calving before it (the fitness date for a heifer) to
// the conception, when one lies after that calving and on or before the date, else to the date.
const SqlFijo kDiasAbiertos(
    "CASE WHEN a.Sexo IS NULL THEN 0 WHEN a.Sexo = 0 THEN -1 ELSE "
    "(SELECT CASE WHEN x.L IS NULL THEN (CASE WHEN x.A IS NULL OR julianday(x.Fin) < julianday(x.A) THEN -1 "
    "ELSE CAST(julianday(x.Fin) - julianday(x.A) AS INTEGER) END) "
    "ELSE CAST(julianday(x.Fin) - julianday(x.L) AS INTEGER) END "
    "FROM (SELECT y.L AS L, y.A AS A, CASE WHEN y.C IS NOT NULL AND y.C <= :proy AND (y.L IS NULL OR y.C > y.L) "
    "THEN y.C ELSE :proy END AS Fin "
    "FROM (SELECT (SELECT substr(max(p.Fecha), 1, 10) FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
    "AND p.Fecha < :proy) AS L, "
    "(SELECT substr(f.FechaApta, 1, 10) FROM sb_FechaApta f WHERE f.IDAnimal = a.IDAnimal) AS A, "
    "(SELECT substr(c.FechaConcepcion, 1, 10) FROM sb_FechaConcepcion c WHERE c.IDAnimal = a.IDAnimal) AS C) y) x) END");
const SqlFijo kEstadoLactancia(
    "CASE WHEN a.Sexo = 0 THEN '&nbsp;' ELSE coalesce((SELECT CASE WHEN EXISTS (SELECT 1 FROM Secado s "
    "WHERE s.IDAnimal = a.IDAnimal AND s.Fecha >= x.L AND s.Fecha < :proy1) THEN 'Seca' ELSE 'Lactante' END "
    "FROM (SELECT (SELECT substr(max(p.Fecha), 1, 10) FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
    "AND p.Fecha < :proy) AS L) x WHERE x.L IS NOT NULL), '-') END");
const SqlFijo kCondicion(
    "coalesce((SELECT c.Condicion FROM CondicionCorporal c WHERE c.IDAnimal = a.IDAnimal AND c.Fecha < :proy1 "
    "ORDER BY c.Fecha DESC LIMIT 1), -1)");
const SqlFijo kPeso(
    "coalesce((SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha < :proy1 "
    "ORDER BY p.Fecha DESC LIMIT 1), -1)");
const SqlFijo kPotreroEntradas(
    "EXISTS (SELECT 1 FROM cns_Pastoreo s WHERE s.IDAnimal = a.IDAnimal AND s.IDPotrero = :v "
    "AND s.FechaEntrada >= :ini AND s.FechaEntrada < :fin1)");
const SqlFijo kPotreroSalidas(
    "EXISTS (SELECT 1 FROM cns_Pastoreo s WHERE s.IDAnimal = a.IDAnimal AND s.IDPotrero = :v "
    "AND s.FechaSalida >= :ini AND s.FechaSalida < :fin1)");
const SqlFijo kPotreroEstancia(
    "EXISTS (SELECT 1 FROM cns_Pastoreo s WHERE s.IDAnimal = a.IDAnimal AND s.IDPotrero = :v "
    "AND s.FechaEntrada < :proy1 AND (s.FechaSalida IS NULL OR s.FechaSalida >= :proy1))");
const SqlFijo kDestino("EXISTS (SELECT 1 FROM SalidaAnimales s WHERE s.IDAnimal = a.IDAnimal AND s.Destino = :v)");
const SqlFijo kOrigen("EXISTS (SELECT 1 FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal AND e.Origen = :v)");
const SqlFijo kMotivoEntrada(
    "EXISTS (SELECT 1 FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal AND e.IDMotivoEntrada = :v)");
const SqlFijo kMotivoSalida(
    "EXISTS (SELECT 1 FROM SalidaAnimales s WHERE s.IDAnimal = a.IDAnimal AND s.IDMotivoSalida = :v)");
const SqlFijo kCurativaTratamiento(
    "CASE WHEN EXISTS (SELECT 1 FROM Curativa c INNER JOIN ListaPreventiva l ON l.IDPreventiva = c.IDTratamiento "
    "WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= :ini AND c.Fecha < :fin1 AND l.DescripcionTratamiento = :v) "
    "THEN :v ELSE '' END");
const SqlFijo kPreventivaTratamiento(
    "CASE WHEN EXISTS (SELECT 1 FROM PreventivaAplicada c INNER JOIN ListaPreventiva l ON l.IDPreventiva = c.IDPreventiva "
    "WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= :ini AND c.Fecha < :fin1 AND l.DescripcionTratamiento = :v) "
    "THEN :v ELSE '' END");
const SqlFijo kCurativaInsumo(
    "CASE WHEN EXISTS (SELECT 1 FROM Curativa c INNER JOIN ListaCuentasKardex k "
    "ON k.IDListaCuentasKardex = c.IDListaCuentasKardex WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= :ini "
    "AND c.Fecha < :fin1 AND k.Descripcion = :v) THEN :v ELSE '' END");
const SqlFijo kPreventivaInsumo(
    "CASE WHEN EXISTS (SELECT 1 FROM PreventivaAplicada c INNER JOIN ListaCuentasKardex k "
    "ON k.IDListaCuentasKardex = c.IDListaCuentasKardex WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= :ini "
    "AND c.Fecha < :fin1 AND k.Descripcion = :v) THEN :v ELSE '' END");
const SqlFijo kColorGeneral("coalesce(a.Color, '')");
const SqlFijo kColorLM(
    "coalesce((SELECT t.Descripcion FROM AnimalAdicional aa INNER JOIN TipoColorLM t "
    "ON t.IDTipoColorLM = aa.IDTipoColor WHERE aa.IDAnimal = a.IDAnimal LIMIT 1), '')");
const SqlFijo kColorBN(
    "coalesce((SELECT t.Descripcion FROM AnimalAdicional aa INNER JOIN TipoColorBN t "
    "ON t.IDTipoColorBN = aa.IDTipoColor WHERE aa.IDAnimal = a.IDAnimal LIMIT 1), '')");
const SqlFijo kColorAN(
    "coalesce((SELECT t.Descripcion FROM AnimalAdicional aa INNER JOIN TipoColorAN t "
    "ON t.IDTipoColor = aa.IDTipoColor WHERE aa.IDAnimal = a.IDAnimal LIMIT 1), '')");

#undef CORV_CICLO

const std::vector<DefCriterio>& criterios() {
    static const std::vector<DefCriterio> c = {
        {"Poblacion", "Categoría", {}, false, Resolver::Ninguno, Especial::Categoria},
        {"Poblacion", "Grupo", kGrupo, false, Resolver::Grupo},
        {"Poblacion", "Identificación", kNombre, false, Resolver::Ninguno, Especial::Ninguno, true},
        {"Poblacion", "Sexo", kSexo, false, Resolver::Ninguno, Especial::Ninguno, true},
        {"Poblacion", "Toro Padre", kPadre},
        {"Poblacion", "Vaca Madre", kMadre},
        {"Poblacion", "Microchip", kMicrochip, false, Resolver::Ninguno, Especial::Ninguno, true},
        {"Poblacion", "Color", {}, false, Resolver::Ninguno, Especial::Color},
        {"Poblacion", "Familia", kFamilia, false, Resolver::Ninguno, Especial::Ninguno, true},
        {"Poblacion", "EdadMeses", kEdadMeses, true},
        {"Poblacion", "NumeroParto", kUltimoParto, true},
        {"Reproduccion", "Toro Servicio", kToroServicio},
        {"Reproduccion", "Vacia/Preñada", {}, false, Resolver::Ninguno, Especial::VaciaPrenada},
        {"Reproduccion", "ServidaEmbrion", kServidaEmbrion},
        {"Reproduccion", "NacidaEmbrion", kNacidaEmbrion, false, Resolver::Ninguno, Especial::Ninguno, true},
        {"Reproduccion", "TipoServicio", kTipoServicio},
        {"Reproduccion", "ObservacionParto", kObservacionParto},
        {"Reproduccion", "TipoParto", kTipoParto},
        {"Reproduccion", "DiasAbiertos", kDiasAbiertos, true},
        {"Reproduccion", "DiasGestacion", {}, true, Resolver::Ninguno, Especial::DiasGestacion},
        {"Reproduccion", "NumeroServicios", basListados::ExpresionNumeroServicios(), true},
        {"Reproduccion", "DiasUltServ", basListados::ExpresionDiasUltimoServicio(), true},
        {"Produccion", "Lactante/Seca", kEstadoLactancia},
        {"Produccion", "UltProdLeche", basListados::ExpresionUltimoControlLechero(), true},
        {"Produccion", "ProdPromLeche", {}, true, Resolver::Ninguno, Especial::ProdPromedio},
        {"Produccion", "ProdAcumulada", {}, true, Resolver::Ninguno, Especial::ProdAcumulada},
        {"Produccion", "Prod305dias", {}, true, Resolver::Ninguno, Especial::Prod305},
        {"Produccion", "CondicionCorporal", kCondicion, true},
        {"Produccion", "Peso", kPeso, true},
        {"Praderas", "Identificación Pradera", {}, false, Resolver::Potrero, Especial::Pradera},
        {"OrigenDestino", "Origenes", kOrigen},
        {"OrigenDestino", "Destinos", kDestino, false, Resolver::Destino},
        {"OrigenDestino", "Motivo_Entrada", kMotivoEntrada, false, Resolver::MotivoEntrada},
        {"OrigenDestino", "Motivo_Salida", kMotivoSalida, false, Resolver::MotivoSalida},
        {"Kardex", "Elemento", {}, false, Resolver::Ninguno, Especial::Kardex},
        {"Kardex", "CuentaKardex", {}, false, Resolver::Ninguno, Especial::Kardex},
    };
    return c;
}

const DefCriterio* buscarCriterio(const QString& subsistema, const QString& item) {
    for (const DefCriterio& d : criterios())
        if (subsistema == QString::fromUtf8(d.subsistema) && item == QString::fromUtf8(d.item)) return &d;
    return nullptr;
}

// The chosen name as the id its member takes (0 when no row bears it).
QVariant resolver(db::Database& db, Resolver r, const QString& valor) {
    const char* sql = nullptr;
    switch (r) {
    case Resolver::Ninguno: return valor;
    case Resolver::Grupo: sql = "SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ?"; break;
    case Resolver::Potrero: sql = "SELECT IDPotrero FROM Potreros WHERE Nombre = ?"; break;
    case Resolver::Destino: sql = "SELECT IDDestino FROM ListaDestino WHERE Descripcion = ?"; break;
    case Resolver::MotivoEntrada: sql = "SELECT IDMotivoEntrada FROM ListaMotivosEntrada WHERE NombreMotivo = ?"; break;
    case Resolver::MotivoSalida: sql = "SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = ?"; break;
    }
    const QVariant id = db.scalar(QString::fromLatin1(sql), {valor});
    return id.isValid() ? id : QVariant(0);
}

// The named values a statement uses: the listing's dates and the chosen value.
db::Params parametros(const QString& sql, const FechasDelListado& f, const QVariant& valor) {
    db::Params p = basListados::ParametrosFechas(sql, f);
    if (sql.contains(QRegularExpression(QStringLiteral(":v\\b")))) p.set(QStringLiteral(":v"), valor);
    // The listings engine's figures take the projection date as :d (and the day after as :d1).
    if (sql.contains(QLatin1String(":d1")))
        p.set(QStringLiteral(":d1"), conv::dateToDb(f.proyeccion.isValid() ? f.proyeccion.addDays(1) : QDate()));
    if (sql.contains(QRegularExpression(QStringLiteral(":d\\b")))) p.set(QStringLiteral(":d"), conv::dateToDb(f.proyeccion));
    return p;
}

QVariant uno(db::Database& db, SqlFijo expresion, qint32 id, const QVariant& valor = {}) {
    const QString sql = QStringLiteral("SELECT ") + expresion.texto() + QStringLiteral(" FROM Animales a WHERE a.IDAnimal = :id");
    db::Params p = parametros(sql, basListados::LeerFechas(db), valor);
    p.set(QStringLiteral(":id"), id);
    const auto fila = db.firstRow(sql, p);
    return fila ? fila->value(0) : QVariant();
}

QHash<qint32, QVariant> todos(db::Database& db, SqlFijo expresion, const QVariant& valor = {}, bool soloAnimal = false) {
    QHash<qint32, QVariant> r;
    if (soloAnimal) {
        // One pass over the herd, kept for the animals of the selection.
        QSet<qint32> incluidos;
        auto i = db.query(QStringLiteral("SELECT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL"));
        while (i.next()) incluidos.insert(i.value(0).toInt());
        const QString sql = QStringLiteral("SELECT a.IDAnimal, ") + expresion.texto() + QStringLiteral(" FROM Animales a");
        auto q = db.query(sql, parametros(sql, basListados::LeerFechas(db), valor));
        while (q.next()) {
            const qint32 id = q.value(0).toInt();
            if (incluidos.contains(id)) r.insert(id, q.value(1));
        }
        return r;
    }
    const QString sql = QStringLiteral("SELECT a.IDAnimal, ") + expresion.texto() +
                        QStringLiteral(" FROM Animales a WHERE a.IDAnimal IN (SELECT IDAnimal FROM Incluidos)");
    auto q = db.query(sql, parametros(sql, basListados::LeerFechas(db), valor));
    while (q.next()) r.insert(q.value(0).toInt(), q.value(1));
    return r;
}

SqlFijo expresionPradera() {
    if (iNumeroListado == 39) return kPotreroEntradas;
    if (iNumeroListado == 40) return kPotreroSalidas;
    return kPotreroEstancia;
}

// "Curativa" in the criterion "TablaSalud" chooses the curative treatments.
SqlFijo expresionKardex(db::Database& db, const QString& item) {
    // No choice stored means curative; with both stored the first in order, "Curativa", wins.
    const QVariant tabla = db.scalar(QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = 'Kardex' COLLATE NOCASE "
                                                    "AND Item = 'TablaSalud' COLLATE NOCASE AND Tipo = 2 ORDER BY Valor"));
    const bool curativa = !tabla.isValid() || tabla.isNull() || tabla.toString() == QLatin1String("Curativa");
    if (item == QLatin1String("Elemento")) return curativa ? kCurativaTratamiento : kPreventivaTratamiento;
    return curativa ? kCurativaInsumo : kPreventivaInsumo;
}

qint16 gestacionDeLaFinca(db::Database& db) {
    const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
    if (!v.isValid()) return 283;
    try {
        return conv::toShortInt(v);
    } catch (const Error&) {
        return 283;
    }
}

// The reproductive status as the criterion names it; a male or a farm without dates
// matches neither.
QString vaciaOPrenada(const QString& vsp) {
    if (vsp == QLatin1String("P")) return QStringLiteral("Preñada");
    if (vsp == QLatin1String("V") || vsp == QLatin1String("S")) return QStringLiteral("Vacia");
    return QString();
}

QVariant deLactancia(const basListados::FigurasLactancia& f, Especial e) {
    const QString t = e == Especial::ProdPromedio ? f.promedio : e == Especial::ProdAcumulada ? f.total : f.total305;
    if (t == QLatin1String("-")) return -1;
    return conv::toDouble(t);
}

}  // namespace

SqlFijo CPersonalizado::ObtenerConsultaColor() {
    switch (g_iPerfilAsociacion) {
    case 2: return kColorLM;
    case 3: return kColorBN;
    case 4: return kColorAN;
    default: return kColorGeneral;
    }
}

// ---- The value of a criterion ------------------------------------------------------------------

QVariant CPersonalizado::ValorCriterio(const QString& subsistema, const QString& item, const QString& valor,
                                       qint32 idAnimal) {
    const DefCriterio* d = buscarCriterio(subsistema, item);
    if (!d) return {};
    auto& db = BaseFinca();
    switch (d->especial) {
    case Especial::Categoria: return basListados::Categoria(idAnimal);
    case Especial::VaciaPrenada: return vaciaOPrenada(VSP(idAnimal));
    case Especial::DiasGestacion:
        return basListados::DiasGestacion(idAnimal, basListados::LeerFechas(db).proyeccion, gestacionDeLaFinca(db));
    case Especial::ProdPromedio:
    case Especial::ProdAcumulada:
    case Especial::Prod305:
        return deLactancia(basListados::ProduccionLechera(idAnimal, basListados::LeerFechas(db).proyeccion), d->especial);
    case Especial::Pradera: return uno(db, expresionPradera(), idAnimal, resolver(db, d->resolver, valor));
    case Especial::Color: return CargaColor(idAnimal);
    case Especial::Kardex: return uno(db, expresionKardex(db, item), idAnimal, valor);
    case Especial::Ninguno: break;
    }
    return uno(db, d->expresion, idAnimal, resolver(db, d->resolver, valor));
}

QHash<qint32, QVariant> CPersonalizado::ValoresCriterio(const QString& subsistema, const QString& item,
                                                        const QString& valor) {
    QHash<qint32, QVariant> r;
    const DefCriterio* d = buscarCriterio(subsistema, item);
    if (!d) return r;
    auto& db = BaseFinca();
    QList<qint32> ids;
    if (d->especial == Especial::Categoria || d->especial == Especial::VaciaPrenada ||
        d->especial == Especial::DiasGestacion || d->especial == Especial::ProdPromedio ||
        d->especial == Especial::ProdAcumulada || d->especial == Especial::Prod305) {
        auto q = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL"));
        while (q.next()) ids << q.value(0).toInt();
    }
    const FechasDelListado f = basListados::LeerFechas(db);
    switch (d->especial) {
    case Especial::Categoria: {
        const auto todas = basListados::Categorias(db, f);
        for (qint32 id : ids) r.insert(id, todas.contains(id) ? todas.value(id) : basListados::Categoria(id));
        return r;
    }
    case Especial::VaciaPrenada: {
        basListados::ConjuntoAnimales conjunto(db, ids);
        const auto vsp = VSPConjunto();
        for (qint32 id : ids) r.insert(id, vaciaOPrenada(vsp.value(id)));
        return r;
    }
    case Especial::DiasGestacion: {
        basListados::ConjuntoAnimales conjunto(db, ids);
        const auto v = basListados::ValoresConjunto(db, basListados::ExpresionDiasGestacion(), f.proyeccion,
                                                    db::Params::named({{QStringLiteral(":g"), gestacionDeLaFinca(db)}}));
        for (auto it = v.constBegin(); it != v.constEnd(); ++it) r.insert(it.key(), it.value());
        return r;
    }
    case Especial::ProdPromedio:
    case Especial::ProdAcumulada:
    case Especial::Prod305: {
        QHash<qint32, QDate> fechas;
        for (qint32 id : ids) fechas.insert(id, f.proyeccion);
        const auto figuras = basListados::ProduccionesLecheras(db, fechas);
        for (qint32 id : ids)
            r.insert(id, figuras.contains(id) ? deLactancia(figuras.value(id), d->especial)
                                              : deLactancia(basListados::ProduccionLechera(id, f.proyeccion), d->especial));
        return r;
    }
    case Especial::Pradera: return todos(db, expresionPradera(), resolver(db, d->resolver, valor));
    case Especial::Color:
        if (g_iPerfilAsociacion >= 2 && g_iPerfilAsociacion <= 4 &&
            !db.columnExists(QStringLiteral("AnimalAdicional"), QStringLiteral("IDTipoColor"))) {
            auto q = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL"));
            while (q.next()) r.insert(q.value(0).toInt(), QString());
            return r;
        }
        return todos(db, ObtenerConsultaColor());
    case Especial::Kardex: return todos(db, expresionKardex(db, item), valor);
    case Especial::Ninguno: break;
    }
    return todos(db, d->expresion, resolver(db, d->resolver, valor), d->soloAnimal);
}

// ---- The members of one animal -------------------------------------------------------------------

qint32 CPersonalizado::IdentificacionAnimal(const QString& nombre) {
    Procedimiento p(QStringLiteral("IdentificacionAnimal"), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"), {nombre});
        if (v.isValid()) id = conv::toInt(v);
    });
    return id;
}

qint32 CPersonalizado::ObtenerIDAnimalPorNombre(const QString& nombre) {
    const QVariant v = BaseFinca().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"), {nombre});
    if (!v.isValid()) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay un registro activo."));
    return conv::toInt(v);
}

namespace {
QString texto(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
double numero(const QVariant& v) { return v.isValid() ? conv::toNumber(v) : -1.0; }
bool marca(const QVariant& v) { return v.isValid() && conv::toInt(v) != 0; }
}  // namespace

bool CPersonalizado::EstaEnGrupo(qint32 id, qint32 grupo) { return marca(uno(BaseFinca(), kGrupo, id, grupo)); }
QString CPersonalizado::ObtenerSexo(qint32 id) {
    const QVariant v = uno(BaseFinca(), kSexo, id);
    return v.isValid() ? v.toString() : QStringLiteral("Machos");
}
QString CPersonalizado::ObtenerNombrePadre(qint32 id) { return texto(uno(BaseFinca(), kPadre, id)); }
QString CPersonalizado::ObtenerNombreMadre(qint32 id) { return texto(uno(BaseFinca(), kMadre, id)); }

QString CPersonalizado::TieneMicrochip(qint32 id) {
    Procedimiento p(QStringLiteral("TieneMicrochip"), kObjeto);
    p.paso = 1;
    QString r = QStringLiteral("No tiene");
    p.ejecutar([&] {
        const QVariant v = uno(BaseFinca(), kMicrochip, id);
        if (v.isValid()) r = v.toString();
    });
    return r;
}

QString CPersonalizado::CargaColor(qint32 id) {
    Procedimiento p(QStringLiteral("CargaColor"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        // Without the colour code column the association's colour is unknown.
        if (g_iPerfilAsociacion >= 2 && g_iPerfilAsociacion <= 4 &&
            !db.columnExists(QStringLiteral("AnimalAdicional"), QStringLiteral("IDTipoColor")))
            return;
        r = texto(uno(db, ObtenerConsultaColor(), id));
    });
    return r;
}

double CPersonalizado::EdadMeses(qint32 id) { return numero(uno(BaseFinca(), kEdadMeses, id)); }
qint16 CPersonalizado::ObtenerUltimoParto(qint32 id) {
    const QVariant v = uno(BaseFinca(), kUltimoParto, id);
    return v.isValid() ? conv::toShortInt(v) : qint16(-1);
}
QString CPersonalizado::ObtenerToroUltimoServicio(qint32 id) { return texto(uno(BaseFinca(), kToroServicio, id)); }
QString CPersonalizado::PrenezPorTransferencia(qint32 id) {
    const QVariant v = uno(BaseFinca(), kServidaEmbrion, id);
    return v.isValid() ? v.toString() : QStringLiteral("No");
}
QString CPersonalizado::EsTransferenciaEmbrion(qint32 id) {
    const QVariant v = uno(BaseFinca(), kNacidaEmbrion, id);
    return v.isValid() ? v.toString() : QStringLiteral("No");
}

QString CPersonalizado::TipoServicio(qint32 id) {
    Procedimiento p(QStringLiteral("TipoServicio"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] { r = texto(uno(BaseFinca(), kTipoServicio, id)); });
    return r;
}

QString CPersonalizado::ObservacionUltimoParto(qint32 id) {
    Procedimiento p(QStringLiteral("ObservacionUltimoParto"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] { r = texto(uno(BaseFinca(), kObservacionParto, id)); });
    return r;
}

QString CPersonalizado::TipoUltimoParto(qint32 id) {
    Procedimiento p(QStringLiteral("TipoUltimoParto"), kObjeto);
    p.paso = 1;
    QString r;
    p.ejecutar([&] { r = texto(uno(BaseFinca(), kTipoParto, id)); });
    return r;
}

qint32 CPersonalizado::DiasAbiertos(qint32 id, const QDate& referencia) {
    auto& db = BaseFinca();
    const QString sql = QStringLiteral("SELECT ") + kDiasAbiertos.texto() + QStringLiteral(" FROM Animales a WHERE a.IDAnimal = :id");
    basListados::FechasDelListado f;
    f.hay = true;
    f.proyeccion = referencia;
    db::Params p = parametros(sql, f, {});
    p.set(QStringLiteral(":id"), id);
    const auto fila = db.firstRow(sql, p);
    if (!fila) return 0;
    return fila->value(0).isValid() ? conv::toInt(fila->value(0)) : -1;
}

QString CPersonalizado::EstadoLactancia(qint32 id) {
    auto& db = BaseFinca();
    if (!basListados::LeerFechas(db).hay) return QString();
    return texto(uno(db, kEstadoLactancia, id));
}

double CPersonalizado::UltimaCondicionCorporal(qint32 id) { return numero(uno(BaseFinca(), kCondicion, id)); }
double CPersonalizado::UltimoPeso(qint32 id) { return numero(uno(BaseFinca(), kPeso, id)); }
bool CPersonalizado::EstuvoEnPotrero(qint32 id, qint32 potrero) { return marca(uno(BaseFinca(), expresionPradera(), id, potrero)); }
bool CPersonalizado::TieneSalidaDestino(qint32 id, qint32 destino) { return marca(uno(BaseFinca(), kDestino, id, destino)); }
bool CPersonalizado::TieneEntradaOrigen(qint32 id, const QString& origen) { return marca(uno(BaseFinca(), kOrigen, id, origen)); }
bool CPersonalizado::TieneEntradaMotivo(qint32 id, qint32 motivo) { return marca(uno(BaseFinca(), kMotivoEntrada, id, motivo)); }
bool CPersonalizado::TieneSalidaMotivo(qint32 id, qint32 motivo) { return marca(uno(BaseFinca(), kMotivoSalida, id, motivo)); }
QString CPersonalizado::TieneCurativaTratamiento(qint32 id, const QString& t) { return texto(uno(BaseFinca(), kCurativaTratamiento, id, t)); }
QString CPersonalizado::TienePreventivaTratamiento(qint32 id, const QString& t) {
    return texto(uno(BaseFinca(), kPreventivaTratamiento, id, t));
}
QString CPersonalizado::TieneCurativaInsumo(qint32 id, const QString& c) { return texto(uno(BaseFinca(), kCurativaInsumo, id, c)); }
QString CPersonalizado::TienePreventivaInsumo(qint32 id, const QString& c) { return texto(uno(BaseFinca(), kPreventivaInsumo, id, c)); }

// ---- The selection -----------------------------------------------------------------------------

namespace {

// The criteria of a selection run, in the order every run applies them.
struct Entrada {
    const char* subsistema;
    const char* item;
    int tipo;
};
constexpr Entrada kOrden[] = {
    {"Poblacion", "Categoría", 1},           {"Poblacion", "Grupo", 1},
    {"Poblacion", "Identificación", 1},      {"Poblacion", "Sexo", 1},
    {"Poblacion", "Toro Padre", 1},          {"Poblacion", "Vaca Madre", 1},
    {"Poblacion", "Microchip", 1},           {"Poblacion", "Color", 1},
    {"Poblacion", "Familia", 1},             {"Reproduccion", "Toro Servicio", 1},
    {"Reproduccion", "Vacia/Preñada", 1},    {"Reproduccion", "ServidaEmbrion", 1},
    {"Reproduccion", "NacidaEmbrion", 1},    {"Reproduccion", "TipoServicio", 1},
    {"Reproduccion", "ObservacionParto", 1}, {"Reproduccion", "TipoParto", 1},
    {"Produccion", "Lactante/Seca", 1},      {"Praderas", "Identificación Pradera", 1},
    {"OrigenDestino", "Destinos", 1},        {"OrigenDestino", "Origenes", 1},
    {"OrigenDestino", "Motivo_Entrada", 1},  {"OrigenDestino", "Motivo_Salida", 1},
    {"ProdInVitro", "Sesion OPU", 1},        {"ProdInVitro", "Donadora", 1},
    {"ProdInVitro", "Tipo Embrion", 1},      {"ProdInVitro", "Protocolo", 1},
    {"ProdInVitro", "Tecnico", 1},           {"Kardex", "TablaSalud", 2},
    {"Kardex", "Elemento", 1},               {"Kardex", "CuentaKardex", 1},
    {"Poblacion", "EdadMeses", 2},           {"Poblacion", "NumeroParto", 2},
    {"Reproduccion", "DiasAbiertos", 2},     {"Reproduccion", "DiasGestacion", 2},
    {"Reproduccion", "NumeroServicios", 2},  {"Reproduccion", "DiasUltServ", 2},
    {"Produccion", "UltProdLeche", 2},       {"Produccion", "ProdPromLeche", 2},
    {"Produccion", "ProdAcumulada", 2},      {"Produccion", "Prod305dias", 2},
    {"Produccion", "CondicionCorporal", 2},  {"Produccion", "Peso", 2},
};

// How a numeric criterion reads its bounds and which animal values count as none.
struct Numerico {
    bool menorEntera;      // the upper bound of a first "<" row as a whole number (else a double)
    bool restoEntera;      // every other bound
    enum SinValor { MenosUno, Negativo, Ninguno } sinValor;
    bool menorSolaSinValor;  // a lone "<" also meets the animals without a value
    bool edad = false;
};

Numerico numerico(const QString& item) {
    if (item == QLatin1String("EdadMeses")) return {true, true, Numerico::Ninguno, true, true};
    if (item == QLatin1String("NumeroParto")) return {true, true, Numerico::MenosUno, true};
    if (item == QLatin1String("DiasAbiertos") || item == QLatin1String("DiasGestacion"))
        return {true, true, Numerico::Negativo, true};
    if (item == QLatin1String("NumeroServicios") || item == QLatin1String("DiasUltServ"))
        return {false, true, Numerico::Negativo, false};
    if (item == QLatin1String("CondicionCorporal") || item == QLatin1String("Peso"))
        return {false, false, Numerico::MenosUno, true};
    return {false, false, Numerico::MenosUno, false};  // the milk figures
}

// The number after a bound's sign; a whole-number bound rounds half to even within 16 bits.
double cota(const QString& valor, bool entera) {
    const QString texto = valor.mid(1);
    bool ok = false;
    const double d = conv::toDouble(texto, &ok);
    if (!ok || texto.trimmed().isEmpty())
        throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos: ") + valor);
    return entera ? double(conv::toShortInt(QVariant(d))) : d;
}

// The rows of one numeric criterion, in the order of their values, against one animal value.
class PruebaNumerica {
public:
    PruebaNumerica(const QString& item, QStringList valores) : n_(numerico(item)) {
        std::sort(valores.begin(), valores.end());
        const QString primera = valores.value(0);
        signo_ = primera.isEmpty() ? QChar() : primera.at(0);
        if (signo_ == QLatin1Char('<')) {
            alta_ = cota(primera, n_.menorEntera);
            rango_ = valores.size() > 1;
            if (rango_) baja_ = cota(valores.at(1), n_.restoEntera);
        } else {
            baja_ = cota(primera, n_.restoEntera);
        }
    }

    bool cumple(const QVariant& valor) const {
        if (!valor.isValid() || valor.isNull()) return false;  // a failed lookup: no value
        double v = conv::toNumber(valor);
        bool hay = true;
        switch (n_.sinValor) {
        case Numerico::MenosUno: hay = v != -1; break;
        case Numerico::Negativo: hay = v >= 0; break;
        case Numerico::Ninguno: break;
        }
        if (signo_ == QLatin1Char('<')) {
            if (!rango_) return v < alta_ && (hay || n_.menorSolaSinValor);
            return hay && v < alta_ && v > baja_;
        }
        if (signo_ == QLatin1Char('=')) {
            // An age equals a number of months when its whole months do.
            if (n_.edad) v = std::floor(v);
            return hay && v == baja_;
        }
        return hay && v > baja_;
    }

private:
    Numerico n_;
    QChar signo_;
    bool rango_ = false;
    double alta_ = 0, baja_ = 0;
};

// The list criteria whose animal value depends on the value chosen.
bool dependeDelValor(const QString& subsistema, const QString& item) {
    return item == QLatin1String("Grupo") || subsistema == QLatin1String("Praderas") ||
           subsistema == QLatin1String("OrigenDestino") || subsistema == QLatin1String("Kardex");
}

// The listing table's column an in-vitro criterion keeps the chosen values of.
QString columnaInVitro(const QString& item) {
    if (item == QLatin1String("Sesion OPU")) return QStringLiteral("idsesionopu");
    if (item == QLatin1String("Donadora")) return QStringLiteral("donadora");
    if (item == QLatin1String("Tipo Embrion")) return QStringLiteral("calidadembrion");
    if (item == QLatin1String("Protocolo")) return QStringLiteral("protocolo");
    return QStringLiteral("tecnico");
}

const QString kValoresDelCriterio = QStringLiteral(
    "(SELECT Valor FROM Filtro WHERE Subsistema = ? COLLATE NOCASE AND Item = ? COLLATE NOCASE AND Tipo = ?)");

// Deletes the listing's rows whose column holds none of the criterion's values (an empty cell
// stays); false when the listing has no such column.
bool recortarListado(db::Database& db, const QString& columna, const QString& s, const QString& i, int tipo) {
    if (!db.columnExists(QStringLiteral("Personalizado"), columna)) return false;
    const QString c = db::Database::quoteIdentifier(columna);
    db.exec(QStringLiteral("DELETE FROM Personalizado WHERE ") + c + QStringLiteral(" IS NOT NULL AND ") + c +
                QStringLiteral(" NOT IN ") + kValoresDelCriterio,
            {s, i, tipo});
    return true;
}

}  // namespace

QSet<qint32> CPersonalizado::CumplenCriterio(const QString& subsistema, const QString& item, const QStringList& valores) {
    QSet<qint32> cumplen;
    auto& db = BaseFinca();
    const DefCriterio* d = buscarCriterio(subsistema, item);
    if (!d) return cumplen;
    if (d->numerico) {
        const PruebaNumerica prueba(item, valores);
        const auto v = ValoresCriterio(subsistema, item, QString());
        for (auto it = v.constBegin(); it != v.constEnd(); ++it)
            if (prueba.cumple(it.value())) cumplen.insert(it.key());
        return cumplen;
    }
    // A list criterion: the animal meets it when any one value matches.
    if (item == QStringLiteral("Identificación")) {
        for (const QString& valor : valores) {
            const QVariant id = db.scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? "
                                                         "ORDER BY IDAnimal LIMIT 1"),
                                          {valor});
            if (id.isValid() && !id.isNull()) cumplen.insert(conv::toInt(id));
        }
        return cumplen;
    }
    const bool esMarca = d->resolver != Resolver::Ninguno || subsistema == QLatin1String("OrigenDestino");
    QHash<qint32, QVariant> comunes;
    const bool porValor = dependeDelValor(subsistema, item);
    if (!porValor) comunes = ValoresCriterio(subsistema, item, QString());
    for (const QString& valor : valores) {
        const auto v = porValor ? ValoresCriterio(subsistema, item, valor) : comunes;
        for (auto it = v.constBegin(); it != v.constEnd(); ++it) {
            const QVariant& x = it.value();
            const bool ok = esMarca ? (x.isValid() && !x.isNull() && conv::toInt(x) != 0)
                                    : (x.isValid() && !x.isNull() && x.toString() == valor);
            if (ok) cumplen.insert(it.key());
        }
    }
    return cumplen;
}

bool CPersonalizado::GenerarSeleccionados() {
    Procedimiento p(QStringLiteral("GenerarSeleccionados"), kObjeto);
    // The selection is written once: the animals, then each criterion's deletions.
    std::optional<db::Transaction> todo;
    p.paso = 0;
    if (!p.ejecutar([&] { todo.emplace(BaseFinca()); })) return false;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Incluidos"));
        db.exec(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
        // One row per listed row whose animal is a whole number.
        if (db.tableExists(QStringLiteral("Personalizado")) &&
            db.columnExists(QStringLiteral("Personalizado"), QStringLiteral("Animal")))
            db.exec(QStringLiteral("INSERT INTO Incluidos (IDAnimal, Confirmado) "
                                   "SELECT CAST(trim(Animal) AS INTEGER), -1 FROM Personalizado "
                                   "WHERE Animal IS NOT NULL AND trim(Animal) <> '' "
                                   "AND CAST(CAST(trim(Animal) AS INTEGER) AS TEXT) = trim(Animal)"));
        // The index built once over the rows, not row by row.
        db.exec(QStringLiteral("CREATE INDEX IX_Incluidos_IDAnimal ON Incluidos (IDAnimal)"));
    });
    if (p.salio()) return false;
    if (!bVerFiltro) return p.ejecutar([&] { todo->commit(); });

    auto& db = BaseFinca();
    bool hayFiltro = false;
    p.ejecutar([&] { hayFiltro = db.tableExists(QStringLiteral("Filtro")); });
    if (p.salio()) return false;
    if (hayFiltro) {
        for (const Entrada& e : kOrden) {
            const QString s = QString::fromUtf8(e.subsistema), i = QString::fromUtf8(e.item);
            ++p.paso;
            // "TablaSalud" only chooses the health records the next two criteria search.
            if (i == QLatin1String("TablaSalud")) continue;
            if (s == QLatin1String("ProdInVitro")) {
                // Keeps the listing's rows of the chosen values, inverted or not; the animals stay.
                try {
                    if (db.scalar(QStringLiteral("SELECT count(*) FROM ") + kValoresDelCriterio, {s, i, e.tipo}).toInt() == 0)
                        continue;
                    if (!db.tableExists(QStringLiteral("Personalizado"))) continue;
                    if (!recortarListado(db, columnaInVitro(i), s, i, e.tipo))
                        db.exec(QStringLiteral("DELETE FROM Personalizado"));
                } catch (const Error&) {
                    // As the listing stands: this criterion trims nothing.
                }
                continue;
            }
            p.ejecutar([&] {
                QStringList valores;
                auto q = db.query(QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? COLLATE NOCASE "
                                                 "AND Item = ? COLLATE NOCASE AND Tipo = ?") +
                                      (e.tipo == 2 ? QStringLiteral(" ORDER BY Valor") : QString()),
                                  {s, i, e.tipo});
                while (q.next()) valores << q.value(0).toString();
                if (valores.isEmpty()) return;
                const QSet<qint32> cumplen = CumplenCriterio(s, i, valores);
                // The listings of treatments and of paddock moves also keep only the chosen rows.
                const bool tablaListado = db.tableExists(QStringLiteral("Personalizado"));
                if (tablaListado && i == QLatin1String("Elemento")) {
                    recortarListado(db, QStringLiteral("DescripcionTratamiento"), s, i, e.tipo);
                    recortarListado(db, QStringLiteral("Tratamiento"), s, i, e.tipo);
                }
                if (tablaListado && s == QLatin1String("Praderas") && (iNumeroListado == 39 || iNumeroListado == 40))
                    recortarListado(db, QStringLiteral("Potrero"), s, i, e.tipo);
                // Met: kept (inverted: removed); the rows of one animal go together.
                QList<qint32> fuera;
                auto a = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos"));
                while (a.next()) {
                    const qint32 id = a.value(0).toInt();
                    if (cumplen.contains(id) == bInvertirSeleccion) fuera << id;
                }
                if (fuera.isEmpty()) return;
                basListados::ConjuntoAnimales conjunto(db, fuera);
                db.exec(QStringLiteral("DELETE FROM Incluidos WHERE IDAnimal IN (SELECT IDAnimal FROM ") +
                        basListados::ConjuntoAnimales::tabla() + QLatin1Char(')'));
            });
            if (p.salio()) return false;
        }
    }
    return p.ejecutar([&] { todo->commit(); });
}

}  // namespace corv

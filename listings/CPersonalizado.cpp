// The listing engine object's totals table and its column calculator: the rule that turns
// the cells of a freshly built listing table (every column text, "Calculado" in the cells
// to compute) into their display form. One rule serves the table built from a source in one
// pass (rows in memory) and a table already in the farm (Calcular).
#include "listings/CPersonalizado.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAntepasado.h"
#include "listings/basListados.h"
#include "listings/basListados_calculos.h"
#include "listings/basListados_columnas.h"
#include "listings/basListados_figuras.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("basListados");
// The engine's own number for a source that is no table or view of the farm.
constexpr int kFuenteNoEncontrada = 3078;
// Up to this many animals a computed column asks each animal alone; above it, the herd's
// set form.
constexpr int kPocosAnimales = 48;

Error fuenteNoEncontrada(const QString& nombre) {
    return Error(kFuenteNoEncontrada, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(nombre));
}

// A choice made on the cell's value as a 16-bit whole number: the first text when the text
// is no number (the test that fails runs its first branch).
QString segunEntero(const QString& texto, const QString& siCero, const QString& otro, qint16 cero = 0) {
    qint16 n = 0;
    // The usual cell, a plain whole number, without a detour.
    bool simple = false;
    const int entero = texto.toInt(&simple);
    if (simple && entero >= -32768 && entero <= 32767) return qint16(entero) == cero ? siCero : otro;
    try {
        n = conv::toShortInt(QVariant(texto));
    } catch (const Error& e) {
        if (e.numero() == nerr::TypeMismatch) return siCero;
        throw;
    }
    return n == cero ? siCero : otro;
}

const QSet<QString>& columnasCeroGuion() {
    static const QSet<QString> nombres = {
        QStringLiteral("Madre"), QStringLiteral("Padre"), QStringLiteral("PesoNacimiento"),
        QStringLiteral("PesoDestete"), QStringLiteral("PesoAlAno"), QStringLiteral("FacilidadPartoInd"),
        QStringLiteral("TotalMaternal"), QStringLiteral("PesoDesteteMaternal"),
        QStringLiteral("CircunferenciaEscrotal"), QStringLiteral("Peso4Meses"), QStringLiteral("Peso16Meses"),
        QStringLiteral("Peso4MesesMaterno"), QStringLiteral("EdadPrimerParto"),
        QStringLiteral("IntervaloEntrePartos")};
    return nombres;
}

bool esMarcaPendiente(const QString& t) {
    return t == QLatin1String("Cal") || t == QLatin1String("Cal.") || t == QLatin1String("Calc") ||
           t == QLatin1String("Calc.") || t == QLatin1String("Calcular");
}

// How a stored cell of a column takes its display form.
enum class Conversion { Ninguna, Sexo, Presente, Activo, Pajilla, SexoCr, Edad, Fecha, FechaHora, Moneda, ValUnitario, Total, CeroGuion };

Conversion conversionDe(const QString& columna) {
    if (columna == QLatin1String("Sexo") || columna == QLatin1String("sexo")) return Conversion::Sexo;
    if (columna == QLatin1String("Presente")) return Conversion::Presente;
    if (columna == QLatin1String("Activo")) return Conversion::Activo;
    if (columna == QLatin1String("Es pajilla (Si/No)")) return Conversion::Pajilla;
    if (columna == QLatin1String("SexoCr")) return Conversion::SexoCr;
    if (columna == QLatin1String("Edad") || columna == QLatin1String("EdadEntrada") ||
        columna == QLatin1String("EdadSalida"))
        return Conversion::Edad;
    if (columna == QLatin1String("Fecha")) return Conversion::Fecha;
    if (columna == QLatin1String("FechaHora")) return Conversion::FechaHora;
    static const QSet<QString> moneda = {QStringLiteral("Valor"),        QStringLiteral("ValorAnterior"),
                                         QStringLiteral("Depreciacion"), QStringLiteral("ValorInicial"),
                                         QStringLiteral("ValorFinal"),   QStringLiteral("ValorSalida"),
                                         QStringLiteral("Margen"),       QStringLiteral("Capitalizacion")};
    if (moneda.contains(columna)) return Conversion::Moneda;
    if (columna == QLatin1String("ValUnitario")) return Conversion::ValUnitario;
    if (columna == QLatin1String("Total")) return Conversion::Total;
    if (columnasCeroGuion().contains(columna)) return Conversion::CeroGuion;
    return Conversion::Ninguna;
}

bool esIsoDia(const QString& t) {
    if (t.size() != 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-')) return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!t.at(i).isDigit()) return false;
    return true;
}

QString convertir(Conversion c, const QString& texto) {
    switch (c) {
    case Conversion::Ninguna: return texto;
    case Conversion::Sexo: return segunEntero(texto, QStringLiteral("M"), QStringLiteral("H"));
    case Conversion::Presente: return segunEntero(texto, QStringLiteral("NP"), QStringLiteral("P"));
    case Conversion::Activo: return segunEntero(texto, QStringLiteral("I"), QStringLiteral("A"));
    case Conversion::Pajilla: return segunEntero(texto, QStringLiteral("Si"), QStringLiteral("No"), -1);
    case Conversion::SexoCr: {
        const auto n = conv::parseNumber(texto);
        return (!n || *n == 0) ? QStringLiteral("  M") : QStringLiteral("  H");
    }
    case Conversion::Edad: {
        const auto meses = conv::parseNumber(texto);
        return meses ? basListados::CalculeEdad(*meses) : texto;
    }
    case Conversion::Fecha: {
        // A stored day as the listings show it; the usual ISO text without a detour.
        if (esIsoDia(texto)) return QString(texto).replace(QLatin1Char('-'), QLatin1Char('/'));
        const auto f = conv::parseDate(texto);
        return f ? conv::formatDate(*f, QStringLiteral("yyyy/mm/dd")) : texto;
    }
    case Conversion::FechaHora: {
        const auto f = esIsoDia(texto.left(10)) ? conv::fromIsoDateTime(texto) : conv::parseDateTime(texto);
        return f ? conv::formatDateTime(*f, QStringLiteral("yyyy/MM/dd hh:mm:ss ampm")) : texto;
    }
    // A text that is no number passes through a number mask unchanged.
    case Conversion::Moneda: {
        const auto n = conv::parseNumber(texto);
        return n ? conv::format(*n, QStringLiteral("$##,###,###.00")) : texto;
    }
    case Conversion::ValUnitario: {
        const auto n = conv::parseNumber(texto);
        return n ? conv::format(*n, QStringLiteral("$##,###,##0")) : texto;
    }
    // The cell closes its own table cell; the page writers show the tag as a cell end.
    case Conversion::Total: {
        const auto n = conv::parseNumber(texto);
        return (n ? conv::format(*n, QStringLiteral("$##,###,##0")) : texto) + QStringLiteral("</TD>");
    }
    case Conversion::CeroGuion: return texto == QLatin1String("0") ? QStringLiteral(" -") : texto;
    }
    return texto;
}

// The computed columns by name.
enum class Calculo {
    Ninguno, VSP, LecheUltima, Margen, ValorRelativoVaca, Valor, RazaToro, Raza, ServicioToroRaza, Categoria,
    LactTotal, LactPromedio, Lact305, LactDias, LactTotalT, LactPromedioT, Lact305T, ValorRelativo, GananciaDiaria,
    GananciaAcumulada, Servicios, Pedigri, Identificacion, Localizacion, Anotaciones, GruposFechas, GruposNombres,
    CondicionCorporal, GanPesoAcum, GananciaUltimoPesaje, LecheLactancia, LitrosUltimoCl, DuracionOrdeno,
    CantidadComida, InterpartoPromedio, PromInterp, CriaParto, ToroUltServicio, EmpleadoServicio, ServicioPosparto,
    PartoEsperadoFecha, FechaConcepcionSecar, FechaSecar, PadreUltimaCria, DiasGestacion, DiasAbiertos,
    DiasAbiertosServicio, PartoEsperado, PartoEsperadoPalpacion, PartoEsperadoServicios
};

Calculo calculoDe(const QString& c) {
    static const QHash<QString, Calculo> tabla = {
        {QStringLiteral("VSP"), Calculo::VSP},
        {QStringLiteral("Leche Ult Prod Posparto"), Calculo::LecheUltima},
        {QStringLiteral("MargenVaca"), Calculo::Margen},
        {QStringLiteral("ValorRelativoVaca"), Calculo::ValorRelativoVaca},
        {QStringLiteral("Valor"), Calculo::Valor},
        {QStringLiteral("RazaToro"), Calculo::RazaToro},
        {QStringLiteral("Raza"), Calculo::Raza},
        {QStringLiteral("Servicio toro raza"), Calculo::ServicioToroRaza},
        {QStringLiteral("Categoria"), Calculo::Categoria},
        {QString::fromUtf8("Categoría"), Calculo::Categoria},
        {QStringLiteral("Lactancia Total Lts"), Calculo::LactTotal},
        {QStringLiteral("AcumuladoLeche"), Calculo::LactTotal},
        {QStringLiteral("AcumuladoLecheT"), Calculo::LactTotalT},
        {QStringLiteral("Lactancia Promedio Acumulado"), Calculo::LactPromedio},
        {QStringLiteral("Promedio Acumulado Leche"), Calculo::LactPromedio},
        {QStringLiteral("Lactancia Prom Acumulado"), Calculo::LactPromedio},
        {QStringLiteral("PromAcum"), Calculo::LactPromedio},
        {QStringLiteral("PromAcumT"), Calculo::LactPromedioT},
        {QString::fromUtf8("Leche en 305 Días"), Calculo::Lact305},
        {QStringLiteral("Acumulado305"), Calculo::Lact305},
        {QStringLiteral("Acumulado305T"), Calculo::Lact305T},
        {QStringLiteral("DiasLactancia"), Calculo::LactDias},
        {QString::fromUtf8("Lactancia Días"), Calculo::LactDias},
        {QStringLiteral("Leche Lactancia"), Calculo::LecheLactancia},
        {QStringLiteral("LitrosUltimoCl"), Calculo::LitrosUltimoCl},
        {QStringLiteral("DuracionOrdeno"), Calculo::DuracionOrdeno},
        {QStringLiteral("CantidadComida"), Calculo::CantidadComida},
        {QStringLiteral("Interparto promedio"), Calculo::InterpartoPromedio},
        {QStringLiteral("PromInterp"), Calculo::PromInterp},
        {QStringLiteral("CriaParto"), Calculo::CriaParto},
        {QStringLiteral("ToroUltServicio"), Calculo::ToroUltServicio},
        {QStringLiteral("EmpleadoServicio"), Calculo::EmpleadoServicio},
        {QStringLiteral("Servicio Posparto Toro"), Calculo::ServicioPosparto},
        {QStringLiteral("Parto esperado Fecha"), Calculo::PartoEsperadoFecha},
        {QStringLiteral("Fecha"), Calculo::FechaConcepcionSecar},
        {QStringLiteral("FechaSecar"), Calculo::FechaSecar},
        {QStringLiteral("Parto actual Id toro padre"), Calculo::PadreUltimaCria},
        {QString::fromUtf8("Días gestación"), Calculo::DiasGestacion},
        {QStringLiteral("DiasGestacion"), Calculo::DiasGestacion},
        {QString::fromUtf8("DíasGestación"), Calculo::DiasGestacion},
        {QString::fromUtf8("Días Gestación"), Calculo::DiasGestacion},
        {QStringLiteral("DiasAbiertos"), Calculo::DiasAbiertos},
        {QString::fromUtf8("Días Abiertos"), Calculo::DiasAbiertos},
        {QStringLiteral("DiasAbiertosServicio"), Calculo::DiasAbiertosServicio},
        {QStringLiteral("PartoEsperado"), Calculo::PartoEsperado},
        {QStringLiteral("PartoEsperadoPalpacion"), Calculo::PartoEsperadoPalpacion},
        {QStringLiteral("PartoEsperadoServicios"), Calculo::PartoEsperadoServicios},
        {QStringLiteral("ValorRelativo"), Calculo::ValorRelativo},
        {QStringLiteral("Ganancia Diaria Peso"), Calculo::GananciaDiaria},
        {QStringLiteral("GDP"), Calculo::GananciaDiaria},
        {QStringLiteral("GPA"), Calculo::GananciaAcumulada},
        {QStringLiteral("Numumero de Servicios"), Calculo::Servicios},
        {QStringLiteral("NumServ"), Calculo::Servicios},
        {QStringLiteral("Localizacion potrero"), Calculo::Localizacion},
        {QString::fromUtf8("Localización potrero"), Calculo::Localizacion},
        {QStringLiteral("Columna_para_anotaciones"), Calculo::Anotaciones},
        {QStringLiteral("Grupos fechas"), Calculo::GruposFechas},
        {QStringLiteral("Grupos nombres"), Calculo::GruposNombres},
        {QStringLiteral("CondicionCorporal"), Calculo::CondicionCorporal},
        {QStringLiteral("GanPesoAcum"), Calculo::GanPesoAcum},
        {QStringLiteral("Ganacia acumulada"), Calculo::GananciaUltimoPesaje},
    };
    if (const auto it = tabla.constFind(c); it != tabla.constEnd()) return *it;
    switch (basListados::FamiliaDeColumna(c)) {
    case basListados::FamiliaColumna::Pedigri: return Calculo::Pedigri;
    case basListados::FamiliaColumna::Identificacion: return Calculo::Identificacion;
    default: return Calculo::Ninguno;
    }
}

bool esLactancia(Calculo c) { return (c >= Calculo::LactTotal && c <= Calculo::Lact305T) || c == Calculo::LecheLactancia; }
bool esLactanciaT(Calculo c) { return c >= Calculo::LactTotalT && c <= Calculo::Lact305T; }

QString texto(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// What the computed columns of one run read, for the animals of its rows.
struct Calculos {
    Calculos(db::Database& base, const basListados::FechasDelListado& f) : db(base), fechas(f) {}
    db::Database& db;
    basListados::FechasDelListado fechas;
    QList<qint32> ids;
    bool conjunto = false;  // many animals: the set forms
    QHash<qint32, QString> razas, categorias, vsp, leche, gdp, gpa;
    QHash<qint32, basListados::FigurasLactancia> lact, lactT;
    struct Nacido {
        QDate nacimiento;
        qint16 sexo = 0;
    };
    QHash<qint32, Nacido> nacidos;
    QHash<QString, qint32> idPorNombre;
    QHash<qint32, QString> razaPorId;
    QHash<qint32, QVariant> toroUltimoServicio;
    QHash<qint32, basListados::DatosDiasAbiertos> diasAbiertos;
    QHash<qint32, QVector<basListados::PalpacionDia>> palpaciones;
    std::optional<double> mediana;
    bool medianaLeida = false;
    qint16 diasGestacion = 0;  // the farm's gestation length; 0 without a usable row
    // Rows of a table keyed by animal, only the columns the listing shows.
    struct PorAnimal {
        QHash<QString, int> columna;
        QHash<qint32, QVector<QVariant>> filas;
        // The text of a column for an animal; nullopt when the animal has no row.
        std::optional<QString> texto(qint32 id, const QString& c) const {
            const auto f = filas.constFind(id);
            if (f == filas.constEnd()) return std::nullopt;
            const QVariant& v = f->value(columna.value(c, -1));
            return v.isValid() ? v.toString() : QString();
        }
    };
    PorAnimal antepasados, identificaciones;
    QHash<qint32, QString> potreros;
    QHash<qint32, basListados::GruposAbiertos> grupos;
    QHash<qint32, double> condiciones;
    QHash<qint32, basListados::DatosGanancia> datosGanancia;
    basListados::ParametrosGanancia parametrosGanancia;
    QHash<qint32, basListados::UltimoControl> controles;
    QHash<qint32, QVector<basListados::PartoCria>> partos;
    QHash<qint32, QHash<QDate, basListados::CalorDelDia>> calores;
    QHash<qint32, basListados::ServicioYConcepcion> servicios;
    std::optional<double> gestacion;  // the "DiasGestacion" row as a number
    QHash<qint32, qint32> diasGestacionAnimal;

    QString raza(qint32 id) {
        if (const auto it = razas.constFind(id); it != razas.constEnd()) return *it;
        if (const auto it = razaPorId.constFind(id); it != razaPorId.constEnd()) return *it;
        const QString r = basListados::RazaAnimal(id);
        razaPorId.insert(id, r);
        return r;
    }
};

}  // namespace

CPersonalizado& personalizado() {
    static CPersonalizado objeto;
    return objeto;
}

QString CPersonalizado::TipoColumna(const QString& declarado) {
    const QString t = declarado.toUpper();
    if (t.contains(QLatin1String("GUID")) || t.contains(QLatin1String("UNIQUEIDENTIFIER"))) return QStringLiteral("LONG ");
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return QStringLiteral("TEXT (120) ");
    // A column of a view computed by an expression declares no type: kept as text.
    if (t.isEmpty() || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
        t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("MEMO")) || t.contains(QLatin1String("BOOL")) ||
        t.contains(QLatin1String("BINARY")))
        return QStringLiteral("TEXT (50) ");
    return QStringLiteral("DOUBLE ");
}

void CPersonalizado::GeneraTablaTotales(const QString& nombre, const QString& campos) {
    Procedimiento p(QStringLiteral("GeneraTabla"), kObjeto);
    p.paso = 1;
    QString fuente;
    std::vector<db::ColumnInfo> columnas;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            fuente = basListados::FuenteExistente(db, nombre);
            if (fuente.isEmpty()) throw fuenteNoEncontrada(nombre);
            const auto todas = db.columns(fuente);
            if (campos.trimmed().isEmpty() || campos.trimmed() == QLatin1String("*")) {
                columnas = todas;
                return;
            }
            // Only the source's own columns reach the statement.
            for (QString c : campos.split(QLatin1Char(','))) {
                c = c.trimmed();
                if (c.startsWith(QLatin1Char('[')) && c.endsWith(QLatin1Char(']'))) c = c.mid(1, c.size() - 2);
                bool hallada = false;
                for (const auto& col : todas)
                    if (col.name.compare(c, Qt::CaseInsensitive) == 0) {
                        columnas.push_back(col);
                        hallada = true;
                        break;
                    }
                if (!hallada)
                    throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(c));
            }
        }))
        return;
    if (fuente.isEmpty() || columnas.empty()) return;

    QStringList declaracion;
    for (const auto& c : columnas) declaracion << db::Database::quoteIdentifier(c.name) + TipoColumna(c.type);
    const QString crear = QStringLiteral("CREATE TABLE Totales (") + declaracion.join(QStringLiteral(", ")) + QStringLiteral(");");
    // One transaction: a failed creation keeps the previous Totales.
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Totales"));
        db.exec(crear);
        t.commit();
    });
}

QString CPersonalizado::ConvertirValor(const QString& columna, const QString& texto) {
    return convertir(conversionDe(columna), texto);
}

// ---- The column calculator ----------------------------------------------------------------------

void CPersonalizado::CalcularFilas(const QStringList& columnas, std::vector<QVector<QVariant>>& filas,
                                   const QString& fuente) {
    Procedimiento p(QStringLiteral("Calcular"), kObjeto);
    p.paso = 0;
    const std::initializer_list<int> omitir = {nerr::TableNotFound, nerr::ItemNotFound, nerr::TypeMismatch};
    // Each run counts its own occurrences and, for the relative cow value, its own ages.
    basListados::ReiniciarContadorOcurrencias();
    const bool valorRelativo = fuente.compare(QLatin1String("vw_ListValRelativoVacas"), Qt::CaseInsensitive) == 0;
    if (valorRelativo || columnas.contains(QStringLiteral("ValorRelativoVaca"))) basListados::VaciarTablaEdades();
    // A run with a pedigree column sees the ancestors recorded when it starts. A run without
    // one reads nothing of them, and on a large herd the rebuild alone takes seconds.
    const bool conAntepasados = std::any_of(columnas.cbegin(), columnas.cend(), [](const QString& c) {
        return !basListados::ColumnaAntepasado(c).isEmpty();
    });
    if (conAntepasados && !p.ejecutar([&] { CAntepasado::Reconstruir(BaseFinca()); })) return;
    if (filas.empty() || columnas.size() < 2) return;

    const int n = int(columnas.size());
    std::vector<Conversion> conversiones(std::size_t(n), Conversion::Ninguna);
    std::vector<Calculo> calculos(std::size_t(n), Calculo::Ninguno);
    QSet<int> pedidos;  // the Calculo of the columns asked
    for (int c = 1; c < n; ++c) {
        conversiones[std::size_t(c)] = conversionDe(columnas[c]);
        calculos[std::size_t(c)] = calculoDe(columnas[c]);
    }
    for (const auto& fila : filas)
        for (int c = 1; c < n && c < fila.size(); ++c)
            if (calculos[std::size_t(c)] != Calculo::Ninguno && fila[c].isValid() &&
                fila[c].toString() == QLatin1String("Calculado"))
                pedidos.insert(int(calculos[std::size_t(c)]));
    auto columna = [&](const char* nombre) { return int(columnas.indexOf(QString::fromUtf8(nombre))); };

    std::optional<Calculos> ctx;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            ctx.emplace(db, basListados::LeerFechas(db));
            QSet<qint32> vistos;
            for (const auto& fila : filas) {
                const qint32 id = qint32(conv::val(texto(fila.value(0))));
                if (!vistos.contains(id)) {
                    vistos.insert(id);
                    ctx->ids << id;
                }
            }
            ctx->conjunto = ctx->ids.size() > kPocosAnimales;
        }))
        return;
    Calculos& x = *ctx;
    // The gestation length of the run; not a number leaves 0.
    p.ejecutar(
        [&] {
            const auto r = x.db.firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
            if (r && r->value(0).isValid()) x.diasGestacion = conv::toShortInt(r->value(0));
        },
        omitir);
    const QDate proyeccion = x.fechas.proyeccion.isValid() ? x.fechas.proyeccion : QDate::currentDate();

    // The figures read for every animal at once, before the first row. An animal these reads
    // leave out goes through the lookup of one animal, which reports what it cannot read.
    p.paso = 1;
    // The pedigree and identification texts of the listing's animals, one statement each, only
    // the columns the listing shows.
    p.ejecutar([&] {
        auto leer = [&](Calculo k, const QString& tabla, QString (*origen)(const QString&), Calculos::PorAnimal& destino) {
            QStringList cols;
            for (int c = 1; c < n; ++c) {
                if (calculos[std::size_t(c)] != k) continue;
                const QString o = origen(columnas[c]);
                if (!cols.contains(o)) cols << o;
            }
            if (cols.isEmpty() || !pedidos.contains(int(k))) return;
            QStringList citadas;
            for (int i = 0; i < cols.size(); ++i) {
                destino.columna.insert(cols[i], i);
                citadas << QStringLiteral("t.") + db::Database::quoteIdentifier(cols[i]);
            }
            basListados::ConjuntoAnimales conjunto(x.db, x.ids);
            auto q = x.db.query(QStringLiteral("SELECT t.IDAnimal, ") + citadas.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM ") + tabla + QStringLiteral(" t JOIN ") +
                                basListados::ConjuntoAnimales::tabla() + QStringLiteral(" s ON s.IDAnimal = t.IDAnimal"));
            while (q.next()) {
                const db::Row r = q.row();
                const qint32 id = r.value(0).toInt();
                if (!destino.filas.contains(id)) destino.filas.insert(id, r.values().mid(1));
            }
        };
        leer(Calculo::Pedigri, QStringLiteral("ANTEPASADOS"), &basListados::ColumnaAntepasado, x.antepasados);
        leer(Calculo::Identificacion, QStringLiteral("Identificacion"), &basListados::ColumnaIdentificacion,
             x.identificaciones);
    });
    // Location, groups, condition and the gains' facts: one statement each over the listing's
    // animals.
    p.ejecutar([&] {
        auto pide = [&](Calculo k) { return pedidos.contains(int(k)); };
        if (!pide(Calculo::Localizacion) && !pide(Calculo::GruposFechas) && !pide(Calculo::GruposNombres) &&
            !pide(Calculo::CondicionCorporal) && !pide(Calculo::GanPesoAcum) && !pide(Calculo::GananciaUltimoPesaje) &&
            !pide(Calculo::LitrosUltimoCl) && !pide(Calculo::DuracionOrdeno) && !pide(Calculo::CantidadComida) &&
            !pide(Calculo::InterpartoPromedio) && !pide(Calculo::PromInterp) && !pide(Calculo::CriaParto) &&
            !pide(Calculo::ToroUltServicio) && !pide(Calculo::EmpleadoServicio) && !pide(Calculo::ServicioPosparto) &&
            !pide(Calculo::PartoEsperadoFecha) && !pide(Calculo::FechaConcepcionSecar) && !pide(Calculo::PadreUltimaCria) &&
            !pide(Calculo::DiasGestacion) && !pide(Calculo::DiasAbiertos) && !pide(Calculo::DiasAbiertosServicio) &&
            !pide(Calculo::PartoEsperado) && !pide(Calculo::PartoEsperadoPalpacion) &&
            !pide(Calculo::PartoEsperadoServicios))
            return;
        basListados::ConjuntoAnimales conjunto(x.db, x.ids);
        const bool tratamiento = pide(Calculo::PartoEsperadoPalpacion) || pide(Calculo::PartoEsperadoServicios);
        const bool abiertos = pide(Calculo::DiasAbiertos) || pide(Calculo::DiasAbiertosServicio) || tratamiento;
        if (abiertos || pide(Calculo::PartoEsperado)) x.diasAbiertos = basListados::DatosDiasAbiertosConjunto(x.db);
        if (tratamiento) x.palpaciones = basListados::PalpacionesConjunto(x.db);
        if ((pide(Calculo::PartoEsperado) || tratamiento) && !x.gestacion) {
            const auto g = x.db.firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
            if (g && g->value(0).isValid()) x.gestacion = conv::parseNumber(g->value(0).toString());
        }
        if (abiertos || pide(Calculo::InterpartoPromedio) || pide(Calculo::PromInterp) || pide(Calculo::CriaParto))
            x.partos = basListados::PartosConCria(x.db);
        if (pide(Calculo::ToroUltServicio) || pide(Calculo::EmpleadoServicio)) x.calores = basListados::CaloresPorDia(x.db);
        if (pide(Calculo::DiasGestacion)) x.diasGestacionAnimal = basListados::DiasGestacionConjunto(x.db, proyeccion);
        if (pide(Calculo::ServicioPosparto) || pide(Calculo::PartoEsperadoFecha) || pide(Calculo::FechaConcepcionSecar) ||
            pide(Calculo::PadreUltimaCria)) {
            const int partes =
                (pide(Calculo::ServicioPosparto) ? basListados::ServicioPosparto : 0) |
                (pide(Calculo::PadreUltimaCria) ? basListados::PadreUltimaCria : 0) |
                (pide(Calculo::PartoEsperadoFecha) || pide(Calculo::FechaConcepcionSecar) ? basListados::Concepcion : 0);
            x.servicios = basListados::ServiciosYConcepciones(x.db, proyeccion, partes);
            const auto g = x.db.firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
            if (g && g->value(0).isValid()) x.gestacion = conv::parseNumber(g->value(0).toString());
        }
        if (pide(Calculo::Localizacion)) x.potreros = basListados::LocalizacionesPotrero(x.db, proyeccion);
        if (pide(Calculo::GruposFechas) || pide(Calculo::GruposNombres)) x.grupos = basListados::GruposAbiertosConjunto(x.db);
        if (pide(Calculo::CondicionCorporal)) x.condiciones = basListados::CondicionesCorporales(x.db, proyeccion);
        // The recordings answer at the stored projection date only: none stored, none read.
        if (pide(Calculo::LitrosUltimoCl) || pide(Calculo::DuracionOrdeno) || pide(Calculo::CantidadComida))
            x.controles = basListados::UltimosControlesLecheros(x.db, x.fechas.proyeccion);
        if (pide(Calculo::GanPesoAcum) || pide(Calculo::GananciaUltimoPesaje)) {
            x.datosGanancia = basListados::DatosGanancias(x.db);
            x.parametrosGanancia = basListados::LeerParametrosGanancia(x.db);
        }
    });
    // A computed value reads the price list in force at the projection date.
    p.ejecutar([&] {
        if (pedidos.contains(int(Calculo::Valor))) basListados::CargarPreciosPorEdad(proyeccion, colPreciosPorEdad);
    });
    p.ejecutar([&] {
        if (!x.conjunto) return;
        if (pedidos.contains(int(Calculo::Raza))) x.razas = basListados::RazasAnimales(x.db);
        if (pedidos.contains(int(Calculo::Categoria))) x.categorias = basListados::Categorias(x.db, x.fechas);
        const bool porConjunto = pedidos.contains(int(Calculo::VSP)) || pedidos.contains(int(Calculo::LecheUltima)) ||
                                 pedidos.contains(int(Calculo::GananciaDiaria)) || pedidos.contains(int(Calculo::GananciaAcumulada));
        if (porConjunto) {
            basListados::ConjuntoAnimales conjunto(x.db, x.ids);
            if (pedidos.contains(int(Calculo::VSP))) x.vsp = VSPConjunto();
            if (pedidos.contains(int(Calculo::LecheUltima))) x.leche = LecheUltProdPartoConjunto();
            if (pedidos.contains(int(Calculo::GananciaDiaria))) x.gdp = basListados::GananciasDiariasPeso(x.db);
            if (pedidos.contains(int(Calculo::GananciaAcumulada))) x.gpa = basListados::GananciasPesoAcumuladas(x.db);
        }
    });
    // The lactation figures: at the projection date, and for the columns of completed
    // lactations at each cow's latest drying-off within the period.
    p.paso = 2;
    QHash<qint32, QDate> secados;
    p.ejecutar([&] {
        bool lactancia = false, lactanciaT = false;
        for (int k : pedidos) {
            const Calculo c = Calculo(k);
            lactancia = lactancia || (esLactancia(c) && !esLactanciaT(c));
            lactanciaT = lactanciaT || esLactanciaT(c);
        }
        if (lactanciaT) {
            // The latest drying-off from the period start to the projection date.
            auto q = x.db.query(QStringLiteral("SELECT IDAnimal, max(Fecha) FROM Secado WHERE Fecha >= ? AND Fecha < ? "
                                               "GROUP BY IDAnimal"),
                                {conv::dateToDb(x.fechas.inicial.isValid() ? x.fechas.inicial : QDate(1950, 1, 1)),
                                 conv::dateToDb(proyeccion.addDays(1))});
            while (q.next()) secados.insert(q.value(0).toInt(), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate));
        }
        if (!x.conjunto) return;
        if (lactancia) {
            QHash<qint32, QDate> fechas;
            for (qint32 id : x.ids) fechas.insert(id, proyeccion);
            x.lact = basListados::ProduccionesLecheras(x.db, fechas);
        }
        if (lactanciaT) {
            QHash<qint32, QDate> fechas;
            for (qint32 id : x.ids)
                if (secados.contains(id)) fechas.insert(id, secados.value(id));
            x.lactT = basListados::ProduccionesLecheras(x.db, fechas);
        }
    });
    p.paso = 3;
    p.ejecutar([&] {
        if (pedidos.contains(int(Calculo::Valor))) {
            auto q = x.db.query(QStringLiteral("SELECT IDAnimal, Nacimiento, Sexo FROM Animales"));
            while (q.next()) {
                Calculos::Nacido nacido;
                nacido.nacimiento = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
                nacido.sexo = q.value(2).isValid() && conv::toInt(q.value(2)) != 0 ? qint16(-1) : qint16(0);
                x.nacidos.insert(q.value(0).toInt(), nacido);
            }
        }
        if (pedidos.contains(int(Calculo::ServicioToroRaza))) {
            basListados::ConjuntoAnimales conjunto(x.db, x.ids);
            auto q = x.db.query(QStringLiteral("SELECT a.IDAnimal, (SELECT c.IDToro FROM CaloresServicios c "
                                               "WHERE c.IDAnimal = a.IDAnimal AND c.EsServicio <> 0 AND c.Fecha < ? "
                                               "ORDER BY c.Fecha DESC LIMIT 1) FROM Animales a WHERE a.IDAnimal IN "
                                               "(SELECT IDAnimal FROM ") +
                                    basListados::ConjuntoAnimales::tabla() + QLatin1Char(')'),
                                {conv::dateToDb(proyeccion.addDays(1))});
            while (q.next()) x.toroUltimoServicio.insert(q.value(0).toInt(), q.value(1));
        }
    });

    const int edad = columna("Edad"), margen = columna("MargenVaca"), carne = columna("MargenCarne"),
              leche = columna("MargenLeche"), toro = columna("Toro"), pesoAjustado = columna("PesoAjustado");

    bool celdaNula = false;  // the cell just computed is to be null
    std::optional<std::pair<int, QString>> fechaAplica;  // another cell the computation wrote (FechaAplica, NumPartoEsperadoServicios)
    // One cell of a computed column.
    auto calcular = [&](Calculo c, qint32 id, const QVector<QVariant>& fila, int col) -> QString {
        auto nula = [&](QString t) {
            celdaNula = t.isNull();
            return t;
        };
        auto abiertos = [&] {
            const auto it = x.diasAbiertos.constFind(id);
            return it != x.diasAbiertos.constEnd() ? *it : basListados::DatosDiasAbiertosAnimal(x.db, id);
        };
        auto lactancia = [&](bool t) {
            if (t && !secados.contains(id)) return basListados::FigurasLactancia{"-", "-", "-", "-"};
            const auto& mapa = t ? x.lactT : x.lact;
            if (const auto it = mapa.constFind(id); it != mapa.constEnd()) return *it;
            return basListados::ProduccionLechera(id, t ? secados.value(id) : proyeccion);
        };
        switch (c) {
        case Calculo::VSP: return x.vsp.contains(id) ? x.vsp.value(id) : VSP(id);
        case Calculo::LecheUltima: return x.leche.contains(id) ? x.leche.value(id) : LecheUltProdParto(id);
        case Calculo::Margen: {
            const double suma = (carne >= 0 ? conv::val(texto(fila.value(carne))) : 0) +
                                (leche >= 0 ? conv::val(texto(fila.value(leche))) : 0);
            return conv::format(suma, QStringLiteral("##,##0"));
        }
        case Calculo::ValorRelativoVaca: return QStringLiteral("Calculado");  // after the ages are added
        case Calculo::Valor: {
            Calculos::Nacido nacido;
            if (const auto it = x.nacidos.constFind(id); it != x.nacidos.constEnd()) nacido = *it;
            if (!nacido.nacimiento.isValid()) return QStringLiteral("-");
            return conv::numberToText(basListados::ValorAnimalPorEdad(nacido.nacimiento, proyeccion, nacido.sexo,
                                                                      colPreciosPorEdad));
        }
        case Calculo::RazaToro: {
            const QString nombre = toro >= 0 ? texto(fila.value(toro)) : QString();
            auto it = x.idPorNombre.constFind(nombre);
            if (it == x.idPorNombre.constEnd()) it = x.idPorNombre.insert(nombre, IdentificacionAnimal(nombre));
            return x.raza(*it);
        }
        case Calculo::Raza: return x.raza(id);
        case Calculo::ServicioToroRaza: {
            const QVariant t = x.toroUltimoServicio.value(id);
            return t.isValid() ? x.raza(conv::toInt(t)) : QStringLiteral("-");
        }
        case Calculo::Categoria: {
            const auto it = x.categorias.constFind(id);
            return it != x.categorias.constEnd() ? *it : basListados::Categoria(id);
        }
        case Calculo::LactTotal: return lactancia(false).total;
        case Calculo::LactPromedio: return lactancia(false).promedio;
        case Calculo::Lact305: return lactancia(false).total305;
        case Calculo::LactDias: return lactancia(false).dias;
        case Calculo::LactTotalT: return lactancia(true).total;
        case Calculo::LactPromedioT: return lactancia(true).promedio;
        case Calculo::Lact305T: return lactancia(true).total305;
        case Calculo::ValorRelativo: {
            if (!x.medianaLeida) {
                x.medianaLeida = true;
                const QVariant m = basListados::CalculoMediana(QStringLiteral("vw_PesosAjustados"), QStringLiteral("PesoAjustado"));
                if (m.isValid()) x.mediana = conv::toNumber(m);
            }
            if (!x.mediana || *x.mediana == 0 || pesoAjustado < 0) return QStringLiteral("-");
            const auto peso = conv::parseNumber(texto(fila.value(pesoAjustado)));
            if (!peso) return QStringLiteral("-");
            return conv::format(*peso * 100.0 / *x.mediana, QStringLiteral("0.0"));
        }
        case Calculo::GananciaDiaria:
            return x.conjunto ? x.gdp.value(id, QStringLiteral("-")) : basListados::GananciaDiariaPeso(id);
        case Calculo::GananciaAcumulada:
            return x.conjunto ? x.gpa.value(id, QStringLiteral("-")) : basListados::GananciaPesoAcumulada(id);
        case Calculo::Servicios: return QString::number(basListados::ContadorOcurrencias(id));
        // An ancestor or value not recorded is the empty text, no dash; so is an animal the
        // herd no longer has (never the previous row's ancestors).
        case Calculo::Pedigri: return x.antepasados.texto(id, basListados::ColumnaAntepasado(columnas[col])).value_or(QString());
        case Calculo::Localizacion: return x.potreros.value(id);
        case Calculo::ToroUltServicio:
        case Calculo::EmpleadoServicio: {
            const int k = columna("fUltServicio");
            const QString f = k >= 0 ? texto(fila.value(k)) : QString();
            return c == Calculo::ToroUltServicio ? basListados::ToroDelDia(x.calores.value(id), f)
                                                 : basListados::EmpleadoDelDia(x.calores.value(id), f);
        }
        case Calculo::ServicioPosparto: return x.servicios.value(id).toroPosparto;
        case Calculo::DiasGestacion: return QString::number(x.diasGestacionAnimal.value(id, 0));
        case Calculo::PadreUltimaCria: return x.servicios.value(id).padreUltimaCria;
        // From the conception: the expected calving, and 60 days before it the day to dry her
        // off; "-" without a conception or a gestation length.
        case Calculo::PartoEsperadoFecha:
        case Calculo::FechaConcepcionSecar: {
            const QDate concepcion = x.servicios.value(id).concepcion;
            if (!concepcion.isValid() || !x.gestacion) return QStringLiteral("-");
            const QDate parto = concepcion.addDays(qint64(conv::roundHalfEven(*x.gestacion)));
            return c == Calculo::PartoEsperadoFecha ? conv::formatDate(parto, QStringLiteral("d/mmm/yyyy"))
                                                    : conv::formatDate(parto.addDays(-60), QStringLiteral("yyyy/mm/dd"));
        }
        case Calculo::FechaSecar: {
            const int k = columna("PartoEsperado");
            const auto f = conv::parseDate(k >= 0 ? texto(fila.value(k)) : QString());
            return f ? conv::formatDate(f->addDays(-60), QStringLiteral("yyyy/mm/dd")) : QStringLiteral("-");
        }
        // The last calving is the latest dated one, as sb_UltimoParto gives it.
        case Calculo::InterpartoPromedio: {
            const auto& p = x.partos.value(id);
            return basListados::InterpartoPromedio(p, p.isEmpty() ? QDate() : p.back().fecha);
        }
        case Calculo::PromInterp:
        case Calculo::CriaParto: {
            const int k = columna(c == Calculo::PromInterp ? "fParto" : "FUltParto");
            const auto f = conv::parseDate(k >= 0 ? texto(fila.value(k)) : QString());
            if (!f) return QStringLiteral("-");
            return c == Calculo::PromInterp ? basListados::InterpartoPromedio(x.partos.value(id), *f)
                                            : basListados::CriaDelParto(x.partos.value(id), *f);
        }
        case Calculo::LecheLactancia: {
            const auto f = lactancia(false);
            return QStringLiteral("Dias= ") + f.dias + QStringLiteral(", Total= ") + f.total + QStringLiteral(", Prom.= ") +
                   f.promedio + QStringLiteral(", En305= ") + f.total305;
        }
        case Calculo::LitrosUltimoCl: return conv::numberToText(x.controles.value(id).litros);
        case Calculo::DuracionOrdeno: return conv::numberToText(x.controles.value(id).duracionOrdeno);
        case Calculo::CantidadComida: return conv::numberToText(x.controles.value(id).cantidadComida);
        case Calculo::Anotaciones: return QStringLiteral(".") + QString(28, QLatin1Char(' ')) + QStringLiteral(".");
        case Calculo::GruposFechas: return x.grupos.value(id).fechas;
        case Calculo::GruposNombres: return x.grupos.value(id).nombres;
        case Calculo::CondicionCorporal: {
            const double c = x.condiciones.value(id, 0);
            return c == 0 ? QStringLiteral("-") : conv::numberToText(c);
        }
        case Calculo::GanPesoAcum: {
            auto celda = [&](const char* nombre) {
                const int k = columna(nombre);
                return k >= 0 ? texto(fila.value(k)) : QString();
            };
            return basListados::GanPesoAcum(x.datosGanancia.value(id), x.parametrosGanancia, celda("Peso"),
                                            celda("Fecha"), celda("UltimoPeso"), celda("FechaUltimoPesaje"));
        }
        case Calculo::GananciaUltimoPesaje:
            return basListados::GananciaAcumuladaUltimoPesaje(x.datosGanancia.value(id), x.parametrosGanancia);
        case Calculo::Identificacion: {
            const QString t =
                x.identificaciones.texto(id, basListados::ColumnaIdentificacion(columnas[col])).value_or(QString());
            return t.trimmed().isEmpty() ? QStringLiteral("-") : t;
        }
        case Calculo::DiasAbiertos: return nula(basListados::DiasAbiertos(abiertos(), x.partos.value(id), proyeccion));
        case Calculo::DiasAbiertosServicio: {
            const int k = columna("fServicio");
            return nula(basListados::DiasAbiertosServicio(abiertos(), x.partos.value(id), proyeccion,
                                                          k >= 0 ? texto(fila.value(k)) : QString()));
        }
        case Calculo::PartoEsperado: return basListados::PartoEsperado(abiertos(), x.gestacion);
        case Calculo::PartoEsperadoServicios: {
            const int up = columna("fUltPalpacion"), sv = columna("fServicio"), num = columna("NumPartoEsperadoServicios");
            const auto r = basListados::PartoEsperadoServicios(x.palpaciones.value(id), x.partos.value(id),
                                                               up >= 0 ? texto(fila.value(up)) : QString(),
                                                               sv >= 0 ? texto(fila.value(sv)) : QString(), x.gestacion);
            if (num >= 0 && r.numero) fechaAplica = std::make_pair(num, QString::number(*r.numero));
            return r.parto;
        }
        // A treatment scheduled by days relative to calving also writes its own date.
        case Calculo::PartoEsperadoPalpacion: {
            const int por = columna("Por"), dias = columna("Dias"), aplica = columna("FechaAplica");
            if (por < 0 || texto(fila.value(por)) != QLatin1String("Dias"))
                return basListados::PartoEsperado(abiertos(), x.gestacion);
            const qint16 d = conv::toShortInt(conv::roundHalfEven(conv::toNumber(dias >= 0 ? fila.value(dias) : QVariant())));
            const auto t = basListados::PartoEsperadoPalpacion(
                x.palpaciones.value(id),
                x.partos.value(id), d, x.diasGestacion, x.fechas.inicial, x.fechas.final_);
            if (aplica >= 0 && !t.fechaAplica.isNull()) fechaAplica = std::make_pair(aplica, t.fechaAplica);
            return t.parto;
        }
        case Calculo::Ninguno: break;
        }
        return QStringLiteral("-");
    };

    // One pass over the rows in memory.
    p.paso = 4;
    std::size_t hechas = 0;
    bool detenido = false;
    for (auto& fila : filas) {
        if (detenido) break;
        qint32 id = 0;
        p.ejecutar([&] { id = qint32(conv::val(texto(fila.value(0)))); }, omitir);
        QVector<QVariant> nueva = fila;
        bool relativo = false;
        for (int c = 1; c < n && c < fila.size() && !detenido; ++c) {
            // A cell an earlier computation of the row wrote is read as written.
            const QVariant v = nueva[c];
            QString t = v.isValid() ? v.toString() : QString();
            if (t.trimmed().isEmpty()) {
                t = QStringLiteral("-");
            } else if (esMarcaPendiente(t)) {
                p.aviso(QStringLiteral("Pendiente implementar la función") + columnas[c] +
                        QStringLiteral(" en el listado personalizado"));
            } else if (t == QLatin1String("Calculado")) {
                QString calculado = QStringLiteral("-");
                const Calculo k = calculos[std::size_t(c)];
                if (k == Calculo::ValorRelativoVaca) relativo = true;
                celdaNula = false;
                fechaAplica.reset();
                if (!p.ejecutar([&] { calculado = calcular(k, id, nueva, c); }, omitir)) detenido = true;
                if (fechaAplica && !detenido) nueva[fechaAplica->first] = fechaAplica->second;
                if (celdaNula && !detenido) {
                    nueva[c] = QVariant();
                    continue;
                }
                t = calculado;
            } else {
                const QString guardado = t;
                if (!p.ejecutar([&] { t = convertir(conversiones[std::size_t(c)], guardado); }, omitir)) detenido = true;
            }
            nueva[c] = t;
        }
        // Stopped: the row in hand keeps its old cells; the rows before it their new ones.
        if (detenido) break;
        if (relativo) basListados::AgregarMargenEdad(edad >= 0 ? texto(nueva.value(edad)) : QString(),
                                                     margen >= 0 ? texto(nueva.value(margen)) : QString());
        fila = std::move(nueva);
        ++hechas;
    }
    // The relative cow value, once every cow of the run is in the age table.
    if (valorRelativo) {
        const int col = columna("ValorRelativoVaca");
        if (col >= 0)
            for (std::size_t i = 0; i < hechas; ++i) {
                const auto v = basListados::ValorRelativo(edad >= 0 ? texto(filas[i].value(edad)) : QString(),
                                                          margen >= 0 ? texto(filas[i].value(margen)) : QString());
                if (v) filas[i][col] = *v;
            }
    }
}

void CPersonalizado::Calcular() {
    Procedimiento p(QStringLiteral("Calcular"), kObjeto);
    p.paso = 0;
    const std::initializer_list<int> omitir = {nerr::TableNotFound, nerr::ItemNotFound, nerr::TypeMismatch};
    QStringList nombres;
    std::vector<QVector<QVariant>> filas;
    std::vector<QVariant> claves;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT rowid AS corv_fila, * FROM Personalizado"));
            nombres = q.columnNames().mid(1);
            while (q.next()) {
                const db::Row r = q.row();
                claves.push_back(r.value(0));
                filas.push_back(r.values().mid(1));
            }
        },
        omitir))
        return;
    CalcularFilas(nombres, filas);
    if (filas.empty() || nombres.size() < 2) return;

    // The table is written again in one transaction by multi-row inserts, each row under its
    // own rowid.
    QStringList citadas;
    for (const QString& c : nombres) citadas << db::Database::quoteIdentifier(c);
    const int porFila = int(nombres.size()) + 1;
    const int porSentencia = std::max(1, std::min(100, 999 / porFila));
    const QString una = QStringLiteral("(") + QStringList(porFila, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    const auto insertar = [&](int k) {
        return QStringLiteral("INSERT INTO Personalizado (rowid, %1) VALUES ").arg(citadas.join(QStringLiteral(", "))) +
               QStringList(k, una).join(QLatin1Char(','));
    };
    const QString completa = insertar(porSentencia);
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM Personalizado"));
        db::Params valores;
        int pendientes = 0;
        for (std::size_t i = 0; i < filas.size(); ++i) {
            valores.add(claves[i]);
            for (const QVariant& v : filas[i]) valores.add(v);
            if (++pendientes == porSentencia) {
                db.exec(completa, valores);
                valores = db::Params();
                pendientes = 0;
            }
        }
        if (pendientes > 0) db.exec(insertar(pendientes), valores);
        t.commit();
    });
}

}  // namespace corv

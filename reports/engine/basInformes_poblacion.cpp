#include "reports/engine/basInformes_poblacion.h"

#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/conv.h"

namespace corv::basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");
const QString kPoblacion = QStringLiteral("Poblacion");

QString iso(const QDate& d) { return conv::isoDate(d); }

bool hayFiltro(db::Database& db) { return db.tableExists(QStringLiteral("Filtro")); }

// The Valor of the criterion rows of an item, in the order asked.
QStringList valores(db::Database& db, const QString& subsistema, const QString& item, int tipo,
                    const QString& orden = QStringLiteral("rowid")) {
    QStringList r;
    if (!hayFiltro(db)) return r;
    const QString sql = QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ? ORDER BY ") +
                        (orden == QLatin1String("Valor") ? QStringLiteral("Valor") : QStringLiteral("rowid"));
    auto q = db.query(sql, {subsistema, item, tipo});
    while (q.next()) r << q.value(0).toString();
    return r;
}

// The heifer start of the animal aliased "a", as SQL over a bound number of days.
const QString kInicioNovilla = QStringLiteral("date(a.Nacimiento, '+' || :dias || ' days')");

// One list criterion of the population: the animal's attribute compared exactly with the
// chosen values.
struct Criterio {
    const char* item;
    const char* atributo;  // over the animal aliased "a"
};
const Criterio kCriterios[] = {
    {"Sexo", "CASE WHEN coalesce(a.Sexo, 0) <> 0 THEN 'Hembras' ELSE 'Machos' END"},
    {"Toro Padre", "coalesce((SELECT p.Nombre FROM Animales p WHERE p.IDAnimal = a.IDPadre AND a.IDPadre <> 0), '')"},
    {"Vaca Madre", "coalesce((SELECT m.Nombre FROM Animales m WHERE m.IDAnimal = a.IDMadre AND a.IDMadre <> 0), '')"},
    {"Familia", "coalesce(a.Familia, '')"},
};

// Drops and creates a work table; its index comes after the fill (built once over the rows
// costs less than kept up to date row by row).
void recrear(db::Database& db, const char* tabla, const char* definicion) {
    db.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QString::fromLatin1(tabla));
    db.exec(QString::fromLatin1(definicion));
}

}  // namespace

qint32 DiasHastaApta(double maximaMeses) {
    return qint32(std::llround(std::round(maximaMeses) * conv::kDaysPerMonth));
}

std::optional<double> MaximaNovilla() {
    const QVariant v = BaseFinca().scalar(
        QStringLiteral("SELECT Maxima FROM Categorias WHERE Etiqueta = 'Hembra Crecimiento II' ORDER BY IDCategoria LIMIT 1"));
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();
}

// ---- Analysed population -----------------------------------------------------------------

void GenerarSeleccionadosInformes() {
    Procedimiento p(QStringLiteral("GenerarSeleccionadosInformes"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const bool filtro = hayFiltro(db);
        auto tiene = [&](const QString& item, int tipo) {
            return filtro && db.scalar(QStringLiteral("SELECT count(*) FROM Filtro WHERE Subsistema = ? AND Item = ? "
                                                      "AND Tipo = ?"),
                                       {kPoblacion, item, tipo})
                                     .toInt() > 0;
        };
        std::optional<double> maxima;
        const bool paridad = tiene(QStringLiteral("NumeroParto"), 2);
        if (paridad) maxima = MaximaNovilla();

        db::Transaction t(db);
        recrear(db, "Incluidos", "CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
        // Every animal of vw_InformePorTiempo: its two branches (animals with a dated entry,
        // animals without one) together hold every animal that is not a straw, once each.
        // Read from Animales alone: through the view each stay's exit and attributes are
        // worked out and thrown away, several times the cost.
        db.exec(QStringLiteral("INSERT INTO Incluidos (IDAnimal, Confirmado) "
                               "SELECT IDAnimal, -1 FROM Animales WHERE coalesce(EsPajilla, 0) = 0"));
        db.exec(QStringLiteral("CREATE INDEX IX_Incluidos_IDAnimal ON Incluidos (IDAnimal)"));
        // Values of one item combine with OR, items with AND.
        if (tiene(QStringLiteral("Identificación"), 1))
            db.exec(QStringLiteral("DELETE FROM Incluidos WHERE NOT EXISTS (SELECT 1 FROM Filtro f "
                                   "WHERE f.Subsistema = ? AND f.Item = ? AND f.Tipo = 1 "
                                   "AND (SELECT a.IDAnimal FROM Animales a WHERE a.Nombre = f.Valor "
                                   "ORDER BY a.rowid LIMIT 1) = Incluidos.IDAnimal)"),
                    {kPoblacion, QStringLiteral("Identificación")});
        for (const Criterio& c : kCriterios) {
            const QString item = QString::fromUtf8(c.item);
            if (!tiene(item, 1)) continue;
            db.exec(QStringLiteral("DELETE FROM Incluidos WHERE NOT EXISTS (SELECT 1 FROM Animales a "
                                   "INNER JOIN Filtro f ON f.Subsistema = ? AND f.Item = ? AND f.Tipo = 1 "
                                   "WHERE a.IDAnimal = Incluidos.IDAnimal AND f.Valor = (") +
                        QString::fromUtf8(c.atributo) + QStringLiteral(") COLLATE BINARY)"),
                    {kPoblacion, item});
        }
        // Any parity criterion keeps the cows (a dated calving) and the females past the
        // heifer start at the final date.
        if (paridad) {
            const QString apta = maxima ? QStringLiteral(" OR EXISTS (SELECT 1 FROM Animales a WHERE a.IDAnimal = "
                                                         "Incluidos.IDAnimal AND coalesce(a.Sexo, 0) <> 0 "
                                                         "AND a.Nacimiento IS NOT NULL AND ") +
                                              kInicioNovilla + QStringLiteral(" <= :final)")
                                        : QString();
            db::Params valores;
            if (maxima)
                valores = db::Params::named({{QStringLiteral(":final"), iso(g_parametrosInforme.g_dFechaFinalInforme)},
                                             {QStringLiteral(":dias"), DiasHastaApta(*maxima)}});
            db.exec(QStringLiteral("DELETE FROM Incluidos WHERE NOT (EXISTS (SELECT 1 FROM Partos pt "
                                   "WHERE pt.IDAnimal = Incluidos.IDAnimal AND pt.Fecha IS NOT NULL)") +
                        apta + QStringLiteral(")"),
                    valores);
        }
        t.commit();
    });
}

qint32 BuscarIDAnimalPorNombre(const QString& nombre) {
    return BaseFinca()
        .scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? ORDER BY rowid LIMIT 1"), {nombre})
        .toInt();
}

QString ObtenerSexoAnimal(qint32 idAnimal) {
    const QVariant v = BaseFinca().scalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {idAnimal});
    return v.isValid() && v.toInt() != 0 ? QStringLiteral("Hembras") : QStringLiteral("Machos");
}

namespace {
QString nombrePariente(qint32 idAnimal, const char* columna) {
    const QVariant id = BaseFinca().scalar(QStringLiteral("SELECT ") + QString::fromLatin1(columna) +
                                               QStringLiteral(" FROM Animales WHERE IDAnimal = ?"),
                                           {idAnimal});
    if (!id.isValid() || id.toLongLong() == 0) return {};
    return BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id}).toString();
}
}  // namespace

QString ObtenerNombrePadre(qint32 idAnimal) { return nombrePariente(idAnimal, "IDPadre"); }
QString ObtenerNombreMadre(qint32 idAnimal) { return nombrePariente(idAnimal, "IDMadre"); }

// ---- Parity windows ------------------------------------------------------------------------

bool CalcularIntervaloPorParto() {
    Procedimiento p(QStringLiteral("CalcularIntervaloPorParto"), kModulo);
    const auto& par = g_parametrosInforme;
    bool hayCriterio = false;
    p.paso = 1;
    const bool hecho = p.ejecutar([&] {
        auto& db = BaseFinca();
        const QStringList filas = valores(db, kPoblacion, QStringLiteral("NumeroParto"), 2, QStringLiteral("Valor"));
        const QString final = iso(par.g_dFechaFinalInforme);

        db::Transaction t(db);
        recrear(db, "TempParto",
                "CREATE TABLE TempParto (IDAnimal INTEGER, FechaInicio1 DATE, FechaFin1 DATE, FechaInicio2 DATE, "
                "FechaFin2 DATE, FechaInicial DATE, FechaFinal DATE)");
        const QString indice = QStringLiteral("CREATE INDEX IX_TempParto_IDAnimal ON TempParto (IDAnimal)");
        if (filas.isEmpty()) {
            // No criterion: the run's whole period for every animal.
            QDate inicio;
            if (par.g_iNumeroColumnasInforme > 0)
                inicio = informe::InicioPeriodo(par);
            else
                inicio = conv::dateFromDb(db.scalar(QStringLiteral("SELECT Inicial FROM FechasListados")), false);
            db.exec(QStringLiteral("INSERT INTO TempParto (IDAnimal, FechaInicial, FechaFinal) "
                                   "SELECT IDAnimal, ?, ? FROM Incluidos"),
                    {conv::dateToDb(inicio), final});
            db.exec(indice);
            t.commit();
            return;
        }
        hayCriterio = true;

        // The form. An "=" row stands alone: the families by parity add their column's
        // parity to whatever bounds the filter left, and the column is that parity.
        auto numero = [](const QString& v) { return qint32(conv::val(v.mid(1))); };
        enum class Forma { Igual, Menor, Entre, Mayor } forma;
        qint32 alto = 0, bajo = 0;
        QString igual, mayor;
        for (const QString& f : filas) {
            if (f.startsWith(QLatin1Char('=')) && igual.isEmpty()) igual = f;
            if (f.startsWith(QLatin1Char('>')) && mayor.isEmpty()) mayor = f;
        }
        if (!igual.isEmpty()) {
            forma = Forma::Igual;
            alto = numero(igual);
        } else if (filas.first().startsWith(QLatin1Char('<'))) {
            alto = numero(filas.first());
            forma = filas.size() > 1 ? Forma::Entre : Forma::Menor;
            if (forma == Forma::Entre) bajo = numero(mayor.isEmpty() ? filas.at(1) : mayor);
        } else {
            forma = Forma::Mayor;
            bajo = numero(filas.first());
        }

        const std::optional<double> maxima = MaximaNovilla();
        const qint32 dias = DiasHastaApta(maxima.value_or(0));
        // Each animal's first calving row from a number on, and the one after it.
        const QString primera = QStringLiteral("(SELECT pt.%1 FROM Partos pt WHERE pt.IDAnimal = i.IDAnimal AND "
                                               "pt.IDParto %2 ORDER BY pt.IDParto, pt.Fecha LIMIT 1)");
        const QString sql = [&] {
            switch (forma) {
            case Forma::Igual:
                return QStringLiteral("SELECT i.IDAnimal AS IDAnimal, ") + primera.arg(QStringLiteral("IDParto"), QStringLiteral(">= :p")) +
                       QStringLiteral(" AS numero, coalesce(date(") + primera.arg(QStringLiteral("Fecha"), QStringLiteral(">= :p")) +
                       QStringLiteral("), ") + kInicioNovilla +
                       QStringLiteral(") AS inicio, coalesce(date(") + primera.arg(QStringLiteral("Fecha"), QStringLiteral("> :p")) +
                       QStringLiteral(", '-1 day'), :final) AS fin FROM Incluidos i LEFT JOIN Animales a ON a.IDAnimal = i.IDAnimal");
            case Forma::Menor:
            case Forma::Entre: {
                const QString inicio =
                    forma == Forma::Menor
                        ? kInicioNovilla
                        : QStringLiteral("coalesce(date(") + primera.arg(QStringLiteral("Fecha"), QStringLiteral("> :m")) +
                              QStringLiteral("), ") + kInicioNovilla + QStringLiteral(")");
                const QString hay = forma == Forma::Menor
                                        ? QStringLiteral("1")
                                        : primera.arg(QStringLiteral("IDParto"), QStringLiteral("> :m")) +
                                              QStringLiteral(" IS NOT NULL");
                return QStringLiteral("SELECT i.IDAnimal AS IDAnimal, ") + hay + QStringLiteral(" AS hay, ") + inicio +
                       QStringLiteral(" AS inicio, ") + primera.arg(QStringLiteral("IDParto"), QStringLiteral(">= :n")) +
                       QStringLiteral(" AS tope, date(") + primera.arg(QStringLiteral("Fecha"), QStringLiteral(">= :n")) +
                       QStringLiteral(", '-1 day') AS antesTope FROM Incluidos i LEFT JOIN Animales a ON a.IDAnimal = i.IDAnimal");
            }
            case Forma::Mayor:
                return QStringLiteral("SELECT i.IDAnimal AS IDAnimal, ") + primera.arg(QStringLiteral("IDParto"), QStringLiteral("> :m")) +
                       QStringLiteral(" AS numero, coalesce(date(") + primera.arg(QStringLiteral("Fecha"), QStringLiteral("> :m")) +
                       QStringLiteral("), ") + kInicioNovilla +
                       QStringLiteral(") AS inicio FROM Incluidos i LEFT JOIN Animales a ON a.IDAnimal = i.IDAnimal");
            }
            return QString();
        }();
        db::Params v = db::Params::named({{QStringLiteral(":dias"), dias}});
        QString insertar = QStringLiteral("INSERT INTO TempParto (IDAnimal, FechaInicial, FechaFinal) ");
        switch (forma) {
        case Forma::Igual:
            // Written even when the calving lies after the final date (start after end).
            insertar += QStringLiteral("SELECT IDAnimal, inicio, fin FROM (") + sql +
                        QStringLiteral(") WHERE numero = :p AND inicio IS NOT NULL");
            v.set(QStringLiteral(":p"), alto).set(QStringLiteral(":final"), final);
            break;
        case Forma::Menor:
        case Forma::Entre:
            insertar += QStringLiteral("SELECT IDAnimal, inicio, fin FROM (SELECT IDAnimal, hay, inicio, CASE WHEN tope IS NULL "
                                       "THEN :final WHEN tope = :n THEN antesTope END AS fin FROM (") +
                        sql + QStringLiteral(")) WHERE hay AND inicio IS NOT NULL AND fin IS NOT NULL AND inicio <= fin");
            v.set(QStringLiteral(":n"), alto).set(QStringLiteral(":final"), final);
            if (forma == Forma::Entre) v.set(QStringLiteral(":m"), bajo);
            break;
        case Forma::Mayor:
            insertar += QStringLiteral("SELECT IDAnimal, inicio, :final FROM (") + sql +
                        QStringLiteral(") WHERE numero IS NOT NULL AND inicio IS NOT NULL");
            v.set(QStringLiteral(":m"), bajo).set(QStringLiteral(":final"), final);
            break;
        }
        db.exec(insertar, v);
        db.exec(indice);
        t.commit();
    });
    return hecho && hayCriterio;
}

// ---- Membership windows --------------------------------------------------------------------

namespace {

// The windows of one kind of membership (groups or paddocks) in a temporary table: the
// stays of the first value, intersected with those of every further value.
struct Pertenencia {
    const char* tabla;      // the temporary table of windows
    const char* subsistema;
    const char* item;
    const char* catalogo;   // SQL resolving a name to its id
    const char* estancias;  // SQL of the stays of an id inside the window, over Incluidos
};

const Pertenencia kGrupos = {
    "tmpVentanasGrupo", "Poblacion", "Grupo",
    "SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = ? ORDER BY rowid LIMIT 1",
    "SELECT g.IDAnimal AS IDAnimal, g.FechaEntrada AS Inicio, g.FechaSalida AS Fin FROM Grupos g "
    "WHERE g.IDGrupo = :id AND g.IDAnimal IN (SELECT IDAnimal FROM Incluidos) AND g.FechaEntrada < :hasta "
    "AND (g.FechaSalida > :desde OR g.FechaSalida IS NULL)"};
const Pertenencia kPraderas = {
    "tmpVentanasPradera", "Praderas", "Pradera",
    "SELECT IDPotrero FROM Potreros WHERE Nombre = ? ORDER BY rowid LIMIT 1",
    "SELECT g.IDAnimal AS IDAnimal, g.FechaEntrada AS Inicio, g.FechaSalida AS Fin FROM Pastoreo g "
    "WHERE g.IDPotrero = :id AND g.IDAnimal IN (SELECT IDAnimal FROM Incluidos) AND g.FechaEntrada < :hasta "
    "AND (g.FechaSalida > :desde OR g.FechaSalida IS NULL)"};

// True when the kind has values (and its windows stand in its table).
bool ventanas(db::Database& db, const Pertenencia& k, const QString& desde, const QString& hasta) {
    const QString tabla = QString::fromLatin1(k.tabla);
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + tabla);
    db.exec(QStringLiteral("CREATE TEMP TABLE ") + tabla + QStringLiteral(" (IDAnimal INTEGER, Inicio DATE, Fin DATE)"));
    const QStringList nombres = valores(db, QString::fromLatin1(k.subsistema), QString::fromLatin1(k.item), 1);
    if (nombres.isEmpty()) return false;
    bool primero = true;
    for (const QString& nombre : nombres) {
        // A name that names nothing contributes no stays.
        const QVariant id = db.scalar(QString::fromLatin1(k.catalogo), {nombre});
        const db::Params v = db::Params::named({{QStringLiteral(":id"), id}, {QStringLiteral(":desde"), desde},
                                                {QStringLiteral(":hasta"), hasta}});
        if (primero) {
            db.exec(QStringLiteral("INSERT INTO temp.") + tabla + QStringLiteral(" ") + QString::fromLatin1(k.estancias), v);
            primero = false;
            continue;
        }
        // Belonging to all values at once: every pair of windows of the same animal, cut to
        // their common stretch; an open end takes the other's.
        db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.tmpVentanasCruce"));
        db.exec(QStringLiteral("CREATE TEMP TABLE tmpVentanasCruce AS SELECT a.IDAnimal AS IDAnimal, "
                               "max(a.Inicio, b.Inicio) AS Inicio, "
                               "CASE WHEN a.Fin IS NULL THEN b.Fin WHEN b.Fin IS NULL THEN a.Fin ELSE min(a.Fin, b.Fin) END AS Fin "
                               "FROM temp.") +
                    tabla + QStringLiteral(" a INNER JOIN (") + QString::fromLatin1(k.estancias) +
                    QStringLiteral(") b ON a.IDAnimal = b.IDAnimal"),
                v);
        db.exec(QStringLiteral("DELETE FROM temp.") + tabla);
        db.exec(QStringLiteral("INSERT INTO temp.") + tabla +
                    QStringLiteral(" SELECT IDAnimal, Inicio, Fin FROM temp.tmpVentanasCruce "
                                   "WHERE Fin IS NULL OR Inicio <= Fin"));
        db.exec(QStringLiteral("DROP TABLE temp.tmpVentanasCruce"));
    }
    db.exec(QStringLiteral("CREATE INDEX temp.IX_") + tabla + QStringLiteral(" ON ") + tabla + QStringLiteral(" (IDAnimal)"));
    return true;
}

// A report by time rewrites IncluidosDinamicos for every column: a table with the expected
// columns is emptied and kept (dropping and creating it cost more), any other is made anew.
// Either way it is left without its index, which the caller builds after the fill.
void vaciarIncluidosDinamicos(db::Database& db) {
    const QString tabla = QStringLiteral("IncluidosDinamicos");
    static const QStringList esperadas = {QStringLiteral("idanimal integer"), QStringLiteral("fechainicio date"),
                                          QStringLiteral("fechafin date")};
    QStringList columnas;
    if (db.tableExists(tabla))
        for (const db::ColumnInfo& c : db.columns(tabla)) columnas << (c.name + QLatin1Char(' ') + c.type).toLower();
    if (columnas == esperadas) {
        db.exec(QStringLiteral("DROP INDEX IF EXISTS IX_IncluidosDinamicos_IDAnimal"));
        db.exec(QStringLiteral("DELETE FROM IncluidosDinamicos"));
        return;
    }
    db.exec(QStringLiteral("DROP TABLE IF EXISTS IncluidosDinamicos"));
    db.exec(QStringLiteral("CREATE TABLE IncluidosDinamicos (IDAnimal INTEGER, FechaInicio DATE, FechaFin DATE)"));
}

}  // namespace

bool GenerarSeleccionadosDinamicos(const QDate& desde, const QDate& hasta) {
    Procedimiento p(QStringLiteral("GenerarSeleccionadosDinamicos"), kModulo);
    const auto& par = g_parametrosInforme;
    bool criterio = false;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QString s = iso(desde), e = iso(hasta);
        db::Transaction t(db);
        const bool grupos = ventanas(db, kGrupos, s, e);
        const bool praderas = ventanas(db, kPraderas, s, e);
        criterio = grupos || praderas || par.g_bFiltroPartoInforme;
        vaciarIncluidosDinamicos(db);
        const db::Params v = db::Params::named({{QStringLiteral(":desde"), s}, {QStringLiteral(":hasta"), e}});
        if (!criterio) {
            // Each animal's stay in the farm when it overlaps the window, not cut to it.
            // Reading the stays from a narrow covering index instead of the animals' rows
            // gained nothing measurable on 50,000 animals: those rows stay in the page cache
            // from column to column, and the time goes to writing the table.
            if (!par.g_bFiltroDinamicoInforme)
                db.exec(QStringLiteral("INSERT INTO IncluidosDinamicos (IDAnimal, FechaInicio, FechaFin) "
                                       "SELECT a.IDAnimal, a.FechaIngresoGranja, coalesce(a.Fechadesalida, :hasta) "
                                       "FROM Incluidos i INNER JOIN Animales a ON a.IDAnimal = i.IDAnimal "
                                       "WHERE a.FechaIngresoGranja < :hasta "
                                       "AND (a.Fechadesalida > :desde OR a.Fechadesalida IS NULL)"),
                        v);
        } else {
            // One window per combination of a group window, the parity window and a paddock
            // window of the same animal, cut to the window; a kind without values stands as
            // the whole window. Open ends close at its last day.
            // The few membership windows lead; each finds its animal's parity window.
            QString origen;
            if (grupos) origen += QStringLiteral("temp.tmpVentanasGrupo g CROSS JOIN ");
            if (praderas) origen += QStringLiteral("temp.tmpVentanasPradera r CROSS JOIN ");
            origen += QStringLiteral("TempParto tp");
            QString enlaces;
            if (grupos) enlaces += QStringLiteral(" AND g.IDAnimal = tp.IDAnimal");
            if (praderas) enlaces += QStringLiteral(" AND r.IDAnimal = tp.IDAnimal");
            db.exec(QStringLiteral("INSERT INTO IncluidosDinamicos (IDAnimal, FechaInicio, FechaFin) "
                                   "SELECT IDAnimal, Inicio, Fin FROM (SELECT tp.IDAnimal AS IDAnimal, "
                                   "max(tp.FechaInicial, ") +
                        (grupos ? QStringLiteral("g.Inicio, ") : QString()) +
                        (praderas ? QStringLiteral("r.Inicio, ") : QString()) +
                        QStringLiteral(":desde) AS Inicio, min(coalesce(tp.FechaFinal, :hasta), ") +
                        (grupos ? QStringLiteral("coalesce(g.Fin, :hasta), ") : QString()) +
                        (praderas ? QStringLiteral("coalesce(r.Fin, :hasta), ") : QString()) +
                        QStringLiteral(":hasta) AS Fin FROM ") + origen +
                        QStringLiteral(" WHERE tp.IDAnimal IN (SELECT IDAnimal FROM Incluidos) "
                                       "AND tp.FechaInicial IS NOT NULL") +
                        enlaces + QStringLiteral(") WHERE Inicio <= Fin"),
                    v);
        }
        // Built once over the rows: cheaper than keeping it up to date row by row.
        db.exec(QStringLiteral("CREATE INDEX IX_IncluidosDinamicos_IDAnimal ON IncluidosDinamicos (IDAnimal, FechaInicio)"));
        t.commit();
    });
    return criterio;
}

}  // namespace corv::basInformes

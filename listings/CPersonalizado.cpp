#include "listings/CPersonalizado.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_sincronizacion.h"
#include "herd/CCategoria.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "platform/core/error.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("basListados");
// The engine's own number for a source that is no table or view of the farm.
constexpr int kFuenteNoEncontrada = 3078;

Error fuenteNoEncontrada(const QString& nombre) {
    return Error(kFuenteNoEncontrada,
                 QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(nombre));
}

// A choice made on the cell's value as a 16-bit whole number: the first text when the text
// is no number (the test that fails runs its first branch).
QString segunEntero(const QString& texto, const QString& siCero, const QString& otro, qint16 cero = 0) {
    qint16 n = 0;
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

}  // namespace

CPersonalizado& personalizado() {
    static CPersonalizado objeto;
    return objeto;
}

QString CPersonalizado::TipoColumna(const QString& declarado) {
    const QString t = declarado.toUpper();
    if (t.contains(QLatin1String("GUID")) || t.contains(QLatin1String("UNIQUEIDENTIFIER")))
        return QStringLiteral("LONG ");
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return QStringLiteral("TEXT (120) ");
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
    const QString crear = QStringLiteral("CREATE TABLE Totales (") + declaracion.join(QStringLiteral(", ")) +
                          QStringLiteral(");");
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
    if (columna == QLatin1String("Sexo") || columna == QLatin1String("sexo"))
        return segunEntero(texto, QStringLiteral("M"), QStringLiteral("H"));
    if (columna == QLatin1String("Presente")) return segunEntero(texto, QStringLiteral("NP"), QStringLiteral("P"));
    if (columna == QLatin1String("Activo")) return segunEntero(texto, QStringLiteral("I"), QStringLiteral("A"));
    if (columna == QLatin1String("Es pajilla (Si/No)"))
        return segunEntero(texto, QStringLiteral("Si"), QStringLiteral("No"), -1);
    if (columna == QLatin1String("SexoCr")) {
        const auto n = conv::parseNumber(texto);
        return (!n || *n == 0) ? QStringLiteral("  M") : QStringLiteral("  H");
    }
    if (columna == QLatin1String("Edad") || columna == QLatin1String("EdadEntrada") ||
        columna == QLatin1String("EdadSalida")) {
        const auto meses = conv::parseNumber(texto);
        return meses ? basListados::CalculeEdad(*meses) : texto;
    }
    if (columna == QLatin1String("Fecha")) {
        const auto f = conv::parseDate(texto);
        return f ? conv::formatDate(*f, QStringLiteral("yyyy/mm/dd")) : texto;
    }
    if (columnasCeroGuion().contains(columna)) return texto == QLatin1String("0") ? QStringLiteral(" -") : texto;
    return texto;
}

void CPersonalizado::Calcular() {
    Procedimiento p(QStringLiteral("Calcular"), kObjeto);
    p.paso = 0;
    const std::initializer_list<int> omitir = {nerr::TableNotFound, nerr::ItemNotFound, nerr::TypeMismatch};

    QStringList nombres;
    std::vector<db::Row> filas;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT rowid AS corv_fila, * FROM Personalizado"));
            nombres = q.columnNames();
            filas = q.all();
        },
        omitir))
        return;
    if (filas.empty()) return;

    // The projection date of the run; today when none is stored.
    QDate proyeccion = QDate::currentDate();
    p.ejecutar([&] {
        const QVariantMap fechas = basFunciones::LeerFechasListado();
        const QVariant v = fechas.value(QStringLiteral("Proyeccion"));
        if (v.isValid() && v.toDate().isValid()) proyeccion = v.toDate();
    });
    if (nombres.size() <= 2) return;

    // The computed columns are read for the whole herd at once, before the first row; an
    // animal these reads leave out goes through the lookup of one animal, as before.
    const auto esRaza = [](const QString& c) { return c == QLatin1String("Raza"); };
    const auto esCategoria = [](const QString& c) {
        return c == QLatin1String("Categoria") || c == QString::fromUtf8("Categoría");
    };
    bool calculaRaza = false, calculaCategoria = false;
    for (const db::Row& fila : filas)
        for (int c = 2; c < nombres.size(); ++c)
            if (fila.value(c).isValid() && fila.value(c).toString() == QLatin1String("Calculado")) {
                calculaRaza = calculaRaza || esRaza(nombres[c]);
                calculaCategoria = calculaCategoria || esCategoria(nombres[c]);
            }
    QHash<qint32, QString> razas, categorias;
    try {
        if (calculaRaza) razas = basListados::RazasAnimales(BaseFinca());
        if (calculaCategoria) categorias = CCategoria::NombresCategoria(BaseFinca(), proyeccion);
    } catch (const Error&) {
        // Every animal then takes the single lookup, which reports the failure.
    }

    // One pass in memory; the rows are written back at the end, all in one transaction.
    std::vector<QVector<QVariant>> nuevas;
    nuevas.reserve(filas.size());
    bool detenido = false;
    for (const db::Row& fila : filas) {
        if (detenido) break;
        qint32 idAnimal = 0;
        p.ejecutar([&] { idAnimal = static_cast<qint32>(conv::val(fila.value(1).toString())); }, omitir);
        QVector<QVariant> valores;
        valores.reserve(nombres.size() - 2);
        for (int c = 2; c < nombres.size() && !detenido; ++c) {
            const QString& columna = nombres[c];
            const QVariant& v = fila.value(c);
            QString texto = v.isValid() ? v.toString() : QString();
            if (texto.trimmed().isEmpty()) {
                texto = QStringLiteral("-");
            } else if (esMarcaPendiente(texto)) {
                p.aviso(QStringLiteral("Pendiente implementar la función") + columna +
                        QStringLiteral(" en el listado personalizado"));
            } else if (texto == QLatin1String("Calculado")) {
                QString calculado = QStringLiteral("-");
                if (!p.ejecutar([&] {
                        if (esRaza(columna)) {
                            const auto it = razas.constFind(idAnimal);
                            calculado = it != razas.constEnd() ? *it : basListados::RazaAnimal(idAnimal);
                        } else if (esCategoria(columna)) {
                            const auto it = categorias.constFind(idAnimal);
                            calculado = it == categorias.constEnd() ? basListados::Categoria(idAnimal, proyeccion)
                                        : it->isEmpty()             ? QStringLiteral("  -")
                                                                    : *it;
                        }
                    },
                    omitir))
                    detenido = true;
                texto = calculado;
            } else {
                const QString guardado = texto;
                if (!p.ejecutar([&] { texto = ConvertirValor(columna, guardado); }, omitir)) detenido = true;
            }
            valores.append(texto);
        }
        // Stopped: the row in hand is not saved; the rows before it keep their new cells.
        if (detenido) break;
        nuevas.push_back(std::move(valores));
    }
    if (nuevas.empty()) return;

    // The table is written again in one transaction by multi-row inserts, each row under its
    // own rowid: the rows computed get their new cells, the rest (after a stop) their old ones.
    QStringList citadas;
    for (int c = 1; c < nombres.size(); ++c) citadas << db::Database::quoteIdentifier(nombres[c]);
    const int porFila = int(nombres.size());  // the rowid and every column
    const int porSentencia = std::max(1, std::min(100, 999 / porFila));
    const QString fila = QStringLiteral("(") + QStringList(porFila, QStringLiteral("?")).join(QLatin1Char(',')) +
                         QLatin1Char(')');
    const auto insertar = [&](int n) {
        return QStringLiteral("INSERT INTO Personalizado (rowid, %1) VALUES ").arg(citadas.join(QStringLiteral(", "))) +
               QStringList(n, fila).join(QLatin1Char(','));
    };
    const QString completa = insertar(porSentencia);
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM Personalizado"));
        db::Params valores;
        int pendientes = 0;
        for (size_t i = 0; i < filas.size(); ++i) {
            const db::Row& original = filas[i];
            valores.add(original.value(0)).add(original.value(1));
            for (int c = 2; c < nombres.size(); ++c)
                valores.add(i < nuevas.size() ? nuevas[i][c - 2] : original.value(c));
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

// ---- Selection of the filter wizard ----------------------------------------------------

namespace {

const QString kObjetoSeleccion = QStringLiteral("CPersonalizado");

// The criteria this version evaluates: (Subsistema, Item).
const QSet<QString>& criteriosEvaluados() {
    static const QSet<QString> c = {
        QStringLiteral("Poblacion|Sexo"),        QStringLiteral("Poblacion|Identificación"),
        QStringLiteral("Poblacion|Toro Padre"),  QStringLiteral("Poblacion|Vaca Madre"),
        QStringLiteral("Poblacion|Color"),       QStringLiteral("Poblacion|Familia"),
        QStringLiteral("Poblacion|Microchip"),   QStringLiteral("Poblacion|EdadMeses"),
        QStringLiteral("Praderas|Identificación Pradera"),
    };
    return c;
}

struct Criterio {
    QString subsistema, item;
    int tipo = 1;
    QStringList valores;
};

QString nombreDe(db::Database& db, const QVariant& id) {
    if (!id.isValid()) return QString();
    const QVariant n = db.scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id});
    return n.isValid() ? n.toString() : QString();
}

// A numeric bound "<n", "=n" or anything else (">n") against the value.
bool cumpleCota(const QString& valor, double v) {
    if (valor.isEmpty()) return false;
    bool ok = false;
    const double cota = conv::toDouble(valor.mid(1).trimmed(), &ok);
    if (!ok) return false;
    if (valor.at(0) == QLatin1Char('<')) return v < cota;
    if (valor.at(0) == QLatin1Char('=')) return v == cota;
    return v > cota;
}

// Whether the animal meets one criterion at the projection date.
bool cumple(db::Database& db, const Criterio& c, qint32 id, const QDate& proyeccion) {
    const auto a = db.firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id});
    if (!a) return false;
    const QString clave = c.subsistema + QLatin1Char('|') + c.item;
    QString texto;
    if (clave == QStringLiteral("Poblacion|Sexo")) {
        texto = a->value(QStringLiteral("Sexo")).toInt() != 0 ? QStringLiteral("Hembras") : QStringLiteral("Machos");
    } else if (clave == QStringLiteral("Poblacion|Identificación")) {
        texto = a->value(QStringLiteral("Nombre")).toString();
    } else if (clave == QStringLiteral("Poblacion|Toro Padre")) {
        texto = nombreDe(db, a->value(QStringLiteral("IDPadre")));
    } else if (clave == QStringLiteral("Poblacion|Vaca Madre")) {
        texto = nombreDe(db, a->value(QStringLiteral("IDMadre")));
    } else if (clave == QStringLiteral("Poblacion|Color")) {
        texto = a->value(QStringLiteral("Color")).toString();
    } else if (clave == QStringLiteral("Poblacion|Familia")) {
        texto = a->has(QStringLiteral("Familia")) ? a->value(QStringLiteral("Familia")).toString() : QString();
    } else if (clave == QStringLiteral("Poblacion|Microchip")) {
        texto = a->value(QStringLiteral("NumeroMicrochip")).toString().trimmed().isEmpty() ? QStringLiteral("No tiene")
                                                                                          : QStringLiteral("Tiene");
    } else if (clave == QStringLiteral("Praderas|Identificación Pradera")) {
        const QVariant n = db.scalar(
            QStringLiteral("SELECT po.Nombre FROM Pastoreo p INNER JOIN Potreros po ON po.IDPotrero = p.IDPotrero "
                           "WHERE p.IDAnimal = ? AND p.FechaEntrada <= ? "
                           "AND (p.FechaSalida IS NULL OR p.FechaSalida > ?) ORDER BY p.FechaEntrada DESC LIMIT 1"),
            {id, proyeccion, proyeccion});
        texto = n.isValid() ? n.toString() : QString();
    } else if (clave == QStringLiteral("Poblacion|EdadMeses")) {
        // An animal without a birth date has no age and never passes.
        const auto nacimiento = conv::fromIso(a->value(QStringLiteral("Nacimiento")).toString());
        if (!nacimiento || !nacimiento->isValid()) return false;
        const double edad = conv::ageInMonths(*nacimiento, proyeccion);
        for (const QString& v : c.valores)
            if (!cumpleCota(v, edad)) return false;
        return true;
    } else {
        return true;  // not evaluated here
    }
    return c.valores.contains(texto);
}

}  // namespace

bool CPersonalizado::CriterioEvaluado(const QString& subsistema, const QString& item) {
    return criteriosEvaluados().contains(subsistema + QLatin1Char('|') + item);
}

void CPersonalizado::BorrarFiltro() {
    Procedimiento p(QStringLiteral("BorrarFiltro"), kObjetoSeleccion);
    p.paso = 1;
    p.ejecutar([] {
        auto& db = BaseFinca();
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Filtro"));
        db.exec(QStringLiteral("CREATE TABLE Filtro ([Subsistema] TEXT (255), [Item] TEXT (255), "
                               "[Tipo] BYTE, [Valor] TEXT (255))"));
    });
}

void CPersonalizado::GenerarSeleccionados() {
    Procedimiento p(QStringLiteral("GenerarSeleccionados"), kObjeto);
    p.paso = 0;
    p.ejecutar([] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Incluidos"));
        db.exec(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
        if (db.tableExists(QStringLiteral("Personalizado")) &&
            db.columnExists(QStringLiteral("Personalizado"), QStringLiteral("Animal")))
            db.exec(QStringLiteral("INSERT INTO Incluidos (IDAnimal, Confirmado) "
                                   "SELECT DISTINCT CAST(Animal AS INTEGER), -1 FROM Personalizado "
                                   "WHERE Animal IS NOT NULL AND trim(Animal) <> ''"));
        if (bVerFiltro && db.tableExists(QStringLiteral("Filtro"))) {
            // The criteria, one per subject and item: the chosen values or the bounds.
            std::vector<Criterio> criterios;
            auto q = db.query(QStringLiteral("SELECT Subsistema, Item, Tipo, Valor FROM Filtro "
                                             "ORDER BY Subsistema, Item, Tipo, Valor"));
            while (q.next()) {
                Criterio c{q.value(QStringLiteral("Subsistema")).toString(), q.value(QStringLiteral("Item")).toString(),
                           q.value(QStringLiteral("Tipo")).toInt(), {}};
                if (!CriterioEvaluado(c.subsistema, c.item)) continue;
                if (criterios.empty() || criterios.back().subsistema != c.subsistema ||
                    criterios.back().item != c.item || criterios.back().tipo != c.tipo)
                    criterios.push_back(c);
                criterios.back().valores << q.value(QStringLiteral("Valor")).toString();
            }
            if (!criterios.empty() || bInvertirSeleccion) {
                const QVariant pr = db.scalar(QStringLiteral("SELECT Proyeccion FROM FechasListados LIMIT 1"));
                auto fecha = pr.isValid() ? conv::fromIso(pr.toString().left(10)) : std::nullopt;
                const QDate proyeccion = fecha && fecha->isValid() ? *fecha : QDate::currentDate();
                QList<qint32> ids;
                auto a = db.query(QStringLiteral("SELECT DISTINCT IDAnimal FROM Incluidos"));
                while (a.next()) ids << a.value(0).toInt();
                for (qint32 id : ids) {
                    bool pasa = true;
                    for (const Criterio& c : criterios)
                        if (!cumple(db, c, id, proyeccion)) {
                            pasa = false;
                            break;
                        }
                    if (pasa == bInvertirSeleccion)
                        db.exec(QStringLiteral("DELETE FROM Incluidos WHERE IDAnimal = ?"), {id});
                }
            }
        }
        t.commit();
    });
}

void CPersonalizado::FiltrarPersonalizado() {
    Procedimiento p(QStringLiteral("FiltrarPersonalizado"), kObjetoSeleccion);
    p.paso = 0;
    p.ejecutar([] {
        auto& db = BaseFinca();
        if (!db.tableExists(QStringLiteral("Personalizado"))) return;
        // Listings of other things than animals keep all their rows.
        if (!db.columnExists(QStringLiteral("Personalizado"), QStringLiteral("Animal"))) return;
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado2"));
        db.exec(QStringLiteral("CREATE TABLE Personalizado2 AS SELECT * FROM Personalizado"));
        if (!db.tableExists(QStringLiteral("Incluidos")))
            db.exec(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
        db.exec(QStringLiteral("DELETE FROM Personalizado WHERE Animal IS NULL OR CAST(Animal AS INTEGER) NOT IN "
                               "(SELECT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL)"));
        t.commit();
    });
}

void CPersonalizado::GenerarListadoReporte(qint32, const QDate&) {
    ui::msgBox(QStringLiteral("Esta opción no está disponible todavía."), ui::vbInformation);
}

void CPersonalizado::GenerarListadoReporteCategorico(qint32, const QString&) {
    ui::msgBox(QStringLiteral("Esta opción no está disponible todavía."), ui::vbInformation);
}

// ---- end of the selection --------------------------------------------------------------

}  // namespace corv

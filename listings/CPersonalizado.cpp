#include "listings/CPersonalizado.h"

#include <QSet>
#include <cmath>
#include <optional>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "app/comun/basFunciones_sincronizacion.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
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

    QStringList asignaciones;
    for (int c = 2; c < nombres.size(); ++c)
        asignaciones << db::Database::quoteIdentifier(nombres[c]) + QStringLiteral(" = ?");
    if (asignaciones.isEmpty()) return;
    const QString actualizar = QStringLiteral("UPDATE Personalizado SET ") + asignaciones.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE rowid = ?");

    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return;
    bool detenido = false;
    for (const db::Row& fila : filas) {
        if (detenido) break;
        qint32 idAnimal = 0;
        p.ejecutar([&] { idAnimal = static_cast<qint32>(conv::val(fila.value(1).toString())); }, omitir);
        db::Params valores;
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
                        if (columna == QLatin1String("Raza"))
                            calculado = basListados::RazaAnimal(idAnimal);
                        else if (columna == QLatin1String("Categoria") || columna == QString::fromUtf8("Categoría"))
                            calculado = basListados::Categoria(idAnimal, proyeccion);
                    },
                    omitir))
                    detenido = true;
                texto = calculado;
            } else {
                const QString guardado = texto;
                if (!p.ejecutar([&] { texto = ConvertirValor(columna, guardado); }, omitir)) detenido = true;
            }
            valores.add(texto);
        }
        // Stopped: the row in hand is not saved; the rows before it keep their new cells.
        if (detenido) break;
        valores.add(fila.value(0));
        if (!p.ejecutar([&] { BaseFinca().exec(actualizar, valores); })) break;
    }
    p.ejecutar([&] { t->commit(); });
}

}  // namespace corv

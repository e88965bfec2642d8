#include "listings/basListados.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "platform/xlsx/workbook.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

QString fecha(const QDate& d) { return conv::formatDate(d, QStringLiteral("dd-mmm-yyyy")); }

// Text of a value as the level comparison sees it; null stays apart.
bool difiere(const QVariant& valor, const QString& recordado) {
    if (!valor.isValid() || valor.isNull()) return false;
    return TextoControl(valor).compare(recordado, Qt::CaseInsensitive) != 0;
}

}  // namespace

QString TextoControl(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::QString: return valor.toString();
    case QMetaType::QDate: return conv::formatDate(valor.toDate(), QStringLiteral("d-mmm-yyyy"));
    case QMetaType::QDateTime: return conv::formatDateTime(valor.toDateTime(), QStringLiteral("d-mmm-yyyy"));
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return conv::numberToText(valor.toDouble());
    default: return valor.toString();
    }
}

void ExcelPersonalizado() {
    Procedimiento p(QStringLiteral("ExcelPersonalizado"), kModulo);
    p.paso = 1;

    // The wizard's choices, when it is open.
    QWidget* asistente = ventanas::buscar(QStringLiteral("frmListados"));
    QVariant v;
    const QStringList grupos = ventanas::invocar(asistente, "grupos", {}, &v) ? v.toStringList() : QStringList();
    const QStringList orden = ventanas::invocar(asistente, "ordenMarcado", {}, &v) ? v.toStringList() : QStringList();

    // A new workbook of the template's shape (one sheet "Hoja1") replaces the copy.
    std::optional<xlsx::Workbook> libro;
    xlsx::Sheet* hoja = nullptr;
    if (!p.ejecutar([&] {
            libro.emplace(sArchivoExcelListado);
            hoja = &libro->addSheet(QStringLiteral("Hoja1"));
            libro->setProperties({QStringLiteral("Listado"), QString(), QStringLiteral("Corval")});
        }))
        return;
    if (!hoja) return;

    qint32 fila = 1;  // 32-bit: a listing of any length fits
    p.ejecutar([&] { hoja->writeText(fila, 1, QStringLiteral("LISTADO PERSONALIZADO")); });
    fila += 3;

    p.paso = 2;
    QDate proyeccion;
    QString finca, propietario;
    QDate actualizacion;
    if (!p.ejecutar([&] {
            if (!fincaAbierta())
                throw objetoNoEstablecido();
            auto& db = *g_dbFinca;
            // The farm file keeps no date per table definition: its own last change stands in.
            actualizacion = QFileInfo(db.path()).lastModified().date();
            const QVariant v = db.scalar(QStringLiteral("SELECT Proyeccion FROM FechasListados ORDER BY rowid LIMIT 1"));
            if (v.isValid()) proyeccion = conv::fromIso(v.toString()).value_or(QDate());
            auto q = db.query(QStringLiteral("SELECT Control, Valor FROM DatosFinca WHERE Control = ? COLLATE NOCASE "
                                             "OR Control = ? COLLATE NOCASE"),
                              {QStringLiteral("txtNomFinca"), QStringLiteral("txtNomProp0")});
            while (q.next()) {
                const QString control = q.value(QStringLiteral("Control")).toString();
                const QVariant valor = q.value(QStringLiteral("Valor"));
                if (control.compare(QLatin1String("txtNomFinca"), Qt::CaseInsensitive) == 0)
                    finca = valor.isValid() ? valor.toString() : QStringLiteral("Sin Nombre");
                else
                    propietario = valor.isValid() ? valor.toString() : QStringLiteral("No especificado");
            }
        }))
        return;

    p.paso = 3;
    const QStringList lineas = {QStringLiteral("Finca: ") + finca, QStringLiteral("Propietario: ") + propietario,
                                QStringLiteral("Fecha de actualización : ") + fecha(actualizacion),
                                QStringLiteral("Fecha de impresión : ") + fecha(QDate::currentDate()),
                                QStringLiteral("Fecha de proyección : ") + fecha(proyeccion)};
    for (const QString& l : lineas) {
        if (!p.ejecutar([&] { hoja->writeText(fila, 1, l); })) return;
        ++fila;
    }
    ++fila;  // row 10

    p.paso = 4;
    // Field names reach the statement only when Personalizado has them.
    std::optional<db::Query> q;
    if (!p.ejecutar([&] {
            auto& db = *g_dbFinca;
            QStringList columnas;
            for (const auto& c : db.columns(QStringLiteral("Personalizado"))) columnas << c.name;
            QStringList partes;
            for (const QString& n : grupos + orden) {
                for (const QString& c : columnas)
                    if (c.compare(n, Qt::CaseInsensitive) == 0) {
                        partes << db::Database::quoteIdentifier(c);
                        break;
                    }
            }
            QString sql = QStringLiteral("SELECT * FROM Personalizado");
            if (!partes.isEmpty()) sql += QStringLiteral(" ORDER BY ") + partes.join(QStringLiteral(", "));
            q.emplace(db.query(sql));
        }))
        return;

    ventanas::invocar(asistente, "accept");  // the writer closes the wizard
    if (bVerFiltro)
        ui::msgBox(QStringLiteral("El filtro de reportes todavía no está disponible: el listado incluye todos los "
                                  "animales."),
                   ui::vbInformation);

    p.paso = 5;
    const int L = static_cast<int>(grupos.size());
    const int C = L + 1;
    QStringList recordado(L);
    bool bandera = false;
    bool hay = false;
    if (q && !p.ejecutar([&] { hay = q->next(); })) return;
    if (!hay) {
        if (!p.ejecutar([&] { hoja->writeText(fila, 10, QStringLiteral("No hay datos para generar el listado")); })) return;
    }
    while (hay) {
        const int ultimo = q->columnCount() - 1;
        for (int nivel = 0; nivel < L && nivel + 1 <= ultimo; ++nivel) {
            const QVariant v = q->value(nivel + 1);
            if (!(difiere(v, recordado[nivel]) || (nivel > 0 && bandera))) continue;
            if (!p.ejecutar([&] {
                    hoja->writeText(fila, 1, q->columnName(nivel + 1) + QStringLiteral("= ") + TextoControl(v));
                }))
                return;
            ++fila;
            recordado[nivel] = TextoControl(v);
            if (nivel < 2 && nivel < L - 1) bandera = true;
        }
        bandera = false;
        for (int k = C; k <= ultimo; ++k)
            if (!p.ejecutar([&] { hoja->writeText(fila, k, q->columnName(k)); })) return;
        ++fila;
        for (;;) {
            for (int k = C; k <= ultimo; ++k)
                if (!p.ejecutar([&] { hoja->writeValue(fila, k, q->value(k)); })) return;
            ++fila;
            if (!p.ejecutar([&] { hay = q->next(); })) return;
            if (!hay) break;
            bool cambia = false;
            for (int nivel = 0; nivel < L && nivel + 1 <= ultimo; ++nivel)
                if (difiere(q->value(nivel + 1), recordado[nivel])) cambia = true;
            if (cambia) break;
        }
    }
    q.reset();

    p.paso = 6;
    p.ejecutar([&] { libro->close(); });
}

}  // namespace corv::basListados

#include "comun/basFunciones_sincronizacion.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basActualizador.h"
#include "platform/core/conv.h"

namespace corv::basFunciones {
namespace {

const QString kObjeto = QStringLiteral("basFunciones");

// A value as text, the way the system writes it: numbers plainly, dates as dd/mm/yyyy
// with the time when it is not midnight.
QString comoTexto(const QVariant& v) {
    if (!v.isValid()) return QLatin1String("");
    switch (v.typeId()) {
    case QMetaType::LongLong: return QString::number(v.toLongLong());
    case QMetaType::Double: return conv::numberToText(v.toDouble());
    default: return v.toString();
    }
}

QVariant fechaONulo(const QVariant& v) {
    if (!v.isValid()) return {};
    if (const auto f = conv::fromIso(v.toString())) return *f;
    return v;
}

// An item of a check-box list carries a check state (every item is checkable by default).
bool conCasilla(const QListWidgetItem* item) { return item->data(Qt::CheckStateRole).isValid(); }

bool marcado(const QListWidgetItem* item) {
    if (conCasilla(item)) return item->checkState() == Qt::Checked;
    return item->isSelected();
}

}  // namespace

QString UltimaVersionEcosistema() {
    Procedimiento p(QStringLiteral("UltimaVersionEcosistema"), kObjeto);
    p.paso = 1;
    QString resultado = QLatin1String("");
    p.ejecutar([&] {
        const auto fila = BaseFinca().firstRow(QStringLiteral(
            "SELECT VersionUltimaDescarga FROM DatosCentralizacion WHERE NombreTabla = 'EntradasKardex'"));
        if (fila) resultado = comoTexto(fila->value(0));
    });
    return resultado;
}

QString FechasUltimaSincronizacion() {
    Procedimiento p(QStringLiteral("FechasUltimaSincronizacion"), kObjeto);
    p.paso = 1;
    QString resultado = QLatin1String("");
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(QStringLiteral("SELECT max(FechaUltimoEnvio) FROM DatosCentralizacion"));
        if (!v.isValid()) return;
        if (const auto f = conv::fromIsoDateTime(v.toString()))
            resultado = conv::formatDateTime(*f, QStringLiteral("General date"));
        else
            resultado = comoTexto(v);
    });
    return resultado;
}

bool CrearDatosCentralizacion(const QString& nombreTabla) {
    Procedimiento p(QStringLiteral("CrearDatosCentralizacion"), kObjeto);
    p.paso = 1;
    // The template's copy is tried once: a copy that does not make the insertion work
    // goes to the controller like any other failure.
    bool copiada = false;
    for (;;) {
        bool faltaTabla = false;
        const bool sigue = p.ejecutar([&] {
            try {
                // The unique name: a table already registered keeps its state.
                BaseFinca().exec(QStringLiteral(
                                 "INSERT INTO DatosCentralizacion (NombreTabla, FechaUltimoEnvio, VersionUltimaDescarga) "
                                 "SELECT ?, ?, 0 WHERE NOT EXISTS "
                                 "(SELECT 1 FROM DatosCentralizacion WHERE NombreTabla = ?)"),
                             {nombreTabla, QDateTime(QDate(1800, 1, 1), QTime(0, 0)), nombreTabla});
            } catch (const Error& e) {
                if (e.numero() != nerr::TableNotFound || copiada) throw;
                faltaTabla = true;
            }
        });
        if (!faltaTabla) return sigue;
        copiada = true;
        basActualizador::fnCopiarTablas(QStringLiteral("datosCentralizacion"));
    }
}

void GuardarFechasListado(const QDate& proyeccion, const QDate& inicial, const QDate& final_) {
    Procedimiento p(QStringLiteral("GuardarFechasListado"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE FechasListados SET Proyeccion = ?, Final = ?, Inicial = ?"),
                     {proyeccion, final_, inicial});
    });
}

void GuardarFechasListado(const QDateTime& proyeccion, const QDateTime& inicial, const QDateTime& final_) {
    GuardarFechasListado(proyeccion.date(), inicial.date(), final_.date());
}

QVariantMap LeerFechasListado() {
    Procedimiento p(QStringLiteral("LeerFechasListado"), kObjeto);
    p.paso = 1;
    QVariantMap fechas;
    p.ejecutar([&] {
        const auto fila = BaseFinca().firstRow(QStringLiteral("SELECT * FROM FechasListados"));
        if (!fila) return;
        for (const QString& c : {QStringLiteral("Proyeccion"), QStringLiteral("Inicial"), QStringLiteral("Final")})
            fechas.insert(c, fechaONulo(fila->value(c)));
    });
    return fechas;
}

QString ObtenerListaIds(const QListWidget* lista, bool numerico) {
    QString ids;
    if (!lista) return ids;
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        if (!marcado(item)) continue;
        ids += QStringLiteral(", ");
        if (numerico)
            ids += QString::number(item->data(Qt::UserRole).toLongLong());
        else
            ids += QLatin1Char('\'') + QString(item->text()).replace(QLatin1Char('\''), QStringLiteral("''")) +
                   QLatin1Char('\'');
    }
    return ids.isEmpty() ? ids : ids.mid(2);
}

void SeleccionarUnSoloItemLista(QListWidget* lista, qint16 indice) {
    if (!lista) return;
    const QSignalBlocker bloqueo(lista);
    for (int i = 0; i < lista->count(); ++i) {
        if (i == indice) continue;
        QListWidgetItem* item = lista->item(i);
        if (conCasilla(item)) item->setCheckState(Qt::Unchecked);
        item->setSelected(false);
    }
}

}  // namespace corv::basFunciones

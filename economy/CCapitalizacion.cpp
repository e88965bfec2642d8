#include "economy/CCapitalizacion.h"

#include <QVariantList>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

void CCapitalizacion::cargar(const char* procedimiento, const QString& condicion, const QVariantList& valores) {
    Procedimiento p(QString::fromLatin1(procedimiento), QStringLiteral("CCapitalizacion"));
    p.paso = 1;
    IDCapitalizacion = 0;
    p.ejecutar([&] {
        db::Params params;
        for (const QVariant& v : valores) params.add(v);
        // A row being typed has no GUID yet: it is no stored row, so every row counts.
        const auto f = BaseFinca().firstRow(
            QStringLiteral("SELECT IDCapitalizacion, IDCategoria, Anio, Mes, Valor, GuidCapitalizacion "
                           "FROM Capitalizacion WHERE ") +
                condicion + QStringLiteral(" AND (? = '' OR IFNULL(GuidCapitalizacion, '') <> ?) "
                                           "ORDER BY IDCapitalizacion LIMIT 1"),
            params);
        if (!f) return;
        IDCapitalizacion = f->value(QStringLiteral("IDCapitalizacion")).toInt();
        IDCategoria = f->value(QStringLiteral("IDCategoria")).toInt();
        Anio = f->value(QStringLiteral("Anio")).toInt();
        Mes = f->value(QStringLiteral("Mes")).toInt();
        Valor = f->value(QStringLiteral("Valor")).toDouble();
        GuidCapitalizacion = f->value(QStringLiteral("GuidCapitalizacion")).toString();
    });
}

void CCapitalizacion::BuscarExistente(qint32 idCategoria, qint32 anio, qint32 mes, const QString& guid) {
    cargar("BuscarExistente", QStringLiteral("IFNULL(IDCategoria, 0) = ? AND Anio = ? AND Mes = ?"),
           {idCategoria, anio, mes, guid, guid});
}

void CCapitalizacion::BuscarPorAnioMes(qint32 anio, qint32 mes, const QString& guid) {
    cargar("BuscarPorAnioMes", QStringLiteral("Anio = ? AND Mes = ?"), {anio, mes, guid, guid});
}

}  // namespace corv

#include "herd/basIdentificaciones.h"

#include <QStringList>

namespace corv::identificaciones {

const QStringList& Columnas() {
    static const QStringList columnas{QStringLiteral("Nombre"),
                                      QStringLiteral("Orejera"),
                                      QStringLiteral("IdentificacionNacional"),
                                      QStringLiteral("IdentificacionSanitaria"),
                                      QStringLiteral("CertificadoADN"),
                                      QStringLiteral("Transponder"),
                                      QStringLiteral("Otra")};
    return columnas;
}

std::optional<QString> ColumnaDeParametro(db::Database& db, const QString& parametro) {
    const QVariant valor = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {parametro});
    if (!valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty()) return std::nullopt;
    const auto fila = db.firstRow(QStringLiteral("SELECT NombreTipoIdentificacion FROM TipoIdentificacion "
                                                 "WHERE IDTipoIdentificacion = ?"),
                                  {valor.toString().trimmed()});
    if (!fila) return std::nullopt;
    const QString nombre = fila->value(QStringLiteral("NombreTipoIdentificacion")).toString().trimmed();
    for (const QString& c : Columnas())
        if (c.compare(nombre, Qt::CaseInsensitive) == 0) return c;
    return QString();
}

void GrabarTipoIdentificacionDBFinca(db::Database& db) {
    db::Transaction t(db);
    db.exec(QStringLiteral(
        "UPDATE Identificacion SET IdentificacionSanitaria = (SELECT a.NumAsoc FROM Animales a "
        "WHERE a.IDAnimal = Identificacion.IDAnimal), Modificado = now() "
        "WHERE EXISTS (SELECT 1 FROM Animales a WHERE a.IDAnimal = Identificacion.IDAnimal "
        "AND a.NumAsoc IS NOT NULL AND (Identificacion.IdentificacionSanitaria IS NULL "
        "OR Identificacion.IdentificacionSanitaria <> a.NumAsoc))"));
    db.exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal, Nombre, Modificado) "
                           "SELECT a.IDAnimal, a.Nombre, now() FROM Animales a "
                           "WHERE NOT EXISTS (SELECT 1 FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal)"));
    const auto principal = ColumnaDeParametro(db, QStringLiteral("TipoIdentificacion"));
    const auto alterna = ColumnaDeParametro(db, QStringLiteral("IdentificacionAlterna"));
    if (principal && !principal->isEmpty()) {
        const QString c = db::Database::quoteIdentifier(*principal);
        db.exec(QStringLiteral("UPDATE Identificacion SET %1 = (SELECT a.Nombre FROM Animales a "
                               "WHERE a.IDAnimal = Identificacion.IDAnimal), Modificado = now() "
                               "WHERE %1 IS NULL AND EXISTS (SELECT 1 FROM Animales a "
                               "WHERE a.IDAnimal = Identificacion.IDAnimal AND a.Nombre IS NOT NULL)")
                    .arg(c));
        db.exec(QStringLiteral("UPDATE Identificacion SET %1 = '$$_' || ifnull(Nombre, ''), Modificado = now() "
                               "WHERE %1 IS NULL OR %1 = ''")
                    .arg(c));
        const bool conAlterna = alterna && !alterna->isEmpty();
        // Only the animals whose names change: a pass per new calf must not stamp the whole
        // herd as modified (every row would go out with the next synchronisation).
        const QString a = conAlterna ? db::Database::quoteIdentifier(*alterna) : QString();
        db.exec(QStringLiteral("UPDATE Animales SET Nombre = (SELECT i.%1 FROM Identificacion i "
                               "WHERE i.IDAnimal = Animales.IDAnimal)%2, Modificado = now() "
                               "WHERE EXISTS (SELECT 1 FROM Identificacion i WHERE i.IDAnimal = Animales.IDAnimal "
                               "AND ((i.%1 COLLATE BINARY) IS NOT Animales.Nombre%3))")
                    .arg(c,
                         conAlterna ? QStringLiteral(", NombreAlterno = (SELECT i.%1 FROM Identificacion i "
                                                     "WHERE i.IDAnimal = Animales.IDAnimal)")
                                          .arg(a)
                                    : QString(),
                         conAlterna ? QStringLiteral(" OR (i.%1 COLLATE BINARY) IS NOT Animales.NombreAlterno").arg(a)
                                    : QString()));
    }
    t.commit();
}

}  // namespace corv::identificaciones

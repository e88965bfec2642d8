#include <QDate>

#include "comun/ControlErrores.h"
#include "herd/CPastoreo.h"
#include "platform/core/conv.h"

namespace corv {

QString CPastoreo::LocalizacionFechaProyeccion(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("LocalizacionFechaProyeccion"), QStringLiteral("CPasotreo"), idAnimal);
    p.paso = 1;
    QString nombre;
    p.ejecutar([&] {
        auto& db = base();
        const auto f = db.firstRow(QStringLiteral("SELECT Proyeccion FROM FechasListados"));
        QDate dia = f ? conv::dateFromDb(f->value(0), false) : QDate();
        if (!dia.isValid()) dia = QDate::currentDate();
        db::Params v;
        v.set(QStringLiteral(":id"), idAnimal);
        v.set(QStringLiteral(":dia1"), conv::dateToDb(dia.addDays(1)));
        const auto r = db.firstRow(QStringLiteral("SELECT t.Nombre FROM Potreros t WHERE t.IDPotrero = (SELECT "
                                                  "e.IDPotrero FROM Pastoreo e WHERE e.IDAnimal = :id AND e.FechaEntrada < "
                                                  ":dia1 AND (e.FechaSalida IS NULL OR e.FechaSalida = '' OR "
                                                  "e.FechaSalida >= :dia1) ORDER BY e.FechaEntrada DESC LIMIT 1)"),
                                   v);
        if (r && r->value(0).isValid()) nombre = r->value(0).toString();
    });
    return nombre;
}

}  // namespace corv

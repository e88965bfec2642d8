#pragma once
// The value lists of the report filters: the all-entry and the values of each criterion,
// and the family and colour queries that the filter wizard shares.
#include <QString>
#include <QStringList>

#include "comun/SqlFijo.h"

namespace corv::basInformes {

struct ListaCriterio {
    QString todos = QStringLiteral("(Todos)");
    QStringList valores;  // in the order read; duplicates kept
};

// The lines of a criterion of the report filter dialogs ("Grupo", "Identificación",
// "Sexo", "Toro Padre", "Vaca Madre", "Familia", "Pradera"). The identification list holds
// the animals on the farm at some time of the run's span of columns.
ListaCriterio ValoresCriterio(const QString& item);

// The distinct non-empty families of Animales, in one column Descripcion.
SqlFijo ObtenerConsultaFamilia();
// The coat colours by the association profile, in one column Descripcion: the
// association's catalogue (Limousin, Brangus, Angus) or the colours the animals carry.
SqlFijo ObtenerConsultaColor();

}  // namespace corv::basInformes

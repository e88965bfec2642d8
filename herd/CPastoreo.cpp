#include "herd/CPastoreo.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"

namespace corv {

CPastoreo::CPastoreo() : base_(g_dbFinca) {}

CPastoreo::CPastoreo(std::shared_ptr<db::Database> base) : base_(std::move(base)) {}

db::Database& CPastoreo::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

QString CPastoreo::RevivirPastoreo(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("RevivirPastoreo"), QStringLiteral("CPastoreo"));
    p.paso = 1;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = now() "
                                   "WHERE IDAnimal = ? AND FechaEntrada = "
                                   "(SELECT MAX(FechaEntrada) FROM Pastoreo WHERE IDAnimal = ?)"),
                    {idAnimal, idAnimal});
    });
    return QString();
}

}  // namespace corv

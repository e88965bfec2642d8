#include "herd/CTrazabilidad.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"

namespace corv {

namespace {
constexpr qint32 kCodigoTrazabilidad = 147;
}

CTrazabilidad::CTrazabilidad() : base_(g_dbFinca) {}

CTrazabilidad::CTrazabilidad(std::shared_ptr<db::Database> base) : base_(std::move(base)) {}

db::Database& CTrazabilidad::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

QString CTrazabilidad::DeshacerUltimaTrazabilidad(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("DeshacerUltimaTrazabilidad"), QStringLiteral("CTrazabilidad"));
    p.paso = 1;
    // The open stay and its log row go together.
    if (!p.ejecutar([&] {
            basFunciones::EliminarRegistrando(base(), kCodigoTrazabilidad, "GuidTrazabilidad",
                                              "IDAnimal = ? AND FechaSalida IS NULL", {idAnimal});
        }))
        return QString();
    p.paso = 2;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Trazabilidad SET FechaSalida = NULL, Modificado = now() "
                                   "WHERE IDTrazabilidad = (SELECT IDTrazabilidad FROM Trazabilidad "
                                   "WHERE IDAnimal = ? AND FechaSalida IS NOT NULL "
                                   "ORDER BY FechaSalida DESC, IDTrazabilidad DESC LIMIT 1)"),
                    {idAnimal});
    });
    return QString();
}

}  // namespace corv

#include "herd/CPastoreo.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CPastoreo");
constexpr qint32 kCodigoPastoreo = 104;

QVariant dia(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const auto f = conv::parseDate(t);
    return f ? conv::dateToDb(*f) : QVariant();
}

}  // namespace

CPastoreo::CPastoreo() : base_(g_dbFinca) {}

CPastoreo::CPastoreo(std::shared_ptr<db::Database> base) : base_(std::move(base)) {}

db::Database& CPastoreo::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

bool CPastoreo::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    p.paso = 1;
    const QVariant entrada = dia(FechaEntrada);
    const QVariant salida = dia(FechaSalida);
    return p.ejecutar([&] {
        db::Database& db = base();
        db::Transaction t(db);
        const bool existe = !db.scalar(QStringLiteral("SELECT 1 FROM Pastoreo WHERE IDPotrero = ? AND IDAnimal = ? AND "
                                                      "date(FechaEntrada) = date(?)"),
                                       {IDPotrero, IDAnimal, entrada})
                                 .isNull();
        if (!existe)
            db.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (?, ?, ?)"),
                    {IDPotrero, IDAnimal, entrada});
        if (salida.isValid())
            db.exec(QStringLiteral("UPDATE Pastoreo SET FechaEntrada = ?, FechaSalida = ?, Modificado = now() "
                                   "WHERE IDPotrero = ? AND IDAnimal = ? AND date(FechaEntrada) = date(?)"),
                    {entrada, salida, IDPotrero, IDAnimal, entrada});
        else
            db.exec(QStringLiteral("UPDATE Pastoreo SET FechaEntrada = ?, Modificado = now() "
                                   "WHERE IDPotrero = ? AND IDAnimal = ? AND date(FechaEntrada) = date(?)"),
                    {entrada, IDPotrero, IDAnimal, entrada});
        t.commit();
    });
}

bool CPastoreo::EliminarPastoreosPosterioresA(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("EliminarPastoreosPosterioresA"), kObjeto);
    p.paso = 1;
    const QVariant desde = dia(fecha);
    return p.ejecutar([&] {
        basFunciones::EliminarRegistrando(base(), kCodigoPastoreo, "GuidPastoreo",
                                          "IDAnimal = ? AND date(FechaEntrada) >= date(?)", {idAnimal, desde});
    });
}

bool CPastoreo::EliminarPastoreosActual(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("EliminarPastoreosActual"), kObjeto);
    p.paso = 1;
    return p.ejecutar([&] {
        basFunciones::EliminarRegistrando(base(), kCodigoPastoreo, "GuidPastoreo", "IDAnimal = ? AND FechaSalida IS NULL",
                                          {idAnimal});
    });
}

QString CPastoreo::RevivirPastoreo(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("RevivirPastoreo"), kObjeto);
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

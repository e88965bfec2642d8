#include "herd/CSemenSalida.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kObjeto = QStringLiteral("CSalidaSemen");

// Null columns load as -1 (numbers) or "" (texts), as every event record does.
qint32 numero(const db::Row& f, const QString& c) { return f.isNull(c) ? -1 : conv::toInt(f[c]); }
QString texto(const db::Row& f, const QString& c) { return f.isNull(c) ? QString() : f[c].toString(); }
QString fecha(const db::Row& f, const QString& c) {
    if (f.isNull(c)) return {};
    const QDate d = conv::dateFromDb(f[c], false);
    return d.isValid() ? conv::formatDate(d, QStringLiteral("Short date")) : f[c].toString();
}
QVariant diaDb(const QString& textoFecha) {
    const auto d = conv::parseDate(textoFecha);
    return d ? conv::dateToDb(*d) : QVariant();
}
}  // namespace

void CSemenSalida::Init(qint32 idSalida) {
    IDSalida = idSalida;
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM SalidasSemen WHERE IDSalida = ?"), {idSalida});
        if (!f) return;
        IDSalida = numero(*f, QStringLiteral("IDSalida"));
        IDElemento = numero(*f, QStringLiteral("IDElemento"));
        Fecha = fecha(*f, QStringLiteral("Fecha"));
        Motivo = texto(*f, QStringLiteral("Motivo"));
        Cantidad = numero(*f, QStringLiteral("Cantidad"));
        Modificado = texto(*f, QStringLiteral("Modificado"));
        Creado = texto(*f, QStringLiteral("Creado"));
        GuidSemenSalida = texto(*f, QStringLiteral("GuidSemenSalida"));
    });
}

bool CSemenSalida::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    p.paso = 1;
    return p.ejecutar([&] {
        db::Database& base = BaseFinca();
        db::Transaction t = base.transaction();
        qint32 id = IDSalida;
        const QVariant existe = base.scalar(QStringLiteral("SELECT 1 FROM SalidasSemen WHERE IDSalida = ?"), {id});
        if (existe.isNull()) {
            base.exec(QStringLiteral("INSERT INTO SalidasSemen (IDElemento, Fecha) VALUES (?, ?)"),
                      {IDElemento, diaDb(Fecha)});
            id = static_cast<qint32>(base.lastInsertId());
        }
        base.exec(QStringLiteral("UPDATE SalidasSemen SET IDElemento = ?, Fecha = ?, Motivo = ?, Cantidad = ?, "
                                 "Modificado = now() WHERE IDSalida = ?"),
                  {IDElemento, diaDb(Fecha), Motivo, Cantidad, id});
        t.commit();
        // The number is the object's only once the row stands.
        IDSalida = id;
    });
}

}  // namespace corv

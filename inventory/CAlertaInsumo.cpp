// The three small records of the minimum-stock alert.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "inventory/CCorreoEnviado.h"
#include "inventory/CLimiteElemento.h"
#include "inventory/CListaCorreo.h"
#include "platform/core/conv.h"

namespace corv {
namespace {

db::Database& finca() {
    if (!fincaAbierta())
        throw objetoNoEstablecido();
    return *g_dbFinca;
}

void cargar(CLimiteElemento& l, const db::Row& r) {
    l.IDLimiteElemento = r.isNull(QStringLiteral("IDLimiteElemento")) ? -1 : r[QStringLiteral("IDLimiteElemento")].toInt();
    l.IDElemento = r.isNull(QStringLiteral("IDElemento")) ? -1 : r[QStringLiteral("IDElemento")].toInt();
    l.CantidadMinima = r[QStringLiteral("CantidadMinima")].toDouble();
    l.Creado = r[QStringLiteral("Creado")].toString();
    l.Modificado = r[QStringLiteral("Modificado")].toString();
    l.GuidLimiteElemento = r[QStringLiteral("GuidLimiteElemento")].toString();
}

void cargar(CCorreoEnviado& c, const db::Row& r) {
    c.IDCorreoEnviado = r[QStringLiteral("IDCorreoEnviado")].toInt();
    c.IDLimiteElemento = r[QStringLiteral("IDLimiteElemento")].toInt();
    c.Fecha = conv::fromIso(r[QStringLiteral("Fecha")].toString()).value_or(QDate());
    c.Enviado = r[QStringLiteral("Enviado")].toInt() != 0;
    c.TipoCorreo = r[QStringLiteral("TipoCorreo")].toInt();
}

}  // namespace

void CLimiteElemento::Init(qint32 id) {
    Procedimiento p(QStringLiteral("Init"), QStringLiteral("CLIMITEELEMENTO"));
    p.ejecutar([&] {
        if (auto r = finca().firstRow(QStringLiteral("SELECT * FROM LimiteElemento WHERE IDLimiteElemento = ?"), {id}))
            cargar(*this, *r);
    });
}

void CLimiteElemento::ObtenerLimiteMayorOIgual(qint32 idElemento, double cantidad) {
    Procedimiento p(QStringLiteral("ObtenerLimiteMayorOIgual"), QStringLiteral("CLIMITEELEMENTO"));
    p.ejecutar([&] {
        if (auto r = finca().firstRow(QStringLiteral("SELECT * FROM LimiteElemento WHERE IDElemento = ? AND "
                                                     "CantidadMinima >= ? ORDER BY CantidadMinima"),
                                      {idElemento, cantidad}))
            cargar(*this, *r);
    });
}

QString CListaCorreo::ObtenerCorreosEnCadena() {
    Procedimiento p(QStringLiteral("ObtenerCorreosEnCadena"), QStringLiteral("CLISTACORREO"));
    QStringList correos;
    p.ejecutar([&] {
        auto q = finca().query(QStringLiteral("SELECT Correo FROM ListaCorreo ORDER BY IDCorreo"));
        while (q.next()) correos << q.value(0).toString();
    });
    return correos.join(QLatin1Char(';'));
}

void CCorreoEnviado::Init(qint32 id) {
    Procedimiento p(QStringLiteral("Init"), QStringLiteral("CCORREOENVIADO"));
    p.ejecutar([&] {
        if (auto r = finca().firstRow(QStringLiteral("SELECT * FROM CorreoEnviado WHERE IDCorreoEnviado = ?"), {id}))
            cargar(*this, *r);
    });
}

void CCorreoEnviado::ObtenerEnviadoPorLimiteElemento(qint32 idLimite) {
    Procedimiento p(QStringLiteral("ObtenerEnviadoPorLimiteElemento"), QStringLiteral("CCORREOENVIADO"));
    IDLimiteElemento = idLimite;
    p.ejecutar([&] {
        if (auto r = finca().firstRow(QStringLiteral("SELECT * FROM CorreoEnviado WHERE IDLimiteElemento = ? AND "
                                                     "Enviado <> 0 ORDER BY Fecha DESC, IDCorreoEnviado DESC"),
                                      {idLimite}))
            cargar(*this, *r);
    });
}

bool CCorreoEnviado::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), QStringLiteral("CCORREOENVIADO"));
    return p.ejecutar([&] {
        auto& db = finca();
        auto tx = db.transaction();
        const bool existe = IDCorreoEnviado > 0 &&
                            db.scalar(QStringLiteral("SELECT 1 FROM CorreoEnviado WHERE IDCorreoEnviado = ?"),
                                      {IDCorreoEnviado})
                                .isValid();
        if (!existe) {
            db.exec(QStringLiteral("INSERT INTO CorreoEnviado (IDLimiteElemento, Fecha, TipoCorreo, Enviado, Creado, "
                                   "Modificado) VALUES (?, ?, ?, ?, now(), now())"),
                    {IDLimiteElemento, Fecha, TipoCorreo, Enviado});
            IDCorreoEnviado = static_cast<qint32>(db.lastInsertId());
        }
        db.exec(QStringLiteral("UPDATE CorreoEnviado SET IDLimiteElemento = ?, Fecha = ?, TipoCorreo = ?, Enviado = ?, "
                               "Modificado = now() WHERE IDCorreoEnviado = ?"),
                {IDLimiteElemento, Fecha, TipoCorreo, Enviado, IDCorreoEnviado});
        tx.commit();
    }) && !p.salio();
}

}  // namespace corv

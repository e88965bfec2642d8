#include "inventory/CKardexSalida.h"

#include <QDate>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "inventory/CCorreoEnviado.h"
#include "inventory/CLimiteElemento.h"
#include "inventory/CListaCorreo.h"
#include "inventory/clsCDOmail.h"
#include "platform/core/conv.h"
#include "platform/mail/smtp.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CSALIDASKARDEX");

db::Database& finca() {
    if (!fincaAbierta())
        throw corv::objetoNoEstablecido();
    return *g_dbFinca;
}

// Least whole days between two sent alerts of one limit (farm parameter 40); 3 when empty.
int diasEntreCorreos() {
    const QString t = CParametrosVarios::Instancia()->Valor(QStringLiteral("DiasCorreoLimiteInsumo")).trimmed();
    if (t.isEmpty()) return 3;
    return conv::toShortInt(t);
}

}  // namespace

CKardexSalida::CKardexSalida() = default;
CKardexSalida::~CKardexSalida() = default;

double CKardexSalida::sumaCantidad(const QString& tabla, qint32 idElemento, const QString& desde,
                                   const QString& hasta) {
    // The table name comes only from the three fixed names of the callers.
    const QString sql = QStringLiteral("SELECT sum(Cantidad) FROM %1 WHERE IDElemento = ? AND Fecha <= ?")
                            .arg(db::Database::quoteIdentifier(tabla)) +
                        (desde.isEmpty() ? QString() : QStringLiteral(" AND Fecha >= ?"));
    db::Params params{idElemento, hasta};
    if (!desde.isEmpty()) params.add(desde);
    return finca().scalar(sql, params).toDouble();  // a null sum reads as 0
}

double CKardexSalida::ObtenerDisponibleEnFecha(qint32 idElemento, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerDisponibleEnFecha"), kObjeto);
    p.paso = 1;
    double disponible = 0;
    p.ejecutar([&] {
        const auto d = conv::parseDate(fecha);
        if (!d) throw corv::Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
        const QString hasta = conv::isoDate(*d);
        // The window opens at the latest count on or before the date.
        const QString conteo = finca()
                                   .scalar(QStringLiteral("SELECT max(Fecha) FROM InventarioKardex WHERE IDElemento = ? "
                                                          "AND Fecha <= ?"),
                                           {idElemento, hasta})
                                   .toString();
        double contado = 0;
        if (!conteo.isEmpty()) {
            contado = finca()
                          .scalar(QStringLiteral("SELECT sum(Cantidad) FROM InventarioKardex WHERE IDElemento = ? AND "
                                                 "Fecha = ?"),
                                  {idElemento, conteo})
                          .toDouble();
            if (contado < 0) contado = 0;
        }
        const double entradas = sumaCantidad(QStringLiteral("EntradasKardex"), idElemento, conteo, hasta);
        const double salidas = sumaCantidad(QStringLiteral("SalidasKardex"), idElemento, conteo, hasta);
        disponible = conv::roundHalfAway(contado + entradas - salidas, 2);
    });
    return disponible;
}

double CKardexSalida::ObtenerValorPonderadoEnFecha(qint32 idElemento, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerValorPonderadoEnFecha"), kObjeto);
    p.paso = 1;
    double valor = 0;
    p.ejecutar([&] {
        const auto d = conv::parseDate(fecha);
        if (!d) throw corv::Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
        const QString hasta = conv::isoDate(*d);
        const QString conteo = finca()
                                   .scalar(QStringLiteral("SELECT max(Fecha) FROM InventarioKardex WHERE IDElemento = ? "
                                                          "AND Fecha <= ?"),
                                           {idElemento, hasta})
                                   .toString();
        double valorConteo = 0, cantidadConteo = 0;
        if (!conteo.isEmpty()) {
            const auto f = finca().firstRow(QStringLiteral("SELECT sum(Valor) AS Valor, sum(Cantidad) AS Cantidad FROM "
                                                           "InventarioKardex WHERE IDElemento = ? AND Fecha = ?"),
                                            {idElemento, conteo});
            valorConteo = f->value(QStringLiteral("Valor")).toDouble();
            cantidadConteo = qMax(0.0, f->value(QStringLiteral("Cantidad")).toDouble());
        }
        const auto e = finca().firstRow(
            QStringLiteral("SELECT sum(ValorUnitario) AS Valor, sum(Cantidad) AS Cantidad FROM EntradasKardex WHERE "
                           "IDElemento = ? AND Fecha <= ? AND (? = '' OR Fecha >= ?)"),
            {idElemento, hasta, conteo, conteo});
        const double cantidad = cantidadConteo + e->value(QStringLiteral("Cantidad")).toDouble();
        if (cantidad == 0) return;
        valor = conv::roundHalfAway((valorConteo + e->value(QStringLiteral("Valor")).toDouble()) / cantidad, 2);
    });
    return valor;
}

QDate CKardexSalida::ObtenerFechaCierre() {
    Procedimiento p(QStringLiteral("ObtenerFechaCierre"), kObjeto);
    p.paso = 1;
    QDate cierre;
    p.ejecutar([&] {
        const QVariant v = finca().scalar(QStringLiteral("SELECT max(Fecha) FROM InventarioKardex"));
        const QDate ultimo = v.isValid() ? conv::dateFromDb(v, false) : QDate();
        if (ultimo.isValid()) cierre = QDate(ultimo.year(), ultimo.month(), 1);
    });
    return cierre;
}

bool CKardexSalida::EliminarSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha,
                                                        qint32 idMotivoSalida, double cantidad, qint32 idCuenta) {
    db::Database& db = finca();
    const QVariant elemento = db.scalar(QStringLiteral("SELECT e.IDElemento FROM ListaPreventiva p "
                                                       "JOIN ListaElementos e ON e.Descripcion = p.DescripcionTratamiento "
                                                       "WHERE p.IDPreventiva = ? ORDER BY e.IDElemento LIMIT 1"),
                                        {idPreventiva});
    if (!elemento.isValid() || elemento.isNull()) return true;
    const auto dia = conv::parseDate(fecha);
    if (!dia) return true;
    const auto fila = db.firstRow(QStringLiteral("SELECT GuidKardexSalida FROM SalidasKardex WHERE IDElemento = ? "
                                                 "AND date(Fecha) = ? AND IDMotivoSalidaKardex = ? "
                                                 "AND (IDListaCuentasKardex = ? OR IDListaCuentasKardex IS NULL) "
                                                 "AND Cantidad = ? ORDER BY IDSalida DESC LIMIT 1"),
                                  {elemento, conv::isoDate(*dia), idMotivoSalida, idCuenta, cantidad});
    if (!fila) return true;
    const QString guid = fila->value(QStringLiteral("GuidKardexSalida")).toString();
    db::Transaction t(db);
    basFunciones::EscribirRegistroEliminado(db, 59, guid);
    db.exec(QStringLiteral("DELETE FROM SalidasKardex WHERE GuidKardexSalida = ?"), {guid});
    t.commit();
    return true;
}

bool CKardexSalida::CrearSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha, qint32 idMotivoSalida,
                                                     double cantidad, qint32 idCuenta, qint32 idAnimal,
                                                     const QString& usuario) {
    Procedimiento p(QStringLiteral("CrearSalidaKardexDesdePreventiva"), kObjeto);
    p.paso = 1;
    bool graba = false;
    if (!p.ejecutar([&] { graba = CParametrosVarios().GrabarMovimientosKardex() == QLatin1String("SI"); })) return true;
    if (!graba) return true;

    // The treatment's supply item is the one of the same description.
    qint32 idElemento = 0;
    QString descripcion;
    p.paso = 2;
    if (!p.ejecutar([&] {
            const auto f = finca().firstRow(
                QStringLiteral("SELECT e.IDElemento AS IDElemento, e.Descripcion AS Descripcion FROM ListaPreventiva p "
                               "JOIN ListaElementos e ON e.Descripcion = p.DescripcionTratamiento "
                               "WHERE p.IDPreventiva = ? ORDER BY e.IDElemento LIMIT 1"),
                {idPreventiva});
            if (!f) return;
            idElemento = conv::toInt(f->value(QStringLiteral("IDElemento")));
            descripcion = f->value(QStringLiteral("Descripcion")).toString();
        }))
        return false;
    // A treatment recorded only as an event consumes no supply.
    if (idElemento == 0) return true;

    const auto dia = conv::parseDate(fecha);
    if (!dia) {
        error_ = QStringLiteral("No se puede registrar la salida de kardex del tratamiento, pues la fecha de ingreso "
                                "ya fue cerrada.");
        return false;
    }
    const double disponible = ObtenerDisponibleEnFecha(idElemento, fecha);
    if (disponible < cantidad) {
        error_ = QStringLiteral("No puede sacar ") + conv::numberToText(cantidad) + QStringLiteral(" unidad(es) de ") +
                 descripcion + QStringLiteral(", pues hay ") + conv::numberToText(disponible) +
                 QStringLiteral(" unidad(es) disponible(s) en la fecha ") + conv::isoDate(*dia) + QStringLiteral(".");
        return false;
    }
    const double valor = conv::roundHalfAway(ObtenerValorPonderadoEnFecha(idElemento, fecha) * cantidad, 4);
    const QDate cierre = ObtenerFechaCierre();
    if (cierre.isValid() && *dia < cierre) {
        error_ = QStringLiteral("No se puede registrar la salida de kardex del tratamiento, pues la fecha de ingreso "
                                "ya fue cerrada.");
        return false;
    }
    p.paso = 3;
    bool guardada = false;
    p.ejecutar([&] {
        finca().exec(QStringLiteral("INSERT INTO SalidasKardex (IDElemento, Fecha, Motivo, Cantidad, Valor, "
                                    "IDMotivoSalidaKardex, IDListaCuentasKardex, IDAnimal, Usuario, Modificado) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, now())"),
                     {idElemento, conv::dateToDb(*dia), descripcion, cantidad, valor, idMotivoSalida,
                      idCuenta, idAnimal, usuario});
        guardada = true;
    });
    // A failed save is not the caller's refusal: the result stays true, without the check.
    if (guardada) {
        if (diferirAlerta) elementoPorAvisar_ = idElemento;
        else ProcesarLimiteMinimoInsumoMensaje(idElemento);
    }
    return true;
}

bool CKardexSalida::EliminarSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha,
                                                        qint32 idMotivoSalida, double cantidad, qint32 idCuenta,
                                                        qint32 idAnimal) {
    Procedimiento p(QStringLiteral("EliminarSalidaKardexDesdePreventiva"), kObjeto);
    p.paso = 1;
    return p.ejecutar([&] {
        const auto dia = conv::parseDate(fecha);
        if (!dia) return;
        db::Database& db = finca();
        const QVariant elemento = db.scalar(
            QStringLiteral("SELECT e.IDElemento FROM ListaPreventiva p JOIN ListaElementos e "
                           "ON e.Descripcion = p.DescripcionTratamiento WHERE p.IDPreventiva = ? "
                           "ORDER BY e.IDElemento LIMIT 1"),
            {idPreventiva});
        if (!elemento.isValid()) return;
        // Only this animal's issue: another animal treated alike that day keeps its own.
        const QVariant salida = db.scalar(
            QStringLiteral("SELECT IDSalida FROM SalidasKardex WHERE IDElemento = ? AND date(Fecha) = date(?) "
                           "AND IDMotivoSalidaKardex = ? AND (IDListaCuentasKardex = ? OR IDListaCuentasKardex IS NULL) "
                           "AND Cantidad = ? AND IFNULL(IDAnimal, 0) = ? ORDER BY IDSalida DESC LIMIT 1"),
            {elemento, conv::dateToDb(*dia), idMotivoSalida, idCuenta, cantidad, idAnimal});
        if (!salida.isValid()) return;
        basFunciones::EliminarRegistrando(db, 59, "GuidKardexSalida", "IDSalida = ?", {salida});
    });
}

bool CKardexSalida::EnviarCorreoLimiteMinimo(qint32 idElemento, qint32 idLimite, double cantidadMinima,
                                             double disponible) {
    Procedimiento p(QStringLiteral("EnviarCorreoLimiteMinimo"), kObjeto);
    p.paso = 1;
    error_.clear();
    enviado_ = false;
    correo_ = std::make_unique<CCorreoEnviado>();
    bool resultado = false;
    QString descripcion;
    if (!p.ejecutar([&] {
            descripcion = finca()
                              .scalar(QStringLiteral("SELECT Descripcion FROM ListaElementos WHERE IDElemento = ?"),
                                      {idElemento})
                              .toString();
        }))
        return false;
    p.paso = 2;
    bool retenido = false;
    if (!p.ejecutar([&] {
            correo_->ObtenerEnviadoPorLimiteElemento(idLimite);
            if (correo_->IDCorreoEnviado > 0 && correo_->Fecha.isValid() &&
                correo_->Fecha.daysTo(QDate::currentDate()) < diasEntreCorreos())
                retenido = true;
        }))
        return false;
    if (retenido) return false;  // nothing logged, nothing shown

    p.paso = 3;
    p.ejecutar([&] {
        const mail::Account cuenta = mail::installationAccount();
        clsCDOmail correo;
        correo.servidor = cuenta.host;
        correo.puerto = cuenta.port;
        correo.starttls = cuenta.security == mail::Security::StartTls;
        correo.caFile = cuenta.caFile;
        correo.UseAuntentificacion = true;
        correo.UseSecureConnection = true;
        correo.ssl = true;
        correo.tls = true;
        correo.Usuario = cuenta.user;
        correo.Password = cuenta.password;
        correo.Asunto = QStringLiteral("Insumo por debajo del límite mínimo (") + descripcion + QLatin1Char(')');
        correo.de = cuenta.user;
        correo.para = CListaCorreo().ObtenerCorreosEnCadena();
        correo.Mensaje = QStringLiteral("El insumo '") + descripcion + QStringLiteral("' está por debajo del límite mínimo de ") +
                         conv::numberToText(cantidadMinima) + QStringLiteral(".\r\n\r\nLa cantidad disponible actual es: ") +
                         conv::numberToText(disponible) +
                         QStringLiteral(".\r\n\r\n\r\nEste correo es informativo, y fue enviado automáticamente por el "
                                        "software Corvalenta, a todos los interesados. \r\n");
        if (correo.Enviar_Backup()) {
            resultado = true;
            enviado_ = true;
        } else {
            error_ = correo.Error;
        }
    });
    return resultado;
}

bool CKardexSalida::ProcesarLimiteMinimoInsumo(qint32 idElemento) {
    Procedimiento p(QStringLiteral("ProcesarLimiteMinimoInsumo"), kObjeto);
    p.paso = 1;
    const double disponible =
        ObtenerDisponibleEnFecha(idElemento, conv::formatDate(QDate::currentDate(), QStringLiteral("Short date")));
    CLimiteElemento limite;
    limite.ObtenerLimiteMayorOIgual(idElemento, disponible);
    if (limite.IDLimiteElemento <= 0) return true;
    bool resultado = false;
    if (!p.ejecutar([&] {
            resultado = EnviarCorreoLimiteMinimo(idElemento, limite.IDLimiteElemento, limite.CantidadMinima, disponible);
        }))
        return false;
    return resultado;
}

void CKardexSalida::ProcesarLimiteMinimoInsumoMensaje(qint32 idElemento) {
    Procedimiento p(QStringLiteral("ProcesarLimiteMinimoInsumoMensaje"), kObjeto);
    p.paso = 1;
    enviado_ = false;
    error_.clear();
    correo_.reset();
    p.ejecutar([&] { ProcesarLimiteMinimoInsumo(idElemento); });
    if (!correo_) return;
    if (enviado_)
        CorreoEnviadoSatisfactoriamente();
    else if (!error_.isEmpty())
        ErrorEnviandoCorreo();
}

void CKardexSalida::CorreoEnviadoSatisfactoriamente() {
    Procedimiento p(QStringLiteral("CorreoEnviadoSatisfactoriamente"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            correo_->Fecha = QDate::currentDate();
            correo_->Enviado = true;
            correo_->TipoCorreo = 0;
            correo_->Guardar();
        }))
        return;
    ui::msgBox(QStringLiteral("Correo de insumo por debajo del límite enviado satisfactoriamente"), ui::vbOKOnly);
}

void CKardexSalida::ErrorEnviandoCorreo() {
    Procedimiento p(QStringLiteral("ErrorEnviandoCorreo"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            correo_->Fecha = QDate::currentDate();
            correo_->Enviado = false;
            correo_->TipoCorreo = 0;
            correo_->Guardar();
        }))
        return;
    ui::msgBox(QStringLiteral("Hubo un error al intentar enviar el correo de insumo por debajo de límite.\r\n\r\n") + error_,
               ui::vbOKOnly);
}

void CKardexSalida::EnviarCorreosNoEnviados() {
    Procedimiento p(QStringLiteral("EnviarCorreosNoEnviados"), kObjeto);
    p.paso = 1;
    std::vector<db::Row> pendientes;
    if (!p.ejecutar([&] {
            pendientes = finca()
                             .query(QStringLiteral(
                                 "SELECT DISTINCT c.IDLimiteElemento, c.Fecha, c.Enviado, l.IDElemento, l.CantidadMinima "
                                 "FROM CorreoEnviado c INNER JOIN LimiteElemento l "
                                 "ON c.IDLimiteElemento = l.IDLimiteElemento "
                                 "WHERE c.Enviado = 0 AND c.TipoCorreo = 0"))
                             .all();
        }))
        return;
    p.paso = 2;
    for (const db::Row& r : pendientes) {
        const qint32 idElemento = r[QStringLiteral("IDElemento")].toInt();
        if (!ProcesarLimiteMinimoInsumo(idElemento)) continue;
        if (!p.ejecutar([&] {
                finca().exec(QStringLiteral("UPDATE CorreoEnviado SET Enviado = -1, Modificado = now() "
                                            "WHERE IDLimiteElemento = ? AND Fecha = ?"),
                             {r[QStringLiteral("IDLimiteElemento")], r[QStringLiteral("Fecha")]});
            }))
            return;
    }
}

}  // namespace corv

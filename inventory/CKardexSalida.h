#pragma once
// One supply issue of the kardex and the minimum-stock alert that follows an issue.
// This holds what the farm opening needs: the stock of an item at a date, the check
// of an item against its minimum levels with its alert mail, and the resend of the
// alerts that did not go out. The issue record itself (load, save, treatments) is
// completed with the supplies subsystem.
#include <QDate>
#include <QString>
#include <memory>

namespace corv {

class CCorreoEnviado;

class CKardexSalida {
public:
    CKardexSalida();
    ~CKardexSalida();
    CKardexSalida(const CKardexSalida&) = delete;
    CKardexSalida& operator=(const CKardexSalida&) = delete;

    // The message of the last refusal or failed alert; empty when none.
    const QString& Error() const { return error_; }

    // Available quantity of the item at the date (text in the system's date forms):
    // latest count on or before the date + entries - exits since that count.
    double ObtenerDisponibleEnFecha(qint32 idElemento, const QString& fecha);
    // The weighted unit value of the item at the date: (value + quantity of its latest count
    // on or before the date, plus those of the entries since) as value / quantity, two
    // decimals; 0 when there is no quantity.
    double ObtenerValorPonderadoEnFecha(qint32 idElemento, const QString& fecha);
    // The supplies closing date: the first day of the newest month holding counts; invalid
    // when there are none. A date before it is closed.
    QDate ObtenerFechaCierre();

    // The supply issue of a treatment: nothing (true) unless the farm records supply
    // movements (GrabarMovimientosKardex "SI"); a treatment that is no supply item issues
    // nothing. Refused (false, the reason in Error) when the stock at the date is short or
    // the date is closed; otherwise the issue is saved at the weighted value, the item's
    // minimum stock is checked, and the result is true.
    bool CrearSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha, qint32 idMotivoSalida,
                                          double cantidad, qint32 idCuenta, qint32 idAnimal, const QString& usuario);
    // While true, an issue saved does not check the item's minimum stock at once: the item
    // waits in ElementoPorAvisar for its caller, who checks it once its own transaction is
    // committed (ProcesarLimiteMinimoInsumoMensaje).
    bool diferirAlerta = false;
    qint32 ElementoPorAvisar() const { return elementoPorAvisar_; }

    // Undoes the supply issue of one animal's treatment row: the newest issue of the
    // treatment's item (the item of the same description) on that day, with that reason,
    // that account (or none) and that quantity, for that animal; logged for the web copy and
    // deleted together. True when done or when there was none; false after a failure.
    bool EliminarSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha, qint32 idMotivoSalida,
                                             double cantidad, qint32 idCuenta, qint32 idAnimal);

    // Removes the supply issue that recorded a treatment: the newest SalidasKardex row of
    // the treatment's supply item (ListaElementos of the same description) on that day,
    // with that reason and quantity and that account (or none), logged for the web copy
    // (code 59) and deleted. True also when no issue matches. Throws corv::Error, so that a
    // caller deleting the treatment in one transaction with it keeps both or neither.
    bool EliminarSalidaKardexDesdePreventiva(qint32 idPreventiva, const QString& fecha, qint32 idMotivoSalida,
                                             double cantidad, qint32 idCuenta);

    // The check with the user's feedback (message box and a log row in CorreoEnviado).
    void ProcesarLimiteMinimoInsumoMensaje(qint32 idElemento);
    // The check without feedback: true when no limit applies or the alert went out.
    bool ProcesarLimiteMinimoInsumo(qint32 idElemento);
    // Resends the logged alerts that did not go out; run once a farm file is open.
    void EnviarCorreosNoEnviados();

private:
    bool EnviarCorreoLimiteMinimo(qint32 idElemento, qint32 idLimite, double cantidadMinima,
                                  double disponible);
    double sumaCantidad(const QString& tabla, qint32 idElemento, const QString& desde, const QString& hasta);
    void CorreoEnviadoSatisfactoriamente();
    void ErrorEnviandoCorreo();

    QString error_;
    bool enviado_ = false;
    qint32 elementoPorAvisar_ = 0;
    std::unique_ptr<CCorreoEnviado> correo_;  // the log row of the current attempt
};

}  // namespace corv

#pragma once
// One supply issue of the kardex and the minimum-stock alert that follows an issue.
// This holds what the farm opening needs: the stock of an item at a date, the check
// of an item against its minimum levels with its alert mail, and the resend of the
// alerts that did not go out. The issue record itself (load, save, treatments) is
// completed with the supplies subsystem.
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
    std::unique_ptr<CCorreoEnviado> correo_;  // the log row of the current attempt
};

}  // namespace corv

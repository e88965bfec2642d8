#pragma once
// The farm's record (table DatosFinca: one row per control of the farm window and its
// text), read when the object is created. The class never writes the table.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace corv {

class CDatosFinca {
public:
    // Reads every row of DatosFinca of the open farm. No handling of its own: a failure
    // (no farm open, no table) reaches the caller as corv::Error.
    CDatosFinca();

    // The shared object, created on first use; the same one until NullInstancia.
    static std::shared_ptr<CDatosFinca> Instancia();
    // Empties the slot; objects already handed out keep their values.
    static void NullInstancia();
    // Every key of the farm record, in the farm data window's order (the water check
    // boxes included, also the two that have no property).
    static const QStringList& ClavesRegistro();

    // The loaded text of a known control ("" when missing, NULL or unknown). The water
    // check boxes read "No" for "0" and "Si" otherwise.
    QString Valor(const QString& control) const { return valores_.value(control); }

    // The 30 properties; a setter changes this object's copy only.
    QString NombreFinca() const { return Valor(QStringLiteral("txtNomFinca")); }
    void setNombreFinca(const QString& v) { valores_.insert(QStringLiteral("txtNomFinca"), v); }
    QString Departamento() const { return Valor(QStringLiteral("cboDepto")); }
    void setDepartamento(const QString& v) { valores_.insert(QStringLiteral("cboDepto"), v); }
    QString Municipio() const { return Valor(QStringLiteral("cboMpio")); }
    void setMunicipio(const QString& v) { valores_.insert(QStringLiteral("cboMpio"), v); }
    QString Vereda() const { return Valor(QStringLiteral("txtVereda")); }
    void setVereda(const QString& v) { valores_.insert(QStringLiteral("txtVereda"), v); }
    QString Hectareas() const { return Valor(QStringLiteral("txtHectareas")); }
    void setHectareas(const QString& v) { valores_.insert(QStringLiteral("txtHectareas"), v); }
    QString Explotacion() const { return Valor(QStringLiteral("cboExplotacion")); }
    void setExplotacion(const QString& v) { valores_.insert(QStringLiteral("cboExplotacion"), v); }
    QString PropietarioNombre() const { return Valor(QStringLiteral("txtNomProp0")); }
    void setPropietarioNombre(const QString& v) { valores_.insert(QStringLiteral("txtNomProp0"), v); }
    QString PropietarioDireccion() const { return Valor(QStringLiteral("txtDirecProp0")); }
    void setPropietarioDireccion(const QString& v) { valores_.insert(QStringLiteral("txtDirecProp0"), v); }
    QString PropietarioTelefono() const { return Valor(QStringLiteral("txtTelProp0")); }
    void setPropietarioTelefono(const QString& v) { valores_.insert(QStringLiteral("txtTelProp0"), v); }
    QString PropietarioMail() const { return Valor(QStringLiteral("txtMailProp0")); }
    void setPropietarioMail(const QString& v) { valores_.insert(QStringLiteral("txtMailProp0"), v); }
    QString AlturaSobreNivelMar() const { return Valor(QStringLiteral("txtAltura")); }
    void setAlturaSobreNivelMar(const QString& v) { valores_.insert(QStringLiteral("txtAltura"), v); }
    QString Precipitacion() const { return Valor(QStringLiteral("txtPrecipitacion")); }
    void setPrecipitacion(const QString& v) { valores_.insert(QStringLiteral("txtPrecipitacion"), v); }
    QString TemperaturaMaxima() const { return Valor(QStringLiteral("txtTempMax")); }
    void setTemperaturaMaxima(const QString& v) { valores_.insert(QStringLiteral("txtTempMax"), v); }
    QString TemperaturaMinima() const { return Valor(QStringLiteral("txtTempMin")); }
    void setTemperaturaMinima(const QString& v) { valores_.insert(QStringLiteral("txtTempMin"), v); }
    QString HumedadRelativa() const { return Valor(QStringLiteral("txtHumRel")); }
    void setHumedadRelativa(const QString& v) { valores_.insert(QStringLiteral("txtHumRel"), v); }
    QString AguaPozo() const { return Valor(QStringLiteral("chkPozo")); }
    void setAguaPozo(const QString& v) { valores_.insert(QStringLiteral("chkPozo"), v); }
    QString AguaRio() const { return Valor(QStringLiteral("chkRio")); }
    void setAguaRio(const QString& v) { valores_.insert(QStringLiteral("chkRio"), v); }
    QString AguaSuperficial() const { return Valor(QStringLiteral("chkSuperficiales")); }
    void setAguaSuperficial(const QString& v) { valores_.insert(QStringLiteral("chkSuperficiales"), v); }
    QString AguaOtras() const { return Valor(QStringLiteral("chkOtras")); }
    void setAguaOtras(const QString& v) { valores_.insert(QStringLiteral("chkOtras"), v); }
    QString TecnicoNombre() const { return Valor(QStringLiteral("txtNomProp1")); }
    void setTecnicoNombre(const QString& v) { valores_.insert(QStringLiteral("txtNomProp1"), v); }
    QString TecnicoDireccion() const { return Valor(QStringLiteral("txtDirecProp1")); }
    void setTecnicoDireccion(const QString& v) { valores_.insert(QStringLiteral("txtDirecProp1"), v); }
    QString TecnicoTelefono() const { return Valor(QStringLiteral("txtTelProp1")); }
    void setTecnicoTelefono(const QString& v) { valores_.insert(QStringLiteral("txtTelProp1"), v); }
    QString TecnicoMail() const { return Valor(QStringLiteral("txtMailProp1")); }
    void setTecnicoMail(const QString& v) { valores_.insert(QStringLiteral("txtMailProp1"), v); }
    QString Pais() const { return Valor(QStringLiteral("cboPais")); }
    void setPais(const QString& v) { valores_.insert(QStringLiteral("cboPais"), v); }
    QString CodigoWeb() const { return Valor(QStringLiteral("txtCodigoWeb")); }
    void setCodigoWeb(const QString& v) { valores_.insert(QStringLiteral("txtCodigoWeb"), v); }
    QString AliasFinca() const { return Valor(QStringLiteral("txtAliasFinca")); }
    void setAliasFinca(const QString& v) { valores_.insert(QStringLiteral("txtAliasFinca"), v); }
    QString Password() const { return Valor(QStringLiteral("txtPassword")); }
    void setPassword(const QString& v) { valores_.insert(QStringLiteral("txtPassword"), v); }
    QString PasswordTecnico() const { return Valor(QStringLiteral("txtPwdTecnico")); }
    void setPasswordTecnico(const QString& v) { valores_.insert(QStringLiteral("txtPwdTecnico"), v); }
    QString Latitud() const { return Valor(QStringLiteral("txtLatitud")); }
    void setLatitud(const QString& v) { valores_.insert(QStringLiteral("txtLatitud"), v); }
    QString Longitud() const { return Valor(QStringLiteral("txtLongitud")); }
    void setLongitud(const QString& v) { valores_.insert(QStringLiteral("txtLongitud"), v); }

private:
    QHash<QString, QString> valores_;  // by control name
};

}  // namespace corv

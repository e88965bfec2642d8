#pragma once
// The farm's record (table DatosFinca: one row per control of the farm window and its
// text), read when the object is created. The class never writes the table.
#include <QHash>
#include <QString>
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

    // The loaded text of a known control ("" when missing, NULL or unknown). The water
    // check boxes read "No" for "0" and "Si" otherwise.
    QString Valor(const QString& control) const { return valores_.value(control); }

    QString NombreFinca() const { return Valor(QStringLiteral("txtNomFinca")); }
    QString Departamento() const { return Valor(QStringLiteral("cboDepto")); }
    QString Municipio() const { return Valor(QStringLiteral("cboMpio")); }
    QString Vereda() const { return Valor(QStringLiteral("txtVereda")); }
    QString CodigoWeb() const { return Valor(QStringLiteral("txtCodigoWeb")); }
    // Setters change this object's copy only.
    void setNombreFinca(const QString& v) { valores_.insert(QStringLiteral("txtNomFinca"), v); }
    void setDepartamento(const QString& v) { valores_.insert(QStringLiteral("cboDepto"), v); }
    void setMunicipio(const QString& v) { valores_.insert(QStringLiteral("cboMpio"), v); }
    void setVereda(const QString& v) { valores_.insert(QStringLiteral("txtVereda"), v); }
    void setCodigoWeb(const QString& v) { valores_.insert(QStringLiteral("txtCodigoWeb"), v); }

private:
    QHash<QString, QString> valores_;  // by control name
};

}  // namespace corv

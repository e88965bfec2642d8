#pragma once
// The farm's numbered parameters (table ParametrosVarios): every known key as a text,
// loaded when the object is created. Most readers use the shared object; a caller that
// needs the table's current contents creates one of its own.
#include <QHash>
#include <QString>
#include <memory>

namespace corv {

class CParametrosVarios {
public:
    // Reads every row of ParametrosVarios of the open farm. No handling of its own: a
    // failure (no farm open, no table) reaches the caller as corv::Error.
    CParametrosVarios();

    // The shared object, created on first use; the same one until NullInstancia. When
    // creating it fails, the slot stays empty and the failure reaches the caller.
    static std::shared_ptr<CParametrosVarios> Instancia();
    // Empties the slot; objects already handed out keep their values.
    static void NullInstancia();

    // The key of a parameter number (1 to 42); "" for any other number.
    static QString ObtenerParametro(qint32 numero);

    // Writes the parameter's value (adding its row when missing, with Modificado now) and
    // keeps it in this object. Failures go to the error controller.
    void GuardarParametro(qint32 numero, const QString& valor);

    // The loaded text of a known key ("" when missing, NULL or unknown).
    QString Valor(const QString& nombre) const { return valores_.value(nombre); }

    QString PuertoBascula() const { return Valor(QStringLiteral("PuertoBascula")); }
    QString PuertoSensor() const { return Valor(QStringLiteral("PuertoSensor")); }
    QString VelocidadBascula() const { return Valor(QStringLiteral("VelocidadBascula")); }
    QString VelocidadSensor() const { return Valor(QStringLiteral("VelocidadSensor")); }
    QString DiasGestacion() const { return Valor(QStringLiteral("DiasGestacion")); }
    QString ZoomPotrero() const { return Valor(QStringLiteral("ZoomPotrero")); }
    QString MapaAlIniciarPrograma() const { return Valor(QStringLiteral("MapaAlIniciarPrograma")); }
    // Writing changes only the value this object holds.
    QString TipoIdentificacion() const { return Valor(QStringLiteral("TipoIdentificacion")); }
    void setTipoIdentificacion(const QString& valor) { AsignarParametro(QStringLiteral("TipoIdentificacion"), valor); }

private:
    // Stores the value under a known key (compared exactly); unknown keys are ignored.
    void AsignarParametro(const QString& nombre, const QString& valor);

    QHash<QString, QString> valores_;
};

}  // namespace corv

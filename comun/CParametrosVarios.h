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
    // keeps it in this object and in the shared one, so readers of Instancia see the save.
    // The economy and accounting passwords are stored as salted hashes, never in clear.
    // Failures go to the error controller.
    void GuardarParametro(qint32 numero, const QString& valor);

    // The loaded text of a known key ("" when missing, NULL or unknown).
    QString Valor(const QString& nombre) const { return valores_.value(nombre); }

    // The 43 properties, each with a getter and a setter. A setter changes only the value
    // this object holds; four getters substitute a fixed value when the held one is missing.
    QString Titulo() const { return Valor(QStringLiteral("TextoTitulo")); }
    void setTitulo(const QString& valor) { AsignarParametro(QStringLiteral("TextoTitulo"), valor); }
    QString PuertoBascula() const { return Valor(QStringLiteral("PuertoBascula")); }
    void setPuertoBascula(const QString& valor) { AsignarParametro(QStringLiteral("PuertoBascula"), valor); }
    QString PuertoSensor() const { return Valor(QStringLiteral("PuertoSensor")); }
    void setPuertoSensor(const QString& valor) { AsignarParametro(QStringLiteral("PuertoSensor"), valor); }
    QString TiempoEsperaSensor() const { return Valor(QStringLiteral("TiempoEsperaSensor")); }
    void setTiempoEsperaSensor(const QString& valor) { AsignarParametro(QStringLiteral("TiempoEsperaSensor"), valor); }
    QString TipoIdentificacion() const { return Valor(QStringLiteral("TipoIdentificacion")); }
    void setTipoIdentificacion(const QString& valor) { AsignarParametro(QStringLiteral("TipoIdentificacion"), valor); }
    QString TipoIdentificacionDelaval() const { return Valor(QStringLiteral("TipoIdentificacionDelaval")); }
    void setTipoIdentificacionDelaval(const QString& valor) { AsignarParametro(QStringLiteral("TipoIdentificacionDelaval"), valor); }
    QString TipoIdentificacionAlterna() const { return Valor(QStringLiteral("TipoIdentificacionAlterna")); }
    void setTipoIdentificacionAlterna(const QString& valor) { AsignarParametro(QStringLiteral("TipoIdentificacionAlterna"), valor); }
    QString PrefijoFinca() const { return Valor(QStringLiteral("PrefijoFinca")); }
    void setPrefijoFinca(const QString& valor) { AsignarParametro(QStringLiteral("PrefijoFinca"), valor); }
    QString MiembroClave() const { return Valor(QStringLiteral("MiembroClave")); }
    void setMiembroClave(const QString& valor) { AsignarParametro(QStringLiteral("MiembroClave"), valor); }
    QString VelocidadBascula() const { return Valor(QStringLiteral("VelocidadBascula")); }
    void setVelocidadBascula(const QString& valor) { AsignarParametro(QStringLiteral("VelocidadBascula"), valor); }
    QString VelocidadSensor() const { return Valor(QStringLiteral("VelocidadSensor")); }
    void setVelocidadSensor(const QString& valor) { AsignarParametro(QStringLiteral("VelocidadSensor"), valor); }
    QString DiasGestacion() const { return Valor(QStringLiteral("DiasGestacion")); }
    void setDiasGestacion(const QString& valor) { AsignarParametro(QStringLiteral("DiasGestacion"), valor); }
    QString GrabarMovimientosKardex() const { return Valor(QStringLiteral("GrabarMovimientosKardex")); }
    void setGrabarMovimientosKardex(const QString& valor) { AsignarParametro(QStringLiteral("GrabarMovimientosKardex"), valor); }
    QString EdadDeSalvamento() const { return Valor(QStringLiteral("EdadDeSalvamento")); }
    void setEdadDeSalvamento(const QString& valor) { AsignarParametro(QStringLiteral("EdadDeSalvamento"), valor); }
    QString ValorDeSalvamento() const { return Valor(QStringLiteral("ValorDeSalvamento")); }
    void setValorDeSalvamento(const QString& valor) { AsignarParametro(QStringLiteral("ValorDeSalvamento"), valor); }
    QString ZoomPotrero() const { return Valor(QStringLiteral("ZoomPotrero")); }
    void setZoomPotrero(const QString& valor) { AsignarParametro(QStringLiteral("ZoomPotrero"), valor); }
    QString PasswordContabilidad() const { return Valor(QStringLiteral("PasswordContabilidad")); }
    void setPasswordContabilidad(const QString& valor) { AsignarParametro(QStringLiteral("PasswordContabilidad"), valor); }
    QString PasswordEconomia() const { return Valor(QStringLiteral("PasswordEconomia")); }
    void setPasswordEconomia(const QString& valor) { AsignarParametro(QStringLiteral("PasswordEconomia"), valor); }
    QString VerNoPrivadoPadres() const { return Valor(QStringLiteral("VerNoPrivadoPadres")); }
    void setVerNoPrivadoPadres(const QString& valor) { AsignarParametro(QStringLiteral("VerNoPrivadoPadres"), valor); }
    QString ContrasenaTransferencia() const { return Valor(QStringLiteral("ContrasenaTransferencia")); }
    void setContrasenaTransferencia(const QString& valor) { AsignarParametro(QStringLiteral("ContrasenaTransferencia"), valor); }
    QString MapaAlIniciarPrograma() const { return Valor(QStringLiteral("MapaAlIniciarPrograma")); }
    void setMapaAlIniciarPrograma(const QString& valor) { AsignarParametro(QStringLiteral("MapaAlIniciarPrograma"), valor); }
    QString PeriodoCostoPromedio();  // substitutes a fixed value (see the .cpp)
    void setPeriodoCostoPromedio(const QString& valor) { AsignarParametro(QStringLiteral("PeriodoCostoPromedio"), valor); }
    QString FechaCruceValidoLM();  // substitutes a fixed value (see the .cpp)
    void setFechaCruceValidoLM(const QString& valor) { AsignarParametro(QStringLiteral("FechaCruceValidoLM"), valor); }
    QString RutaDelaval() const { return Valor(QStringLiteral("RutaDelaval")); }
    void setRutaDelaval(const QString& valor) { AsignarParametro(QStringLiteral("RutaDelaval"), valor); }
    QString NombreArchivoDelaval() const { return Valor(QStringLiteral("NombreArchivoDelaval")); }
    void setNombreArchivoDelaval(const QString& valor) { AsignarParametro(QStringLiteral("NombreArchivoDelaval"), valor); }
    QString NombreArchivoSalidaDelaval() const { return Valor(QStringLiteral("NombreArchivoSalidaDelaval")); }
    void setNombreArchivoSalidaDelaval(const QString& valor) { AsignarParametro(QStringLiteral("NombreArchivoSalidaDelaval"), valor); }
    QString CaracterSeparadorDelaval() const { return Valor(QStringLiteral("CaracterSeparadorDelaval")); }
    void setCaracterSeparadorDelaval(const QString& valor) { AsignarParametro(QStringLiteral("CaracterSeparadorDelaval"), valor); }
    QString FechaSincroMaquinaOrdeno() const { return Valor(QStringLiteral("FechaSincroMaquinaOrdeno")); }
    void setFechaSincroMaquinaOrdeno(const QString& valor) { AsignarParametro(QStringLiteral("FechaSincroMaquinaOrdeno"), valor); }
    QString CamposRequestDelaval() const { return Valor(QStringLiteral("CamposRequestDelaval")); }
    void setCamposRequestDelaval(const QString& valor) { AsignarParametro(QStringLiteral("CamposRequestDelaval"), valor); }
    QString NombreArchivoLogDelaval() const { return Valor(QStringLiteral("NombreArchivoLogDelaval")); }
    void setNombreArchivoLogDelaval(const QString& valor) { AsignarParametro(QStringLiteral("NombreArchivoLogDelaval"), valor); }
    QString PasswordDelaval() const { return Valor(QStringLiteral("PasswordDelaval")); }
    void setPasswordDelaval(const QString& valor) { AsignarParametro(QStringLiteral("PasswordDelaval"), valor); }
    QString MaquinaOrdeno() const { return Valor(QStringLiteral("MaquinaOrdeno")); }
    void setMaquinaOrdeno(const QString& valor) { AsignarParametro(QStringLiteral("MaquinaOrdeno"), valor); }
    QString TipoArchivoMaqOrd() const { return Valor(QStringLiteral("TipoArchivoMaqOrd")); }
    void setTipoArchivoMaqOrd(const QString& valor) { AsignarParametro(QStringLiteral("TipoArchivoMaqOrd"), valor); }
    QString RegistrarReabsorcionAutomatico() const { return Valor(QStringLiteral("RegistrarReabsorcionAutomatico")); }
    void setRegistrarReabsorcionAutomatico(const QString& valor) { AsignarParametro(QStringLiteral("RegistrarReabsorcionAutomatico"), valor); }
    QString RegistrarAbortoAutomatico() const { return Valor(QStringLiteral("RegistrarAbortoAutomatico")); }
    void setRegistrarAbortoAutomatico(const QString& valor) { AsignarParametro(QStringLiteral("RegistrarAbortoAutomatico"), valor); }
    QString CodigoNombreAnimal() const { return Valor(QStringLiteral("CodigoNombreAnimal")); }
    void setCodigoNombreAnimal(const QString& valor) { AsignarParametro(QStringLiteral("CodigoNombreAnimal"), valor); }
    QString CodigoTransponderAnimal() const { return Valor(QStringLiteral("CodigoTransponderAnimal")); }
    void setCodigoTransponderAnimal(const QString& valor) { AsignarParametro(QStringLiteral("CodigoTransponderAnimal"), valor); }
    QString CaracterComodinMaquinaOrdeno() const { return Valor(QStringLiteral("CaracterComodinMaquinaOrdeno")); }
    void setCaracterComodinMaquinaOrdeno(const QString& valor) { AsignarParametro(QStringLiteral("CaracterComodinMaquinaOrdeno"), valor); }
    QString UsuarioKardex() const { return Valor(QStringLiteral("UsuarioKardex")); }
    void setUsuarioKardex(const QString& valor) { AsignarParametro(QStringLiteral("UsuarioKardex"), valor); }
    QString DiasAtrasProduccionPotrero();  // substitutes a fixed value (see the .cpp)
    void setDiasAtrasProduccionPotrero(const QString& valor) { AsignarParametro(QStringLiteral("DiasAtrasProduccionPotrero"), valor); }
    QString DiasCorreoLimiteInsumo();  // substitutes a fixed value (see the .cpp)
    void setDiasCorreoLimiteInsumo(const QString& valor) { AsignarParametro(QStringLiteral("DiasCorreoLimiteInsumo"), valor); }
    QString EjecutarISOProcessor() const { return Valor(QStringLiteral("EjecutarISOProcessor")); }
    void setEjecutarISOProcessor(const QString& valor) { AsignarParametro(QStringLiteral("EjecutarISOProcessor"), valor); }
    QString TipoSincronizacionDelaval() const { return Valor(QStringLiteral("TipoSincronizacionDelaval")); }
    void setTipoSincronizacionDelaval(const QString& valor) { AsignarParametro(QStringLiteral("TipoSincronizacionDelaval"), valor); }

    // Deletes the parameter's row (no deletion-log entry) and empties the held value.
    void EliminarParametro(qint32 numero);

private:
    // Stores the value under a known key (compared exactly); unknown keys are ignored.
    void AsignarParametro(const QString& nombre, const QString& valor);
    static void refrescarCompartido(const CParametrosVarios* origen, const QString& clave, const QString& valor);

    QHash<QString, QString> valores_;
};

}  // namespace corv

#include "app/comun/CParametrosVarios.h"

#include <QStringList>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CParametrosVarios");

// Keys by parameter number: index 0 is parameter 1.
const QStringList& clavesNumeradas() {
    static const QStringList claves = {
        QStringLiteral("TextoTitulo"), QStringLiteral("PuertoBascula"), QStringLiteral("PuertoSensor"),
        QStringLiteral("TiempoEsperaSensor"), QStringLiteral("VelocidadBascula"), QStringLiteral("DiasGestacion"),
        QStringLiteral("PrefijoFinca"), QStringLiteral("GrabarMovimientosKardex"), QStringLiteral("EdadDeSalvamento"),
        QStringLiteral("ValorDeSalvamento"), QStringLiteral("PasswordContabilidad"), QStringLiteral("PasswordEconomia"),
        QStringLiteral("VerNoPrivadoPadres"), QStringLiteral("TipoIdentificacion"), QStringLiteral("FechaCruceValidoLM"),
        QStringLiteral("MiembroClave"), QStringLiteral("ZoomPotrero"), QStringLiteral("ContrasenaTransferencia"),
        QStringLiteral("PeriodoCostoPromedio"), QStringLiteral("RutaDelaval"), QStringLiteral("NombreArchivoDelaval"),
        QStringLiteral("CaracterSeparadorDelaval"), QStringLiteral("FechaSincroMaquinaOrdeno"),
        QStringLiteral("CamposRequestDelaval"), QStringLiteral("NombreArchivoSalidaDelaval"),
        QStringLiteral("NombreArchivoLogDelaval"), QStringLiteral("PasswordDelaval"), QStringLiteral("MaquinaOrdeno"),
        QStringLiteral("TipoArchivoMaqOrd"), QStringLiteral("RegistrarReabsorcionAutomatico"),
        QStringLiteral("RegistrarAbortoAutomatico"), QStringLiteral("CodigoNombreAnimal"),
        QStringLiteral("CodigoTransponderAnimal"), QStringLiteral("CaracterComodinMaquinaOrdeno"),
        QStringLiteral("UsuarioKardex"), QStringLiteral("TipoIdentificacionDelaval"),
        QStringLiteral("TipoIdentificacionAlterna"), QStringLiteral("MapaAlIniciarPrograma"),
        QStringLiteral("DiasAtrasProduccionPotrero"), QStringLiteral("DiasCorreoLimiteInsumo"),
        QStringLiteral("EjecutarISOProcessor"), QStringLiteral("TipoSincronizacionDelaval"),
    };
    return claves;
}

// The keys the class keeps: the numbered ones and VelocidadSensor, which has no number.
bool claveConocida(const QString& nombre) {
    return nombre == QLatin1String("VelocidadSensor") || clavesNumeradas().contains(nombre);
}

std::shared_ptr<CParametrosVarios>& ranura() {
    static std::shared_ptr<CParametrosVarios> compartido;
    return compartido;
}

}  // namespace

CParametrosVarios::CParametrosVarios() {
    db::Query q = BaseFinca().query(QStringLiteral("SELECT Nombre, Valor FROM ParametrosVarios"));
    while (q.next())
        AsignarParametro(q.value(QStringLiteral("Nombre")).toString(), q.value(QStringLiteral("Valor")).toString());
}

std::shared_ptr<CParametrosVarios> CParametrosVarios::Instancia() {
    auto& r = ranura();
    if (!r) r = std::make_shared<CParametrosVarios>();
    return r;
}

void CParametrosVarios::NullInstancia() { ranura().reset(); }

QString CParametrosVarios::ObtenerParametro(qint32 numero) {
    if (numero < 1 || numero > clavesNumeradas().size()) return QLatin1String("");
    return clavesNumeradas().at(numero - 1);
}

void CParametrosVarios::AsignarParametro(const QString& nombre, const QString& valor) {
    if (claveConocida(nombre)) valores_.insert(nombre, valor);
}

void CParametrosVarios::GuardarParametro(qint32 numero, const QString& valor) {
    const QString clave = ObtenerParametro(numero);
    if (clave.isEmpty()) return;  // no parameter has that number
    Procedimiento p(QStringLiteral("GuardarParametro"), kObjeto);
    p.paso = 1;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = BaseFinca().firstRow(QStringLiteral("SELECT Nombre FROM ParametrosVarios WHERE Nombre = ?"), {clave})
                         .has_value();
        }))
        return;
    if (!existe &&
        !p.ejecutar([&] { BaseFinca().exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre) VALUES (?)"), {clave}); }))
        return;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() WHERE Nombre = ?"),
                         {valor, clave});
        }))
        return;
    AsignarParametro(clave, valor);
}

}  // namespace corv

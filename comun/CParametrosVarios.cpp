#include "comun/CParametrosVarios.h"

#include <QStringList>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/password/password.h"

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

// The report passwords: kept only as salted hashes.
bool esClaveProtegida(const QString& clave) {
    // The farm's own passwords are kept only as salted hashes.
    return clave == QLatin1String("PasswordContabilidad") || clave == QLatin1String("PasswordEconomia") ||
           clave == QLatin1String("ContrasenaTransferencia");
}

}  // namespace

// A save through a private object also reaches the shared one, or readers of Instancia
// would act on the old value until the next farm is opened.
void CParametrosVarios::refrescarCompartido(const CParametrosVarios* origen, const QString& clave,
                                            const QString& valor) {
    const auto& compartido = ranura();
    if (compartido && compartido.get() != origen) compartido->AsignarParametro(clave, valor);
}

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
    QString almacenado = valor;
    if (esClaveProtegida(clave) && !valor.isEmpty() && !password::esHash(valor)) {
        if (!p.ejecutar([&] { almacenado = password::hash(valor); })) return;
    }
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
                             {almacenado, clave});
        }))
        return;
    AsignarParametro(clave, almacenado);
    refrescarCompartido(this, clave, almacenado);
}

void CParametrosVarios::EliminarParametro(qint32 numero) {
    const QString clave = ObtenerParametro(numero);
    if (clave.isEmpty()) return;
    Procedimiento p(QStringLiteral("EliminarParametro"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { BaseFinca().exec(QStringLiteral("DELETE FROM ParametrosVarios WHERE Nombre = ?"), {clave}); }))
        return;
    AsignarParametro(clave, QString());
    refrescarCompartido(this, clave, QString());
}

QString CParametrosVarios::FechaCruceValidoLM() {
    static const QString fija = QStringLiteral("2015/12/31");
    if (Valor(QStringLiteral("FechaCruceValidoLM")) != fija) {
        GuardarParametro(15, fija);
        setFechaCruceValidoLM(fija);
    }
    return Valor(QStringLiteral("FechaCruceValidoLM"));
}

QString CParametrosVarios::PeriodoCostoPromedio() {
    if (Valor(QStringLiteral("PeriodoCostoPromedio")).isEmpty()) {
        GuardarParametro(19, QStringLiteral("6"));
        setPeriodoCostoPromedio(QStringLiteral("6"));
    }
    return Valor(QStringLiteral("PeriodoCostoPromedio"));
}

QString CParametrosVarios::DiasAtrasProduccionPotrero() {
    if (Valor(QStringLiteral("DiasAtrasProduccionPotrero")).isEmpty())
        setDiasAtrasProduccionPotrero(QStringLiteral("45"));
    return Valor(QStringLiteral("DiasAtrasProduccionPotrero"));
}

QString CParametrosVarios::DiasCorreoLimiteInsumo() {
    if (Valor(QStringLiteral("DiasCorreoLimiteInsumo")).isEmpty()) setDiasCorreoLimiteInsumo(QStringLiteral("3"));
    return Valor(QStringLiteral("DiasCorreoLimiteInsumo"));
}

}  // namespace corv

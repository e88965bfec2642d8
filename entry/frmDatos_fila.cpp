// The row validation of the data-entry grid: the checks of the kind, the empty
// observation made "Ninguna", and, once the row is accepted, the kind's writes in other
// tables. The register kinds (technicians' visits, capitalisation values, users and
// lameness scorings) only check.
#include "comun/CUsuario.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "economy/CCapitalizacion.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/health/CCojeras.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {
bool es(const QString& clave, const char* k) { return clave == QLatin1String(k); }
const QString kSalto = QStringLiteral("\r\n");
}  // namespace

void frmDatos::ValidaFila(int iUltimaColumna) {
    corv::Procedimiento p(QStringLiteral("ValidaFila"), kObjeto);
    p.paso = 1;
    corv::g_bCancelarGrilla = false;
    QString clave = ClaveActual();

    // The kind's checks; a refusal shows one message and ends here.
    p.paso = 2;
    const bool revisada = p.ejecutar([&] {
        if (es(clave, "Calores")) ValidarFilaCalores(false);
        else if (es(clave, "Peso") || es(clave, "Destetes") || es(clave, "Leche")) ValidarFilaProduccion(clave, false);
        else if (es(clave, "Partos")) ValidarFilaPartos(false);
        else if (es(clave, "Palpaciones")) ValidarFilaPalpaciones(false);
        else if (es(clave, "Curativa")) {
            if (!ValidaCurativa()) corv::g_bCancelarGrilla = true;
        } else if (es(clave, "Visitas")) ValidarFilaVisitas();
        else if (es(clave, "Capitalizacion")) ValidarFilaCapitalizacion();
        else if (es(clave, "Cojeras")) {
            const QString mensaje = corv::basCojera::ValidarGridCojera(grdDatos);
            if (!mensaje.isEmpty()) {
                avisar(mensaje);
                corv::g_bCancelarGrilla = true;
            }
        } else if (es(clave, "Usuarios")) {
            const QString mensaje = corv::basUsuario::ValidarGridUsuario(grdDatos);
            if (!mensaje.isEmpty()) {
                avisar(mensaje);
                corv::g_bCancelarGrilla = true;
            }
        }
    });
    // A failure the controller is told to leave does not accept the row.
    if (!revisada) corv::g_bCancelarGrilla = true;
    if (corv::g_bCancelarGrilla) return;

    // An empty observation is "Ninguna"; a calving's observation is a code and stays.
    p.paso = 3;
    if (!es(clave, "Partos") &&
        !p.ejecutar([&] {
            for (int i = 0; i <= iUltimaColumna && i < grdDatos.columnCount(); ++i)
                if (grdDatos.column(i).caption() == QLatin1String("Observaciones") && vacio(grdDatos.column(i).value()))
                    grdDatos.column(i).setValue(QStringLiteral("Ninguna"));
        })) {
        corv::g_bCancelarGrilla = true;
        return;
    }

    // The kind's writes in other tables, inside the row's transaction; two kinds can still
    // refuse here, before they write anything.
    p.paso = 5;
    clave = ClaveActual();
    const bool escrita = p.ejecutar([&] {
        if (es(clave, "Partos")) ValidarFilaPartos(true);
        else if (es(clave, "Preventiva")) ValidarFilaPreventiva();
        else if (es(clave, "Palpaciones")) ValidarFilaPalpaciones(true);
        else if (es(clave, "Ordeno") || es(clave, "Secado") || es(clave, "Destetes")) ValidarFilaProduccion(clave, true);
        else if (es(clave, "Transferencia")) ValidarFilaTransferencia();
        else if (es(clave, "Calores")) ValidarFilaCalores(true);
    });
    if (!escrita) corv::g_bCancelarGrilla = true;
}

// ---- Technicians' visits ----------------------------------------------------------------------

void frmDatos::ValidarFilaVisitas() {
    // Every column but the cause is required; the technician and the member are remembered
    // for the next visit as soon as they pass.
    for (int i = 0; i <= grdDatos.columnCount() - 2; ++i) {
        const QVariant v = grdDatos.column(i).value();
        if (vacio(v)) {
            informar(QStringLiteral("Falta ingresar datos obligatorios."), QStringLiteral("Error en Datos"));
            corv::g_bCancelarGrilla = true;
            return;
        }
        if (i == col::Visitas::Tecnico) iUltimoTecnico = corv::conv::toInt(v);
        if (i == col::Visitas::Socio) iUltimoSocio = corv::conv::toInt(v);
    }
}

// ---- Capitalisation values ----------------------------------------------------------------------

void frmDatos::ValidarFilaCapitalizacion() {
    const auto entero = [&](const char* campo) {
        return qint32(comoNumero(grdDatos.column(QString::fromLatin1(campo)).value()).value_or(0));
    };
    const qint32 categoria = entero("IDCategoria");
    const qint32 anio = entero("Anio");
    const qint32 mes = entero("Mes");
    const QString guid = grdDatos.column(QStringLiteral("GuidCapitalizacion")).value().toString();
    const QString nombreMes = corv::basFunciones::DevolverMes(mes);
    // A month holds either one row of every category ("-Todas-") or rows of single ones.
    corv::CCapitalizacion todas;
    todas.BuscarExistente(0, anio, mes, guid);
    if (todas.IDCapitalizacion != 0) {
        avisar(QStringLiteral("Existe el registro -Todas- para el año ") + QString::number(anio) + QStringLiteral(" y mes ") +
               nombreMes + QStringLiteral(" seleccionados. ") + kSalto + QStringLiteral("No se puede ingresar el registro."));
        corv::g_bCancelarGrilla = true;
        return;
    }
    if (categoria != 0) return;
    corv::CCapitalizacion otra;
    otra.BuscarPorAnioMes(anio, mes, guid);
    if (otra.IDCapitalizacion != 0) {
        avisar(QStringLiteral("Ya existen registros para el año ") + QString::number(anio) + QStringLiteral(" y mes ") +
               nombreMes + QStringLiteral(". ") + kSalto + QStringLiteral("No se puede ingresar la opción -Todas-."));
        corv::g_bCancelarGrilla = true;
    }
}

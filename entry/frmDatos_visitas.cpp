// The cell check of the technicians' visits ("Visitas"): a technician typed instead of
// chosen (offered to be made in the technician window), a member typed (sent to the
// members' list), the visit's date, and the counts kept consistent: the total is males plus
// females, the rejected are the total less the approved.
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace c = corv::columnas::Visitas;

namespace {

const QString kErrorEnDatos = QStringLiteral("Error en Datos");

void rehusar(const QString& mensaje, const QString& titulo = {}) {
    corv::ui::msgBox(mensaje, corv::ui::vbInformation, titulo);
    corv::g_bCancelarGrilla = true;
}

}  // namespace

void frmDatos::ValidaVisita(int ColIndex) {
    bNoRecargar = true;
    const QVariant nuevo = nuevoValor();
    const QDate hoy = QDate::currentDate();
    // What was typed, not what the list made of it: a name is a name, even one the list has.
    const bool numeroEscrito = comoNumero(QVariant(nuevoTexto())).has_value();
    if (ColIndex == c::Tecnico) {
        // A technician's id passes; a name (or nothing) was typed instead of chosen.
        if (numeroEscrito) return;
        textoAtendido_ = true;
        if (corv::ui::msgBox(QStringLiteral("El técnico ingresado no existe en la base de datos.\r\nSeleccione uno de la "
                                            "lista o cree uno nuevo.\r\n\r\n¿Desea crear un técnico nuevo?"),
                             corv::ui::vbYesNo | corv::ui::vbInformation, kErrorEnDatos) == corv::ui::vbYes) {
            // The technician window is the association's: it writes the new id into the cell.
            if (corv::ventanas::registrada(QStringLiteral("frmTecnico")))
                corv::ventanas::abrirModal(QStringLiteral("frmTecnico"));
            else
                informar(corv::ventanas::kNoDisponible);
        }
        CargarComboGeneral("Persona", c::Tecnico, "IDPersona", "Nombre", "Nombre", hoy);
        grdDatos.refresh();
        return;
    }
    if (ColIndex == c::Socio) {
        // Members are made in their own list, not here.
        if (numeroEscrito) return;
        textoAtendido_ = true;
        corv::ui::msgBox(QStringLiteral("Seleccione un socio de la lista o cree un socio nuevo en el listado de socios"),
                         corv::ui::vbInformation, kErrorEnDatos);
        grdDatos.column(c::Socio).setValue(QVariant());
        CargarComboGeneral("Potreros", c::Socio, "IDPotrero", "Nombre", "Nombre", hoy);
        return;
    }
    if (ColIndex == c::Fecha) {
        const auto f = comoFecha(nuevo);
        if (!f) return rehusar(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"));
        if (*f > hoy) return rehusar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        if (!nuevo_.valido) grdDatos.column(c::Fecha).setValue(diaDb(*f));
        return;
    }
    if (ColIndex >= c::Machos && ColIndex <= c::Rechazados) {
        const auto n = comoNumero(nuevo);
        if (!n || *n < 0) return rehusar(QStringLiteral("No ingresó un número válido."), kErrorEnDatos);
        // Counts are whole: a half goes to the even neighbour.
        const auto cuenta = [&](int i) -> std::optional<qint32> {
            const QVariant v = i == ColIndex ? QVariant(*n) : grdDatos.column(i).value();
            if (vacio(v)) return std::nullopt;
            return corv::conv::toInt(QVariant(comoNumero(v).value_or(0)));
        };
        if (ColIndex <= c::TotalAnimales) {
            const auto machos = cuenta(c::Machos), hembras = cuenta(c::Hembras);
            if (machos && hembras) grdDatos.column(c::TotalAnimales).setValue(*machos + *hembras);
            return;
        }
        const auto aprobados = cuenta(c::Aprobados), total = cuenta(c::TotalAnimales);
        const auto rechazados = cuenta(c::Rechazados);
        if (!aprobados || !total || (rechazados && *aprobados + *rechazados == *total)) return;
        const qint32 resto = *total - *aprobados;
        if (resto < 0) {
            grdDatos.column(c::Aprobados).setValue(*total);
            grdDatos.column(c::Rechazados).setValue(0);
        } else {
            grdDatos.column(c::Rechazados).setValue(resto);
        }
        return;
    }
    if (ColIndex == c::Causa) {
        if (comoNumero(grdDatos.column(c::Rechazados).value()).value_or(0) == 0)
            rehusar(QStringLiteral("No hay animales rechazados. No hay motivo para anotar causas."));
    }
}

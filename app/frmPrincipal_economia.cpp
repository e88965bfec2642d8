// The ribbon's commands that open the income and expense entry windows, behind the
// economy password (asked once while the farm file stays open).
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basPasswords.h"
#include "app/frmPrincipal.h"
#include "economy/frmEconomia.h"

namespace {

void abrirEconomia(frmPrincipal& principal, frmEconomia::Tipo tipo, const QString& procedimiento) {
    if (!corv::fincaAbierta()) return;
    if (!corv::basPasswords::pedirEconomia(principal.bAutenticadoEconomia)) return;
    corv::Procedimiento p(procedimiento, QStringLiteral("frmPrincipal"));
    p.paso = 1;
    p.ejecutar([&] { frmEconomia::Mostrar(tipo); });
}

}  // namespace

void frmPrincipal::mnuDaEconomiaIngresos_Click() {
    abrirEconomia(*this, frmEconomia::Tipo::Ingresos, QStringLiteral("mnuDaEconomiaIngresos_Click"));
}

void frmPrincipal::mnuDaEconomiaEgresos_Click() {
    abrirEconomia(*this, frmEconomia::Tipo::Egresos, QStringLiteral("mnuDaEconomiaEgresos_Click"));
}

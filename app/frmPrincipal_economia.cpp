// The ribbon's commands that open the income and expense entry windows, behind the
// economy password (asked once while the farm file stays open).
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basPasswords.h"
#include "app/frmPrincipal.h"
#include "economy/frmEconomia.h"
#include "herd/GlobalesAnimal.h"

namespace {

void abrirEconomia(frmPrincipal& principal, int id, frmEconomia::Tipo tipo, const QString& procedimiento) {
    if (!frmPrincipal::ComandoPermitido(id)) return;
    if (!corv::basPasswords::pedirEconomia(principal.bAutenticadoEconomia)) return;
    corv::Procedimiento p(procedimiento, QStringLiteral("frmPrincipal"));
    p.paso = 1;
    corv::g_estadoAnimal.bSalidaGrabada = false;
    p.ejecutar([&] { frmEconomia::Mostrar(tipo); });
}

}  // namespace

void frmPrincipal::mnuDaEconomiaIngresos_Click() {
    abrirEconomia(*this, 1307, frmEconomia::Tipo::Ingresos, QStringLiteral("mnuDaEconomiaIngresos_Click"));
}

void frmPrincipal::mnuDaEconomiaEgresos_Click() {
    abrirEconomia(*this, 1308, frmEconomia::Tipo::Egresos, QStringLiteral("mnuDaEconomiaEgresos_Click"));
}

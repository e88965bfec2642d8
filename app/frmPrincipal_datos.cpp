// The ribbon's commands that open the data-entry grid on a kind.
#include "comun/ControlErrores.h"
#include "comun/basPasswords.h"
#include "app/frmPrincipal.h"
#include "entry/frmDatos.h"

void frmPrincipal::mnuDaContabilidadUsuariosKardex_Click() {
    // The users list holds the farm's recording logins: behind the accounting password.
    if (!corv::fincaAbierta()) return;
    if (!corv::basPasswords::pedirContabilidad(bAutenticadoContabilidad)) return;
    corv::Procedimiento p(QStringLiteral("mnuDaContabilidadUsuariosKardex_Click"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    p.ejecutar([] { frmDatos::AbrirEn(QStringLiteral("Usuarios"), QStringLiteral("Usuarios Kárdex")); });
}

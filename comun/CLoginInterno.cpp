#include "comun/CLoginInterno.h"

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/RegistroVentanas.h"
#include "comun/basRegistroWindows.h"

namespace corv {

QString CLoginInterno::UsuarioUltimo() const {
    return basRegistroWindows::LeerRegistro(basRegistroWindows::kUsuarioUltimo);
}

bool CLoginInterno::LoguearUsuario() {
    usuario_ = std::make_unique<CUsuario>();
    Procedimiento p(QStringLiteral("LoguearUsuario"), QStringLiteral("CLoginInterno"));
    bool requerido = true;
    p.paso = 1;
    if (!p.ejecutar([&] { requerido = basLoginInterno::LoginRequerido(); })) {
        Aceptar = false;
        return false;
    }
    if (!requerido) {
        Aceptar = true;
        return true;
    }
    Aceptar = usuario_->ValidarUsuario(Usuario, Password);
    if (Aceptar) basRegistroWindows::GuardarRegistro(basRegistroWindows::kUsuarioUltimo, Usuario);
    return Aceptar;
}

namespace basLoginInterno {

std::shared_ptr<CLoginInterno> LoginCompartido() {
    static const std::shared_ptr<CLoginInterno> login = std::make_shared<CLoginInterno>();
    return login;
}

bool LoginRequerido() {
    return CParametrosVarios::Instancia()->Valor(QStringLiteral("UsuarioKardex")) == QStringLiteral("SI");
}

void MostrarLoginInterno() { ventanas::abrirCon(QStringLiteral("frmLoguinInterno"), {}); }

bool ValidarLoginInterno(std::shared_ptr<CLoginInterno>& login) {
    Procedimiento p(QStringLiteral("ValidarLoginInterno"), QStringLiteral("basLoginInterno"));
    bool requerido = false;
    p.paso = 1;
    if (!p.ejecutar([&] { requerido = LoginRequerido(); })) return false;
    if (!requerido) return true;
    if (login && login->Aceptar) return true;
    p.paso = 2;
    if (!p.ejecutar([] { MostrarLoginInterno(); })) return false;
    login = LoginCompartido();
    return login->Aceptar;
}

}  // namespace basLoginInterno

}  // namespace corv

#pragma once
// The recording login: when the farm asks for it (parameter UsuarioKardex "SI"), a user of
// the farm's list must log in before supply movements and the events that use supplies
// are recorded; the accepted login name goes into the rows recorded.
#include <QString>
#include <memory>

#include "comun/CUsuario.h"

namespace corv {

class CLoginInterno {
public:
    QString Usuario;
    QString Password;
    bool Aceptar = false;

    // The last accepted login name of this computer's user ("" when never set).
    QString UsuarioUltimo() const;

    // True when the login is accepted (always, when the farm does not ask for it).
    bool LoguearUsuario();

private:
    std::unique_ptr<CUsuario> usuario_;
};

namespace basLoginInterno {

// True when the caller may record. When the login dialog was shown, `login` becomes the
// program's one shared login object, which holds the login name to record.
bool ValidarLoginInterno(std::shared_ptr<CLoginInterno>& login);

// The login object every window that passed through the dialog shares, for the whole run.
std::shared_ptr<CLoginInterno> LoginCompartido();

// True when the open farm asks for the recording login.
bool LoginRequerido();

// Shows the login dialog modally on the shared login object. The dialog is the program's
// (app): opened by name through the window registry.
void MostrarLoginInterno();

}  // namespace basLoginInterno

}  // namespace corv

#pragma once
// The program's side of the window registry (comun/RegistroVentanas.h): the factories and
// openers of the windows that lower layers reach by name. The main window registers them
// when it is built; a test that drives those paths without it calls this itself.

namespace corv::app {

void registrarVentanas();

}  // namespace corv::app

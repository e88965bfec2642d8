#pragma once
// The farm-file upgrade as the main window's command starts it. This holds what the
// command needs until the upgrade engine exists: the chosen file is opened as a farm
// file (which gives a plain file the installation's password) and its build stamp is
// compared with the template's; a file that differs is reported as not convertible by
// this version. Nothing in the file's schema or rows is changed.
#include <QString>

namespace corv::basActualizador {

void ActualizarArchivoFinca(const QString& ruta);

}  // namespace corv::basActualizador

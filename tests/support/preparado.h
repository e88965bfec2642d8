#pragma once
// What every test process would otherwise make for itself, made once: the farm file a
// FarmFile copies (the template keyed with the installation's password) and that password.
//
// A ctest run prepares a shared folder first (the program preparar_pruebas, a set-up step
// every test requires) and removes it at the end. A test process uses it when it is there
// and was made from the template the build has now; otherwise (a test executable run by
// hand) it takes a random password and keys the template the first time a test needs it.
#include <QString>

namespace corv::test::preparado {

// Called once by main(): the installation password this process must use.
QString iniciar();
// The prepared farm file to copy; made by this process on first use when not shared.
QString finca();
// Writes the shared folder (preparar_pruebas): a random password (owner-only file), the
// template keyed with it and the template's stamp. Throws corv::Error.
void preparar(const QString& carpeta, const QString& plantilla);

}  // namespace corv::test::preparado

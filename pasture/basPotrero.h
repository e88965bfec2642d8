#pragma once
// Paddock helpers that every tree of installations relies on.
#include <QtGlobal>

namespace corv::basPotrero {

// Makes sure the root installation 0 "Todos los potreros" exists without a parent in the
// open farm. When it is missing, every installation is put under it (TipoInstalacion 1),
// rows already bearing the root's name are logged and deleted, and the root is inserted.
// When it exists, its parent is set back to NULL and Modificado to now.
void validarPotreroTodos();

// The installation of the animal's open grazing stay (FechaSalida NULL); 0 when none.
qint32 ObtenerPotreroActualAnimal(qint32 idAnimal);

}  // namespace corv::basPotrero

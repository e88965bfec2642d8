#pragma once
// Memberships of animals in groups (table Grupos) and the removal of a whole group.
// Only what the group menus need; the rest comes with the groups subsystem.
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CGrupoAnimal {
public:
    CGrupoAnimal();  // works on the open farm (g_dbFinca)

    std::shared_ptr<db::Database> BaseDeDatos;

    // Logs and deletes every membership of the group, open or closed, in one transaction.
    // False after the error was reported ("EliminarGrupo" / "CGRUPOS").
    bool EliminarAnimalesGrupo(qint32 idGrupo);
};

// The group row and all its memberships go, each logged for the web copy, in one
// transaction. False after the error was reported.
bool EliminarGrupo(qint32 idGrupo);

}  // namespace corv

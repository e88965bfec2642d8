#pragma once
// The group catalogue (ListaGrupo): the scratch group "Temporal" that exists while a farm
// is open, saving a group and deleting one. The rest of the class comes with the groups
// subsystem.
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CListaGrupo {
public:
    CListaGrupo();  // works on the open farm (g_dbFinca)

    std::shared_ptr<db::Database> BaseDeDatos;
    qint32 IDGrupo = 0;
    QString Descripcion;
    QString Modificado;
    QString Creado;
    QString GuidListaGrupo;
    bool EsGrupoMaquinaOrdeno = false;

    // The id of the group named "Temporal" in the open farm; 0 when there is none.
    qint32 ObtenerIDGrupoTemporal();
    // Makes sure the group "Temporal" exists; returns its id (0 when the save failed).
    qint32 CrearGrupoTemporal();
    // Ends every membership of the group "Temporal" (the group stays); the deleted rows
    // are logged for the web copy.
    void EliminarGrupoTemporal();
    // Finds the group by Descripcion (letter case ignored) or creates it, then stamps
    // Modificado; IDGrupo takes the group's id. False when an error made it leave.
    bool Guardar();
    // Deletes the group and every membership of it, each row logged for the web copy, in
    // one transaction: a group never goes without its memberships. False after the error
    // was reported ("EliminarGrupo" / "CLISTAGRUPO").
    bool EliminarGrupo(qint32 idGrupo);
};

}  // namespace corv

#pragma once
// The group catalogue (ListaGrupo): what the farm window needs of it, the scratch group
// "Temporal" that exists while a farm is open. The rest of the class comes with the
// groups subsystem.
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
};

}  // namespace corv

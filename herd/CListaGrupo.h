#pragma once
// The group catalogue (ListaGrupo): reading, finding by name, saving and deleting groups,
// and the scratch group "Temporal" that exists while a farm is open. Names compare as the
// farm file compares text (letter case ignored); lookups by name take the lowest id.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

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

    // Sets IDGrupo and loads that group. Without one: IDGrupo 0, empty texts, the flag
    // false and the dates "0".
    void Init(qint32 idGrupo);
    // Sets Descripcion and loads the first group of that name (as Init when none).
    void ObtenerGrupoPorNombre(const QString& nombre);
    // Every group, by Descripcion. Empty after a failure the controller ended.
    std::vector<db::Row> ObtenerGrupos();
    // The id of the first group of that name; 0 when none. The fields stay as they are.
    qint32 ObtenerIdGrupoPorDescripcion(const QString& descripcion);
    // "Debe ingresar la descripción del grupo." + CR LF for an empty name (blanks pass).
    QString ValidarDatos() const;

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

private:
    void CargarPropiedades(const std::optional<db::Row>& fila);
    // Runs a statement; a database that is no longer valid is replaced by the open farm's.
    template <class F>
    void conReconexion(F&& f);
};

}  // namespace corv

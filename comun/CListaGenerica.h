#pragma once
// One entry of a simple numbered catalogue (supply items, treatments, employees, supply
// accounts and reasons, exit reasons, destinations, diagnoses), chosen by ListaActual:
// found by description or id, created from typed text, deleted with its deletion-log rows.
// Descriptions compare as the farm file compares text (letter case ignored).
#include <QString>
#include <memory>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

namespace corv {

class CListaGenerica {
public:
    // One catalogue: its table and its id, description and GUID columns, and the sync
    // code that names the table in the deletion log.
    struct Catalogo {
        SqlFijo tabla, campoId, campoDescripcion, campoGuid;
        qint32 codigoSync;
        SqlFijo porDescripcion;  // the condition "description = ?"
    };
    // The catalogue of a list number (1 to 9); null for any other number.
    static const Catalogo* catalogo(qint32 lista);

    CListaGenerica();  // works on the open farm (g_dbFinca)

    std::shared_ptr<db::Database> BaseDeDatos;
    qint32 IDLista = 0;
    QString Descripcion;
    QString Modificado;
    QString Creado;
    QString GuidLista;

    // Chooses the catalogue; a number outside 1 to 9 leaves table and columns empty, and
    // every later operation fails.
    void ListaActual(qint32 lista);
    // The chosen catalogue's table; empty outside 1 to 9.
    QString ListaActualNombre() const;

    // Loads the entry whose description equals the text, ignoring blanks at both ends
    // and letter case; without one, only Descripcion changes.
    void Init(const QString& descripcion);
    // The same with the description compared whole (blanks count).
    void InitCnFinca(const QString& descripcion);
    // Sets IDLista and loads the entry with that id; without one the rest stays.
    void InitById(qint32 id);
    // Creates the entry Descripcion when the catalogue lacks it (IDLista takes its id),
    // then writes the description and stamps Modificado. False when an error made it leave.
    bool Guardar();
    // The same, except that an entry found is not loaded: the update uses the IDLista
    // that a preceding InitCnFinca of the same description loaded.
    bool GuardarCnFinca();

    // Deletes every entry with that description, each logged for the web copy with its own
    // GUID, in one transaction. True also when there was none; false when an error made it leave.
    bool Eliminar(const QString& descripcion);
    bool EliminarCnFinca(const QString& descripcion);

    // Makes sure the entry exists: "" when it did, else a message that it was created (or
    // could not be).
    QString VerificarListaGenericaExiste(const QString& descripcion);
    // The id of the entry of that description in catalogue `lista`, created when missing;
    // 0 for an empty description or after a failure.
    qint32 ObtenerCrearIDPorDescripcion(const QString& descripcion, qint32 lista);

private:
    db::Database& base() const;
    void cargar(const db::Row& fila);
    bool guardar(const QString& procedimiento, bool cargarEncontrado);

    bool eliminar(const QString& procedimiento, const QString& descripcion);

    const Catalogo* cat_ = nullptr;
    std::unique_ptr<CListaGenerica> interna_;  // ObtenerCrearIDPorDescripcion's own object
};

}  // namespace corv

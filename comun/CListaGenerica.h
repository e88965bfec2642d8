#pragma once
// One entry of a simple numbered catalogue (supply items, treatments, employees, supply
// accounts and reasons, exit reasons, destinations, diagnoses), chosen by ListaActual.
// This holds what the common services need: finding an entry by its description and
// creating it from typed text. The rest of the class comes with the event records.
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
    // Creates the entry Descripcion when the catalogue lacks it (IDLista takes its id),
    // then writes the description and stamps Modificado. False when an error made it leave.
    bool Guardar();
    // The same, except that an entry found is not loaded: the update uses the IDLista
    // that a preceding InitCnFinca of the same description loaded.
    bool GuardarCnFinca();

private:
    db::Database& base() const;
    void cargar(const db::Row& fila);
    bool guardar(const QString& procedimiento, bool cargarEncontrado);

    const Catalogo* cat_ = nullptr;
};

}  // namespace corv

#pragma once
// Memberships of animals in groups (table Grupos): emptying a group, and the entry into and
// exit from a group that the groups window and its menus make. The rest of the class comes
// with the groups subsystem.
//
// A membership covers day D when FechaEntrada <= D and FechaSalida is NULL or after D: the
// exit day itself is outside it.
#include <QDate>
#include <memory>
#include <optional>

#include "platform/db/database.h"

namespace corv {

class CGrupoAnimal {
public:
    CGrupoAnimal();  // works on the open farm (g_dbFinca)

    std::shared_ptr<db::Database> BaseDeDatos;

    // Logs and deletes every membership of the group, open or closed, in one transaction.
    // False after the error was reported ("EliminarGrupo" / "CGRUPOS").
    bool EliminarAnimalesGrupo(qint32 idGrupo);

    // One membership: its entry day and its exit day (invalid while it is open).
    struct Permanencia {
        QDate entrada;
        QDate salida;
        bool abierta() const { return !salida.isValid(); }
    };

    // The membership of the animal in the group that forbids a new one from the date: its
    // open membership, else a closed one that covers the date or begins after it (a new
    // open membership would overlap it). None when the animal may enter. Throws Error.
    static std::optional<Permanencia> PermanenciaQueImpide(db::Database& db, qint32 idAnimal, qint32 idGrupo,
                                                           const QDate& fecha);
    // Opens a membership on the day: IDGrupo, IDAnimal and FechaEntrada; Creado, Modificado
    // and the GUID take the farm file's defaults. Throws Error.
    static void Ingresar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& fecha);
    // Closes the animal's open membership of the group on the day and stamps Modificado.
    // Returns the rows changed (0 when it had none open). Throws Error.
    static int Sacar(db::Database& db, qint32 idAnimal, qint32 idGrupo, const QDate& fecha);
    // Deletes the animal's open membership of the group, logged for the web copy in the
    // same transaction. Returns the rows deleted. Throws Error.
    static int BorrarAbierta(db::Database& db, qint32 idAnimal, qint32 idGrupo);
};

}  // namespace corv

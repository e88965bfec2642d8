#pragma once
// Memberships of animals in groups (table Grupos): one stay of one animal in one group,
// validated and saved; the move among the groups the milking machine manages; emptying a
// group; and the entry into and exit from a group that the groups window makes.
//
// A membership covers day D when FechaEntrada <= D and FechaSalida is NULL or after D: the
// exit day itself is outside it.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/database.h"

namespace corv {

class CGrupoAnimal {
public:
    CGrupoAnimal();  // works on the open farm (g_dbFinca)

    std::shared_ptr<db::Database> BaseDeDatos;

    qint32 IDGrupo = 0;
    qint32 IDAnimal = 0;
    QString FechaEntrada;  // date text; "" no date
    QString FechaSalida;   // date text; "" while the stay is open
    QString Modificado;
    QString Creado;
    QString GuidGrupoAnimal;
    QString Error;  // the message of the last GuardarValidando

    // Sets IDGrupo and loads the first stay of that group (whatever its animal).
    void Init(qint32 idGrupo);
    // The checks that need no other stay, each message followed by CR LF; "" when all pass.
    QString ValidarDatosBasicos();
    // The basic checks, then "El animal ya está en el grupo." for an open stay of the pair.
    QString ValidarDatos();
    // Validates into Error; saves only when it is empty. Returns Error.
    QString GuardarValidando();
    // The pair's open stay, inserted when missing, takes FechaEntrada, and is closed when
    // FechaSalida names a day. False when an error made it leave.
    bool Guardar();
    // Enters the animal into IDGrupo among the milking-machine groups: nothing when it is
    // already open there; otherwise its other open milking-machine stays close today and a
    // new stay opens on FechaEntrada.
    bool GuardarMaquinaOrdeno();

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

#pragma once
// A grazing stay of an animal in a paddock (table Pastoreo: FechaSalida NULL while the
// stay is open). What the records of animals need of it: saving a stay, removing the stays
// from a day on or the open ones (each logged for the web copy), reopening the latest one.
// An object works on its own database: the open farm by default, another farm file when
// the animal transfer binds it there.
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CPastoreo {
public:
    CPastoreo();  // bound to the open farm (g_dbFinca)
    explicit CPastoreo(std::shared_ptr<db::Database> base);

    std::shared_ptr<db::Database> BaseDeDatos() const { return base_; }
    void setBaseDeDatos(std::shared_ptr<db::Database> base) { base_ = std::move(base); }

    qint32 IDPotrero = 0;
    qint32 IDAnimal = 0;
    QString FechaEntrada;  // date text
    QString FechaSalida;   // date text; "" for an open stay

    // The stay of (IDPotrero, IDAnimal, FechaEntrada): inserted when missing, then its entry
    // day, its exit day when FechaSalida names one, and Modificado written. False when an
    // error made it leave.
    bool Guardar();
    // Removes the animal's stays that begin on or after the day (logged for the web copy in
    // the same transaction). False when an error made it leave.
    bool EliminarPastoreosPosterioresA(qint32 idAnimal, const QString& fecha);
    // The same for the animal's open stays.
    bool EliminarPastoreosActual(qint32 idAnimal);

    // Reopens the animal's stay(s) with the latest entry date: no exit date, Modificado now.
    // Always "". Failures go to the error controller.
    QString RevivirPastoreo(qint32 idAnimal);

    // The name of the paddock whose stay covers the projection date of FechasListados (today
    // without one): entered on or before it, open or left after it; of several, the latest
    // entered. "" when none.
    QString LocalizacionFechaProyeccion(qint32 idAnimal);

private:
    db::Database& base() const;
    std::shared_ptr<db::Database> base_;
};

}  // namespace corv

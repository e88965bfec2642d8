#pragma once
// A grazing stay of an animal in a paddock (table Pastoreo). For now only what the undoing
// of an animal's exit needs: reopening its latest stay, on a chosen farm file.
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

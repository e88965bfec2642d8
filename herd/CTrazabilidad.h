#pragma once
// An animal's stay on a farm (table Trazabilidad). For now only what the undoing of an
// animal's exit needs: taking back its last farm change, on a chosen farm file.
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CTrazabilidad {
public:
    CTrazabilidad();  // bound to the open farm (g_dbFinca)
    explicit CTrazabilidad(std::shared_ptr<db::Database> base);

    std::shared_ptr<db::Database> BaseDeDatos() const { return base_; }
    void setBaseDeDatos(std::shared_ptr<db::Database> base) { base_ = std::move(base); }

    // Deletes the animal's open stay (logged for the web copy) and reopens the stay that
    // ended last. Everything happens in the object's farm file, the log included.
    // Always "". Failures go to the error controller.
    QString DeshacerUltimaTrazabilidad(qint32 idAnimal);

private:
    db::Database& base() const;
    std::shared_ptr<db::Database> base_;
};

}  // namespace corv

#pragma once
// The identification row of one animal (table Identificacion: one row per animal).
// An object reads and writes only the database it is bound to: the open farm by default,
// another farm file when the animal transfer binds it there.
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CIdentificacion {
public:
    CIdentificacion();  // bound to the open farm (g_dbFinca)
    explicit CIdentificacion(std::shared_ptr<db::Database> base);

    std::shared_ptr<db::Database> BaseDeDatos() const { return base_; }
    void setBaseDeDatos(std::shared_ptr<db::Database> base) { base_ = std::move(base); }

    qint32 IDAnimal = 0;
    QString Nombre;
    QString Orejera;
    QString IdentificacionNacional;
    QString IdentificacionSanitaria;
    QString CertificadoADN;
    QString Transponder;
    QString Otra;
    // Messages of the last failed Guardar, each after a line break.
    QString Error;

    // Takes the number and copies that animal's row (NULL as ""); with no row every text
    // is "". False after a failure the controller was told about ("Init").
    bool Init(qint32 idAnimal);

    // Inserts the animal's row when missing, then writes every text and Modificado.
    // IDAnimal 0: "El animal no existe." in Error, nothing written, false.
    // A failure adds "Error guardando identificación" to Error and goes to the controller.
    bool Guardar();

    // Load the animal's row, set one value, save. "" on success, else the Error text.
    QString GrabarNombrePorId(qint32 idAnimal, const QString& nombre);
    QString GrabarCertificadoADNPorId(qint32 idAnimal, const QString& certificado);
    QString GrabarSiniigaPorId(qint32 idAnimal, const QString& identificacionNacional);

    // IDAnimal of the first row whose Nombre equals the name; 0 when none.
    qint32 ObtenerIDAnimalPorNombre(const QString& nombre);

private:
    db::Database& base() const;
    void limpiar();
    QString grabarValorPorId(const char* procedimiento, qint32 idAnimal, QString CIdentificacion::*campo,
                             const QString& valor);

    std::shared_ptr<db::Database> base_;
};

}  // namespace corv

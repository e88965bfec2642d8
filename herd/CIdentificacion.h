#pragma once
// The identification row of one animal (table Identificacion: one row per animal): name,
// ear tag, national and sanitary identifications, DNA certificate, transponder and one of
// free use. Saves one identification at a time, and finds an animal by transponder, name,
// ear tag or the code the milking machine uses for it.
//
// An object reads and writes only the database it is bound to: the open farm by default,
// another farm file when the animal transfer binds it there. The program-wide instance
// (compartidos::identificacion) moves to the open farm when its database was closed.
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

    qint32 IDIdentificacion = 0;  // loaded, never written
    qint32 IDAnimal = 0;
    QString Nombre;
    QString Orejera;
    QString IdentificacionNacional;
    QString IdentificacionSanitaria;
    QString CertificadoADN;
    QString Transponder;
    QString Otra;
    QString Modificado;
    QString Creado;
    QString GuidIdentificacion;
    // The message of the last Guardar (empty after a successful one).
    QString Error;

    // Takes the number and copies that animal's row. Without a row the texts stay as they
    // were when the object already named this animal (what a caller set is saved with the
    // new row), and are emptied when it named another one (nothing of another animal is
    // carried into this one's row). False after a failure the controller ended.
    bool Init(qint32 idAnimal);

    // The animal whose transponder matches: both texts read as numbers are compared as
    // whole numbers of at least 15 digits (123 matches 000000000000123); others as given.
    // 0 when none.
    qint32 ObtenerIDAnimalPorTransponder(const QString& transponder);
    // The animal's ear tag / identification name; "" when it has no row.
    QString ObtenerOrejeraPorIdAnimal(qint32 idAnimal);
    QString ObtenerNombrePorIdAnimal(qint32 idAnimal);
    // IDAnimal of the first row whose Nombre (Orejera) equals the text, letter case ignored; 0 when none.
    qint32 ObtenerIDAnimalPorNombre(const QString& nombre);
    qint32 ObtenerIDAnimalPorOrejera(const QString& orejera);
    // The animal a milking-machine code names: its number when TipoIdentificacionDelaval
    // is 0 (or empty), else the animal of that identification name.
    qint32 ObtenerIDAnimalPorConfiguracionDelaval(const QString& codigo);

    // The messages, each followed by CR LF; "" when the object may be saved.
    QString ValidarDatos() const;
    // Validates, inserts the animal's row when missing, then writes every text and Modificado.
    bool Guardar();

    // One identification at a time: the plain member reloads the row, sets the value and
    // saves; PorId first takes the animal; SP saves the value the field holds. "" on
    // success, else the Error text.
    QString GrabarCertificadoADN(const QString& valor);
    QString GrabarCertificadoADNPorId(qint32 idAnimal, const QString& valor);
    QString GrabarCertificadoADNSP();
    QString GrabarSiniiga(const QString& valor);
    QString GrabarSiniigaPorId(qint32 idAnimal, const QString& valor);
    QString GrabarSiniigaSP();
    QString GrabarNombre(const QString& valor);
    QString GrabarNombrePorId(qint32 idAnimal, const QString& valor);
    QString GrabarNombreSP();
    QString GrabarTransponder(const QString& valor);
    QString GrabarTransponderSP();

    // The form the transponders are compared in (see ObtenerIDAnimalPorTransponder).
    static QString NormalizarTransponder(const QString& texto);

private:
    db::Database& base() const;
    // Runs a statement; a database that is no longer valid is replaced by the open farm's
    // and the statement runs once more.
    template <class F>
    void conReconexion(F&& f);
    void limpiar();
    // Names the animal; the texts of another animal are emptied first.
    void tomarAnimal(qint32 idAnimal);
    void CargarPropiedades(const db::Row& fila);
    QString grabar(const char* procedimiento, QString CIdentificacion::*campo, const QString& valor);
    qint32 idPorTexto(const char* procedimiento, const char* columna, const QString& texto);

    std::shared_ptr<db::Database> base_;
};

}  // namespace corv

#pragma once
// The entry of an animal into the farm (table EntradaAnimales): its motive, origin and
// movement permit, and the animal's first grazing stay. An object works on its own
// database (the open farm; the destination farm file during a transfer) and moves to the
// open farm when that database is no longer valid.
//
// Re-entries add rows for the same animal: the object works on the animal's latest entry,
// so an earlier stay's row is never rewritten by a later one.
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CPastoreo;

class CAnimalEntrada {
public:
    CAnimalEntrada();  // bound to the open farm (g_dbFinca)
    ~CAnimalEntrada();
    CAnimalEntrada(const CAnimalEntrada&) = delete;
    CAnimalEntrada& operator=(const CAnimalEntrada&) = delete;

    std::shared_ptr<db::Database> BaseDeDatos;
    qint32 IDEntradaAnimales = 0;
    QString Fecha;  // date text
    qint32 IDAnimal = 0;
    qint32 IDMotivoEntrada = 0;
    qint32 IDTransaccion = 0;
    qint32 IDGranja = 0;
    QString Origen;
    QString GuiaMovilizacion;
    QString Modificado;  // as loaded
    QString Creado;
    QString GuidAnimalEntrada;

    // Sets IDAnimal and loads the animal's latest entry; without one the rest stays.
    void Init(qint32 idAnimal);
    // Inserts the animal's entry when it has none (IDEntradaAnimales takes its key), then
    // writes every column and Modificado. False when an error made it leave.
    bool Guardar();
    // Saves the entry of the animal on that day, then leaves it one open stay in the
    // paddock from that day (its stays from that day on and its open ones removed first).
    // "" when both were saved, else one line per part that failed.
    QString RegistraEntrada(qint32 idAnimal, const QString& fecha, qint32 idPotrero);
    // The id of the entry motive of that name (letter case ignored), else that of "Otros";
    // 0 when neither exists or after a failure.
    qint32 BuscarMotivoIngreso(const QString& nombre);
    // The same after binding the object to that database (it stays bound).
    qint32 BuscarMotivoIngresoBD(const QString& nombre, std::shared_ptr<db::Database> base);

private:
    db::Database& base() const;
    template <class F>
    void conReconexion(F&& f);
    void CargarPropiedades(const db::Row& fila);

    std::unique_ptr<CPastoreo> pastoreo_;
};

}  // namespace corv

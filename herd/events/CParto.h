#pragma once
// One calving of a cow (table Partos): its number among her calvings, day, observation and
// type, and up to two calves. A calving is found by its mother and its day; a female calf
// also gets a row numbered 0 without a day. The calving in force on a date is the mother's
// highest-numbered calving dated on or before it.
//
// Validation (CParto_validar.cpp) numbers the calving, names the first calf when it has no
// name, and may mark the event as an embryonic reabsorption. Saving (CParto_guardar.cpp)
// creates the named calves (row, breed, birth weighing, entry and grazing in paddock 1, the
// female's row numbered 0) and then the calving row, in one transaction: a save that fails
// leaves nothing behind, so a retry makes no second calf.
//
// Observations with rules: 2 twins, 4 abortion (no calf), 5 mummified foetus, 6 stillbirth,
// 7 a calving without calves.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/db/database.h"

namespace corv {

class CParto {
public:
    qint32 IDAnimal = 0;  // the mother; BuscarPartoNacimiento takes the calf here
    qint32 NumParto = 0;  // IDParto
    QString Fecha;        // date text
    qint32 IDObservacion = 0;
    qint32 IdTipoParto = 0;
    QString FechaPrimerControl;  // loaded only
    qint32 IdCria1 = 0;
    bool SexoCria1 = false;  // true female
    QString NombreMadre;     // for default calf names only
    QString NombreCria1;     // the name the first calf is created under
    qint32 IDCria2 = 0;
    QString NombreCria2;
    bool SexoCria2 = false;
    QString Modificado;  // loaded only
    QString Creado;
    QString GuidParto;
    QString Error;  // the messages of the last validating save
    // True when the event is to be recorded as an embryonic reabsorption, not a calving.
    bool RegistrarReabsorcionEmbrionaria = false;

    // The first calf's sex under its other name.
    bool Sexo() const { return SexoCria1; }
    void setSexo(bool v) { SexoCria1 = v; }
    // Birth weights: written whole, read rounded (half to even); a loaded weight keeps its
    // decimals and is saved back unchanged.
    qint32 PesoCria1() const;
    void setPesoCria1(qint32 kilos) { pesoCria1_ = kilos; }
    qint32 PesoCria2() const;
    void setPesoCria2(qint32 kilos) { pesoCria2_ = kilos; }
    // 1 single, 2 twin males, 3 twin females, 4 twins of both sexes; 0 until BuscarPartoNacimiento.
    qint16 TipoNacimiento() const { return tipoNacimiento_; }

    // ---- Look-ups (CParto.cpp) -----------------------------------------------------------
    // Loads the calving in which the animal IDAnimal was born and sets TipoNacimiento.
    void BuscarPartoNacimiento();
    // The day of the animal's latest calving on or before the date; invalid when none.
    QDate ObtenerFechaUltimoParto(qint32 idAnimal, const QString& fecha);
    // The day of its first calving on or after the date; invalid when none.
    QDate ObtenerFechaPartoPosteriorA(qint32 idAnimal, const QString& fecha);
    // The calving that follows the date: the first one recorded on or after it, else the
    // expected calving of the gestation found after the last service; invalid when none.
    QDate ObtenerFechaPartoProyectado(qint32 idAnimal, const QString& fecha);
    // Loads the mother's highest-numbered calving dated on or before the date.
    void BuscarUltimoParto(qint32 idMadre, const QDate& fecha);
    // That calving's number; 0 when none.
    qint32 BuscarUltimoNumeroParto(qint32 idMadre, const QDate& fecha);
    // Loads the mother's calving of that day (the arguments are not copied into the fields).
    void Init(qint32 idMadre, const QString& fecha);

    // ---- Validation (CParto_validar.cpp) -------------------------------------------------
    QString ValidarDatos();
    QString ValidarParto(bool bolOmitirRepetido);
    QString ValidarIntervaloEntrePartos(qint32 idMadre, const QString& fecha, bool bolOmitirExistente);
    QString ValidarNombreCria(QString& pNombreCria, qint32 pIdCria, const QString& pNombreMadre, qint16 pNumCria,
                              qint32 pNumeroParto);

    // ---- Saving (CParto_guardar.cpp) -----------------------------------------------------
    // Takes the first calf from the recipient's latest embryo transfer since the day.
    void DefinirTransferenciaEmbriones(qint32 pIdMadre, const QDate& pFechaUltimoParto);
    // Refuses an event already marked as an embryonic reabsorption, else Guardar.
    bool GuardarMaquinaOrdeno(bool bolOmitirErrorRepetido, bool pValidar);
    // Validates when asked, creates the named calves, inserts the calving row when missing,
    // then updates it. All in one transaction: false leaves the farm file as it was.
    bool Guardar(bool bolOmitirErrorRepetido, bool pValidar);
    // Updates the calving row of the mother and day from the fields (nothing without a row).
    void GuardarDirecto();
    // Stamps Modificado on every calving row created at or after that moment.
    void ActualizarModificado(const QDateTime& sFechaHoraInicial);

private:
    void CargarPropiedades(const db::Row& fila);
    bool cargarConsulta(const char* procedimiento, const QString& sql, const db::Params& valores);
    qint32 CreaFichaAnimal(const QString& nombre, bool sexo, double peso, const QString& fecha, qint32 idMadre,
                           qint32 idPadre);
    qint32 CreaCria(const QString& nombre, bool sexo, const QString& fecha, qint32 idMadre, qint32 idPadre);
    void CreaParto0(qint32 idAnimal);
    qint32 BuscarPadre(qint32 idMadre, const QString& fecha);
    // The save of the calves and the row; false when it must be undone.
    bool guardarDentro(bool& reabsorcion);

    double pesoCria1_ = 0;
    double pesoCria2_ = 0;
    qint16 tipoNacimiento_ = 0;
};

}  // namespace corv

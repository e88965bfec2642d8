#pragma once
// One body-condition scoring: the score (1 to 6, fractions allowed) of one animal on one day
// (table CondicionCorporal, one row per animal and day), and the score in force on a date,
// counted from the animal's last calving.
#include <QDate>
#include <QString>

namespace corv {

class CCondicionCorporal {
public:
    qint32 IDAnimal = 0;
    QString Fecha;
    double Condicion = 0;
    QString Modificado;
    QString Creado;
    QString GuidCondicionCorporal;
    QString Error;

    // Sets IDAnimal, then loads one scoring of the animal.
    void Init(qint32 idAnimal);
    // The row of the animal and day: inserted (with Creado) when missing, then Condicion and
    // Modificado written. No validation.
    bool Guardar();
    // The latest score of the animal from its last calving on or before the date (every
    // scoring up to the date when it has none) to the date; 0 when none or NULL.
    double ObtenerCondicionCorporalPorFecha(qint32 idAnimal, const QDate& fecha);
    // The checks, every one in order; false with the messages in Error.
    bool ValidarDatos();
};

}  // namespace corv

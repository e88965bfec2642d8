#pragma once
// One weighing: the weight of one animal on one day (table Pesajes, one row per animal and
// day), with the body condition noted at the same time. The model of the event records:
// Init loads by key, Guardar inserts the key row when missing and then updates it,
// ValidarDatos collects the messages in Error.
#include <QDate>
#include <QString>

namespace corv {

class CPesaje {
public:
    qint32 IDAnimal = 0;
    QString Fecha;  // date text
    double Peso = 0;
    double Condicion = 0;  // 0 when none was noted
    QString Modificado;
    QString Creado;
    QString GuidPesaje;
    QString Error;

    // Sets IDAnimal and Fecha, then loads that animal's weighing of that day.
    void Init(qint32 idAnimal, const QDate& fecha);
    // Loads the latest weighing of the animal on or before the date (an invalid date: today).
    void ObtenerUltimoPesaje(qint32 idAnimal, const QDate& fecha = QDate());
    // The row of the animal and day: inserted when missing, then Peso, Condicion and
    // Modificado written. False when an error made it leave.
    bool Guardar();
    // Sets IDAnimal, Fecha and Peso, then saves (Condicion as the object holds it).
    void RegistraPesaje(qint32 idAnimal, const QString& fecha, double peso);
    // The checks, every one in order; false with the messages in Error.
    bool ValidarDatos();
};

}  // namespace corv

#pragma once
// An abortion of a female (table Abortos, one row per female and day): its number among
// her abortions, the foetal age (from her latest palpation, else her latest service since
// her last calving), the foetus's sex and remarks. A calving event whose foetus is under
// 150 days is an embryonic reabsorption instead.
#include <QString>

namespace corv {

class CParto;

class CAborto {
public:
    qint32 IDAnimal = 0;
    qint32 Aborto = 0;
    QString Fecha;
    qint32 EdadFeto = 0;
    bool Sexo = false;
    QString Observaciones;
    QString Modificado;
    QString Creado;
    QString GuidAborto;
    QString Error;  // never set by the class

    // Load the female's abortion with that number / on that day (the fields are not preset).
    void Init(qint32 idAnimal, qint32 pAborto);
    void BuscarAbortoPorFecha(qint32 idAnimal, const QString& fecha);
    // The number of her abortion on that day; 0 when none.
    qint32 ObtenerAbortoPorFecha(qint32 idAnimal, const QString& fecha);
    // The foetal age in days on that day.
    qint16 ObtenerEdadFeto(qint32 idAnimal, const QString& pFechaAborto);
    // One more than the number of her latest abortion; 1 for the first.
    qint16 ObtenerNumeroAborto(qint32 idAnimal);
    // Her abortion's number on that day, or the number a new one takes.
    qint16 ObtenerNumeroAbortoPorFecha(qint32 idAnimal, const QString& fecha);
    // Numbers it, works out the foetal age, saves the row of the female and day.
    bool Guardar();
    // True when the calving is to be taken as a reabsorption: its foetus under 150 days.
    bool EsReabsorcionEmbrionaria(const CParto& oParto);
};

}  // namespace corv

#pragma once
// A drying off of a cow (table Secado, one row per cow and day) with the days she had
// been in milk since her last calving, and her projected drying off: 60 days before her
// projected calving.
#include <QDate>
#include <QString>

namespace corv {

class CSecado {
public:
    qint32 IDAnimal = 0;
    QString Fecha;
    qint16 DiasLactancia = 0;
    QString Modificado;
    QString Creado;
    QString GuidSecado;
    QString Error;

    // Loads the drying off of that cow on that day (the fields are not preset).
    void Init(qint32 idAnimal, const QString& fecha);
    QString ValidarDatos();
    // The field checks, a later drying off, one on the same day (unless omitted); when
    // valid, DiasLactancia is worked out.
    QString ValidarSecado(bool bolOmitirExistente);
    // Days from the cow's latest calving on or before the day; 0 when none.
    qint16 ObtenerDiasLactancia(qint32 idAnimal, const QString& fecha);
    bool Guardar(bool bolOmitirExistente);
    // 60 days before the projected calving, as date text; "" when none.
    QString ObtenerFechaProyectadaSecado(qint32 idAnimal, const QDate& fecha);
    // The drying off in the lactation running on the date, as date text; "" when none.
    QString ObtenerFechaSecadoPorFecha(qint32 idAnimal, const QDate& fecha);
};

}  // namespace corv

#pragma once
// A curative treatment: one treatment of one animal for one diagnosis on one day (table
// Curativa; the four key columns identify a row), and the automatic rows that reproductive
// events imply (diagnosis 19 abortion, 20 mummified foetus, 21 stillbirth, 23 embryonic
// reabsorption; treatment 0, detail "+"). CListaPreventiva keeps the treatment catalogue in
// step with the supply items.
#include <QString>

namespace corv {

class CCurativa {
public:
    qint32 IDAnimal = 0;
    qint32 IDDiagnostico = 0;
    QString Fecha;
    QString Tratamiento;
    double Valor = 0;
    QString Modificado;
    QString Creado;
    QString GuidCurativa;
    qint32 IDTratamiento = 0;
    qint32 IDListaCuentasKardex = 0;
    QString Error;

    // Loads the row with that key (the fields are not preset).
    void Init(qint32 idAnimal, qint32 idDiagnostico, qint32 idTratamiento, const QString& fecha);
    // The row of the key: inserted (with Creado) when missing, then detail, quantity,
    // account and Modificado written. No validation.
    bool Guardar();
    // True when the animal has a curative row of diagnosis 23 on that day.
    bool ObtenerReabsorcionEmbrionaria(qint32 idAnimal, const QString& fecha);
    // The automatic row of a calving observation (4, 5, 6); false for any other code.
    bool IngresarCurativaPorTipoParto(qint32 idObservacion, const QString& fecha, qint32 idAnimal);
    // An automatic row with that diagnosis (treatment as held: 0 on the shared object).
    bool IngresarCurativa(qint32 idDiagnostico, const QString& fecha, qint32 idAnimal);
    // The checks, every one in order, appended to Error; an empty detail becomes " ".
    bool ValidarDatos();
};

class CListaPreventiva {
public:
    qint32 IDPreventiva = 0;
    QString DescripcionTratamiento;
    QString Modificado;
    QString Creado;
    QString GuidListaTratamientoPreventivo;

    // Sets the description and loads the row of that description.
    void Init(const QString& descripcion);
    // Inserts the row of the description when missing (IDPreventiva takes its id), then
    // refreshes it.
    bool Guardar();
};

}  // namespace corv

#pragma once
// One lameness scoring: the locomotion score (1 to 5) of one animal on one day, the limbs
// affected and the treatment (table Cojeras, numbered rows; at most one per animal and day
// through this class). basCojera::ValidarGridCojera checks the current row of any grid that
// edits lameness scorings with the same messages.
#include <QString>

namespace corv::grid {
class DataGrid;
}

namespace corv {

class CCojeras {
public:
    qint32 IDCojera = 0;
    qint32 IDAnimal = 0;
    QString Fecha;
    qint16 PuntajeLocomocion = 0;
    bool Atras_Der = false;
    bool Atras_Izq = false;
    bool Adelante_Der = false;
    bool Adelante_Izq = false;
    QString Tratamiento;
    QString Error;
    QString Modificado;
    QString Creado;
    QString GuidCojera;

    // Sets IDAnimal, then loads one scoring of the animal.
    void Init(qint32 idAnimal);
    // Validates into Error; when it is empty, the row of the animal and day (inserted when
    // missing, IDCojera taking its number) gets every field and Modificado.
    bool Guardar();
    // The messages, each followed by CR LF, in check order; "" when the scoring is valid.
    QString ValidarCojera() const;
};

namespace basCojera {
// Copies the grid's current row (cells by the column names of Cojeras) into a new scoring
// and returns its ValidarCojera text. Cells that cannot be converted leave 0 or false.
QString ValidarGridCojera(grid::DataGrid& grilla);
}  // namespace basCojera

}  // namespace corv

#pragma once
// The exit of one animal from the farm (table SalidaAnimales, at most one row per animal).
// Only what the readers need so far: loading an exit and reading its names. The save,
// the validation and the grazing close-out come with the exits window.
#include <QString>

namespace corv {

class CSalidaAnimal {
public:
    qint32 IDSalidaAnimales = 0;
    QString Fecha;  // "dd/mm/yyyy"; "" when there is none
    qint32 IDAnimal = 0;
    qint32 IDMotivoSalida = 0;  // ListaMotivosSalida; -1 when the animal row has none
    qint32 IDDiagnostico = 0;   // ListaDiagnosticos (cause of death)
    qint32 IDTransaccion = 0;
    qint32 Destino = 0;  // ListaDestino
    QString GuiaMovilizacion;
    QString Factura;
    QString ActaDefuncion;
    QString Observaciones;
    double Peso = 0;
    double Valor = 0;

    // Loads the animal's exit row; without one, only the exit date and reason kept in
    // the animal's own row (older farm files). Nothing is loaded when neither exists.
    // Columns that an older farm file lacks stay as they were.
    void Init(qint32 idAnimal);

    // Catalogue names of the ids; "" when the catalogue has no such row.
    QString MotivoSalida() const;
    QString Diagnostico() const;
    QString DestinoDescripcion() const;
};

}  // namespace corv

#pragma once
// The exit of one animal from the farm (table SalidaAnimales, at most one row per animal):
// loading, the names of its catalogue ids, validation, and the whole exit (the row, the
// animal's grazing, the animal's own exit columns and the exit weighing).
//
// Everything runs on the open farm (g_dbFinca). Failures go to the error controller under
// the operation's name and "CSalidaAnimal".
#include <QDate>
#include <QString>

namespace corv {

class CSalidaAnimal {
public:
    qint32 IDSalidaAnimales = 0;  // loaded, never written
    QString Fecha;                // "dd/mm/yyyy"; "" when there is none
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
    QString Modificado;  // loaded only; every save stamps the row's own
    QString Creado;
    QString GuidAnimalSalida;

    // The messages of Validar, each followed by CR LF; never emptied by the class.
    const QString& Error() const { return m_error; }

    // Loads the animal's exit row; without one, only the exit date and reason kept in
    // the animal's own row (older farm files). Nothing is loaded when neither exists.
    // Columns that an older farm file lacks stay as they were.
    void Init(qint32 idAnimal);

    // Catalogue names of the ids; "" when the catalogue has no such row. The setters look
    // the name up (letter case ignored) and set the id, 0 when the catalogue lacks it.
    QString MotivoSalida() const;
    void setMotivoSalida(const QString& nombre);
    QString Diagnostico() const;
    void setDiagnostico(const QString& descripcion);
    QString DestinoDescripcion() const;
    void setDestinoDescripcion(const QString& descripcion);

    // The death motive ("Muerte", "Muerto" or "Muerta", any case); 0 when none.
    qint32 ObtenerIdMotivoSalidaMuerte();
    // The motive with that name (letter case ignored); 0 when none. The whole id: a
    // catalogue that has grown past 32767 keeps finding its own rows.
    qint32 BuscarMotivoSalida(const QString& nombre);

    // Appends the message of every failing check to Error; true when all passed.
    bool Validar();

    // The animal's exit row: inserted when missing, then updated from the fields with
    // Modificado now. No validation.
    bool Guardar();
    // The whole exit: Guardar, the grazing stays from the exit day on deleted (logged for
    // the web copy), the latest remaining stay reopened and every open stay closed on the
    // exit day, the animal marked gone, and the exit weighing when Peso is above 0. One
    // transaction: a step that makes it leave undoes the others, so a retry starts clean.
    bool GuardarSalidaPastoreo();

    // One weighing per animal and day (CPesaje): the day's weighing takes the weight, or a
    // new one is inserted. False when the save failed.
    static bool GrabarPesaje(qint32 idAnimal, const QDate& fecha, double peso);

    // The exit day; invalid when Fecha names no date.
    QDate fechaSalida() const;

private:
    bool ValidarAsociacion();
    bool ValidarAsociacionCampolira();

    QString m_error;
};

}  // namespace corv

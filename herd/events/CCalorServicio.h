#pragma once
// A heat or a service of a female (table CaloresServicios, one row per female and day;
// EsServicio tells a service from a heat). A new service is judged against her last
// calving, the palpation that found her pregnant and her previous service; with the farm's
// switch parameters on, its save records the pregnancy it shows lost: an embryonic
// reabsorption, an empty palpation, or the removal of that pregnancy's embryo transfer.
#include <QDate>
#include <QString>
#include <memory>

namespace corv {

class CParto;
class CPalpacion;

class CCalorServicio {
public:
    CCalorServicio();
    ~CCalorServicio();
    CCalorServicio(const CCalorServicio&) = delete;
    CCalorServicio& operator=(const CCalorServicio&) = delete;

    qint32 IDAnimal = 0;
    qint32 IDToro = 0;  // a bull's or a straw's IDAnimal; 0 for a heat without service
    qint32 IDEmpleado = 0;
    QString Fecha;
    QString Observaciones;
    bool EsServicio = false;
    qint32 IDMadreGenetica = 0;
    bool EsTransferencia = false;
    QString Modificado;
    QString Creado;
    QString GuidCalorServicio;
    QString Error;

    // Sets IDAnimal and loads the first row of that female the table returns.
    void Init(qint32 idAnimal);
    // The date checks: empty, not a date, or a day that already holds a service.
    QString ValidarDatos();
    // The date checks, then the checks against her history; keeps what Guardar needs.
    QString ValidarServicio(bool bolOmitirRepetido);
    // Loads her latest service dated before the day and after her last calving on or before
    // it; a new object keeps IDAnimal 0 when there is none.
    void ObtenerUltimoServicio(qint32 idAnimal, const QString& fecha);
    // Validates into Error; saves the row of her day; then records the consequences the
    // switch parameters ask for. The service row and its consequences are one transaction.
    bool Guardar(bool bolOmitirRepetido);

    // What the last service validation found (for tests and the dialogs).
    qint16 intervalo() const { return intervalo_; }
    qint32 diasGestacionEncontrados() const { return diasGestacion_; }

private:
    qint16 intervalo_ = 0;
    bool transferencia_ = false;
    qint32 diasGestacion_ = 0;
    std::unique_ptr<CParto> parto_;
    std::unique_ptr<CPalpacion> palpacion_;
};

}  // namespace corv

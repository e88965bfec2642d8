#pragma once
// A pregnancy palpation of a female (table Palpaciones, one row per female and day): the
// findings on the ovaries, uterus, cervix and secretions (ListaHallazgos), the gestation
// days found (0: empty), the treatment and the expected calving date that follows. It is
// judged against her last calving (the conception may not fall before it), her previous
// palpation (a pregnancy lost since) and a palpation already on that day.
#include <QDate>
#include <QString>
#include <memory>

namespace corv {

class CPalpacion {
public:
    CPalpacion();
    ~CPalpacion();
    CPalpacion(const CPalpacion&) = delete;
    CPalpacion& operator=(const CPalpacion&) = delete;

    qint32 IDAnimal = 0;
    qint32 IDHallazgoOvarico = 0;
    qint32 IDHallazgoUtero = 0;
    qint32 IDHallazgoCervix = 0;
    qint32 IDHallazgoSecrecion = 0;
    QString Fecha;
    qint32 DiasGestacion = 0;
    bool EstimarPorPalpacion = false;
    QString Tratamiento;
    QString Modificado;
    qint32 IDVitTecnico = 0;
    QString Creado;
    QString GuidPalpacion;
    QString Error;

    // Read only: set by loads and by Guardar.
    const QString& FechaPartoEsperado() const { return fechaPartoEsperado_; }

    // The findings and the technician by their catalogue text (the exact text; none: id 0).
    QString HallazgoOvarico() const;
    void setHallazgoOvarico(const QString& texto);
    QString HallazgoUtero() const;
    void setHallazgoUtero(const QString& texto);
    QString HallazgoCervix() const;
    void setHallazgoCervix(const QString& texto);
    QString HallazgoSecrecion() const;
    void setHallazgoSecrecion(const QString& texto);
    QString VitTecnico() const;
    void setVitTecnico(const QString& texto);

    // Loads the palpation of the animal on that day / the latest on or before the day /
    // the latest from the first day to the second (both included). Without one nothing changes.
    void Init(qint32 idAnimal, const QString& fecha);
    void ObtenerUltimaPalpacion(qint32 idAnimal, const QString& fecha);
    void BuscarPalpacionEntreFechas(qint32 idAnimal, const QString& pFechaInicial, const QString& pFechaFinal);

    QString ValidarDatos();
    QString ValidarPalpacion(bool bolOmitirRepetido);
    // Days from the animal's last service (since its last calving) to Fecha; 0 when none.
    qint32 ObtenerDiasGestacion();
    // The gestation days at the date from the latest palpation since the last calving.
    qint32 ObtenerDiasGestacionPorUltimaPalpacionFecha(qint32 idAnimal, const QString& pFechaFinal);
    // Fecha - DiasGestacion + the farm's gestation length, as "yyyy-MMM-dd".
    QString ObtenerFechaPartoEsperado();
    // Validates into Error; saves the row of the animal and day (with the expected calving
    // when pregnant). False when refused or when an error made it leave.
    bool Guardar(bool bolOmitirRepetido);

private:
    QString fechaPartoEsperado_;
    std::unique_ptr<CPalpacion> anterior_;  // the previous palpation, for the loss check
};

}  // namespace corv

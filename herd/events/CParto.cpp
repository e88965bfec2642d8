#include "herd/events/CParto.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/CCalorServicio.h"
#include "herd/events/RegistroEvento.h"
#include "herd/health/CPalpacion.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CParto");
}  // namespace

qint32 CParto::PesoCria1() const { return conv::toInt(QVariant(conv::roundHalfEven(pesoCria1_))); }

qint32 CParto::PesoCria2() const { return conv::toInt(QVariant(conv::roundHalfEven(pesoCria2_))); }

void CParto::CargarPropiedades(const db::Row& f) {
    registro::cargar(f, "IDAnimal", IDAnimal);
    registro::cargar(f, "IDParto", NumParto);
    registro::cargar(f, "IDObservacion", IDObservacion);
    registro::cargar(f, "IDTipoParto", IdTipoParto);
    registro::cargarFecha(QStringLiteral("Fecha"), f, Fecha);
    registro::cargarFecha(QStringLiteral("FechaPrimerControl"), f, FechaPrimerControl);
    registro::cargar(f, "IDCria", IdCria1);
    registro::cargar(f, "Sexo", SexoCria1);
    registro::cargar(f, "Peso", pesoCria1_);
    registro::cargar(f, "IDCria2", IDCria2);
    registro::cargar(f, "SexoCria2", SexoCria2);
    registro::cargar(f, "PesoCria2", pesoCria2_);
    registro::cargarFecha(QStringLiteral("Modificado"), f, Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, Creado);
    registro::cargar(f, "GuidParto", GuidParto);
}

bool CParto::cargarConsulta(const char* procedimiento, const QString& sql, const db::Params& valores) {
    Procedimiento p(QString::fromLatin1(procedimiento), kClase);
    p.paso = 1;
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] { fila = BaseFinca().firstRow(sql, valores); })) return false;
    if (!fila) return false;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    return c.ejecutar([&] { CargarPropiedades(*fila); });
}

void CParto::Init(qint32 idMadre, const QString& fecha) {
    cargarConsulta("Init", QStringLiteral("SELECT * FROM Partos WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                   {idMadre, registro::diaDb(fecha)});
}

void CParto::BuscarPartoNacimiento() {
    if (!cargarConsulta("BuscarPartoNacimiento",
                        QStringLiteral("SELECT * FROM Partos WHERE IDCria = ? OR IDCria2 = ? LIMIT 1"),
                        {IDAnimal, IDAnimal}))
        return;
    if (IDCria2 == 0)
        tipoNacimiento_ = 1;
    else if (SexoCria1 && SexoCria2)
        tipoNacimiento_ = 3;
    else if (!SexoCria1 && !SexoCria2)
        tipoNacimiento_ = 2;
    else
        tipoNacimiento_ = 4;
}

QDate CParto::ObtenerFechaUltimoParto(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerFechaUltimoParto"), kClase);
    p.paso = 1;
    QDate dia;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND "
                           "date(Fecha) <= date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
            {idAnimal, registro::diaDb(fecha)});
        dia = v.isValid() ? conv::dateFromDb(v, false) : QDate();
    });
    return dia;
}

QDate CParto::ObtenerFechaPartoPosteriorA(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerFechaPartoPosteriorA"), kClase);
    p.paso = 1;
    QDate dia;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND "
                           "date(Fecha) >= date(?) ORDER BY date(Fecha) LIMIT 1"),
            {idAnimal, registro::diaDb(fecha)});
        dia = v.isValid() ? conv::dateFromDb(v, false) : QDate();
    });
    return dia;
}

QDate CParto::ObtenerFechaPartoProyectado(qint32 idAnimal, const QString& fecha) {
    const QDate registrado = ObtenerFechaPartoPosteriorA(idAnimal, fecha);
    if (registrado.isValid()) return registrado;
    Procedimiento p(QStringLiteral("ObtenerFechaPartoProyectado"), kClase);
    p.paso = 1;
    QDate resultado;
    p.ejecutar([&] {
        CCalorServicio servicio;
        servicio.ObtenerUltimoServicio(idAnimal, fecha);
        if (servicio.Fecha.isEmpty()) return;
        CPalpacion palpacion;
        palpacion.BuscarPalpacionEntreFechas(idAnimal, servicio.Fecha, fecha);
        if (palpacion.DiasGestacion > 0) resultado = registro::dia(palpacion.FechaPartoEsperado());
    });
    return resultado;
}

void CParto::BuscarUltimoParto(qint32 idMadre, const QDate& fecha) {
    cargarConsulta("BuscarUltimoParto",
                   QStringLiteral("SELECT * FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND "
                                  "date(Fecha) <= date(?) ORDER BY IDParto DESC LIMIT 1"),
                   {idMadre, registro::diaDb(fecha)});
}

qint32 CParto::BuscarUltimoNumeroParto(qint32 idMadre, const QDate& fecha) {
    Procedimiento p(QStringLiteral("BuscarUltimoNumeroParto"), kClase);
    p.paso = 1;
    qint32 numero = 0;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? AND "
                                                             "Fecha IS NOT NULL AND date(Fecha) <= date(?) "
                                                             "ORDER BY IDParto DESC LIMIT 1"),
                                              {idMadre, registro::diaDb(fecha)});
        numero = v.isValid() ? conv::toInt(v) : 0;
    });
    return numero;
}

}  // namespace corv

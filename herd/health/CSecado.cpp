#include "herd/health/CSecado.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/RegistrosCompartidos.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CSECADO");
constexpr qint32 kDiasAntesDelParto = 60;
}  // namespace

void CSecado::Init(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Secado WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                                     {idAnimal, registro::diaDb(fecha)});
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDAnimal", IDAnimal);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, Fecha);
        registro::cargar(*f, "DiasLactancia", DiasLactancia);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidSecado", GuidSecado);
    });
}

QString CSecado::ValidarDatos() {
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("El animal es inválido."));
    const QDate dia = registro::dia(Fecha);
    if (!dia.isValid())
        registro::agregar(m, QStringLiteral("El valor capturado no es una fecha."));
    else if (dia > QDate::currentDate())
        registro::agregar(m, QStringLiteral("La fecha no puede ser mayor a hoy"));
    return m;
}

QString CSecado::ValidarSecado(bool bolOmitirExistente) {
    QString m = ValidarDatos();
    const QDate dia = registro::dia(Fecha);
    // Without a day there is nothing to compare with: the date message says it all.
    if (!dia.isValid()) return m;
    Procedimiento p(QStringLiteral("ValidarSecado"), kClase);
    p.paso = 1;
    p.ejecutar([&] {
        db::Database& db = BaseFinca();
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND date(Fecha) > date(?) LIMIT 1"),
                       {IDAnimal, registro::diaDb(dia)})
                 .isNull())
            registro::agregar(m, QStringLiteral("Existe un secado posterior a la fecha."));
        if (!bolOmitirExistente &&
            !db.scalar(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                       {IDAnimal, registro::diaDb(dia)})
                 .isNull())
            registro::agregar(m, QStringLiteral("Existe un secado en esa fecha."));
    });
    if (m.isEmpty()) DiasLactancia = ObtenerDiasLactancia(IDAnimal, Fecha);
    return m;
}

qint16 CSecado::ObtenerDiasLactancia(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerDiasLactancia"), kClase);
    p.paso = 1;
    qint16 dias = 0;
    p.ejecutar([&] {
        const QDate parto = compartidos::parto().ObtenerFechaUltimoParto(idAnimal, fecha);
        if (!parto.isValid()) return;
        dias = static_cast<qint16>(qBound<qint64>(qint64(0), registro::dias(parto, registro::dia(fecha)), qint64(32767)));
    });
    return dias;
}

bool CSecado::Guardar(bool bolOmitirExistente) {
    Error = ValidarSecado(bolOmitirExistente);
    if (!Error.isEmpty()) return false;
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND date(Fecha) = date(?)"), {IDAnimal, dia})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia, Modificado, Creado) "
                                   "VALUES (?, ?, ?, now(), now())"),
                    {IDAnimal, dia, DiasLactancia});
        db.exec(QStringLiteral("UPDATE Secado SET DiasLactancia = ?, Modificado = now() WHERE IDAnimal = ? AND "
                               "date(Fecha) = date(?)"),
                {DiasLactancia, IDAnimal, dia});
        t.commit();
    });
}

QString CSecado::ObtenerFechaProyectadaSecado(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("ObtenerFechaProyectadaSecado"), kClase);
    p.paso = 1;
    QString texto;
    p.ejecutar([&] {
        const QDate parto = compartidos::parto().ObtenerFechaPartoProyectado(idAnimal, registro::texto(fecha));
        if (parto.isValid()) texto = registro::texto(parto.addDays(-kDiasAntesDelParto));
    });
    return texto;
}

QString CSecado::ObtenerFechaSecadoPorFecha(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("ObtenerFechaSecadoPorFecha"), kClase);
    p.paso = 1;
    QString texto;
    p.ejecutar([&] {
        const QDate parto = compartidos::parto().ObtenerFechaUltimoParto(idAnimal, registro::texto(fecha));
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Fecha FROM Secado WHERE IDAnimal = ? AND (? IS NULL OR date(Fecha) >= date(?)) AND "
                           "date(Fecha) <= date(?) LIMIT 1"),
            {idAnimal, registro::diaDb(parto), registro::diaDb(parto), registro::diaDb(fecha)});
        if (v.isValid()) texto = registro::texto(conv::dateFromDb(v, false));
    });
    return texto;
}

}  // namespace corv

#include "herd/health/CAborto.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/RegistrosCompartidos.h"
#include "herd/events/CCalorServicio.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "herd/health/CPalpacion.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kClase = QStringLiteral("CABORTOS");
constexpr qint16 kEdadReabsorcion = 150;

void cargarFila(CAborto& a, const char* procedimiento, const QString& condicion, const db::Params& valores) {
    Procedimiento p(QString::fromLatin1(procedimiento), kClase);
    p.paso = 1;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Abortos WHERE IDAnimal = ? AND ") + condicion +
                                         QStringLiteral(" LIMIT 1"),
                                     valores);
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDAnimal", a.IDAnimal);
        registro::cargar(*f, "Aborto", a.Aborto);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, a.Fecha);
        registro::cargar(*f, "EdadFeto", a.EdadFeto);
        registro::cargar(*f, "Sexo", a.Sexo);
        registro::cargar(*f, "Observaciones", a.Observaciones);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, a.Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, a.Creado);
        registro::cargar(*f, "GuidAborto", a.GuidAborto);
    });
}

}  // namespace

void CAborto::Init(qint32 idAnimal, qint32 pAborto) {
    cargarFila(*this, "Init", QStringLiteral("Aborto = ?"), {idAnimal, pAborto});
}

void CAborto::BuscarAbortoPorFecha(qint32 idAnimal, const QString& fecha) {
    cargarFila(*this, "BuscarAbortoPorFecha", QStringLiteral("date(Fecha) = date(?)"), {idAnimal, registro::diaDb(fecha)});
}

qint32 CAborto::ObtenerAbortoPorFecha(qint32 idAnimal, const QString& fecha) {
    Procedimiento p(QStringLiteral("ObtenerAbortoPorFecha"), kClase);
    p.paso = 1;
    qint32 numero = 0;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Aborto FROM Abortos WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
            {idAnimal, registro::diaDb(fecha)});
        numero = v.isValid() ? conv::toInt(v) : 0;
    });
    return numero;
}

qint16 CAborto::ObtenerEdadFeto(qint32 idAnimal, const QString& pFechaAborto) {
    Procedimiento p(QStringLiteral("ObtenerEdadFeto"), kClase);
    p.paso = 1;
    qint64 edad = 0;
    const QDate dia = registro::dia(pFechaAborto);
    p.ejecutar([&] {
        CPalpacion palpacion;
        palpacion.ObtenerUltimaPalpacion(idAnimal, pFechaAborto);
        if (palpacion.IDAnimal != 0)
            edad = palpacion.DiasGestacion + registro::dias(registro::dia(palpacion.Fecha), dia);
        if (edad != 0) return;
        CCalorServicio servicio;
        servicio.ObtenerUltimoServicio(idAnimal, pFechaAborto);
        edad = servicio.IDAnimal != 0 ? registro::dias(registro::dia(servicio.Fecha), dia) : 0;
    });
    return static_cast<qint16>(qBound<qint64>(qint64(-32768), edad, qint64(32767)));
}

qint16 CAborto::ObtenerNumeroAborto(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("ObtenerNumeroAborto"), kClase);
    p.paso = 1;
    qint16 numero = 1;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Aborto FROM Abortos WHERE IDAnimal = ? ORDER BY date(Fecha) DESC LIMIT 1"), {idAnimal});
        numero = static_cast<qint16>((v.isValid() ? conv::toInt(v) : 0) + 1);
    });
    return numero;
}

qint16 CAborto::ObtenerNumeroAbortoPorFecha(qint32 idAnimal, const QString& fecha) {
    const qint32 delDia = ObtenerAbortoPorFecha(idAnimal, fecha);
    if (delDia > 0) return static_cast<qint16>(delDia);
    return ObtenerNumeroAborto(idAnimal);
}

bool CAborto::Guardar() {
    Aborto = ObtenerNumeroAbortoPorFecha(IDAnimal, Fecha);
    EdadFeto = ObtenerEdadFeto(IDAnimal, Fecha);
    if (Observaciones.isEmpty()) Observaciones = QStringLiteral(" ");
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Abortos WHERE IDAnimal = ? AND date(Fecha) = date(?)"), {IDAnimal, dia})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Abortos (IDAnimal, Aborto, Fecha, EdadFeto, Sexo, Observaciones, "
                                   "Modificado, Creado) VALUES (?, ?, ?, ?, ?, ?, now(), now())"),
                    {IDAnimal, Aborto, dia, EdadFeto, Sexo, Observaciones});
        db.exec(QStringLiteral("UPDATE Abortos SET Aborto = ?, EdadFeto = ?, Sexo = ?, Observaciones = ?, "
                               "Modificado = now() WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                {Aborto, EdadFeto, Sexo, Observaciones, IDAnimal, dia});
        t.commit();
    });
}

bool CAborto::EsReabsorcionEmbrionaria(const CParto& oParto) {
    if (oParto.IDAnimal <= 0) return false;
    return compartidos::aborto().ObtenerEdadFeto(oParto.IDAnimal, oParto.Fecha) < kEdadReabsorcion;
}

}  // namespace corv

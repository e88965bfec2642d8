// Palpations ("Palpaciones"): the reaction to a female or an estimate method chosen in a
// row (the gestation days from her latest service of the cycle, the expected calving), the
// row's checks (the method) and its last check before it is written (a conception that
// falls before the calving).
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace c = corv::columnas::Palpaciones;

namespace {

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

QDate fechaDe(const std::optional<corv::db::Row>& f) {
    return f ? corv::conv::dateFromDb(f->value(QStringLiteral("Fecha")), false) : QDate();
}

// The female's latest embryonic reabsorption (diagnosis 23); null when none.
QDate ultimaReabsorcion(const QVariant& hembra) {
    const QVariant v = corv::BaseFinca().scalar(
        QStringLiteral("SELECT MAX(date(Fecha)) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 23"), {hembra});
    return corv::conv::dateFromDb(v, false);
}

}  // namespace

void frmDatos::ReaccionPalpaciones(int col) {
    corv::db::Database& db = corv::BaseFinca();
    const QVariant hembra = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    // The gestation counted from a service, and the calving it gives.
    const auto desdeServicio = [&](const std::optional<corv::db::Row>& servicio) {
        if (!servicio) {
            grdDatos.column(c::DiasGestacion).setValue(0);
            return false;
        }
        const qint32 dias = qint32(fechaDe(servicio).daysTo(*fecha));
        grdDatos.column(c::DiasGestacion).setValue(dias);
        grdDatos.column(c::FechaPartoEsperado).setValue(diaDb(corv::basDatos::CalculaFechaParto(*fecha, dias)));
        return true;
    };

    if (col == c::EstimarPorPalpacion) {
        grdDatos.column(c::FechaPartoEsperado).setValue(QVariant());
        if (vacio(hembra) || !fecha) return;
        const auto metodo = comoNumero(grdDatos.column(c::EstimarPorPalpacion).value());
        if (metodo && *metodo == 0) {
            // By service: her latest service by the palpation's day.
            desdeServicio(db.firstRow(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND "
                                                     "EsServicio <> 0 AND date(Fecha) <= date(?) "
                                                     "ORDER BY date(Fecha) DESC LIMIT 1"),
                                      {hembra, diaDb(*fecha)}));
        } else if (metodo && *metodo != 0) {
            // By palpation: the days the user found.
            const QVariant escritos = grdDatos.column(c::DiasGestacion).value();
            if (vacio(escritos)) {
                informar(QStringLiteral("Debe capturar los dias estimados de gestación."));
                grdDatos.column(c::FechaPartoEsperado).setValue(QVariant());
                grdDatos.column(c::EstimarPorPalpacion).setValue(QVariant());
                return;
            }
            const double dias = comoNumero(escritos).value_or(0);
            if (dias > 0)
                grdDatos.column(c::FechaPartoEsperado)
                    .setValue(diaDb(corv::basDatos::CalculaFechaParto(*fecha, qint32(corv::conv::roundHalfEven(dias)))));
        }
        return;
    }
    if (col != c::IDAnimal) return;
    if (!fecha) {
        rehusar(QStringLiteral("Debe capturar la fecha."));
        return;
    }
    const QVariant dia = diaDb(*fecha);
    if (!db.scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                   {hembra, dia})
             .isNull()) {
        corv::ui::msgBox(QStringLiteral("Ya existe una palpación registrada en esta fecha."),
                         corv::ui::vbOKOnly | corv::ui::vbExclamation, QStringLiteral("Palpaciones"));
        corv::g_bCancelarGrilla = true;
        return;
    }
    // The services of the current gestation: after her latest real calving and after her
    // latest reabsorption, and none after the palpation's day.
    const QDate reabsorcion = ultimaReabsorcion(hembra);
    const auto parto = db.firstRow(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto > 0 "
                                                  "AND Fecha IS NOT NULL ORDER BY date(Fecha) DESC LIMIT 1"),
                                   {hembra});
    std::optional<corv::db::Row> servicio;
    if (parto) {
        const QDate desde = reabsorcion.isValid() && reabsorcion > fechaDe(parto) ? reabsorcion : fechaDe(parto);
        servicio = db.firstRow(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                              "AND date(Fecha) > date(?) AND date(Fecha) <= date(?) "
                                              "ORDER BY date(Fecha) DESC LIMIT 1"),
                               {hembra, diaDb(desde), dia});
    } else {
        const QDate desde = reabsorcion.isValid() ? reabsorcion : QDate(1900, 1, 1);
        servicio = db.firstRow(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                              "AND date(Fecha) >= date(?) AND date(Fecha) <= date(?) "
                                              "ORDER BY date(Fecha) DESC LIMIT 1"),
                               {hembra, diaDb(desde), dia});
    }
    if (desdeServicio(servicio)) grdDatos.column(c::EstimarPorPalpacion).setValue(0);

    const auto ultimo = db.firstRow(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL "
                                                   "ORDER BY date(Fecha) DESC LIMIT 1"),
                                    {hembra});
    const QDate ultimoParto = fechaDe(ultimo);
    corv::g_dtFechaUltimoParto = ultimoParto;
    const auto palpacion =
        ultimoParto.isValid()
            ? db.firstRow(QStringLiteral("SELECT DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) >= date(?) "
                                         "ORDER BY date(Fecha) DESC LIMIT 1"),
                          {hembra, diaDb(ultimoParto)})
            : db.firstRow(QStringLiteral("SELECT DiasGestacion FROM Palpaciones WHERE IDAnimal = ? "
                                         "ORDER BY date(Fecha) DESC LIMIT 1"),
                          {hembra});
    DiasGestacion = palpacion ? qint32(comoNumero(palpacion->value(QStringLiteral("DiasGestacion"))).value_or(0)) : 0;
    if (DiasGestacion != 0 || !ultimoParto.isValid()) return;
    // Found empty since the calving and served since: how long since each.
    const QDate desde = reabsorcion.isValid() && reabsorcion > ultimoParto ? reabsorcion : ultimoParto;
    const auto servido = db.firstRow(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                                    "AND date(Fecha) > date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                     {hembra, diaDb(desde)});
    if (!servido) return;
    informar(QStringLiteral("Han trascurrido ") + QString::number(ultimoParto.daysTo(*fecha)) +
             QStringLiteral(" días desde el último parto y ") + QString::number(fechaDe(servido).daysTo(*fecha)) +
             QStringLiteral(" días desde el último servicio"));
}

void frmDatos::ValidarFilaPalpaciones(bool escribir) {
    if (!escribir) {
        const QVariant metodo = grdDatos.column(c::EstimarPorPalpacion).value();
        if (vacio(metodo)) {
            // Nothing chosen: estimated by palpation. Days the user typed stay (the expected
            // calving was already worked out from them); none typed means none found.
            grdDatos.column(c::EstimarPorPalpacion).setValue(-1);
            if (vacio(grdDatos.column(c::DiasGestacion).value())) grdDatos.column(c::DiasGestacion).setValue(0);
            return;
        }
        const auto n = comoNumero(metodo);
        if (!n || (*n != 0 && *n != -1 && *n != 1)) {
            rehusar(QStringLiteral("Debe seleccionar el método para estimar los días de gestación."));
        }
        return;
    }
    // The conception the gestation gives may not fall before the calving that preceded the
    // palpation.
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (!fecha) return;
    const QDate parto = corv::conv::dateFromDb(
        corv::BaseFinca().scalar(QStringLiteral("SELECT MAX(date(Fecha)) FROM Partos WHERE IDAnimal = ? "
                                                "AND Fecha IS NOT NULL AND date(Fecha) <= date(?)"),
                                 {grdDatos.column(c::IDAnimal).value(), diaDb(*fecha)}),
        false);
    const qint32 dias = qint32(comoNumero(grdDatos.column(c::DiasGestacion).value()).value_or(0));
    const QDate concepcion = fecha->addDays(-dias);
    if (parto.isValid() && parto > concepcion) {
        avisar(QStringLiteral("Hay un error en los días de palpación, la concepcion calculada queda antes de la fecha "
                              "del ultimo parto"));
        corv::g_bCancelarGrilla = true;
    }
}

// Heats and services ("Calores"): the reaction to a female or a bull chosen in a row, the
// row's checks (one heat or service of a female a day; a bull or "(Calor no servido)"),
// and its writes (the heat of the day it replaces, a lost pregnancy's embryo transfers, the
// semen straw the service used).
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "comun/basFunciones_registros.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/CSemenSalida.h"

using namespace corv::datos;
namespace col = corv::columnas;
namespace c = corv::columnas::Calores;

namespace {

const QString kSalto = QStringLiteral("\r\n");

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

// Days from a to b.
qint32 dias(const QDate& a, const QDate& b) { return qint32(a.daysTo(b)); }

QDate fechaDe(const std::optional<corv::db::Row>& f) {
    return f ? corv::conv::dateFromDb(f->value(QStringLiteral("Fecha")), false) : QDate();
}

}  // namespace

// ---- A female or a bull chosen ----------------------------------------------------------------

void frmDatos::ReaccionCalores(int col) {
    if (col == c::IDToro) {
        // A bull or a straw makes the row a service; "(Calor no servido)" a heat.
        const auto toro = comoNumero(grdDatos.column(c::IDToro).value());
        grdDatos.column(c::EsServicio).setValue(toro && *toro != 0 ? -1 : 0);
        return;
    }
    if (col != c::IDAnimal) return;
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (!fecha) {
        rehusar(QStringLiteral("Debe capturar la fecha."));
        return;
    }
    const QVariant hembra = grdDatos.column(c::IDAnimal).value();
    const QVariant dia = diaDb(*fecha);
    corv::db::Database& db = corv::BaseFinca();

    // The female's heat or service of the day.
    const auto mismoDia = db.firstRow(QStringLiteral("SELECT EsServicio, Observaciones FROM CaloresServicios "
                                                     "WHERE IDAnimal = ? AND date(Fecha) = date(?) ORDER BY rowid LIMIT 1"),
                                      {hembra, dia});
    if (mismoDia) {
        if (comoNumero(mismoDia->value(QStringLiteral("EsServicio"))).value_or(0) != 0) {
            corv::ui::msgBox(QStringLiteral("Ya existe un servicio registrado en esta fecha."),
                             corv::ui::vbYesNo | corv::ui::vbExclamation, QStringLiteral("Calores y servicios"));
            corv::g_bCancelarGrilla = true;
            return;
        }
        // A heat without service: the new row takes its place and its observations.
        bReemplazarCalor = true;
        grdDatos.column(c::Observaciones).setValue(mismoDia->value(QStringLiteral("Observaciones")));
    }

    DiasGestacion = 0;
    const auto parto = db.firstRow(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL "
                                                  "AND date(Fecha) < date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                   {hembra, dia});
    const QDate ultimoParto = fechaDe(parto);
    corv::g_dtFechaUltimoParto = ultimoParto;

    // The palpation of the current cycle: since the calving, else since her latest earlier
    // service, else any earlier one.
    std::optional<corv::db::Row> palpacion;
    if (ultimoParto.isValid()) {
        palpacion = db.firstRow(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? "
                                               "AND date(Fecha) >= date(?) AND date(Fecha) <= date(?) "
                                               "ORDER BY date(Fecha) DESC LIMIT 1"),
                                {hembra, diaDb(ultimoParto), dia});
    } else if (const auto servicio = db.firstRow(
                   QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                  "AND date(Fecha) < date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                   {hembra, dia})) {
        palpacion = db.firstRow(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? "
                                               "AND date(Fecha) >= date(?) AND date(Fecha) <= date(?) "
                                               "ORDER BY date(Fecha) DESC LIMIT 1"),
                                {hembra, servicio->value(QStringLiteral("Fecha")), dia});
    } else {
        palpacion = db.firstRow(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? "
                                               "AND date(Fecha) < date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                {hembra, dia});
    }
    if (palpacion) DiasGestacion = qint32(comoNumero(palpacion->value(QStringLiteral("DiasGestacion"))).value_or(0));

    const qint32 idHembra = corv::conv::toInt(hembra);
    if (DiasGestacion == 0) {
        // Not found pregnant: how long since her latest service of the cycle.
        const auto servicio =
            ultimoParto.isValid()
                ? db.firstRow(QStringLiteral("SELECT Fecha, EsTransferencia FROM CaloresServicios WHERE IDAnimal = ? "
                                             "AND EsServicio <> 0 AND date(Fecha) >= date(?) AND date(Fecha) <= date(?) "
                                             "ORDER BY date(Fecha) DESC LIMIT 1"),
                              {hembra, diaDb(ultimoParto), dia})
                : db.firstRow(QStringLiteral("SELECT Fecha, EsTransferencia FROM CaloresServicios WHERE IDAnimal = ? "
                                             "AND EsServicio <> 0 AND date(Fecha) < date(?) "
                                             "ORDER BY date(Fecha) DESC LIMIT 1"),
                              {hembra, dia});
        if (!servicio) return;
        bServicioTransferencia = comoNumero(servicio->value(QStringLiteral("EsTransferencia"))).value_or(0) != 0;
        const qint32 d = dias(fechaDe(servicio), *fecha);
        if (d < 18) {
            if (!preguntar(QStringLiteral("Han trascurrido MENOS de 18 días desde el último servicio. Es correcto?")))
                corv::g_bCancelarGrilla = true;
        } else if (d > 70 && d < 100) {
            if (preguntar(QStringLiteral("Han trascurrido MAS de 70 días desde el último servicio. Desea registrar una "
                                         "Reabsorción embrionaria?."))) {
                corv::basDatos::CreaReabsorcionEmbrionaria(idHembra, *fecha);
                corv::basDatos::EliminarTransferenciaEmbrion(idHembra, *fecha);
            }
        }
        return;
    }
    // Found pregnant: the gestation she would have reached by the row's date.
    const qint32 n = dias(fechaDe(palpacion), *fecha) + DiasGestacion;
    if (n < 100) {
        if (preguntar(QStringLiteral("La vaca tiene ") + QString::number(n) +
                      QStringLiteral(" días de Preñada. Desea registar una Reabsorción embrionaria?")))
            corv::basDatos::CreaReabsorcionEmbrionaria(idHembra, *fecha);
    } else if (n > 100) {
        if (preguntar(QStringLiteral("La vaca tiene ") + QString::number(n) +
                      QStringLiteral(" días de Preñada. Es posible que haya abortado. Se recomienda al usuario analizar "
                                     "el caso del animal y decidir si se registra o no un aborto para este animal.") +
                      kSalto + QStringLiteral("¿Desea registrar el aborto para ésta vaca?"))) {
            // The empty palpation of the day, unless the day has one.
            if (db.scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                          {hembra, dia})
                    .isNull())
                db.exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, EstimarPorPalpacion, "
                                       "IDHallazgoUtero) VALUES (?, ?, 0, 0, 44)"),
                        {hembra, dia});
        }
    }
}

// ---- The row ------------------------------------------------------------------------------

void frmDatos::ValidarFilaCalores(bool escribir) {
    const QVariant hembra = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    corv::db::Database& db = corv::BaseFinca();
    if (!escribir) {
        quitarCalorDelDia_ = false;
        if (vacio(hembra)) {
            rehusar(QStringLiteral("Debe seleccionar primero la hembra."));
            return;
        }
        const bool hayDelDia =
            fecha && !db.scalar(QStringLiteral("SELECT 1 FROM CaloresServicios WHERE IDAnimal = ? AND date(Fecha) = date(?) "
                                               "LIMIT 1"),
                                {hembra, diaDb(*fecha)})
                          .isNull();
        if (bReemplazarCalor) {
            // The heat of the day gives way once the row passes every check.
            bReemplazarCalor = false;
            quitarCalorDelDia_ = hayDelDia;
        } else if (hayDelDia) {
            rehusar(QStringLiteral("Ya existe un Servicio para esta vaca el día ") +
                    corv::conv::formatDate(*fecha, QStringLiteral("yyyy-MMM-dd")) + QStringLiteral("."));
            return;
        }
        if (vacio(grdDatos.column(c::IDToro).value())) {
            quitarCalorDelDia_ = false;
            rehusar(QStringLiteral("Debe seleccionar Toro o Calor no servido."));
        }
        return;
    }
    const qint32 idHembra = corv::conv::toInt(hembra);
    if (quitarCalorDelDia_ && fecha) {
        quitarCalorDelDia_ = false;
        corv::basFunciones::EliminarRegistrando(db, 16, "GuidCalorServicio", "IDAnimal = ? AND date(Fecha) = date(?)",
                                                {hembra, diaDb(*fecha)});
    }
    if (bServicioTransferencia) {
        corv::basDatos::EliminarTransferenciaEmbrion(idHembra, fecha.value_or(QDate()));
        bServicioTransferencia = false;
    }
    const QVariant toro = grdDatos.column(c::IDToro).value();
    ActualizarInsumoSemen(vacio(toro) ? 0 : corv::conv::toInt(toro), fecha.value_or(QDate()),
                          grdDatos.column(c::IDEmpleado).value().toString());
}

// ---- The straw a service uses ----------------------------------------------------------------

void frmDatos::ActualizarInsumoSemen(qint32 toro, const QDate& fecha, const QString& encargado) {
    corv::Procedimiento p(QStringLiteral("ActualizarInsumoSemen"), kObjeto);
    p.paso = 1;
    bool pajilla = false;
    if (!p.ejecutar([&] {
            pajilla = comoNumero(corv::BaseFinca().scalar(QStringLiteral("SELECT EsPajilla FROM Animales WHERE IDAnimal = ?"),
                                                          {toro}))
                          .value_or(0) != 0;
        }))
        return;
    // A bull of the herd, or a heat not served, uses no straw.
    if (!pajilla) return;
    const QString numero = encargado.trimmed().isEmpty() ? QStringLiteral("0") : encargado.trimmed();
    const auto idEncargado = corv::conv::parseNumber(numero);
    corv::CSemenSalida salida;
    salida.Cantidad = 1;
    salida.Fecha = corv::conv::formatDate(fecha, QStringLiteral("dd/MM/yyyy"));
    salida.Motivo = idEncargado ? corv::basFunciones::HallarDescripcion("Nombre", "ListaEmpleados", "IDEmpleado", *idEncargado)
                                : QString();
    salida.IDElemento = toro;
    salida.Guardar();
}

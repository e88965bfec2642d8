// The reaction to a cow chosen in the lactation kinds: a first milking ("Ordeno") not
// repeated in the lactation, a milk recording ("Leche") with its days in milk and the
// previous recording (and the question when it is later than another, long after the last
// or the lactation's first), and a drying off ("Secado") with its days in milk.
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {

const QString kSalto = QStringLiteral("\r\n");

void rehusar(const QString& mensaje) {
    informar(mensaje);
    corv::g_bCancelarGrilla = true;
}

// A date of the look-ups without its "none" (day 0 of the calendar).
QDate real(const QDate& d) { return d.isValid() && d != corv::basDatos::fechaCero() ? d : QDate(); }

// The look-ups take day 0 for "since always".
QDate oCero(const QDate& d) { return d.isValid() ? d : corv::basDatos::fechaCero(); }

}  // namespace

void frmDatos::ReaccionLactancia(int col) {
    if (col != 1) return;
    const QString clave = ClaveActual();
    const QVariant vaca = grdDatos.column(1).value();
    const auto fecha = comoFecha(grdDatos.column(0).value());
    corv::db::Database& db = corv::BaseFinca();
    const qint32 idVaca = corv::conv::toInt(vaca);

    if (clave == QLatin1String("Ordeno")) {
        if (!fecha) return rehusar(QStringLiteral("Debe capturar primero la fecha del Primer ordeño"));
        if (!db.scalar(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 "
                                      "AND date(Fecha) >= date(?) LIMIT 1"),
                       {vaca, diaDb(*fecha)})
                 .isNull())
            corv::g_bCancelarGrilla =
                !preguntar(QStringLiteral("Ya existe un registro de Primer ordeño en una fecha posterior. Desea continuar?"));
        // A first milking less than 150 days before (or after) the row's date is this
        // lactation's: there is no second one, whatever the answer.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 "
                                      "AND julianday(date(?)) - julianday(date(Fecha)) < 150 LIMIT 1"),
                       {vaca, diaDb(*fecha)})
                 .isNull()) {
            preguntar(QStringLiteral("¡Error al Digitar! El animal ya tiene registro de Primer ordeño para esta lactancia. "
                                     "Desea continuar?"));
            corv::g_bCancelarGrilla = true;
        }
        return;
    }

    if (clave == QLatin1String("Secado")) {
        if (!fecha) {
            informar(QStringLiteral("Debe capturar la fecha."));
            return;
        }
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND date(Fecha) >= date(?) LIMIT 1"),
                       {vaca, diaDb(*fecha)})
                 .isNull())
            return rehusar(QStringLiteral("Existe un registro de secado posterior a la fecha capturada."));
        corv::g_dtFechaUltimoParto = real(corv::basDatos::FechaUltimoParto(idVaca, *fecha));
        FechaControl = real(corv::basDatos::FechaControlLechero(idVaca, oCero(corv::g_dtFechaUltimoParto), 1));
        if (FechaControl.isValid())
            grdDatos.column(col::Secado::DiasLactancia).setValue(FechaControl.daysTo(*fecha));
        return;
    }

    if (clave != QLatin1String("Leche")) return;
    namespace c = col::Leche;
    if (!fecha) return rehusar(QStringLiteral("Debe capturar la fecha del control."));
    if (!db.scalar(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                   {vaca, diaDb(*fecha)})
             .isNull()) {
        corv::ui::msgBox(QStringLiteral("Ya existe un control lechero registrado en esta fecha."),
                         corv::ui::vbOKOnly | corv::ui::vbExclamation, QStringLiteral("Control Lechero"));
        corv::g_bCancelarGrilla = true;
        return;
    }
    corv::g_dtFechaUltimoParto = real(corv::basDatos::FechaUltimoParto(idVaca, *fecha));
    const QDate desde = oCero(corv::g_dtFechaUltimoParto);
    // The latest recording since the calving; no date is shown when there is none.
    const QDate ultimo = real(corv::basDatos::FechaControlLechero(idVaca, desde, 2));
    grdDatos.column(c::FechaUltimoOrdeno)
        .setValue(ultimo.isValid() ? corv::conv::formatDate(ultimo, QString::fromUtf8(kFormatoFecha)) : QString());
    grdDatos.column(c::LitrosUltimoOrdeno).setValue(corv::g_dLitrosControlLechero);
    FechaControl = real(corv::basDatos::FechaControlLechero(idVaca, desde, 1));
    FechaUltimoControl = real(corv::basDatos::FechaControlLechero(idVaca, desde, 2));

    if (!FechaControl.isValid()) {
        // No first milking in the lactation: this recording may be it.
        if (preguntar(QStringLiteral("Esta vaca no tiene primer ordeño.") + kSalto +
                      QStringLiteral("¿Desea que éste sea el primer ordeño de esta vaca?"))) {
            grdDatos.column(c::DiasLactancia).setValue(0);
            grdDatos.column(c::DiasUltimoControl).setValue(0);
            grdDatos.column(c::FechaUltimoOrdeno).setValue(corv::conv::formatDate(*fecha, QString::fromUtf8(kFormatoFecha)));
            grdDatos.column(c::LitrosUltimoOrdeno).setValue(0);
            grdDatos.column(c::EsPrimero).setValue(-1);
        } else {
            grdDatos.rebind();
        }
        return;
    }
    if (FechaUltimoControl.isValid()) grdDatos.column(c::DiasUltimoControl).setValue(FechaUltimoControl.daysTo(*fecha));
    if (!corv::g_dtFechaUltimoParto.isValid()) {
        corv::g_bCancelarGrilla = true;
        grdDatos.column(c::DiasLactancia).setValue(0);
        informar(QStringLiteral(" No existen partos registrados para este animal antes de la fecha dada."));
        grdDatos.rebind();
        return;
    }
    grdDatos.column(c::DiasLactancia).setValue(FechaControl.daysTo(*fecha));
    if (!FechaUltimoControl.isValid()) return;
    if (*fecha <= FechaUltimoControl) {
        if (!preguntar(QStringLiteral("Existe por lo menos un control posterior al que se captura, el ") +
                       corv::conv::formatDate(FechaUltimoControl, QStringLiteral("Medium date")) +
                       QStringLiteral(". Desea continuar ?.")))
            grdDatos.rebind();
        return;
    }
    const qint64 dias = FechaUltimoControl.daysTo(*fecha);
    if (dias > 60 && !preguntar(QStringLiteral("Han pasado más de 60 días desde el último control lechero (") +
                                QString::number(dias) +
                                QStringLiteral("). La producción de leche será subestimada. Desea continuar ?.")))
        grdDatos.rebind();
}

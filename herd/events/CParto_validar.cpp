// The checks of a calving: required data, the mother's other calvings (none later, none on
// the day, 300 days apart), the calf's name, and an abortion against the abortions and
// reabsorptions of its day and the foetus's age.
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/RegistrosCompartidos.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "herd/health/CAborto.h"
#include "herd/health/CCurativa.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CParto");
constexpr qint32 kObsAborto = 4;
constexpr qint32 kObsSinCria = 7;
constexpr qint32 kIntervaloMinimo = 300;
constexpr qint32 kEdadReabsorcion = 150;
}  // namespace

QString CParto::ValidarDatos() {
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("No se ha ingresado a la madre."));
    const auto dia = conv::parseDate(Fecha.trimmed());
    if (!dia || !dia->isValid())
        registro::agregar(m, QStringLiteral("El valor ") + Fecha + QStringLiteral(" no es una fecha."));
    else if (*dia > QDate::currentDate())
        registro::agregar(m, QStringLiteral("La fecha no puede ser mayor a hoy."));
    else if (*dia == QDate(1899, 12, 30))
        registro::agregar(m, QStringLiteral("La fecha no puede ser cero."));
    if (IDObservacion == 0) registro::agregar(m, QStringLiteral("Se debe ingresar la observación del parto."));
    if (NumParto == 0) registro::agregar(m, QStringLiteral("Se debe ingresar el número del parto."));
    return m;
}

QString CParto::ValidarParto(bool bolOmitirRepetido) {
    QString m = ValidarDatos();
    if (!m.isEmpty()) return m;
    Procedimiento p(QStringLiteral("ValidarParto"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);

    bool posterior = false;
    if (!p.ejecutar([&] {
            posterior = !BaseFinca()
                             .scalar(QStringLiteral("SELECT 1 FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND "
                                                    "date(Fecha) > date(?) LIMIT 1"),
                                     {IDAnimal, dia})
                             .isNull();
        }))
        return m;
    if (posterior) registro::agregar(m, QStringLiteral("Ya existe un parto posterior a esa fecha."));

    std::optional<db::Row> mismoDia;
    if (!p.ejecutar([&] {
            mismoDia = BaseFinca().firstRow(
                QStringLiteral("SELECT * FROM Partos WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                {IDAnimal, dia});
        }))
        return m;
    if (mismoDia) {
        if (!bolOmitirRepetido) {
            registro::agregar(m, QStringLiteral("Ya existe un parto en esa fecha."));
        } else {
            p.ejecutar([&] { CargarPropiedades(*mismoDia); });
            return m;
        }
    }

    if (IDObservacion != kObsAborto) {
        m += ValidarIntervaloEntrePartos(IDAnimal, Fecha, bolOmitirRepetido);
        // A calving recorded without calves has no calf to name.
        if (IDObservacion != kObsSinCria) m += ValidarNombreCria(NombreCria1, IdCria1, NombreMadre, 1, NumParto);
        return m;
    }

    CAborto& aborto = compartidos::aborto();
    if (aborto.ObtenerAbortoPorFecha(IDAnimal, Fecha) > 0) {
        if (bolOmitirRepetido) return m;
        registro::agregar(m, QStringLiteral("Ya existe un aborto en esa fecha."));
    } else if (compartidos::curativa().ObtenerReabsorcionEmbrionaria(IDAnimal, Fecha)) {
        if (bolOmitirRepetido) return m;
        registro::agregar(m, QStringLiteral("Ya existe una reabsorción embrionaria en esa fecha."));
    }
    if (aborto.ObtenerEdadFeto(IDAnimal, Fecha) < kEdadReabsorcion) RegistrarReabsorcionEmbrionaria = true;
    NumParto = BuscarUltimoNumeroParto(IDAnimal, registro::dia(Fecha)) + 1;
    return m;
}

QString CParto::ValidarIntervaloEntrePartos(qint32 idMadre, const QString& fecha, bool bolOmitirExistente) {
    Procedimiento p(QStringLiteral("ValidarIntervaloEntrePartos"), kClase);
    p.paso = 1;
    QString m;
    std::optional<db::Row> ultimo;
    if (!p.ejecutar([&] {
            ultimo = BaseFinca().firstRow(QStringLiteral("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? "
                                                         "ORDER BY Fecha IS NULL, date(Fecha) DESC LIMIT 1"),
                                          {idMadre});
        }))
        return m;
    if (!ultimo) return m;
    const QDate nuevo = registro::dia(fecha);
    const QVariant fechaUltima = ultimo->value(QStringLiteral("Fecha"));
    const QDate anterior = fechaUltima.isValid() ? conv::dateFromDb(fechaUltima, false) : QDate();
    // A row without a day (the placeholder numbered 0) counts as a calving long ago.
    if (!anterior.isValid() || nuevo > anterior) {
        if (anterior.isValid() && anterior.daysTo(nuevo) < kIntervaloMinimo) {
            registro::agregar(m, QStringLiteral("Intervalo entre partos menor a 300 días."));
        } else {
            const QVariant n = ultimo->value(QStringLiteral("IDParto"));
            NumParto = (n.isValid() ? conv::toInt(n) : 0) + 1;
        }
    } else if (nuevo == anterior) {
        if (!bolOmitirExistente) registro::agregar(m, QStringLiteral("Ya existe un parto registrado en esta fecha."));
    } else {
        registro::agregar(m, QStringLiteral("Existe un parto registrado en la fecha ") + registro::texto(anterior) +
                                 QStringLiteral(", que es posterior a la fecha ") + fecha +
                                 QStringLiteral(". Es recomendable verificar y/o redigitar."));
    }
    return m;
}

QString CParto::ValidarNombreCria(QString& pNombreCria, qint32 pIdCria, const QString& pNombreMadre, qint16 pNumCria,
                                  qint32 pNumeroParto) {
    Procedimiento p(QStringLiteral("ValidarNombreCria"), kClase);
    p.paso = 1;
    QString m;
    if (!pNombreCria.isEmpty()) {
        bool existe = false;
        p.ejecutar([&] {
            existe = !BaseFinca()
                          .scalar(QStringLiteral("SELECT 1 FROM Animales WHERE Nombre = ? AND (? = 0 OR IDAnimal <> ?) "
                                                 "LIMIT 1"),
                                  {pNombreCria, pIdCria, pIdCria})
                          .isNull();
        });
        if (existe)
            registro::agregar(m, QStringLiteral("Ya existe un animal con el nombre ") + pNombreCria + QStringLiteral("."));
    } else if (!pNombreMadre.isEmpty()) {
        pNombreCria = pNombreMadre + QLatin1Char('.') + QString::number(pNumeroParto) + QLatin1Char('.') +
                      QString::number(pNumCria);
    } else {
        registro::agregar(m, QStringLiteral("Debe ingresar el nombre de la cría ") + QString::number(pNumCria) +
                                 QStringLiteral("."));
    }
    return m;
}

}  // namespace corv

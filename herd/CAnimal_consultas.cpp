// Questions about one animal: age, value and category at a date, its stored entry and
// current values, its last weighing, current paddock, exit after a date, and its last
// calving, heat or service, palpation, open days and milk recording. Read only; every
// read goes through the object's own farm file (BaseDeDatos).
#include <QDateTime>
#include <cmath>

#include "comun/ControlErrores.h"
#include "herd/CAnimal.h"
#include "herd/CCategoria.h"
#include "herd/instantes.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

Error nulo() { return Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null")); }
bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

using instantes::dias;
using instantes::instante;
using instantes::medianoche;

// The "dd/MM/yyyy" text of a date column; "" for NULL.
QString textoFecha(const QVariant& v) {
    if (esNulo(v)) return {};
    return conv::formatDate(instante(v).date(), QStringLiteral("dd/mm/yyyy"));
}
// The plain text of a number column; NULL fails with 94.
QString textoNumero(const QVariant& v) {
    if (esNulo(v)) throw nulo();
    return conv::numberToText(conv::toNumber(v));
}

// Runs a statement of the value look-ups. A closed farm file (the farm was closed or
// opened again since the object was made) does not reach the controller: the object is
// created again, bound to the farm open now, and the statement runs again. Its number and
// sex are kept: the look-up goes on for the same animal.
template <class F>
bool ejecutarReenlazando(CAnimal& a, Procedimiento& p, F&& f) {
    return p.ejecutar([&] {
        for (int intento = 0;; ++intento) {
            try {
                f();
                return;
            } catch (const Error& e) {
                const bool invalida = e.numero() == nerr::ObjectInvalid || e.numero() == nerr::ObjectNotSet;
                if (!invalida || intento > 0) throw;
                const qint32 id = a.IDAnimal();
                const bool sexo = a.Sexo();
                a.Inicializar();
                a.setIDAnimal(id);
                a.setSexo(sexo);
            }
        }
    });
}

}  // namespace

// ---- Age, value, category ---------------------------------------------------------------

qint16 CAnimal::EdadAnimal(const QDate& pFecha) {
    Procedimiento p(QStringLiteral("EdadAnimal"), kObjeto);
    qint16 edad = 0;
    std::optional<db::Row> fila;
    m_iPaso = p.paso = 1;
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT Nacimiento, Fechadesalida FROM Animales WHERE IDAnimal = ?"),
                                   {m_IDAnimal});
        }))
        return edad;
    m_iPaso = p.paso = 2;
    if (!fila) return 0;
    const QDateTime hasta = medianoche(pFecha);
    const QVariant salida = fila->value(QStringLiteral("Fechadesalida"));
    if (!esNulo(salida)) {
        m_iPaso = p.paso = 3;
        p.ejecutar([&] {
            const QDateTime fin = instante(salida);
            if (fin < hasta) {
                edad = instantes::meses(instante(fila->value(QStringLiteral("Nacimiento"))), fin);
                if (edad < 0) edad = 1;
            } else {
                edad = instantes::meses(instante(fila->value(QStringLiteral("Nacimiento"))), hasta);
            }
        });
    } else {
        m_iPaso = p.paso = 4;
        p.ejecutar([&] { edad = instantes::meses(instante(fila->value(QStringLiteral("Nacimiento"))), hasta); });
    }
    return edad;
}

double CAnimal::BuscarValorAnimalPorIdAnimal(qint32 pIdAnimal, bool pSexoAnimal, const QDate& pFecha) {
    setIDAnimal(pIdAnimal);
    setSexo(pSexoAnimal);
    return BuscarValorAnimal(pFecha);
}

double CAnimal::BuscarValorAnimal(const QDate& fecha) {
    Procedimiento p(QStringLiteral("ValorAnimal"), kObjeto);
    p.paso = m_iPaso;
    double valor = 0;
    bool hallado = false;

    // 1. The monthly valuation of the date's month.
    if (!ejecutarReenlazando(*this, p, [&] {
            const auto fila = base().firstRow(
                QStringLiteral("SELECT Valor FROM AnimalValorizacion WHERE IDAnimal = ? AND Anio = ? AND Mes = ?"),
                {m_IDAnimal, fecha.year(), fecha.month()});
            if (fila) {
                hallado = true;
                valor = conv::toNumber(fila->value(QStringLiteral("Valor")));
            }
        }))
        return valor;
    if (hallado) return valor;

    // 2. The entry value, when above 0.
    if (!ejecutarReenlazando(*this, p, [&] {
            const auto fila = base().firstRow(
                QStringLiteral("SELECT ValorIngreso FROM Animales WHERE IDAnimal = ? AND ValorIngreso > 0"), {m_IDAnimal});
            if (fila) {
                hallado = true;
                valor = conv::toNumber(fila->value(QStringLiteral("ValorIngreso")));
            }
        }))
        return valor;
    if (hallado) return valor;

    // 3. The price list by sex and age: the latest list of the animal's sex dated within the
    //    year before the date and not after it (a later list is not yet in force), at the
    //    largest age not above the animal's. Per-kilo and per-head rows are not told apart
    //    here: the valuation's price kinds belong to the economic entries.
    qint16 edad = EdadAnimal(fecha);
    if (edad < 0) edad = 0;
    const qint32 sexo = m_Sexo ? -1 : 0;
    const QDate inicio = fecha.addYears(-1);
    ejecutarReenlazando(*this, p, [&] {
        const QVariant lista = base().scalar(
            QStringLiteral("SELECT MAX(date(Fecha)) FROM ParamValor WHERE Sexo = ? AND date(Fecha) > ? "
                           "AND date(Fecha) <= ?"),
            {sexo, inicio, fecha});
        if (esNulo(lista)) return;
        const auto fila = base().firstRow(
            QStringLiteral("SELECT Valor FROM ParamValor WHERE Sexo = ? AND date(Fecha) = ? AND Edad = "
                           "(SELECT MAX(Edad) FROM ParamValor WHERE Sexo = ? AND date(Fecha) = ? AND Edad <= ?)"),
            {sexo, lista, sexo, lista, qint32(edad)});
        if (fila) valor = conv::toNumber(fila->value(QStringLiteral("Valor")));
    });
    return valor;
}

QString CAnimal::CategoriaAnimal(const QDate& fecha) {
    Procedimiento p(QStringLiteral("CategoriaAnimal"), kObjeto);
    p.paso = m_iPaso;
    QString nombre;
    p.ejecutar([&] {
        CCategoria categoria;
        // The category of an animal of another farm file is read from that file.
        categoria.setBaseDeDatos(base_);
        categoria.setIDAnimal(m_IDAnimal);
        categoria.setSexo(m_Sexo ? -1 : 0);
        nombre = categoria.CalculaNombreCategoria(fecha);
    });
    return nombre;
}

QString CAnimal::ObtenerValorEntrada(qint32 pIdAnimal) {
    Procedimiento p(QStringLiteral("ObtenerValorEntrada"), kObjeto);
    p.paso = m_iPaso;
    QString texto;
    ejecutarReenlazando(*this, p, [&] {
        const auto fila = base().firstRow(QStringLiteral("SELECT ValorIngreso FROM Animales WHERE IDAnimal = ?"),
                                          {pIdAnimal});
        // An animal without a recorded value is worth 0 here, as one without a row: every
        // animal born in the farm has none, and its windows must open without an error box.
        const QVariant v = fila ? fila->value(QStringLiteral("ValorIngreso")) : QVariant();
        texto = esNulo(v) ? QStringLiteral("0") : textoNumero(v);
    });
    return texto;
}

QString CAnimal::ObtenerValorActual(qint32 pIdAnimal) {
    Procedimiento p(QStringLiteral("ObtenerValorActual"), kObjeto);
    p.paso = m_iPaso;
    QString texto;
    p.ejecutar([&] {
        const auto fila = base().firstRow(QStringLiteral("SELECT ValorActual FROM Animales WHERE IDAnimal = ?"),
                                          {pIdAnimal});
        const QVariant v = fila ? fila->value(QStringLiteral("ValorActual")) : QVariant();
        texto = esNulo(v) ? QStringLiteral("0") : textoNumero(v);
    });
    return texto;
}

// ---- Last weighing, paddock, later exit ---------------------------------------------------

QStringList CAnimal::BuscarUltimoPesaje() {
    Procedimiento p(QStringLiteral("BuscarUltimoPesaje"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString()};
    std::vector<db::Row> filas;
    // Weighings before today: one dated today does not count yet, whatever its time.
    if (!p.ejecutar([&] {
            filas = base()
                        .query(QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 "
                                              "AND julianday(Fecha) < julianday(?) ORDER BY Fecha DESC LIMIT 2"),
                               {m_IDAnimal, QDate::currentDate()})
                        .all();
        }))
        return {};
    if (filas.empty()) return resultado;
    QDate ultima;
    double peso = 0;
    if (!p.ejecutar([&] {
            peso = conv::toNumber(filas[0].value(QStringLiteral("Peso")));
            ultima = instante(filas[0].value(QStringLiteral("Fecha"))).date();
            resultado[0] = conv::format(peso, QStringLiteral("##0.0#"));
            resultado[1] = conv::formatDate(ultima, QStringLiteral("dd/mm/yyyy"));
        }))
        return {};
    if (filas.size() > 1) {
        p.paso = 95;
        if (!p.ejecutar([&] {
                const double anterior = conv::toNumber(filas[1].value(QStringLiteral("Peso")));
                const qint64 dias = instante(filas[1].value(QStringLiteral("Fecha"))).date().daysTo(ultima);
                // Two weighings on one day give no gain rather than a division by zero.
                if (dias == 0) return;
                resultado[2] = conv::format((peso - anterior) / double(dias), QStringLiteral("##0.00"));
            }))
            return {};
    }
    return resultado;
}

QStringList CAnimal::BuscarLocalizacionActual() {
    Procedimiento p(QStringLiteral("BuscarLocalizacionActual"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString()};
    std::optional<db::Row> fila;
    // The open stay begun by today's midnight.
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT p.FechaEntrada AS FechaEntrada, po.Nombre AS Nombre "
                                                  "FROM Pastoreo p LEFT JOIN Potreros po ON po.IDPotrero = p.IDPotrero "
                                                  "WHERE p.IDAnimal = ? AND julianday(p.FechaEntrada) <= julianday(?) "
                                                  "AND p.FechaSalida IS NULL"),
                                   {m_IDAnimal, QDate::currentDate()});
        }))
        return {};
    if (!fila) return resultado;
    if (!p.ejecutar([&] {
            const QVariant nombre = fila->value(QStringLiteral("Nombre"));
            if (esNulo(nombre)) throw nulo();
            resultado[0] = nombre.toString();
        }))
        return {};
    if (!p.ejecutar([&] { resultado[1] = textoFecha(fila->value(QStringLiteral("FechaEntrada"))); })) return {};
    return resultado;
}

QDate CAnimal::ObtenerSalidaPosteriorOIgualAFecha(qint32 pIdAnimal, const QDate& pFecha) {
    Procedimiento p(QStringLiteral("ObtenerSalidaPosteriorAFecha"), kObjeto);
    p.paso = m_iPaso;
    QDate salida;
    p.ejecutar([&] {
        // The exit day counts whatever the time of the exit.
        const auto fila = base().firstRow(QStringLiteral("SELECT Fechadesalida FROM Animales WHERE IDAnimal = ? "
                                                         "AND julianday(Fechadesalida) >= julianday(?)"),
                                          {pIdAnimal, pFecha});
        if (!fila) return;
        try {
            salida = instante(fila->value(QStringLiteral("Fechadesalida"))).date();
        } catch (const Error&) {
            salida = QDate();  // not a date: no exit
        }
    });
    return salida;
}

// ---- Last calving, heat or service, palpation, open days, milk recording ------------------

QStringList CAnimal::BuscarUltimoParto() {
    Procedimiento p(QStringLiteral("BuscarUltimoParto"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString()};
    std::optional<db::Row> fila;
    // No date limit; the dateless placeholder row comes first only without a dated calving.
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? "
                                                  "ORDER BY Fecha IS NULL, Fecha DESC LIMIT 1"),
                                   {m_IDAnimal});
        }))
        return {};
    if (!fila) return resultado;
    if (!p.ejecutar([&] { resultado[0] = textoNumero(fila->value(QStringLiteral("IDParto"))); })) return {};
    if (!p.ejecutar([&] { resultado[1] = textoFecha(fila->value(QStringLiteral("Fecha"))); })) return {};
    return resultado;
}

QStringList CAnimal::BuscarUltimoCalorServicio() {
    Procedimiento p(QStringLiteral("BuscarUltimoCalorServicio"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString()};
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = base().firstRow(
                QStringLiteral("SELECT c.Fecha AS Fecha, "
                               "(SELECT t.Nombre FROM Animales t WHERE t.IDAnimal = c.IDToro) AS Toro "
                               "FROM CaloresServicios c WHERE c.IDAnimal = ? "
                               "AND julianday(c.Fecha) <= julianday(?) ORDER BY c.Fecha DESC LIMIT 1"),
                {m_IDAnimal, QDate::currentDate()});
        }))
        return {};
    if (!fila) return resultado;
    const QVariant toro = fila->value(QStringLiteral("Toro"));
    resultado[0] = esNulo(toro) ? QStringLiteral("Calor no servido") : toro.toString();
    if (!p.ejecutar([&] { resultado[1] = textoFecha(fila->value(QStringLiteral("Fecha"))); })) return {};
    return resultado;
}

QStringList CAnimal::BuscarUltimaPalpacion() {
    Procedimiento p(QStringLiteral("BuscarUltimaPalpacion"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString(), QString()};
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = base().firstRow(
                QStringLiteral("SELECT Fecha, DiasGestacion, "
                               "CASE WHEN DiasGestacion > 0 THEN 'Preñada' ELSE 'Vacía' END AS Hallazgo "
                               "FROM Palpaciones WHERE IDAnimal = ? AND julianday(Fecha) <= julianday(?) "
                               "ORDER BY Fecha DESC LIMIT 1"),
                {m_IDAnimal, QDate::currentDate()});
        }))
        return {};
    if (!fila) return resultado;
    resultado[0] = fila->value(QStringLiteral("Hallazgo")).toString();
    if (!p.ejecutar([&] { resultado[1] = textoFecha(fila->value(QStringLiteral("Fecha"))); })) return {};
    if (!p.ejecutar([&] { resultado[2] = textoNumero(fila->value(QStringLiteral("DiasGestacion"))); })) return {};
    return resultado;
}

qint16 CAnimal::BuscarDiasAbiertos() {
    if (!m_Sexo) return -1;
    Procedimiento p(QStringLiteral("BuscarDiasAbiertos"), kObjeto);
    p.paso = 0;
    const QDate hoy = QDate::currentDate();
    const QDateTime hoyInstante = medianoche(hoy);

    // Heifer or cow: a dated calving before today's midnight.
    bool vaca = false;
    if (!p.ejecutar([&] {
            vaca = !esNulo(base().scalar(QStringLiteral("SELECT MAX(Fecha) FROM Partos WHERE IDAnimal = ? "
                                                        "AND julianday(Fecha) < julianday(?)"),
                                         {m_IDAnimal, hoy}));
        }))
        return 0;

    // The conception date of her pregnancy; no row or NULL: none.
    std::optional<QDateTime> concepcion;
    if (!p.ejecutar([&] {
            const auto fila = base().firstRow(
                QStringLiteral("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = ?"), {m_IDAnimal});
            if (fila && !esNulo(fila->value(QStringLiteral("FechaConcepcion"))))
                concepcion = instante(fila->value(QStringLiteral("FechaConcepcion")));
        }))
        return 0;
    const QDateTime fin = concepcion ? *concepcion : hoyInstante;

    qint16 resultado = 0;
    if (!vaca) {
        p.ejecutar([&] {
            const auto fila =
                base().firstRow(QStringLiteral("SELECT FechaApta FROM sb_FechaApta WHERE IDAnimal = ?"), {m_IDAnimal});
            if (!fila) {
                resultado = -1;
                return;
            }
            const double d = dias(instante(fila->value(QStringLiteral("FechaApta"))), fin);
            resultado = d < 0 ? qint16(-1) : conv::toShortInt(QVariant(d));
        });
    } else {
        p.ejecutar([&] {
            const auto fila = base().firstRow(
                QStringLiteral("SELECT FechaUltimoParto FROM sb_UltimoParto WHERE IDAnimal = ?"), {m_IDAnimal});
            if (!fila) return;
            resultado = conv::toShortInt(QVariant(dias(instante(fila->value(QStringLiteral("FechaUltimoParto"))), fin)));
        });
    }
    return resultado;
}

QStringList CAnimal::BuscarUltimoControlLechero() {
    Procedimiento p(QStringLiteral("BuscarUltimoControlLechero"), kObjeto);
    p.paso = 0;
    QStringList resultado{QString(), QString(), QString()};
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? "
                                                  "ORDER BY Fecha DESC LIMIT 1"),
                                   {m_IDAnimal});
        }))
        return {};
    if (!fila) return resultado;
    if (!p.ejecutar([&] { resultado[0] = textoNumero(fila->value(QStringLiteral("Litros"))); })) return {};
    QDate control;
    if (!p.ejecutar([&] {
            control = instante(fila->value(QStringLiteral("Fecha"))).date();
            resultado[1] = conv::formatDate(control, QStringLiteral("dd/mm/yyyy"));
        }))
        return {};
    if (!control.isValid()) return resultado;
    // Days in milk count from the calving that began this lactation: the latest calving on
    // or before the recording's day (a later calving belongs to the next lactation).
    if (!p.ejecutar([&] {
            const QVariant parto = base().scalar(
                QStringLiteral("SELECT MAX(date(Fecha)) FROM Partos WHERE IDAnimal = ? AND date(Fecha) <= ?"),
                {m_IDAnimal, control});
            if (esNulo(parto)) return;
            resultado[2] = QString::number(instante(parto).date().daysTo(control) + 1);
        }))
        return {};
    return resultado;
}

}  // namespace corv

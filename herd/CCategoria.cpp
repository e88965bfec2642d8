// The herd category of an animal at a date (see CCategoria.h).
#include "herd/CCategoria.h"

#include <QDateTime>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/instantes.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CCategoria");
// Bands at or above this limit are the adult rows: never matched by age.
constexpr double kLimiteBandas = 240;

using instantes::dias;
using instantes::instante;
using instantes::medianoche;
using instantes::meses;

}  // namespace

CCategoria::CCategoria() : base_(g_dbFinca) {}

db::Database& CCategoria::base() const {
    if (!base_ || !base_->isOpen()) throw objetoNoEstablecido();
    return *base_;
}

qint32 CCategoria::categoria(const QString& procedimiento, const QDate& fecha, const std::optional<QDate>& nacimiento,
                             bool* salio) {
    Procedimiento p(procedimiento, kObjeto);
    const QDateTime hasta = medianoche(fecha);
    qint32 resultado = 0;
    qint16 edad = 0;
    bool reproductor = false;
    std::optional<db::Row> fila;
    *salio = false;

    p.paso = 1;
    if (!p.ejecutar([&] {
            fila = base().firstRow(QStringLiteral("SELECT Sexo, Rep, Nacimiento, Fechadesalida, FechaDestete "
                                                  "FROM Animales WHERE IDAnimal = ?"),
                                   {m_IDAnimal});
        })) {
        *salio = true;
        return 0;
    }
    if (fila) {
        // The stored sex decides the breeding flag, not the sex asked for.
        p.paso = 2;
        if (!p.ejecutar([&] {
                reproductor = conv::toInt(fila->value(QStringLiteral("Sexo"))) == 0 &&
                              conv::toInt(fila->value(QStringLiteral("Rep"))) != 0;
            })) {
            *salio = true;
            return 0;
        }
        p.paso = 3;
        if (!p.ejecutar([&] {
                const QDateTime nace = nacimiento ? medianoche(*nacimiento) : instante(fila->value("Nacimiento"));
                const QVariant salida = fila->value(QStringLiteral("Fechadesalida"));
                if (salida.isValid() && !salida.isNull() && instante(salida) < hasta) {
                    edad = meses(nace, instante(salida));
                    if (edad < 0) edad = 1;
                } else {
                    edad = meses(nace, hasta);
                }
            })) {
            *salio = true;
            return 0;
        }
    }

    p.paso = 4;
    bool banda = false;
    if (!p.ejecutar([&] {
            const QVariant id = base().scalar(QStringLiteral("SELECT IDCategoria FROM Categorias WHERE Sexo = ? "
                                                             "AND Maxima > ? AND Maxima < ? ORDER BY Maxima"),
                                              {qint32(m_Sexo), qint32(edad), kLimiteBandas});
            if (id.isValid() && !id.isNull()) {
                resultado = conv::toInt(id);
                banda = true;
            }
        })) {
        *salio = true;
        return 0;
    }

    if (!banda && m_IDAnimal != 0) {
        p.paso = 5;
        if (m_Sexo != 0 && !fila) {
            resultado = 7;  // no row: no calvings either
        } else if (m_Sexo != 0) {
            if (!p.ejecutar([&] {
                    const QVariant partos = base().scalar(
                        QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto > 0 "
                                       "AND julianday(Fecha) < julianday(?)"),
                        {m_IDAnimal, fecha});
                    resultado = conv::toInt(partos) > 0 ? 9 : 7;
                })) {
                *salio = true;
                return 0;
            }
        } else {
            resultado = reproductor ? 10 : 8;
        }
    }

    if (fila && (resultado == 1 || resultado == 2)) {
        p.paso = 6;
        if (!p.ejecutar([&] {
                const QVariant destete = fila->value(QStringLiteral("FechaDestete"));
                if (destete.isValid() && !destete.isNull() && instante(destete) < hasta) resultado += 2;
            })) {
            *salio = true;
            return resultado;
        }
    }
    return resultado;
}

qint32 CCategoria::CalculaCategoriaAnimal(const QDate& fecha, qint32 idAnimal, bool sexo) {
    setIDAnimal(idAnimal);
    setSexo(sexo ? -1 : 0);
    bool salio = false;
    return categoria(QStringLiteral("CalculaCategoriaAnimal"), fecha, std::nullopt, &salio);
}

qint16 CCategoria::CalculaCategoria(const QDate& nacimiento) {
    bool salio = false;
    return qint16(categoria(QStringLiteral("CalculaCategoria"), QDate::currentDate(), nacimiento, &salio));
}

QString CCategoria::CalculaNombreCategoria(const QDate& fecha) {
    bool salio = false;
    const qint32 id = categoria(QStringLiteral("CalculaNombreCategoria"), fecha, std::nullopt, &salio);
    if (salio || id == 0) return {};
    return BuscarNombreCategoria(qint16(id));
}

qint16 CCategoria::CalculaCategoriaDatos(db::Database& db, const QDate& nacimiento, qint16 sexo, qint32 idAnimal) {
    Procedimiento p(QStringLiteral("CalculaCategoria"), QStringLiteral("frmDatos"));
    qint16 resultado = 0;
    std::optional<db::Row> fila;
    p.paso = 1;
    if (!p.ejecutar([&] {
            fila = db.firstRow(QStringLiteral("SELECT FechaDeSalida, FechaDestete FROM Animales WHERE IDAnimal = ?"),
                               {idAnimal});
        }))
        return resultado;
    qint32 edad = 0;
    if (fila) {
        p.paso = 2;
        if (!p.ejecutar([&] {
                const QVariant salida = fila->value(QStringLiteral("FechaDeSalida"));
                const QDate hasta = salida.isValid() && !salida.isNull() ? conv::dateFromDb(salida) : QDate::currentDate();
                if (!nacimiento.isValid()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
                edad = qint32(std::floor(nacimiento.daysTo(hasta) / conv::kDaysPerMonth));
            }))
            return resultado;
    }
    p.paso = 3;
    bool banda = false;
    if (!p.ejecutar([&] {
            const QVariant id = db.scalar(QStringLiteral("SELECT IDCategoria FROM Categorias WHERE Sexo = ? "
                                                         "AND Maxima > ? AND Maxima < ? ORDER BY Maxima"),
                                          {qint32(sexo), edad, kLimiteBandas});
            if (id.isValid() && !id.isNull()) {
                resultado = conv::toShortInt(id);
                banda = true;
            }
        }))
        return resultado;
    if (!banda) {
        p.paso = 4;
        if (idAnimal == 0) {
            resultado = 0;
        } else if (sexo == -1) {
            if (!p.ejecutar([&] {
                    const QVariant n = db.scalar(
                        QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto > 0"), {idAnimal});
                    resultado = conv::toInt(n) > 0 ? 9 : 7;
                }))
                return resultado;
        } else {
            resultado = 8;
        }
    }
    if (fila && (resultado == 1 || resultado == 2)) {
        const QVariant destete = fila->value(QStringLiteral("FechaDestete"));
        if (destete.isValid() && !destete.isNull()) resultado = qint16(resultado + 2);
    }
    return resultado;
}

QString CCategoria::BuscarNombreCategoria(qint16 idCategoria) {
    Procedimiento p(QStringLiteral("BuscarNombreCategoria"), kObjeto);
    QString nombre;
    p.paso = 1;
    p.ejecutar([&] {
        const auto fila =
            base().firstRow(QStringLiteral("SELECT Nombre FROM Categorias WHERE IDCategoria = ?"), {qint32(idCategoria)});
        if (!fila) {
            nombre = QStringLiteral("-1");
            return;
        }
        const QVariant v = fila->value(QStringLiteral("Nombre"));
        if (!v.isValid() || v.isNull()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
        nombre = v.toString();
    });
    return nombre;
}

QHash<qint32, QString> CCategoria::NombresCategoria(db::Database& db, const QDate& fecha) {
    const QDateTime hasta = medianoche(fecha);
    // instante() of a stored date without a time part, without its detour through local time
    // (which costs more than the rest of the rule for a herd of tens of thousands).
    const auto momento = [](const QVariant& v) {
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            if (t.size() == 10)
                if (const auto d = conv::fromIso(t); d && d->isValid()) return medianoche(*d);
        }
        return instante(v);
    };
    // A number as the database compares it with a bound integer; nullopt for text or NULL.
    const auto numero = [](const QVariant& v) -> std::optional<double> {
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Double:
            return v.toDouble();
        default: return std::nullopt;
        }
    };

    // The age bands in the order the single lookup takes them.
    struct Banda {
        double sexo, maxima;
        qint32 id;
    };
    std::vector<Banda> bandas;
    auto b = db.query(QStringLiteral("SELECT IDCategoria, Sexo, Maxima FROM Categorias WHERE Maxima < ? "
                                     "ORDER BY Maxima, rowid"),
                      {kLimiteBandas});
    while (b.next()) {
        const auto sexo = numero(b.value(1)), maxima = numero(b.value(2));
        if (sexo && maxima && b.value(0).isValid()) bandas.push_back({*sexo, *maxima, b.value(0).toInt()});
    }
    QHash<qint32, QVariant> nombres;
    auto n = db.query(QStringLiteral("SELECT IDCategoria, Nombre FROM Categorias"));
    while (n.next()) nombres.insert(n.value(0).toInt(), n.value(1));
    QHash<qint64, qint64> partos;
    auto c = db.query(QStringLiteral("SELECT IDAnimal, COUNT(*) FROM Partos WHERE IDParto > 0 "
                                     "AND julianday(Fecha) < julianday(?) GROUP BY IDAnimal"),
                      {fecha});
    while (c.next())
        if (const auto id = numero(c.value(0)); id && *id == std::floor(*id)) partos.insert(qint64(*id), c.value(1).toLongLong());

    QHash<qint32, QString> resultado;
    auto a = db.query(QStringLiteral("SELECT IDAnimal, Sexo, Rep, Nacimiento, Fechadesalida, FechaDestete FROM Animales"));
    while (a.next()) {
        const qint32 id = a.value(0).toInt();
        const QVariant sexo = a.value(1), nacimiento = a.value(3);
        if (!sexo.isValid() || !nacimiento.isValid()) continue;
        try {
            const qint16 sexoObjeto = conv::toInt(sexo) != 0 ? qint16(-1) : qint16(0);
            const bool reproductor = conv::toInt(sexo) == 0 && conv::toInt(a.value(2)) != 0;
            const QDateTime nace = momento(nacimiento);
            const QVariant salida = a.value(4);
            qint16 edad;
            if (salida.isValid() && !salida.isNull() && momento(salida) < hasta) {
                edad = meses(nace, momento(salida));
                if (edad < 0) edad = 1;
            } else {
                edad = meses(nace, hasta);
            }
            qint32 categoria = 0;
            bool banda = false;
            for (const Banda& x : bandas)
                if (x.sexo == sexoObjeto && x.maxima > edad) {
                    categoria = x.id;
                    banda = true;
                    break;
                }
            if (!banda && id != 0) {
                if (sexoObjeto != 0) categoria = partos.value(id) > 0 ? 9 : 7;
                else categoria = reproductor ? 10 : 8;
            }
            if (categoria == 1 || categoria == 2) {
                const QVariant destete = a.value(5);
                if (destete.isValid() && !destete.isNull() && momento(destete) < hasta) categoria += 2;
            }
            QString nombre;
            if (categoria != 0) {
                const auto it = nombres.constFind(categoria);
                if (it == nombres.constEnd()) nombre = QStringLiteral("-1");
                else if (!it->isValid()) continue;  // a name that is NULL: the single path reports it
                else nombre = it->toString();
            }
            resultado.insert(id, nombre);
        } catch (const Error&) {
            // Values the rule cannot read: left to the single animal's path.
        }
    }
    return resultado;
}

}  // namespace corv

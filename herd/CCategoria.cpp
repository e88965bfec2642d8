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

}  // namespace corv

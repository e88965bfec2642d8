// Names and ear tags of an animal as the identification keeps them: the dash marks of an
// animal that left, reading them back, and the placeholder bull of the milking machine.
#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/CAnimal.h"
#include "herd/CIdentificacion.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");
constexpr int kRolCorporacionInvestigacion = 17;

QString texto(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// The marked value: n + 1 trailing dashes, n being the other animals that share the value
// once dashes are ignored; a value that already ends in a dash stays as it is.
template <class Contar>
QString marcar(Procedimiento& p, const QString& valor, Contar&& contar) {
    if (valor.endsWith(QLatin1Char('-'))) return valor;
    qint64 otros = 0;
    p.ejecutar([&] {
        otros = contar();
        if (otros > 32767) throw Error(nerr::Overflow, QStringLiteral("Desbordamiento"));
    });
    if (otros < 0 || otros > 32767) otros = 0;
    return valor + QString(static_cast<int>(otros) + 1, QLatin1Char('-'));
}

QString leerIdentificacion(const QString& procedimiento, const QString& sql, qint32 idAnimal) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    QString resultado;
    p.ejecutar([&] { resultado = texto(BaseFinca().scalar(sql, {idAnimal})); });
    return resultado;
}

}  // namespace

void CAnimal::AsignarGuionNombreAnimal(qint32 pIdAnimal) {
    if (g_iRol == kRolCorporacionInvestigacion) return;
    Procedimiento p(QStringLiteral("AsignarGuionNombreAnimal"), kObjeto);
    p.paso = 1;
    // The marks go on the open farm's animal, whatever farm file this object is bound to.
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(QStringLiteral("SELECT a.Nombre AS Nombre, i.Nombre AS NombreIdentificacion, "
                                                       "i.Orejera AS Orejera, i.IDAnimal AS ConIdentificacion "
                                                       "FROM Animales a LEFT JOIN Identificacion i "
                                                       "ON i.IDAnimal = a.IDAnimal WHERE a.IDAnimal = ?"),
                                        {pIdAnimal});
        }))
        return;
    if (!fila) return;
    QString nombreAnimales;
    if (!p.ejecutar([&] {
            if (fila->isNull(QStringLiteral("Nombre")))
                throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
            nombreAnimales = fila->value(QStringLiteral("Nombre")).toString();
        }))
        return;
    const QString orejera = texto(fila->value(QStringLiteral("Orejera")));

    // Which identification Animales.Nombre holds (1 the name, 2 the ear tag).
    qint32 tipo = -1;
    if (!p.ejecutar([&] {
            const QString valor = CParametrosVarios::Instancia()->TipoIdentificacion().trimmed();
            if (!conv::isNumeric(valor)) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
            tipo = conv::toInt(QVariant(valor));
        }))
        return;

    // The name: under kind 1 the row's own name, counted against the other animals' names;
    // under any other kind Animales.Nombre is another identification, so the identification
    // keeps its own name, counted against the other identifications' names.
    QString nombre;
    if (tipo == 1) {
        nombre = marcar(p, nombreAnimales, [&] {
            return BaseFinca()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal <> ? AND "
                                       "replace(Nombre, '-', '') = replace(?, '-', '') COLLATE NOCASE_ES"),
                        {pIdAnimal, nombreAnimales})
                .toLongLong();
        });
    } else {
        const QString propio = texto(fila->value(QStringLiteral("NombreIdentificacion")));
        nombre = propio.isEmpty() ? propio : marcar(p, propio, [&] {
            return BaseFinca()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal <> ? AND "
                                       "replace(Nombre, '-', '') = replace(?, '-', '') COLLATE NOCASE_ES"),
                        {pIdAnimal, propio})
                .toLongLong();
        });
    }
    // An animal without an ear tag keeps none: dashes alone would name no one.
    const QString orejeraMarcada = orejera.isEmpty() ? orejera : marcar(p, orejera, [&] {
        return BaseFinca()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal <> ? AND "
                                   "replace(Orejera, '-', '') = replace(?, '-', '') COLLATE NOCASE_ES"),
                    {pIdAnimal, orejera})
            .toLongLong();
    });

    p.paso = 1;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Identificacion SET Nombre = ?, Orejera = ?, Modificado = now() "
                                            "WHERE IDAnimal = ?"),
                             {nombre, orejera.isEmpty() ? fila->value(QStringLiteral("Orejera")) : QVariant(orejeraMarcada),
                              pIdAnimal});
        }))
        return;

    QVariant nuevo;
    if (tipo == 1) nuevo = nombre;
    else if (tipo == 2 && !orejeraMarcada.isEmpty()) nuevo = orejeraMarcada;
    if (!nuevo.isValid()) return;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE Animales SET Nombre = ?, Modificado = now() WHERE IDAnimal = ?"),
                         {nuevo, pIdAnimal});
    });
}

QString CAnimal::ObtenerNombreAnimal(qint32 pIdAnimal) {
    return leerIdentificacion(QStringLiteral("ObtenerNombreAnimal"),
                              QStringLiteral("SELECT Nombre FROM Identificacion WHERE IDAnimal = ?"), pIdAnimal);
}

QString CAnimal::ObtenerNombreFamiliarAnimal(qint32 pIdAnimal) {
    return leerIdentificacion(QStringLiteral("ObtenerNombreFamiliarAnimal"),
                              QStringLiteral("SELECT Orejera FROM Identificacion WHERE IDAnimal = ?"), pIdAnimal);
}

qint32 CAnimal::ObtenerIDToroDelaval() {
    const QString kNombre = QStringLiteral("Toro Desconocido");
    Procedimiento p(QStringLiteral("ObtenerIDToroDelaval"), kObjeto);
    p.paso = 1;
    qint32 id = 0;
    if (!p.ejecutar([&] { id = CIdentificacion().ObtenerIDAnimalPorNombre(kNombre); })) return 0;
    if (id != 0) return id;

    const QDate hoy = QDate::currentDate();
    CAnimal toro;
    toro.setNombreAnimal(kNombre);
    toro.setEsPajilla(true);
    toro.setFechaNacimiento(hoy);
    toro.setFechaIngresoSistema(hoy);
    toro.setIdMotivoIngreso(4);
    toro.setPresente(false);
    toro.setFechaIngresoGranja(hoy);
    toro.setFechaSalidaGranja(hoy);
    toro.setIDMotivoSalida(6);
    toro.setComentarios(QStringLiteral("Ingreso por referencia"));
    toro.setEsReproductor(true);
    toro.GrabarAnimal();
    return toro.IDAnimal();
}

}  // namespace corv

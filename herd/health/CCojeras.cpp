#include "herd/health/CCojeras.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CCOJERAS");
}  // namespace

void CCojeras::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDAnimal = idAnimal;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] {
            f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Cojeras WHERE IDAnimal = ? LIMIT 1"), {idAnimal});
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDCojera", IDCojera);
        registro::cargar(*f, "IDAnimal", IDAnimal);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, Fecha);
        registro::cargar(*f, "PuntajeLocomocion", PuntajeLocomocion);
        registro::cargar(*f, "Atras_Der", Atras_Der);
        registro::cargar(*f, "Atras_Izq", Atras_Izq);
        registro::cargar(*f, "Adelante_Der", Adelante_Der);
        registro::cargar(*f, "Adelante_Izq", Adelante_Izq);
        registro::cargar(*f, "Tratamiento", Tratamiento);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidCojera", GuidCojera);
    });
}

QString CCojeras::ValidarCojera() const {
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("Debe ingresar el animal."));
    if (Fecha.isEmpty())
        registro::agregar(m, QStringLiteral("Debe ingresar la fecha."));
    else if (!registro::dia(Fecha).isValid())
        registro::agregar(m, QStringLiteral("Debe ingresar una fecha válida."));
    if (PuntajeLocomocion < 1 || PuntajeLocomocion > 5)
        registro::agregar(m, QStringLiteral("El puntaje de locomoción debe ser un valor entre 1 y 5."));
    if (!Atras_Der && !Atras_Izq && !Adelante_Der && !Adelante_Izq)
        registro::agregar(m, QStringLiteral("Debe seleccionar el miembro o miembros afectados."));
    return m;
}

bool CCojeras::Guardar() {
    Error = ValidarCojera();
    if (!Error.isEmpty()) return false;
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    qint32 id = 0;
    const bool ok = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        const QVariant existente = db.scalar(
            QStringLiteral("SELECT IDCojera FROM Cojeras WHERE IDAnimal = ? AND date(Fecha) = date(?) ORDER BY IDCojera LIMIT 1"),
            {IDAnimal, dia});
        if (existente.isValid()) {
            id = conv::toInt(existente);
        } else {
            db.exec(QStringLiteral("INSERT INTO Cojeras (IDAnimal, Fecha, PuntajeLocomocion, Atras_Der, Atras_Izq, "
                                   "Adelante_Der, Adelante_Izq, Tratamiento, Modificado, Creado) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, now(), now())"),
                    {IDAnimal, dia, PuntajeLocomocion, Atras_Der, Atras_Izq, Adelante_Der, Adelante_Izq, Tratamiento});
            id = static_cast<qint32>(db.lastInsertId());
        }
        db.exec(QStringLiteral("UPDATE Cojeras SET IDAnimal = ?, Fecha = ?, PuntajeLocomocion = ?, Atras_Der = ?, "
                               "Atras_Izq = ?, Adelante_Der = ?, Adelante_Izq = ?, Tratamiento = ?, Modificado = now() "
                               "WHERE IDCojera = ?"),
                {IDAnimal, dia, PuntajeLocomocion, Atras_Der, Atras_Izq, Adelante_Der, Adelante_Izq, Tratamiento, id});
        t.commit();
    });
    if (ok) IDCojera = id;
    return ok;
}

namespace basCojera {

QString ValidarGridCojera(grid::DataGrid& grilla) {
    Procedimiento p(QStringLiteral("ValidarGridCojera"), QStringLiteral("frmDatos"));
    p.paso = 1;
    CCojeras c;
    // A cell that cannot be converted keeps its field at 0 or false: the matching message
    // then tells the user.
    const auto valor = [&](const char* columna) -> QVariant {
        const int i = grilla.indexOf(QString::fromLatin1(columna));
        if (i < 0) return {};
        return grilla.column(i).value();
    };
    const auto texto = [&](const char* columna) -> QString {
        const int i = grilla.indexOf(QString::fromLatin1(columna));
        if (i < 0) return {};
        return grilla.column(i).text();
    };
    const auto miembro = [&](const char* columna, bool& campo) {
        p.ejecutar(
            [&] {
                const QVariant v = valor(columna);
                campo = v.isValid() && !v.toString().isEmpty() && conv::toNumber(v) != 0;
            },
            {nerr::TypeMismatch});
    };
    miembro("Adelante_Der", c.Adelante_Der);
    miembro("Adelante_Izq", c.Adelante_Izq);
    miembro("Atras_Der", c.Atras_Der);
    miembro("Atras_Izq", c.Atras_Izq);
    c.Fecha = texto("Fecha");
    // The stored value: a column that shows the animal's name still holds its number.
    p.ejecutar([&] { c.IDAnimal = conv::toInt(valor("IDAnimal")); }, {nerr::TypeMismatch, nerr::InvalidUseOfNull});
    p.ejecutar(
        [&] {
            const QVariant v = valor("PuntajeLocomocion");
            c.PuntajeLocomocion = (!v.isValid() || v.toString().isEmpty()) ? qint16(0) : conv::toShortInt(v);
        },
        {nerr::TypeMismatch, nerr::Overflow});
    c.Tratamiento = texto("Tratamiento");
    return c.ValidarCojera();
}

}  // namespace basCojera

}  // namespace corv

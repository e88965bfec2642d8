#include "herd/health/CCondicionCorporal.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CCONDICIONCORPORAL");
}  // namespace

void CCondicionCorporal::Init(qint32 idAnimal) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDAnimal = idAnimal;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM CondicionCorporal WHERE IDAnimal = ? LIMIT 1"),
                                            {idAnimal});
        if (!f) return;
        registro::cargar(*f, "IDAnimal", IDAnimal);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, Fecha);
        registro::cargar(*f, "Condicion", Condicion);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidCondicionCorporal", GuidCondicionCorporal);
    });
}

bool CCondicionCorporal::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM CondicionCorporal WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                      {IDAnimal, dia})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion, Modificado, Creado) "
                                   "VALUES (?, ?, ?, now(), now())"),
                    {IDAnimal, dia, Condicion});
        db.exec(QStringLiteral("UPDATE CondicionCorporal SET Condicion = ?, Modificado = now() "
                               "WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                {Condicion, IDAnimal, dia});
        t.commit();
    });
}

double CCondicionCorporal::ObtenerCondicionCorporalPorFecha(qint32 idAnimal, const QDate& fecha) {
    const QDate parto = CParto().ObtenerFechaUltimoParto(idAnimal, registro::texto(fecha));
    Procedimiento p(QStringLiteral("ObtenerCondicionCorporalPorFecha"), kClase);
    p.paso = 1;
    double resultado = 0;
    p.ejecutar([&] {
        const QVariant v = BaseFinca().scalar(
            QStringLiteral("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? AND date(Fecha) <= date(?) "
                           "AND (? IS NULL OR date(Fecha) >= date(?)) ORDER BY date(Fecha) DESC LIMIT 1"),
            {idAnimal, registro::diaDb(fecha), registro::diaDb(parto), registro::diaDb(parto)});
        resultado = v.isValid() ? v.toDouble() : 0;
    });
    return resultado;
}

bool CCondicionCorporal::ValidarDatos() {
    Error.clear();
    bool valido = true;
    const auto falla = [&](const QString& m) {
        registro::agregar(Error, m);
        valido = false;
    };
    if (IDAnimal == 0) falla(QStringLiteral("Debe ingresar el animal."));
    if (Fecha.isEmpty())
        falla(QStringLiteral("Debe ingresar la fecha."));
    else if (!registro::dia(Fecha).isValid())
        falla(QStringLiteral("Debe ingresar una fecha válida."));
    if (Condicion < 1 || Condicion > 6) falla(QStringLiteral("Condición corporal inválida. Solo valores entre 1 y 6."));
    return valido;
}

}  // namespace corv

#include "herd/events/CPesaje.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"

namespace corv {

namespace {

const QString kClase = QStringLiteral("CPesaje");

void cargarFila(CPesaje& p, const db::Row& f) {
    registro::cargar(f, "IDAnimal", p.IDAnimal);
    registro::cargarFecha(QStringLiteral("Fecha"), f, p.Fecha);
    registro::cargar(f, "Peso", p.Peso);
    registro::cargar(f, "Condicion", p.Condicion);
    registro::cargarFecha(QStringLiteral("Modificado"), f, p.Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, p.Creado);
    registro::cargar(f, "GuidPesaje", p.GuidPesaje);
}

}  // namespace

void CPesaje::Init(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("Init"), kClase);
    p.paso = 1;
    IDAnimal = idAnimal;
    Fecha = registro::texto(fecha);
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(
                QStringLiteral("SELECT * FROM Pesajes WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                {idAnimal, registro::diaDb(fecha)});
        }))
        return;
    if (fila) {
        Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
        c.paso = 1;
        c.ejecutar([&] { cargarFila(*this, *fila); });
    }
}

void CPesaje::ObtenerUltimoPesaje(qint32 idAnimal, const QDate& fecha) {
    Procedimiento p(QStringLiteral("ObtenerUltimoPesaje"), kClase);
    p.paso = 1;
    const QDate hasta = fecha.isValid() ? fecha : QDate::currentDate();
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Pesajes WHERE IDAnimal = ? AND "
                                                       "date(Fecha) <= date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                        {idAnimal, registro::diaDb(hasta)});
        }))
        return;
    if (fila) {
        Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
        c.paso = 1;
        c.ejecutar([&] { cargarFila(*this, *fila); });
    }
}

bool CPesaje::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return false;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = !BaseFinca()
                          .scalar(QStringLiteral("SELECT 1 FROM Pesajes WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                                  {IDAnimal, dia})
                          .isNull();
        }))
        return false;
    if (!existe && !p.ejecutar([&] {
            BaseFinca().exec(
                QStringLiteral("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Condicion) VALUES (?, ?, ?, ?)"),
                {IDAnimal, dia, Peso, Condicion});
        }))
        return false;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Pesajes SET Peso = ?, Condicion = ?, Modificado = now() "
                                            "WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                             {Peso, Condicion, IDAnimal, dia});
        }))
        return false;
    return p.ejecutar([&] { t->commit(); });
}

void CPesaje::RegistraPesaje(qint32 idAnimal, const QString& fecha, double peso) {
    IDAnimal = idAnimal;
    Fecha = fecha;
    Peso = peso;
    Guardar();
}

bool CPesaje::ValidarDatos() {
    Error.clear();
    bool valido = true;
    const auto falla = [&](const QString& m) {
        registro::agregar(Error, m);
        valido = false;
    };
    if (IDAnimal == 0) falla(QStringLiteral("Debe ingresar el animal."));
    if (Fecha.trimmed().isEmpty())
        falla(QStringLiteral("Debe ingresar la fecha."));
    else if (!registro::dia(Fecha).isValid())
        falla(QStringLiteral("Debe ingresar una fecha válida."));
    if (!(Peso > 0) || Peso > 3000) falla(QStringLiteral("Peso inválido"));
    if (Condicion > 6) falla(QStringLiteral("Condición corporal inválida"));
    return valido;
}

}  // namespace corv

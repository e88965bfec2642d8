#include "herd/events/CMedidas.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"

namespace corv {

namespace {

// One measurement table: its measured column, and the fields of the class.
struct Medida {
    const char* tabla;
    const char* columna;
    const char* guid;
    QString clase;
};

const Medida kSacro{"ASacro", "Altura", "GuidAlturaSacro", QStringLiteral("CAlturaSacro")};

template <class T>
void cargarFila(T& m, const db::Row& f, const char* columna, qint32& valor, const char* guid, QString& campoGuid) {
    registro::cargar(f, "IDAnimal", m.IDAnimal);
    registro::cargarFecha(QStringLiteral("Fecha"), f, m.Fecha);
    registro::cargar(f, columna, valor);
    registro::cargarFecha(QStringLiteral("Modificado"), f, m.Modificado);
    registro::cargarFecha(QStringLiteral("Creado"), f, m.Creado);
    registro::cargar(f, guid, campoGuid);
}

std::optional<db::Row> leer(const QString& clase, const QString& sql, const db::Params& valores) {
    Procedimiento p(QStringLiteral("Init"), clase);
    p.paso = 1;
    std::optional<db::Row> fila;
    p.ejecutar([&] { fila = BaseFinca().firstRow(sql, valores); });
    return fila;
}

bool guardar(const QString& clase, const QString& tabla, const QString& columna, qint32 idAnimal,
             const QString& fecha, qint32 valor) {
    Procedimiento p(QStringLiteral("Guardar"), clase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(fecha);
    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return false;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = !BaseFinca()
                          .scalar(QStringLiteral("SELECT 1 FROM ") + tabla +
                                      QStringLiteral(" WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                                  {idAnimal, dia})
                          .isNull();
        }))
        return false;
    if (!existe && !p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (IDAnimal, Fecha) VALUES (?, ?)"),
                             {idAnimal, dia});
        }))
        return false;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + columna +
                                 QStringLiteral(" = ?, Modificado = now() WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                             {valor, idAnimal, dia});
        }))
        return false;
    return p.ejecutar([&] { t->commit(); });
}

}  // namespace

void CAlturaSacro::Init(qint32 idAnimal, const QDate& fecha) {
    IDAnimal = idAnimal;
    Fecha = registro::texto(fecha);
    const auto f = leer(kSacro.clase,
                        QStringLiteral("SELECT * FROM ASacro WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                        {idAnimal, registro::diaDb(fecha)});
    if (f) cargarFila(*this, *f, "Altura", Altura, "GuidAlturaSacro", GuidAlturaSacro);
}

bool CAlturaSacro::Guardar() {
    return guardar(kSacro.clase, QStringLiteral("ASacro"), QStringLiteral("Altura"), IDAnimal, Fecha, Altura);
}

void CPerimetroEscrotal::Init(qint32 idAnimal, const QDate& fecha) {
    IDAnimal = idAnimal;
    Fecha = registro::texto(fecha);
    const auto f = leer(QString::fromLatin1(clase_),
                        QStringLiteral("SELECT * FROM PEscrotal WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                        {idAnimal, registro::diaDb(fecha)});
    if (f) cargarFila(*this, *f, "PEscrotal", PEscrotal, "GuidPerimetroEscrotal", GuidPerimetroEscrotal);
}

bool CPerimetroEscrotal::Guardar() {
    return guardar(QString::fromLatin1(clase_), QStringLiteral("PEscrotal"), QStringLiteral("PEscrotal"), IDAnimal,
                   Fecha, PEscrotal);
}

void CCircunferenciaEscrotal::Init(qint32 idAnimal) {
    IDAnimal = idAnimal;
    const auto f = leer(QString::fromLatin1(clase_), QStringLiteral("SELECT * FROM PEscrotal WHERE IDAnimal = ? LIMIT 1"),
                        {idAnimal});
    if (f) cargarFila(*this, *f, "PEscrotal", PEscrotal, "GuidPerimetroEscrotal", GuidPerimetroEscrotal);
}

}  // namespace corv

// Searches of animals: each returns a new object filled from the row found.
#include "comun/ControlErrores.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");

// "name (...)": the name with a numbered suffix, as the loaders make names unique.
QString conSufijo(const QString& nombre) { return db::escapeLike(nombre) + QStringLiteral(" (%)"); }

}  // namespace

namespace {

// The common pattern: run the query on the searching object's database, load the first
// row into a new object, or number the new object on a miss. Null after an abort.
std::unique_ptr<CAnimal> buscar(CAnimal& a, const QString& procedimiento, const QString& sql,
                                const db::Params& params, bool buscarPadre, bool completo) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    auto resultado = std::make_unique<CAnimal>();
    // The new object works on the same farm file as the search.
    resultado->setBaseDeDatos(a.BaseDeDatos());
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] { fila = a.base().firstRow(sql, params); }, {nerr::ObjectInvalid})) return nullptr;
    if (fila) {
        p.paso = 2;
        a.CargarPropiedades(*fila, *resultado, buscarPadre, completo);
        a.setEsNuevoAnimal(false);
        g_estadoAnimal.bNuevoAnimal = false;
        return resultado;
    }
    if (a.NombreAnimal().isEmpty()) return resultado;
    p.paso = 3;
    QVariant maximo;
    if (!p.ejecutar([&] { maximo = a.base().scalar(QStringLiteral("SELECT MAX(IDAnimal) FROM Animales")); },
                    {nerr::ObjectInvalid}))
        return nullptr;
    if (maximo.isValid()) resultado->setIDAnimal(conv::toInt(maximo) + 1000);
    a.setEsNuevoAnimal(true);
    g_estadoAnimal.bNuevoAnimal = true;
    return resultado;
}

}  // namespace

std::unique_ptr<CAnimal> CAnimal::BuscarAnimal(qint32 idAnimal, bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimal"), QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"),
                  {idAnimal}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalCorto(qint32 idAnimal, bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimalCorto"),
                  QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {idAnimal}, buscarPadre, false);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalChip(const QString& microchip, bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimalChip"),
                  QStringLiteral("SELECT * FROM Animales WHERE NumeroMicrochip = ? COLLATE NOCASE_ES"), {microchip}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNumeroRegistro(const QString& numero, bool buscarPadre) {
    QString sinAso = numero;
    sinAso.remove(QStringLiteral("ASO"), Qt::CaseSensitive);
    return buscar(*this, QStringLiteral("BuscarAnimalNumeroRegistro"),
                  QStringLiteral("SELECT * FROM Animales WHERE NumAsoc = ? OR NumAsoc = ? OR NumAsoc = ?"),
                  {numero, sinAso, numero + QStringLiteral("ASO")}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombre(const QString& nombre, bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimalNombre"), QStringLiteral("SELECT * FROM Animales WHERE Nombre = ?"),
                  {nombre}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombreYMadre(const QString& nombre, qint32 idMadre, bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimalNombreYMadre"),
                  QStringLiteral("SELECT * FROM Animales WHERE IDMadre = ? AND (Nombre = ? OR Nombre LIKE ? ESCAPE '\\')"),
                  {idMadre, nombre, conSufijo(nombre)}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalNombreYNombreFamiliar(const QString& nombre, const QString& orejera,
                                                                    bool buscarPadre) {
    return buscar(*this, QStringLiteral("BuscarAnimalNombreYNombreFamiliar"),
                  QStringLiteral("SELECT Animales.* FROM Animales INNER JOIN Identificacion "
                                 "ON Identificacion.IDAnimal = Animales.IDAnimal "
                                 "WHERE Identificacion.Orejera = ? "
                                 "AND (Animales.Nombre = ? OR Animales.Nombre LIKE ? ESCAPE '\\')"),
                  {orejera, nombre, conSufijo(nombre)}, buscarPadre, true);
}

std::unique_ptr<CAnimal> CAnimal::BuscarAnimalIdAnimalNombreYRegistroA(const QString& nombre, const QString& orejera,
                                                                       const QString& registro) {
    Procedimiento p(QStringLiteral("BuscarAnimalIdAnimalNombreYRegistroA"), kObjeto);
    qint32 porNombre = 0, porOrejera = 0, porRegistro = 0;
    auto numero = [&](qint32& destino, const QString& sql, const db::Params& params) {
        return p.ejecutar(
            [&] {
                const QVariant v = base().scalar(sql, params);
                destino = v.isValid() ? conv::toInt(v) : 0;
            },
            {nerr::ObjectInvalid});
    };
    p.paso = 1;
    if (!nombre.isEmpty() &&
        !numero(porNombre,
                QStringLiteral("SELECT Animales.IDAnimal FROM Animales INNER JOIN Identificacion "
                               "ON Identificacion.IDAnimal = Animales.IDAnimal "
                               "WHERE Animales.Nombre = ? OR Identificacion.Nombre = ?"),
                {nombre, nombre}))
        return nullptr;
    p.paso = 2;
    if (!orejera.isEmpty() &&
        !numero(porOrejera,
                QStringLiteral("SELECT Animales.IDAnimal FROM Animales INNER JOIN Identificacion "
                               "ON Identificacion.IDAnimal = Animales.IDAnimal WHERE Identificacion.Orejera = ?"),
                {orejera}))
        return nullptr;
    p.paso = 3;
    if (!registro.isEmpty() &&
        !numero(porRegistro, QStringLiteral("SELECT IDAnimal FROM Animales WHERE NumAsoc = ?"), {registro}))
        return nullptr;
    // The registration number wins over the name, the name over the ear tag.
    if (porRegistro > 0)
        m_IDAnimal = porRegistro;
    else if (porNombre > 0)
        m_IDAnimal = porNombre;
    else if (porOrejera > 0)
        m_IDAnimal = porOrejera;
    return BuscarAnimal(m_IDAnimal, false);
}

bool CAnimal::BuscarAnimalNombreExiste(const QString& nombre) {
    Procedimiento p(QStringLiteral("BuscarAnimalNombreExiste"), kObjeto);
    p.paso = 1;
    bool existe = false;
    p.ejecutar([&] {
        existe = base().scalar(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"), {nombre}).isValid();
    });
    return existe;
}

qint32 CAnimal::BuscarAnimalNombreExisteCuenta(const QString& nombre) {
    Procedimiento p(QStringLiteral("BuscarAnimalNombreExisteCuenta"), kObjeto);
    qint32 cuenta = 0;
    p.paso = 1;
    if (!p.ejecutar([&] {
            cuenta = conv::toInt(base().scalar(
                QStringLiteral("SELECT COUNT(*) AS cuenta FROM Animales WHERE Nombre = ? "
                               "OR Nombre LIKE ? ESCAPE '\\' OR (Nombre LIKE ? ESCAPE '\\' AND Nombre LIKE '%-')"),
                {nombre, conSufijo(nombre), db::escapeLike(nombre) + QStringLiteral("%")}));
        }))
        return cuenta;
    p.paso = 2;
    QVariant identificado;
    if (!p.ejecutar([&] {
            identificado = base().scalar(
                QStringLiteral("SELECT Nombre FROM Identificacion WHERE Nombre LIKE ? ESCAPE '\\'"), {conSufijo(nombre)});
        }))
        return cuenta;
    p.paso = 3;
    p.ejecutar([&] {
        if (!identificado.isValid()) return;
        const QString texto = identificado.toString();
        const int abre = texto.indexOf(QLatin1Char('('));
        const int cierra = texto.indexOf(QLatin1Char(')'));
        if (abre < 0 || cierra <= abre) return;
        const QString numero = texto.mid(abre + 1, cierra - abre - 1);
        if (conv::isNumeric(numero)) cuenta = conv::toInt(QVariant(conv::toNumber(numero) + 1));
    });
    return cuenta;
}

}  // namespace corv

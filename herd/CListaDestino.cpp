#include "herd/CListaDestino.h"

#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {
const QString kClase = QStringLiteral("CLISTADESTINO");
}  // namespace

void CListaDestino::cargar(const char* procedimiento, const QString& sql, const QVariant& valor) {
    Procedimiento p(QString::fromLatin1(procedimiento), kClase);
    p.paso = 1;
    std::optional<db::Row> f;
    if (!p.ejecutar([&] { f = BaseFinca().firstRow(sql, {valor}); })) return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDDestino", IDDestino);
        registro::cargar(*f, "Descripcion", Descripcion);
        registro::cargar(*f, "Departamento", Departamento);
        registro::cargar(*f, "Municipio", Municipio);
        registro::cargar(*f, "Vereda", Vereda);
        registro::cargar(*f, "Direccion", Direccion);
        registro::cargar(*f, "Propietario", Propietario);
        registro::cargar(*f, "Identificacion", Identificacion);
        registro::cargar(*f, "Contacto", Contacto);
        registro::cargar(*f, "Telefono", Telefono);
        registro::cargar(*f, "Correo", Correo);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, Modificado);
        registro::cargarFecha(QStringLiteral("Creado"), *f, Creado);
        registro::cargar(*f, "GuidListaDestino", GuidListaDestino);
    });
}

void CListaDestino::Init(qint32 idDestino) {
    cargar("Init", QStringLiteral("SELECT * FROM ListaDestino WHERE IDDestino = ?"), idDestino);
}

void CListaDestino::ObtenerPorDescripcion(const QString& nombre) {
    cargar("ObtenerPorDescripcion",
           QStringLiteral("SELECT * FROM ListaDestino WHERE Descripcion = ? ORDER BY IDDestino LIMIT 1"), nombre);
}

qint32 CListaDestino::ObtenerCrearIDDestino(const QString& nombre) {
    CListaDestino interna;
    interna.ObtenerPorDescripcion(nombre);
    if (interna.IDDestino == 0) {
        interna.Descripcion = nombre;
        if (!interna.Guardar()) return 0;
    }
    return interna.IDDestino;
}

bool CListaDestino::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    qint32 id = IDDestino;
    const bool ok = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM ListaDestino WHERE Descripcion = ? LIMIT 1"), {Descripcion}).isNull()) {
            db.exec(QStringLiteral("INSERT INTO ListaDestino (Descripcion, Departamento, Municipio, Vereda, Direccion, "
                                   "Propietario, Identificacion, Contacto, Telefono, Correo, Creado) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, now())"),
                    {Descripcion, Departamento, Municipio, Vereda, Direccion, Propietario, Identificacion, Contacto,
                     Telefono, Correo});
            id = static_cast<qint32>(db.lastInsertId());
        }
        db.exec(QStringLiteral("UPDATE ListaDestino SET Descripcion = ?, Departamento = ?, Municipio = ?, Vereda = ?, "
                               "Direccion = ?, Propietario = ?, Identificacion = ?, Contacto = ?, Telefono = ?, "
                               "Correo = ?, Modificado = now() WHERE IDDestino = ?"),
                {Descripcion, Departamento, Municipio, Vereda, Direccion, Propietario, Identificacion, Contacto,
                 Telefono, Correo, id});
        t.commit();
    });
    if (ok) IDDestino = id;
    return ok;
}

}  // namespace corv

#pragma once
// One destination or customer of the animals that leave the farm (table ListaDestino),
// loaded by id or by name, saved, and found or created by name. Always on the open farm.
#include <QString>

namespace corv {

class CListaDestino {
public:
    qint32 IDDestino = 0;
    QString Descripcion;
    QString Departamento;
    QString Municipio;
    QString Vereda;
    QString Direccion;
    QString Propietario;
    QString Identificacion;
    QString Contacto;
    QString Telefono;
    QString Correo;
    QString Modificado;  // as loaded
    QString Creado;
    QString GuidListaDestino;

    // Loads the destination with that id / the first one with that name (letter case
    // ignored); without one the object stays as it was.
    void Init(qint32 idDestino);
    void ObtenerPorDescripcion(const QString& nombre);
    // The id of the destination of that name, created with that name when missing; this
    // object is not changed. 0 after a failure.
    qint32 ObtenerCrearIDDestino(const QString& nombre);
    // Inserts a destination of the object's name when none has it (IDDestino takes its
    // key), then writes the row of the object's IDDestino. False when an error made it leave.
    bool Guardar();

private:
    void cargar(const char* procedimiento, const QString& sql, const QVariant& valor);
};

}  // namespace corv

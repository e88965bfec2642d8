#pragma once
// One semen straw issue (table SalidasSemen): a withdrawal from a bull's straw stock,
// identified by the number the table gives each new row. IDElemento is the IDAnimal of the
// bull's straw row. No validation: callers set the fields and save.
#include <QString>

namespace corv {

class CSemenSalida {
public:
    qint32 IDSalida = 0;  // 0: a new issue
    qint32 IDElemento = 0;
    QString Fecha;  // date text ("dd/mm/yyyy" or ISO)
    QString Motivo;
    qint32 Cantidad = 0;
    QString Modificado;
    QString Creado;
    QString GuidSemenSalida;

    // Sets IDSalida and loads that issue; without a row the other fields stay as they were.
    void Init(qint32 idSalida);
    // Inserts the issue when its number has no row (IDSalida then takes the new number),
    // then writes every column and stamps Modificado. False when an error made it leave.
    bool Guardar();
};

}  // namespace corv

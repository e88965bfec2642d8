#pragma once
// One row of the alert log (table CorreoEnviado).
#include <QDate>
#include <QString>

namespace corv {

class CCorreoEnviado {
public:
    qint32 IDCorreoEnviado = 0;
    qint32 IDLimiteElemento = 0;
    QDate Fecha;
    bool Enviado = false;
    qint32 TipoCorreo = 0;

    void Init(qint32 idCorreoEnviado);
    // Sets the limit and loads its latest alert that went out (by Fecha).
    void ObtenerEnviadoPorLimiteElemento(qint32 idLimiteElemento);
    // Inserts the row when it has none yet, then writes every column with Modificado.
    bool Guardar();
};

}  // namespace corv

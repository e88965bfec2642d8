#pragma once
// A custom field (CampoPersonalizado): a caption and the SQL expression that computes it
// over the aliases a (Animales), upart (sb_UltimoParto), upe (sb_UltimoPesaje) and fl
// (FechasListados); an empty expression leaves the column to the listing calculator.
// Rows travel between farm files, so its expression is checked before it is used.
#include <QString>

namespace corv {

class CCampoPersonalizado {
public:
    qint32 IDCampoPersonalizado = 0;
    QString Nombre;
    qint32 Tipo = 0;
    QString Consulta;
    bool Activo = false;

    // Loads the field; without a row the properties keep what they had. Failures go to the
    // error controller ("Init", "CCAMPOPERSONALIZADO").
    void Init(qint32 idCampoPersonalizado);
};

// The saved filters' criteria (FILTROPERSONALIZADODETALLE), appended to Filtro.
class CFiltroPersonalizadoDetalle {
public:
    static CFiltroPersonalizadoDetalle& instancia();
    // Appends the criteria of the saved filter to Filtro; false when a failure occurred.
    bool InsertarFiltrosGuardados(qint32 idFiltroPersonalizado);
    // Replaces the saved criteria of the filter by the rows of Filtro: the old rows are
    // logged as deleted for the web copy and deleted, then every Filtro row is inserted
    // under the filter's id, all in one transaction. Throws corv::Error; nothing changes
    // then.
    void InsertarFiltros(qint32 idFiltroPersonalizado);
};

}  // namespace corv

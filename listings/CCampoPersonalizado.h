#pragma once
// The saved criteria of the custom reports' named filters (FiltroPersonalizadoDetalle, the
// four columns of Filtro under a filter's id).
#include <QtGlobal>

namespace corv {

class CFiltroPersonalizadoDetalle {
public:
    // The one instance, bound to the open farm.
    static CFiltroPersonalizadoDetalle& instancia();
    // Replaces the saved criteria of the filter by the rows of Filtro: the old rows are
    // logged as deleted for the web copy and deleted, then every Filtro row is inserted
    // under the filter's id, all in one transaction. Throws corv::Error; nothing changes
    // then.
    void InsertarFiltros(qint32 idFiltroPersonalizado);
};

}  // namespace corv

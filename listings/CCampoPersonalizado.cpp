#include "listings/CCampoPersonalizado.h"

#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/db/database.h"

namespace corv {
namespace {
constexpr qint32 kCodigoDetalle = 35;  // FiltroPersonalizadoDetalle in the synchronisation
}

CFiltroPersonalizadoDetalle& CFiltroPersonalizadoDetalle::instancia() {
    static CFiltroPersonalizadoDetalle objeto;
    return objeto;
}

void CFiltroPersonalizadoDetalle::InsertarFiltros(qint32 id) {
    auto& db = BaseFinca();
    db::Transaction t(db);
    basFunciones::EscribirRegistrosEliminados(db, kCodigoDetalle, "GuidFiltroPersonalizadoDetalle",
                                              "IDFiltroPersonalizado = ?", {id});
    db.exec(QStringLiteral("DELETE FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = ?"), {id});
    db.exec(QStringLiteral("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) "
                           "SELECT ?, Subsistema, Item, Tipo, Valor FROM Filtro"),
            {id});
    t.commit();
}

}  // namespace corv

#include "listings/CCampoPersonalizado.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/db/database.h"
#include "platform/core/conv.h"

namespace corv {
namespace {
constexpr qint32 kCodigoDetalle = 35;  // FiltroPersonalizadoDetalle in the synchronisation
}

void CCampoPersonalizado::Init(qint32 id) {
    Procedimiento p(QStringLiteral("Init"), QStringLiteral("CCAMPOPERSONALIZADO"));
    p.paso = 1;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM CampoPersonalizado WHERE IDCampoPersonalizado = ?"),
                                            {id});
        if (!f) return;
        IDCampoPersonalizado = conv::toInt(f->value(QStringLiteral("IDCampoPersonalizado")));
        Nombre = f->value(QStringLiteral("Nombre")).toString();
        const QVariant tipo = f->value(QStringLiteral("Tipo"));
        Tipo = tipo.isValid() ? conv::toInt(tipo) : 0;
        Consulta = f->value(QStringLiteral("Consulta")).toString();
        const QVariant activo = f->value(QStringLiteral("Activo"));
        Activo = activo.isValid() && conv::toInt(activo) != 0;
    });
}

CFiltroPersonalizadoDetalle& CFiltroPersonalizadoDetalle::instancia() {
    static CFiltroPersonalizadoDetalle objeto;
    return objeto;
}

bool CFiltroPersonalizadoDetalle::InsertarFiltrosGuardados(qint32 id) {
    Procedimiento p(QStringLiteral("InsertarFiltrosGuardados"), QStringLiteral("CFILTROPERSONALIZADODETALLE"));
    p.paso = 1;
    bool ok = true;
    p.ejecutar([&] {
        try {
            BaseFinca().exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) "
                                            "SELECT Subsistema, Item, Tipo, Valor FROM FiltroPersonalizadoDetalle "
                                            "WHERE IDFiltroPersonalizado = ?"),
                             {id});
        } catch (...) {
            ok = false;
            throw;
        }
    });
    return ok;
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

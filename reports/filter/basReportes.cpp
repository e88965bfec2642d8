#include "reports/filter/basReportes.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"

namespace corv::basReportes {
namespace {
const QString kModulo = QStringLiteral("basReportes");
}

void IniciarReportes(bool& bCargarFiltro, bool /*bGuardarFiltro*/, qint32 lIDFiltroPersonalizado) {
    personalizado().BorrarFiltro();
    if (bCargarFiltro && lIDFiltroPersonalizado >= 0) {
        Procedimiento p(QStringLiteral("IniciarReportes"), kModulo);
        p.paso = 1;
        // A farm without saved filters simply starts from an empty Filtro.
        p.ejecutar([&] {
            auto& db = BaseFinca();
            if (!db.tableExists(QStringLiteral("FiltroPersonalizadoDetalle"))) return;
            db.exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) "
                                   "SELECT Subsistema, Item, Tipo, Valor FROM FiltroPersonalizadoDetalle "
                                   "WHERE IDFiltroPersonalizado = ?"),
                    {lIDFiltroPersonalizado});
        });
        bCargarFiltro = false;
    }
}

void AgregarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo) {
    Procedimiento p(QStringLiteral("AgregarCriterio"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const QVariant hay = db.scalar(
            QStringLiteral("SELECT count(*) FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ? AND Valor = ?"),
            {subsistema, item, tipo, valor});
        if (hay.toInt() > 0) return;
        db.exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)"),
                {subsistema, item, tipo, valor});
    });
}

void QuitarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo) {
    Procedimiento p(QStringLiteral("QuitarCriterio"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("DELETE FROM Filtro WHERE rowid = (SELECT rowid FROM Filtro WHERE "
                                        "Subsistema = ? AND Item = ? AND Tipo = ? AND Valor = ? LIMIT 1)"),
                         {subsistema, item, tipo, valor});
    });
}

void LimpiarFiltro() { personalizado().BorrarFiltro(); }

}  // namespace corv::basReportes

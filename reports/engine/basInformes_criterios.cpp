#include "reports/engine/basInformes_criterios.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "reports/filter/basReportes.h"

namespace corv::basInformes {
namespace {
const QString kObjeto = QStringLiteral("frmPartos");
const QString kPoblacion = QStringLiteral("Poblacion");
const QString kNumeroParto = QStringLiteral("NumeroParto");
}  // namespace

void AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo) {
    basReportes::AgregarCriterio(subsistema, item, valor, tipo);
}

void EliminarCriterio(const QString& subsistema, const QString& item, const QString&, int tipo) {
    Procedimiento p(QStringLiteral("EliminarCriterio"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("DELETE FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ?"),
                         {subsistema, item, tipo});
    });
}

ApartadoCriteriosParto::ApartadoCriteriosParto() {
    Procedimiento p(QStringLiteral("ApartarCriteriosParto"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        auto q = db.query(QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = 2 "
                                         "ORDER BY rowid"),
                          {kPoblacion, kNumeroParto});
        while (q.next()) valores_.push_back(q.value(0).toString());
        db.exec(QStringLiteral("DELETE FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = 2"),
                {kPoblacion, kNumeroParto});
        t.commit();
    });
}

ApartadoCriteriosParto::~ApartadoCriteriosParto() {
    Procedimiento p(QStringLiteral("RestaurarCriteriosParto"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = 2"),
                {kPoblacion, kNumeroParto});
        for (const QString& v : valores_)
            db.exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, 2, ?)"),
                    {kPoblacion, kNumeroParto, v});
        t.commit();
    });
}

}  // namespace corv::basInformes

#include "reports/filter/basReportes.h"

#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_sincronizacion.h"
#include "listings/CCampoPersonalizado.h"
#include "listings/CPersonalizado.h"
#include "platform/ui/prompter.h"

namespace corv::basReportes {
namespace {

const QString kModulo = QStringLiteral("basReportes");

// The module's state between the wizard's opening and its finish.
std::vector<CriterioFiltro>& predefinidos() {
    static std::vector<CriterioFiltro> v;
    return v;
}
bool g_guardar = false;
qint32 g_idFiltro = -1;

}  // namespace

void IniciarReportes(bool& bCargarFiltro, bool bGuardarFiltro, qint32 lIDFiltroPersonalizado) {
    g_guardar = bGuardarFiltro;
    g_idFiltro = lIDFiltroPersonalizado;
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
        }, {nerr::ObjectInvalid, nerr::ObjectNotSet});
    }
    bCargarFiltro = false;
    CrearFiltrosPredefinidos(true);
}

void AgregarFiltro(const CriterioFiltro& criterio) { predefinidos().push_back(criterio); }

int FiltrosPredefinidos() { return int(predefinidos().size()); }

void CrearFiltrosPredefinidos(bool escribirPeriodo) {
    if (predefinidos().empty()) return;
    for (const CriterioFiltro& c : predefinidos()) AgregarCriterio(c.Subsistema, c.Item, c.Valor, quint8(c.Tipo));
    if (!escribirPeriodo) return;
    Procedimiento p(QStringLiteral("CrearFiltrosPredefinidos"), kModulo);
    p.paso = 1;
    p.ejecutar([] { basFunciones::GuardarFechasListado(FechaProyeccionFiltro, FechaInicialFiltro, FechaProyeccionFiltro); });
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

bool GuardarFiltro() {
    if (!g_guardar) return true;
    g_guardar = false;
    Procedimiento p(QStringLiteral("GuardarFiltro"), kModulo);
    p.paso = 1;
    bool guardado = false;
    // Every failure goes to the controller (retry included), a closed handle as well.
    p.ejecutar([&] {
        CFiltroPersonalizadoDetalle::instancia().InsertarFiltros(g_idFiltro);
        guardado = true;
    });
    // The save is one transaction: a failure leaves the saved criteria as they were.
    if (!guardado)
        ui::msgBox(QStringLiteral("No se pudo guardar el filtro: sus criterios guardados quedan como estaban."),
                   ui::vbExclamation, QStringLiteral("Guardar Filtro"));
    return guardado;
}

void LimpiarFiltro() {
    predefinidos().clear();
    personalizado().BorrarFiltro();
}

void CerrarFiltro() {}

}  // namespace corv::basReportes

#include "inventory/CKardexInventario.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CKardexInventario");
constexpr qint32 kCodigoInventarioKardex = 58;

}  // namespace

bool CKardexInventario::UltimoMesCosteado(int& anio, int& mes) {
    anio = mes = 0;
    if (!fincaAbierta()) return false;
    const auto fila = g_dbFinca->firstRow(QStringLiteral("SELECT Anio, Mes FROM cns_InventarioKardexAnioMes"));
    if (!fila) return false;
    anio = fila->value(QStringLiteral("Anio")).toInt();
    mes = fila->value(QStringLiteral("Mes")).toInt();
    return anio > 0 && mes >= 1 && mes <= 12;
}

bool CKardexInventario::EliminarUltimoCosteo() {
    Procedimiento p(QStringLiteral("EliminarUltimoCosteo"), kObjeto);
    p.paso = 1;
    int anio = 0, mes = 0;
    bool hay = false;
    if (!p.ejecutar([&] {
            if (!fincaAbierta()) throw objetoNoEstablecido();
            hay = UltimoMesCosteado(anio, mes);
        }))
        return false;
    if (!hay) return true;
    // The log rows and the deletion go together: when the log cannot be written nothing is
    // deleted, so the web copy never keeps counts the farm file lost.
    return p.ejecutar([&] {
        basFunciones::EliminarRegistrando(*g_dbFinca, kCodigoInventarioKardex, "GuidKardexInventario",
                                          "CAST(strftime('%Y', Fecha) AS INTEGER) = ? AND "
                                          "CAST(strftime('%m', Fecha) AS INTEGER) = ?",
                                          {anio, mes});
    });
}

}  // namespace corv

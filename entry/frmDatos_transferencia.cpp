// Embryo transfers ("Transferencia") and ultrasound measures ("MedicionUltrasonido"):
// both opened for new rows; a transfer also records the recipient's service.
#include "comun/Globales.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"

using namespace corv::datos;
namespace col = corv::columnas;

namespace {
constexpr qint32 kSyncMedicionUltrasonido = 100, kSyncTransferencia = 146;
}

void frmDatos::AlistarRejillaTransferencia() {
    Pasos paso(QStringLiteral("AlistarRejillaTransferencia"));
    namespace c = col::Transferencia;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, IDPadre, IDMadreGenetica, IDCria, EdadEmbrion "
                                              "FROM TransferenciaEmbriones WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(1, [&] { RegistrarEliminados(kSyncTransferencia); })) return;
    // The animal columns get their lists from the row's date.
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Hembra Receptora", 1500, kTituloCentrado | kIzquierda},
        {c::IDPadre, "ID Toro", 1500, kTituloCentrado | kIzquierda},
        {c::IDMadreGenetica, "ID Madre Genética", 1500, kTituloCentrado | kIzquierda},
        {c::IDCria, "ID Cría", 1500, kTituloCentrado | kIzquierda},
        {c::EdadEmbrion, "Edad Embrión (Días)", 1500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
}

void frmDatos::AlistarRejillaMedicionUltrasonido() {
    Pasos paso(QStringLiteral("AlistarRejillaMedicionUltrasonido"));
    namespace c = col::MedicionUltrasonido;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, AreaLomo, Profundidad, Peso, CodigoTecnicoMuestra, "
                                              "CodigoTecnicoInterpreta FROM MedicionUltrasonido WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(1, [&] { RegistrarEliminados(kSyncMedicionUltrasonido); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::AreaLomo, "Area Ojo Lomo", 1500, kTituloCentrado | kDerecha},
        {c::Profundidad, "Grasa Dorsal", 1500, kTituloCentrado | kDerecha},
        {c::Peso, "Peso", 1500, kTituloCentrado | kDerecha},
        {c::CodigoTecnicoMuestra, "Cód. Técn. Muestreador", 2500, kTituloCentrado | kIzquierda},
        {c::CodigoTecnicoInterpreta, "Cód. Técn. Interpretador", 2500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas)
        if (!paso(2, [&] { Ajustar(grdDatos, d); })) return;
    paso(3, [&] { grdDatos.rebind(); });
}

void frmDatos::ValidarFilaTransferencia() {
    namespace c = col::Transferencia;
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    // The transfer is the recipient's service, by the sire, of the genetic dam's embryo.
    corv::BaseFinca().exec(
        QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, EsServicio, "
                       "IDMadreGenetica, EsTransferencia) VALUES (?, ?, 0, ?, 'Transferencia', -1, ?, -1)"),
        {grdDatos.column(c::IDAnimal).value(), grdDatos.column(c::IDPadre).value(),
         fecha ? diaDb(*fecha) : QVariant(), grdDatos.column(c::IDMadreGenetica).value()});
}

// The re-entry mode of frmEntradas: the cell checks and the side writes of a returning
// animal (present again, exit data cleared, its entry value and origin, a stay in paddock 1
// from the day of its return, its weighing), which share the row's transaction with the
// grid's insert of the entry (motive 5, the origin by name).
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "herd/events/CPesaje.h"
#include "herd/events/RegistroEvento.h"
#include "herd/frmEntradas.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace conv = corv::conv;

namespace {

const QString kObjeto = QStringLiteral("frmEntradas");
enum Col { cFecha = 0, cAnimal, cOrigen, cPeso, cValor };
constexpr qint32 kMotivoReingreso = 5;
constexpr qint32 kPotreroInicial = 1;

}  // namespace

void frmEntradas::ValidaReingreso(int columna) {
    Procedimiento p(QStringLiteral("ValidaReingreso"), kObjeto);
    p.paso = 1;
    m_bCancelar = false;
    const auto refusar = [&](const QString& mensaje) {
        corv::ui::msgBox(mensaje, corv::ui::vbInformation);
        m_bCancelar = true;
    };
    switch (columna) {
    case cAnimal: refusar(QStringLiteral("Debe seleccionar un registro de la lista desplegable.")); return;
    case cFecha: {
        const QDate fecha = conv::dateFromDb(celda(cFecha), false);
        if (!fecha.isValid())
            refusar(QStringLiteral("Debe capturar una fecha válida. Formato día/mes/año"));
        else if (fecha > QDate::currentDate())
            refusar(QStringLiteral("La fecha no puede ser mayor a hoy."));
        return;
    }
    case cOrigen: {
        // A typed origin: the list's own name, or a new origin when the user agrees.
        const QString texto = textoCelda(cOrigen);
        if (texto.isEmpty() || grdRegistro.column(cOrigen).valueList().find(texto) >= 0) return;
        if (corv::ui::msgBox(QStringLiteral("El registro no existe. Desea crearlo?."), corv::ui::vbYesNo) != corv::ui::vbYes) {
            m_bCancelar = true;
            return;
        }
        qint32 nuevo = 0;
        if (!p.ejecutar([&] {
                corv::db::Database& db = corv::BaseFinca();
                db.exec(QStringLiteral("INSERT INTO ListaOrigen (Descripcion) VALUES (?)"), {texto});
                nuevo = static_cast<qint32>(db.lastInsertId());
            })) {
            m_bCancelar = true;
            return;
        }
        AdicionaDatosCombo("ListaOrigen", cOrigen, "Descripcion", "Descripcion", nuevo);
        return;
    }
    case cPeso:
    case cValor:
        if (!conv::isNumeric(textoCelda(columna))) refusar(QStringLiteral("Debe capturar un dato numérico."));
        return;
    default: return;
    }
}

bool frmEntradas::grabarReingreso() {
    Procedimiento p(QStringLiteral("ValidaFila"), kObjeto);
    p.paso = 2;
    const QVariant animal = celda(cAnimal);
    const QDate fecha = conv::dateFromDb(celda(cFecha), false);
    // A return before the animal left would give it two stays at once.
    QDate salida;
    if (!p.ejecutar([&] {
            const QVariant v =
                corv::BaseFinca().scalar(QStringLiteral("SELECT Fechadesalida FROM Animales WHERE IDAnimal = ?"), {animal});
            if (v.isValid()) salida = conv::dateFromDb(v, false);
        }))
        return false;
    if (salida.isValid() && fecha < salida) {
        corv::ui::msgBox(QStringLiteral("La fecha de reingreso no puede ser anterior a la fecha de salida del animal (") +
                             corv::registro::texto(salida) + QStringLiteral(")."),
                         corv::ui::vbInformation);
        return false;
    }
    const QVariant dia = corv::registro::diaDb(fecha);
    const double valor = celdaVacia(cValor) ? 0.0 : conv::toDouble(textoCelda(cValor));
    const QString origen = textoCelda(cOrigen);
    if (!p.ejecutar([&] {
            corv::db::Database& db = corv::BaseFinca();
            const QVariant idOrigen = db.scalar(
                QStringLiteral("SELECT IDOrigen FROM ListaOrigen WHERE Descripcion = ? ORDER BY IDOrigen LIMIT 1"), {origen});
            db.exec(QStringLiteral("UPDATE Animales SET Presente = -1, Fechadesalida = NULL, Motivosalida = 0, Destino = NULL, "
                                   "ValorSalida = 0, FechaIngresoGranja = ?, ValorIngreso = ?, Origen = ?, "
                                   "Motivodeingreso = ?, Modificado = now() WHERE IDAnimal = ?"),
                    {dia, valor, idOrigen, kMotivoReingreso, animal});
            db.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, Modificado) VALUES (?, ?, ?, now())"),
                    {kPotreroInicial, animal, dia});
        }))
        return false;
    if (celdaVacia(cPeso)) return true;
    // One weighing per animal and day: a weighing of the return day takes the weight.
    corv::CPesaje pesaje;
    pesaje.Init(conv::toInt(animal), fecha);
    pesaje.Peso = conv::toDouble(textoCelda(cPeso));
    return pesaje.Guardar();
}

// The animal record's herd counts over the listing table, the check of an animal about to
// be created, and the estimate of its last calving number.
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"

namespace corv {

namespace {

const QString kObjeto = QStringLiteral("CAnimal");
const QString kFinLinea = QStringLiteral("\r\n");
// Days of the period AnimalesParaRegistroUNO sets: five years back from today.
constexpr int kDiasRegistro = 1825;

// Opens the object's grid over every row of Personalizado on the open farm. Null when the
// controller ends the procedure; the grid unopened when it goes on.
std::shared_ptr<grid::DataGrid> abrirPersonalizado(Procedimiento& p, std::shared_ptr<grid::DataGrid>& grid) {
    if (!grid) grid = std::make_shared<grid::DataGrid>();
    if (!p.ejecutar([&] {
            if (!fincaAbierta()) throw objetoNoEstablecido();
            grid->bindQuery(g_dbFinca, QStringLiteral("SELECT * FROM Personalizado"));
        }))
        return nullptr;
    return grid;
}

}  // namespace

std::shared_ptr<grid::DataGrid> CAnimal::AnimalesInventarioUNO() {
    Procedimiento p(QStringLiteral("AnimalesInventarioUNO"), kObjeto);
    p.paso = 1;
    return abrirPersonalizado(p, m_rsPersonalizado);
}

std::shared_ptr<grid::DataGrid> CAnimal::AnimalesParaRegistroUNO() {
    Procedimiento p(QStringLiteral("AnimalesParaRegistroUNO"), kObjeto);
    p.paso = 1;
    const QDate hoy = QDate::currentDate();
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE FechasListados SET Inicial = ?, Final = ?"),
                             {hoy.addDays(-kDiasRegistro), hoy});
        }))
        return nullptr;
    p.paso = 2;
    return abrirPersonalizado(p, m_rsPersonalizado);
}

QString CAnimal::validarDatosAnimal(const QString& nombre, bool esPajilla, const QString& raza,
                                    const QString& fechaDestete) {
    Procedimiento p(QStringLiteral("validarDatosAnimal"), kObjeto);
    // A check that could not run does not pass the animal as valid.
    const QString noValidado = QStringLiteral("No se pudieron validar los datos del animal.") + kFinLinea;

    p.paso = 1;
    const qint32 numero = BuscarConsecutivoAnimal();
    if (numero == 0) return QStringLiteral("Debe asignar un número al animal.") + kFinLinea;

    const QString recortado = nombre.trimmed();
    p.paso = 2;
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = base().firstRow(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ?"), {recortado})
                         .has_value();
        }))
        return noValidado;
    if (existe)
        return QStringLiteral("Ya Existe un animal con el nombre ") + recortado + QStringLiteral(" en la finca.") +
               kFinLinea;

    p.paso = 3;
    if (!p.ejecutar([&] {
            existe = base().firstRow(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {numero})
                         .has_value();
        }))
        return noValidado;
    if (existe) return QStringLiteral("Ya Existe un animal con este número en la finca.") + kFinLinea;

    if (esPajilla) {
        if (raza.isEmpty()) return QStringLiteral("Debe especificar la raza del animal.") + kFinLinea;
        p.paso = 4;
        // The record stands for a straw: saved as one, whatever the object held.
        setEsPajilla(true);
        GrabarPajilla();
    } else {
        if (!fechaDestete.isEmpty() && !conv::parseDate(fechaDestete))
            return QStringLiteral("La fecha de destete no es válida.") + kFinLinea;
        if (raza.isEmpty())
            return QStringLiteral("Debe especificar la raza del animal para poderlo crear o modificar.") + kFinLinea;
    }

    g_estadoAnimal.bNuevoAnimal = false;
    m_EsNuevoAnimal = false;
    g_bFichaModificada = false;
    return {};
}

void CAnimal::CalcularUltimoParto() {
    if (!m_FechaParto.isValid() || !m_FechaNacimiento.isValid()) return;
    Procedimiento p(QStringLiteral("CalcularUltimoParto"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const qint64 dias = m_FechaNacimiento.daysTo(m_FechaParto);
        if (dias > 6000) {
            setNumeroParto(QStringLiteral("10"));
            return;
        }
        // Months of age, less 30 at the first calving, over 14 months between calvings.
        const double partos = (double(dias) / 30.4 - 30.0) / 14.0 + 1.0;
        setNumeroParto(QString::number(qint64(conv::roundHalfEven(partos))));
    });
}

}  // namespace corv

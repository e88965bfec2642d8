#include "comun/basFunciones_tratamientos.h"

#include <QComboBox>

#include "comun/ControlErrores.h"
#include "comun/basFunciones_combos.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"

namespace corv::basFunciones {
namespace {

const QString kModulo = QStringLiteral("basFunciones");

}  // namespace

void CrearElementosFaltantes() {
    Procedimiento p(QStringLiteral("CrearElementosFaltantes"), kModulo);
    p.paso = 0;
    // Items without a description are left out: they would add an empty treatment on
    // every run, since no treatment ever equals a missing description.
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral(
            "INSERT INTO ListaPreventiva (DescripcionTratamiento) "
            "SELECT e.Descripcion FROM ListaElementos AS e WHERE e.Descripcion IS NOT NULL AND NOT EXISTS "
            "(SELECT 1 FROM ListaPreventiva AS p WHERE p.DescripcionTratamiento = e.Descripcion COLLATE NOCASE_ES) "
            "ORDER BY e.IDElemento"));
    });
}

void ActualizarElemento(const QString& anterior, const QString& nuevo) {
    Procedimiento p(QStringLiteral("ActualizarElemento"), kModulo);
    p.paso = 0;
    // The provider's unspecified failure passes without the controller.
    if (!p.ejecutar(
            [&] {
                BaseFinca().exec(QStringLiteral("UPDATE ListaPreventiva SET DescripcionTratamiento = ?, Modificado = now() "
                                                "WHERE DescripcionTratamiento = ? COLLATE NOCASE_ES"),
                                 {nuevo, anterior});
            },
            {nerr::ProviderFailure}))
        return;
    CrearElementosFaltantes();
}

void CargarComboPreventivas(QComboBox* combo) {
    CargarComboGralDBFinca(combo, "ListaPreventiva", "DescripcionTratamiento", "IDPreventiva", "DescripcionTratamiento",
                           true, "Activo = -1");
}

void CargarComboPreventivasAdo(QComboBox* combo) {
    CargarComboGral(combo, "ListaPreventiva", "DescripcionTratamiento", "IDPreventiva", "DescripcionTratamiento", false,
                    "Activo = -1");
}

void CargarGrillaPreventivas(grid::DataGrid& grilla, int columna) {
    CargarComboGrilla(grilla, columna, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento", 1500, "Activo <> 0",
                      "DescripcionTratamiento", QString(), 0, 3);
}

void CargarGrillaPreventivasSinBlanco(grid::DataGrid& grilla, int columna) { CargarGrillaPreventivas(grilla, columna); }

bool ValidarDatoAnterioRegistro(grid::DataGrid& grilla, qint16 columna, const QDate& fechaRegistro) {
    Procedimiento p(QStringLiteral("ValidarDatoAnterioRegistro"), kModulo);
    p.paso = 1;
    QVariant valor;
    if (!p.ejecutar([&] { valor = grilla.column(columna).value(); })) return false;
    if (!valor.isValid() || valor.isNull()) return false;
    if (valor.toString().isEmpty()) return false;
    // Without a registration date no value lies before it.
    if (!fechaRegistro.isValid()) return false;

    bool anterior = true;
    // A value that is not a date is a type mismatch, passed over: it is refused below.
    if (!p.ejecutar(
            [&] {
                QDate fecha;
                if (valor.typeId() == QMetaType::QDate) fecha = valor.toDate();
                else if (valor.typeId() == QMetaType::QDateTime) fecha = valor.toDateTime().date();
                else if (const auto d = conv::parseDate(valor.toString())) fecha = *d;
                else throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
                anterior = fecha < fechaRegistro;
            },
            {nerr::TypeMismatch}))
        return false;
    if (!anterior) return false;
    ui::msgBox(QStringLiteral("No se puede modificar un dato anterior a la fecha de registro del animal"), ui::vbOKOnly);
    return true;
}

double Minimo(double a, double b) { return a < b ? a : b; }

double Maximo(double a, double b) { return a > b ? a : b; }

}  // namespace corv::basFunciones

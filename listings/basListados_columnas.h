#pragma once
// The computed columns of a listing by name: the family that fills each of them, and where
// the pedigree and identification columns take their text from. Names are compared exactly.
#include <QString>
#include <QStringList>

namespace corv::basListados {

enum class FamiliaColumna {
    Ninguna,        // not a computed column: its "Calculado" cells become "-"
    Leche,          // milk and lactation
    Productividad,  // cow productivity and value
    Alimentacion,   // feeding
    Servicios,      // services, bulls and gestation
    DiasAbiertos,   // open days and expected calving
    Interparto,     // calving intervals and calves
    Localizacion,   // location, groups, category and breed
    Ganancia,       // weight gain, condition and value
    Pedigri,        // grandparents and great-grandparents
    Identificacion  // the animal's identifications
};

FamiliaColumna FamiliaDeColumna(const QString& nombre);
// Every computed column's name, family by family (111).
const QStringList& ColumnasCalculadas();
// The ANTEPASADOS column a pedigree column shows ("AbuelaPaternaRegistro" -> "NumAsocMP");
// "" for any other name.
QString ColumnaAntepasado(const QString& nombre);
// The Identificacion column an identification column shows ("Nombre" -> "Orejera"); "" for
// any other name.
QString ColumnaIdentificacion(const QString& nombre);

}  // namespace corv::basListados

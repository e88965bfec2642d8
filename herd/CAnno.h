#pragma once
// The letter of a birth year (table Anno), used in coded animal names "PREFIJO LETRA ORDINAL".
#include <QString>

namespace corv {

class CAnno {
public:
    qint32 Anno = 0;
    QString Letra;

    // Sets Anno and loads that year's letter; a year without a row keeps Letra.
    void Init(qint32 anno);
    // Stores Letra for Anno, creating the year's row when it has none.
    bool Guardar();
};

}  // namespace corv

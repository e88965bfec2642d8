#pragma once
// One bar of a column chart drawn from a report page: its label (the text of the first cell
// that opened it), how many cells fell into it, and its height.
#include <QString>

namespace corv {

class CGrupo {
public:
    qint32 Ocurrencias = 0;  // 32-bit: a column of a large listing holds more than 32767 equal cells
    double Valor = 0;
    QString Dato;
};

}  // namespace corv

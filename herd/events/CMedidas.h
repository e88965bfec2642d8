#pragma once
// The body measurements that the breed associations ask for, one row per animal and day:
// the height at the sacrum (ASacro, CAlturaSacro) and the scrotal perimeter (PEscrotal),
// which two classes write as the same rows (CPerimetroEscrotal by animal and day,
// CCircunferenciaEscrotal loaded by animal alone). No validation: a value is saved as set.
#include <QDate>
#include <QString>

namespace corv {

class CAlturaSacro {
public:
    qint32 IDAnimal = 0;
    QString Fecha;
    qint32 Altura = 0;
    QString Modificado;
    QString Creado;
    QString GuidAlturaSacro;

    // Sets IDAnimal and Fecha, then loads that animal's measurement of that day.
    void Init(qint32 idAnimal, const QDate& fecha);
    // Inserts the key row when missing, then writes Altura and Modificado.
    bool Guardar();
};

class CPerimetroEscrotal {
public:
    CPerimetroEscrotal() = default;

    qint32 IDAnimal = 0;
    QString Fecha;
    qint32 PEscrotal = 0;
    QString Modificado;
    QString Creado;
    QString GuidPerimetroEscrotal;

    void Init(qint32 idAnimal, const QDate& fecha);
    bool Guardar();

protected:
    // The name the error controller is given: the two classes share the rows.
    explicit CPerimetroEscrotal(const char* clase) : clase_(clase) {}
    const char* clase_ = "CPerimetroEscrotal";
};

class CCircunferenciaEscrotal : public CPerimetroEscrotal {
public:
    CCircunferenciaEscrotal() : CPerimetroEscrotal("CCircunferenciaEscrotal") {}
    // Sets IDAnimal, then loads one measurement of the animal (whichever comes first).
    void Init(qint32 idAnimal);
};

}  // namespace corv

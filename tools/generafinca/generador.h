#pragma once
// A large farm file made from the template, for the benchmarks and for trying the program
// on a herd of any size: animals born over fifteen years with their whole history, always
// the same herd for the same seed and end date.
//
// What it writes, per animal: the row of Animales, its identification, breed composition,
// entry (birth or purchase) and exit, traceability, weaning, weighings, paddock stays, group
// stays and preventive treatments; per cow and calving: services, palpations, the calving
// linked to its calves (twins in IDCria2), embryo transfers, body condition, milk
// recordings and the drying-off; a few curative treatments and abortions. Catalogue rows it
// needs (breeds, entry and exit reasons, groups, treatments, diagnoses, the paddock tree)
// are looked up by name and added only when the template lacks them.
//
// A table added later that a large farm fills gets its rows here: one `Lote` for it in
// Generador (generador.cpp) and its rows in the per-animal pass that has the dates it needs
// (`escribirAnimal`, `escribirPartos`). Columns are named, never positional, and checked
// against the template before anything is written.
#include <QDate>
#include <QMap>
#include <QString>

namespace corv::generador {

struct Opciones {
    int animales = 50000;       // animals of the herd, straws apart
    quint64 semilla = 20240611;
    QDate hasta;                 // last day of the history; null: today
    bool cifrar = true;          // keyed with the installation's password; false: a plain
                                 // SQLite file, as an older farm file arrives
    QString plantilla;           // null: pFinca.bkp of the program folder
};

struct Resumen {
    QMap<QString, qint64> filas;  // rows written per table
    qint64 presentes = 0;         // animals in the farm on the last day
    double segundos = 0;
};

// Writes the farm file at `ruta` (replaced when it exists; built under another name and
// renamed at the end, so a failure leaves no half-written farm). Throws corv::Error.
Resumen generarFinca(const QString& ruta, const Opciones& opciones);

}  // namespace corv::generador

#pragma once
// The breed composition of an animal that waits for the animal's save.
//
// Who fills it: the breed dialog (when the animal has no row yet), the animal card's
// breed controls, the breeds-and-value screens, the composition and purity screens, the
// spreadsheet loaders and CAnimal::GenerarRaza. They build one value with
// RazaPendiente::crear (the animal's number, or -1 while the animal has none) and leave it
// in g_estadoAnimal.razaPendiente (herd/GlobalesAnimal.h).
//
// Who writes it: the savers of the animal record (CAnimal::GrabarAnimal,
// CAnimal::GrabarPajilla) call GrabarRazaPendiente with the number the animal got, then
// empty the holder. The write is one parameterised insert into RazaAnimales, or an update
// of the animal's row when it has one; nothing is ever kept as SQL text.
//
// An empty slot is breed 0 with 0/0, as RazaAnimales stores it.
#include <QtGlobal>
#include <array>

namespace corv {

namespace db {
class Database;
}

struct RazaPendiente {
    struct Parte {
        qint32 idRaza = 0;  // key of Razas; 0 = empty slot
        double num = 0;     // numerator of the breed's fraction
        double den = 0;     // denominator
        bool operator==(const Parte&) const = default;
    };

    // The animal it belongs to; -1 while the animal has no number (the save puts its own).
    qint32 idAnimal = -1;
    std::array<Parte, 4> partes{};
    // False: nothing pending (the default, and after vaciar()).
    bool pendiente = false;

    static RazaPendiente crear(qint32 idAnimal, const std::array<Parte, 4>& partes) {
        RazaPendiente r;
        r.idAnimal = idAnimal;
        r.partes = partes;
        r.pendiente = true;
        return r;
    }
    bool vacia() const { return !pendiente; }
    void vaciar() { *this = RazaPendiente(); }
    bool operator==(const RazaPendiente&) const = default;
};

// Writes the composition for animal `idAnimal` (the pending value's own number is
// ignored when it is -1; otherwise the two must agree) into RazaAnimales of `db`: insert
// when the animal has no row, else update it, stamping Modificado. Every value is bound.
// Throws corv::Error; the caller hands it to the controller at its own step.
// Does nothing for an empty value.
void GrabarRazaPendiente(db::Database& db, const RazaPendiente& raza, qint32 idAnimal);

}  // namespace corv

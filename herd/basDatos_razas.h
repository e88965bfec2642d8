#pragma once
// An animal's breed composition derived from its parents' (each parent gives one half),
// stored in RazaAnimales at once, and its text. The association profiles' variants
// delegate to the one derivation here; their own grade rules come with the purity-grade
// records and are not applied yet.
#include <QString>

#include "herd/RazaPendiente.h"

namespace corv::basDatos {

// Writes the animal's composition from its sire's and dam's and returns its text ("50%
// Holstein 50% Jersey", full breed names). Nothing and "" when a parent is -1 (or 0), or
// when a parent has no composition of its own. Errors go to the controller under
// "CalcularRazaDesdePadres" of "basDatos".
QString CalcularRazaDesdePadres(qint32 idAnimal, qint32 idPadre, qint32 idMadre);
// The text of a composition not stored yet: each slot with a numerator above 0 as its
// rounded percentage (halves to even), "% " and the breed's full name, one blank between.
QString TextoRazaPendiente(const RazaPendiente& raza);

// The Limousin and Brangus variants: the same derivation, only with both parents above 0.
QString CalcularRazaDesdePadresLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre);
QString CalcularRazaDesdePadresBN(qint32 idAnimal, qint32 idPadre, qint32 idMadre);
// The Limousin save's composition: from both parents when both are above 0; with 0 and 0
// the animal keeps its own composition (nothing to derive).
void CalcularRazaPurezaLM(qint32 idAnimal, qint32 idPadre, qint32 idMadre);

}  // namespace corv::basDatos

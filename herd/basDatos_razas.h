#pragma once
// The breed composition of an animal derived from its parents: each breed's share is the
// mean of the sire's and the dam's shares of it. The association profiles' variants
// delegate to the one derivation here; their own grade rules come with the purity-grade
// records and are not applied yet.
#include <QString>

#include "herd/RazaPendiente.h"

namespace corv {

// The composition text of the animal being edited on the card.
inline QString g_sTextoRaza;

namespace basDatos {

// Derives the animal's composition from the parents' RazaAnimales rows and writes it
// (for an animal not saved yet, number 0 or less, it waits for the save as the pending
// composition). Returns the text ("50% Holstein 50% Jersey "), also left in g_sTextoRaza;
// nothing is derived when a parent is -1 or has no composition.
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

}  // namespace basDatos
}  // namespace corv

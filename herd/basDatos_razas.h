#pragma once
// The breed composition of an animal derived from its parents: each breed's share is the
// mean of the sire's and the dam's shares of it. The association profiles that have
// cross rules of their own (Limousin, Brangus) bring their derivations with them.
#include <QString>

namespace corv {

// The composition text of the animal being edited on the card.
inline QString g_sTextoRaza;

namespace basDatos {

// Derives the animal's composition from the parents' RazaAnimales rows and writes it
// (for an animal not saved yet, number 0 or less, it waits for the save as the pending
// composition). Returns the text ("50% Holstein 50% Jersey "), also left in g_sTextoRaza;
// nothing is derived when a parent is -1 or has no composition.
QString CalcularRazaDesdePadres(qint32 idAnimal, qint32 idPadre, qint32 idMadre);

}  // namespace basDatos
}  // namespace corv

#pragma once
// State of the animal card shared across the program (one thread).
#include <QString>

namespace corv {

// True while the animal card (or another edit window that uses it) holds edits not yet
// saved: their change handlers set it, their loading and saving clear it, and a passed
// animal validation (CAnimal::validarDatosAnimal) clears it.
inline bool g_bFichaModificada = false;
// The card's number box was edited since the animal was loaded.
inline bool g_bNumeroModificado = false;
// The calving date beside the card's calving number counts as edited.
inline bool g_bFechaPartoModificada = false;

// Breed text and registration number of the animal last passed to the card's breed
// routine; the calf record of a birth row leaves its calf's breed text here too.
inline QString g_sRazaAnimal;
inline QString g_sNumAsocAnimal;
// The breed window was last closed with "Aceptar"; the composition text it chose.
inline bool g_bRazaAceptada = false;
inline QString g_sRazaElegida;

// Count of grid rows already stored, shared by the grid windows; the card's save resets it.
inline qint32 g_lContadorFilas = 0;

}  // namespace corv

#pragma once
// State of the animal card shared across the program (one thread).
namespace corv {

// True while the animal card (or another edit window that uses it) holds edits not yet
// saved: their change handlers set it, their loading and saving clear it, and a passed
// animal validation (CAnimal::validarDatosAnimal) clears it.
inline bool g_bFichaModificada = false;

}  // namespace corv

#pragma once
// The ribbon's tables, shared by the builders, the image registration and the tests: the
// file menu and the twelve tabs as data, one row per group and per control.
#include <span>

#include "platform/ribbon/ribbon.h"

namespace corv::cinta {

inline constexpr auto kBoton = ribbon::ControlType::Button;
inline constexpr auto kDividido = ribbon::ControlType::SplitButton;
inline constexpr auto kCasilla = ribbon::ControlType::CheckBox;
inline constexpr auto kRadio = ribbon::ControlType::RadioButton;
inline constexpr auto kMenu = ribbon::ControlType::Popup;

// A control of the file menu or of a tab. Its parent is a group id of the tab, or a split
// button (or popup) added before it; in the file menu 0 is the menu itself. It shows the
// image the icon table registers under its id.
struct Entrada {
    int id;
    const char* texto;
    ribbon::ControlType tipo;
    int padre;
    bool comienzaGrupo = false;
};

struct GrupoCinta {
    int id;
    const char* texto;
    bool opcion;  // the group shows its option button
};

struct Pestana {
    int posicion;
    const char* texto;
    int id;
    std::span<const GrupoCinta> grupos;
    std::span<const Entrada> controles;
};

// The file menu, top to bottom ("Salir" stands apart, at its foot).
std::span<const Entrada> Archivo();
inline constexpr int kSalir = 412;
// The twelve tabs in their order on the ribbon.
std::span<const Pestana> Pestanas();
const Pestana* PestanaPorId(int id);

// Adds the groups and controls of a tab in table order.
void LlenarPestana(ribbon::Tab& tab, const Pestana& pestana);

}  // namespace corv::cinta

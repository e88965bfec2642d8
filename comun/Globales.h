#pragma once
// State shared by the whole program while it runs (one thread).
// The system had two connections to the open farm (DAO and ADO); here both are the one
// database of the layer: g_dbFinca. Nothing else opens the farm file.
#include <QMainWindow>
#include <QString>
#include <memory>

#include "platform/db/database.h"

namespace corv {

// The main window, while it exists (set by its constructor); app code reaches its
// members through Principal() (app/frmPrincipal.h).
inline QMainWindow* g_frmPrincipal = nullptr;

inline std::shared_ptr<db::Database> g_dbFinca;  // none while no farm is open
inline QString g_sRutaFinca;                     // full path of the open farm file
inline int g_iTipoDispositivo = 1;               // 1 computer, 2 tablet
inline int g_iTipoIdentificacion = 2;            // identification shown (2: Nombre)
inline qint32 g_lIDAnimalActual = 0;             // animal the card opens on
inline bool g_bAbrirFichaEnAnimal = false;
// The installation the farm window's "Potrero" menu was popped for; the paddock card
// works on it (0: a new paddock).
inline qint16 g_iIDPotreroActual = 0;
// The installation's role (17: research corporation) and association profile
// (5: research corporation); read from the installation settings before the main window loads.
inline int g_iRol = 0;
inline int g_iPerfilAsociacion = 0;
// Shared by the grid windows: true after the user picked an item from a grid's drop-down,
// so that the next cell check passes it over once (a choice from the list is never checked).
inline bool g_bComboSeleccionado = false;

// True while a farm file is open.
inline bool fincaAbierta() { return g_dbFinca && g_dbFinca->isOpen(); }

// The open farm; fails with 91 (object not set) while none is open.
inline db::Database& BaseFinca() {
    if (!fincaAbierta()) throw objetoNoEstablecido();
    return *g_dbFinca;
}

}  // namespace corv

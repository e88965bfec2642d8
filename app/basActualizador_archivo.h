#pragma once
// The farm-file upgrade as the main window's command starts it; the driver and its steps
// live in app/actualizador.
#include "app/actualizador/actualizador.h"

#include "listings/basListados_ejecucion.h"

namespace corv::basListados {
namespace {
bool enCurso = false;
}

EjecucionListado::~EjecucionListado() { enCurso = false; }

TurnoEjecucion TomarEjecucion() {
    if (enCurso) return nullptr;
    enCurso = true;
    return TurnoEjecucion(new EjecucionListado);
}

bool EjecucionEnCurso() { return enCurso; }

}  // namespace corv::basListados

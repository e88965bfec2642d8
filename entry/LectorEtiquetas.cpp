#include "entry/LectorEtiquetas.h"

namespace corv {

namespace {
FabricaLector& fabrica() {
    static FabricaLector f;
    return f;
}
}  // namespace

void instalarLectorEtiquetas(FabricaLector f) { fabrica() = std::move(f); }

std::unique_ptr<LectorEtiquetas> nuevoLectorEtiquetas() { return fabrica() ? fabrica()() : nullptr; }

}  // namespace corv

#pragma once
// One listing or report runs at a time: a command takes the run before its first dialog
// and holds it until its page is shown and bound. A command that finds the run taken does
// nothing, so a second run cannot rewrite the page or the work tables of the first.
#include <memory>

namespace corv::basListados {

class EjecucionListado {
public:
    ~EjecucionListado();
    EjecucionListado(const EjecucionListado&) = delete;
    EjecucionListado& operator=(const EjecucionListado&) = delete;

private:
    EjecucionListado() = default;
    friend std::shared_ptr<EjecucionListado> TomarEjecucion();
};

using TurnoEjecucion = std::shared_ptr<EjecucionListado>;

// The run, held until the last copy goes; null when another run holds it.
TurnoEjecucion TomarEjecucion();
bool EjecucionEnCurso();

}  // namespace corv::basListados

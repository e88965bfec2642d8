#include "herd/RegistrosCompartidos.h"

#include <memory>

#include "comun/CListaGenerica.h"
#include "herd/CAnimalEntrada.h"
#include "herd/CIdentificacion.h"
#include "herd/CRazaAnimal.h"
#include "herd/CSalidaAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "herd/events/CParto.h"
#include "herd/events/CPesaje.h"
#include "herd/health/CAborto.h"
#include "herd/health/CCondicionCorporal.h"
#include "herd/health/CCurativa.h"
#include "herd/health/CPalpacion.h"

namespace corv {

namespace {

struct Registros {
    std::unique_ptr<CParto> parto;
    std::unique_ptr<CAborto> aborto;
    std::unique_ptr<CCurativa> curativa;
    std::unique_ptr<CPesaje> pesaje;
    std::unique_ptr<CIdentificacion> identificacion;
    std::unique_ptr<CSalidaAnimal> salida;
    std::unique_ptr<CPalpacion> palpacion;
    std::unique_ptr<CCondicionCorporal> condicion;
    std::unique_ptr<CAnimalEntrada> entrada;
    std::unique_ptr<CRazaAnimal> raza;
    std::unique_ptr<CListaGenerica> diagnosticos;
};

Registros& registros() {
    static Registros r;
    return r;
}

template <class T>
T& obtener(std::unique_ptr<T>& p) {
    if (!p) p = std::make_unique<T>();
    return *p;
}

}  // namespace

namespace compartidos {

CParto& parto() { return obtener(registros().parto); }
CAborto& aborto() { return obtener(registros().aborto); }
CAborto& nuevoAborto() {
    registros().aborto = std::make_unique<CAborto>();
    return *registros().aborto;
}
CCurativa& curativa() { return obtener(registros().curativa); }
CPesaje& pesaje() { return obtener(registros().pesaje); }
CIdentificacion& identificacion() { return obtener(registros().identificacion); }
CSalidaAnimal& salida() { return obtener(registros().salida); }
CPalpacion& palpacion() { return obtener(registros().palpacion); }
CCondicionCorporal& condicion() { return obtener(registros().condicion); }
CAnimalEntrada& entrada() { return obtener(registros().entrada); }
CRazaAnimal& raza() { return obtener(registros().raza); }
CListaGenerica& diagnosticos() {
    CListaGenerica& l = obtener(registros().diagnosticos);
    l.ListaActual(9);
    return l;
}

void reiniciar() { registros() = Registros(); }

}  // namespace compartidos

void reiniciarRegistrosCompartidos() { compartidos::reiniciar(); }

}  // namespace corv

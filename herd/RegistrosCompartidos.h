#pragma once
// The program-wide record objects: one object each that several callers share and that
// keeps its fields between calls (the calving validation and completion share the abortion
// and curative objects; a calving creates its calves through the weighing, entry and breed
// objects; the look-ups of the exchange and the listings use the identification, exit,
// palpation and body-condition objects). Each is created on first use. reiniciar() drops
// them all: the farm-file commands call it when a farm is opened or closed (through
// EstadoAnimal::reiniciar), so nothing of one farm reaches the next; tests call it too.
namespace corv {

class CAborto;
class CAnimalEntrada;
class CCondicionCorporal;
class CCurativa;
class CIdentificacion;
class CListaGenerica;
class CPalpacion;
class CParto;
class CPesaje;
class CRazaAnimal;
class CSalidaAnimal;

namespace compartidos {

CParto& parto();
CAborto& aborto();
// The completion of imported calvings puts a fresh abortion object in place before it
// records an abortion.
CAborto& nuevoAborto();
CCurativa& curativa();
CPesaje& pesaje();
CIdentificacion& identificacion();
CSalidaAnimal& salida();
CPalpacion& palpacion();
CCondicionCorporal& condicion();
CAnimalEntrada& entrada();
CRazaAnimal& raza();
CListaGenerica& diagnosticos();

void reiniciar();

}  // namespace compartidos
}  // namespace corv

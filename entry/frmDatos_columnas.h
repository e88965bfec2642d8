#pragma once
// Where each column of the data-entry grid stands, per kind, as the layouts leave it:
// bound, hidden and unbound columns all count, from 0. The row checks and the grid's
// events address the cells by these positions; a layout that moves a column must move
// its constant with it. `Total` is the kind's number of columns.
namespace corv::columnas {

namespace Calores {
inline constexpr int Fecha = 0, IDAnimal = 1, IDToro = 2, Observaciones = 3, IDEmpleado = 4, EsServicio = 5,
                     Total = 6;
}

namespace Palpaciones {
// The four finding fields keep their names but hold, in this order, the right ovary, the
// left ovary, the uterus and the secretion.
inline constexpr int Fecha = 0, IDAnimal = 1, EstimarPorPalpacion = 2, DiasGestacion = 3, OvarioDerecho = 4,
                     OvarioIzquierdo = 5, Utero = 6, Secrecion = 7, Tratamiento = 8, FechaPartoEsperado = 9,
                     Total = 10;
}

namespace Partos {
inline constexpr int Fecha = 0, IDAnimal = 1, IDObservacion = 2, IDTipoParto = 3, IdCria = 4 /* unbound */,
                     Sexo = 5, Peso = 6, IdGemelo = 7 /* unbound */, SexoCria2 = 8, PesoCria2 = 9, IDParto = 10,
                     IDCria = 11, IDCria2 = 12, Total = 13;
}

namespace Castraciones {
inline constexpr int IDAnimal = 0, Nombre = 1, FechaCastracion = 2, Total = 3;
}

namespace ProgramarToros {
inline constexpr int IDProgramacionToros = 0, IDHembra = 1, IDToro1 = 2, IDToro2 = 3, Modificado = 4,
                     GuidProgramacionToros = 5, Total = 6;
}

namespace Ordeno {
inline constexpr int Fecha = 0, IDAnimal = 1, Litros = 2, EsPrimero = 3, Total = 4;
}

namespace Leche {
inline constexpr int Fecha = 0, IDAnimal = 1, Litros = 2, DiasLactancia = 3, DiasUltimoControl = 4 /* unbound */,
                     FechaUltimoOrdeno = 5 /* unbound */, LitrosUltimoOrdeno = 6 /* unbound */,
                     SinUso = 7 /* unbound, hidden */, Grasa = 8, Proteina = 9, Reductasa = 10, CS = 11, UFC = 12,
                     EsPrimero = 13, DuracionOrdeno = 14, CantidadComida = 15, Total = 16;
}

namespace Secado {
inline constexpr int Fecha = 0, IDAnimal = 1, DiasLactancia = 2, UltimaProduccion = 3 /* unbound */,
                     CondicionCorporal = 4 /* unbound */, Total = 5;
}

namespace Peso {
inline constexpr int Fecha = 0, IDAnimal = 1, Peso = 2, DiasUltimoPesaje = 3 /* unbound */, GananciaDiaria = 4 /* unbound */,
                     Total = 5;
}

namespace CondicionCorporal {
inline constexpr int Fecha = 0, IDAnimal = 1, Condicion = 2, Total = 3;
}

namespace Destetes {
inline constexpr int Fecha = 0, IDAnimal = 1, PesoCria = 2 /* unbound */, SecarMadre = 3 /* unbound */,
                     CondicionMadre = 4 /* unbound */, ProduccionMadre = 5 /* unbound */,
                     CriaMadre = 6 /* unbound, hidden */, IDMadre = 7 /* unbound, hidden */, Total = 8;
}

namespace Mercado {
inline constexpr int IDMercado = 0, IDComprador = 1, Fecha = 2, Numero = 3, FechaInicio = 4, FechaFinal = 5,
                     PrecioBase = 6, LitrosLeche = 7, BonifVolumen = 8, PtgeProteina = 9, BonifProteina = 10,
                     PtgeGrasa = 11, BonifGrasa = 12, SolidosTotale = 13, BonifSolidos = 14, UFC = 15,
                     BonifUFC = 16, CCSS = 17, BonifCCSS = 18, Reductasa = 19, BonifReductasa = 20,
                     Temperatura = 21, BonifTemperatura = 22, FrecRecoleccion = 23, BonifFrecRecol = 24,
                     Otros = 25, BonifOtros = 26, LitrosCuota = 27, PrecioCuota = 28, PrecioTotal = 29,
                     PromedioTotal = 30, GuidMercado = 31, Total = 32;
}

namespace Visitas {
inline constexpr int Tecnico = 0, Socio = 1, Fecha = 2, Machos = 3, Hembras = 4, TotalAnimales = 5, Aprobados = 6,
                     Rechazados = 7, Causa = 8, Total = 9;
}

namespace Transferencia {
inline constexpr int Fecha = 0, IDAnimal = 1, IDPadre = 2, IDMadreGenetica = 3, IDCria = 4, EdadEmbrion = 5, Total = 6;
}

namespace MedicionUltrasonido {
inline constexpr int Fecha = 0, IDAnimal = 1, AreaLomo = 2, Profundidad = 3, Peso = 4, CodigoTecnicoMuestra = 5,
                     CodigoTecnicoInterpreta = 6, Total = 7;
}

namespace Curativa {
inline constexpr int Fecha = 0, IDAnimal = 1, IDDiagnostico = 2, IDTratamiento = 3, Valor = 4, IDListaCuentasKardex = 5,
                     Tratamiento = 6, Total = 7;
}

namespace Mastitis {
// The quarters: front right, rear right, rear left, front left; Suma is their "Total".
inline constexpr int Fecha = 0, IDAnimal = 1, AdeDer = 2, DetDer = 3, DetIzq = 4, AdeIzq = 5, Suma = 6 /* unbound */,
                     Total = 7;
}

namespace Cojeras {
// The hooves: rear right, rear left, front right, front left.
inline constexpr int Fecha = 0, IDAnimal = 1, PuntajeLocomocion = 2, AtrasDer = 3, AtrasIzq = 4, AdelanteDer = 5,
                     AdelanteIzq = 6, Tratamiento = 7, Modificado = 8, GuidCojera = 9, Total = 10;
}

namespace Correo {
inline constexpr int IDCorreo = 0, Correo = 1, Modificado = 2, GuidListaCorreo = 3, Total = 4;
}

namespace Limite {
inline constexpr int IDLimiteElemento = 0, IDElemento = 1, CantidadMinima = 2, Modificado = 3, GuidLimiteElemento = 4,
                     Total = 5;
}

namespace Usuarios {
inline constexpr int IDUsuario = 0, Usuario = 1, Nombre = 2, Contrasena = 3 /* unbound: the button */, Modificado = 4,
                     GuidUsuario = 5, Total = 6;
}

namespace Destinos {
inline constexpr int IDDestino = 0, Descripcion = 1, Departamento = 2, Municipio = 3, Vereda = 4, Direccion = 5,
                     Propietario = 6, Identificacion = 7, Contacto = 8, Telefono = 9, Correo = 10, Modificado = 11,
                     GuidListaDestino = 12, Total = 13;
}

namespace Preventiva {
inline constexpr int Fecha = 0, IDAnimal = 1, IDPreventiva = 2, Valor = 3, IDListaCuentasKardex = 4, Total = 5;
}

namespace Eventos {
inline constexpr int IDPreventiva = 0, DescripcionTratamiento = 1, Activo = 2, GuidListaTratamientoPreventivo = 3,
                     Modificado = 4, Total = 5;
}

namespace Insumos {
inline constexpr int IDElemento = 0, Descripcion = 1, GuidListaElementoKardex = 2, Modificado = 3, Total = 4;
}

namespace Capitalizacion {
inline constexpr int IDCapitalizacion = 0, IDCategoria = 1, Anio = 2, Mes = 3, Valor = 4, Modificado = 5,
                     GuidCapitalizacion = 6, Total = 7;
}

namespace Proveedores {
inline constexpr int IDProveedores = 0, Nombre = 1, Telefono = 2, Direccion = 3, Mail = 4, Contacto = 5,
                     Modificado = 6, GuidProveedores = 7, Total = 8;
}

namespace Valorizacion {
inline constexpr int IDAnimalValorizacion = 0, Nombre = 1, Edad = 2, IDCategoria = 3, Anio = 4, Mes = 5,
                     ValorAnterior = 6, Valor = 7, Proceso = 8, Modificado = 9, Total = 10;
}

namespace RegistroDispositivo {
inline constexpr int IDRumitagDispositivo = 0, Imei = 1, TipoDispositivo = 2, Modificado = 3,
                     GuidRumitagDispositivo = 4, Total = 5;
}

namespace DispositivoRumitag {
inline constexpr int IDRumitagImei = 0, TipoDispositivo = 1, Imei = 2, NombreAnimalRumitag = 3, IDAnimal = 4,
                     Modificado = 5, GuidRumitagImei = 6, Total = 7;
}

namespace AnimalesInspeccion {
inline constexpr int IDAnimal = 0, Seleccionado = 1, Nombre = 2, Sexo = 3, Nacimiento = 4, IDPadre = 5,
                     NumAsocPadre = 6, IDMadre = 7, NumAsocMadre = 8, Modificado = 9, Total = 10;
}

namespace VisitasInspeccion {
inline constexpr int IDTecnicoReporteLM = 0, Tecnico = 1, FechaTentativa = 2, FechaInicio = 3, FechaFinal = 4,
                     Estado = 5, Modificado = 6, Total = 7;
}

}  // namespace corv::columnas

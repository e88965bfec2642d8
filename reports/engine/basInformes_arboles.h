#pragma once
// The page writers that the report launchers call by name, registered by their subsystems
// when these come (until then the launcher says the option is not available):
// - the analysis trees of an interval ("DinamicaPoblacional", "ArbolProduccionCarne",
//   "ArbolProduccion", "ArbolReproduccion"), each writing Reporte.htm for the interval of
//   FechasListados;
// - the simulators and editable trees ("basSimuladores.ImprimirArbolCapCarga", ...), each
//   writing Reporte.htm;
// - the expert analysis ("basAnalisisAutomatico.GenerarIndicadoresSistemaExpertoHTML"),
//   writing its page (RutaSistemaExperto);
// - the multi-farm comparison pages ("ImprimirArbolWebReproduccion", "GeneraWebTiempoPob",
//   ...), which take the medians flag (true: the other farms' medians, false: their sums)
//   and write Reporte.htm (the trees) or Multifinca.htm (the pages by time).
#include <QString>
#include <functional>

namespace corv::basInformes {

void RegistrarArbol(const QString& nombre, std::function<void()> procedimiento);
void OlvidarArbol(const QString& nombre);
// The procedure of that name; empty when none is registered.
std::function<void()> Arbol(const QString& nombre);

void RegistrarPaginaMultifinca(const QString& nombre, std::function<void(bool medianas)> escritor);
void OlvidarPaginaMultifinca(const QString& nombre);
std::function<void(bool medianas)> PaginaMultifinca(const QString& nombre);

// The multi-farm page and the expert analysis page, in the data folder.
QString RutaMultifinca();
QString RutaSistemaExperto();

}  // namespace corv::basInformes

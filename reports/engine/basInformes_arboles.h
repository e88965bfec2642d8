#pragma once
// The analysis-tree procedures the tree launchers call ("DinamicaPoblacional",
// "ArbolProduccionCarne", "ArbolProduccion"), each writing Reporte.htm for the interval
// of FechasListados. They register here when their subsystem provides them.
#include <QString>
#include <functional>

namespace corv::basInformes {

void RegistrarArbol(const QString& nombre, std::function<void()> procedimiento);
void OlvidarArbol(const QString& nombre);
// The procedure of that name; empty when none is registered.
std::function<void()> Arbol(const QString& nombre);

}  // namespace corv::basInformes

#pragma once
// What the listing engine asks of a listing viewer (frmListado, a window of this folder),
// so that the engine, which includes no window, makes and fills one through the registry.
#include <QString>

class QWidget;

namespace corv::basListados {

class VisorListado {
public:
    virtual ~VisorListado() = default;
    // Takes the page the writer has just closed (Informe.htm) as the viewer's own: later
    // listings that rewrite the file do not change what it shows.
    virtual void CargarPagina() = 0;
    // Shows the "Enviar a grupo" button (the custom listing's viewer).
    virtual void MostrarEnviarAGrupo() = 0;
};

// A new viewer from the registry's factory of "frmListado", not shown; null without one.
QWidget* NuevoVisor();
// The viewer's side of a window; null when it is none.
VisorListado* Visor(QWidget* ventana);

}  // namespace corv::basListados

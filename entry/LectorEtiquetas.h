#pragma once
// A reader of ear tags: the serial tag reader of the capture windows, or a stand-in. The
// capture window asks the installed factory for one when it opens and closes it with
// itself, so only one window holds the reader at a time.
#include <QString>
#include <functional>
#include <memory>

namespace corv {

class LectorEtiquetas {
public:
    virtual ~LectorEtiquetas() = default;
    // Starts reading; each tag read goes to alLeer. False (with the reason) when the
    // reader cannot be opened.
    virtual bool abrir(std::function<void(const QString&)> alLeer, QString& error) = 0;
    virtual void cerrar() = 0;
};

using FabricaLector = std::function<std::unique_ptr<LectorEtiquetas>()>;
// The reader the capture windows use; none (a typed tag only) until one is installed.
void instalarLectorEtiquetas(FabricaLector fabrica);
std::unique_ptr<LectorEtiquetas> nuevoLectorEtiquetas();

}  // namespace corv

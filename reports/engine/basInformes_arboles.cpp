#include "reports/engine/basInformes_arboles.h"

#include <QHash>

namespace corv::basInformes {
namespace {
QHash<QString, std::function<void()>>& arboles() {
    static QHash<QString, std::function<void()>> a;
    return a;
}
}  // namespace

void RegistrarArbol(const QString& nombre, std::function<void()> procedimiento) {
    arboles().insert(nombre, std::move(procedimiento));
}
void OlvidarArbol(const QString& nombre) { arboles().remove(nombre); }
std::function<void()> Arbol(const QString& nombre) { return arboles().value(nombre); }

}  // namespace corv::basInformes

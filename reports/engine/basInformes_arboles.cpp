#include "reports/engine/basInformes_arboles.h"

#include <QHash>

#include "platform/core/paths.h"

namespace corv::basInformes {
namespace {
QHash<QString, std::function<void()>>& arboles() {
    static QHash<QString, std::function<void()>> a;
    return a;
}
QHash<QString, std::function<void(bool)>>& multifinca() {
    static QHash<QString, std::function<void(bool)>> m;
    return m;
}
}  // namespace

void RegistrarArbol(const QString& nombre, std::function<void()> procedimiento) {
    arboles().insert(nombre, std::move(procedimiento));
}
void OlvidarArbol(const QString& nombre) { arboles().remove(nombre); }
std::function<void()> Arbol(const QString& nombre) { return arboles().value(nombre); }

void RegistrarPaginaMultifinca(const QString& nombre, std::function<void(bool)> escritor) {
    multifinca().insert(nombre, std::move(escritor));
}
void OlvidarPaginaMultifinca(const QString& nombre) { multifinca().remove(nombre); }
std::function<void(bool)> PaginaMultifinca(const QString& nombre) { return multifinca().value(nombre); }

QString RutaMultifinca() { return paths::dataFile(QStringLiteral("Multifinca.htm")); }
QString RutaSistemaExperto() { return paths::dataFile(QStringLiteral("IndicadoresSistemaExperto.html")); }

}  // namespace corv::basInformes

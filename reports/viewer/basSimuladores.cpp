#include "reports/viewer/basSimuladores.h"

namespace corv::basSimuladores {
namespace {
Recalculo& recalculo() {
    static Recalculo r;
    return r;
}
}  // namespace

void RegistrarRecalcularArbol(Recalculo r) { recalculo() = std::move(r); }

void RecalcularArbol(web::PageDocument& pagina, const QString& idElemento, const QString& factor) {
    if (recalculo()) recalculo()(pagina, idElemento, factor);
}

}  // namespace corv::basSimuladores

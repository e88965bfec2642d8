#pragma once
// The recalculation of an editable tree page, which the page's clicks and keys ask for.
// The tree recalculation registers it when it comes; until then a request does nothing.
#include <QString>
#include <functional>

namespace corv::web {
class PageDocument;
}

namespace corv::basSimuladores {

// Recomputes every derived value of the tree page from its inputs and writes them back
// into the page. The page handlers pass two empty texts.
using Recalculo = std::function<void(web::PageDocument& pagina, const QString& idElemento, const QString& factor)>;

void RegistrarRecalcularArbol(Recalculo recalculo);  // an empty one forgets it
void RecalcularArbol(web::PageDocument& pagina, const QString& idElemento, const QString& factor);

}  // namespace corv::basSimuladores

#pragma once
// The indicator window opened from an indicator label of a tree page: the factors its
// sensitivity analysis can vary, and where it stands over the window whose page was clicked.
#include <QList>
#include <QPoint>
#include <QString>

namespace corv::web {
struct PageElement;
}

namespace corv::basIndicadorArbol {

// The window's heights in twips: on an editable tree page (with its factor list) and on any
// other page.
inline constexpr qint32 kAltoArbol = 7300;
inline constexpr qint32 kAltoSinArbol = 4680;

// One factor: the name of an indicator label of the page and that label's position in the
// page's collection of all elements, by which the window finds it again.
struct Factor {
    QString nombre;
    qint32 posicion = 0;
};
// Every SPAN with a name other than "TipoArbol", in page order, from position 1 on (the
// root is skipped); equal names are listed as often as they occur.
QList<Factor> FactoresArbol(const QList<web::PageElement>& elementos);

// Measures of a window in twips.
struct Medidas {
    qint32 left = 0, top = 0, width = 0, height = 0;
};
// The indicator window's place (left, top), in whole twips: near the bottom right corner of
// the active window, never left of it nor above it, its top between a third and 0.6 of the
// screen's height. 32-bit throughout: a large screen's twips pass 32767.
QPoint PosicionIndicador(const Medidas& activa, qint32 anchoIndicador, qint32 altoIndicador, qint32 altoPantalla);

}  // namespace corv::basIndicadorArbol

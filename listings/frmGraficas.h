#pragma once
// The general chart window. Each opener makes a new window, fills MyChart (series,
// points, titles, legend, styles, axes), sets the caption, the kind m_Tipo and the style
// state m_EstiloGrafico, and shows it without blocking; several may be open at once. The
// window fills its chart on every resize, switches the series' style on a double-click by
// kind, and on unload leaves the animal card's list of open charts under its caption.
//
// Kinds (m_Tipo): 0 palpation monitor and every chart whose opener sets none; 1 mastitis
// monitor; 2 the card's weight chart; 3 the card's body-condition chart; 4 occurrences or
// values per group of a report table; 5 monthly series with a trend line. LoadFullData
// and "Listar Animales" serve kinds 0 and 1.
// Style state (m_EstiloGrafico): 0 line, 1 bar, 2 pie (kind 4 only).
#include "listings/VentanaGrafica.h"

class frmGraficas : public VentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficas(QWidget* parent = nullptr);  // loads (Form_Load)

    qint32 m_EstiloGrafico = 0;

    // The style state starts at 0 (line).
    void Form_Load();
    // The chart takes the window's inner width and height; the button keeps its place
    // (above the chart, near the top right of a wide window).
    void Form_Resize() override;

    // Kind 5: nothing. Kind 4: pie, or back to bars with the group axes. Other kinds:
    // every series to bars (state 0) or to lines (any other state); kind 3 then hides the
    // first series' value labels again. Nothing on a chart without series.
    void MyChart_DblClick();
};

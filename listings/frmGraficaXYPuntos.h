#pragma once
// The XY points chart window: the listing monitors (reproduction, production,
// population, weight) and the animal card's reproduction and health charts draw their
// series of points into MyChart. Each opener makes a new window. The window switches the
// legend on when it loads, lays chart and button out, and on unload leaves the animal
// card's list of open charts under its caption.
//
// Kinds (m_Tipo): 1 open/pregnant cows, 2 milk production, 3 population, 4 weight, which
// LoadFullData and "Listar Animales" serve; the card's charts leave it at 0.
#include "listings/VentanaGrafica.h"

class frmGraficaXYPuntos : public VentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficaXYPuntos(QWidget* parent = nullptr);  // loads (Form_Load)

    // Switches the chart's legend on.
    void Form_Load();
    // With the button shown the chart takes the inner width and the inner height less the
    // button's, and the button sits in the bottom right corner; otherwise the chart
    // fills the window.
    void Form_Resize() override;
    // The same layout again; openers call it after showing the button.
    void Refrescar();
};

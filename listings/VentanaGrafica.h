#pragma once
// What the listings' two chart windows (frmGraficas, frmGraficaXYPuntos) share: the chart
// MyChart, the button cmdList ("Listar Animales", hidden until an opener shows it), the
// chart kind m_Tipo, the animal table hook LoadFullData, the button's listing viewer, and
// leaving the animal card's list of open charts on unload.
#include <QWidget>

class QPushButton;

namespace corv::chart {
class ChartView;
}

class VentanaGrafica : public QWidget {
    Q_OBJECT
public:
    corv::chart::ChartView* MyChart;
    QPushButton* cmdList;

    qint32 m_Tipo = 0;

    // Lays chart and button out; runs on every resize.
    virtual void Form_Resize() = 0;
    // Leaves the card's list of open charts under the current caption.
    void Form_Unload();

    // The animal table behind the listing monitors, read from the listing table
    // Personalizado for the kind; the listing monitors fill it in when they come. Until
    // then it loads nothing. Call it after m_Tipo is set.
    void LoadFullData();
    // "Listar Animales": writes the kind's animal list into the listing page (the
    // monitors' writers, not yet here) and shows the listing viewer on that page.
    void cmdList_Click();

protected:
    // A window of that design name, captioned "Gráfica de...".
    VentanaGrafica(const QString& nombre, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

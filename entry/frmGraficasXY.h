#pragma once
// The chart window that another window's code draws into (the card's milk charts per
// calving, the drone spectrum): one chart, MyChart, that fills the window. Each opener
// makes a new window, draws on MyChart, sets the caption and shows it without blocking;
// several may be open at once. On unload the window leaves the card's list of open charts.
#include <QWidget>

namespace corv::chart {
class ChartView;
}

class frmGraficasXY : public QWidget {
    Q_OBJECT
public:
    explicit frmGraficasXY(QWidget* parent = nullptr);  // loads (Form_Load)

    corv::chart::ChartView* MyChart;

    // The chart takes the built-in palette "Office".
    void Form_Load();
    // The chart takes the inner width, then the inner height; its place stays.
    void Form_Resize();
    // Leaves the card's list of open charts under the current caption.
    void Form_Unload();
    // The first series only: bars become a curve, anything else becomes bars (a new style
    // with its defaults). Nothing on a chart without series.
    void MyChart_DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

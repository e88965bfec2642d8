#pragma once
// The chart control on the screen: a Qt Charts view that draws its Chart (chart.h).
//
//   auto* MyChart = new corv::chart::ChartView(this);
//   MyChart->setObjectName(QStringLiteral("MyChart"));     // the main window prints it by name
//   auto& s = MyChart->content().addSeries(QStringLiteral("Pesaje"));
//   s.addPoint(QStringLiteral("0a 1m 0d"), 42.0);
//   connect(&MyChart->content(), &corv::chart::Chart::doubleClicked, this, &frmX::MyChart_DblClick);
//
// Changes to the content are drawn on the next pass of the event loop (or at once by
// rebuild()), so filling a chart point by point costs one drawing. What Qt Charts does not
// offer the view builds itself: one place per distinct text argument, text categories on
// a vertical (rotated) argument axis, bars at numeric arguments (each bar a filled shape
// from 0 to its value, the bars of one argument side by side), value labels on bars, pies
// beside each other, and the trend line.
//
// Qt Charts reads titles, series names and labels as rich text, so the view hands them
// over escaped ("% < 24" reaches Qt as "% &lt; 24").
//
// A double-click on the view is the content's doubleClick(); the right button offers
// "Imprimir..." and "Guardar imagen...".
#include <QChartView>
#include <QList>

#include "platform/chart/chart.h"

class QAbstractAxis;
class QAbstractSeries;
class QPrinter;

namespace corv::chart {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    Chart& content() { return content_; }
    const Chart& content() const { return content_; }

    // Builds the Qt chart from the content now.
    void rebuild();
    // Builds it when the content changed since the last build.
    void ensureBuilt();

    // What the last build made: the Qt series of content series i (null when it is not
    // drawn), and the Qt axis standing for an axis of the diagram (null when none).
    QAbstractSeries* builtSeries(int index) const;
    QAbstractAxis* builtAxis(const Axis& axis) const;

    // Draws the chart into the target rectangle of a painter (a printer's page, a picture),
    // laid out for that rectangle's proportions.
    void paintChart(QPainter& painter, const QRectF& target);
    // Prints the chart on one page, scaled to fit. Throws 482 when the printer fails.
    void print(QPrinter& printer);
    // Asks for the printer through the prompter and prints; false when the dialog was
    // cancelled or printing failed (the user is told why).
    bool printWithDialog();
    // Writes the chart as a PNG picture of that size (the view's own, at least 800 x 600,
    // when none is given). Throws 75 when the file cannot be written; an existing file is
    // only replaced once the new one is complete.
    void saveImage(const QString& path, const QSize& size = {});
    // Asks for the file through the prompter (".png" added when the name has no
    // extension) and saves; false when cancelled or the file could not be written (the
    // user is told why).
    bool saveImageWithDialog();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void programar();
    void construirTortas();

    Chart content_;
    bool programado_ = false;
    quint64 construida_ = ~quint64(0);
    QList<QAbstractSeries*> series_;
    QAbstractAxis* ejeX_ = nullptr;
    QAbstractAxis* ejeY_ = nullptr;
    QAbstractAxis* ejeY2_ = nullptr;
};

}  // namespace corv::chart

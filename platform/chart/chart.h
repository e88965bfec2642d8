#pragma once
// The chart control of the program's windows, as a model that runs without a screen.
// `ChartView` (chartview.h) shows it on Qt Charts; the windows name that view `MyChart`.
//
// The system's chart code talks to its control by role; each role is one call here:
//
//   role in the system                              call
//   ---------------------------------------------   --------------------------------------------
//   add a series to the content (a name)            Series& s = chart.addSeries(name)
//   series item i, count, remove every series       chart.series(i), seriesCount(), removeAllSeries()
//   add a point (argument, value)                   s.addPoint(argument, value [, tag])
//   give a series a new point/line/curve/bar/pie    s.setStyle(Style::Point / Line / Curve / Bar / Pie)
//     style (the curve is the smoothed line)
//   colour of a style (the system's colour number)  s.setColor(255)
//   value labels of a style, markers                s.setLabelsVisible(b), setMarkersVisible(b),
//                                                   setMarkerSize(n), setLineThickness(n)
//   argument scale numeric / categories             s.setArgumentScale(ScaleType::Numerical / Qualitative)
//   draw against the secondary Y axis               s.setSecondaryAxis(true)
//   show or hide a series                           s.setVisible(b)
//   add a title, remove the titles                  chart.addTitle(text), clearTitles()
//   legend visibility                               chart.setLegendVisible(b)
//   the control's tag                               chart.setTag("0")
//   colour palette by name                          chart.setPalette("Office")
//   add a trend line bound to a series              chart.addTrendLine("Linea Tendencia", s)
//   the series' (two-dimensional) diagram           chart.diagram(); setRotated(b)
//   X axis (arguments), Y axis (values),            diagram.axisX(), axisY(), secondaryAxisY()
//     secondary Y axis
//   axis title and its visibility                   axis.setTitle(text), setTitleVisible(b)
//   show an axis                                    axis.setVisible(b)
//   automatic range, minimum, maximum, zero level   axis.setAutomaticRange(b), setMinimum(v),
//                                                   setMaximum(v), setZeroLevel(b)
//   grid spacing (automatic or fixed)               axis.setGridSpacing(v), setGridSpacingAutomatic(b)
//   label angle, number format with decimals        axis.setLabelAngle(270), setLabelDecimals(n)
//   the visible window of an axis                   axis.setVisibleRange(lo, hi),
//                                                   setVisibleRangeAutomatic(b)
//   double-click on the chart                       signal doubleClicked() (none without series)
//
// What the system's charts rely on and this model keeps:
// - The X axis is always the argument axis and the Y axis the value axis; a rotated
//   diagram draws the arguments vertically and the values horizontally.
// - An argument is a number or a text. On a numeric scale a point stands at its number (a
//   text argument at the number it begins with, non-breaking spaces skipped; "Nacimiento"
//   stands at 0). On categories every distinct argument text is one category, so points
//   with the same argument (in one series or in several) share their place; categories come
//   in the order the arguments first arrive, or in ascending order when every argument is a
//   number. The chart's arguments are numeric only when every series has a numeric scale.
// - A value is a number or a numeric text, read through corv::conv ("1,234.5" is 1234.5);
//   the text "." (what "##.##" writes for 0), with or without a sign, is 0; NULL or a blank
//   text is an empty point, which keeps its argument's place but is not drawn; any other
//   text fails with 13 (type mismatch).
// - A new style resets the colour (back to the palette's), the value labels (shown), the
//   markers (shown, size 6) and the line thickness (2). A new series starts in point style.
// - Automatic ranges follow the values; with the zero level on (the default) they are
//   stretched to include 0, with it off they are not. A fixed range (automatic off) uses
//   the minimum and maximum that were set, and the values' own bound for one not set.
//   Bars always grow from 0.
// - A trend line is the least-squares straight line over the plotted points of its source
//   (argument place, value), drawn across its source's arguments.
// - The first series decides the chart kind: when it has the pie style every pie series is
//   drawn as a pie of its points and the chart has no axes; otherwise pie series are not
//   drawn.
// - References to series stay valid until that series is removed; removing a series also
//   unbinds the trend lines drawn from it.
// The control's further on/off switch of its content, and the trend line's numeric
// settings, have no equivalent here.
//
// Failures are corv::Error: 9 for a series or point index out of range, 13 for a value
// text that is not a number, 5 for a trend line over a series of another chart or a grid
// spacing that is not above 0.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace corv::chart {

// The system's colour numbers: red in the lowest byte, then green, then blue (255 red,
// 65280 green, 16711680 blue, 0 black).
QColor colorFromNumber(qint32 number);
qint32 numberFromColor(const QColor& color);

enum class Style { Point, Line, Curve, Bar, Pie };
enum class ScaleType { Qualitative, Numerical };

// A value of a point: a number, a numeric text, NULL or blank (empty point). Throws 13.
std::optional<double> readValue(const QVariant& value);

struct Point {
    QVariant argument;            // a number or a text
    std::optional<double> value;  // none: an empty point
    QVariant tag;                 // whatever the caller keeps with the point
};

class Chart;

class Series {
public:
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name);

    Style style() const { return style_; }
    // A new style object: colour, value labels, markers and thickness take its defaults.
    void setStyle(Style style);

    // The colour set on the style; none while the palette's colour applies.
    std::optional<qint32> color() const { return color_; }
    void setColor(qint32 number);

    bool labelsVisible() const { return labelsVisible_; }
    void setLabelsVisible(bool visible);
    bool markersVisible() const { return markersVisible_; }
    void setMarkersVisible(bool visible);
    int markerSize() const { return markerSize_; }
    void setMarkerSize(int size);
    int lineThickness() const { return lineThickness_; }
    void setLineThickness(int thickness);

    ScaleType argumentScale() const { return scale_; }
    void setArgumentScale(ScaleType scale);
    bool secondaryAxis() const { return secondary_; }
    void setSecondaryAxis(bool secondary);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // One point per call, kept in call order. The value as readValue takes it.
    void addPoint(const QVariant& argument, const QVariant& value, const QVariant& tag = {});
    void addPoint(double argument, double value, const QVariant& tag = {});
    int pointCount() const { return int(points_.size()); }
    const Point& point(int index) const;  // throws 9
    const std::vector<Point>& points() const { return points_; }
    void clearPoints();

    // A trend line's source series; null for a series of points.
    bool isTrendLine() const { return trend_; }
    const Series* trendSource() const { return source_; }

private:
    friend class Chart;
    Series(Chart* owner, QString name, bool trend);
    void touch();

    Chart* owner_;
    QString name_;
    Style style_ = Style::Point;
    std::optional<qint32> color_;
    bool labelsVisible_ = true;
    bool markersVisible_ = true;
    int markerSize_ = 6;
    int lineThickness_ = 2;
    ScaleType scale_ = ScaleType::Qualitative;
    bool secondary_ = false;
    bool visible_ = true;
    std::vector<Point> points_;
    bool trend_ = false;
    const Series* source_ = nullptr;
};

class Axis {
public:
    Axis(const Axis&) = delete;
    Axis& operator=(const Axis&) = delete;

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    bool titleVisible() const { return titleVisible_; }
    void setTitleVisible(bool visible);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    bool automaticRange() const { return automatic_; }
    void setAutomaticRange(bool automatic);
    std::optional<double> minimum() const { return minimum_; }
    void setMinimum(double value);
    std::optional<double> maximum() const { return maximum_; }
    void setMaximum(double value);
    bool zeroLevel() const { return zeroLevel_; }
    void setZeroLevel(bool on);

    // Distance between grid lines; none while the spacing is automatic.
    std::optional<double> gridSpacing() const { return gridSpacing_; }
    void setGridSpacing(double spacing);  // also switches the automatic spacing off
    void setGridSpacingAutomatic(bool automatic);

    int labelAngle() const { return labelAngle_; }  // degrees; 270 reads upwards
    void setLabelAngle(int degrees);
    // Number format of the labels with these decimals; none: the view's own.
    std::optional<int> labelDecimals() const { return labelDecimals_; }
    void setLabelDecimals(int decimals);

    // The part of the range shown; none while it follows the range.
    std::optional<std::pair<double, double>> visibleRange() const { return window_; }
    void setVisibleRange(double minimum, double maximum);
    void setVisibleRangeAutomatic(bool automatic);

private:
    friend class Diagram;
    Axis(Chart* owner, bool visible) : owner_(owner), visible_(visible) {}
    void touch();

    Chart* owner_;
    QString title_;
    bool titleVisible_ = false;
    bool visible_ = true;
    bool automatic_ = true;
    std::optional<double> minimum_, maximum_;
    bool zeroLevel_ = true;
    std::optional<double> gridSpacing_;
    int labelAngle_ = 0;
    std::optional<int> labelDecimals_;
    std::optional<std::pair<double, double>> window_;
};

// The one diagram of a chart, shared by all its series.
class Diagram {
public:
    Diagram(const Diagram&) = delete;
    Diagram& operator=(const Diagram&) = delete;

    bool rotated() const { return rotated_; }
    void setRotated(bool rotated);
    Axis& axisX() { return x_; }
    Axis& axisY() { return y_; }
    Axis& secondaryAxisY() { return y2_; }  // hidden until shown
    const Axis& axisX() const { return x_; }
    const Axis& axisY() const { return y_; }
    const Axis& secondaryAxisY() const { return y2_; }

private:
    friend class Chart;
    explicit Diagram(Chart* owner) : owner_(owner), x_(owner, true), y_(owner, true), y2_(owner, false) {}

    Chart* owner_;
    bool rotated_ = false;
    Axis x_, y_, y2_;
};

struct Range {
    double minimum = 0;
    double maximum = 1;
    bool operator==(const Range&) const = default;
};

struct LinearFit {
    double slope = 0;
    double intercept = 0;
};

// Where every point stands on the argument axis.
struct Layout {
    bool numeric = true;                        // numeric arguments, else categories
    QStringList categories;                     // in axis order
    std::vector<std::vector<double>> positions; // per series, per point: its place
};

class Chart : public QObject {
    Q_OBJECT
public:
    explicit Chart(QObject* parent = nullptr);
    ~Chart() override;

    // ---- content -------------------------------------------------------------------
    const QStringList& titles() const { return titles_; }
    void addTitle(const QString& text);
    void clearTitles();

    bool legendVisible() const { return legend_; }
    void setLegendVisible(bool visible);

    const QString& tag() const { return tag_; }
    void setTag(const QString& tag);

    // "Office" (the default), "Primary Colors"; another name keeps the default colours.
    const QString& palette() const { return palette_; }
    void setPalette(const QString& name);

    Series& addSeries(const QString& name);
    // A trend line over source's points, listed with the series (throws 5 when source
    // is not a series of this chart).
    Series& addTrendLine(const QString& name, const Series& source);
    int seriesCount() const { return int(series_.size()); }
    Series& series(int index);  // 0-based; throws 9
    const Series& series(int index) const;
    int indexOf(const Series& series) const;  // -1 when not in this chart
    void removeSeries(int index);
    void removeAllSeries();

    Diagram& diagram() { return diagram_; }
    const Diagram& diagram() const { return diagram_; }

    // Emits doubleClicked() when the chart holds at least one series.
    void doubleClick();

    // ---- what the view draws -------------------------------------------------------
    Layout layout() const;
    // The colour a series is drawn in: its own, else the palette's for its position.
    QColor seriesColor(int index) const;
    // The palette's colour for a position (pie slices take them by point).
    QColor paletteColor(int position) const;
    // The least-squares line over the source's plotted points; none with fewer than two
    // distinct argument places.
    std::optional<LinearFit> leastSquares(const Series& source) const;
    // The span an axis shows (before the view rounds it to its grid), from the layout.
    Range range(const Axis& axis) const;
    Range range(const Axis& axis, const Layout& layout) const;
    // The part of an axis on view: its visible window, else its range.
    Range shownRange(const Axis& axis) const;
    // Width of one bar along the argument axis, from the layout.
    double barWidth(const Layout& layout) const;

    // Counts every change; the view rebuilds when it moved.
    quint64 revision() const { return revision_; }

signals:
    void changed();
    void doubleClicked();

private:
    friend class Series;
    friend class Axis;
    friend class Diagram;
    void touch();
    bool drawsAsPie() const;

    QStringList titles_;
    bool legend_ = false;
    QString tag_;
    QString palette_ = QStringLiteral("Office");
    std::vector<std::unique_ptr<Series>> series_;
    Diagram diagram_;
    quint64 revision_ = 0;
};

}  // namespace corv::chart

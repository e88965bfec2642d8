#include "platform/chart/chart.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv::chart {

namespace {

Error fueraDeIntervalo() { return Error(9, QStringLiteral("Subíndice fuera del intervalo")); }

bool esNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The text an argument shows as a category.
QString textoArgumento(const QVariant& a) {
    if (!a.isValid() || a.isNull()) return {};
    if (esNumero(a)) return conv::numberToText(a.toDouble());
    if (a.typeId() == QMetaType::QDate) return conv::formatDate(a.toDate(), QStringLiteral("Short date"));
    return a.toString();
}

// The place of an argument on a numeric scale: its number, or the number its text begins
// with (the report writers indent labels with non-breaking spaces).
double numeroArgumento(const QVariant& a) {
    if (!a.isValid() || a.isNull()) return 0;
    if (esNumero(a)) return a.toDouble();
    QString t = a.toString();
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return conv::val(t);
}

bool dibujable(const Series& s) { return !s.isTrendLine() && s.style() != Style::Pie && s.visible(); }

const QList<QColor>& colores(const QString& paleta) {
    static const QList<QColor> office = {
        QColor(0x44, 0x72, 0xC4), QColor(0xED, 0x7D, 0x31), QColor(0xA5, 0xA5, 0xA5), QColor(0xFF, 0xC0, 0x00),
        QColor(0x5B, 0x9B, 0xD5), QColor(0x70, 0xAD, 0x47), QColor(0x26, 0x44, 0x78), QColor(0x9E, 0x48, 0x0E),
        QColor(0x63, 0x63, 0x63), QColor(0x99, 0x73, 0x00)};
    static const QList<QColor> primarios = {
        QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xC0, 0x00),
        QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xC0, 0xC0), QColor(0x80, 0x00, 0x00), QColor(0x00, 0x40, 0x00),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x80, 0x00)};
    if (paleta.compare(QLatin1String("Primary Colors"), Qt::CaseInsensitive) == 0) return primarios;
    return office;
}

}  // namespace

QColor colorFromNumber(qint32 number) {
    const quint32 n = quint32(number);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

qint32 numberFromColor(const QColor& color) {
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

std::optional<double> readValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        const QString texto = value.toString();
        if (texto.trimmed().isEmpty()) return std::nullopt;
        // A zero through "##.##" is written as a lone point.
        static const QRegularExpression soloPunto(QStringLiteral("^\\s*[-+]?\\s*\\.\\s*$"));
        if (soloPunto.match(texto).hasMatch()) return 0.0;
        if (const auto n = conv::parseNumber(texto)) return *n;
        throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
    }
    return conv::toNumber(value);
}

// ---- Series ------------------------------------------------------------------------------

Series::Series(Chart* owner, QString name, bool trend) : owner_(owner), name_(std::move(name)), trend_(trend) {
    if (trend_) style_ = Style::Line;
}

void Series::touch() { owner_->touch(); }

void Series::setName(const QString& name) {
    name_ = name;
    touch();
}

void Series::setStyle(Style style) {
    style_ = style;
    color_.reset();
    labelsVisible_ = true;
    markersVisible_ = true;
    markerSize_ = 6;
    lineThickness_ = 2;
    touch();
}

void Series::setColor(qint32 number) {
    color_ = number;
    touch();
}

void Series::setLabelsVisible(bool visible) {
    labelsVisible_ = visible;
    touch();
}

void Series::setMarkersVisible(bool visible) {
    markersVisible_ = visible;
    touch();
}

void Series::setMarkerSize(int size) {
    markerSize_ = std::max(0, size);
    touch();
}

void Series::setLineThickness(int thickness) {
    lineThickness_ = std::max(0, thickness);
    touch();
}

void Series::setArgumentScale(ScaleType scale) {
    scale_ = scale;
    touch();
}

void Series::setSecondaryAxis(bool secondary) {
    secondary_ = secondary;
    touch();
}

void Series::setVisible(bool visible) {
    visible_ = visible;
    touch();
}

void Series::addPoint(const QVariant& argument, const QVariant& value, const QVariant& tag) {
    points_.push_back(Point{argument, readValue(value), tag});
    touch();
}

void Series::addPoint(double argument, double value, const QVariant& tag) {
    points_.push_back(Point{QVariant(argument), value, tag});
    touch();
}

const Point& Series::point(int index) const {
    if (index < 0 || index >= pointCount()) throw fueraDeIntervalo();
    return points_[std::size_t(index)];
}

void Series::clearPoints() {
    points_.clear();
    touch();
}

// ---- Axis and diagram --------------------------------------------------------------------

void Axis::touch() { owner_->touch(); }

void Axis::setTitle(const QString& title) {
    title_ = title;
    touch();
}

void Axis::setTitleVisible(bool visible) {
    titleVisible_ = visible;
    touch();
}

void Axis::setVisible(bool visible) {
    visible_ = visible;
    touch();
}

void Axis::setAutomaticRange(bool automatic) {
    automatic_ = automatic;
    touch();
}

void Axis::setMinimum(double value) {
    minimum_ = value;
    touch();
}

void Axis::setMaximum(double value) {
    maximum_ = value;
    touch();
}

void Axis::setZeroLevel(bool on) {
    zeroLevel_ = on;
    touch();
}

void Axis::setGridSpacing(double spacing) {
    if (!(spacing > 0)) throw Error(nerr::InvalidCall, QStringLiteral("Llamada a procedimiento o argumento no válido"));
    gridSpacing_ = spacing;
    touch();
}

void Axis::setGridSpacingAutomatic(bool automatic) {
    if (automatic) gridSpacing_.reset();
    touch();
}

void Axis::setLabelAngle(int degrees) {
    labelAngle_ = ((degrees % 360) + 360) % 360;
    touch();
}

void Axis::setLabelDecimals(int decimals) {
    labelDecimals_ = std::clamp(decimals, 0, 15);
    touch();
}

void Axis::setVisibleRange(double minimum, double maximum) {
    window_ = std::make_pair(minimum, maximum);
    touch();
}

void Axis::setVisibleRangeAutomatic(bool automatic) {
    if (automatic) window_.reset();
    touch();
}

void Diagram::setRotated(bool rotated) {
    rotated_ = rotated;
    owner_->touch();
}

// ---- Chart -------------------------------------------------------------------------------

Chart::Chart(QObject* parent) : QObject(parent), diagram_(this) {}

Chart::~Chart() = default;

void Chart::touch() {
    ++revision_;
    emit changed();
}

void Chart::addTitle(const QString& text) {
    titles_.append(text);
    touch();
}

void Chart::clearTitles() {
    titles_.clear();
    touch();
}

void Chart::setLegendVisible(bool visible) {
    legend_ = visible;
    touch();
}

void Chart::setTag(const QString& tag) {
    tag_ = tag;
    touch();
}

void Chart::setPalette(const QString& name) {
    palette_ = name;
    touch();
}

Series& Chart::addSeries(const QString& name) {
    series_.push_back(std::unique_ptr<Series>(new Series(this, name, false)));
    touch();
    return *series_.back();
}

Series& Chart::addTrendLine(const QString& name, const Series& source) {
    if (indexOf(source) < 0 || source.isTrendLine())
        throw Error(nerr::InvalidCall, QStringLiteral("Llamada a procedimiento o argumento no válido"));
    series_.push_back(std::unique_ptr<Series>(new Series(this, name, true)));
    series_.back()->source_ = &source;
    touch();
    return *series_.back();
}

Series& Chart::series(int index) {
    if (index < 0 || index >= seriesCount()) throw fueraDeIntervalo();
    return *series_[std::size_t(index)];
}

const Series& Chart::series(int index) const {
    if (index < 0 || index >= seriesCount()) throw fueraDeIntervalo();
    return *series_[std::size_t(index)];
}

int Chart::indexOf(const Series& series) const {
    for (int i = 0; i < seriesCount(); ++i)
        if (series_[std::size_t(i)].get() == &series) return i;
    return -1;
}

void Chart::removeSeries(int index) {
    if (index < 0 || index >= seriesCount()) throw fueraDeIntervalo();
    const Series* quitada = series_[std::size_t(index)].get();
    for (auto& s : series_)
        if (s->source_ == quitada) s->source_ = nullptr;
    series_.erase(series_.begin() + index);
    touch();
}

void Chart::removeAllSeries() {
    series_.clear();
    touch();
}

void Chart::doubleClick() {
    if (!series_.empty()) emit doubleClicked();
}

bool Chart::drawsAsPie() const { return !series_.empty() && series_.front()->style() == Style::Pie; }

Layout Chart::layout() const {
    Layout l;
    l.positions.resize(series_.size());
    for (const auto& s : series_)
        if (!s->isTrendLine() && s->style() != Style::Pie && s->argumentScale() != ScaleType::Numerical)
            l.numeric = false;
    if (l.numeric) {
        for (std::size_t i = 0; i < series_.size(); ++i) {
            if (series_[i]->isTrendLine()) continue;
            for (const Point& p : series_[i]->points()) l.positions[i].push_back(numeroArgumento(p.argument));
        }
        return l;
    }
    // One category per distinct argument text, in the order they first arrive; numbers
    // alone go in ascending order.
    struct Categoria {
        QString texto;
        double numero;
    };
    std::vector<Categoria> orden;
    QHash<QString, int> indice;
    bool todosNumeros = true;
    for (const auto& s : series_) {
        if (s->isTrendLine() || s->style() == Style::Pie) continue;
        for (const Point& p : s->points()) {
            const QString t = textoArgumento(p.argument);
            if (indice.contains(t)) continue;
            indice.insert(t, int(orden.size()));
            const bool numero = esNumero(p.argument);
            todosNumeros = todosNumeros && numero;
            orden.push_back({t, numero ? p.argument.toDouble() : 0});
        }
    }
    if (todosNumeros) {
        std::stable_sort(orden.begin(), orden.end(),
                         [](const Categoria& a, const Categoria& b) { return a.numero < b.numero; });
        for (int i = 0; i < int(orden.size()); ++i) indice[orden[std::size_t(i)].texto] = i;
    }
    for (const Categoria& c : orden) l.categories.append(c.texto);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = *series_[i];
        if (s.isTrendLine()) continue;
        for (std::size_t j = 0; j < s.points().size(); ++j) {
            const auto it = indice.constFind(textoArgumento(s.points()[j].argument));
            l.positions[i].push_back(it == indice.constEnd() ? double(j) : double(*it));
        }
    }
    return l;
}

QColor Chart::paletteColor(int position) const {
    const QList<QColor>& c = colores(palette_);
    return c[std::max(0, position) % c.size()];
}

QColor Chart::seriesColor(int index) const {
    const Series& s = series(index);
    return s.color() ? colorFromNumber(*s.color()) : paletteColor(index);
}

std::optional<LinearFit> Chart::leastSquares(const Series& source) const {
    const int i = indexOf(source);
    if (i < 0) return std::nullopt;
    const Layout l = layout();
    const auto& pos = l.positions[std::size_t(i)];
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t j = 0; j < source.points().size() && j < pos.size(); ++j) {
        const auto& v = source.points()[j].value;
        if (!v) continue;
        const double x = pos[j];
        n += 1;
        sx += x;
        sy += *v;
        sxx += x * x;
        sxy += x * *v;
    }
    const double d = n * sxx - sx * sx;
    if (n < 2 || std::abs(d) <= std::numeric_limits<double>::epsilon() * std::max(1.0, n * sxx)) return std::nullopt;
    LinearFit f;
    f.slope = (n * sxy - sx * sy) / d;
    f.intercept = (sy - f.slope * sx) / n;
    return f;
}

double Chart::barWidth(const Layout& l) const {
    int barras = 0;
    std::vector<double> lugares;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = *series_[i];
        if (!dibujable(s) || s.style() != Style::Bar) continue;
        ++barras;
        lugares.insert(lugares.end(), l.positions[i].begin(), l.positions[i].end());
    }
    barras = std::max(1, barras);
    if (!l.numeric) return 0.8 / barras;
    std::sort(lugares.begin(), lugares.end());
    double hueco = 0;
    for (std::size_t j = 1; j < lugares.size(); ++j) {
        const double d = lugares[j] - lugares[j - 1];
        if (d > 0 && (hueco == 0 || d < hueco)) hueco = d;
    }
    if (hueco == 0) {
        const Axis& x = diagram_.axisX();
        if (!x.automaticRange() && x.minimum() && x.maximum() && *x.maximum() > *x.minimum())
            hueco = (*x.maximum() - *x.minimum()) / 20;
        else
            hueco = 1;
    }
    return hueco * 0.8 / barras;
}

Range Chart::range(const Axis& axis) const { return range(axis, layout()); }

Range Chart::range(const Axis& axis, const Layout& l) const {
    std::optional<double> lo, hi;
    auto tomar = [&](double v) {
        if (!std::isfinite(v)) return;
        lo = lo ? std::min(*lo, v) : v;
        hi = hi ? std::max(*hi, v) : v;
    };
    const bool esX = &axis == &diagram_.axisX();
    if (esX && !l.numeric) return {-0.5, std::max<double>(0, l.categories.size() - 1) + 0.5};
    int barras = 0;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const Series& s = *series_[i];
        if (!dibujable(s)) continue;
        if (esX) {
            for (std::size_t j = 0; j < s.points().size(); ++j)
                if (s.points()[j].value) tomar(l.positions[i][j]);
            if (s.style() == Style::Bar) ++barras;
            continue;
        }
        if (s.secondaryAxis() != (&axis == &diagram_.secondaryAxisY())) continue;
        for (const Point& p : s.points())
            if (p.value) tomar(*p.value);
        if (s.style() == Style::Bar && s.pointCount() > 0) tomar(0);
    }
    if (!axis.automaticRange()) {
        double mn = axis.minimum().value_or(lo.value_or(0));
        double mx = axis.maximum().value_or(hi.value_or(mn + 1));
        if (!(mx > mn)) {
            if (axis.minimum() || !axis.maximum()) mx = mn + 1;
            else mn = mx - 1;
        }
        return {mn, mx};
    }
    if (!lo) return {0, 1};
    if (esX && barras > 0) {
        const double medio = barWidth(l) * barras / 2;  // the bars of one argument side by side
        *lo -= medio;
        *hi += medio;
    }
    if (!esX && axis.zeroLevel()) {
        lo = std::min(*lo, 0.0);
        hi = std::max(*hi, 0.0);
    }
    if (*lo == *hi) {
        *lo -= 1;
        *hi += 1;
    }
    return {*lo, *hi};
}

Range Chart::shownRange(const Axis& axis) const {
    if (const auto w = axis.visibleRange()) return {w->first, w->second};
    return range(axis);
}

}  // namespace corv::chart

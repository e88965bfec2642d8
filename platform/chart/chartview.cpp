#include "platform/chart/chartview.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHash>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/ui/prompter.h"

namespace corv::chart {

namespace {

// A grid step of 1, 2 or 5 times a power of ten that cuts the span in about six.
double pasoRedondo(double span) {
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double bruto = span / 6;
    const double magnitud = std::pow(10.0, std::floor(std::log10(bruto)));
    const double n = bruto / magnitud;
    return (n < 1.5 ? 1 : n < 3 ? 2 : n < 7 ? 5 : 10) * magnitud;
}

void aplicarEje(QAbstractAxis* qt, const Axis& eje) {
    qt->setTitleText(eje.title().toHtmlEscaped());
    qt->setTitleVisible(eje.titleVisible() && !eje.title().isEmpty());
    qt->setLabelsAngle(eje.labelAngle());
    qt->setVisible(eje.visible());
}

// A value axis over the range; an automatic range is widened to whole grid steps.
QValueAxis* ejeValores(const Chart& c, const Axis& eje, const Layout& l) {
    auto* qt = new QValueAxis;
    aplicarEje(qt, eje);
    Range r = c.range(eje, l);
    double paso = eje.gridSpacing().value_or(0);
    if (const auto w = eje.visibleRange()) {
        r = {w->first, w->second};
        if (!(r.maximum > r.minimum)) r.maximum = r.minimum + 1;
    } else if (eje.automaticRange() && !eje.gridSpacing()) {
        paso = pasoRedondo(r.maximum - r.minimum);
        r.minimum = std::floor(r.minimum / paso + 1e-9) * paso;
        r.maximum = std::ceil(r.maximum / paso - 1e-9) * paso;
    }
    if (paso <= 0) paso = pasoRedondo(r.maximum - r.minimum);
    qt->setRange(r.minimum, r.maximum);
    qt->setTickType(QValueAxis::TicksDynamic);
    qt->setTickAnchor(eje.gridSpacing() ? r.minimum : std::floor(r.minimum / paso) * paso);
    qt->setTickInterval(paso);
    // Without decimals of its own an axis writes as many as its grid step needs.
    int decimales = 0;
    if (const auto d = eje.labelDecimals()) decimales = *d;
    else
        for (double p = paso; decimales < 6 && std::abs(p - std::round(p)) > 1e-9 * std::max(1.0, p); p *= 10) ++decimales;
    qt->setLabelFormat(QStringLiteral("%.%1f").arg(decimales));
    return qt;
}

// Axis labels are rich text to Qt Charts: "% < 24" must reach it escaped.
QString textoCategoria(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t.toHtmlEscaped(); }

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    connect(&content_, &Chart::changed, this, &ChartView::programar);
    rebuild();
}

ChartView::~ChartView() = default;

void ChartView::programar() {
    if (programado_) return;
    programado_ = true;
    QTimer::singleShot(0, this, [this] {
        if (programado_) ensureBuilt();
    });
}

void ChartView::ensureBuilt() {
    if (construida_ != content_.revision()) rebuild();
    programado_ = false;
}

QAbstractSeries* ChartView::builtSeries(int index) const {
    return index >= 0 && index < series_.size() ? series_[index] : nullptr;
}

QAbstractAxis* ChartView::builtAxis(const Axis& axis) const {
    const Diagram& d = content_.diagram();
    if (&axis == &d.axisX()) return ejeX_;
    if (&axis == &d.axisY()) return ejeY_;
    if (&axis == &d.secondaryAxisY()) return ejeY2_;
    return nullptr;
}

void ChartView::rebuild() {
    programado_ = false;
    construida_ = content_.revision();
    // A new Qt chart each time: the items of a removed axis or series would otherwise stay
    // in the scene until the event loop deletes them.
    QChart* c = new QChart;
    c->legend()->setAlignment(Qt::AlignRight);
    QChart* anterior = chart();
    setChart(c);
    delete anterior;
    ejeX_ = ejeY_ = ejeY2_ = nullptr;
    series_ = QList<QAbstractSeries*>(content_.seriesCount(), nullptr);

    QStringList titulos;
    for (const QString& t : content_.titles()) titulos << t.toHtmlEscaped();
    c->setTitle(titulos.join(QStringLiteral("<br>")));
    c->legend()->setVisible(content_.legendVisible());
    if (content_.seriesCount() == 0) return;
    if (content_.series(0).style() == Style::Pie) {
        construirTortas();
        return;
    }

    const Layout l = content_.layout();
    const Diagram& d = content_.diagram();
    const bool girado = d.rotated();
    auto punto = [girado](double lugar, double valor) {
        return girado ? QPointF(valor, lugar) : QPointF(lugar, valor);
    };

    // The axes: arguments along the bottom (the left when rotated), values beside them.
    if (l.numeric) {
        ejeX_ = ejeValores(content_, d.axisX(), l);
    } else {
        auto* cat = new QBarCategoryAxis;
        QStringList textos;
        for (const QString& t : l.categories) textos << textoCategoria(t);
        cat->append(textos);
        aplicarEje(cat, d.axisX());
        ejeX_ = cat;
    }
    ejeY_ = ejeValores(content_, d.axisY(), l);
    c->addAxis(ejeX_, girado ? Qt::AlignLeft : Qt::AlignBottom);
    c->addAxis(ejeY_, girado ? Qt::AlignBottom : Qt::AlignLeft);
    bool haySecundario = false;
    for (int i = 0; i < content_.seriesCount(); ++i) haySecundario = haySecundario || content_.series(i).secondaryAxis();
    if (haySecundario || d.secondaryAxisY().visible()) {
        ejeY2_ = ejeValores(content_, d.secondaryAxisY(), l);
        c->addAxis(ejeY2_, girado ? Qt::AlignTop : Qt::AlignRight);
    }

    auto agregar = [&](QAbstractSeries* qs, const Series& s) {
        c->addSeries(qs);
        qs->attachAxis(ejeX_);
        qs->attachAxis(s.secondaryAxis() && ejeY2_ ? ejeY2_ : ejeY_);
    };
    auto ocultarEnLeyenda = [c](QAbstractSeries* qs) {
        for (QLegendMarker* m : c->legend()->markers(qs)) m->setVisible(false);
    };
    auto etiquetas = [girado](QXYSeries* qs, bool visibles) {
        qs->setPointLabelsVisible(visibles);
        qs->setPointLabelsFormat(girado ? QStringLiteral("@xPoint") : QStringLiteral("@yPoint"));
        qs->setPointLabelsClipping(true);
    };

    const double ancho = content_.barWidth(l);
    int barras = 0;
    for (int i = 0; i < content_.seriesCount(); ++i) {
        const Series& s = content_.series(i);
        if (!s.isTrendLine() && s.style() == Style::Bar && s.visible()) ++barras;
    }
    int barra = 0;

    for (int i = 0; i < content_.seriesCount(); ++i) {
        const Series& s = content_.series(i);
        if (s.isTrendLine() || s.style() == Style::Pie) continue;
        const QColor color = content_.seriesColor(i);
        const auto& lugares = l.positions[std::size_t(i)];

        // The points with a value, in the order they came (lines: in argument order).
        std::vector<std::size_t> orden;
        for (std::size_t j = 0; j < s.points().size(); ++j)
            if (s.points()[j].value) orden.push_back(j);
        if (s.style() == Style::Line || s.style() == Style::Curve)
            std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return lugares[a] < lugares[b]; });

        if (s.style() == Style::Bar) {
            // Each bar a rectangle from 0 to its value; between bars the outline runs
            // along 0, where it meets the lower edge and encloses nothing. Bars of one
            // series at the same place go into further layers, drawn over the first, so
            // that they do not cut holes into each other.
            const double desplazamiento = (barra - (barras - 1) / 2.0) * ancho;
            if (s.visible()) ++barra;
            std::vector<QList<QPointF>> capas;
            std::vector<std::pair<double, double>> extremos;
            QList<QPointF> cimas;
            QHash<double, int> vistos;
            for (std::size_t j : orden) {
                const double centro = lugares[j] + desplazamiento;
                const double v = *s.points()[j].value;
                const double a = centro - ancho / 2, b = centro + ancho / 2;
                const int capa = vistos.value(centro, 0);
                vistos.insert(centro, capa + 1);
                if (capa >= int(capas.size())) {
                    capas.emplace_back();
                    extremos.emplace_back(a, b);
                }
                capas[std::size_t(capa)] << punto(a, 0) << punto(a, v) << punto(b, v) << punto(b, 0);
                extremos[std::size_t(capa)].first = std::min(extremos[std::size_t(capa)].first, a);
                extremos[std::size_t(capa)].second = std::max(extremos[std::size_t(capa)].second, b);
                cimas << punto(centro, v);
            }
            if (capas.empty()) capas.emplace_back();
            for (std::size_t k = 0; k < capas.size(); ++k) {
                auto* superior = new QLineSeries;
                superior->replace(capas[k]);
                auto* inferior = new QLineSeries;
                if (!capas[k].isEmpty())
                    inferior->replace(QList<QPointF>{punto(extremos[k].first, 0), punto(extremos[k].second, 0)});
                auto* area = new QAreaSeries(superior, inferior);
                area->setName(s.name().toHtmlEscaped());
                area->setColor(color);
                area->setBorderColor(color.darker(130));
                area->setVisible(s.visible());
                agregar(area, s);
                // The chart owns the area now; the area keeps its two edges.
                superior->setParent(area);
                inferior->setParent(area);
                if (k == 0) series_[i] = area;
                else ocultarEnLeyenda(area);
            }
            if (s.labelsVisible() && !cimas.isEmpty()) {
                auto* rotulos = new QScatterSeries;
                rotulos->replace(cimas);
                rotulos->setMarkerSize(1);
                rotulos->setColor(Qt::transparent);
                rotulos->setBorderColor(Qt::transparent);
                etiquetas(rotulos, true);
                rotulos->setVisible(s.visible());
                agregar(rotulos, s);
                ocultarEnLeyenda(rotulos);
            }
            continue;
        }

        QXYSeries* qs = nullptr;
        if (s.style() == Style::Point) {
            auto* puntos = new QScatterSeries;
            puntos->setMarkerSize(std::max(1, s.markerSize()));
            puntos->setColor(s.markersVisible() ? color : QColor(Qt::transparent));
            puntos->setBorderColor(s.markersVisible() ? color.darker(130) : QColor(Qt::transparent));
            qs = puntos;
        } else {
            qs = s.style() == Style::Curve ? static_cast<QXYSeries*>(new QSplineSeries) : new QLineSeries;
            QPen pluma(color);
            pluma.setWidth(std::max(1, s.lineThickness()));
            qs->setPen(pluma);
            qs->setPointsVisible(s.markersVisible());
            qs->setMarkerSize(std::max(1, s.markerSize()));
        }
        QList<QPointF> xy;
        xy.reserve(qsizetype(orden.size()));
        for (std::size_t j : orden) xy << punto(lugares[j], *s.points()[j].value);
        qs->replace(xy);
        qs->setName(s.name().toHtmlEscaped());
        etiquetas(qs, s.labelsVisible());
        qs->setVisible(s.visible());
        agregar(qs, s);
        series_[i] = qs;
    }

    // Trend lines, across their source's arguments.
    for (int i = 0; i < content_.seriesCount(); ++i) {
        const Series& s = content_.series(i);
        if (!s.isTrendLine() || !s.trendSource()) continue;
        const Series& fuente = *s.trendSource();
        const int f = content_.indexOf(fuente);
        const auto ajuste = content_.leastSquares(fuente);
        auto* linea = new QLineSeries;
        linea->setName(s.name().toHtmlEscaped());
        if (ajuste && f >= 0 && fuente.visible()) {
            double desde = 0, hasta = 0;
            bool primero = true;
            const auto& lugares = l.positions[std::size_t(f)];
            for (std::size_t j = 0; j < fuente.points().size(); ++j) {
                if (!fuente.points()[j].value) continue;
                desde = primero ? lugares[j] : std::min(desde, lugares[j]);
                hasta = primero ? lugares[j] : std::max(hasta, lugares[j]);
                primero = false;
            }
            linea->append(punto(desde, ajuste->slope * desde + ajuste->intercept));
            linea->append(punto(hasta, ajuste->slope * hasta + ajuste->intercept));
        }
        QPen pluma(content_.seriesColor(i));
        pluma.setWidth(std::max(1, s.lineThickness()));
        pluma.setStyle(Qt::DashLine);
        linea->setPen(pluma);
        linea->setVisible(s.visible());
        agregar(linea, fuente);
        series_[i] = linea;
    }
}

void ChartView::construirTortas() {
    QChart* c = chart();
    std::vector<int> tortas;
    for (int i = 0; i < content_.seriesCount(); ++i) {
        const Series& s = content_.series(i);
        if (!s.isTrendLine() && s.style() == Style::Pie && s.visible()) tortas.push_back(i);
    }
    const double n = double(std::max<std::size_t>(1, tortas.size()));
    for (std::size_t k = 0; k < tortas.size(); ++k) {
        const Series& s = content_.series(tortas[k]);
        auto* torta = new QPieSeries;
        torta->setName(s.name().toHtmlEscaped());
        int posicion = 0;
        for (const Point& p : s.points()) {
            if (!p.value) continue;
            const QString texto = p.argument.typeId() == QMetaType::QString
                                      ? p.argument.toString()
                                      : conv::numberToText(p.argument.toDouble());
            QPieSlice* tajada = torta->append(texto.toHtmlEscaped(), std::abs(*p.value));
            tajada->setColor(content_.paletteColor(posicion++));
            tajada->setLabelVisible(s.labelsVisible());
        }
        torta->setHorizontalPosition((double(k) + 0.5) / n);
        torta->setPieSize(std::min(0.7, 0.9 / n));
        c->addSeries(torta);
        series_[tortas[k]] = torta;
    }
}

// ---- Printing and pictures ---------------------------------------------------------------

void ChartView::paintChart(QPainter& painter, const QRectF& target) {
    ensureBuilt();
    if (target.isEmpty()) return;
    // Laid out at a screen-like size of the target's proportions, then scaled onto it.
    const double anchoLogico = std::max(800.0, double(width()));
    const QSizeF logico(anchoLogico, anchoLogico * target.height() / target.width());
    QChart* c = chart();
    const QSizeF antes = c->size();
    const QPointF lugar = c->pos();
    c->setPos(0, 0);
    c->resize(logico);
    if (QGraphicsLayout* capa = c->layout()) capa->activate();
    scene()->render(&painter, target, QRectF(QPointF(0, 0), logico), Qt::KeepAspectRatio);
    c->resize(antes);
    c->setPos(lugar);
    if (QGraphicsLayout* capa = c->layout()) capa->activate();
}

void ChartView::print(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw Error(482, QStringLiteral("Error de impresora"));
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, QRectF(painter.viewport()));
    painter.end();
}

bool ChartView::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(content_.titles().value(0, QStringLiteral("Gráfica")));
    if (!ui::prompter().choosePrinter(printer)) return false;
    try {
        print(printer);
    } catch (const Error& e) {
        ui::msgBox(e.descripcion(), ui::vbExclamation);
        return false;
    }
    return true;
}

void ChartView::saveImage(const QString& path, const QSize& size) {
    const QSize tamano = size.isValid() && !size.isEmpty()
                             ? size
                             : QSize(std::max(800, width()), std::max(600, height()));
    QImage imagen(tamano, QImage::Format_ARGB32);
    imagen.fill(Qt::white);
    QPainter painter(&imagen);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(tamano)));
    painter.end();
    QSaveFile archivo(path);
    if (!archivo.open(QIODevice::WriteOnly) || !imagen.save(&archivo, "PNG") || !archivo.commit())
        throw Error(75, QStringLiteral("No se pudo guardar la imagen en ") + path);
}

bool ChartView::saveImageWithDialog() {
    ui::FileDialogSpec dialogo;
    dialogo.title = QStringLiteral("Guardar imagen");
    dialogo.filter = QStringLiteral("Imagen PNG|*.png");
    dialogo.fileName = QStringLiteral("Gráfica.png");
    QString ruta = ui::prompter().saveFile(dialogo);
    if (ruta.isEmpty()) return false;
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".png");
    try {
        saveImage(ruta);
    } catch (const Error& e) {
        ui::msgBox(e.descripcion(), ui::vbExclamation);
        return false;
    }
    return true;
}

// ---- Events ------------------------------------------------------------------------------

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    content_.doubleClick();
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Imprimir..."), this, [this] { printWithDialog(); });
    menu.addAction(QStringLiteral("Guardar imagen..."), this, [this] { saveImageWithDialog(); });
    menu.exec(event->globalPos());
}

void ChartView::paintEvent(QPaintEvent* event) {
    // A chart painted before the event loop came round (printed right after filling).
    if (construida_ != content_.revision()) {
        rebuild();
        if (QGraphicsLayout* capa = chart()->layout()) capa->activate();
    }
    QChartView::paintEvent(event);
}

}  // namespace corv::chart

#include "comun/basDatos_ventanas.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/RegTool.h"
#include "platform/core/conv.h"
#include "platform/settings/settings.h"

namespace corv::ventana {
namespace {

enum Medida { kTop = 0, kLeft, kHeight, kWidth };

const char* const kPropTwips[] = {"_corvTwTop", "_corvTwLeft", "_corvTwHeight", "_corvTwWidth"};
const char* const kPropPixel[] = {"_corvPxTop", "_corvPxLeft", "_corvPxHeight", "_corvPxWidth"};

double dpi(const QWidget* w, bool x) {
    const QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    const double d = s ? (x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
    return d > 0 ? d : 96.0;
}

double porPixel(const QWidget* w, Medida m) {
    return (m == kLeft || m == kWidth) ? twipsPorPixelX(w) : twipsPorPixelY(w);
}

// The outer rectangle in pixels: the frame of a window, the geometry of a control.
QRect rectExterior(QWidget* o) { return o->isWindow() ? o->frameGeometry() : o->geometry(); }

int pixeles(QWidget* o, Medida m) {
    const QRect r = rectExterior(o);
    switch (m) {
    case kTop: return r.y();
    case kLeft: return r.x();
    case kHeight: return r.height();
    case kWidth: return r.width();
    }
    return 0;
}

void aplicar(QWidget* o, Medida m, int px) {
    if (o->isWindow()) {
        const QRect fg = o->frameGeometry();
        const QRect g = o->geometry();
        const int dw = fg.width() - g.width();
        const int dh = fg.height() - g.height();
        switch (m) {
        case kTop: o->move(fg.x(), px); break;
        case kLeft: o->move(px, fg.y()); break;
        case kHeight: o->resize(g.width(), std::max(0, px - dh)); break;
        case kWidth: o->resize(std::max(0, px - dw), g.height()); break;
        }
        return;
    }
    const QRect g = o->geometry();
    switch (m) {
    case kTop: o->move(g.x(), px); break;
    case kLeft: o->move(px, g.y()); break;
    case kHeight: o->resize(g.width(), px); break;
    case kWidth: o->resize(px, g.height()); break;
    }
}

double leer(QWidget* w, Medida m) {
    if (!w) throw objetoNoEstablecido();
    QWidget* o = exterior(w);
    const int px = pixeles(o, m);
    const QVariant tw = o->property(kPropTwips[m]);
    if (tw.isValid() && o->property(kPropPixel[m]).toInt() == px) return tw.toDouble();
    return px * porPixel(o, m);
}

void escribir(QWidget* w, Medida m, double twips) {
    if (!w) throw objetoNoEstablecido();
    QWidget* o = exterior(w);
    if (esVentana(o) && (o->isMinimized() || o->isMaximized()))
        throw Error(384, QStringLiteral("No se puede mover ni cambiar el tamaño de un formulario minimizado o maximizado"));
    if ((m == kHeight || m == kWidth) && twips < 0)
        throw Error(380, QStringLiteral("Valor de propiedad no válido"));
    if (!std::isfinite(twips)) throw Error(nerr::Overflow, QStringLiteral("Desbordamiento"));
    const int px = static_cast<int>(std::lround(twips / porPixel(o, m)));
    aplicar(o, m, px);
    // Remember the exact twips only if the widget took the size it was given.
    if (pixeles(o, m) == px) {
        o->setProperty(kPropTwips[m], twips);
        o->setProperty(kPropPixel[m], px);
    } else {
        o->setProperty(kPropTwips[m], QVariant());
    }
}

}  // namespace

double twipsPorPixelX(const QWidget* w) { return 1440.0 / dpi(w, true); }
double twipsPorPixelY(const QWidget* w) { return 1440.0 / dpi(w, false); }

QWidget* exterior(QWidget* w) {
    if (!w) return nullptr;
    if (qobject_cast<QMdiSubWindow*>(w)) return w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w) return sub;
    return w;
}

bool esVentana(QWidget* w) {
    QWidget* o = exterior(w);
    return o && (o->isWindow() || qobject_cast<QMdiSubWindow*>(o));
}

QString Nombre(QWidget* w) {
    if (!w) return {};
    QWidget* o = exterior(w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(o)) {
        if (!sub->objectName().isEmpty()) return sub->objectName();
        return sub->widget() ? sub->widget()->objectName() : QString();
    }
    return w->objectName();
}

double Top(QWidget* w) { return leer(w, kTop); }
double Left(QWidget* w) { return leer(w, kLeft); }
double Height(QWidget* w) { return leer(w, kHeight); }
double Width(QWidget* w) { return leer(w, kWidth); }
void setTop(QWidget* w, double twips) { escribir(w, kTop, twips); }
void setLeft(QWidget* w, double twips) { escribir(w, kLeft, twips); }
void setHeight(QWidget* w, double twips) { escribir(w, kHeight, twips); }
void setWidth(QWidget* w, double twips) { escribir(w, kWidth, twips); }

bool tieneAreaInterior(QWidget* w) { return w && !qobject_cast<QGroupBox*>(w); }

namespace {
// The inner widget of a form: the widget in a child window, the central widget of a
// main window, the widget itself otherwise.
QWidget* interior(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->widget()) return sub->widget();
    if (auto* mw = qobject_cast<QMainWindow*>(w); mw && mw->centralWidget()) return mw->centralWidget();
    return w;
}
}  // namespace

double ScaleHeight(QWidget* w) {
    if (!w) throw objetoNoEstablecido();
    QWidget* i = interior(w);
    const int px = (esVentana(w) || i != w) ? i->height() : i->contentsRect().height();
    return px * twipsPorPixelY(i);
}

double ScaleWidth(QWidget* w) {
    if (!w) throw objetoNoEstablecido();
    QWidget* i = interior(w);
    const int px = (esVentana(w) || i != w) ? i->width() : i->contentsRect().width();
    return px * twipsPorPixelX(i);
}

int WindowState(QWidget* w) {
    QWidget* o = exterior(w);
    if (!o) return vbNormal;
    if (o->isMinimized()) return vbMinimized;
    if (o->isMaximized()) return vbMaximized;
    return vbNormal;
}

void setWindowState(QWidget* w, int estado) {
    QWidget* o = exterior(w);
    if (!o) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(o);
    if (sub && sub->isVisible()) {
        if (estado == vbMaximized) sub->showMaximized();
        else if (estado == vbMinimized) sub->showMinimized();
        else sub->showNormal();
        return;
    }
    Qt::WindowStates s = o->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (estado == vbMaximized) s |= Qt::WindowMaximized;
    else if (estado == vbMinimized) s |= Qt::WindowMinimized;
    o->setWindowState(s);
}

}  // namespace corv::ventana

namespace corv::basDatos {
namespace {

const QString kObjeto = QStringLiteral("basDatos");

// A single-precision number as text: seven significant digits, "." as the decimal point.
QString textoSimple(double v) {
    if (v == 0 || !std::isfinite(v)) return conv::numberToText(v);
    const int digitos = 7 - static_cast<int>(std::ceil(std::log10(std::fabs(v))));
    return conv::numberToText(digitos > 0 ? conv::roundHalfEven(v, std::min(digitos, 15)) : v);
}

// The text before the first "," of the rest, which then loses it; 5 when there is none.
QString tomarParte(QString& resto) {
    const int i = resto.indexOf(QLatin1Char(','));
    if (i < 0) throw Error(nerr::InvalidCall, QStringLiteral("Llamada a procedimiento o argumento no válido"));
    const QString parte = resto.left(i);
    resto = resto.mid(i + 1);
    return parte;
}

double simple(const QString& texto) { return static_cast<float>(conv::toNumber(texto)); }

}  // namespace

QString claveWinpos() {
    return QStringLiteral("SOFTWARE\\Tessalin\\") + settings::kApp + QStringLiteral("\\Winpos");
}

namespace {
// Beside the classic value, a top-level window keeps Qt's own record of its geometry: the
// classic height and width are the frame's, which a window not shown yet cannot subtract,
// so restoring them made the window grow by its frame at every run.
QString nombreGeometria(QWidget* form) { return ventana::Nombre(form) + QStringLiteral("Geometria"); }
bool conGeometria(QWidget* form) { return form && form->isWindow(); }
}  // namespace

void LoadFormPosition(QWidget* form) {
    Procedimiento p(QStringLiteral("LoadFormPosition"), kObjeto);
    QString valor;
    if (conGeometria(form)) {
        QString geometria;
        p.paso = 1;
        p.ejecutar([&] {
            geometria =
                RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, claveWinpos(), nombreGeometria(form)).toString();
        });
        if (!geometria.isEmpty() && form->restoreGeometry(QByteArray::fromBase64(geometria.toLatin1()))) return;
    }
    p.paso = 1;
    if (!p.ejecutar([&] {
            valor = RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, claveWinpos(), ventana::Nombre(form)).toString();
        }))
        return;
    if (valor == QLatin1String("Maximized")) {
        p.paso = 2;
        p.ejecutar([&] { ventana::setWindowState(form, ventana::vbMaximized); });
        return;
    }
    if (valor.isEmpty()) return;
    QString resto = valor;
    p.paso = 3;
    if (!p.ejecutar([&] { ventana::setTop(form, simple(tomarParte(resto))); })) return;
    p.paso = 4;
    if (!p.ejecutar([&] { ventana::setLeft(form, simple(tomarParte(resto))); })) return;
    p.paso = 5;
    if (!p.ejecutar([&] { ventana::setHeight(form, simple(tomarParte(resto))); })) return;
    p.paso = 6;
    p.ejecutar([&] { ventana::setWidth(form, simple(resto)); });
}

void SaveFormPosition(QWidget* form) {
    Procedimiento p(QStringLiteral("SaveFormPosition"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, claveWinpos()); })) return;
    p.paso = 2;
    p.ejecutar([&] {
        const int estado = ventana::WindowState(form);
        if (estado == ventana::vbMinimized) return;  // what was saved before stays
        QString texto;
        if (estado == ventana::vbMaximized) {
            texto = QStringLiteral("Maximized");
        } else {
            texto = QStringList{textoSimple(ventana::Top(form)), textoSimple(ventana::Left(form)),
                                textoSimple(ventana::Height(form)), textoSimple(ventana::Width(form))}
                        .join(QLatin1Char(','));
        }
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, claveWinpos(), ventana::Nombre(form), texto, RegTool::REG_SZ);
        if (conGeometria(form))
            RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, claveWinpos(), nombreGeometria(form),
                                 QString::fromLatin1(form->saveGeometry().toBase64()), RegTool::REG_SZ);
    });
}

}  // namespace corv::basDatos

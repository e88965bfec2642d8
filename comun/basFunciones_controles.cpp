#include "comun/basFunciones_controles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTextEdit>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_ventanas.h"
#include "platform/core/conv.h"

namespace corv::basFunciones {
namespace {

const QString kObjeto = QStringLiteral("basFunciones");

bool esControl(const QWidget* w) {
    const QString n = w->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_")) && !w->isWindow();
}

// True for the form itself: the widget in a child window, or a top-level window.
bool esFormulario(const QWidget* w) {
    if (w->isWindow()) return true;
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    return sub && sub->widget() == w;
}

// Text boxes, combo boxes and check boxes take the entry colours.
bool esCampoEntrada(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QCheckBox*>(w);
}

}  // namespace

// ---- The controls of a form -----------------------------------------------------------

QWidget* formularioDe(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->widget() ? sub->widget() : w;
    while (w && !esFormulario(w)) w = w->parentWidget();
    return w;
}

QList<QWidget*> Controles(QWidget* formulario) {
    QList<QWidget*> lista;
    QWidget* f = formularioDe(formulario);
    if (!f) return lista;
    const QList<QWidget*> todos = f->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!esControl(w)) continue;
        // Leave out the insides of other windows the form owns (dialogs, popups).
        bool dentroDeOtraVentana = false;
        for (QWidget* a = w->parentWidget(); a && a != f; a = a->parentWidget())
            if (a->isWindow()) {
                dentroDeOtraVentana = true;
                break;
            }
        if (!dentroDeOtraVentana) lista.append(w);
    }
    return lista;
}

QWidget* Contenedor(QWidget* control) {
    if (!control) return nullptr;
    for (QWidget* a = control->parentWidget(); a; a = a->parentWidget())
        if (esFormulario(a) || esControl(a)) return a;
    return nullptr;
}

std::optional<int> Index(QWidget* control) {
    const QVariant v = control ? control->property("Index") : QVariant();
    if (!v.isValid()) return std::nullopt;
    return v.toInt();
}

QString Tag(QWidget* control) { return control ? control->property("Tag").toString() : QString(); }

int TabIndex(QWidget* control) {
    if (!control) throw objetoNoEstablecido();
    const QVariant v = control->property("TabIndex");
    if (v.isValid()) return v.toInt();
    QWidget* f = formularioDe(control);
    int posicion = 0;
    int vueltas = 0;
    for (QWidget* w = f->nextInFocusChain(); w && w != f && vueltas < 100000; w = w->nextInFocusChain(), ++vueltas) {
        if (w == control) return posicion;
        if (esControl(w) && f->isAncestorOf(w)) ++posicion;
    }
    return posicion;
}

qint64 BackColor(QWidget* control) {
    return control ? control->property("BackColor").toLongLong() : 0;
}

void setBackColor(QWidget* control, qint64 color) {
    if (!control) throw objetoNoEstablecido();
    control->setProperty("BackColor", color);
    const QPalette app = QApplication::palette();
    QColor c;
    switch (color) {
    case kColorFondoInfo: c = app.color(QPalette::ToolTipBase); break;
    case kColorFondoVentana: c = app.color(QPalette::Base); break;
    case kColorCaraBoton: c = app.color(QPalette::Button); break;
    default: c = QColor::fromRgb(static_cast<QRgb>(color & 0xFFFFFF)); break;
    }
    QPalette pal = control->palette();
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    control->setPalette(pal);
}

// ---- Layout ---------------------------------------------------------------------------------

void fnMosaicoVentanas(QWidget* primera, QWidget* segunda) {
    Procedimiento p(QStringLiteral("fnMosaicoVentanas"), kObjeto);
    p.paso = 1;
    const std::initializer_list<int> omitir = {384};
    auto principal = [] {
        if (!g_frmPrincipal) throw objetoNoEstablecido();
        return static_cast<QWidget*>(g_frmPrincipal);
    };
    // Single-precision arithmetic on the main window's measures, read afresh each time.
    auto mitad = [&] { return static_cast<float>(ventana::Width(principal())) / 2.0f - 150.0f; };
    auto alto = [&] { return static_cast<float>(ventana::Height(principal())) - 2505.0f; };
    const std::vector<std::function<void()>> pasos = {
        [&] { ventana::setWindowState(primera, ventana::vbNormal); },
        [&] { ventana::setWindowState(segunda, ventana::vbNormal); },
        [&] { ventana::setWidth(primera, mitad()); },
        [&] { ventana::setWidth(segunda, mitad()); },
        [&] { ventana::setTop(primera, 0); },
        [&] { ventana::setTop(segunda, 0); },
        [&] { ventana::setLeft(primera, 0); },
        [&] { ventana::setLeft(segunda, mitad()); },
        [&] { ventana::setHeight(primera, alto()); },
        [&] { ventana::setHeight(segunda, alto()); },
    };
    for (const auto& paso : pasos)
        if (!p.ejecutar(paso, omitir)) return;
}

void fnRedimensionarControl(QWidget* control, qint32 top, qint32 left, qint32 margenInferior,
                            qint32 margenDerecho, QWidget* contenedor) {
    Procedimiento p(QStringLiteral("fnRedimensionarControl"), kObjeto);
    p.paso = 1;
    const std::initializer_list<int> omitir = {380};
    QWidget* referencia = nullptr;
    qint32 altoInterior = 0, anchoInterior = 0;
    if (!p.ejecutar([&] {
            if (!control) throw objetoNoEstablecido();
            referencia = contenedor ? contenedor : formularioDe(control);
            altoInterior = ObtenerAltoInterior(referencia);
            anchoInterior = ObtenerAnchoInterior(referencia);
        }))
        return;
    if (top >= 0 && !p.ejecutar([&] { ventana::setTop(control, top); }, omitir)) return;
    if (left >= 0 && !p.ejecutar([&] { ventana::setLeft(control, left); }, omitir)) return;
    if (margenInferior >= 0 && !p.ejecutar([&] {
            if (top >= 0)
                ventana::setHeight(control, altoInterior - ventana::Top(control) - margenInferior);
            else
                ventana::setTop(control, altoInterior - ventana::Height(control) - margenInferior);
        }, omitir))
        return;
    if (margenDerecho >= 0)
        p.ejecutar([&] {
            if (left >= 0)
                ventana::setWidth(control, anchoInterior - ventana::Left(control) - margenDerecho);
            else
                ventana::setLeft(control, anchoInterior - ventana::Width(control) - margenDerecho);
        }, omitir);
}

qint32 ObtenerAltoInterior(QWidget* contenedor) {
    if (!contenedor) throw objetoNoEstablecido();
    const double v = ventana::tieneAreaInterior(contenedor) ? ventana::ScaleHeight(contenedor) : ventana::Height(contenedor);
    return static_cast<qint32>(conv::roundHalfEven(v));
}

qint32 ObtenerAnchoInterior(QWidget* contenedor) {
    if (!contenedor) throw objetoNoEstablecido();
    const double v = ventana::tieneAreaInterior(contenedor) ? ventana::ScaleWidth(contenedor) : ventana::Width(contenedor);
    return static_cast<qint32>(conv::roundHalfEven(v));
}

// ---- State ----------------------------------------------------------------------------------

void InactivarControles(QWidget* marco, bool habilitado, bool color) {
    Procedimiento p(QStringLiteral("InactivarControles"), kObjeto);
    p.paso = 1;
    QList<QWidget*> controles;
    std::optional<int> indiceMarco;
    QString nombreMarco;
    if (!p.ejecutar([&] {
            if (!marco) throw objetoNoEstablecido();
            controles = Controles(formularioDe(marco));
            indiceMarco = Index(marco);
            nombreMarco = marco->objectName();
        }))
        return;
    for (QWidget* c : controles) {
        if (!p.ejecutar([&] {
                QWidget* cont = Contenedor(c);
                if (!cont || cont->objectName() != nombreMarco) return;
                if (indiceMarco && Index(cont) != indiceMarco) return;
                cont->setEnabled(habilitado);
                if (qobject_cast<QGroupBox*>(c)) {
                    InactivarControles(c, habilitado, true);
                    return;
                }
                c->setEnabled(habilitado);
                if (!color) return;
                if (!indiceMarco) {
                    if (esCampoEntrada(c))
                        setBackColor(c, habilitado ? kColorFondoInfo : kColorFondoVentana);
                    else
                        setBackColor(c, kColorCaraBoton);
                } else {
                    setBackColor(c, esCampoEntrada(c) && habilitado ? kColorFondoInfo : kColorFondoVentana);
                }
            }))
            return;
    }
}

void fnOcultarControlEtiqueta(QWidget* control) {
    Procedimiento p(QStringLiteral("fnOcultarControlEtiqueta"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (!control) throw objetoNoEstablecido();
        control->setVisible(false);
        const QString tag = Tag(control);
        if (tag.isEmpty()) return;
        for (QWidget* c : Controles(formularioDe(control)))
            if (c->objectName() == tag) {
                c->setVisible(false);
                break;
            }
    });
}

void VisualizarControles(QWidget* formulario) {
    Procedimiento p(QStringLiteral("VisualizarControles"), kObjeto);
    p.paso = 1;
    QList<QWidget*> controles;
    if (!p.ejecutar([&] {
            if (!formulario) throw objetoNoEstablecido();
            controles = Controles(formulario);
        }))
        return;
    for (QWidget* c : controles) {
        // The pages of a stack are shown by the stack itself.
        if (qobject_cast<QStackedWidget*>(c->parentWidget())) continue;
        if (!p.ejecutar([&] { c->setVisible(true); })) return;
    }
}

QWidget* ObtenerControlPorNombre(QWidget* formulario, const QString& nombre) {
    Procedimiento p(QStringLiteral("ObtenerControlPorNombre"), kObjeto);
    if (nombre.isEmpty()) return nullptr;
    QWidget* encontrado = nullptr;
    p.paso = 1;
    p.ejecutar([&] {
        if (!formulario) throw objetoNoEstablecido();
        for (QWidget* c : Controles(formulario))
            if (c->objectName() == nombre) {
                encontrado = c;
                return;
            }
    });
    return encontrado;
}

QWidget* ObtenerControlPorTabIndex(QWidget* formulario, qint16 tabIndex) {
    Procedimiento p(QStringLiteral("ObtenerControlPorTabIndex"), kObjeto);
    QWidget* encontrado = nullptr;
    p.paso = 1;
    p.ejecutar([&] {
        if (!formulario) throw objetoNoEstablecido();
        for (QWidget* c : Controles(formulario))
            if (TabIndex(c) == tabIndex) {
                encontrado = c;
                return;
            }
    });
    return encontrado;
}

void MarcarItemsListView(QAbstractItemView* lista, bool valor) {
    Procedimiento p(QStringLiteral("MarcarItemsListView"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (!lista) throw objetoNoEstablecido();
        QAbstractItemModel* m = lista->model();
        if (!m) return;
        const QModelIndex raiz = lista->rootIndex();
        for (int fila = 0; fila < m->rowCount(raiz); ++fila)
            m->setData(m->index(fila, 0, raiz), valor ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    });
}

void DesplegarCombo(QComboBox* combo) {
    if (combo) combo->showPopup();
}

// ---- Keys -------------------------------------------------------------------------------------

namespace {

struct Tecla {
    int key;
    QString texto;
};

const QHash<QString, int>& teclasEspeciales() {
    static const QHash<QString, int> m = [] {
        QHash<QString, int> t = {
            {QStringLiteral("BACKSPACE"), Qt::Key_Backspace}, {QStringLiteral("BS"), Qt::Key_Backspace},
            {QStringLiteral("BKSP"), Qt::Key_Backspace},      {QStringLiteral("BREAK"), Qt::Key_Pause},
            {QStringLiteral("CAPSLOCK"), Qt::Key_CapsLock},   {QStringLiteral("DELETE"), Qt::Key_Delete},
            {QStringLiteral("DEL"), Qt::Key_Delete},          {QStringLiteral("DOWN"), Qt::Key_Down},
            {QStringLiteral("END"), Qt::Key_End},             {QStringLiteral("ENTER"), Qt::Key_Return},
            {QStringLiteral("ESC"), Qt::Key_Escape},          {QStringLiteral("HELP"), Qt::Key_Help},
            {QStringLiteral("HOME"), Qt::Key_Home},           {QStringLiteral("INSERT"), Qt::Key_Insert},
            {QStringLiteral("INS"), Qt::Key_Insert},          {QStringLiteral("LEFT"), Qt::Key_Left},
            {QStringLiteral("NUMLOCK"), Qt::Key_NumLock},     {QStringLiteral("PGDN"), Qt::Key_PageDown},
            {QStringLiteral("PGUP"), Qt::Key_PageUp},         {QStringLiteral("PRTSC"), Qt::Key_Print},
            {QStringLiteral("RIGHT"), Qt::Key_Right},         {QStringLiteral("SCROLLLOCK"), Qt::Key_ScrollLock},
            {QStringLiteral("TAB"), Qt::Key_Tab},             {QStringLiteral("UP"), Qt::Key_Up},
        };
        for (int i = 1; i <= 16; ++i) t.insert(QStringLiteral("F%1").arg(i), Qt::Key_F1 + i - 1);
        return t;
    }();
    return m;
}

Tecla teclaDeCaracter(QChar c) {
    if (c.isLetter() && c.unicode() < 128) return {c.toUpper().unicode(), QString(c)};
    return {static_cast<int>(c.unicode()), QString(c)};
}

Error argumentoNoValido() {
    return Error(nerr::InvalidCall, QStringLiteral("Llamada a procedimiento o argumento no válido"));
}

void enviar(const Tecla& t, Qt::KeyboardModifiers mods, bool esperar) {
    QWidget* destino = QApplication::focusWidget();
    if (!destino) destino = QApplication::activeWindow();
    if (!destino) return;
    const QString texto = (mods & (Qt::ControlModifier | Qt::AltModifier)) ? QString()
                          : (mods & Qt::ShiftModifier) ? t.texto.toUpper()
                                                       : t.texto;
    if (esperar) {
        QKeyEvent pulsa(QEvent::KeyPress, t.key, mods, texto);
        QKeyEvent suelta(QEvent::KeyRelease, t.key, mods, texto);
        QCoreApplication::sendEvent(destino, &pulsa);
        if (QPointer<QWidget>(destino)) QCoreApplication::sendEvent(destino, &suelta);
    } else {
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, t.key, mods, texto));
        QCoreApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, t.key, mods, texto));
    }
}

}  // namespace

void EnviarTeclas(const QString& teclas, bool esperar) {
    struct Pulsacion {
        Tecla tecla;
        Qt::KeyboardModifiers mods;
        int veces;
    };
    std::vector<Pulsacion> lista;
    Qt::KeyboardModifiers pendientes;
    std::vector<Qt::KeyboardModifiers> grupos;  // modifiers held over "( ... )"
    auto modsGrupo = [&] {
        Qt::KeyboardModifiers m;
        for (auto g : grupos) m |= g;
        return m;
    };
    for (int i = 0; i < teclas.size(); ++i) {
        const QChar c = teclas[i];
        if (c == QLatin1Char('+')) { pendientes |= Qt::ShiftModifier; continue; }
        if (c == QLatin1Char('^')) { pendientes |= Qt::ControlModifier; continue; }
        if (c == QLatin1Char('%')) { pendientes |= Qt::AltModifier; continue; }
        if (c == QLatin1Char('(')) {
            grupos.push_back(pendientes);
            pendientes = {};
            continue;
        }
        if (c == QLatin1Char(')')) {
            if (grupos.empty()) throw argumentoNoValido();
            grupos.pop_back();
            continue;
        }
        Tecla t{};
        int veces = 1;
        if (c == QLatin1Char('~')) {
            t = {Qt::Key_Return, QStringLiteral("\r")};
        } else if (c == QLatin1Char('{')) {
            const int fin = teclas.indexOf(QLatin1Char('}'), i + 2);
            if (fin < 0) throw argumentoNoValido();
            QString contenido = teclas.mid(i + 1, fin - i - 1);
            i = fin;
            if (contenido.size() > 1) {
                const int blanco = contenido.lastIndexOf(QLatin1Char(' '));
                if (blanco > 0) {
                    bool ok = false;
                    veces = contenido.mid(blanco + 1).toInt(&ok);
                    if (!ok || veces < 0) throw argumentoNoValido();
                    contenido = contenido.left(blanco);
                }
            }
            if (contenido.size() == 1) {
                t = teclaDeCaracter(contenido[0]);
            } else {
                const auto it = teclasEspeciales().constFind(contenido.toUpper());
                if (it == teclasEspeciales().constEnd()) throw argumentoNoValido();
                t = {it.value(), it.value() == Qt::Key_Return ? QStringLiteral("\r")
                                 : it.value() == Qt::Key_Tab  ? QStringLiteral("\t")
                                                              : QString()};
            }
        } else {
            t = teclaDeCaracter(c);
        }
        lista.push_back({t, pendientes | modsGrupo(), veces});
        pendientes = {};
    }
    if (!grupos.empty()) throw argumentoNoValido();
    for (const Pulsacion& p : lista)
        for (int n = 0; n < p.veces; ++n) enviar(p.tecla, p.mods, esperar);
}

// ---- Records ---------------------------------------------------------------------------------

RecordsetDao RecordsetDao::abrir(db::Database& db, const QString& sql, const db::Params& params) {
    return RecordsetDao(db.query(sql, params).all());
}

void RecordsetDao::comprobar() const {
    if (!abierto_) throw Error(nerr::ObjectInvalid, QStringLiteral("Objeto no válido o ya no está establecido"));
}

bool RecordsetDao::eof() const {
    comprobar();
    return pos_ >= static_cast<int>(filas_.size());
}

bool RecordsetDao::bof() const {
    comprobar();
    return filas_.empty() || pos_ < 0;
}

void RecordsetDao::MoveFirst() {
    comprobar();
    if (filas_.empty()) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
    pos_ = 0;
}

void RecordsetDao::MoveNext() {
    comprobar();
    if (eof()) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
    ++pos_;
}

int RecordsetDao::AbsolutePosition() const {
    comprobar();
    return eof() ? -1 : pos_;
}

QVariant RecordsetDao::value(const QString& campo) const {
    comprobar();
    if (eof() || pos_ < 0) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
    return filas_[static_cast<std::size_t>(pos_)].value(campo);
}

void RecordsetDao::Close() {
    filas_.clear();
    pos_ = 0;
    abierto_ = false;
}

qint32 ObtenerNumeroRegistros(RecordsetDao& rs) {
    Procedimiento p(QStringLiteral("ObtenerNumeroRegistros"), kObjeto);
    qint32 n = 0;
    p.paso = 1;
    p.ejecutar([&] {
        try {
            if (rs.eof()) return;
            rs.MoveFirst();
            while (!rs.eof()) {
                ++n;
                rs.MoveNext();
            }
            rs.MoveFirst();
        } catch (const Error& e) {
            // A recordset that is no longer valid counts as empty, without a message.
            if (e.numero() != nerr::ObjectInvalid) throw;
            n = 0;
        }
    });
    return n;
}

qint32 HallarValorPorTexto(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, const QString& texto) {
    if (!fincaAbierta()) throw objetoNoEstablecido();
    const QString sql = QStringLiteral("SELECT %1 AS id FROM %2 WHERE %3 = ? LIMIT 1")
                            .arg(db::Database::quoteIdentifier(campoId.texto()),
                                 db::Database::quoteIdentifier(tabla.texto()),
                                 db::Database::quoteIdentifier(campoTexto.texto()));
    const auto fila = g_dbFinca->firstRow(sql, {texto});
    if (!fila) return 0;
    return conv::toInt(fila->value(QStringLiteral("id")));
}

QString HallarValorPorId(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, qint32 id) {
    if (!fincaAbierta()) throw objetoNoEstablecido();
    const QString sql = QStringLiteral("SELECT %1 AS texto FROM %2 WHERE %3 = ? LIMIT 1")
                            .arg(db::Database::quoteIdentifier(campoTexto.texto()),
                                 db::Database::quoteIdentifier(tabla.texto()),
                                 db::Database::quoteIdentifier(campoId.texto()));
    const auto fila = g_dbFinca->firstRow(sql, {id});
    if (!fila) return {};
    if (fila->isNull(QStringLiteral("texto"))) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
    return fila->value(QStringLiteral("texto")).toString();
}

}  // namespace corv::basFunciones

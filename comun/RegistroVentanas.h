#pragma once
// The window registry: the one place that shows windows, and how code of a lower layer
// opens, finds or refreshes a window of a higher one without including its header. The
// program registers a factory per window name at start-up (app/RegistroVentanasApp.h);
// tests register fakes. One instance per name.
//
//   corv::ventanas::abrir(QStringLiteral("frmPotreros"));            // show or bring to front
//   if (QWidget* w = corv::ventanas::buscar(QStringLiteral("frmPotreros")))
//       corv::ventanas::invocar(w, "CargarPotreros");                 // a public slot or Q_INVOKABLE
//
// A window is shown as a child window of the main window's area (a top-level window when
// there is none) and deleted when closed. Every window shown comes to the front with the
// focus; when the window in front is maximised the area shows the new one maximised too.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;

namespace corv::ventanas {

using Fabrica = std::function<QWidget*()>;
// How a window opens on something (an animal, a user): the window's own opener, which
// finds or makes the window, sets it on the arguments and shows it (modal or not).
using Apertura = std::function<void(const QVariantList& argumentos)>;

// Registers (or replaces) the factory of a window name.
void registrar(const QString& nombre, Fabrica fabrica);
// Registers (or replaces) the opener of a window name.
void registrarApertura(const QString& nombre, Apertura apertura);
// Forgets every factory and opener (tests).
void olvidarTodas();
bool registrada(const QString& nombre);

// The loaded window of that name, or null.
QWidget* buscar(const QString& nombre);
// The loaded window of that name, or a new one from its factory (not shown). Null when the
// name has no factory.
QWidget* obtener(const QString& nombre);
// A new window from the factory of that name, also while another one is loaded (not shown;
// the caller owns it until it shows it). Null when the name has no factory.
QWidget* nueva(const QString& nombre);
// Shows the window not modal (a new one from its factory when none is loaded), brings it to
// the front and gives it the focus. Null when the name has no factory.
QWidget* abrir(const QString& nombre);
// Shows the window modal and returns when it closes; false when the name has no factory.
bool abrirModal(const QString& nombre);
// Opens the window on the arguments through its registered opener; false when the name
// has none.
bool abrirCon(const QString& nombre, const QVariantList& argumentos);
// Closes the loaded window of that name; false when it refused to close.
bool cerrar(const QString& nombre);

// Shows a window the caller made, not modal, brings it to the front and gives it the
// focus; returns its frame (the child window) or the window. A window already shown is
// not framed a second time: it is only brought to the front.
QWidget* mostrar(QWidget* ventana);
// Brings a loaded window to the front, restores it when minimised and gives it the focus.
void alFrente(QWidget* ventana);

// A loaded window as the open-windows list shows it.
struct VentanaAbierta {
    QWidget* ventana;  // the form (the widget inside its child window)
    QString nombre;    // its design name
    QString titulo;    // its caption
};
// The loaded windows that are not hidden, in load order (the main window first).
QList<VentanaAbierta> abiertas();

// Closes every loaded window but the main window and those named in `salvo`, the last
// loaded first; false when one refused to close (the rest stay).
bool cerrarTodas(const QStringList& salvo = {});

// Runs `liberar` every time the window closes, and when it is destroyed without having
// been closed: a window that holds a device (a serial port) releases it there, so the
// next window can open it.
void alCerrar(QWidget* ventana, std::function<void()> liberar);

// Calls a slot or Q_INVOKABLE method of a window by name; false when it has none that
// takes these arguments. The method's return value goes to `resultado` when given.
bool invocar(QWidget* ventana, const char* metodo, const QVariantList& argumentos = {},
             QVariant* resultado = nullptr);

// What a command says while the window it opens belongs to a part of the program not built
// yet: one text and one box for every such command.
inline const QString kNoDisponible = QStringLiteral("Esta opción no está disponible todavía.");
void NoDisponible();

}  // namespace corv::ventanas

#pragma once
// The window registry: how code of a lower layer opens, finds or refreshes a window of a
// higher one without including its header. The program registers a factory per window
// name at start-up; tests register fakes. One instance per name.
//
//   corv::ventanas::abrir(QStringLiteral("frmPotreros"));            // show or bring to front
//   if (QWidget* w = corv::ventanas::buscar(QStringLiteral("frmPotreros")))
//       corv::ventanas::invocar(w, "CargarPotreros");                 // a public slot or Q_INVOKABLE
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;

namespace corv::ventanas {

using Fabrica = std::function<QWidget*()>;

// Registers (or replaces) the factory of a window name.
void registrar(const QString& nombre, Fabrica fabrica);
// Forgets every factory (tests).
void olvidarTodas();
bool registrada(const QString& nombre);

// The loaded window of that name, or null.
QWidget* buscar(const QString& nombre);
// The loaded window of that name, or a new one from its factory (not shown). Null when the
// name has no factory.
QWidget* obtener(const QString& nombre);
// Shows the window not modal (a new one from its factory when none is loaded), brings it to
// the front and gives it the focus. Null when the name has no factory.
QWidget* abrir(const QString& nombre);
// Shows the window modal and returns when it closes; false when the name has no factory.
bool abrirModal(const QString& nombre);
// Closes the loaded window of that name; false when it refused to close.
bool cerrar(const QString& nombre);

// Calls a slot or Q_INVOKABLE method of a window by name; false when it has none.
bool invocar(QWidget* ventana, const char* metodo, const QVariantList& argumentos = {});

}  // namespace corv::ventanas

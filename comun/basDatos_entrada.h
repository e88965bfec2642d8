#pragma once
// Small helpers around user input and devices: the focused text box, file names from
// texts, the status-bar line, plain-number test, sorting, the multi-farm address, the
// serial speeds of the ear-tag reader and the scale, and the ear-tag text.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "platform/db/database.h"

class QWidget;

namespace corv {

// The multi-farm portal's base address, without a trailing "/"; loaded by
// basDatos::CargarURLMultifinca.
inline QString g_sURLMultifinca;
// A connection to the template database pFinca.bkp of the program folder, kept between
// calls; open only while a caller that opened it uses it.
inline std::shared_ptr<db::Database> g_cnPlantilla;

// The installation setting with the multi-farm portal's host (and port, when not the
// default), used when the template names no address.
inline const QString kServidorMultifinca = QStringLiteral("Multifinca/Servidor");
// The host of the expert-analysis site to which the expert page posts its indicators; the
// caption of the window that shows its answer.
inline const QString kServidorExperto = QStringLiteral("Experto/Servidor");

}  // namespace corv

namespace corv::basDatos {

// On the focused control of the active window: with esFecha, a date later than
// 1 January 1980 is rewritten as a short date ("dd/mm/yyyy"); then the whole text is
// selected and pending events run. Never fails.
void SeleccionarTextoControlActivo(bool esFecha);
// The same on a given control (a line edit, an editable combo box, a spin box).
void SeleccionarTextoControl(QWidget* control, bool esFecha);

// A text fit for a file name: enclosing square brackets dropped, the characters
// : ; < = > ? [ \ / * " ' ] _ | (and control characters) replaced by "_". "." and ".."
// give the empty text: they name no file.
QString LimpiarNombreArchivo(const QString& texto);
// The path of a file named `nombre` inside `carpeta`, or "" when the name is empty, is
// "." or "..", or would lead outside the folder.
QString RutaEnCarpeta(const QString& carpeta, const QString& nombre);

// Writes the main window's status-bar panel "Mensajes" and lets pending events run.
void MostrarMensajeBarraEstado(const QString& mensaje);

// True when the text is not empty and holds only the digits 0-9 and ".".
bool valNumero(const QString& texto);

// Sorts the elements 0 to n-1 ascending in place (numbers as numbers, texts as texts, a
// number before a text; NULLs stay where they are).
void OrdenarArreglo(QVariantList& arreglo, qint16 n);

// Sets g_sURLMultifinca from the template's ParametrosVarios row "URLMultifinca", or to
// the built-in address on the installation's host when there is no row.
void CargarURLMultifinca();
// The built-in address: "https://" + host + "/wwwcorvalenta/multifinca/carga"; "" when
// the installation names no host.
QString URLMultifincaPredeterminada();

// Serial speeds (bits per second) from the farm parameters; 9600 is stored and returned
// when none is set. No error handling of their own: failures reach the caller.
qint32 ObtenerVelocidadSensor();
qint32 ObtenerVelocidadBascula();
qint32 LeerVelocidadPuerto(const QString& nombreParametro);

// Waits 200 ms (the window keeps painting meanwhile), drops every CR LF pair, and writes
// a 15-character tag without blanks as "CCC NNNNNNNNNNNN".
QString NormalizarTextoRfid(const QString& texto);

}  // namespace corv::basDatos

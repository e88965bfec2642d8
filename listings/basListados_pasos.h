#pragma once
// The numbered listings: the run from a launcher to the page (PasosListados), the listing
// table built from its source (GenerarTabla, GeneraTabla), the dispatch to the writer and
// the viewer (GenerarListado), the direct openers, and the page frame the writers share.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

#include "listings/basListados.h"
#include "listings/basListados_figuras.h"
#include "platform/db/database.h"

class QWidget;

namespace corv {

// The viewer of the custom listing and of the custom reports' sub-listings, made on its
// first use and kept.
inline QPointer<QWidget> fListadoPersonalizado;

namespace basListados {

// Runs a numbered listing (1-111) all the way: dates, extra filters, the table from its
// source, the selection, the totals, and the page in a new viewer (or its chart). A number
// whose parts the program lacks says so before any dialog. One run at a time.
void PasosListados(qint16 numero);

// Builds Personalizado (and an empty Totales) from the listing's source or builder.
void GenerarTabla(qint16 numero);
// Replaces Personalizado by the rows of the table or view `fuente` (every column as text of
// up to 255 characters, the source's names and order) with its computed columns filled, in
// one pass; then Totales, empty, with the same columns. A name that is no table or view of
// the farm is refused before anything changes.
void GeneraTabla(const QString& fuente);
// Runs the writer of the number and captions its viewer (fListadoActual), which takes the
// page; the special numbers ask first (2, 55-61) or write elsewhere (35, 69).
void GenerarListado(qint16 numero);

// The direct openers: predefined criteria (and dates) written by basReportes's routine
// "CrearFiltrosPredefinidos", the listing written, the criteria cleared, the viewer shown.
void GenerarListadoDirecto(qint16 numero, bool verFiltro, bool pedirPeriodo);
void GenerarListadoDirectoConTabla(qint16 numero, bool verFiltro, bool abrirAsistente, bool pedirPeriodo);

// Shows a window registered under `nombre` as a modal dialog: `antes` prepares it, `despues`
// reads its answers before it goes. The dialog's result (QDialog::Accepted...); -1 when the
// name has no factory.
int MostrarModal(const QString& nombre, const std::function<void(QWidget&)>& antes = {},
                 const std::function<void(QWidget&)>& despues = {});

// "Esta opción no está disponible todavía."
void NoDisponible();

// The farm's own name of a table or view (any letter case, brackets allowed); "" when the
// farm has none.
QString FuenteExistente(db::Database& db, const QString& nombre);

// The page file every listing writer writes.
QString ArchivoInforme();
// Shows the page now in Informe.htm in a new listing viewer under the caption.
void MostrarListado(const QString& titulo);

// ---- The page frame -----------------------------------------------------------------------

// The head and header block of a listing page (the first line the writer writes).
QString Encabezado(const QDate& actualizacion, bool proyeccion);
// The mouse-over attributes of a clickable row or header cell, with their leading blank.
QString AtributosFila();
// The body rows of the totals table, from Totales by position; "" without rows.
QString ArmarTotales();
// A value as a page cell: "&nbsp;" for null or empty, a date "d-mmm-yyyy", else its text,
// escaped.
QString TextoHtm(const QVariant& valor);

// Page writer of listings 1 and 79.
void ListInventario();

}  // namespace basListados
}  // namespace corv

#pragma once
// The little state the rest of the system passes through the farm file or a list box:
// the web synchronisation's per-table state, the dates of the listing being prepared,
// and the selected items of a list. Part of the common module basFunciones.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

class QListWidget;

namespace corv::basFunciones {

// The server's data version at the last download of "EntradasKardex"; "" when that row
// is missing or has none.
QString UltimaVersionEcosistema();

// The latest upload date over every synchronised table, as the system writes a date and
// time ("01/01/1800" for tables registered but never sent); "" when none is registered.
QString FechasUltimaSincronizacion();

// Registers a table for synchronisation (nothing sent, nothing received yet). A farm file
// without DatosCentralizacion gets it from the template first. A table already registered
// keeps its row. False only when the user chose to abort.
bool CrearDatosCentralizacion(const QString& nombreTabla);

// Stores the projection date and the period of the listing being prepared, dates only.
void GuardarFechasListado(const QDate& proyeccion, const QDate& inicial, const QDate& final_);
void GuardarFechasListado(const QDateTime& proyeccion, const QDateTime& inicial, const QDateTime& final_);

// "Proyeccion", "Inicial" and "Final" (a QDate, or NULL); empty when FechasListados has
// no row.
QVariantMap LeerFechasListado();

// The selected items' ids joined by ", ": numeric, each item's data (Qt::UserRole) in
// decimal; otherwise each item's text between single quotes, inner quotes doubled. In a
// check-box list the ticked items are the selected ones.
QString ObtenerListaIds(const QListWidget* lista, bool numerico);

// Clears the tick (or selection) of every item but the one at `indice`, whose own state
// is left as it is. Fires no handler.
void SeleccionarUnSoloItemLista(QListWidget* lista, qint16 indice);

}  // namespace corv::basFunciones

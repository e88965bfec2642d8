#pragma once
// The criteria of the filter wizard in the work table Filtro: one row per chosen value
// (Tipo 1) or numeric bound (Tipo 2), never two equal rows; the predefined criteria a caller
// queues for the next opening of the wizard, with their period; and the saving of Filtro
// into a named saved filter when the wizard was opened for that.
#include <QDate>
#include <QString>

namespace corv::basReportes {

// A predefined criterion.
struct CriterioFiltro {
    QString Subsistema;
    QString Item;
    QString Valor;
    qint16 Tipo = 1;
};

// The period written to FechasListados together with the predefined criteria (projection
// and end: FechaProyeccionFiltro; start: FechaInicialFiltro). Set by the caller that queues
// them; kept until it sets them again.
inline QDate FechaInicialFiltro;
inline QDate FechaProyeccionFiltro;

// Keeps the wizard's opening options for its finish; fills Filtro from the saved filter when
// asked (then clears that option), otherwise recreates it empty; then writes the queued
// predefined criteria and their period.
void IniciarReportes(bool& bCargarFiltro, bool bGuardarFiltro, qint32 lIDFiltroPersonalizado);
// Queues a predefined criterion; every IniciarReportes writes the queue until LimpiarFiltro.
void AgregarFiltro(const CriterioFiltro& criterio);
// Writes every queued criterion into Filtro and, when asked and any was queued, the period.
void CrearFiltrosPredefinidos(bool escribirPeriodo);
// The criteria queued now.
int FiltrosPredefinidos();
// Adds the row unless the identical row is already there (values bound, compared as they are).
void AgregarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Removes the first identical row, if any.
void QuitarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// When the wizard was opened to save a filter, replaces that filter's saved criteria by the
// rows of Filtro (once: the option is cleared). A failed save leaves the saved criteria as
// they were and tells the user; false then.
bool GuardarFiltro();
// Empties the queue of predefined criteria and recreates Filtro empty.
void LimpiarFiltro();
// Ends the module's use of Filtro. Statements are run one by one, so nothing stays open.
void CerrarFiltro();

}  // namespace corv::basReportes

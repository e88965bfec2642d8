#pragma once
// The criteria of the filter wizard in the work table Filtro: one row per chosen value
// (Tipo 1) or numeric bound (Tipo 2).
#include <QString>

namespace corv::basReportes {

// Keeps the wizard's opening options; fills Filtro from the saved filter when asked,
// otherwise recreates it empty.
void IniciarReportes(bool& bCargarFiltro, bool bGuardarFiltro, qint32 lIDFiltroPersonalizado);
// Adds the row unless the identical row is already there.
void AgregarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Removes the first identical row, if any.
void QuitarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Recreates Filtro empty.
void LimpiarFiltro();

}  // namespace corv::basReportes

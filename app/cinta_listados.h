#pragma once
// The listing commands of the ribbon (the main window's mnuLi... handlers), bound into the
// command table by RegistrarComandosListados.
#include <QList>
#include <QMap>

#include "app/cinta.h"

namespace corv::cinta {

void mnuLiPobla_Click(frmPrincipal& f, qint16 Index);
void mnuLiOPUReceptoras_Click(frmPrincipal& f, qint16 Index);
void mnuLiCont_Click(frmPrincipal& f, qint16 Index);
void mnuLiEcon_Click(frmPrincipal& f, qint16 Index);
void mnuLiMerLeche_Click(frmPrincipal& f, qint16 Index);
void mnuLiKardex_Click(frmPrincipal& f, qint16 Index);
void mnuLiSemen_Click(frmPrincipal& f, qint16 Index);
// The custom listing (iNumeroListado 35) or the analysis of variance (69).
void mnuLiCustom_Click(frmPrincipal& f);
// A wizard or window of the custom reports, opened not modal.
void mnuLiVentana_Click(const char* ventana);
void mnuExportarReporte_Click(frmPrincipal& f);

// Binds every listing command into the table.
void RegistrarComandosListados(QMap<int, Accion>& tabla);
QList<int> IdsComandosListados();

}  // namespace corv::cinta

#pragma once
// The accounting period dialog of listings 85 and 88: the listing period dialog's layout
// and messages, with the projection date taken to the first day of the next month.
#include "listings/frmPeriodoProyeccion.h"

class frmPeriodoProyContab : public frmPeriodoProyeccion {
    Q_OBJECT
public:
    explicit frmPeriodoProyContab(QWidget* parent = nullptr);

    // The projection date alone, with "Definir Intervalo..." to choose an interval instead.
    void ConfigurarForm() override;
    // A projection date alone: Proyeccion and Final the first day of the month after it,
    // Inicial 1 January 1950; an interval: its ends, Proyeccion the end. Then the options.
    void cmdAceptar_Click() override;
};

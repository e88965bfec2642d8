#pragma once
// The report of the last upgrade of the open farm file: one row per action the upgrade
// recorded, in a read-only grid whose columns share the window's width by their longest
// values. The detail and data-entry buttons stay disabled: they have no action.
#include <QWidget>

#include "platform/grid/datagrid.h"

class QLabel;
class QPushButton;

namespace corv::grid {
class GridView;
}

class frmReporteActualizador : public QWidget, public corv::grid::GridEvents {
    Q_OBJECT
public:
    explicit frmReporteActualizador(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Resize();
    // Lays the columns out: read-only, the id hidden, widths by the longest value.
    void ActualizarGrid();
    void cmdCerrar_Click();
    // Every move of the current cell leaves no row selected.
    void RowColChange(corv::grid::Bookmark lastRow, int lastCol) override;

    // The grid's width in twips, which the column widths fill.
    int anchoGrillaTwips() const;

    QLabel* lbTitulo;
    QLabel* lblNomFinca;
    corv::grid::DataGrid grdActualizador;
    corv::grid::GridView* vistaActualizador;
    QPushButton* cmdIngresoDatos;
    QPushButton* cmdDetalles;
    QPushButton* cmdCerrar;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

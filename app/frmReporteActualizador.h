#pragma once
// The report of the last upgrade of the open farm file: one row per action the upgrade
// recorded. This holds the window, its farm label and its grid; the detail and entry
// buttons come with the upgrade engine.
#include <QWidget>

#include "platform/grid/datagrid.h"

class QLabel;
class QPushButton;

namespace corv::grid {
class GridView;
}

class frmReporteActualizador : public QWidget {
    Q_OBJECT
public:
    explicit frmReporteActualizador(QWidget* parent = nullptr);

    void Form_Load();
    void cmdCerrar_Click();

    QLabel* lbTitulo;
    QLabel* lblNomFinca;
    corv::grid::DataGrid grdActualizador;
    corv::grid::GridView* vistaActualizador;
    QPushButton* cmdCerrar;
};

#pragma once
// The window for capturing values of the fields the current version added. Nothing opens
// it and its buttons have no action; on loading it only gives its grid the tablet look.
#include <QWidget>

#include "platform/grid/datagrid.h"

class QLabel;
class QPushButton;

namespace corv::grid {
class GridView;
}

class frmCapturaActualizador : public QWidget {
    Q_OBJECT
public:
    explicit frmCapturaActualizador(QWidget* parent = nullptr);

    void Form_Load();

    QLabel* lbTitulo;
    QLabel* lbExplicacion;
    corv::grid::DataGrid grdGridActualizador;
    corv::grid::GridView* vistaGridActualizador;
    QPushButton* cmdAplicar;
    QPushButton* cmdCancelar;
    QPushButton* cmdAceptar;
};

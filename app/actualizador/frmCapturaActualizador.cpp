#include "app/actualizador/frmCapturaActualizador.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/basFunciones_combos.h"
#include "platform/grid/gridview.h"

frmCapturaActualizador::frmCapturaActualizador(QWidget* parent)
    : QWidget(parent),
      lbTitulo(new QLabel(QStringLiteral("Captura de Datos para los Campos de la Tabla"), this)),
      lbExplicacion(new QLabel(QStringLiteral("A continuación tiene una vista de la tabla de datos que ha sido "
                                              "modificada y en ella sólo están habilitadas las columnas cuyos datos "
                                              "requieren se completados o actualizados."),
                               this)),
      vistaGridActualizador(new corv::grid::GridView(&grdGridActualizador, this)),
      cmdAplicar(new QPushButton(QStringLiteral("A&plicar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      cmdAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)) {
    setObjectName(QStringLiteral("frmCapturaActualizador"));
    setWindowTitle(QStringLiteral("Captura de Datos para los Campos Nuevos en la Versión Actual de Corval"));
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbExplicacion->setWordWrap(true);
    vistaGridActualizador->setObjectName(QStringLiteral("grdGridActualizador"));
    cmdAplicar->setObjectName(QStringLiteral("cmdAplicar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAplicar);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lbTitulo);
    v->addWidget(lbExplicacion);
    v->addWidget(vistaGridActualizador, 1);
    v->addLayout(botones);
    Form_Load();
}

void frmCapturaActualizador::Form_Load() { corv::basFunciones::ModificarDisenoGrid(grdGridActualizador); }

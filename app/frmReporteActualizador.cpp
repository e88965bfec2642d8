#include "app/frmReporteActualizador.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/comun/ControlErrores.h"
#include "app/comun/Globales.h"
#include "platform/grid/gridview.h"

namespace {
const QString kTitulo = QStringLiteral("Reporte de Acciones Realizadas Sobre la Base de Datos en la Actualización");
constexpr int kTwipsPorCaracter = 90;
}  // namespace

frmReporteActualizador::frmReporteActualizador(QWidget* parent)
    : QWidget(parent),
      lbTitulo(new QLabel(kTitulo, this)),
      lblNomFinca(new QLabel(this)),
      vistaActualizador(new corv::grid::GridView(&grdActualizador, this)),
      cmdCerrar(new QPushButton(QStringLiteral("&Cerrar"), this)) {
    setObjectName(QStringLiteral("frmReporteActualizador"));
    setWindowTitle(kTitulo);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrita = lbTitulo->font();
    negrita.setBold(true);
    lbTitulo->setFont(negrita);
    lblNomFinca->setObjectName(QStringLiteral("lblNomFinca"));
    vistaActualizador->setObjectName(QStringLiteral("grdActualizador"));
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdCerrar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lbTitulo);
    v->addWidget(lblNomFinca);
    v->addWidget(vistaActualizador, 1);
    v->addLayout(botones);
    resize(720, 420);

    connect(cmdCerrar, &QPushButton::clicked, this, &frmReporteActualizador::cmdCerrar_Click);
    Form_Load();
}

void frmReporteActualizador::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), QStringLiteral("frmReporteActualizador"));
    p.paso = 1;
    if (!corv::fincaAbierta()) return;
    lblNomFinca->setText(QStringLiteral("Finca: ") + QDir::toNativeSeparators(corv::g_dbFinca->path()));

    p.paso = 2;
    // A farm file that was never upgraded has no report table: the list stays empty.
    if (!p.ejecutar([&] {
            grdActualizador.bindReadOnly(
                corv::g_dbFinca,
                QStringLiteral("SELECT NombreTabla, TipoElemento, NombreElemento, Accion, NumeroRegistros, "
                               "IDReporteActualizador FROM ReporteActualizador"));
        }))
        return;
    if (!grdActualizador.isBound()) return;

    p.paso = 3;
    p.ejecutar([&] {
        grdActualizador.column(QStringLiteral("IDReporteActualizador")).setVisible(false);
        for (int c = 0; c < grdActualizador.columnCount(); ++c) {
            auto& col = grdActualizador.column(c);
            int ancho = col.caption().size();
            for (int r = 0; r < grdActualizador.rowCount(); ++r)
                ancho = std::max<int>(ancho, grdActualizador.cellText(r, c).size());
            col.setWidth(kTwipsPorCaracter * ancho);
            col.setLocked(true);
        }
    });
}

void frmReporteActualizador::cmdCerrar_Click() {
    if (QWidget* w = parentWidget(); w && w->inherits("QMdiSubWindow"))
        w->close();
    else
        close();
}

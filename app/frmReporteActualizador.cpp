#include "app/frmReporteActualizador.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "platform/grid/gridview.h"

namespace {
const QString kObjeto = QStringLiteral("frmReporteActualizador");
const QString kTitulo = QStringLiteral("Reporte de Acciones Realizadas Sobre la Base de Datos en la Actualización");
constexpr int kTwipsPorCaracter = 90;

int aPixeles(const QWidget* w, int twips) { return corv::grid::GridView::twipsToPixels(twips, w->logicalDpiX()); }
}  // namespace

frmReporteActualizador::frmReporteActualizador(QWidget* parent)
    : QWidget(parent),
      lbTitulo(new QLabel(kTitulo, this)),
      lblNomFinca(new QLabel(this)),
      vistaActualizador(new corv::grid::GridView(&grdActualizador, this)),
      cmdIngresoDatos(new QPushButton(QStringLiteral("Ingresar &Datos..."), this)),
      cmdDetalles(new QPushButton(QStringLiteral("&Ver Detalle..."), this)),
      cmdCerrar(new QPushButton(QStringLiteral("&Cerrar"), this)) {
    setObjectName(kObjeto);
    setWindowTitle(kTitulo);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrita = lbTitulo->font();
    negrita.setBold(true);
    lbTitulo->setFont(negrita);
    lblNomFinca->setObjectName(QStringLiteral("lblNomFinca"));
    vistaActualizador->setObjectName(QStringLiteral("grdActualizador"));
    cmdIngresoDatos->setObjectName(QStringLiteral("cmdIngresoDatos"));
    cmdDetalles->setObjectName(QStringLiteral("cmdDetalles"));
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    grdActualizador.addObserver(this);

    connect(cmdCerrar, &QPushButton::clicked, this, &frmReporteActualizador::cmdCerrar_Click);
    resize(aPixeles(this, 10800), aPixeles(this, 6300));
    Form_Resize();
    Form_Load();
}

void frmReporteActualizador::Form_Load() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    corv::basFunciones::ModificarDisenoGrid(grdActualizador);
    // The two extra buttons have no action.
    cmdDetalles->setEnabled(false);
    cmdIngresoDatos->setEnabled(false);
    if (!corv::fincaAbierta()) return;
    lblNomFinca->setText(QStringLiteral("Finca: ") + QDir::toNativeSeparators(corv::g_dbFinca->path()));

    p.paso = 2;
    // A farm file without the report table ends here (the controller passes 3376 silently).
    if (!p.ejecutar([&] {
            grdActualizador.bindReadOnly(
                corv::g_dbFinca,
                QStringLiteral("SELECT NombreTabla, TipoElemento, NombreElemento, Accion, NumeroRegistros, "
                               "IDReporteActualizador FROM ReporteActualizador"));
        }))
        return;
    if (grdActualizador.isBound() && grdActualizador.rowCount() > 0) ActualizarGrid();
}

int frmReporteActualizador::anchoGrillaTwips() const {
    return vistaActualizador->width() * 1440 / std::max(1, vistaActualizador->logicalDpiX());
}

void frmReporteActualizador::ActualizarGrid() {
    corv::Procedimiento p(QStringLiteral("ActualizarGrid"), kObjeto);
    p.paso = 1;
    grdActualizador.setAllowAddNew(false);
    grdActualizador.setAllowDelete(false);
    grdActualizador.setAllowUpdate(false);
    p.ejecutar([&] { grdActualizador.column(QStringLiteral("IDReporteActualizador")).setVisible(false); });

    // Widths by the longest value of each visible column; the heading plays no part.
    p.paso = 2;
    qint64 total = 0;
    for (int c = 0; c < grdActualizador.columnCount(); ++c) {
        auto& col = grdActualizador.column(c);
        if (!col.isVisible()) continue;
        p.ejecutar([&] {
            const QVariant largo = corv::g_dbFinca->scalar(
                QStringLiteral("SELECT Max(length(%1)) FROM ReporteActualizador")
                    .arg(corv::db::Database::quoteIdentifier(col.fieldName())));
            col.setWidth(kTwipsPorCaracter * int(largo.toLongLong()));
        });
        total += std::max(0, col.width());
        col.setLocked(true);
    }
    // A wider grid shares its width among the columns in proportion.
    p.paso = 3;
    const int ancho = anchoGrillaTwips();
    if (total > 0 && ancho > total)
        for (int c = 0; c < grdActualizador.columnCount(); ++c) {
            auto& col = grdActualizador.column(c);
            if (col.isVisible()) col.setWidth(int(qint64(ancho) * std::max(0, col.width()) / total));
        }
    grdActualizador.refresh();
}

void frmReporteActualizador::Form_Resize() {
    corv::Procedimiento p(QStringLiteral("Form_Resize"), kObjeto);
    p.paso = 1;
    const int dpi = std::max(1, logicalDpiX());
    const int ancho = width() * 1440 / dpi, alto = height() * 1440 / dpi;
    lbTitulo->setGeometry(aPixeles(this, 120), aPixeles(this, 120), std::max(0, width() - aPixeles(this, 240)),
                          aPixeles(this, 360));
    lblNomFinca->setGeometry(aPixeles(this, 120), aPixeles(this, 540), std::max(0, width() - aPixeles(this, 240)),
                             aPixeles(this, 300));
    vistaActualizador->setGeometryTwips(120, 960, std::max(0, ancho - 345), std::max(0, alto - 1900));
    const int boton = aPixeles(this, 1215), altoBoton = aPixeles(this, 375);
    cmdCerrar->setGeometry(aPixeles(this, ancho - 1425), aPixeles(this, alto - 855), boton, altoBoton);
    cmdDetalles->setGeometry(aPixeles(this, 120), aPixeles(this, alto - 885), aPixeles(this, 1575), altoBoton);
    cmdIngresoDatos->setGeometry(aPixeles(this, 1815), aPixeles(this, alto - 885), aPixeles(this, 1815), altoBoton);
}

void frmReporteActualizador::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmReporteActualizador::RowColChange(corv::grid::Bookmark, int) {
    if (vistaActualizador->selectionModel()) vistaActualizador->selectionModel()->clearSelection();
}

void frmReporteActualizador::cmdCerrar_Click() {
    if (QWidget* w = parentWidget(); w && w->inherits("QMdiSubWindow"))
        w->close();
    else
        close();
}

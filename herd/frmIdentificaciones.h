#pragma once
// "Administrador de Identificaciones": every animal's identification row in one grid. The
// farm's main identification (the kind the parameter TipoIdentificacion names) is also the
// animal's Animales.Nombre: a change of that cell is copied there once the row is written.
// A name another animal already has is refused, since animals are found by name.
//
// The handlers are public and named as the grid's events, so tests drive the grid
// (corv::grid::DataGrid) as the user would and the window reacts the same way.
#include <QDialog>
#include <QString>
#include <memory>

#include "platform/grid/datagrid.h"

class QPushButton;

namespace corv::grid {
class GridView;
}

class frmIdentificaciones : public QDialog {
    Q_OBJECT
public:
    explicit frmIdentificaciones(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmIdentificaciones() override;

    // The ribbon command "Identificaciones": the window, modal.
    static void mnuDaIdentificaciones_Click();

    // ---- Controls ------------------------------------------------------------------------
    corv::grid::DataGrid grdIdentificaciones;
    corv::grid::GridView* vwIdentificaciones = nullptr;
    QPushButton* cmdCerrar = nullptr;

    // ---- State ---------------------------------------------------------------------------
    // The Identificacion column of the farm's main kind; "" when the kind is unknown.
    QString m_sColumnaPrincipal;
    // The main identification typed for an animal, waiting for its row to be written.
    QString m_sNombrePendiente;
    qint32 m_lAnimalPendiente = 0;

    // ---- Loading and layout --------------------------------------------------------------
    void Form_Load();
    // No deletions; the two ids hidden; the captions of the identification columns.
    void AlistarRejilla();
    // Reads the farm parameter (creating it with kind 1 when missing) and its kind's column.
    void BuscarColumnaPrincipal();

    // ---- Events --------------------------------------------------------------------------
    void grdIdentificaciones_BeforeColUpdate(int ColIndex, const QVariant& OldValue, bool& Cancel);
    void grdIdentificaciones_BeforeUpdate(bool& Cancel);
    void grdIdentificaciones_AfterUpdate();
    void grdIdentificaciones_RowColChange(corv::grid::Bookmark LastRow, int LastCol);
    // Sorts ascending by the clicked column.
    void grdIdentificaciones_HeadClick(int ColIndex);
    void cmdCerrar_Click();

    // The identification columns as the grid lays them out, in order.
    static const QStringList& Columnas();

private:
    class Eventos;
    void limpiarPendiente();
    void cargar(const QString& orden);

    std::unique_ptr<Eventos> eventos_;
    corv::grid::Bookmark filaPendiente_ = corv::grid::kNoBookmark;
};

#pragma once
// "Información de Grupos": every group membership of one animal, open and closed, oldest
// first. A child window of the main window, of fixed size. The user chooses the animal in
// a list of all animals (those no longer present as "[name  NP]"); the animal card opens it
// on its own animal through Mostrar. Memberships can be deleted from the grid: each one
// after a confirmation, logged for the web copy in the same transaction.
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/grid/datagrid.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corv::grid {
class GridView;
}

class frmGridGrupos : public QWidget {
    Q_OBJECT
public:
    explicit frmGridGrupos(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmGridGrupos() override;

    // What the animal card does: loads the window, chooses the entry whose text equals
    // `textoAnimal` exactly (none: no animal, an empty grid) and shows it.
    static frmGridGrupos* Mostrar(const QString& textoAnimal);

    // ---- Controls ------------------------------------------------------------------------
    QLabel* Label1 = nullptr;  // "Animal:"
    QComboBox* cboAnimal = nullptr;
    QGroupBox* fraGrid = nullptr;
    corv::grid::DataGrid grdGrupos;
    corv::grid::GridView* vwGrupos = nullptr;
    QPushButton* cmdCerrar = nullptr;

    // ---- Procedures ----------------------------------------------------------------------
    void Form_Load();
    void CargaAnimales();
    void AlistaRejillaGrupos(qint32 IDAnimal);

    // ---- Events --------------------------------------------------------------------------
    void cboAnimal_Click();
    // Asks before a membership is deleted.
    void grdGrupos_BeforeDelete(bool& Cancel);
    void cmdCerrar_Click();

    // Chooses the entry of that text (exactly) and runs the choice; false when none has it.
    bool SeleccionarAnimal(const QString& texto);

private:
    class Eventos;
    std::unique_ptr<Eventos> eventos_;
};

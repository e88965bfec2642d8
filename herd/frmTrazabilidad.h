#pragma once
// "Trazabilidad": where one animal has lived (its stays on this and other farm files, and
// its entries from a named origin), its entry value and the record of its exit from this
// farm. It only reads. The exit fields shown, and where the grid starts, follow the exit
// reason. The animal card opens it on its own animal through Mostrar.
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

#include "herd/CSalidaAnimal.h"
#include "platform/grid/datagrid.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corv {
class CAnimal;
}
namespace corv::grid {
class GridView;
}

class frmTrazabilidad : public QWidget {
    Q_OBJECT
public:
    explicit frmTrazabilidad(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmTrazabilidad() override;

    // What the animal card does: loads the window, chooses the entry whose text equals
    // `textoAnimal` exactly (none: no animal), gives it the focus and shows it.
    static frmTrazabilidad* Mostrar(const QString& textoAnimal);

    // ---- Controls ------------------------------------------------------------------------
    QLabel* Label1 = nullptr;  // "Animal:"
    QComboBox* cboAnimal = nullptr;
    QLabel* Label2 = nullptr;  // "Valor ingreso:"
    QLabel* lblValorIngreso = nullptr;
    QLabel* lblFecha = nullptr;
    QDateEdit* dpFecha = nullptr;
    QLabel* lblMotivoSalida = nullptr;
    QLineEdit* txtMotivoSalida = nullptr;
    QLabel* lblGuiaMovilizacion = nullptr;
    QLineEdit* txtGuiaMovilizacion = nullptr;
    QLabel* lblDestino = nullptr;
    QLineEdit* txtDestino = nullptr;
    QLabel* lblPeso = nullptr;
    QLineEdit* txtPeso = nullptr;
    QLabel* lblValor = nullptr;
    QLineEdit* txtValor = nullptr;
    QLabel* lblCausaMuerte = nullptr;
    QLineEdit* txtCausaMuerte = nullptr;
    QLabel* lblActaDefuncion = nullptr;
    QLineEdit* txtActaDefuncion = nullptr;
    QLabel* lblObservaciones = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    QGroupBox* fraGrid = nullptr;
    corv::grid::DataGrid grdTrazabilidad;
    corv::grid::GridView* vwTrazabilidad = nullptr;
    QPushButton* cmdCerrar = nullptr;

    // ---- State ---------------------------------------------------------------------------
    qint32 m_lIDAnimal = 0;
    corv::CSalidaAnimal m_oSalida;

    // ---- Procedures ----------------------------------------------------------------------
    void Form_Load();
    void CargaAnimales();
    void AlistaRejillaTrazabilidad(qint32 IDAnimal);
    void CargarDatosSalida();

    // ---- Events --------------------------------------------------------------------------
    // The choice of an animal: value, exit record, layout, grid, caption.
    void cboAnimal_Click();
    void cmdCerrar_Click();

    // Chooses the entry of that text (exactly) and runs the choice; false when none has it.
    bool SeleccionarAnimal(const QString& texto);

    // The zero date that an exit without a date shows.
    static QDate FechaCero() { return QDate(1899, 12, 30); }

private:
    void colocar(const QString& motivo);
    void mostrarCampos(const QString& motivo);
    std::unique_ptr<corv::CAnimal> animal_;  // the shared object that reads the entry value
};

#pragma once
// The parameters of the reports by breed classes: the main breed, up to three secondary
// breeds every counted animal must also carry, the number of breed-percentage intervals,
// the initial date for movements and the projection date. FrmToro is the same dialog for
// the sire reports: four intervals, no secondary breeds, and the sire filter always follows.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corv {

class frmGenetica : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box answer false, as Cancelar.
    void reject() override;
    explicit frmGenetica(QWidget* parent = nullptr);

    QDateEdit* DPInicial;
    QDateEdit* DPProyeccion;
    QComboBox* cboRazaPrincipal;
    QLineEdit* txtNumCol;
    QLabel* lblRazaSec;
    QListWidget* lstRazaSec;
    QCheckBox* chkFiltro;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool bResponse = false;

    void Form_Load();
    void cargarCboRazas();
    void cargarLstRazasSec();
    // Holds the secondary selection to three breeds: the item just clicked is deselected.
    void lstRazaSec_Click(int fila);
    QString ValidarCampos();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    frmGenetica(bool toro, QWidget* parent);

private:
    bool toro_ = false;
};

class FrmToro : public frmGenetica {
    Q_OBJECT
public:
    explicit FrmToro(QWidget* parent = nullptr);
};

}  // namespace corv

#pragma once
// "Salidas Múltiples": one exit (date, motive, destination, movement permit) for every
// animal selected in the farm window's animal list. Checked as the exit dialog checks it,
// and recorded through the exit record: an animal that already left has its exit row
// updated, never a second one. A motive or destination typed that its catalogue lacks is
// added when the user agrees.
#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSalidas : public QDialog {
    Q_OBJECT
public:
    explicit frmSalidas(QWidget* parent = nullptr);  // loads (Form_Load)

    QDateEdit* dpFecha;
    QComboBox* cboMotivo;   // item data IDMotivoSalida
    QComboBox* cboDestino;  // item data IDDestino
    QLineEdit* txtGuiaMovilizacion;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    void CargarComboMotivo();
    void CargarComboDestino();
    // A typed name: selected when its catalogue has it, else offered for creation.
    void cboMotivo_LostFocus();
    void cboDestino_LostFocus();
    // The messages of the form's checks, one a line; "" when it may be recorded.
    QString ValidarFormulario();
    // The farm window's selection, then Aceptar.
    void cmdAceptar_Click();
    // Checks, then records the exit of each animal (in order); false when refused (the
    // messages were shown) or when an animal's exit could not be saved.
    bool Aceptar(const QList<qint32>& animales);
    void cmdCancelar_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

#pragma once
// "Valor animal": the purchase, current and sale value of one animal and the origin of
// its entry on a date (EntradaAnimales.Origen, from the list ListaOrigen or a new origin
// that joins the list). The animal card opens it modal inside its save.
#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmValorActual : public QWidget {
    Q_OBJECT
public:
    explicit frmValorActual(QWidget* parent = nullptr);

    qint32 lIDAnimal = 0;
    QDate dFechaIngreso;
    QLineEdit* txtValorIngreso;
    QLineEdit* txtValorActual;
    QLineEdit* txtValorSalida;
    QLabel* lblOrigen;
    QComboBox* cboOrigen;
    QCheckBox* chkNuevo;
    QLineEdit* txtNuevoOrigen;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The animal and the day of its entry (ISO text); loads the values and the origin.
    Q_INVOKABLE void Preparar(int idAnimal, const QString& fechaIngreso);
    void chkNuevo_Click();
    // Checks the values are numbers, stores them and the origin, and closes.
    bool cmdAceptar_Click();
    void cmdCancelar_Click();
};

#pragma once
// The period dialog of the reports by time: the final date, the number of columns (1 to
// 12) and the length of one column (a whole number of days, weeks, months or years), and
// whether the report filter follows. Made for each use and shown modally.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corv {

class frmPeriodoInforme : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box answer false, as Cancelar.
    void reject() override;
    explicit frmPeriodoInforme(QWidget* parent = nullptr);

    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 3> Label1{};
    QLabel* Image1;
    QDateEdit* dtpFechaFinal;
    QLineEdit* txtNumeroPeriodos;
    QLineEdit* txtPeriodicidad;
    QComboBox* cboPeriodicidad;
    QCheckBox* chkFiltro;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // True once "Aceptar" confirmed valid values.
    bool bResponse = false;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

};

}  // namespace corv

#pragma once
// The interval of an analysis tree: its first and last day, stored in FechasListados and in
// the run's parameters (one interval of days, no columns), and whether the report filter
// follows.
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace corv {

class frmIntervaloAnalisisArboles : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box answer false, as Cancelar.
    void reject() override;
    explicit frmIntervaloAnalisisArboles(QWidget* parent = nullptr);

    QDateEdit* Fecha1;
    QDateEdit* Fecha2;
    QCheckBox* chkFiltro;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool bResponse = false;

    void cmdAceptar_Click();
    void cmdCancelar_Click();

};

}  // namespace corv

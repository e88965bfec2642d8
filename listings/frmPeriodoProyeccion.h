#pragma once
// The listing period dialog: the date or interval a numbered listing is computed for,
// stored in the one row of FechasListados, and the options of the run that follows.
// Made for each use (its constructor is the load) and shown modally with exec().
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

class frmPeriodoProyeccion : public QDialog {
    Q_OBJECT
public:
    explicit frmPeriodoProyeccion(QWidget* parent = nullptr);

    QLabel* lblExplica;
    QLabel* Label1;
    QLabel* lblPrimera;
    QDateEdit* Fecha1;  // start of the interval
    QLabel* lblSegunda;
    QDateEdit* Fecha2;  // end of the interval
    QLabel* lblTercera;
    QDateEdit* Fecha3;  // projection date
    QPushButton* cmdIntervalo;
    QCheckBox* chkFiltro;
    QCheckBox* chkIdentAlterna;
    QCheckBox* chkExcel;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    // Activation keeps what the user typed: the layout and the default dates are set when
    // the dialog loads, not each time it comes back to the front.
    void Form_Activate();
    // Layout and default dates for iNumeroListado.
    virtual void ConfigurarForm();
    void cmdIntervalo_Click();
    virtual void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

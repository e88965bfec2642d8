#pragma once
// "Calculadora de Fechas": adds and subtracts days, counts the days between two dates, and
// works out the expected calving from a service and the service from a calving with the
// farm's gestation length. Reads one parameter and writes nothing; not modal.
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

class frmFechas : public QWidget {
    Q_OBJECT
public:
    explicit frmFechas(QWidget* parent = nullptr);  // loads (Form_Load)

    // What the ribbon's command opens: the one window, not modal. Null without a farm.
    static frmFechas* Mostrar();

    QDateEdit* dpFecha;
    QLineEdit* txtRestar;
    QLineEdit* txtSumar;
    QDateEdit* dpFechaAnt;
    QDateEdit* dpFechaPos;
    QDateEdit* dpFechaInicial;
    QDateEdit* dpFechaFinal;
    QLineEdit* txtDias;
    QDateEdit* dpFechaServ;
    QLineEdit* txtDiasGest;
    QDateEdit* dpPartoEsp;
    QDateEdit* dpPartoEsp2;
    QLineEdit* txtDiasGest2;
    QDateEdit* dpFechaServ2;
    QPushButton* cmdCalcular;

    // The gestation length into both boxes (280 without the parameter's row), today everywhere.
    void Form_Load();
    void cmdCalcular_Click();
    // Focus leaving a day box: a text that is not a number empties it.
    void txtRestar_LostFocus();
    void txtSumar_LostFocus();
    void txtDias_LostFocus();
    void txtDiasGest_LostFocus();
    void txtDiasGest2_LostFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

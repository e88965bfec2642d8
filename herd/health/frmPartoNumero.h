#pragma once
// "Partos": the user ticks which of a cow's calvings a lactation chart includes. The caller
// sets lIDAnimal, calls CargarDatos, shows it modal and reads bAceptar and the ticks of
// ListPartos (each entry's text is the calving number).
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmPartoNumero : public QDialog {
    Q_OBJECT
public:
    explicit frmPartoNumero(QWidget* parent = nullptr);

    qint32 lIDAnimal = 0;
    bool bAceptar = false;

    QLabel* lblTitulo;
    QListWidget* ListPartos;
    QPushButton* CmdOK;
    QPushButton* cmdCancel;

    // One unticked entry per calving of the cow numbered above 0, in ascending number.
    void CargarDatos();
    // With a ticked entry: bAceptar true and hidden; else the message, and it stays.
    void CmdOK_Click();
    void cmdCancel_Click();
    // The numbers of the ticked entries, in list order.
    QList<qint32> PartosMarcados() const;
};

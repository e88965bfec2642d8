#pragma once
// The options window ("Ajustar Listado"): rows per printed listing page, kept in the farm
// file's parameter "FilasPorListado", and the identification kind shown, saved for the
// user. A modal dialog of its own, centred on the main window.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmOpciones : public QDialog {
    Q_OBJECT
public:
    explicit frmOpciones(QWidget* parent = nullptr);

    // The ribbon command: the hourglass, then the window, modal; a farm must be open.
    static void mnuHeOpciones_Click();

    QTabWidget* tabOpciones;
    QWidget* picOcpiones;
    QLabel* Label2;
    QLineEdit* txtFilasListado;
    QLabel* Label3[2];
    QFrame* Line1;
    QLabel* Label1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;

    // The rows box was edited since the window was loaded.
    bool bFilasModificadas = false;

    void Form_Load();
    void CargarFilasPorListado();
    void txtFilasListado_Change();
    // Saves; false when the rows box holds no whole number from 1 to 32767 (the user is
    // told, nothing of the farm file is written).
    bool cmdApply_Click();
    // Saves and closes; stays open when the rows cannot be saved.
    void cmdOK_Click();
    void cmdCancel_Click();
};

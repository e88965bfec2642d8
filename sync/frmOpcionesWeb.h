#pragma once
// The multi-farm options "Opciones": whether the comparison shows the other farms' medians
// or their sums. Modal; "Aceptar" keeps the choice (bolFlag true), "Cancelar" and the close
// box leave it unaccepted.
#include <QDialog>

class QPushButton;
class QRadioButton;

class frmOpcionesWeb : public QDialog {
    Q_OBJECT
public:
    explicit frmOpcionesWeb(QWidget* parent = nullptr);  // loads (Form_Load)

    QRadioButton* radMediana;
    QRadioButton* radSumatoria;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool bolIndicador = true;  // true: medians, false: sums
    bool bolFlag = false;      // the user accepted

    // Placed at the middle of the main window's height and width.
    void Form_Load();
    void radMediana_Click();
    void radSumatoria_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void reject() override;
};

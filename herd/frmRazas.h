#pragma once
// "Razas": the breed composition of one animal, up to four breeds with fractions over one
// denominator adding up to exactly 1. It never writes the composition: on "Aceptar" it
// leaves it in g_estadoAnimal.razaPendiente (for lIDAnimal) and its text in
// g_sRazaElegida, sets g_bRazaAceptada and closes; the opener writes it.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmRazas : public QWidget {
    Q_OBJECT
public:
    explicit frmRazas(QWidget* parent = nullptr);

    qint32 lIDAnimal = 0;
    QLabel* lblTitulo;
    QLineEdit* txtNombre;
    QLineEdit* txtNumero;
    QComboBox* cboRaza[5] = {};  // 1 to 4
    QLineEdit* txtNum[5] = {};
    QLineEdit* txtDen[5] = {};
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;

    // What an opener does before showing it: the animal, its name and the caption (the
    // name and number are then locked). Fills the lists, and loads the stored composition
    // when g_sRazaAnimal is not empty.
    Q_INVOKABLE void Preparar(int idAnimal, const QString& nombre, const QString& titulo);
    void Form_Activate();
    void cmdAceptar_Click();
    void cmdVolver_Click();
};

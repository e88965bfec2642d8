#pragma once
// The indicator window "Factores Asociados al Indicador" that a click on an indicator label
// of a tree page opens: which indicator (m_strFactor), the factors a sensitivity analysis
// can vary (cboVariable, each item's data the factor label's position in the page), the
// number of samples and the range of play, and the button that draws the analysis.
// Its sensitivity chart and the indicator's texts come with the tree recalculation; until
// then the button says so.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corv {

class frmFactsIndicArbol : public QWidget {
    Q_OBJECT
public:
    explicit frmFactsIndicArbol(QWidget* parent = nullptr);

    // The indicator's code (the clicked label's id).
    QString m_strFactor;

    QLabel* Label3;          // the caption before the factor list
    QComboBox* cboVariable;  // the factors: text and position in the page
    QLineEdit* txtIntervalo;  // "Nº de muestras"
    QLineEdit* txtPorcentaje; // "% Rango de juego"
    QPushButton* cmdGraficar;

    void cmdGraficar_Click();
};

}  // namespace corv

#pragma once
// "Edad": asks the foetal age and remarks when an entry screen records a calving as an
// abortion. The caller sets lblMensaje and proposes an age in txtEdadAborto, shows it modal
// and then reads Edad() and Observaciones(). Only digits can be typed as the age; "Aceptar"
// closes only with a number in the box.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDatosAborto : public QDialog {
    Q_OBJECT
public:
    explicit frmDatosAborto(QWidget* parent = nullptr);

    QLabel* lblMensaje;
    QLabel* Label1;  // "Edad"
    QLineEdit* txtEdadAborto;
    QLabel* Label2;  // "Observaciones"
    QLineEdit* txtObservaciones;
    QPushButton* cmdAceptar;

    // A key typed in the age box: every key but "0" to "9" becomes 0 (dropped).
    void txtEdadAborto_KeyPress(int& keyAscii);
    void cmdAceptar_Click();

    // The age as a whole number: 0 when the box holds nothing usable (also after the
    // window was closed by its frame).
    qint32 Edad() const;
    QString Observaciones() const;
    // True when the dialog was closed by "Aceptar".
    bool Aceptado() const { return aceptado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool aceptado_ = false;
};

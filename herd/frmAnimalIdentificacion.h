#pragma once
// "Identificación del animal": proposes a coded name "PREFIJO LETRA ORDINAL" for an animal
// (the farm's prefix, the letter of its birth year, and the ordinal of its current name)
// and, on "Aceptar", writes it into the animal card's name box; the card stores it when it
// is saved. The opener sets lIDAnimal and lAnno and shows it modal.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmAnimalIdentificacion : public QDialog {
    Q_OBJECT
public:
    explicit frmAnimalIdentificacion(QWidget* parent = nullptr);

    qint32 lAnno = 0;
    qint32 lIDAnimal = 0;

    QLineEdit* txtPrefijoFinca;
    QLineEdit* txtLetraAnno;
    QLineEdit* txtOrdinal;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Fills the three boxes (called when the dialog is first shown).
    void Form_Load();
    // The ordinal a name gives: after its second blank, else the whole name.
    static QString OrdinalPropuesto(const QString& nombre);
    // The three boxes joined by single blanks, as typed.
    QString NombreCompuesto() const;
    // Checks the three boxes; when all hold text, writes the name into the card's
    // txtNombre and closes; else the messages, and it stays.
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool cargado_ = false;
};

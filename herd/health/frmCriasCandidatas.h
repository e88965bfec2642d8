#pragma once
// "Crías nacidas en el día de parto": links to a cow's calving that has no calf one of the
// animals born on its day. The caller sets pIdMadre and pNacimiento and shows it modal;
// Form_Load lists the candidates (one tick at a time).
#include <QDate>
#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmCriasCandidatas : public QDialog {
    Q_OBJECT
public:
    explicit frmCriasCandidatas(QWidget* parent = nullptr);

    qint32 pIdMadre = 0;
    QDate pNacimiento;

    QLabel* lblTitulo;
    QListWidget* lstCriasCandidatas;  // item data: IDAnimal
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Centres the dialog and lists the animals born on pNacimiento ("name cría de la mother").
    void Form_Load();
    // An entry ticked: every other one is unticked.
    void lstCriasCandidatas_ItemCheck(int indice);
    // Links the current entry's animal as the calving's first calf and makes the cow its
    // mother, together. Without an entry nothing is written.
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool cargado_ = false;
};

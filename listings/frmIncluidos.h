#pragma once
// "Animales incluidos": the animals of the current selection still on the farm, to choose
// the one whose history listing 2 writes. Aceptar needs a chosen line; an empty list
// closes as a cancel, so that no history of an earlier animal is written.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmIncluidos : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool bCancel MEMBER bCancel)
public:
    explicit frmIncluidos(QWidget* parent = nullptr);  // loads (Form_Load)

    QLabel* Label1;
    QListWidget* lstIncluidos;  // item data: IDAnimal
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    bool bCancel = false;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};

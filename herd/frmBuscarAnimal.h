#pragma once
// "Buscar animal": the user picks an identification type, then one animal by its
// identification of that type, and the animal card opens on it. A list to pick from: two
// animals with the same text show as two entries, each bound to its own IDAnimal.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class frmBuscarAnimal : public QDialog {
    Q_OBJECT
public:
    explicit frmBuscarAnimal(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open

    // What "Buscar animal" of the farm window's animal menu calls: the dialog, modal.
    static void Mostrar();

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cboTipoIdentificacion;  // item data: IDTipoIdentificacion
    QLabel* Label3;
    QComboBox* cboIdentifica;  // item data: IDAnimal
    QPushButton* cmdAbrirAnimal;

    // Fills the types and preselects the farm's main identification type (none when the
    // parameter is empty or not a number: the animal list then stays empty).
    void Form_Load();
    // Refills the animal list for the chosen type.
    void cboTipoIdentificacion_Click();
    // "Buscar": opens the card on the chosen animal.
    void cmdAbrirAnimal_Click();
    // Sets g_lIDAnimalActual and g_bAbrirFichaEnAnimal, closes the dialog and opens the
    // card (an open card is reloaded on the animal). False when no animal is chosen.
    bool CargarAnimal();
};

#pragma once
// The animal card: one animal at a time, chosen in its selector cboIdentifica, whose
// item data is the animal's IDAnimal (0 for "(Nuevo)"). Only what opening the card on a
// chosen animal needs is here; the record tabs come with the card's own work.
#include <QWidget>

class QComboBox;
class QPushButton;
class QTabBar;

class frmAnimal : public QWidget {
    Q_OBJECT
public:
    explicit frmAnimal(QWidget* parent = nullptr);  // loads (Form_Load)

    // The lists show names from now on (g_iTipoIdentificacion 2); the list of open chart
    // windows colGraficos starts empty; the selector is filled;
    // with g_bAbrirFichaEnAnimal set, the animal g_lIDAnimalActual is selected and the
    // flag cleared (also when no entry matches).
    void Form_Load();
    // Refills the selector: "(Nuevo)" first, then every animal by name (by number when
    // the identification shown is not the name); one no longer present as "[name  NP]".
    void LeeIdentificaciones();

    // The record panel's buttons: the chosen animal's group history and traceability,
    // shown without blocking the card; nothing for "(Nuevo)".
    void cmdGrupos_Click();
    void cmdTrazabilidad_Click();

    QComboBox* cboIdentifica() const { return cboIdentifica_; }
    QPushButton* cmdGrupos;
    QPushButton* cmdTrazabilidad;
    // The history tabs: one per calving of the female, key "Parto" and the number in two
    // digits at least, caption "Parto " and the number; selecting one shows that calving.
    QTabBar* tabHistoria;
    // The IDAnimal of the selected entry; 0 for "(Nuevo)" or none.
    qint32 IDAnimalSeleccionado() const;

private:
    QComboBox* cboIdentifica_;
};

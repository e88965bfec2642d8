#pragma once
// The animal card: one animal at a time, chosen in its selector cboIdentifica, whose
// item data is the animal's IDAnimal (0 for "(Nuevo)"). Here: opening the card on a chosen
// animal, the few record fields the card's buttons read (number, name, colour, category,
// parents and breed texts, the calving tabs and their milk summary), and the buttons that
// go from the animal to its groups, traceability, offspring, picture, history, barcode,
// value, parents by reference, the data-entry grid on one kind of event, its milk curve
// and its breed composition. The record tabs and the save come with the card's own work.
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class frmGraficasXY;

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
    // The selected animal's record fields, its parents' lists and texts and its calvings.
    void CargarAnimal();
    // The milk summary of the calving of the selected tab.
    void CargarDatosParto();

    // The record panel's buttons: the chosen animal's group history and traceability,
    // shown without blocking the card; nothing for "(Nuevo)".
    void cmdGrupos_Click();
    void cmdTrazabilidad_Click();
    // "Hijos": the offspring listing of the animal in a new listing viewer.
    void cmdHijos_Click();
    // "Foto": the animal's picture page Foto.htm in the report viewer.
    void cmdIdentifica_Click();
    // "Historia": the history listing of the animal.
    void ComdHistoria_Click();
    // "Cod. Barras", "Valor", and the parents by reference: windows of later subsystems.
    void cmdImpMicro_Click();
    void cmdValor_Click();
    void cmdMadre_Click();
    void cmdPadre_Click();
    // The data-entry grid on one kind of event, placed relative to the card.
    void cmdServicios_Click();
    void cmdPalpaciones_Click();
    void cmdPartos_Click();
    void cmdSecados_Click();
    void cmdPesajes_Click();
    // Places the grid: its top and left the card's plus the offsets, then its size (twips).
    void DimensionarFrmDatos(qint16 arriba, qint16 izquierda, qint16 ancho, qint16 alto);
    // "Curva": the milk recordings of the selected calving against its days in milk.
    void cmdGrafLecheActual_Click();
    // Draws the calving's recordings into the chart window; false when the calving has no
    // date (which it says).
    bool GraficaControlLechero(qint16 parto, frmGraficasXY* grafico, qint16 marcador);
    // "..." beside the breed: derived from the parents, or entered in the breed form.
    void cmdRaza_Click();

    QComboBox* cboIdentifica() const { return cboIdentifica_; }
    // The IDAnimal of the selected entry; 0 for "(Nuevo)" or none.
    qint32 IDAnimalSeleccionado() const;

    QPushButton* cmdGrupos;
    QPushButton* cmdTrazabilidad;
    QPushButton* cmdHijos;
    QPushButton* cmdIdentifica;
    QPushButton* ComdHistoria;
    QPushButton* cmdImpMicro;
    QPushButton* cmdValor;
    QLineEdit* txtNumero;
    QLineEdit* txtNombre;
    QLineEdit* txtColor;
    QLineEdit* txtCategoria;
    QComboBox* cboPadre;  // item data: the sire's IDAnimal
    QComboBox* cboMadre;  // item data: the dam's IDAnimal
    QPushButton* cmdPadre;
    QPushButton* cmdMadre;
    QLineEdit* txtRazaPadre;
    QLineEdit* txtRazaMadre;
    QLineEdit* txtRaza;
    QPushButton* cmdRaza;
    QLabel* lblRazaGrado;
    QLineEdit* txtGrado;
    QLabel* lblGradoPadre;
    QLineEdit* txtGradoPadre;
    QLabel* lblGradoMadre;
    QLineEdit* txtGradoMadre;
    QTabBar* tabHistoria;  // one tab per calving; its key (tab data) ends in the calving's number
    QComboBox* cboLeche;
    QPushButton* cmdGrafLecheActual;
    QPushButton* cmdServicios;
    QPushButton* cmdPalpaciones;
    QPushButton* cmdPartos;
    QPushButton* cmdSecados;
    QPushButton* cmdPesajes;

    // The composition the breed form left when it was last accepted on this card.
    QString strRazaN;

private:
    QComboBox* cboIdentifica_;
};

#pragma once
// The custom-listing wizard: pick a saved custom listing, or choose the columns,
// grouping levels and order of a new one. Shown modally; the writers of listing 35
// read its lists lstGrupos and lstOrden while it is loaded.
//
// Building the listing table from the farm's custom-listing view comes with the
// custom listing subsystem; until then "Terminar" says so and the wizard stays open.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

class frmListados : public QDialog {
    Q_OBJECT
public:
    explicit frmListados(QWidget* parent = nullptr);
    ~frmListados() override;

    // The wizard now loaded (null when none).
    static frmListados* cargado();

    QStackedWidget* picPaso;  // the five step panels, 0 to 4
    QListWidget* lstAnteriores;
    QListWidget* lstColumnas;  // check boxes, alphabetical
    QCheckBox* chkIncluirNoPresentes;
    QListWidget* lstAgrupables;  // alphabetical, several selected
    QPushButton* cmdAgrega;
    QPushButton* cmdQuita;
    QListWidget* lstGrupos;  // grouping levels, level 1 first
    QListWidget* lstOrden;   // check boxes: the ticked ones sort the rows
    QPushButton* cmdUP;
    QPushButton* cmdDown;
    QPushButton* cmdResumen;
    QLineEdit* txtNombre;
    QCheckBox* chkGuardar;
    QPushButton* cmdCancel;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QPushButton* cmdTerminar;

    static constexpr int vbRightButton = 2;

    int m_intPaso = 0;

    void Form_Load();
    void LLenarAnteriores();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdTerminar_Click();
    void cmdCancel_Click();
    void cmdAgrega_Click();
    void cmdQuita_Click();
    void cmdUP_Click();
    void cmdDown_Click();
    void chkGuardar_Click();
    void ActualizaListas2y3();
    // Right button over a chosen saved listing: the holder's "Listados" menu, whose
    // commands read the chosen entry of lstAnteriores.
    void lstAnteriores_MouseUp(int Button, int Shift, int x, int y);
    // Builds the listing table Personalizado; false when it was not built.
    bool GenerarListadoPersonalizado(const QString& nombreListado);

    // What the writers read: every grouping level, and the ticked order fields. Called by
    // name from the listings' logic, which includes no window.
    Q_INVOKABLE QStringList grupos() const;
    Q_INVOKABLE QStringList ordenMarcado() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostrarPaso(int paso);
    void Mover(int desplazamiento);
};

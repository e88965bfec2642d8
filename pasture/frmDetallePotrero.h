#pragma once
// The paddock card "Detalle Potrero": one installation's name and description, and the
// animals standing in it on a date. It opens on corv::g_iIDPotreroActual (0: a new
// installation, created under the root on the first save).
#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

class frmDetallePotrero : public QDialog {
    Q_OBJECT
public:
    explicit frmDetallePotrero(QWidget* parent = nullptr);
    ~frmDetallePotrero() override;

    // The opening protocol: the installation (0: new) and the name to show; then the card
    // loads, activates and runs modally. Returns when the card closes.
    static void Abrir(qint32 idPotrero, const QString& nombre, QWidget* parent = nullptr);
    // In place of the modal run (tests): called with the loaded, activated card.
    static std::function<void(frmDetallePotrero&)> alMostrar;

    // Set by the openers; the card's routines work from the installation it activated on.
    qint32 IDPotreroActual = 0;
    // The installation the card shows and saves (0 until a new one is saved).
    qint32 PotreroActual() const { return m_idPotrero; }

    // ---- Controls ----------------------------------------------------------------------
    QLineEdit* txtPotrero;
    QTabBar* tabPotrero;
    QStackedWidget* picPotrero;  // page 0: description, page 1: animals present
    QLineEdit* txtArea;
    QLineEdit* txtFuentes;
    QLineEdit* txtPasto;
    QLineEdit* txtTopografia;
    QComboBox* cboPastoreo;
    QDateEdit* dtFecha;
    QListWidget* lvwAnimales;
    QLineEdit* txtTotalAnimales;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;

    // Key of the selected tab ("Resena", "Pastoreo"); empty when none.
    QString TabSeleccionada() const;

    // ---- Loading -------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void tabPotrero_Click();
    void CargarDatosResena(qint32 id);
    void dtFecha_Change();
    void AlistarRejillaPastoreo();

    // ---- Change tracking -------------------------------------------------------------------
    void txtPotrero_Change();
    void txtArea_Change();
    void txtFuentes_Change();
    void txtPasto_Change();
    void txtTopografia_Change();
    void cboPastoreo_Change();

    // ---- Buttons ---------------------------------------------------------------------------
    // Stores the card; what cannot be stored (no name, an area that is no number) is said
    // and nothing is written. "Aceptar" closes the card only after a save that went through.
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void agregarTab(const QString& titulo, const QString& clave);
    void marcarModificada();
    bool m_cargando = false;  // filling the boxes from the farm file is no edit
    bool m_guardado = false;  // the last "Grabar" stored everything (or had nothing to store)
    qint32 m_idPotrero = 0;
};

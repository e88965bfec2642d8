#pragma once
// "Salud Múltiple": one health treatment, with the supply used, for every animal selected
// in the farm window's animal list. Tab "Preventiva" records PreventivaAplicada rows, tab
// "Curativa" Curativa rows (with the diagnosis and a free detail). A treatment or diagnosis
// typed that the catalogue lacks can be created from here. The recording login is checked
// on every "Aceptar" (it accepts anyone unless the farm asks for it).
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace corv {
class CLoginInterno;
}

class frmSalud : public QDialog {
    Q_OBJECT
public:
    explicit frmSalud(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmSalud() override;

    // The "Salud" command of the farm window's animal menu: the dialog, modal, acting on the
    // farm window's selection when the user confirms.
    static void Mostrar();

    // ---- Controls ------------------------------------------------------------------------
    QLabel* Label1 = nullptr;  // the heading of the mode
    QLabel* lblFecha = nullptr;
    QDateEdit* dpFecha = nullptr;
    QLabel* lblTrat = nullptr;
    QComboBox* cboTratamientoDiagnostico = nullptr;  // treatment (preventive) or diagnosis (curative)
    QLabel* Label2 = nullptr;
    QComboBox* cboCuenta = nullptr;
    QLabel* lblValor = nullptr;
    QLineEdit* txtValor = nullptr;
    QLabel* lblTratCurativa = nullptr;
    QComboBox* cboTratamiento = nullptr;  // curative only
    QLabel* lblDetalle = nullptr;
    QLineEdit* txtDetalle = nullptr;  // curative only
    QLabel* Label3 = nullptr;
    QLineEdit* txtUsuario = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtPassword = nullptr;
    QTabBar* tabSalud = nullptr;  // index 0 "Preventiva", 1 "Curativa"
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // ---- State ---------------------------------------------------------------------------
    // Set by typing into cboTratamientoDiagnostico; never cleared while the dialog is open.
    bool m_bTecleado = false;
    std::unique_ptr<corv::CLoginInterno> m_login;

    // The mode: 1 preventive, 2 curative; and the selected tab's key.
    int IndiceTab() const;
    QString ClaveTab() const;

    // ---- Events --------------------------------------------------------------------------
    void Form_Load();
    void tabSalud_Click();
    void cboTratamientoDiagnostico_Change();
    // A typed treatment or diagnosis: selected when the catalogue has it, else offered for creation.
    void cboTratamientoDiagnostico_LostFocus();
    // A typed curative treatment the list lacks: offered for creation.
    void cboTratamiento_LostFocus();
    void cmdCancelar_Click();
    // Records for the farm window's selection.
    void cmdAceptar_Click();
    // The same for the given animals (in this order). False when the entry check refused
    // it (the message was shown; the dialog stays open).
    bool Aceptar(const QList<qint32>& animales);

    // Fills the lists of a mode (1 preventive, 2 curative; anything else: nothing).
    void cargarCboTratamiento(qint16 modo);
    // Asks whether the new treatment is an event (6) or a supply (7, also creating the supply
    // item), adds it, refills the lists of `modo` and selects it in `combo`. Returns the
    // answer; 2 (cancel) creates nothing.
    int CrearEventoInsumo(const QString& descripcion, QComboBox* combo, qint16 modo);
    // The entry check: "" when acceptable, else the heading and the messages.
    QString ValidarCampos();

    // ---- Recording -----------------------------------------------------------------------
    struct Entrada {
        bool curativa = false;
        QDate fecha;
        qint32 idTratamiento = 0;  // IDPreventiva (0: the empty first item)
        qint32 idDiagnostico = 0;  // curative; 0 when none was chosen
        qint32 idCuenta = 0;       // 0: no account chosen
        double valor = 0;
        QString detalle;  // curative
        QString usuario;  // of the supply issue: the logged-in user, "" without a login
    };
    struct Resultado {
        QList<qint32> tratados;   // a row was written
        QList<qint32> repetidos;  // the same row already existed: left as it was
    };
    // One row per animal, in order; an animal that already has the same row that day is
    // skipped (the catalogue's writers refuse a second one).
    static Resultado RegistrarTratamientos(const Entrada& entrada, const QList<qint32>& animales);
    // The data-entry grid on the kind of the mode, showing read-only the rows of the
    // animals on that day with that treatment (and diagnosis); none for an empty list.
    static void MostrarTratamientos(const Entrada& entrada, const QList<qint32>& animales);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

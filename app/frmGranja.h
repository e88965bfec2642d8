#pragma once
// The farm data window ("Información de la Finca"): the farm record (DatosFinca, one row
// per control, keyed by the control's name), the producer prefix and member key (farm
// parameters 7 and 16), the place lists with their cascade and creation of missing
// places, and three grids bound to the topography, equipment and additional-data tables.
//
// Loading and saving run without a screen: tests build the window, call Form_Load and the
// handlers. Nothing here mails a password: the reminder buttons stay hidden and disabled.
#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/grid/datagrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace corv::grid {
class GridView;
}

class frmGranja : public QWidget {
    Q_OBJECT
public:
    explicit frmGranja(QWidget* parent = nullptr);
    ~frmGranja() override;

    // Shows the window, not modal, in the main window and gives it the focus; a loaded one
    // is brought forward instead. A title, when given, replaces the caption. Null while no
    // farm is open.
    static QWidget* Mostrar(const QString& titulo = {});
    // The caption the main window's properties command gives it.
    static QString TituloPropiedades();
    // The loaded window, or null.
    static frmGranja* Cargado();

    // ---- Controls (objectName = member name) ---------------------------------------------
    QTabBar* tabGranja;  // tabs 1..6 are indexes 0..5
    QStackedWidget* pilaPaginas;
    QWidget* picGranja(int n) const;  // the page of tab n (1..6)
    int paginaAlFrente() const;       // 1..6

    // Tab 1 "Generales"
    QLineEdit* txtNomFinca;
    QComboBox* cboPais;
    QComboBox* cboDepto;
    QComboBox* cboMpio;
    QLineEdit* txtVereda;
    QLineEdit* txtLatitud;
    QLineEdit* txtLongitud;
    QLineEdit* txtHectareas;
    QComboBox* cboExplotacion;
    QLabel* lblWeb;
    QStackedWidget* pilaWeb;  // the web user and the web code share one place
    QLineEdit* txtAliasFinca;
    QLineEdit* txtCodigoWeb;
    QLineEdit* txtPassword;
    QPushButton* cmdRecordarContrasena;  // reminder left out: hidden and disabled

    // Tab 2 "Propietario": index 0 of each stack is the owner's box, 1 the technician's.
    QComboBox* cboQuien;
    QStackedWidget* pilaNombre;
    QStackedWidget* pilaDireccion;
    QStackedWidget* pilaTelefono;
    QStackedWidget* pilaMail;
    QLineEdit* txtNomProp0;
    QPlainTextEdit* txtDirecProp0;
    QLineEdit* txtTelProp0;
    QLineEdit* txtMailProp0;
    QLineEdit* txtNomProp1;
    QPlainTextEdit* txtDirecProp1;
    QLineEdit* txtTelProp1;
    QLineEdit* txtMailProp1;
    QLabel* lblPwdTecnico;
    QLineEdit* txtPwdTecnico;
    QPushButton* cmdRecordarContrasenaTecnico;  // reminder left out: hidden and disabled
    QLineEdit* txtPrefijoProductor;
    QLabel* lblMiembroClave;
    QLineEdit* txtMiembroClave;

    // Tab 3 "Clima"
    QLineEdit* txtAltura;
    QLineEdit* txtPrecipitacion;
    QLineEdit* txtTempMax;
    QLineEdit* txtTempMin;
    QLineEdit* txtHumRel;
    corv::grid::DataGrid grdTopografia;
    corv::grid::GridView* vwTopografia;

    // Tab 4 "Equipos"
    corv::grid::DataGrid grdEquipos;
    corv::grid::GridView* vwEquipos;

    // Tab 5 "Agua"
    QGroupBox* fraAgua;
    QCheckBox* chkPozo;
    QCheckBox* chkRio;
    QCheckBox* chkRiego;
    QCheckBox* chkSuperficiales;
    QCheckBox* chkAcueducto;
    QCheckBox* chkOtras;

    // Tab 6 "Adicionales"
    corv::grid::DataGrid grdAdicionales;
    corv::grid::GridView* vwAdicionales;
    QPushButton* cmdPersonalizar;

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdAplicar;

    // ---- Loading, tabs, saving -------------------------------------------------------------
    void Form_Load();
    void CargarPaises();
    void CargarCombos();
    // Shows the page of the tab chosen in tabGranja and binds its grid.
    void tabGranja_Click();
    // Validates and saves; the window stays open.
    void cmdAplicar_Click();
    // Saves and, when the data was valid, unloads the window.
    void cmdAceptar_Click();
    // Unloads the window without saving.
    void cmdCancelar_Click();
    bool ValidarDatos2();
    void lblWeb_DblClick();
    void txtNomFinca_GotFocus();
    // Every watched box, check box and the topography grid's click: enables "G&rabar".
    void Cambio();
    void grdTopografia_Click() { Cambio(); }

    // ---- Places, owner/technician switch, customisation --------------------------------------
    void CompletarDatosIniciales();
    void cboPais_Click();
    void cboDepto_Click();
    void cboPais_LostFocus();
    void cboDepto_LostFocus();
    void cboMpio_LostFocus();
    // Asks for the code and inserts the country; false (nothing created) on Cancel.
    bool CrearPais(const QString& nombre);
    void cboQuien_Click();
    void cmdPersonalizar_Click();

    // ---- State ----------------------------------------------------------------------------
    qint32 IDPais() const { return m_lIDPais; }
    qint32 IDDepartamento() const { return m_lIDDepartamento; }
    qint32 IDMunicipio() const { return m_lIDMunicipio; }
    bool Valido() const { return m_bValido; }
    // The grid bound to the current tab, or null.
    corv::grid::DataGrid* grillaActiva() const { return m_grilla; }
    // The control a handler last sent the focus to (the window may not be shown).
    QWidget* focoPedido() const { return m_focoPedido; }

    // The keys of the farm record that this window edits.
    static const QStringList& ClavesRegistro();
    // The window's control for a key of DatosFinca (text box, list or check box), or null.
    QWidget* ControlDeClave(const QString& clave) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    class EventosAdicionales;

    void construir();
    void enfocar(QWidget* w);
    // Selects an entry from code and runs the list's click handler, as choosing it does.
    void seleccionar(QComboBox* combo, int indice);
    void llenarLista(QComboBox* combo, const QString& sql, const corv::db::Params& valores,
                     const QString& campoTexto, const QString& campoId);
    void vaciarLista(QComboBox* combo);
    // The value saving writes for a control; nullopt when its row is left alone.
    std::optional<QString> valorParaGuardar(QWidget* control) const;
    void ponerValor(QWidget* control, const QString& clave, const QString& valor);
    void vistaAdicionales(bool bloqueada);
    void cerrarGrilla();
    // Writes the pending row of the bound grid; false when it was refused.
    bool escribirFilaPendiente();

    QHash<QString, QWidget*> m_controles;  // data controls by name
    qint32 m_lIDPais = 0;
    qint32 m_lIDDepartamento = 0;
    qint32 m_lIDMunicipio = 0;
    bool m_bValido = false;
    QString m_sPaisNuevo;
    corv::grid::DataGrid* m_grilla = nullptr;
    bool m_bAdicionalesBloqueada = true;
    bool m_bEnFoco = false;  // a focus handler is running (its messages move the focus)
    QWidget* m_focoPedido = nullptr;
    EventosAdicionales* m_eventosAdicionales;
};

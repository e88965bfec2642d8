#pragma once
// Properties of one saved custom listing: its name (which may be changed here), the
// columns, grouping and ordering fields its saved query records. Reads the listing
// chosen in the wizard's lstAnteriores when it loads.
//
// A saved listing is the view "p_" + name of the farm file; SQLite keeps no creation
// date for a view, so lblFecha stays empty.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

class frmPropListados : public QDialog {
    Q_OBJECT
public:
    explicit frmPropListados(QWidget* parent = nullptr);

    QTabBar* tabOpciones;
    QStackedWidget* picOptions;  // page 0 "General", page 1 "Grupos y Orden"
    QLineEdit* txtNombre;
    QLabel* lblFecha;
    QListWidget* lstCampos;
    QListWidget* lstGrupos;
    QListWidget* lstOrden;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The listing's name as it was when the window loaded.
    QString m_sNombreCargado;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void tabOpciones_Click();
    void txtNombre_GotFocus();
    // Ctrl+Tab (Ctrl alone) selects the next tab, after the last the first.
    void Form_KeyDown(int KeyCode, int Shift);
    // Deletes the grouping rows of a listing (logged for the synchronisation).
    void EliminaListado(const QString& nombre);

    // The words of a saved listing's text: blanks, line breaks, a comma with the character
    // after it and a final ";" separate them; a name in brackets is one word.
    static QStringList SiguientePalabra(const QString& texto);
    // The SELECT text of a view's CREATE VIEW statement.
    static QString TextoDeVista(const QString& sqlCreate);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

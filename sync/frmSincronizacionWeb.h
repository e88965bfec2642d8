#pragma once
// The web synchronisation window. This holds what the farm-file commands need: the
// window with its credential boxes, the full-download flag and the loading of the
// credentials. The run itself comes with the synchronisation engine; until then
// "Ejecutar" says so and changes nothing.
#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class frmSincronizacionWeb : public QDialog {
    Q_OBJECT
public:
    explicit frmSincronizacionWeb(QWidget* parent = nullptr);

    // True: fill a new farm file with every table of its central copy; false: the
    // incremental synchronisation of the open farm. Set before CargarUsuario.
    bool m_DescargaTotal = false;

    // Fills and arranges the credential boxes for the mode in m_DescargaTotal.
    void CargarUsuario();
    void cmdEjecutar_Click();

    QLineEdit* txtUsuario;
    QLineEdit* txtPassword;
    QLineEdit* txtPasswordTecnico;
    QPushButton* cmdEjecutar;
    QTreeWidget* lvwSincronizacion;
    QProgressBar* ProgressBar1;
    QPlainTextEdit* txtLogErrores;

private:
    void Form_Load();
};

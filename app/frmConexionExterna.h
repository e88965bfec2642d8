#pragma once
// The external login of the research corporation's role ("Conexión externa"), shown modally
// by the main window's start-up. The caller reads bAutorizado and bCancelado afterwards.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmConexionExterna : public QDialog {
    Q_OBJECT
public:
    explicit frmConexionExterna(QWidget* parent = nullptr);

    // The close box and Esc hide the dialog with neither flag set.
    bool bAutorizado = false;
    bool bCancelado = false;

    // Loads the dialog (both flags false, the logo) and shows it modally until it is hidden.
    void mostrarModal();
    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // The user check of the typed user and password; false unless the role is 17.
    bool AutorizadoIngreso();
    // The corporation's logo from the program folder, for role 17 only.
    void CargarLogo();

    // The check that accepts a user: the corporation's service (with its offline check)
    // unless another is put in its place, as tests do; an empty one restores the service.
    using Validador = std::function<bool(const QString& usuario, const QString& clave)>;
    static void setValidador(Validador validador);

    QLabel* picLogoEmpresa;
    QLineEdit* txtUsuario;
    QLineEdit* txtPassword;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
};

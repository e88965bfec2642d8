#pragma once
// The parameters of the reports by parity: which parities become the columns, the
// projection date and the initial date for movements, and whether the report filter
// follows. Opening empties Filtro; "Aceptar" writes the run's parameters and the criterion
// row of the first parity. The families by parity work their columns' criteria through the
// operations it offers, which need no showing of the dialog.
#include <QDialog>
#include <array>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace corv {

class frmPartos : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box answer false, as Cancelar.
    void reject() override;
    explicit frmPartos(QWidget* parent = nullptr);

    // "Parto mayor a", "Parto menor a", "Parto igual a".
    std::array<QLineEdit*, 3> txtNumeroParto{};
    QDateEdit* DPProyeccion;
    QDateEdit* DPInicial;
    QCheckBox* chkFiltro;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool bResponse = false;
    qint16 PasoProcedimiento = 0;

    void Form_Load();
    void txtNumeroParto_Change(int indice);
    // The lines of every failed check, each ended by a line break; empty when valid.
    QString ValidarCampos();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    static void AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo);
    static void EliminarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);

};

}  // namespace corv

#pragma once
// The report filter dialog: restricts a report to some of the farm's animals. Opening it
// empties Filtro; every value the user marks is a row of it at once; "Aceptar" adds the
// parity rows. The sire reports use the same dialog with their own criterion tabs
// (frmFiltroToro): the sire first and no family.
#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QWidget;

namespace corv {

class frmFiltroInformes : public QDialog {
    Q_OBJECT
public:
    // Escape and the close box answer false, as Cancelar.
    void reject() override;
    explicit frmFiltroInformes(QWidget* parent = nullptr);

    QTabBar* tabSubSistema;
    QTabBar* tabCualitativos;
    QListWidget* lstIncluir;
    QWidget* PicReproduccion;
    std::array<QLineEdit*, 3> txtNumeroParto{};  // "Mayor que", "Menor que", "Igual a"
    QPushButton* cmdTerminar;
    QPushButton* cmdCancel;

    // True once "Aceptar" wrote the parity rows.
    bool bInformes = false;

    void Form_Load();
    void tabSubSistema_Click();
    void AgregaTabs(const QString& subsistema);
    void tabCualitativos_Click();
    void SeleccionadosLista();
    // The user toggled the line `fila` (ignored while the program marks lines).
    void lstIncluir_Click(int fila);
    // A double click changes no row: the marks are read again from Filtro.
    void lstIncluir_DblClick(int fila);
    void txtNumeroParto_Change(int indice);
    // Writes the parity rows; false (nothing written, the focus in the box) when a filled
    // box does not hold a whole number.
    bool GuardarCuantitativos();
    void cmdTerminar_Click();
    void cmdCancel_Click();

    // Selects a tab by key and runs its handling, as a click does.
    void SeleccionarSubsistema(const QString& clave);
    void SeleccionarCualitativo(const QString& clave);
    QString SubsistemaActual() const;
    QString CualitativoActual() const;

protected:
    // The sire variant.
    frmFiltroInformes(bool toro, QWidget* parent);

private:
    void marcar(int fila, bool si);
    bool marcada(int fila) const;
    bool toro_ = false;
    bool eventosActivos_ = false;
};

class frmFiltroToro : public frmFiltroInformes {
    Q_OBJECT
public:
    explicit frmFiltroToro(QWidget* parent = nullptr);
};

}  // namespace corv

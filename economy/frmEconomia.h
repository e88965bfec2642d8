#pragma once
// Income and expense entry: one window with a kind. The kind picks `Ingreso` in every
// query and in every saved row, and the type of the items offered (1 income, 2 expense).
#include <QHash>
#include <QWidget>

#include "platform/grid/datagrid.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace corv::grid {
class GridView;
}

class frmEconomia : public QWidget, public corv::grid::GridEvents {
public:
    enum class Tipo { Ingresos, Egresos };
    explicit frmEconomia(Tipo tipo, QWidget* parent = nullptr);
    ~frmEconomia() override;

    Tipo tipo() const { return m_tipo; }
    bool esIngreso() const { return m_tipo == Tipo::Ingresos; }

    // Opens (or brings forward) the window of that kind with its one tab; null when no
    // farm is open.
    static frmEconomia* Mostrar(Tipo tipo);
    static frmEconomia* Cargado(Tipo tipo);

    void Form_Load();
    // Step of closing: true when the window may close (an unsaved row asks first).
    bool Form_QueryUnload();

    void ConsultarEconomia();
    void AlistarRejilla();
    void cargarCboAnno();
    void CargarComboActividad(int columna);
    void CargarComboDescripcion(int idActividad);
    bool ValidaRegistro();

    void cboMes_Click() { ConsultarEconomia(); }
    void cboAnno_Click() { ConsultarEconomia(); }
    void optAllMovement_Click();
    void optLastMonth_Click();
    void tabEconomia_Click() { AlistarRejilla(); }
    void cmdOK_Click();

    // grid events
    void RowColChange(corv::grid::Bookmark lastRow, int lastCol) override;
    void AfterColEdit(int col) override;
    void HeadClick(int col) override;
    void BeforeUpdate(bool& cancel) override;
    void UnboundColumnFetch(corv::grid::Bookmark b, int col, QVariant& value) override;
    void Error(int dataError, int& response) override { response = 0; }
    // Focus leaving the grid for another control: refused when the row is invalid.
    bool grdEconomia_Validate() { return ValidaRegistro(); }

    corv::grid::DataGrid grdEconomia;
    corv::grid::GridView* vista = nullptr;
    QTabBar* tabEconomia = nullptr;
    QComboBox* cboMes = nullptr;
    QComboBox* cboAnno = nullptr;
    QRadioButton* optAllMovement = nullptr;
    QRadioButton* optLastMonth = nullptr;
    QPushButton* cmdOK = nullptr;

    static constexpr int kColFecha = 0, kColActividad = 1, kColConcepto = 2, kColDetalle = 3, kColValor = 4,
                         kColIngreso = 5, kColIDRubro = 6, kColIDTransaccion = 7, kColGuid = 8;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool modoAdicionar() const;
    void enlazar(const QString& where, const corv::db::Params& params, const QString& orden = {});
    void cargarRubros();

    Tipo m_tipo;
    bool m_cerrando = false;
    QHash<qint64, QString> m_rubros;  // IDRubro -> Descripcion, for the "Concepto" cells
    QList<QPair<QString, qint64>> m_listaConcepto;
};

// The two names the commands open.
class frmEconomiaIngresos {
public:
    static frmEconomia* Mostrar() { return frmEconomia::Mostrar(frmEconomia::Tipo::Ingresos); }
};
class frmEconomiaEgresos {
public:
    static frmEconomia* Mostrar() { return frmEconomia::Mostrar(frmEconomia::Tipo::Egresos); }
};

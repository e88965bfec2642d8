#pragma once
// "Salida de animales" / "Reingreso de animales": one exit (or one return to the farm) per
// row of an editable grid that always opens empty. The mode is g_estadoAnimal.iModoEntradas
// (1 exits, 2 re-entries), read afresh at every event.
//
// Every changed cell is checked; a row is checked when it is left, and a row that passes
// writes its side effects (the animal's own row, its grazing, its weighing, its name's
// mark) and then the grid writes the exit (SalidaAnimales) or the entry (EntradaAnimales)
// row: all of it in one transaction, so a refused or failed write leaves nothing behind.
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"
#include "platform/grid/datagrid.h"

class QPushButton;
class QTabBar;

namespace corv::grid {
class GridView;
}

class frmEntradas : public QWidget, public corv::grid::GridEvents {
    Q_OBJECT
public:
    explicit frmEntradas(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmEntradas() override;

    // What the exit and re-entry commands open: the one window, not modal, in front. A loaded
    // window laid out for the other mode writes its pending row and is laid out again; when
    // the row is refused it stays in its mode (and the mode goes back to it).
    static frmEntradas* Mostrar();
    static frmEntradas* cargado();

    // ---- Controls ------------------------------------------------------------------------
    QTabBar* tabDatos;
    corv::grid::DataGrid grdRegistro;
    corv::grid::GridView* vwRegistro;
    QPushButton* cmdApply;   // "&Cerrar"
    QPushButton* cmdCancel;  // "Cancelar"

    // ---- State ---------------------------------------------------------------------------
    QDate m_dtFechaUltima;
    bool m_bCancelar = false;
    int m_modoRejilla = 0;  // the mode the grid is laid out for (g_iModoEntradas when built)

    // ---- Building ------------------------------------------------------------------------
    void Form_Load();
    // Rebuilds the grid for the mode (also when the tab is clicked): the rows shown go.
    void AlistarRejilla();
    void AlistarRejillaSalidas();
    void AlistarRejillaReingresos();
    // The value list of column `indice`: (value, text) of every row of the table's statement.
    void CargarComboGeneral(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                            corv::SqlFijo campo);
    // Adds the catalogue row just inserted (its id) to the column's list; returns that id.
    qint32 AdicionaDatosCombo(corv::SqlFijo tabla, int indice, corv::SqlFijo campoValor, corv::SqlFijo campoTexto,
                              qint32 id);

    // ---- Cell and row checks -------------------------------------------------------------
    void ValidaSalida(int columna);
    void ValidaReingreso(int columna);
    // Positions 0 to `ultima` must hold a value; then the mode's checks and, when they pass,
    // the side writes. 1 cancels the row's write, 0 lets the grid write it.
    qint16 ValidaFila(int ultima);
    bool ValidarSalida();
    QString ValidarSalidaRobo();
    QString ValidarSalidaVenta();
    QString ValidarSalidaMuerte();
    QString ValidarSalidaSalida(const QString& motivo);
    QString ValidarSalidaGenerica(const QString& motivo);

    // ---- Grid events -----------------------------------------------------------------------
    void BeforeColEdit(int col, int keyAscii, bool& cancel) override;
    void ComboSelect(int col) override;
    void OnAddNew() override;
    void Error(int dataError, int& response) override;
    void BeforeColUpdate(int col, const QVariant& oldValue, bool& cancel) override;
    void BeforeUpdate(bool& cancel) override;
    void AfterUpdate() override;
    void AfterInsert() override;
    void UnboundColumnFetch(corv::grid::Bookmark bookmark, int col, QVariant& value) override;

    // ---- Closing ---------------------------------------------------------------------------
    // Writes a pending row first; a row that is refused keeps the window open.
    void cmdApply_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    int modo() const;
    // The cell of the current row at a position, and its text trimmed.
    QVariant celda(int columna) const;
    QString textoCelda(int columna) const;
    bool celdaVacia(int columna) const;
    // A typed name that the list column does not hold (the grid refused it): the catalogue
    // row of that name is chosen, or created when the user agrees.
    void nombreEscrito(int columna, const QString& texto);
    // The side writes of a passed row, inside the row's transaction.
    bool grabarSalida();
    bool grabarReingreso();
    void terminarTransaccion(bool confirmar);

    std::optional<corv::db::Transaction> m_transaccion;
    QString m_textoEditado;  // the text typed in the cell being edited
    int m_columnaEditada = -1;
    bool m_cerrando = false;
};
